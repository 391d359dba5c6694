// The construction kit window: building a full anagram by hand and exporting
// it, the refresh of the candidate list while letters change, closing during
// a refresh, and the two ways the main window opens it.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "GuiTestSupport.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "engine/TextRoutines.h"
#include "kit/ConstructionKitDialog.h"
#include "ui/FileDialog.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "ui/ToolWorker.h"
#include "wordlist/WordListLoader.h"

using namespace quirlbax;
using namespace quirlbax::ui;

namespace {

// Nine list words for the Easter tests. Every one except HASE can be spelled from the letters of
// OSTERN EIER: three E, two R, and one each of O, S, T, N, I. IRENE alone carries a second value,
// and with the category filter on when the kit opens it never appears among the candidates.
const std::vector<test::ListWord> kEasterWords = {
    {QStringLiteral("OSTERN")}, {QStringLiteral("STERN")}, {QStringLiteral("NIERE")}, {QStringLiteral("EIER")},
    {QStringLiteral("ROSE")},   {QStringLiteral("TEE")},   {QStringLiteral("EIS")},   {QStringLiteral("HASE")},
    {QStringLiteral("IRENE"), 0x04},
};

// Reads the candidate combo box row by row, in the order the kit shows it, so a comparison with
// this list also checks the order.
QStringList Candidates(const ConstructionKitDialog& kit)
{
    QStringList words;
    for (int row = 0; row < kit.candidate->count(); ++row)
        words.append(kit.candidate->itemText(row));
    return words;
}

// Returns the whole file as raw bytes, or an empty array when it cannot be opened, so a missing
// export makes the comparison fail rather than the helper.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A six-letter filler word per number: many words that all fit HAUSTIER
// badly, so a refresh has a whole list to walk through.
QString Filler(int n)
{
    // Writes n in base 20, lowest digit first, as six letters from A to T. For example, n = 21
    // gives B (21 % 20 = 1), then B (1 % 20 = 1), then four A, so BBAAAA. Every n below 20 to the
    // sixth power gives a different word, so the 60000 and 150000 fillers used here never repeat.
    QString word;
    for (int i = 0; i < 6; ++i, n /= 20)
        word.append(QChar(u'A' + n % 20));
    return word;
}

}  // namespace

// Drives ConstructionKitDialog directly on a WordStore loaded from list files the fixture writes.
// Only the last test goes through the main window to open the kit.
class KitWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::WindowFixture> m_files;
    // Handed to the store in init and to each kit in OpenKit. Tests set its fields before loading
    // a list or opening the kit.
    OptionValues m_options;
    std::unique_ptr<WordStore> m_store;
    // Declared after m_store and also reset first in cleanup, so the dialog, built on *m_store, is
    // always gone before the store.
    std::unique_ptr<ConstructionKitDialog> m_kit;

    // Writes the words as the standard list file, then loads that file into the store. A failed
    // QVERIFY only returns from this helper; the calling test carries on and fails at its own next
    // check.
    void LoadList(const std::vector<test::ListWord>& words)
    {
        m_files->WriteStandardList(words);
        QVERIFY(LoadStandardList(*m_store, m_files->Path(QStringLiteral("wordlist.dat")).toStdString()));
    }

    void OpenKit(const QString& start, const QString& exportName = {})
    {
        // Replaces any earlier kit, so a second OpenKit in one test destroys the first dialog. The
        // window has to be active because later steps send keys to it and check its focus.
        m_kit = std::make_unique<ConstructionKitDialog>(*m_store, m_options, start, exportName);
        m_kit->show();
        m_kit->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_kit.get()));
    }

    ConstructionKitDialog& Kit() { return *m_kit; }
    QString Status() const { return m_kit->status->text(); }

    void WaitForRefresh()
    {
        // Keeps the event loop running for up to 20 seconds until the kit reports no refresh. The
        // candidate list and the status are only final after that, and the long filler lists make
        // a refresh slow.
        QTRY_VERIFY_WITH_TIMEOUT(!m_kit->IsRefreshing(), 20000);
    }

    // Starts a refresh with "&N" and holds it at its next word. The list is
    // long, so the refresh is nearly always still running when it is held;
    // when it was quicker, it is tried again.
    bool HoldRunningRefresh(ToolWorker* worker)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            Kit().refresh->click();
            // The pause comes right after the click, to catch the worker in the middle of the
            // list. If it has already finished, IsRunning is false, and the attempt is undone by
            // resuming and waiting so the next click starts cleanly. After twenty misses the
            // helper returns false and the caller's QVERIFY fails.
            worker->Pause();
            if (worker->IsRunning())
                return true;
            worker->Resume();
            WaitForRefresh();
        }
        return false;
    }

    void Add(const QString& word)
    {
        // Types the word into the candidate box and clicks take-over, the same way a picked word
        // takes, so a word the letters cannot make reaches the same check.
        Kit().candidate->setEditText(word);
        Kit().takeOver->click();
    }

