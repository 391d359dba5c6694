// quirlbax-screenshot: runs one real search in the main window and saves a
// picture of the window, for the documentation.
//
//   quirlbax-screenshot OUTPUT.png [START STRING] [--depth N] [--candidates] [--export-dialog]
//   quirlbax-screenshot OUTPUT.png --kit [START STRING] [--add WORD]...
//
// With --kit it opens the construction kit from the menu instead, takes the
// start string over, adds the given words and pictures the kit.
//
// It uses fresh default settings (a temporary settings file) and the word
// list of the data folder, types the start string, presses "Start", waits
// for the run to end, marks the first three lines and grabs the window. With
// --export-dialog it then opens "Ergebnisse exportieren..." and grabs the
// file dialog instead, over a folder holding a few sample files.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "app/MainPanel.h"
#include "app/MainWindow.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "engine/DataDirectory.h"
#include "kit/ConstructionKitDialog.h"
#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"
#include "ui/QtTranslations.h"

using namespace quirlbax;

namespace {

// Opens the export's file dialog over a folder of sample files (the home
// folder of the run, so nothing of the machine shows) and saves its picture.
int SaveExportDialog(ui::MainWindow& window, const QString& output)
{
    QTemporaryDir home;
    QDir folder(home.path());
    folder.mkdir(QStringLiteral("Wortlisten"));
    for (const char* name : {"Anagramme Weihnachten.txt", "Tierhaus.txt"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write("TIER HAUS\r\n");
    }
    qputenv("HOME", QFile::encodeName(home.path()));

    bool saved = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        if (QTest::qWaitForWindowExposed(dialog)) {
            QTest::qWait(300);
            saved = dialog->grab().save(output);
        }
        dialog->reject();
    });
    poll.start(20);
    window.findChild<QAction*>(QStringLiteral("exportAction"))->trigger();
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: the export dialog\n", qPrintable(output));
    window.hide();
    return 0;
}

// Opens the kit from the menu and saves its picture from inside its modal loop.
bool GrabKit(ui::MainWindow& window, const QStringList& words, const QString& output)
{
    bool saved = false;
    QTimer::singleShot(0, [&] {
        auto* kit = dynamic_cast<ui::ConstructionKitDialog*>(QApplication::activeModalWidget());
        if (!kit)
            return;
        auto waitForRefresh = [kit] { (void)QTest::qWaitFor([kit] { return !kit->IsRefreshing(); }, 60000); };
        kit->takeOver->click();
        waitForRefresh();
        for (const QString& word : words) {
            kit->candidate->setEditText(word);
            kit->takeOver->click();
            waitForRefresh();
        }
        // The first candidate picked, as a user would go on.
        if (kit->candidate->count() > 0)
            kit->candidate->setCurrentIndex(0);
        kit->candidate->setFocus();
        QTest::qWait(50);
        saved = kit->grab().save(output);
        std::printf("%s: kit with \"%s\", %d candidates\n", qPrintable(output),
                    qPrintable(kit->anagram->text()), kit->candidate->count());
        kit->quit->click();
    });
    window.findChild<QAction*>(QStringLiteral("kitAction"))->trigger();
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ui::InstallGermanQtTranslations();
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.contains(QStringLiteral("--help"))) {
        std::fputs("usage: quirlbax-screenshot OUTPUT.png [START STRING] [--depth N] [--candidates] [--export-dialog]\n"
                   "       quirlbax-screenshot OUTPUT.png --kit [START STRING] [--add WORD]...\n",
                   stderr);
        return 2;
    }
    const QString output = arguments.takeFirst();
    int depth = 0;
    bool candidates = false;
    bool exportDialog = false;
    bool kit = false;
    QStringList kitWords;
    QStringList words;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QStringLiteral("--depth") && !arguments.isEmpty())
            depth = arguments.takeFirst().toInt();
        else if (argument == QStringLiteral("--candidates"))
            candidates = true;
        else if (argument == QStringLiteral("--export-dialog"))
            exportDialog = true;
        else if (argument == QStringLiteral("--kit"))
            kit = true;
        else if (argument == QStringLiteral("--add") && !arguments.isEmpty())
            kitWords.append(arguments.takeFirst());
        else
            words.append(argument);
    }
    const QString startString = words.isEmpty() ? QStringLiteral("Tierhaus") : words.join(u' ');

    QTemporaryDir settingsFolder;
    QtSettingsStore settings(settingsFolder.filePath(QStringLiteral("settings.ini")));
    OptionValues options;
    LoadStartupSettings(settings, options);
    ui::MainWindow window(options, settings, FindDataDirectory());
    window.ShowAtStart();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    ui::MainPanel& panel = window.Panel();
    if (depth > 0)
        panel.maxDepth->setValue(depth);
    if (candidates)
        QTest::mouseClick(panel.candidateMode, Qt::LeftButton);
    QTest::keyClicks(panel.startString->lineEdit(), startString);
    if (kit) {
        const bool saved = GrabKit(window, kitWords, output);
        window.hide();
        return saved ? 0 : 1;
    }
    QTest::mouseClick(panel.start, Qt::LeftButton);

    QElapsedTimer waited;
    waited.start();
    while (window.IsBusy() && waited.elapsed() < 120000)
        QTest::qWait(50);
    QTest::qWait(100);
    if (window.Results().Count() > 0) {
        ui::ResultListView* list = panel.resultList;
        for (int row = 0; row < std::min(3, window.Results().Count()); ++row)
            list->selectionModel()->select(list->model()->index(row, ui::ResultListModel::LineColumn),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    panel.startString->setFocus();
    QTest::qWait(50);
    if (exportDialog)
        return SaveExportDialog(window, output);
    if (!window.grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d lines for \"%s\"\n", qPrintable(output), window.Results().Count(), qPrintable(startString));
    window.hide();
    return 0;
}
