// quirlbax-tool-screenshots: pictures of the four search and lookup windows
// after a real search on the standard list of the data folder, for the
// documentation (scripts/tool-screenshots.sh).
//
//   quirlbax-tool-screenshots OUTPUT-FOLDER

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "app/MainPanel.h"
#include "app/MainWindow.h"
#include "app/ResultListView.h"
#include "engine/DataDirectory.h"
#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"
#include "tools/CategoryLookupDialog.h"
#include "tools/ResultSearchDialog.h"
#include "tools/WildcardSearchDialog.h"
#include "tools/WordLookupDialog.h"
#include "ui/IndicatorButton.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"
#include "ui/WindowPicture.h"

using namespace quirlbax;
using namespace quirlbax::ui;

namespace {

}  // namespace

// main takes pictures of the four tool windows for the documentation.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Only the output folder is accepted. Any other argument count prints the usage and exits with
    // 2.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fputs("usage: quirlbax-tool-screenshots OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(arguments.first());
    OptionValues options;
    // UsePlaces is set before the store is built from these options.
    options.UsePlaces = 1;
    WordStore store(options);
    // If the standard list cannot be loaded, the program exits with 1 and takes no picture.
    if (!LoadStandardList(store, DataFilePath(kStandardListFileName)))
        return 1;
    // The modal tools run without a main window here, so the main search never counts as active
    // and handing over a start string does nothing.
    const ToolContext context{store, options, [] { return false; }, [](const QString&) {}};
    // ok gathers every wait and save. A timeout still lets the later pictures be taken, but the
    // exit code becomes 1.
    bool ok = true;

    WildcardSearchDialog wildcard(context, nullptr);
    wildcard.resize(520, 560);
    wildcard.show();
    ok = QTest::qWaitForWindowExposed(&wildcard) && ok;
    // Return triggers the default search button. The wait ends when OnFinished writes the count
    // text ending in "gefunden.".
    QTest::keyClicks(wildcard.pattern, QStringLiteral("#UNG"));
    QTest::keyClick(wildcard.pattern, Qt::Key_Return);
    ok = QTest::qWaitFor([&] { return wildcard.status->text().endsWith(QStringLiteral("gefunden.")); }, 10000) && ok;
    // The first three rows are marked so the picture shows marks.
    wildcard.results->SetMarks(0, 3, {0, 1, 2});
    ok = SaveWindowPicture(wildcard, folder.filePath(QStringLiteral("wildcard-search.png"))) && ok;

    WordLookupDialog lookup(context, QStringLiteral("PARIS"), nullptr);
    lookup.show();
    QTest::mouseClick(lookup.searchButton, Qt::LeftButton);
    // The wait ends after at most 10 seconds, once the word field is no longer read-only.
    ok = QTest::qWaitFor([&] { return !lookup.word->isReadOnly(); }, 10000) && ok;
    ok = SaveWindowPicture(lookup, folder.filePath(QStringLiteral("word-lookup.png"))) && ok;

    CategoryLookupDialog category(context, nullptr);
    category.resize(480, 480);
    category.show();
    // Two category switches are turned on before the search. The wait ends when the search button
    // is enabled again.
    QTest::mouseClick(category.categories[1], Qt::LeftButton);
    QTest::mouseClick(category.categories[4], Qt::LeftButton);
    QTest::mouseClick(category.searchButton, Qt::LeftButton);
    ok = QTest::qWaitFor([&] { return category.searchButton->isEnabled(); }, 10000) && ok;
    ok = SaveWindowPicture(category, folder.filePath(QStringLiteral("category-lookup.png"))) && ok;

    // The result list search over the main window after a real search.
    QTemporaryDir settingsFolder;
    QtSettingsStore settings(settingsFolder.filePath(QStringLiteral("settings.ini")));
    settings.WriteNumber("Search", "Hold", 1);
    OptionValues windowOptions;
    LoadStartupSettings(settings, windowOptions);
    MainWindow window(windowOptions, settings, FindDataDirectory());
    window.ShowAtStart();
    ok = QTest::qWaitForWindowExposed(&window) && ok;
    QTest::keyClicks(window.Panel().startString->lineEdit(), QStringLiteral("Ostern Eier"));
    QTest::mouseClick(window.Panel().start, Qt::LeftButton);
    // The main search may take up to two minutes.
    ok = QTest::qWaitFor([&] { return !window.IsBusy(); }, 120000) && ok;
    QTest::mouseClick(window.Panel().find, Qt::LeftButton);
    // The find button is expected to have opened the result search. Without it, the program exits
    // with 1.
    ResultSearchDialog* search = window.ResultSearch();
    if (!search)
        return 1;
    QTest::keyClicks(search->searchText, QStringLiteral("EIN"));
    QTest::mouseClick(search->searchButton, Qt::LeftButton);
    ok = QTest::qWaitFor([&] { return !search->IsSearching(); }, 10000) && ok;
    // A short wait lets the posted marks and the repaint arrive before the picture.
    QTest::qWait(100);
    ok = SaveWindowPicture(*search, folder.filePath(QStringLiteral("result-search.png"))) && ok;
    search->raise();
    // The main window is grabbed on its own to show the marks the search set.
    ok = window.grab().save(folder.filePath(QStringLiteral("result-search-marks.png"))) && ok;
    return ok ? 0 : 1;
}
