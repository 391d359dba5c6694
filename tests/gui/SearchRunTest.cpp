// Search runs from the main window as a user starts them: results and
// figures against a plain model of the rules, refused presets, missing
// lists, stopping with "&A", the controls while a run is active, closing the
// window during a run, and the start-string history.

#include <QAction>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "engine/SearchController.h"
#include "ui/FileDialog.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "wordlist/WordListLoader.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// A small list with several full anagrams of HAUSBAUM and words that do not fit it.
const QStringList kWords{
    QStringLiteral("BAUMHAUS"), QStringLiteral("UMBAU"), QStringLiteral("HAUS"), QStringLiteral("BAUM"),
    QStringLiteral("SAUM"),     QStringLiteral("HABU"),  QStringLiteral("MAUS"), QStringLiteral("TIER"),
    QStringLiteral("HUND"),     QStringLiteral("RAST"),  QStringLiteral("HUB"),  QStringLiteral("SUB"),
    QStringLiteral("AUS"),      QStringLiteral("SAH"),   QStringLiteral("HMM"),  QStringLiteral("AB"),
};

// Computed once at start-up and shared by StartSlowRun and the checks that the start string stays
// unchanged during a run.
const QString kSlowRunStart = SlowRunStart();

// Reads a figure label as a number; toInt gives 0 for text that is not an integer.
int Number(const QLabel* field)
{
    return field->text().toInt();
}

}  // namespace

// Each test builds its own WindowFixture on the stack, so its settings and window end with that
// test.
class SearchRunTest : public QObject {
    Q_OBJECT

private:
    // Opens a window on a slow, endless run and waits until it finds anagrams.
    void StartSlowRun(WindowFixture& fixture)
    {
        // The slow list, FullSpeed 0 and MaxDepth 8 are set before Open, so the window starts with
        // them.
        fixture.UseOwnList(SlowRunWords());
        fixture.SetNumber("Settings", "FullSpeed", 0);
        fixture.SetNumber("Settings", "MaxDepth", 8);
        fixture.Open();
        fixture.TypeStartString(kSlowRunStart);
        fixture.ClickStart();
        // First waits for the running status and then for at least one result, so that a stop
        // leaves something to keep.
        QTRY_COMPARE(fixture.Status(), QStringLiteral("Suche nach Anagrammen läuft..."));
        QTRY_VERIFY(fixture.Window().Results().Count() > 0);
    }

private Q_SLOTS:
    void runFillsTheListAndTheFigures_data()
    {
        QTest::addColumn<bool>("standardList");
        QTest::addColumn<bool>("candidates");
        QTest::addColumn<bool>("sorted");
        QTest::newRow("standard list, full anagrams") << true << false << false;
        QTest::newRow("standard list, full anagrams, sorted") << true << false << true;
        QTest::newRow("own list, full anagrams") << false << false << false;
        QTest::newRow("standard list, candidates") << true << true << false;
        QTest::newRow("own list, candidates, sorted") << false << true << true;
    }

