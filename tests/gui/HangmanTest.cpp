// The Hangman window played by a test: rounds won, lost and given up with a
// fixed word, the questions, the levels, hidden letters, the settings, and
// the way in from the main window for both games.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "GameFixture.h"
#include "engine/Clock.h"
#include "games/GamePictures.h"
#include "games/GameSound.h"
#include "games/GameSounds.h"
#include "games/HangmanDialog.h"
#include "ui/MessageDialog.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::ui;

namespace {

// Returns the same second on every call, so any use of the clock by the dialog comes out the same
// in every run.
class FixedClock final : public Clock {
public:
    std::int64_t NowSeconds() override { return 1000; }
};

// A Hangman window over a standard list whose only word of 6 to 12 letters is KATZEN.
struct HangmanFixture : test::GameFixture<HangmanDialog, FixedClock> {
    explicit HangmanFixture(const std::vector<test::ListWord>& words = {{"KATZEN"}, {"HUND"}, {"MAUS"}})
        : GameFixture(words)
    {
    }
    QPushButton* Letter(char c) const
    {
        // Looks up the button by object name, such as "letterK" for K; unlike Find it gives null
        // when there is none.
        return dialog->findChild<QPushButton*>(QStringLiteral("letter") + QChar::fromLatin1(c));
    }
    // The number of the picture the gallows widget shows; the tests below expect it to rise by one
    // per miss and to reach 152 when a round is lost or given up.
    int Gallows() const { return Find<GamePicture>("gallows")->Picture(); }
    void Guess(const char* letters)
    {
        // One click per character, in order, so "KK" clicks K twice.
        for (const char* c = letters; *c; ++c)
            QTest::mouseClick(Letter(*c), Qt::LeftButton);
    }
};

}  // namespace

class HangmanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithOnlyNewGameAndCancel()
    {
        HangmanFixture f;
        f.Open();
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Drücken Sie NEUES SPIEL um zu beginnen."));
        QVERIFY(f.Button("newGameButton")->isEnabled());
        QVERIFY(f.Button("cancelButton")->isEnabled());
        QVERIFY(!f.Button("newRoundButton")->isEnabled());
        QVERIFY(!f.Button("giveUpButton")->isEnabled());
        // Before a game starts the letter buttons are off as well.
        QVERIFY(!f.Letter('A')->isEnabled());
        // Escape does nothing.
        QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
        QVERIFY(f.dialog->isVisible());
    }

    void winsARoundWithTheFixedWord()
    {
        HangmanFixture f;
        f.Open();
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        QCOMPARE(f.Label("wordDisplay"), QStringLiteral("_ _ _ _ _ _"));
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Spiel läuft..."));
        QCOMPARE(f.Gallows(), 148);  // 6 distinct letters - level 2 = 4 misses
        QCOMPARE(f.sounds.Last(), sound::kGoodGuess);
        QVERIFY(!f.Find<QAction>("levelEasyAction")->isEnabled());
        QVERIFY(f.Find<QAction>("soundAction")->isEnabled());

        // X is not in KATZEN, so it is a miss and the picture goes from 148 to 149.
        f.Guess("X");
        QCOMPARE(f.sounds.Last(), sound::kMiss);
        QCOMPARE(f.Gallows(), 149);
        QVERIFY(!f.Letter('X')->isEnabled());  // used letters are hidden
        // Five hits in a row, which leave only N hidden.
        f.Guess("KATZE");
        QCOMPARE(f.Label("wordDisplay"), QStringLiteral("K A T Z E _"));
        f.Guess("N");
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Gewonnen!!!"));
        QCOMPARE(f.sounds.Last(), sound::kRoundWon);
        // The expected total of 9 is the 6 round points plus the 3 bonus points; the round maximum
        // of 6 equals the six letters of KATZEN.
        QCOMPARE(f.Label("bonusPoints"), QStringLiteral("3"));
        QCOMPARE(f.Label("totalPoints"), QStringLiteral("9"));
        QCOMPARE(f.Label("reachableMaximum"), QStringLiteral("10"));
        QCOMPARE(f.Label("roundPoints"), QStringLiteral("6"));
        QCOMPARE(f.Label("roundMaximum"), QStringLiteral("6"));
        // After the round the letters and Give up are off, while New round and the level menu,
        // disabled during play, are on again.
        QVERIFY(!f.Letter('B')->isEnabled());
        QVERIFY(!f.Button("giveUpButton")->isEnabled());
        QVERIFY(f.Button("newRoundButton")->isEnabled());
        QVERIFY(f.Find<QAction>("levelEasyAction")->isEnabled());
        QVERIFY(f.messages.Messages().isEmpty());
    }

    void losesARoundAtTheHardLevel()
    {
        HangmanFixture f;
        // Level 4 is read as the hard level, as the checked action below shows.
        f.window.SetNumber("Hangman", "Level", 4);
        f.Open();
        QVERIFY(f.Find<QAction>("levelHardAction")->isChecked());
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        QCOMPARE(f.Gallows(), 150);  // 6 - 4 = 2 misses
        // K is a hit; Q is the first of the two allowed misses, which plays the last-miss sound,
        // and W then loses the round.
        f.Guess("K");
        f.Guess("Q");
        QCOMPARE(f.sounds.Last(), sound::kLastMiss);
        f.Guess("W");
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Leider verloren!"));
        QCOMPARE(f.Label("wordDisplay"), QStringLiteral("K A T Z E N"));
        QCOMPARE(f.Gallows(), 152);
        QCOMPARE(f.sounds.Last(), sound::kRoundLost);
        QCOMPARE(f.Label("totalPoints"), QStringLiteral("1"));  // a lost round keeps its points
    }

    void aCorrectLetterTwiceIsAMissWhenLettersStayVisible()
    {
        HangmanFixture f;
        // With HideLetters 0 a guessed letter stays enabled and can be clicked again.
        f.window.SetNumber("Hangman", "HideLetters", 0);
        f.Open();
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        f.Guess("KK");
        QVERIFY(f.Letter('K')->isEnabled());
        // The second K moved the picture from 148 to 149 like a miss, while the round points
        // stayed at 1 from the first K.
        QCOMPARE(f.Gallows(), 149);
        QCOMPARE(f.Label("roundPoints"), QStringLiteral("1"));
    }

    void givingUpAsksThenRevealsAndClampsTheTotal()
    {
        HangmanFixture f;
        f.Open();
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        f.Guess("KA");
        // The recorder answers the question with the queued answer, so it must be queued before
        // the click that asks.
        f.messages.QueueAnswer(kAnswerNo);
        QTest::mouseClick(f.Button("giveUpButton"), Qt::LeftButton);
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Wirklich aufgeben? (Punktabzug!)")});
        QCOMPARE(f.messages.Messages().first().kind, MessageKind::Question);
        QCOMPARE(f.sounds.Last(), sound::kAttention);
        QVERIFY(f.Button("giveUpButton")->isEnabled());  // "Nein": the round goes on

        f.messages.QueueAnswer(kAnswerYes);
        QTest::mouseClick(f.Button("giveUpButton"), Qt::LeftButton);
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Aufgegeben."));
        QCOMPARE(f.Label("wordDisplay"), QStringLiteral("K A T Z E N"));
        QCOMPARE(f.Label("totalPoints"), QStringLiteral("0"));  // 2 - 2 - 3 is clamped
        QCOMPARE(f.Label("roundPoints"), QStringLiteral("0"));
        QCOMPARE(f.Gallows(), 152);
        QCOMPARE(f.sounds.Last(), sound::kRoundLost);
    }

    void newGameAfterAFinishedRoundStillAsks()
    {
        // Three long words, so there are words for more than one round.
        HangmanFixture f({{"KATZEN"}, {"BAUMHAUS"}, {"LETZTE"}});
        f.Open();
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        f.messages.QueueAnswer(kAnswerYes);
        QTest::mouseClick(f.Button("giveUpButton"), Qt::LeftButton);
        QTest::mouseClick(f.Button("newRoundButton"), Qt::LeftButton);
        QCOMPARE(f.Label("roundCount"), QStringLiteral("2"));
        f.messages.QueueAnswer(kAnswerYes);
        QTest::mouseClick(f.Button("giveUpButton"), Qt::LeftButton);
        // Clears the messages recorded so far, so Texts below holds only what the next click asks.
        f.messages.Clear();

        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);  // answered "Nein"
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Laufendes Spiel beenden und neues beginnen?")});
        QCOMPARE(f.Label("roundCount"), QStringLiteral("2"));
        f.messages.QueueAnswer(kAnswerYes);
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        // The confirmed new game starts again at round 1.
        QCOMPARE(f.Label("roundCount"), QStringLiteral("1"));
    }

    void saysSoWhenNoWordIsAvailable()
    {
        // Only four-letter words, so the dialog has no word to ask.
        HangmanFixture f({{"HUND"}, {"MAUS"}});
        f.Open();
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Es stehen keine Ratebegriffe zur Verfügung.")});
        QCOMPARE(f.sounds.Last(), sound::kAttention);
        QVERIFY(!f.Letter('A')->isEnabled());
    }

    void soundsFollowTheSwitchAndSettingsAreSavedOnClose()
    {
        HangmanFixture f;
        f.window.SetNumber("Hangman", "Level", 0);  // edited by hand: read as the easy level
        f.Open();
        QVERIFY(f.Find<QAction>("levelEasyAction")->isChecked());
        f.Find<QAction>("soundAction")->trigger();
        QCOMPARE(f.sounds.Last(), sound::kStop);  // switching off stops the current sound
        f.sounds.Clear();
        QTest::mouseClick(f.Button("newGameButton"), Qt::LeftButton);
        QCOMPARE(f.sounds.Played(), std::vector<int>{sound::kStop});  // only the stop at a round's start
        f.messages.QueueAnswer(kAnswerYes);
        QTest::mouseClick(f.Button("giveUpButton"), Qt::LeftButton);
        // Medium is saved below as 3, and triggering hideLettersAction switches hiding off, saved
        // as 0; both are written when Cancel closes the dialog.
        f.Find<QAction>("levelMediumAction")->trigger();
        f.Find<QAction>("hideLettersAction")->trigger();
        QTest::mouseClick(f.Button("cancelButton"), Qt::LeftButton);
        QVERIFY(!f.dialog->isVisible());
        // -1 is the default for a missing key, so a setting that was not written fails the
        // comparison.
        QCOMPARE(f.window.Settings().ReadNumber("Hangman", "UseSound", -1), 0);
        QCOMPARE(f.window.Settings().ReadNumber("Hangman", "Level", -1), 3);
        QCOMPARE(f.window.Settings().ReadNumber("Hangman", "HideLetters", -1), 0);
    }

    // Both games come in through the same menu path.
    void opensFromTheMainWindowMenuOnTheLoadedList_data()
    {
        // Each row names the menu action's object name and the title its modal dialog must have.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("Hangman") << QStringLiteral("hangmanAction") << QStringLiteral("Hangman");
        QTest::newRow("Silbenjagd") << QStringLiteral("silbenjagdAction") << QStringLiteral("Silbenjagd");
    }
    void opensFromTheMainWindowMenuOnTheLoadedList()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        test::WindowFixture fixture;
        fixture.WriteStandardList({{"KATZEN"}, {"HUND"}});
        MainWindow& window = fixture.Open();
        QString seenTitle;
        // The timer fires once the event loop runs again, while the modal game dialog is open; it
        // notes the title and closes it, and with no modal window seenTitle stays empty and the
        // comparison fails.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal) {
                seenTitle = modal->windowTitle();
                modal->close();
            }
        });
        window.findChild<QAction*>(action)->trigger();
        QCOMPARE(seenTitle, title);
        // A word count of 2 shows the game ran on the list the window loaded.
        QCOMPARE(fixture.Panel().wordCount->text(), QStringLiteral("2"));
        QCOMPARE(fixture.Status(), QStringLiteral("Bereit."));
    }

    void refusesWithoutAnOwnListPath()
    {
        test::WindowFixture fixture;
        // Own-list mode without a WordlistPath, so there is no list to play on.
        fixture.SetNumber("Wordlists", "UseStandardList", 1);
        // Created before Open, so it is in place for the error message the action shows.
        MessageRecorder messages;
        MainWindow& window = fixture.Open();
        window.findChild<QAction*>(QStringLiteral("hangmanAction"))->trigger();
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Es wurde keine Wortliste angegeben")});
        QCOMPARE(messages.Messages().first().kind, MessageKind::Error);
    }
};

QTEST_MAIN(HangmanTest)
#include "HangmanTest.moc"
