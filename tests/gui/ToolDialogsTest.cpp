// The three modal tools driven as a user would: "Wildcard-Suche",
// "Begriff nachschlagen" and "Kategorie nachschlagen", each on a word list
// made by the test, and each closed during a running search.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "engine/StopSignal.h"
#include "GuiTestSupport.h"
#include "tools/CategoryLookupDialog.h"
#include "tools/ToolDialogs.h"
#include "tools/WildcardSearchDialog.h"
#include "tools/WordLookupDialog.h"
#include "ui/FileDialog.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;
using namespace quirlbax::ui;

namespace {

// Flags as the list stores them: decimal codes ("20" is 0x14, "32" 0x20).
const std::vector<ListWord> kWords = {
    {QStringLiteral("ACHTUNG"), 1}, {QStringLiteral("ZEITUNG"), 1}, {QStringLiteral("WOHNUNG"), 1},
    {QStringLiteral("ZUNGE"), 1},   {QStringLiteral("LUNGE"), 1},   {QStringLiteral("JUNG"), 1},
    {QStringLiteral("HAUS"), 1},    {QStringLiteral("ROMA"), 32},   {QStringLiteral("ELSA"), 20},
    {QStringLiteral("ANNA"), 4},    {QStringLiteral("NINA"), 36},   {QStringLiteral("GINA"), 37},
};

// A word of letters A-Z for a number, all of the same length.
QString NumberWord(int number, int length)
{
    QString word(length, u'A');
    for (int i = length - 1; i >= 0 && number > 0; --i, number /= 26)
        word[i] = QChar(u'A' + number % 26);
    return word;
}

IndicatorState StateOf(IndicatorButton* button)
{
    return button->State();
}

}  // namespace

// Each slot builds its own WordStore from the fixture's files and opens a dialog on a ToolContext
// that points back at this object. The test can then switch what the context reports as a
// main-window search and read what a dialog hands over.
class ToolDialogsTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init() for each test; it writes the word lists and settings into its files and
    // opens the main window.
    std::unique_ptr<WindowFixture> m_files;
    // Options that the store and the dialogs read. They are reset in init() and set by each test
    // before loading.
    OptionValues m_options;
    std::unique_ptr<WordStore> m_store;
    // What the context reports as a running main-window search. While it is true, a double click
    // hands nothing over.
    bool m_mainSearching = false;
    // The last word a dialog handed to the main window through the context; it stays empty when
    // nothing was handed over.
    QString m_handedOver;

    ToolContext Context()
    {
        // Both lambdas capture this, so a dialog made from this context must not outlive the test
        // object; every dialog here is a local of its slot.
        return {*m_store, m_options, [this] { return m_mainSearching; },
                [this](const QString& word) { m_handedOver = word; }};
    }
    void LoadStandard(const std::vector<ListWord>& words)
    {
        m_files->WriteStandardList(words);
        // 0 selects the standard list. It is set before the store is built because WordStore is
        // constructed from m_options.
        m_options.UseStandardList = 0;
        m_store = std::make_unique<WordStore>(m_options);
        QVERIFY(LoadStandardList(*m_store, m_files->Path(QStringLiteral("wordlist.dat")).toStdString()));
    }
    void LoadOwn(const QStringList& words)
    {
        const QString path = m_files->UseOwnList(words);
        // 1 selects an own list, the same value that makes the main window report a missing list
        // in the last test.
        m_options.UseStandardList = 1;
        m_store = std::make_unique<WordStore>(m_options);
        // A fresh stop event that is never set, so the load runs to its end and must report
        // Loaded.
        AutoResetEvent stop;
        QCOMPARE(LoadUserList(*m_store, path.toStdString(), stop), UserListResult::Loaded);
    }
    static void Type(QLineEdit* field, const QString& text)
    {
        // Focus, select-all and Delete empty the field first, so the typed text replaces what was
        // there. Typing key by key lets the dialog clean each keystroke, as the _data rows expect.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        TypeText(field, text);
    }
    static QStringList Lines(ResultListView* view)
    {
        QStringList lines;
        // Reads the model rather than the view, so rows come in model order whatever is scrolled
        // into sight.
        for (int row = 0; row < view->Model()->Count(); ++row)
            lines.append(QString::fromStdString(view->Model()->Line(row)));
        return lines;
    }
    static void Search(WildcardSearchDialog& dialog, const QString& pattern)
    {
        Type(dialog.pattern, pattern);
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        // The click sets "Suche läuft..." at once (the closing test checks this without waiting),
        // so an earlier "gefunden." cannot satisfy this wait. The suffix covers both "1 Begriff
        // gefunden." and "N Begriffe gefunden.".
        QTRY_VERIFY(dialog.status->text().endsWith(QStringLiteral("gefunden.")));
    }