    void runFillsTheListAndTheFigures()
    {
        QFETCH(bool, standardList);
        QFETCH(bool, candidates);
        QFETCH(bool, sorted);
        WindowFixture fixture;
        if (standardList) {
            // Each ListWord is given only its word here; the category field used further down is
            // left at its default.
            std::vector<ListWord> words;
            for (const QString& word : kWords)
                words.push_back({word});
            fixture.WriteStandardList(words);
        } else {
            fixture.UseOwnList(kWords);
        }
        // SortResults is written before Open, like every setting in these tests.
        fixture.SetNumber("General", "SortResults", sorted ? 1 : 0);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        if (candidates)
            QTest::mouseClick(panel.candidateMode, Qt::LeftButton);
        fixture.TypeStartString(QStringLiteral("Haus Baum"));
        fixture.ClickStart();
        QVERIFY(fixture.WaitUntilIdle());

        const QString start = QStringLiteral("HAUSBAUM");
        SearchRules rules;
        rules.fullAnagrams = !candidates;
        // Candidates are computed in both modes, because the candidate count, the longest
        // candidate and the progress figures depend on them.
        const QStringList expectedCandidates = ExpectedCandidates(kWords, start, rules);
        const QStringList lines = fixture.ResultLines();
        if (candidates) {
            QStringList expected = expectedCandidates;
            if (sorted)
                expected.sort();
            QCOMPARE(lines, expected);
        } else {
            // Each line is reduced by WordsOfLine and compared as a set, so the order in which
            // lines arrive does not matter. The size check after it catches duplicate lines that
            // the set would hide.
            const QSet<QString> expected = ExpectedFullAnagrams(kWords, start, rules);
            // Guards against a word list that gives almost no anagrams and so would let the
            // comparison pass too easily.
            QVERIFY(expected.size() > 3);
            QSet<QString> found;
            for (const QString& line : lines)
                found.insert(WordsOfLine(line));
            QCOMPARE(found, expected);
            QCOMPARE(lines.size(), expected.size());
            if (sorted) {
                QStringList inOrder = lines;
                inOrder.sort();
                QCOMPARE(lines, inOrder);
            }
        }

        QCOMPARE(fixture.Status(), QStringLiteral("Suchvorgang abgeschlossen."));
        QCOMPARE(panel.startString->currentText(), start);
        QCOMPARE(Number(panel.length), 8);
        QCOMPARE(Number(panel.candidateCount), expectedCandidates.size());
        QCOMPARE(Number(panel.anagramCount), lines.size());
        // The model's first candidate sets the expected length of the longest candidate.
        QCOMPARE(Number(panel.longestCandidate), expectedCandidates.first().size());
        QCOMPARE(Number(panel.wordCount), kWords.size());
        // BAUMHAUS, eight letters, is the longest word in kWords.
        QCOMPARE(Number(panel.longestWord), 8);
        QCOMPARE(panel.processed->text(), QStringLiteral("100.00"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(panel.duration->text()).hasMatch());
        QCOMPARE(panel.progress->maximum(), expectedCandidates.size());
        QCOMPARE(panel.progress->value(), expectedCandidates.size());
        const int deepest = Number(panel.deepestDepth);
        // A one-word anagram such as BAUMHAUS is depth 1, and a two-word one such as HAUS BAUM is
        // depth 2.
        QVERIFY(deepest >= 1 && deepest <= 2);
        const qlonglong combinations = panel.combinations->text().toLongLong();
        if (candidates) {
            // A candidate run counts no combinations, so the hit rate stays at 0.00.
            QCOMPARE(combinations, 0);
            QCOMPARE(panel.hitRate->text(), QStringLiteral("0.00"));
        } else {
            QVERIFY(combinations >= lines.size());
            // The hit rate is anagrams times 100 divided by combinations, with two decimals; for
            // example, 5 lines over 20 combinations gives "25.00".
            QCOMPARE(panel.hitRate->text(), QString::asprintf("%2.2f", lines.size() * 100.0 / combinations));
        }
        QVERIFY(panel.start->isEnabled());
        QVERIFY(panel.reset->isEnabled());
        QVERIFY(!panel.stop->isEnabled());
        // After the run, focus goes back to the start string.
        QVERIFY(panel.startString->hasFocus());
    }

    void enterStartsARun()
    {
        WindowFixture fixture;
        fixture.UseOwnList(kWords);
        fixture.Open();
        fixture.TypeStartString(QStringLiteral("Haus Baum"));
        // Return in the start string starts a run just as the Start button does.
        QTest::keyClick(fixture.Panel().startString, Qt::Key_Return);
        QVERIFY(fixture.WaitUntilIdle());
        QCOMPARE(fixture.Status(), QStringLiteral("Suchvorgang abgeschlossen."));
        QVERIFY(fixture.Window().Results().Count() > 0);
    }

    void categoriesDecideWhichWordsTakePart()
    {
        WindowFixture fixture;
        // The second field of each entry is a category bit. With the categories the window opens
        // with, only the two 0x01 words appear. Clicking allCategories brings in the 0x04 and 0x20
        // words as well, which gives four lines.
        fixture.WriteStandardList({{QStringLiteral("HAUS"), 0x01},
                                   {QStringLiteral("BAUM"), 0x01},
                                   {QStringLiteral("HUBA"), 0x04},
                                   {QStringLiteral("SAUM"), 0x20}});
        fixture.SetNumber("Settings", "ShowAnagrams", 1);
        fixture.Open();
        fixture.TypeStartString(QStringLiteral("HAUSBAUM"));
        fixture.ClickStart();
        QVERIFY(fixture.WaitUntilIdle());
        QCOMPARE(fixture.ResultLines(), QStringList({QStringLiteral("HAUS"), QStringLiteral("BAUM")}));

        QTest::mouseClick(fixture.Panel().allCategories, Qt::LeftButton);
        fixture.ClickStart();
        QVERIFY(fixture.WaitUntilIdle());
        QCOMPARE(fixture.ResultLines().size(), 4);
    }

    void presetsThatCannotBeUsedAreRefused_data()
    {
        QTest::addColumn<QString>("presets");
        QTest::addColumn<QString>("message");
        QTest::newRow("as many words as the depth") << QStringLiteral("haus baum")
                                                    << QString::fromUtf8(kTooManyPresets);
        QTest::newRow("letters not in the start string") << QStringLiteral("tier")
                                                         << QString::fromUtf8(kPresetsNotContained);
    }

    void presetsThatCannotBeUsedAreRefused()
    {
        QFETCH(QString, presets);
        QFETCH(QString, message);
        WindowFixture fixture;
        fixture.UseOwnList(kWords);
        ui::MessageRecorder messages;
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        panel.presets->setFocus();
        TypeText(panel.presets, presets);
        fixture.TypeStartString(QStringLiteral("Haus Baum"));
        fixture.ClickStart();
        // The preset is refused before any run begins, so the window is not busy right after the
        // click and no waiting is needed.
        QVERIFY(!fixture.Window().IsBusy());
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Information);
        QCOMPARE(fixture.Status(), QStringLiteral("Bereit."));
        // Focus goes back to the presets field with all its text selected, ready to be corrected.
        QVERIFY(panel.presets->hasFocus());
        QCOMPARE(panel.presets->selectedText(), panel.presets->text());
        QVERIFY(panel.start->isEnabled());
        QVERIFY(!panel.stop->isEnabled());
        QCOMPARE(fixture.Window().Results().Count(), 0);
    }

