// quirlbax-screenshot: runs one real search in the main window and saves a
// picture of the window, for the documentation.
//
//   quirlbax-screenshot OUTPUT.png [START STRING] [--depth N] [--candidates]
//
// It uses fresh default settings (a temporary settings file) and the word
// list of the data folder, types the start string, presses "Start", waits
// for the run to end, marks the first three lines and grabs the window.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "app/MainPanel.h"
#include "app/MainWindow.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "engine/DataDirectory.h"
#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"
#include "ui/QtTranslations.h"

using namespace quirlbax;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ui::InstallGermanQtTranslations();
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.contains(QStringLiteral("--help"))) {
        std::fputs("usage: quirlbax-screenshot OUTPUT.png [START STRING] [--depth N] [--candidates]\n", stderr);
        return 2;
    }
    const QString output = arguments.takeFirst();
    int depth = 0;
    bool candidates = false;
    QStringList words;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QStringLiteral("--depth") && !arguments.isEmpty())
            depth = arguments.takeFirst().toInt();
        else if (argument == QStringLiteral("--candidates"))
            candidates = true;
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
    if (!window.grab().save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d lines for \"%s\"\n", qPrintable(output), window.Results().Count(), qPrintable(startString));
    window.hide();
    return 0;
}
