// "Ergebnisliste durchsuchen" driven through the main window: the three
// kinds of search and their marks, the settings of section Search, the
// keep-open switch, closing during a search, and a new search of the main
// window while the result list search runs.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "GuiTestSupport.h"
#include "tools/ResultSearchDialog.h"
#include "ui/FileDialog.h"
#include "ui/MessageDialog.h"

using namespace quirlbax;
using namespace quirlbax::test;
using namespace quirlbax::ui;

namespace {

// The data rows of marksExactlyTheMatchingLines are built on these three lines: "HAUS" occurs in
// the first two, as a whole word only in the first, and only the first has a blank for "#S B#" to
// span.
const QStringList kLines{QStringLiteral("HAUS BAUM"), QStringLiteral("HAUSBAU"), QStringLiteral("BAUM")};

// Lines whose wildcard match the library works hard on and gives up: a
// search over them runs for seconds, long enough to be interrupted.
std::vector<std::string> SlowLines(int count)
{
    // Builds count copies of a 60-character line made only of 'A'. Since kSlowPattern ends in 'B',
    // no line can ever match, and the search always runs over every line without a hit.
    return std::vector<std::string>(static_cast<std::size_t>(count), std::string(60, 'A'));
}
// Each '#' here can stand for any run of the As, as the wildcard rows below show for "HAUS#". The
// final 'B' makes every line fail, but only after the matcher has tried the many ways of splitting
// the As between the wildcards.
const QString kSlowPattern = QStringLiteral("#A#A#A#A#A#A#A#A#A#B");

}  // namespace

// init and cleanup run around every test function and every data row, so each case starts with a
// new WindowFixture and a new main window.
class ResultSearchTest : public QObject {
    Q_OBJECT

private:
    // Settings are written through the fixture before Open in every test here, so the window picks
    // them up when it opens.
    std::unique_ptr<WindowFixture> m_fixture;

    // Opens the fixture's window and fills its result list. A fresh copy of lines is handed over,
    // so the caller's vector stays as it was.
    MainWindow& Open(const std::vector<std::string>& lines)
    {
        MainWindow& window = m_fixture->Open();
        window.AddResultLines(std::vector<std::string>(lines), false);
        return window;
    }
    // Converts each QString with toStdString, which gives UTF-8, in the order of the list.
    static std::vector<std::string> Plain(const QStringList& lines)
    {
        std::vector<std::string> plain;
        for (const QString& line : lines)
            plain.push_back(line.toStdString());
        return plain;
    }
    // Opens the dialog through the window's findAction. ResultSearch() returns null when no dialog
    // came up, for example with an empty result list. A dialog that never gets exposed only causes
    // a warning, and the test goes on.
    ResultSearchDialog* OpenSearch(MainWindow& window)
    {
        window.findChild<QAction*>(QStringLiteral("findAction"))->trigger();
        ResultSearchDialog* dialog = window.ResultSearch();
        if (dialog && !QTest::qWaitForWindowExposed(dialog))
            qWarning("the result list search did not show");
        return dialog;
    }
    // Select-all plus Delete first removes any text the dialog already holds, including text taken
    // from the settings, so only the typed text remains.
    static void Type(ResultSearchDialog* dialog, const QString& text)
    {
        dialog->searchText->selectAll();
        QTest::keyClick(dialog->searchText, Qt::Key_Delete);
        TypeText(dialog->searchText, text);
    }
    // The main window over lines that keep a wildcard search busy for
    // seconds, and its result list search started on them.
    std::pair<MainWindow*, ResultSearchDialog*> StartSlowSearch(bool keepOpen)
    {
        // Wildcard is switched on so that the '#' in kSlowPattern acts as a wildcard. Hold keeps
        // the dialog open after the search.
        m_fixture->SetNumber("Search", "Wildcard", 1);
        if (keepOpen)
            m_fixture->SetNumber("Search", "Hold", 1);
        // 20000 copies of the slow line keep the search busy long enough for the tests to act
        // while it runs.
        MainWindow& window = Open(SlowLines(20000));
        ResultSearchDialog* dialog = OpenSearch(window);
        Type(dialog, kSlowPattern);
        // The click returns while the search is still running, which is why callers can check
        // IsSearching straight away.
        QTest::mouseClick(dialog->searchButton, Qt::LeftButton);
        return {&window, dialog};
    }
    // Reads the marked lines from the panel's result list, in the order that list reports them.
    QStringList Marked() const
    {
        QStringList marked;
        for (const std::string& line : m_fixture->Panel().resultList->MarkedLines())
            marked.append(QString::fromStdString(line));
        return marked;
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // With no lines in the result list, findAction opens no dialog and shows a single information
    // message instead.
    void emptyResultListIsNotSearched()
    {
        MessageRecorder messages;
        MainWindow& window = m_fixture->Open();
        QCOMPARE(OpenSearch(window), nullptr);
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Die Ergebnisliste enthält keine Daten, die durchsucht werden könnten.")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Information);
    }

    void marksExactlyTheMatchingLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("wildcard");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("plain") << "HAUS" << false << false << QStringList{"HAUS BAUM", "HAUSBAU"};
        QTest::newRow("whole words") << "HAUS" << true << false << QStringList{"HAUS BAUM"};
        // A wildcard pattern has to match the whole line, so "HAUS" without '#' matches none of
        // the three lines.
        QTest::newRow("wildcard, whole line") << "HAUS" << false << true << QStringList{};
        QTest::newRow("wildcard") << "HAUS#" << false << true << QStringList{"HAUS BAUM", "HAUSBAU"};
        // The wildcards on both sides let the pattern reach across the blank, so only "HAUS BAUM"
        // matches.
        QTest::newRow("across blanks") << "#S B#" << false << true << QStringList{"HAUS BAUM"};
    }

    void marksExactlyTheMatchingLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, wholeWords);
        QFETCH(bool, wildcard);
        QFETCH(QStringList, marked);
        // Hold keeps the dialog open after the search, so its status, progress and visibility can
        // still be read.
        m_fixture->SetNumber("Search", "Hold", 1);
        MainWindow& window = Open(Plain(kLines));
        // A line marked before the search loses its mark when it does not match.
        window.Panel().resultList->MarkAll(true);
        ResultSearchDialog* dialog = OpenSearch(window);
        QVERIFY(dialog);
        // A click toggles the box, so it is clicked only when its state differs from the row's
        // value.
        if (dialog->wildcard->isChecked() != wildcard)
            QTest::mouseClick(dialog->wildcard, Qt::LeftButton);
        // Whole words is disabled while wildcard search is on.
        QCOMPARE(dialog->wholeWords->isEnabled(), !wildcard);
        // Skipped in wildcard rows, because the disabled box would ignore the click anyway.
        if (!wildcard && dialog->wholeWords->isChecked() != wholeWords)
            QTest::mouseClick(dialog->wholeWords, Qt::LeftButton);
        Type(dialog, text);
        QTest::mouseClick(dialog->searchButton, Qt::LeftButton);
        const QString hits = QStringLiteral("%1 Treffer gefunden.").arg(marked.size());
        // The search runs asynchronously, so QTRY polls until the count appears, for example "2
        // Treffer gefunden." for the plain row.
        QTRY_COMPARE(dialog->status->text(), hits);
        QCOMPARE(Marked(), marked);
        // The progress bar ends at 3, one step for each line of kLines.
        QCOMPARE(dialog->progress->value(), 3);
        QVERIFY(dialog->isVisible());
    }

    // Without Hold, the dialog deletes itself once the search ends, and the QPointer then turns
    // null. The hit count moves to the main window's status, and the typed text is stored under
    // SearchPattern.
    void withoutKeepOpenTheDialogClosesAndTheMainWindowShowsTheHits()
    {
        MainWindow& window = Open(Plain(kLines));
        QPointer<ResultSearchDialog> dialog = OpenSearch(window);
        Type(dialog, QStringLiteral("ZEBRA"));
        QTest::mouseClick(dialog->searchButton, Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_fixture->Status(), QStringLiteral("0 Treffer gefunden."));
        QCOMPARE(QString::fromStdString(m_fixture->Settings().ReadText("Search", "SearchPattern", "")),
                 QStringLiteral("ZEBRA"));
    }

    void settingsAreStoredAndTheStoredTextIsPrepared()
    {
        // Edited by hand: a stray bracket must never reach the expression.
        m_fixture->SetText("Search", "SearchPattern", QStringLiteral("(haus["));
        // The expected "HAUS" below shows that the dialog uppercases the stored text and strips
        // the brackets before it uses it.
        m_fixture->SetNumber("Search", "WholeWords", 1);
        m_fixture->SetNumber("Search", "Hold", 1);
        MainWindow& window = Open(Plain(kLines));
        ResultSearchDialog* dialog = OpenSearch(window);
        QCOMPARE(dialog->searchText->text(), QStringLiteral("HAUS"));
        QVERIFY(dialog->wholeWords->isChecked());
        QVERIFY(dialog->keepOpen->isChecked());
        QVERIFY(dialog->searchButton->isEnabled());
        QTest::mouseClick(dialog->searchButton, Qt::LeftButton);
        // With whole words on, "HAUS" matches only "HAUS BAUM", which gives one hit.
        QTRY_COMPARE(dialog->status->text(), QStringLiteral("1 Treffer gefunden."));

        // Wildcard is switched on after the search. Closing the dialog must store this value,
        // which is read back as 1 below.
        QTest::mouseClick(dialog->wildcard, Qt::LeftButton);
        QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
        // Closing with no search running removes the dialog, so ResultSearch() returns null again.
        QTRY_VERIFY(!window.ResultSearch());
        SettingsStore& settings = m_fixture->Settings();
        QCOMPARE(settings.ReadNumber("Search", "Wildcard", 0), 1);
        QCOMPARE(settings.ReadNumber("Search", "WholeWords", 0), 1);
        QCOMPARE(settings.ReadNumber("Search", "Hold", 0), 1);
        // The main window shows the hit count of the last search after the dialog has closed.
        QCOMPARE(m_fixture->Status(), QStringLiteral("1 Treffer gefunden."));
    }

    // Wildcard=1 lets '#' be typed. Switching wildcards off strips every '#', and a text of only
    // '#' then becomes empty, which disables the search button.
    void switchingWildcardsOffRemovesThem()
    {
        m_fixture->SetNumber("Search", "Wildcard", 1);
        MainWindow& window = Open(Plain(kLines));
        ResultSearchDialog* dialog = OpenSearch(window);
        Type(dialog, QStringLiteral("a#b"));
        QCOMPARE(dialog->searchText->text(), QStringLiteral("A#B"));
        QTest::mouseClick(dialog->wildcard, Qt::LeftButton);
        QCOMPARE(dialog->searchText->text(), QStringLiteral("AB"));
        Type(dialog, QStringLiteral("#"));
        QCOMPARE(dialog->searchText->text(), QString());
        QVERIFY(!dialog->searchButton->isEnabled());
        QCOMPARE(dialog->status->text(), QStringLiteral("Bereit."));
    }

    // With Hold on, Close during a search only stops the search; the dialog stays open. The
    // progress value stays the same over 100 ms, which shows that no work continues after the
    // stop.
    void closingDuringASearchWithKeepOpenStops()
    {
        auto [window, dialog] = StartSlowSearch(true);
        QVERIFY(dialog->IsSearching());
        QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
        QVERIFY(!dialog->IsSearching());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->status->text(), QStringLiteral("Suche abgebrochen."));
        const int progress = dialog->progress->value();
        QTest::qWait(100);
        QCOMPARE(dialog->progress->value(), progress);
        QCOMPARE(dialog->status->text(), QStringLiteral("Suche abgebrochen."));
        // Closed again with nothing running, it goes.
        QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
        // The second Close happens with nothing running, so it removes the dialog.
        QTRY_VERIFY(!window->ResultSearch());
    }

    // Without Hold, closing ends the search and deletes the dialog. After a further 100 ms no line
    // is marked and the main status reads "Bereit.", so no partial result is reported.
    void closingDuringASearchWithoutKeepOpenCloses()
    {
        QPointer<ResultSearchDialog> dialog = StartSlowSearch(false).second;
        QVERIFY(dialog->IsSearching());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        QTest::qWait(100);
        QVERIFY(Marked().isEmpty());
        QCOMPARE(m_fixture->Status(), QStringLiteral("Bereit."));
    }

    void theMainWindowClosesItEvenWithKeepOpen()
    {
        // Recorders take the messages and file dialogs that the export may raise.
        MessageRecorder messages;
        FileDialogRecorder files;
        auto [window, searching] = StartSlowSearch(true);
        QPointer<ResultSearchDialog> dialog = searching;
        QVERIFY(dialog->IsSearching());
        window->findChild<QAction*>(QStringLiteral("exportAction"))->trigger();
        // The export action removes the dialog even though Hold was set for it.
        QTRY_VERIFY(dialog.isNull());
    }

    void aNewMainSearchStopsTheResultListSearchFirst()
    {
        // This list is written as the standard list and feeds the main search below, whose result
        // lines replace the 20000 slow lines.
        m_fixture->WriteStandardList({{QStringLiteral("HAUS")}, {QStringLiteral("BAUM")}, {QStringLiteral("SAUM")},
                                      {QStringLiteral("HUB")}, {QStringLiteral("MAUS")}});
        auto [window, dialog] = StartSlowSearch(true);
        QVERIFY(dialog->IsSearching());

        QTest::mouseClick(window->Panel().candidateMode, Qt::LeftButton);
        m_fixture->TypeStartString(QStringLiteral("HAUSBAUM"));
        m_fixture->ClickStart();
        QVERIFY(m_fixture->WaitUntilIdle());
        // The main search aborts the result list search, and the dialog reports this as "Suche
        // abgebrochen.".
        QTRY_VERIFY(!dialog->IsSearching());
        QCOMPARE(dialog->status->text(), QStringLiteral("Suche abgebrochen."));
        QCOMPARE(m_fixture->ResultLines(), (QStringList{"HAUS", "BAUM", "SAUM", "MAUS", "HUB"}));
        QTest::qWait(100);
        // After the abort, no marks from the old search arrive late on the new lines.
        QVERIFY(Marked().isEmpty());

        // The new lines can be searched at once.
        Type(dialog, QStringLiteral("#AU#"));
        QTest::mouseClick(dialog->searchButton, Qt::LeftButton);
        // Wildcard is still on from StartSlowSearch, so "#AU#" matches every line that contains
        // "AU"; HUB does not, which leaves four hits.
        QTRY_COMPARE(dialog->status->text(), QStringLiteral("4 Treffer gefunden."));
        QCOMPARE(Marked(), (QStringList{"HAUS", "BAUM", "SAUM", "MAUS"}));
    }
};

// QTEST_MAIN supplies main(), which runs every private slot of the class as a test.
QTEST_MAIN(ResultSearchTest)
#include "ResultSearchTest.moc"