    void presetsBeginEveryAnagram()
    {
        WindowFixture fixture;
        fixture.UseOwnList(kWords);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        panel.presets->setFocus();
        TypeText(panel.presets, QStringLiteral("haus"));
        fixture.TypeStartString(QStringLiteral("Haus Baum"));
        fixture.ClickStart();
        QVERIFY(fixture.WaitUntilIdle());
        // The preset HAUS has to begin every anagram, which leaves only HAUS BAUM.
        QCOMPARE(fixture.ResultLines(), QStringList{QStringLiteral("HAUS BAUM")});

        // Switched off, the presets are ignored although the field is not empty.
        QTest::mouseClick(panel.disableObligates, Qt::LeftButton);
        fixture.ClickStart();
        QVERIFY(fixture.WaitUntilIdle());
        // Without the preset, further anagrams such as BAUMHAUS appear.
        QVERIFY(fixture.ResultLines().size() > 1);
    }

    void failedStartsExplainThemselves_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        // The kind is stored as an int and compared with int() of the recorded message kind.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("status");
        QTest::newRow("own list without path") << QStringLiteral("no path")
                                               << QStringLiteral("Es wurde keine Wortliste angegeben") << 2
                                               << QStringLiteral("Bereit.");
        QTest::newRow("missing standard list") << QStringLiteral("no file")
                                               << QString::fromUtf8(kWordListOpenFailed) << 2
                                               << QStringLiteral("Suche abgebrochen.");
        QTest::newRow("no candidates") << QStringLiteral("no candidates") << QString::fromUtf8(kNoCandidates) << 0
                                       << QStringLiteral("Suchvorgang abgeschlossen.");
    }

    void failedStartsExplainThemselves()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, status);
        WindowFixture fixture;
        // The "no file" row changes no setting; its expected message is the one for a word list
        // that cannot be opened.
        if (setup == QStringLiteral("no path"))
            fixture.SetNumber("Wordlists", "UseStandardList", 1);
        else if (setup == QStringLiteral("no candidates"))
            fixture.UseOwnList({QStringLiteral("TIER"), QStringLiteral("HUND")});
        ui::MessageRecorder messages;
        fixture.Open();
        fixture.TypeStartString(QStringLiteral("Haus Baum"));
        fixture.ClickStart();
        // WaitUntilIdle is called even for refused starts, so every row checks the state after any
        // run has ended.
        QVERIFY(fixture.WaitUntilIdle());
        QCOMPARE(messages.Texts(), QStringList{message});
        QCOMPARE(int(messages.Messages().first().kind), kind);
        QCOMPARE(fixture.Status(), status);
        QCOMPARE(fixture.Window().Results().Count(), 0);
        QVERIFY(fixture.Panel().start->isEnabled());
        // A start refused for want of a list leaves the history alone.
        QCOMPARE(fixture.Panel().startString->count(), setup == QStringLiteral("no path") ? 0 : 1);
    }

    void stopKeepsTheResultsFoundSoFar()
    {
        WindowFixture fixture;
        StartSlowRun(fixture);
        ui::MainPanel& panel = fixture.Panel();
        QVERIFY(panel.stop->isEnabled());
        // The status changes at once on the click, before the run has wound down, and stays the
        // same once the run is idle.
        QTest::mouseClick(panel.stop, Qt::LeftButton);
        QCOMPARE(fixture.Status(), QStringLiteral("Suchlauf durch Anwender abgebrochen."));
        QVERIFY(fixture.WaitUntilIdle());
        QCOMPARE(fixture.Status(), QStringLiteral("Suchlauf durch Anwender abgebrochen."));
        QVERIFY(panel.start->isEnabled());
        QVERIFY(panel.reset->isEnabled());
        QVERIFY(!panel.stop->isEnabled());
        const int kept = fixture.Window().Results().Count();
        QVERIFY(kept > 0);
        // The anagram figure and the hit rate are both computed from the results kept at the stop.
        QCOMPARE(Number(panel.anagramCount), kept);
        const qlonglong combinations = panel.combinations->text().toLongLong();
        QCOMPARE(panel.hitRate->text(), QString::asprintf("%2.2f", kept * 100.0 / combinations));
        QVERIFY(panel.startString->hasFocus());
    }

    void controlsHoldStillDuringARun()
    {
        WindowFixture fixture;
        StartSlowRun(fixture);
        ui::MainPanel& panel = fixture.Panel();
        QVERIFY(!panel.start->isEnabled());
        QVERIFY(!panel.reset->isEnabled());
        QVERIFY(!panel.options->isEnabled());

        // Edits of the start string are undone.
        TypeText(panel.startString->lineEdit(), QStringLiteral("X"));
        QCOMPARE(panel.startString->currentText(), kSlowRunStart);
        // Escape does not reset.
        QTest::keyClick(panel.startString, Qt::Key_Escape);
        QCOMPARE(panel.startString->currentText(), kSlowRunStart);
        // The "nicht verwenden" switches ignore clicks, the "nicht zurücksetzen" ones work.
        QTest::mouseClick(panel.disableExceptions, Qt::LeftButton);
        // The click on a "nicht verwenden" switch leaves it Off, while the "nicht zurücksetzen"
        // switch below turns On.
        QCOMPARE(panel.disableExceptions->State(), ui::IndicatorState::Off);
        QTest::mouseClick(panel.holdExceptions, Qt::LeftButton);
        QCOMPARE(panel.holdExceptions->State(), ui::IndicatorState::On);
        // Typing a letter into the exceptions does not bring "&Start" back.
        panel.exceptions->setFocus();
        TypeText(panel.exceptions, QStringLiteral("a"));
        QVERIFY(!panel.start->isEnabled());

        // The run is stopped and awaited before the fixture goes out of scope.
        QTest::mouseClick(panel.stop, Qt::LeftButton);
        QVERIFY(fixture.WaitUntilIdle());
    }

    void closingDuringARunAsksFirst()
    {
        WindowFixture fixture;
        StartSlowRun(fixture);
        ui::MainWindow& window = fixture.Window();
        ui::MessageRecorder messages;

        // The answer is queued before the click that asks the question, so the question finds it.
        messages.QueueAnswer(kAnswerNo);
        QTest::mouseClick(fixture.Panel().quit, Qt::LeftButton);
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Bearbeitung abbrechen und Programm beenden?")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Question);
        QVERIFY(window.isVisible());
        QVERIFY(window.IsSearchActive());
        const int before = window.Results().Count();
        // After the "No" answer, the results keep growing, which shows that the run went on.
        QTRY_VERIFY(window.Results().Count() > before);

        messages.QueueAnswer(kAnswerYes);
        // Closing through window.close() asks the same question; this time the queued Yes closes
        // the window and ends the run.
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(!window.IsSearchActive());
        // The start string of the interrupted run is saved under Settings/Word.
        QCOMPARE(fixture.Settings().ReadText("Settings", "Word", ""), kSlowRunStart.toStdString());
    }

    void startStringHistoryRemembersEachRun()
    {
        WindowFixture fixture;
        fixture.UseOwnList(kWords);
        fixture.Open();
        ui::MainPanel& panel = fixture.Panel();
        QComboBox* box = panel.startString;

        // An empty list gets a blank entry so that it can open at all.
        box->showPopup();
        // Before any run, the box holds a single blank entry.
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral(" "));
        box->hidePopup();

        // "Haus Baum" and "haus baum" both become "HAUS BAUM" and are kept only once, with the
        // newest entry first. The blank entry disappears once real entries exist.
        for (const QString& typed : {QStringLiteral("Tier haus"), QStringLiteral("Haus Baum"),
                                     QStringLiteral("haus baum")}) {
            fixture.TypeStartString(typed);
            fixture.ClickStart();
            QVERIFY(fixture.WaitUntilIdle());
        }
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries.append(box->itemText(i));
        QCOMPARE(entries, QStringList({QStringLiteral("HAUS BAUM"), QStringLiteral("TIER HAUS")}));
        // The current text has no blank, while the history entries keep it.
        QCOMPARE(box->currentText(), QStringLiteral("HAUSBAUM"));

        // Choosing an entry makes it the start string.
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        // Row 1 is "TIER HAUS". A click on the centre of that row in the popup's viewport chooses
        // it as a user would.
        const QRect second = box->view()->visualRect(box->model()->index(1, 0));
        QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, second.center());
        QTRY_COMPARE(box->currentText(), QStringLiteral("TIER HAUS"));
        // The length counts only the eight letters of "TIER HAUS" and not the blank.
        QCOMPARE(panel.length->text(), QStringLiteral("8"));
    }

    void keyboardReachesTheCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Alt+S starts") << int(Qt::Key_S) << QStringLiteral("run");
        QTest::newRow("Alt+T candidate mode") << int(Qt::Key_T) << QStringLiteral("candidates");
        QTest::newRow("Alt+Z resets") << int(Qt::Key_Z) << QStringLiteral("reset");
        QTest::newRow("Alt+C copies") << int(Qt::Key_C) << QStringLiteral("copy");
        QTest::newRow("Alt+E exports") << int(Qt::Key_E) << QStringLiteral("export");
        QTest::newRow("Alt+Q quits") << int(Qt::Key_Q) << QStringLiteral("quit");
    }

    void keyboardReachesTheCommands()
    {
        // The key is stored as an int in the data table and cast back to Qt::Key for the key
        // press.
        QFETCH(int, key);
        QFETCH(QString, effect);
        WindowFixture fixture;
        fixture.UseOwnList(kWords);
        ui::MessageRecorder messages;
        ui::MainWindow& window = fixture.Open();
        fixture.TypeStartString(QStringLiteral("Haus Baum"));
        // Through the window system, as a key press of the user arrives.
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), Qt::AltModifier);
        // A button's accelerator presses it visibly, so its click comes a moment later.
        ui::MainPanel& panel = fixture.Panel();
        if (effect == QStringLiteral("run")) {
            // A run this small may start and end between two looks, so wait for its end state.
            QTRY_COMPARE(fixture.Status(), QStringLiteral("Suchvorgang abgeschlossen."));
            QVERIFY(fixture.WaitUntilIdle());
        } else if (effect == QStringLiteral("candidates")) {
            QTRY_VERIFY(panel.candidateMode->isChecked());
        } else if (effect == QStringLiteral("reset")) {
            QTRY_COMPARE(panel.startString->currentText(), QString());
        } else if (effect == QStringLiteral("copy")) {
            // No run has taken place and nothing is marked, so Copy only shows a hint.
            QTRY_COMPARE(messages.Texts(),
                         QStringList{QStringLiteral("Markieren Sie zunächst die Anagramme, die Sie kopieren möchten.")});
        } else if (effect == QStringLiteral("export")) {
            QTRY_COMPARE(
                messages.Texts(),
                QStringList{QStringLiteral("Markieren Sie zunächst die Anagramme, die Sie exportieren möchten.")});
        } else {
            // Alt+Q closes the window.
            QTRY_VERIFY(!window.isVisible());
        }
    }

    void exportProposesTheLastStartStringAsName()
    {
        WindowFixture fixture;
        // The word list and ShowAnagrams are set so the run below fills the result list; every
        // line is then marked so that Export does not stop at the hint about marking.
        fixture.UseOwnList({QStringLiteral("OSTERN"), QStringLiteral("EIER"), QStringLiteral("NESTER")});
        fixture.SetNumber("Settings", "ShowAnagrams", 1);
        ui::FileDialogRecorder files;
        fixture.Open();
        fixture.TypeStartString(QStringLiteral("ostern eier"));
        fixture.ClickStart();
        QVERIFY(fixture.WaitUntilIdle());
        fixture.Panel().resultList->MarkAll(true);
        // The cancel is queued before the click, so the file dialog is cancelled after it has
        // proposed its name.
        files.QueueCancel();
        QTest::mouseClick(fixture.Panel().exportResults, Qt::LeftButton);
        // The proposed name is the last start string, written as "Ostern Eier".
        QCOMPARE(files.ProposedNames(), QStringList{QStringLiteral("Ostern Eier")});
        // A cancelled dialog reports nothing exported, in the plural.
        QCOMPARE(fixture.Status(), QStringLiteral("0 Anagramme exportiert."));
    }
};

// QTEST_MAIN supplies main(), which runs each private slot, once for every data row where a _data
// function exists.
QTEST_MAIN(SearchRunTest)
#include "SearchRunTest.moc"