private Q_SLOTS:
    void init()
    {
        // Fresh fixture, default options and an empty store for each test, so a loaded list or a
        // changed option never carries into the next one.
        m_files = std::make_unique<test::WindowFixture>();
        m_options = OptionValues{};
        m_store = std::make_unique<WordStore>(m_options);
    }

    void cleanup()
    {
        // Kit first, then the store it works on, then the fixture whose files the store was loaded
        // from.
        m_kit.reset();
        m_store.reset();
        m_files.reset();
    }

    void opensReadyWithOnlyTakeOverResetAndQuit()
    {
        LoadList(kEasterWords);
        OpenKit(QStringLiteral("ostern eier"));
        QCOMPARE(Kit().windowTitle(), QStringLiteral("Anagramm-Baukasten"));
        QCOMPARE(Kit().startString->text(), QStringLiteral("OSTERN EIER"));
        QCOMPARE(Status(), QStringLiteral("Bereit."));
        QVERIFY(!Kit().startString->isReadOnly());
        QVERIFY(Kit().takeOver->isDefault());
        const QList<QAbstractButton*> enabled = {Kit().takeOver, Kit().reset, Kit().quit};
        // Every button except the indicator switches must be enabled exactly when it is take-over,
        // reset or quit. Indicator buttons are skipped; their states are checked one by one below.
        for (QAbstractButton* button : Kit().findChildren<QAbstractButton*>()) {
            if (dynamic_cast<IndicatorButton*>(button))
                continue;
            QCOMPARE(button->isEnabled(), enabled.contains(button));
        }
        QCOMPARE(Kit().autoRefresh->State(), IndicatorState::On);
        QCOMPARE(Kit().sortAlphabetically->State(), IndicatorState::Off);
        QCOMPARE(Kit().filterCategories->State(), IndicatorState::On);
        QVERIFY(Kit().startString->toolTip().startsWith(QStringLiteral("Geben Sie hier die Zeichenfolge ein")));
        QVERIFY(Kit().giveBack->toolTip().endsWith(QStringLiteral("(Alt+U)")));
    }

    void buildsAFullAnagramExportsItAndGivesLettersBack()
    {
        LoadList(kEasterWords);
        // The second argument is the name offered for the export. The file dialog later proposes
        // Ostern Eier, not the text passed in.
        OpenKit(QStringLiteral("Ostern Eier"), QStringLiteral("ostern EIER"));
        // Return in the start string accepts it: the field becomes read-only, its blank is
        // dropped, and a refresh fills the candidate list.
        QTest::keyClick(Kit().startString, Qt::Key_Return);
        QVERIFY(Kit().startString->isReadOnly());
        QCOMPARE(Kit().startString->text(), QStringLiteral("OSTERNEIER"));
        WaitForRefresh();
        // In list order, longest first; IRENE is a first name and filtered out.
        QCOMPARE(Candidates(Kit()), (QStringList{QStringLiteral("OSTERN"), QStringLiteral("STERN"),
                                                 QStringLiteral("NIERE"), QStringLiteral("EIER"),
                                                 QStringLiteral("ROSE"), QStringLiteral("TEE"),
                                                 QStringLiteral("EIS")}));
        QCOMPARE(Status(), QStringLiteral("7 Kandidaten gefunden"));
        QVERIFY(Kit().shuffle->isEnabled());
        QVERIFY(!Kit().giveBack->isEnabled());

        // A word the letters cannot make changes nothing.
        Add(QStringLiteral("HASE"));
        // The rejected word stays marked in the candidate box, so the next typing replaces it, and
        // the anagram stays empty.
        QCOMPARE(Status(), QStringLiteral("Wort ist kein Teilanagramm der Startzeichenfolge"));
        QCOMPARE(Kit().candidate->lineEdit()->selectedText(), QStringLiteral("HASE"));
        QCOMPARE(Kit().anagram->text(), QString());

        // Typed, then ENTER in the candidate box.
        Kit().candidate->lineEdit()->clear();
        QTest::keyClicks(Kit().candidate->lineEdit(), QStringLiteral("ostern"));
        QTest::keyClick(Kit().candidate->lineEdit(), Qt::Key_Return);
        // Taking OSTERN removes its letters from the start string: OSTERNEIER without O, S, T, E,
        // R, N leaves EIER.
        QCOMPARE(Kit().anagram->text(), QStringLiteral("OSTERN"));
        QCOMPARE(Kit().startString->text(), QStringLiteral("EIER"));
        WaitForRefresh();
        QCOMPARE(Candidates(Kit()), QStringList{QStringLiteral("EIER")});
        QCOMPARE(Status(), QStringLiteral("1 Kandidat gefunden"));

        // Picked from the list.
        Kit().candidate->setCurrentIndex(0);
        // Taking the last candidate uses up every letter. The anagram gains EIER after a blank,
        // the start string empties and the candidate list is cleared.
        QTest::mouseClick(Kit().takeOver, Qt::LeftButton);
        QCOMPARE(Kit().anagram->text(), QStringLiteral("OSTERN EIER"));
        QCOMPARE(Kit().startString->text(), QString());
        QCOMPARE(Status(), QStringLiteral("Vollanagramm gefunden."));
        QVERIFY(Kit().exportAnagram->isEnabled());
        QVERIFY(!Kit().shuffle->isEnabled());
        QCOMPARE(Kit().candidate->count(), 0);

        // The file recorder answers the save dialog from its queue, and the message recorder
        // collects messages, so nothing waits for a user.
        FileDialogRecorder files;
        MessageRecorder messages;
        const QString path = m_files->Path(QStringLiteral("anagramm.txt"));
        files.QueueFile(path);
        QTest::mouseClick(Kit().exportAnagram, Qt::LeftButton);
        QCOMPARE(files.ProposedNames(), QStringList{QStringLiteral("Ostern Eier")});
        // The file holds the anagram exactly, with no line break after it.
        QCOMPARE(ReadFile(path), QByteArray("OSTERN EIER"));
        QCOMPARE(Status(), QStringLiteral("Anagramm exportiert."));

        // A cancelled export is silent; a failed one says so.
        files.QueueCancel();
        QTest::mouseClick(Kit().exportAnagram, Qt::LeftButton);
        QVERIFY(messages.Texts().isEmpty());
        // The status still reads as after the first export, so a cancel leaves it unchanged.
        QCOMPARE(Status(), QStringLiteral("Anagramm exportiert."));
        // A path inside a folder that does not exist makes the write fail.
        files.QueueFile(m_files->Path(QStringLiteral("no-such-folder/anagramm.txt")));
        QTest::mouseClick(Kit().exportAnagram, Qt::LeftButton);
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Beim Schreiben in die Datei ist ein Fehler aufgetreten.")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Error);
        QCOMPARE(Status(), QStringLiteral("Es ist ein Fehler aufgetreten."));

        // EIER goes back with Alt+U: the anagram is no longer complete.
        Kit().anagram->setSelection(7, 4);
        QTest::keyClick(&Kit(), Qt::Key_U, Qt::AltModifier);
        // The blank before EIER stays in the anagram; only the marked letters go back.
        QTRY_COMPARE(Kit().anagram->text(), QStringLiteral("OSTERN "));
        QCOMPARE(Kit().startString->text(), QStringLiteral("EIER"));
        QVERIFY(!Kit().exportAnagram->isEnabled());
        QVERIFY(Kit().shuffle->isEnabled());
        QVERIFY(Kit().candidate->hasFocus());
        WaitForRefresh();
        QCOMPARE(Candidates(Kit()), QStringList{QStringLiteral("EIER")});
    }

    void toolsWorkOnTheMarkedLettersAndKeepTheMarking()
    {
        LoadList(kEasterWords);
        OpenKit(QStringLiteral("ABCDE"));
        // The first take-over accepts the start string, as Return does above, so the tools below
        // work on ABCDE.
        Kit().takeOver->click();
        // Start 1, length 2 marks BC. Moving the block one place right gives A D B C E, and the
        // block stays marked.
        Kit().startString->setSelection(1, 2);
        Kit().startRight->click();
        QCOMPARE(Kit().startString->text(), QStringLiteral("ADBCE"));
        QCOMPARE(Kit().startString->selectedText(), QStringLiteral("BC"));
        QVERIFY(Kit().startString->hasFocus());
        // The marking survives the focus going to a button, as a mouse click moves it.
        Kit().reverse->setFocus();
        QTest::mouseClick(Kit().reverse, Qt::LeftButton);
        // Reverse turns the marked BC into CB in place: ADBCE becomes ADCBE.
        QCOMPARE(Kit().startString->text(), QStringLiteral("ADCBE"));
        QTest::mouseClick(Kit().copyBlock, Qt::LeftButton);
        // Copy puts the marked block, now CB, into the candidate box.
        QCOMPARE(Kit().candidate->currentText(), QStringLiteral("CB"));
        Kit().startFarLeft->click();
        // The marked block moves to the very front: CB followed by ADE.
        QCOMPARE(Kit().startString->text(), QStringLiteral("CBADE"));

        // Blanks in the anagram string: the user cannot type, only the tools change it.
        Kit().candidate->setEditText(QStringLiteral("CBADE"));
        Kit().takeOver->click();
        QCOMPARE(Kit().anagram->text(), QStringLiteral("CBADE"));
        QTest::keyClicks(Kit().anagram, QStringLiteral("XY"));
        QCOMPARE(Kit().anagram->text(), QStringLiteral("CBADE"));
        // The cursor after CB is where Alt+B puts the blank.
        Kit().anagram->setCursorPosition(2);
        QTest::keyClick(&Kit(), Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(Kit().anagram->text(), QStringLiteral("CB ADE"));
        // A blank beside a blank has no effect.
        Kit().insertBlank->click();
        QCOMPARE(Kit().anagram->text(), QStringLiteral("CB ADE"));
        QTest::keyClick(&Kit(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(Kit().anagram->text(), QStringLiteral("CBADE"));
        Kit().removeBlanks->click();
        // With no blank left, removeBlanks keeps the text and marks all of it.
        QCOMPARE(Kit().anagram->selectedText(), QStringLiteral("CBADE"));
    }

    void resetTwiceRestoresThenEmpties()
    {
        LoadList(kEasterWords);
        OpenKit(QStringLiteral("Ostern Eier"));
        Kit().takeOver->click();
        WaitForRefresh();
        Add(QStringLiteral("EIER"));
        WaitForRefresh();
        // The first Alt+Z brings back the start string as first given, with its blank and fully
        // marked, and makes it editable again. The taken EIER and the candidates are dropped.
        QTest::keyClick(&Kit(), Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(Kit().startString->text(), QStringLiteral("OSTERN EIER"));
        QCOMPARE(Kit().startString->selectedText(), QStringLiteral("OSTERN EIER"));
        QVERIFY(!Kit().startString->isReadOnly());
        QCOMPARE(Kit().anagram->text(), QString());
        QCOMPARE(Kit().candidate->count(), 0);
        QCOMPARE(Status(), QStringLiteral("Bereit."));
        QVERIFY(!Kit().refresh->isEnabled());
        // With nothing taken any more, the second Alt+Z empties the field.
        QTest::keyClick(&Kit(), Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(Kit().startString->text(), QString());
    }

    void changingTheLettersDuringARefreshShowsOnlyWordsForTheNewLetters()
    {
        std::vector<test::ListWord> words = {{QStringLiteral("HAUSTIER")}, {QStringLiteral("HAUS")},
                                             {QStringLiteral("TIER")},     {QStringLiteral("RIET")},
                                             {QStringLiteral("SAU")},      {QStringLiteral("AUS")},
                                             {QStringLiteral("EIS")}};
        // Sixty thousand fillers after the real words keep a refresh busy long enough for the
        // letters to change while it runs.
        for (int n = 0; n < 60000; ++n)
            words.push_back({Filler(n)});
        LoadList(words);
        // Each round opens a fresh kit, so the same race is checked three times.
        for (int round = 0; round < 3; ++round) {
            OpenKit(QStringLiteral("HAUSTIER"));
            // The refresh of the take-over runs; the letters change under it.
            Kit().takeOver->click();
            // Checked at once: the take-over must have started a refresh that is still running.
            QVERIFY(Kit().IsRefreshing());
            Add(QStringLiteral("HAUS"));
            // HAUSTIER without HAUS leaves TIER.
            QCOMPARE(Kit().startString->text(), QStringLiteral("TIER"));
            WaitForRefresh();
            // Only TIER and RIET remain. HAUS, SAU, AUS and EIS each need a letter that is now
            // gone, so no result of the earlier letters may stay.
            QCOMPARE(Candidates(Kit()), (QStringList{QStringLiteral("TIER"), QStringLiteral("RIET")}));
            QCOMPARE(Status(), QStringLiteral("2 Kandidaten gefunden"));

            // Completing the anagram during a refresh leaves the list empty for good.
            Kit().refresh->click();
            Add(QStringLiteral("TIER"));
            QCOMPARE(Status(), QStringLiteral("Vollanagramm gefunden."));
            QVERIFY(!Kit().IsRefreshing());
            // Lets any late result of the interrupted refresh arrive; the list must still be empty
            // afterwards.
            QCoreApplication::processEvents();
            QCOMPARE(Kit().candidate->count(), 0);
            QVERIFY(Kit().reset->isEnabled());
        }
    }

    void closingDuringARefreshAsksFirst()
    {
        std::vector<test::ListWord> words = {{QStringLiteral("HAUS")}};
        // More fillers than in the test above, so that a refresh can be held while it runs.
        for (int n = 0; n < 150000; ++n)
            words.push_back({Filler(n)});
        LoadList(words);
        OpenKit(QStringLiteral("HAUSTIER"));
        Kit().takeOver->click();
        // The first refresh is waited out before the worker is looked up and held.
        WaitForRefresh();
        // The worker is found among the kit's children so the test can pause and resume it.
        auto* worker = Kit().findChild<ToolWorker*>();
        QVERIFY(worker);
        // Held, so that the refresh is still running when the question comes.
        QVERIFY(HoldRunningRefresh(worker));
        MessageRecorder messages;
        // A No answer to the question keeps the kit open.
        messages.QueueAnswer(kAnswerNo);
        QTest::keyClick(&Kit(), Qt::Key_Escape);
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Bearbeitung abbrechen und beenden?")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Question);
        QVERIFY(Kit().isVisible());

        // Again, on a refresh asked for with "&N".
        WaitForRefresh();
        QVERIFY(HoldRunningRefresh(worker));
        messages.QueueAnswer(kAnswerYes);
        // The Yes answer closes the kit and stops the refresh, as the checks below show.
        QTest::mouseClick(Kit().quit, Qt::LeftButton);
        QCOMPARE(messages.Texts().size(), 2);
        QVERIFY(!Kit().isVisible());
        QVERIFY(!worker->IsRunning());
        QVERIFY(!Kit().IsRefreshing());

        // Without a refresh, ESC closes at once.
        OpenKit(QStringLiteral("HAUS"));
        QTest::keyClick(&Kit(), Qt::Key_Escape);
        QVERIFY(!Kit().isVisible());
        // No further question was recorded.
        QCOMPARE(messages.Texts().size(), 2);
    }

    void ownListMakesTheCategorySwitchUnavailable()
    {
        m_files->UseOwnList({QStringLiteral("haus"), QStringLiteral("irene"), QStringLiteral("sau")});
        m_options.UseStandardList = 1;
        // The stop event is never set here, so the load runs to the end.
        AutoResetEvent stop;
        QCOMPARE(LoadUserList(*m_store, m_files->Path(QStringLiteral("eigene.txt")).toStdString(), stop),
                 UserListResult::Loaded);
        OpenKit(QStringLiteral("HAUSIRENE"));
        QCOMPARE(Kit().filterCategories->State(), IndicatorState::Unavailable);
        QVERIFY(!Kit().filterCategories->isEnabled());
        Kit().sortAlphabetically->click();
        QTest::keyClick(Kit().startString, Qt::Key_Return);
        WaitForRefresh();
        // IRENE is among the candidates here, because the category switch cannot be used with this
        // list.
        QCOMPARE(Candidates(Kit()), (QStringList{QStringLiteral("HAUS"), QStringLiteral("IRENE"), QStringLiteral("SAU")}));
        QVERIFY(!Kit().filterCategories->isEnabled());
        QVERIFY(Kit().autoRefresh->isEnabled());
    }

    void tooltipsAreSilentWhileSwitchedOff()
    {
        // Switched off before the kit opens, so it is set before the kit's tooltips are.
        m_options.ShowTips = 0;
        LoadList(kEasterWords);
        OpenKit(QStringLiteral("HAUS"));
        QVERIFY(Kit().startString->toolTip().isEmpty());
        QVERIFY(Kit().quit->toolTip().isEmpty());
    }

    void mainWindowOpensTheKitFromTheMenuAndForOneMarkedLine()
    {
        m_files->WriteStandardList(kEasterWords);
        m_files->SetNumber("Settings", "ShowAnagrams", 1);
        MainWindow& window = m_files->Open();
        m_files->TypeStartString(QStringLiteral("Ostern Eier"));

        // The kit opens modally; look at it from inside its event loop.
        QString startShown;
        QString proposed;
        // The kit runs its own modal loop, so trigger() returns only after the kit closes. The
        // zero timer fires inside that loop, reads the kit and closes it with quit.
        auto inspectKit = [&] {
            QTimer::singleShot(0, [&] {
                auto* kit = dynamic_cast<ConstructionKitDialog*>(QApplication::activeModalWidget());
                // With no kit active the lambda just returns, and the captured strings keep the
                // values they had.
                if (!kit)
                    return;
                startShown = kit->startString->text();
                kit->takeOver->click();
                // The export name the kit proposes, read right after the take-over.
                proposed = QString::fromStdString(kit->Kit().ProposedExportName());
                QVERIFY(QTest::qWaitFor([kit] { return !kit->IsRefreshing(); }, 20000));
                kit->quit->click();
            });
        };
        auto* kitAction = window.findChild<QAction*>(QStringLiteral("kitAction"));
        QVERIFY(kitAction && kitAction->isEnabled());
        // Armed again before each trigger, because a single-shot timer fires only once.
        inspectKit();
        kitAction->trigger();
        QCOMPARE(startShown, QStringLiteral("OSTERN EIER"));
        QCOMPARE(proposed, QStringLiteral("Ostern Eier"));
        // The start string has the focus when the main window is active again.
        window.activateWindow();
        QTRY_VERIFY(m_files->Panel().startString->hasFocus());

        MessageRecorder messages;
        auto* rework = window.findChild<QAction*>(QStringLiteral("reworkAction"));
        // With no line marked, rework answers with an information message instead of opening the
        // kit.
        rework->trigger();
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Markieren Sie das Anagramm, das Sie nachbearbeiten möchten.")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Information);

        // After a run the field shows the start string normalised; the menu
        // entry still hands over what the user typed.
        m_files->ClickStart();
        QVERIFY(m_files->WaitUntilIdle());
        QCOMPARE(m_files->Panel().startString->currentText(), QStringLiteral("OSTERNEIER"));
        inspectKit();
        kitAction->trigger();
        QCOMPARE(startShown, QStringLiteral("OSTERN EIER"));

        ResultListView* list = m_files->Panel().resultList;
        // At least two lines are needed so that marking all of them marks several.
        QVERIFY(window.Results().Count() >= 2);
        list->MarkAll(true);
        messages.Clear();
        rework->trigger();
        QCOMPARE(messages.Texts(),
                 QStringList{QStringLiteral("Es können nicht mehrere Anagramme gleichzeitig nachbearbeitet werden.")});

        list->MarkAll(false);
        // Marks only row 1, so rework has exactly one anagram to hand to the kit.
        list->selectionModel()->select(list->model()->index(1, ResultListModel::LineColumn),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QString line = QString::fromStdString(window.Results().Line(1));
        inspectKit();
        window.findChild<QAction*>(QStringLiteral("menuReworkAction"))->trigger();
        // The kit opens on the text of that line, while the proposed name stays the typed start
        // string.
        QCOMPARE(startShown, line);
        QCOMPARE(proposed, QStringLiteral("Ostern Eier"));
    }
};

QTEST_MAIN(KitWindowTest)
#include "KitWindowTest.moc"
