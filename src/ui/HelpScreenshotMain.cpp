// quirlbax-help-screenshots: pictures of the file viewer (both help texts),
// the About box and the splash, for the documentation.
//
//   quirlbax-help-screenshots FOLDER
//
// Writes file-viewer.png, file-viewer-manual.png, about.png and splash.png
// into FOLDER, drawn from the help texts and word list of the data folder.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>

#include "engine/DataDirectory.h"
#include "settings/OptionValues.h"
#include "ui/AboutDialog.h"
#include "ui/FileViewerDialog.h"
#include "ui/QtText.h"
#include "ui/QtTranslations.h"
#include "ui/SplashWindow.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"
#include "ui/WindowPicture.h"

using namespace quirlbax;

namespace {

// Takes the first picture with whatever text the viewer opens with, then clicks its child button
// named "manualButton" before the second picture; if the first picture fails, the second is not
// attempted.
bool Viewer(const QDir& folder)
{
    ui::FileViewerDialog viewer(QString::fromStdString(FindDataDirectory()), nullptr);
    viewer.show();
    if (!ui::SaveWindowPicture(viewer, folder.filePath(QStringLiteral("file-viewer.png"))))
        return false;
    viewer.findChild<QPushButton*>(QStringLiteral("manualButton"))->click();
    return ui::SaveWindowPicture(viewer, folder.filePath(QStringLiteral("file-viewer-manual.png")));
}

bool About(const QDir& folder)
{
    OptionValues options;
    WordStore store(options);
    std::string why;
    // The About box shows the word list version, so the standard list must load first; on failure
    // its reason goes to stderr and no picture is taken.
    if (!LoadStandardList(store, DataFilePath(kStandardListFileName), &why)) {
        std::fprintf(stderr, "cannot load the word list: %s\n", why.c_str());
        return false;
    }
    ui::AboutDialog about(ui::FromCp1252(store.GetWordListVersion()), nullptr);
    about.show();
    return ui::SaveWindowPicture(about, folder.filePath(QStringLiteral("about.png")));
}

bool Splash(const QDir& folder)
{
    // The one-minute show time keeps the splash's own timer from closing it before the picture is
    // saved; the explicit close then deletes it, because the splash is set to delete on close.
    ui::SplashWindow* splash = ui::SplashWindow::ShowOver(nullptr, std::chrono::minutes(1));
    const bool saved = ui::SaveWindowPicture(*splash, folder.filePath(QStringLiteral("splash.png")));
    splash->close();
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ui::InstallGermanQtTranslations();
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fputs("usage: quirlbax-help-screenshots FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(arguments[0]);
    // The && chain stops at the first picture that fails and returns exit code 1; exit code 0
    // means all were saved, and a wrong argument count gives 2.
    return Viewer(folder) && About(folder) && Splash(folder) ? 0 : 1;
}
