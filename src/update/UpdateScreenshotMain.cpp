// quirlbax-update-screenshot: pictures the update dialog in its phases, for
// the documentation (scripts/update-screenshots.sh runs it against a local
// FTP server that serves a version file and a slowly sent list).
//
//   quirlbax-update-screenshot OUTPUT_FOLDER SERVER USER PASSWORD
//
// Writes update-check.png, update-offer.png, update-download.png and
// update-none.png. Nothing is installed: the download is cancelled.

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include "ui/MessageDialog.h"
#include "ui/WindowPicture.h"
#include "update/UpdateDialog.h"

using namespace quirlbax;
using namespace quirlbax::update;
using namespace std::chrono_literals;

namespace {

bool WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 20000);
}

bool Save(UpdateDialog& dialog, const QString& folder, const char* name)
{
    // 120 ms: a frame of the animation further, and everything painted.
    return ui::SaveWindowPicture(dialog, QDir(folder).filePath(QString::fromLatin1(name)), 120);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 4) {
        std::fputs("usage: quirlbax-update-screenshot OUTPUT_FOLDER SERVER USER PASSWORD\n", stderr);
        return 2;
    }
    const QString output = arguments[0];
    UpdateSettings settings;
    settings.Server = arguments[1].toStdString();
    settings.User = arguments[2].toStdString();
    settings.Password = arguments[3].toStdString();
    QTemporaryDir downloads;
    ui::MessageRecorder messages;  // the cancel question is answered with "&Ja"
    messages.QueueAnswer(kAnswerYes);

    {
        UpdateDialog waiting(nullptr, settings, "2.9", downloads.path().toStdString(), 1h);
        waiting.show();
        if (!QTest::qWaitForWindowExposed(&waiting) || !Save(waiting, output, "update-check.png"))
            return 1;
    }
    {
        UpdateDialog offer(nullptr, settings, "2.9", downloads.path().toStdString(), 0ms);
        offer.show();
        if (!WaitFor([&] { return offer.CurrentPhase() == UpdateDialog::Phase::Offer; }) ||
            !Save(offer, output, "update-offer.png"))
            return 1;
        QTest::mouseClick(offer.findChild<QPushButton*>(QStringLiteral("yesButton")), Qt::LeftButton);
        auto* progress = offer.findChild<QProgressBar*>(QStringLiteral("downloadProgress"));
        if (!WaitFor([&] { return progress->value() * 5 > progress->maximum() * 2; }) ||
            !Save(offer, output, "update-download.png"))
            return 1;
        offer.reject();
        WaitFor([&] { return !offer.isVisible(); });
    }
    {
        UpdateDialog none(nullptr, settings, "99.0", downloads.path().toStdString(), 0ms);
        none.show();
        if (!WaitFor([&] { return none.CurrentPhase() == UpdateDialog::Phase::NoUpdate; }) ||
            !Save(none, output, "update-none.png"))
            return 1;
    }
    return 0;
}