private Q_SLOTS:
    void init()
    {
        // New files and default options for each test, so settings that one test changes cannot
        // reach the next.
        m_files = std::make_unique<WindowFixture>();
        m_options = OptionValues{};
        m_mainSearching = false;
        m_handedOver.clear();
    }
    void cleanup()
    {
        // The store goes before the fixture whose files it was loaded from.
        m_store.reset();
        m_files.reset();
    }

    // Wildcard search ------------------------------------------------------

    void wildcardSearchNeedsALetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        // The rows show the cleaning: "##" collapses to one "#", letters go upper case, "*", "-"
        // and digits drop, "ä" becomes "AE", and a blank stays while typing. A pattern of only
        // "#", "?" and "+" leaves the button off.
        QTest::newRow("runs only") << "##" << "#" << false;
        QTest::newRow("wildcards only") << "?+" << "?+" << false;
        QTest::newRow("letter") << "#ung" << "#UNG" << true;
        QTest::newRow("cleaned as typed") << "a*b-1" << "AB" << true;
        QTest::newRow("umlaut") << QString::fromUtf8("ä#") << "AE#" << true;
        QTest::newRow("blank kept while typing") << "a b" << "A B" << true;
    }

    void wildcardSearchNeedsALetter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        LoadStandard(kWords);
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        Type(dialog.pattern, typed);
        // Checked right after typing, with no search run, so only the per-keystroke cleaning is
        // tested.
        QCOMPARE(dialog.pattern->text(), shown);
        QCOMPARE(dialog.searchButton->isEnabled(), enabled);
    }

    void wildcardSearchListsMatchesWithLimitsAndCounts()
    {
        LoadStandard(kWords);
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // "#" takes a run of letters, so JUNG matches with J; ZUNGE and LUNGE fail because they do
        // not end in UNG. Hits keep list order.
        Search(dialog, QStringLiteral("#UNG"));
        QCOMPARE(Lines(dialog.results), (QStringList{"ACHTUNG", "ZEITUNG", "WOHNUNG", "JUNG"}));
        QCOMPARE(dialog.status->text(), QStringLiteral("4 Begriffe gefunden."));

        // The length fields stay disabled until limitLength is switched on.
        QVERIFY(!dialog.minLength->isEnabled());
        QTest::mouseClick(dialog.limitLength, Qt::LeftButton);
        QVERIFY(dialog.minLength->isEnabled());
        dialog.minLength->setValue(4);
        dialog.maxLength->setValue(6);
        // With lengths 4 to 6, only JUNG (4 letters) fits; ACHTUNG, ZEITUNG and WOHNUNG have 7.
        Search(dialog, QStringLiteral("#UNG"));
        QCOMPARE(Lines(dialog.results), QStringList{"JUNG"});
        QCOMPARE(dialog.status->text(), QStringLiteral("1 Begriff gefunden."));
        // No word starts with X, and zero takes the plural form.
        Search(dialog, QStringLiteral("X#"));
        QCOMPARE(dialog.status->text(), QStringLiteral("0 Begriffe gefunden."));

        // The blank typed into the pattern goes when the search starts.
        Type(dialog.pattern, QStringLiteral("zun ge"));
        // Return starts the search just as the button does.
        QTest::keyClick(dialog.pattern, Qt::Key_Return);
        QTRY_COMPARE(Lines(dialog.results), QStringList{"ZUNGE"});
        // After the search the field reads ZUNGE: the blank was dropped when the search started.
        QCOMPARE(dialog.pattern->text(), QStringLiteral("ZUNGE"));

        // Emptying the pattern empties the list.
        Type(dialog.pattern, QString());
        // Clearing needs no search; the list and the status reset on the edit itself.
        QCOMPARE(dialog.results->Model()->Count(), 0);
        QCOMPARE(dialog.status->text(), QStringLiteral("Bereit."));
    }

    void wildcardCategoryFilterFollowsTheMainWindowsSwitches()
    {
        // With UsePlaces set, the filter keeps only words carrying the place bit 0x20: ROMA 32,
        // NINA 36 (0x24) and GINA 37 (0x25).
        m_options.UsePlaces = 1;
        LoadStandard(kWords);
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        Search(dialog, QStringLiteral("#A"));
        // ROMA (32) and NINA, GINA carry the place bit; ELSA (20) is a name and an acronym.
        QCOMPARE(Lines(dialog.results), (QStringList{"ROMA", "NINA", "GINA"}));
        // Switching the filter off lets every #A word through in list order, so ANNA (4) and ELSA
        // (20) join.
        QTest::mouseClick(dialog.categoryFilter, Qt::LeftButton);
        Search(dialog, QStringLiteral("#A"));
        QCOMPARE(Lines(dialog.results), (QStringList{"ROMA", "ELSA", "ANNA", "NINA", "GINA"}));
        // Sorting starts off here; switching it on orders the same five words alphabetically.
        QTest::mouseClick(dialog.sortResults, Qt::LeftButton);
        Search(dialog, QStringLiteral("#A"));
        QCOMPARE(Lines(dialog.results), (QStringList{"ANNA", "ELSA", "GINA", "NINA", "ROMA"}));
    }

    void wildcardSearchInAnOwnListHasNoCategoryFilter()
    {
        LoadOwn({QStringLiteral("Haus"), QStringLiteral("Hausboot")});
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        // An own list carries no category codes, so the filter is disabled and shown as
        // Unavailable, before and after a search.
        QVERIFY(!dialog.categoryFilter->isEnabled());
        QCOMPARE(StateOf(dialog.categoryFilter), IndicatorState::Unavailable);
        // HAUS# also matches HAUS itself, so "#" may stand for no letters. Own-list words come
        // back upper case.
        Search(dialog, QStringLiteral("HAUS#"));
        QCOMPARE(Lines(dialog.results), (QStringList{"HAUS", "HAUSBOOT"}));
        QVERIFY(!dialog.categoryFilter->isEnabled());
    }

    void wildcardLengthFieldsStartFromTheStandards()
    {
        m_options.MinWordLength = 26;
        m_options.MaxWordLength = 26;
        m_options.SortResults = 1;
        LoadStandard(kWords);
        // The dialog is never shown; its fields and sort switch are already set when it is
        // constructed.
        WildcardSearchDialog dialog(Context(), nullptr);
        // Both options are 26, yet the minimum field starts at 10, so the dialog does not take
        // MinWordLength as given.
        QCOMPARE(dialog.minLength->value(), 10);
        QCOMPARE(dialog.maxLength->value(), 26);
        QCOMPARE(StateOf(dialog.sortResults), IndicatorState::On);
    }

    void copyAndExportTakeAtMost500MarkedLines()
    {
        std::vector<ListWord> many;
        // NumberWord gives 600 distinct four-letter tails (600 is below 26^4), starting with WAAAA
        // for 0, so the list holds exactly 600 words.
        for (int i = 0; i < 600; ++i)
            many.push_back({QStringLiteral("W") + NumberWord(i, 4)});
        LoadStandard(many);
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        MessageRecorder messages;
        // Copying with nothing marked raises a message, which MessageRecorder catches, and leaves
        // the status at "Bereit.".
        QTest::mouseClick(dialog.copyButton, Qt::LeftButton);
        QCOMPARE(messages.Texts(), QStringList{"Markieren Sie zunächst die Zeilen, die Sie kopieren möchten."});
        QCOMPARE(dialog.status->text(), QStringLiteral("Bereit."));

        Search(dialog, QStringLiteral("W#"));
        QCOMPARE(dialog.status->text(), QStringLiteral("600 Begriffe gefunden."));
        dialog.results->MarkAll(true);
        // All 600 rows are marked, but the copy stops at 500.
        QTest::mouseClick(dialog.copyButton, Qt::LeftButton);
        QCOMPARE(dialog.status->text(), QStringLiteral("500 Zeilen kopiert."));
        const QStringList copied = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 500);
        // The first copied line is WAAAA, the first hit, so the copy starts at the top of the
        // list.
        QCOMPARE(copied.first(), QStringLiteral("WAAAA"));

        FileDialogRecorder files;
        const QString path = m_files->Path(QStringLiteral("export.txt"));
        // The queued path becomes the file dialog's answer for the next export.
        files.QueueFile(path);
        QTest::mouseClick(dialog.exportButton, Qt::LeftButton);
        QCOMPARE(dialog.status->text(), QStringLiteral("500 Zeilen exportiert."));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Exported lines end in CRLF; 500 of them means 500 lines were written.
        QCOMPARE(file.readAll().count("\r\n"), 500);

        // One line: the singular.
        dialog.results->MarkAll(false);
        // With only row 0 marked, the status switches to the singular "Zeile".
        dialog.results->SetMarks(0, 1, {0});
        QTest::mouseClick(dialog.copyButton, Qt::LeftButton);
        QCOMPARE(dialog.status->text(), QStringLiteral("1 Zeile kopiert."));
    }

    void contextMenuRemovesLines()
    {
        LoadStandard(kWords);
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        Search(dialog, QStringLiteral("#UNG"));
        // Of ACHTUNG, ZEITUNG, WOHNUNG and JUNG, rows 1 and 3 end up marked, as the next check
        // shows.
        dialog.results->SetMarks(0, 4, {1, 3});
        // The menu's actions are found by object name and triggered directly, without opening the
        // menu.
        dialog.resultMenu->findChild<QAction*>(QStringLiteral("removeUnmarkedAction"))->trigger();
        QCOMPARE(Lines(dialog.results), (QStringList{"ZEITUNG", "JUNG"}));
        dialog.results->MarkAll(true);
        // With every row marked, removing the marked rows leaves none.
        dialog.resultMenu->findChild<QAction*>(QStringLiteral("removeMarkedAction"))->trigger();
        QCOMPARE(dialog.results->Model()->Count(), 0);
    }

    void doubleClickHandsTheWordOverUnlessTheMainWindowSearches()
    {
        LoadStandard(kWords);
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Search(dialog, QStringLiteral("#UNG"));
        // Row 1 of the #UNG hits is ZEITUNG.
        const QModelIndex second = dialog.results->model()->index(1, ResultListModel::LineColumn);
        const QPoint at = dialog.results->visualRect(second).center();
        m_mainSearching = true;
        // A click comes before the double click, as a user's first press would. While the main
        // window searches, the double click hands nothing over.
        QTest::mouseClick(dialog.results->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dialog.results->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_handedOver, QString());
        m_mainSearching = false;
        // Once the main window is idle, the same double click hands ZEITUNG over through the
        // context.
        QTest::mouseDClick(dialog.results->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_handedOver, QStringLiteral("ZEITUNG"));
    }

    void closingDuringAWildcardSearchStopsItForGood()
    {
        // Each entry costs the matcher a lot before it gives up.
        LoadOwn(QStringList(3000, QString(60, u'A')));
        WildcardSearchDialog dialog(Context(), nullptr);
        dialog.show();
        // Ten runs, each followed by a letter, end in B, which no entry holds. Every entry
        // therefore fails only after long trying, and the search is still running when close is
        // clicked.
        Type(dialog.pattern, QStringLiteral("#A#A#A#A#A#A#A#A#A#B"));
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        // The status changes at once on the click, before any result arrives.
        QCOMPARE(dialog.status->text(), QStringLiteral("Suche läuft..."));
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The wait gives late reports time to arrive. The status still reading "Suche läuft..."
        // and the empty list show that nothing from the stopped search reached the hidden dialog.
        QTest::qWait(100);
        QCOMPARE(dialog.status->text(), QStringLiteral("Suche läuft..."));
        QCOMPARE(dialog.results->Model()->Count(), 0);
    }

    // Word lookup ----------------------------------------------------------

    void wordLookupShowsTheCategories_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("flags");  // -1: all neutral
        // flags are the bits the six indicators should show: NINA's 36 is 0x24 and ELSA's 20 is
        // 0x14. Words not found leave all six Unavailable, including a length no word has
        // (Verfassung, 10 letters) and one longer than every word (16).
        QTest::newRow("base") << "Haus" << "Begriff gefunden." << 0x01;
        QTest::newRow("name and place") << "nina" << "Begriff gefunden." << 0x24;
        QTest::newRow("code 20") << "Elsa" << "Begriff gefunden." << 0x14;
        QTest::newRow("absent") << "Maus" << "Begriff wurde nicht gefunden." << -1;
        QTest::newRow("length no word has") << "Verfassung" << "Begriff wurde nicht gefunden." << -1;
        QTest::newRow("longer than all") << "Hausaufgabenheft" << "Begriff wurde nicht gefunden." << -1;
    }

    void wordLookupShowsTheCategories()
    {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        QFETCH(int, flags);
        LoadStandard(kWords);
        // An empty start string leaves the field blank, so the typed word alone decides.
        WordLookupDialog dialog(Context(), QString(), nullptr);
        dialog.show();
        Type(dialog.word, typed);
        QTest::keyClick(dialog.word, Qt::Key_Return);
        QTRY_COMPARE(dialog.status->text(), status);
        const std::uint8_t bits[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20};
        for (std::size_t i = 0; i < 6; ++i) {
            // Indicator i stands for bits[i]. For NINA (0x24), indicators 2 and 5 are On and the
            // rest Off.
            const IndicatorState expected = flags < 0             ? IndicatorState::Unavailable
                                            : (flags & bits[i]) ? IndicatorState::On
                                                                : IndicatorState::Off;
            QCOMPARE(StateOf(dialog.indicators[i]), expected);
        }
        // The field opens again when the job's end arrives, just after its answer.
        QTRY_VERIFY(!dialog.word->isReadOnly());
    }

    void wordLookupPreparesTheWordAndStartsFromTheStartString()
    {
        LoadStandard(kWords);
        WordLookupDialog dialog(Context(), QStringLiteral("Zunge"), nullptr);
        dialog.show();
        // The start string is cleaned like typed text, so it arrives in upper case.
        QCOMPARE(dialog.word->text(), QStringLiteral("ZUNGE"));
        QVERIFY(dialog.searchButton->isEnabled());
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        QTRY_COMPARE(dialog.status->text(), QStringLiteral("Begriff gefunden."));
        Type(dialog.word, QString::fromUtf8("Haus-Tür"));
        // The hyphen drops and Ü becomes UE as the word is typed.
        QCOMPARE(dialog.word->text(), QStringLiteral("HAUSTUER"));
        Type(dialog.word, QString());
        // Emptying the field resets the indicators to Unavailable and disables the search.
        QCOMPARE(StateOf(dialog.indicators[0]), IndicatorState::Unavailable);
        QCOMPARE(dialog.status->text(), QStringLiteral("Bereit."));
        QVERIFY(!dialog.searchButton->isEnabled());
    }

    void wordLookupInAnOwnListHasNoCategories()
    {
        LoadOwn({QStringLiteral("HAUS"), QStringLiteral("BAUM")});
        WordLookupDialog dialog(Context(), QStringLiteral("HAUS"), nullptr);
        dialog.show();
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        QTRY_COMPARE(dialog.status->text(), QStringLiteral("Begriff gefunden."));
        // A word found in an own list shows every indicator Off, not Unavailable: the word was
        // found, but it has no categories.
        for (IndicatorButton* indicator : dialog.indicators)
            QCOMPARE(StateOf(indicator), IndicatorState::Off);
    }

    void closingDuringALookupLeavesTheWindowAlone()
    {
        // A million entries and an absent word mean the lookup must pass all of them, so it is
        // still running when the dialog closes.
        LoadOwn(QStringList(1000000, QStringLiteral("AB")));
        WordLookupDialog dialog(Context(), QStringLiteral("ZZ"), nullptr);
        dialog.show();
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QTest::qWait(100);
        // The status is unchanged after the wait, so the stopped lookup's answer never reached the
        // dialog.
        QCOMPARE(dialog.status->text(), QStringLiteral("Suche läuft..."));
    }

    // Category lookup ------------------------------------------------------

    void categoryLookupNeedsEveryChosenCategory()
    {
        LoadStandard(kWords);
        CategoryLookupDialog dialog(Context(), nullptr);
        dialog.show();
        // With no category chosen, the search is disabled and "all" shows Off.
        QVERIFY(!dialog.searchButton->isEnabled());
        QCOMPARE(StateOf(dialog.all), IndicatorState::Off);
        QTest::mouseClick(dialog.categories[1], Qt::LeftButton);  // female names
        QTest::mouseClick(dialog.categories[4], Qt::LeftButton);  // places
        // Some but not all categories are chosen, so "all" shows Mixed.
        QCOMPARE(StateOf(dialog.all), IndicatorState::Mixed);
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        QTRY_COMPARE(dialog.status->text(), QStringLiteral("2 Begriffe gefunden."));
        // 36 and 37 carry both; 04 and 20 do not.
        QCOMPARE(Lines(dialog.results), (QStringList{"NINA", "GINA"}));

        // Clicking 1 and 4 again clears them, leaving only acronyms chosen; of the list, only ELSA
        // is one.
        QTest::mouseClick(dialog.categories[1], Qt::LeftButton);
        QTest::mouseClick(dialog.categories[4], Qt::LeftButton);
        QTest::mouseClick(dialog.categories[3], Qt::LeftButton);  // acronyms
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        QTRY_COMPARE(dialog.status->text(), QStringLiteral("1 Begriff gefunden."));
        QCOMPARE(Lines(dialog.results), QStringList{"ELSA"});

        // "all" chooses every category. A word must carry each of them, and no word in the list
        // does.
        QTest::mouseClick(dialog.all, Qt::LeftButton);
        QCOMPARE(StateOf(dialog.all), IndicatorState::On);
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        QTRY_COMPARE(dialog.status->text(), QStringLiteral("0 Begriffe gefunden."));
        // Clicking "all" again clears every category, which disables the search.
        QTest::mouseClick(dialog.all, Qt::LeftButton);
        QCOMPARE(StateOf(dialog.all), IndicatorState::Off);
        QVERIFY(!dialog.searchButton->isEnabled());
    }

    void categoryLookupSortsOnlyWhenAsked()
    {
        m_options.SortResults = 1;
        LoadStandard(kWords);
        CategoryLookupDialog dialog(Context(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // SortResults 1 turns the dialog's sort switch on from the start.
        QCOMPARE(StateOf(dialog.sortResults), IndicatorState::On);
        QTest::mouseClick(dialog.categories[1], Qt::LeftButton);
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        // Female names give ANNA, ELSA, NINA and GINA, here in sorted order.
        QTRY_COMPARE(dialog.status->text(), QStringLiteral("4 Begriffe gefunden."));
        QCOMPARE(Lines(dialog.results), (QStringList{"ANNA", "ELSA", "GINA", "NINA"}));
        QTest::mouseClick(dialog.sortResults, Qt::LeftButton);
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        // The status would read "4 Begriffe gefunden." again, so waiting on it could pass before
        // the new search ends. The wait is on the search button becoming enabled again instead.
        QTRY_VERIFY(dialog.searchButton->isEnabled());
        // Unsorted, the same four words keep list order.
        QCOMPARE(Lines(dialog.results), (QStringList{"ELSA", "ANNA", "NINA", "GINA"}));

        // Row 2 of the unsorted list is NINA; a click and then a double click hand it over.
        const QPoint at = dialog.results->visualRect(dialog.results->model()->index(2, 1)).center();
        QTest::mouseClick(dialog.results->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dialog.results->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_handedOver, QStringLiteral("NINA"));
    }

    void closingDuringAListingLeavesTheWindowAlone()
    {
        std::vector<ListWord> many;
        // 200000 distinct five-letter words (26^5 is far larger), all coded 0x04. The listing for
        // category 1 therefore matches every word and is still running at close.
        for (int i = 0; i < 200000; ++i)
            many.push_back({NumberWord(i, 5), 0x04});
        LoadStandard(many);
        CategoryLookupDialog dialog(Context(), nullptr);
        dialog.show();
        QTest::mouseClick(dialog.categories[1], Qt::LeftButton);
        QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The count is taken after the close. An equal count after the wait shows that no rows
        // were added once the dialog had closed.
        const int listed = dialog.results->Model()->Count();
        QTest::qWait(100);
        QCOMPARE(dialog.results->Model()->Count(), listed);
        QCOMPARE(dialog.status->text(), QStringLiteral("Suche läuft..."));
    }

    // Through the main window -----------------------------------------------

    void theMainWindowOpensTheModalToolsOnItsWordList()
    {
        m_files->WriteStandardList(kWords);
        MainWindow& window = m_files->Open();
        QVERIFY(window.findChild<QAction*>(QStringLiteral("lookupWordAction"))->isEnabled());
        QString seen;
        // trigger() blocks while the modal dialog runs, so this zero-delay timer fires inside the
        // dialog's own event loop. It searches, double-clicks row 0 (ACHTUNG) and rejects, which
        // lets trigger() return.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<WildcardSearchDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            Search(*dialog, QStringLiteral("#UNG"));
            seen = dialog->status->text();
            const QPoint at = dialog->results->visualRect(dialog->results->model()->index(0, 1)).center();
            QTest::mouseClick(dialog->results->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(dialog->results->viewport(), Qt::LeftButton, {}, at);
            dialog->reject();
        });
        window.findChild<QAction*>(QStringLiteral("wildcardAction"))->trigger();
        // seen is read only after trigger() has returned, when the dialog has already closed.
        QCOMPARE(seen, QStringLiteral("4 Begriffe gefunden."));
        // The double-clicked word arrived in the main window's start string.
        QCOMPARE(window.Panel().startString->currentText(), QStringLiteral("ACHTUNG"));
        // 12 is the size of kWords: the tool ran on the list the window had loaded.
        QCOMPARE(window.Panel().wordCount->text(), QStringLiteral("12"));
        QCOMPARE(m_files->Status(), QStringLiteral("Bereit."));
    }

    void ownListGreysTheLookupsAndAMissingPathIsAnError()
    {
        // 1 selects an own list, and the settings name no path for one.
        m_files->SetNumber("Wordlists", "UseStandardList", 1);
        MessageRecorder messages;
        MainWindow& window = m_files->Open();
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("lookupWordAction"))->isEnabled());
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("lookupCategoryAction"))->isEnabled());
        // The wildcard search stays reachable on an own list and reports the missing list as an
        // error.
        window.findChild<QAction*>(QStringLiteral("wildcardAction"))->trigger();
        QCOMPARE(messages.Texts(), QStringList{"Es wurde keine Wortliste angegeben"});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Error);
    }
};

QTEST_MAIN(ToolDialogsTest)
#include "ToolDialogsTest.moc"
