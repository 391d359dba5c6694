// The Silbenjagd window played by a test: a game won and one ended with
// nothing found on a fixed start word, the countdown run out on a test clock,
// the start word and settings dialogs, and closing during the search.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <atomic>
#include <fstream>

#include "GameFixture.h"
#include "engine/Clock.h"
#include "engine/StopSignal.h"
#include "games/GameSound.h"
#include "games/GameSounds.h"
#include "games/SilbenjagdDialog.h"
#include "ui/MessageDialog.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::ui;

namespace {

// Moves one second on every reading, so a countdown runs out in as many looks
// as it has seconds.
class RacingClock final : public Clock {
public:
    // Starting at 1000, the first reading gives 1001 and each later one gives one second more, so
    // a 300-second countdown runs out after 300 readings.
    std::int64_t NowSeconds() override { return ++now; }
    // Atomic, so readings from different threads never get the same second.
    std::atomic<std::int64_t> now{1000};
};

// GARTEN is the only word of 6 to 10 letters; its sub-anagrams of at least 3
// letters are RATEN, GARN, TAG (listed twice) and ARG.
const std::vector<test::ListWord> kGardenList = {{"GARTEN"}, {"RATEN"}, {"GARN"}, {"HUND"}, {"TAG"},
                                                 {"TAG"},    {"ARG"},   {"ER"}};

// Each test gets the Silbenjagd dialog driven by the racing clock, with the GARTEN list unless it
// passes another.
struct SilbenjagdFixture : test::GameFixture<SilbenjagdDialog, RacingClock> {
    explicit SilbenjagdFixture(const std::vector<test::ListWord>& words = kGardenList) : GameFixture(words) {}
    QLineEdit* Entry() const { return Find<QLineEdit>("entryLine"); }
    QString Tiles() const { return QString::fromLatin1(dialog->Game().Tiles()); }
    // Returns false if the sub-anagram search has not finished within 10 seconds, so a caller's
    // QVERIFY fails instead of hanging.
    bool BeginAndWait()
    {
        QTest::mouseClick(Button("beginButton"), Qt::LeftButton);
        return QTest::qWaitFor([this] { return !dialog->Searching(); }, 10000);
    }
    void TypeAndSubmit(const char* word)
    {
        // Return submits the word just as the submit button does.
        QTest::keyClicks(Entry(), QString::fromLatin1(word));
        QTest::keyClick(Entry(), Qt::Key_Return);
    }
    // Clicks the first tile that shows letter.
    void ClickTile(char letter)
    {
        // The tile buttons are named tile0, tile1 and so on by position, so the index of the
        // letter in Tiles() names the button; for GARTEN, 'R' gives index 2 and so tile2.
        const int index = Tiles().indexOf(QChar::fromLatin1(letter));
        QVERIFY(index >= 0);
        QTest::mouseClick(Find<QPushButton>(qPrintable(QStringLiteral("tile%1").arg(index))), Qt::LeftButton);
    }
    QStringList ListedWords() const
    {
        QStringList words;
        auto* list = Find<QListWidget>("foundList");
        for (int i = 0; i < list->count(); ++i)
            words.append(list->item(i)->text());
        return words;
    }
    // The colour of the list text shows whether the words were found (green) or missed (red).
    QColor ListColour() const { return Find<QListWidget>("foundList")->palette().color(QPalette::Text); }
};

}  // namespace

class SilbenjagdTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void welcomesWithItsTilesAndOnlyTwoButtons()
    {
        SilbenjagdFixture f;
        f.Open();
        QCOMPARE(f.Entry()->text(), QStringLiteral("WILLKOMMEN BEI"));
        // All ten tile buttons exist before any game starts.
        QCOMPARE(f.dialog->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^tile"))).size(), 10);
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Drücken Sie SPIELBEGINN, um ein neues Spiel zu starten."));
        QCOMPARE(f.Label("timeLimit"), QStringLiteral("unbegrenzt"));
        QVERIFY(f.Button("beginButton")->isEnabled());
        QVERIFY(f.Button("cancelButton")->isEnabled());
        for (const char* name : {"shuffleButton", "backButton", "submitButton", "endButton"})
            QVERIFY2(!f.Button(name)->isEnabled(), name);
        QTest::keyClick(f.dialog.get(), Qt::Key_Escape);  // does nothing
        QVERIFY(f.dialog->isVisible());
    }

    void playsAGameToTheWin()
    {
        SilbenjagdFixture f;
        f.Open();
        QVERIFY(f.BeginAndWait());
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Spiel läuft..."));
        // The five sub-anagram entries in the list hold TAG twice, so the game counts four
        // distinct words.
        QCOMPARE(f.Label("totalCount"), QStringLiteral("4"));  // TAG twice in the list, once here
        QCOMPARE(f.Label("percentText"), QStringLiteral("(  0 % )"));
        QCOMPARE(f.Tiles(), QStringLiteral("GARTEN"));
        QVERIFY(!f.Button("beginButton")->isEnabled());
        QVERIFY(!f.Find<QAction>("moreAction")->isEnabled());
        QVERIFY(f.Button("shuffleButton")->isEnabled());

        f.TypeAndSubmit("tag");
        QCOMPARE(f.Label("foundCount"), QStringLiteral("1"));
        // One of four words found gives 25 %.
        QCOMPARE(f.Label("percentText"), QStringLiteral("( 25 % )"));
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Wort wurde in Liste übernommen."));
        QCOMPARE(f.sounds.Last(), sound::kWordAccepted);
        QCOMPARE(f.Entry()->text(), QString());
        QCOMPARE(f.Tiles(), QStringLiteral("GARTEN"));
        QCOMPARE(f.ListColour(), QColor(0, 128, 0));

        f.TypeAndSubmit("TAG");
        f.TypeAndSubmit("GAR");
        // The repeat of TAG and the unknown GAR each raise a message and add nothing to the count.
        QCOMPARE(f.messages.Texts(), (QStringList{QStringLiteral("Das Wort TAG wurde bereits eingetragen."),
                                                  QStringLiteral("Das Wort GAR ist nicht bekannt.")}));
        QCOMPARE(f.sounds.Last(), sound::kWordUnknown);

        // ARG by its tiles; the submit button waits for three letters.
        f.ClickTile('A');
        f.ClickTile('R');
        QCOMPARE(f.Entry()->text(), QStringLiteral("AR"));
        // With two letters taken from the tiles, submit stays off until a third one comes, and
        // shuffle stays off while tiles are in use.
        QVERIFY(!f.Button("submitButton")->isEnabled());
        QVERIFY(!f.Button("shuffleButton")->isEnabled());
        f.ClickTile('G');
        QVERIFY(f.Button("submitButton")->isEnabled());
        QTest::mouseClick(f.Button("submitButton"), Qt::LeftButton);
        f.TypeAndSubmit("GARN");
        // Cleared so that only the message that follows the last word is compared.
        f.messages.Clear();
        f.TypeAndSubmit("RATEN");
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Herzlichen Glückwunsch, Sie haben alles gefunden!!!")});
        QCOMPARE(f.sounds.Last(), sound::kAllFound);
        // Four of four words gives 100 %.
        QCOMPARE(f.Label("percentText"), QStringLiteral("( 100 % )"));
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Spiel beendet."));
        // The list is sorted alphabetically; the words were found in the order TAG, ARG, GARN,
        // RATEN.
        QCOMPARE(f.ListedWords(), (QStringList{QStringLiteral("ARG"), QStringLiteral("GARN"), QStringLiteral("RATEN"),
                                               QStringLiteral("TAG")}));
        QVERIFY(f.Button("beginButton")->isEnabled());
        QVERIFY(!f.Button("endButton")->isEnabled());
        QVERIFY(f.Entry()->isReadOnly());
    }

    void endingWithNothingFoundShowsTheMissedWordsInRed()
    {
        SilbenjagdFixture f;
        f.Open();
        QVERIFY(f.BeginAndWait());
        QTest::mouseClick(f.Button("endButton"), Qt::LeftButton);
        QCOMPARE(f.sounds.Last(), sound::kEndNoneFound);
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Spiel beendet."));
        QCOMPARE(f.ListedWords(), (QStringList{QStringLiteral("ARG"), QStringLiteral("GARN"), QStringLiteral("RATEN"),
                                               QStringLiteral("TAG")}));
        // Ending with nothing found lists all four words as missed, in red, without a message box.
        QCOMPARE(f.ListColour(), QColor(255, 0, 0));
        QVERIFY(f.Button("beginButton")->isEnabled());
        QVERIFY(f.messages.Messages().isEmpty());

        QVERIFY(f.BeginAndWait());  // the pool is used up and refilled: GARTEN again
        f.TypeAndSubmit("ARG");
        QTest::mouseClick(f.Button("endButton"), Qt::LeftButton);
        QCOMPARE(f.sounds.Last(), sound::kEndSomeFound);
        // ARG was found, so the list holds the three missed words.
        QCOMPARE(f.ListedWords().size(), 3);
    }

    void theKeystrokeThatWouldRebuildTheStartWordIsUndone()
    {
        SilbenjagdFixture f;
        f.Open();
        QVERIFY(f.BeginAndWait());
        QTest::keyClicks(f.Entry(), QStringLiteral("gart"));
        // X is not among the tiles and digits are refused, so only E is taken, giving GARTE.
        QTest::keyClicks(f.Entry(), QStringLiteral("x1e"));  // no X, no digits
        QCOMPARE(f.Entry()->text(), QStringLiteral("GARTE"));
        QTest::keyClicks(f.Entry(), QStringLiteral("n"));
        // N would rebuild the whole start word GARTEN, so that keystroke is undone; the N stays on
        // its tile and a click sounds.
        QCOMPARE(f.Entry()->text(), QStringLiteral("GARTE"));
        QCOMPARE(f.Tiles(), QStringLiteral("N"));
        QCOMPARE(f.sounds.Last(), sound::kClick);
        // All taken letters go back to the tiles in their order, giving GARTEN again.
        QTest::mouseClick(f.Button("backButton"), Qt::LeftButton);
        QCOMPARE(f.Tiles(), QStringLiteral("GARTEN"));
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Buchstaben zurückgelegt."));
        QCOMPARE(f.sounds.Last(), sound::kLettersBack);
    }

    void theCountdownRunsOutOnTheTestClock()
    {
        SilbenjagdFixture f;
        // The settings are stored before Open so the dialog reads them at start.
        f.window.SetNumber("Silbenjagd", "UseDuration", 1);
        f.window.SetNumber("Silbenjagd", "Duration", 0);  // edited by hand: read as 5 minutes
        f.Open();
        QCOMPARE(f.Label("timeLimit"), QStringLiteral("5 Min."));
        QVERIFY(f.BeginAndWait());
        // TAG is found, so three words are still missing when the time runs out.
        f.TypeAndSubmit("TAG");
        // Each clock reading moves one second, so five minutes take about 300 readings; the long
        // timeout leaves room for that.
        QTRY_COMPARE_WITH_TIMEOUT(f.messages.Texts().value(0), QStringLiteral("Die eingestellte Spieldauer ist abgelaufen."),
                                  30000);
        QCOMPARE(f.Label("timeLimit"), QStringLiteral("00:00"));
        QCOMPARE(f.sounds.Last(), sound::kTimeUp);
        QCOMPARE(f.Label("statusLine"), QStringLiteral("Spiel beendet."));
        QCOMPARE(f.ListedWords().size(), 3);  // the missed ones
        QVERIFY(f.Button("beginButton")->isEnabled());
    }

    void closingAsksWhileAGameRuns()
    {
        SilbenjagdFixture f;
        f.Open();
        QVERIFY(f.BeginAndWait());
        QTest::mouseClick(f.Button("cancelButton"), Qt::LeftButton);  // answered "Nein"
        QCOMPARE(f.messages.Texts(), QStringList{QStringLiteral("Laufendes Spiel wirklich beenden?")});
        QVERIFY(f.dialog->isVisible());
        // The queued yes answers the next question, so this close goes through.
        f.messages.QueueAnswer(kAnswerYes);
        f.dialog->close();
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.sounds.Last(), sound::kStop);
        // Closing writes the game's settings, and WordLimit holds 10 though this test never
        // changed it.
        QCOMPARE(f.window.Settings().ReadNumber("Silbenjagd", "WordLimit", -1), 10);
    }

    void closesDuringTheSubAnagramSearchWithoutAHang()
    {
        // An own list long enough that the search is still running when the
        // window closes.
        test::WindowFixture folder;
        // The window fixture is used here only for its folder and its settings.
        const QString path = folder.Path(QStringLiteral("lang.txt"));
        {
            std::ofstream file(path.toStdString());
            file << "LANGWORT\n";
            std::string word = "AAAAAAA";
            // Counts in base 26 over seven letters, with a carry to the left past Z; AAAAAAZ
            // becomes AAAAABA. The count goes up before each write, so the first word written is
            // AAAAAAB.
            for (int i = 0; i < 1500000; ++i) {
                for (int k = 6; k >= 0 && ++word[static_cast<std::size_t>(k)] > 'Z'; --k)
                    word[static_cast<std::size_t>(k)] = 'A';
                file << word << '\n';
            }
            file << "LETZTES\n";
        }
        OptionValues options;
        options.UseStandardList = 1;
        options.WordlistPath = path.toStdString();
        WordStore store(options);
        AutoResetEvent noStop;
        // The stop event is never set, so the list loads in full.
        QCOMPARE(LoadUserList(store, options.WordlistPath, noStop), UserListResult::Loaded);
        RacingClock clock;
        MessageRecorder messages;
        GameSoundRecorder sounds;

        // The first run closes the dialog and the second destroys it while the search is still
        // running.
        for (bool destroy : {false, true}) {
            auto dialog = std::make_unique<SilbenjagdDialog>(store, folder.Settings(), clock, false);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            dialog->StartGame("LANGWORT");
            QVERIFY(dialog->Searching());
            QElapsedTimer closing;
            closing.start();
            if (destroy)
                dialog.reset();
            else
                dialog->close();
            // Returning within 1.5 seconds shows the search was stopped, not waited out.
            QVERIFY(closing.elapsed() < 1500);
            if (dialog) {
                QVERIFY(!dialog->isVisible());
                QVERIFY(!dialog->Searching());
                QTest::qWait(50);  // nothing the stopped search posted arrives
                // The search never finished, so no game ran and no word was counted.
                QVERIFY(!dialog->Game().Running());
                QCOMPARE(dialog->Game().Total(), 0);
            }
        }
        // Neither run asked for a message box.
        QVERIFY(messages.Messages().isEmpty());
    }

    void aTypedStartWordStartsTheGame()
    {
        SilbenjagdFixture f;
        f.Open();
        QString shownWhileTyping;
        bool startEnabledEarly = true;
        // A zero timer fires inside the modal start word dialog's event loop, which trigger()
        // enters and stays in until that dialog closes.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* field = modal ? modal->findChild<QLineEdit*>(QStringLiteral("startWordField")) : nullptr;
            auto* start = modal ? modal->findChild<QPushButton*>(QStringLiteral("startGameButton")) : nullptr;
            if (!field || !start)
                return;
            // Ö is shown as OE, so GROE has only four letters, fewer than the six needed to start.
            test::TypeText(field, QStringLiteral("Grö"));
            startEnabledEarly = start->isEnabled();  // GROE: fewer than 6 letters
            // ß becomes SS, which gives GROESSE with seven letters.
            test::TypeText(field, QStringLiteral("ße"));
            shownWhileTyping = field->text();
            QTest::mouseClick(start, Qt::LeftButton);
        });
        f.Find<QAction>("startWordAction")->trigger();
        QVERIFY(!startEnabledEarly);
        QCOMPARE(shownWhileTyping, QStringLiteral("GROESSE"));
        QCOMPARE(QString::fromLatin1(f.dialog->Game().StartWord()), QStringLiteral("GROESSE"));
        // Not in the list, and nothing in the list fits: the game says so and does not start.
        QTRY_COMPARE(f.Label("statusLine"), QStringLiteral("Keine Teilanagramme gefunden."));
        QCOMPARE(f.messages.Texts(),
                 QStringList{QStringLiteral("Zum aktuellen Ausgangswort stehen keine Teilanagramme zur Verfügung.\n"
                                            "Überprüfen Sie die Spieleinstellungen.")});
        QCOMPARE(f.sounds.Last(), sound::kAttention);
        QVERIFY(f.Button("beginButton")->isEnabled());
    }

    void settingsChangeOnlyOnOk()
    {
        SilbenjagdFixture f;
        f.Open();
        auto runSettings = [&](bool ok) {
            // The timer fires once the settings dialog is open as the modal widget.
            QTimer::singleShot(0, [&, ok] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal)
                    return;
                auto* duration = modal->findChild<QSpinBox*>(QStringLiteral("duration"));
                auto* useDuration = modal->findChild<QCheckBox*>(QStringLiteral("useDuration"));
                QVERIFY(!duration->isEnabled());
                QTest::mouseClick(useDuration, Qt::LeftButton);
                QVERIFY(duration->isEnabled());
                // The word limit steps down from 10 to 9.
                duration->stepUp();  // 5 -> 10
                modal->findChild<QSpinBox*>(QStringLiteral("wordLimit"))->stepDown();
                QTest::mouseClick(modal->findChild<QPushButton*>(ok ? QStringLiteral("okButton")
                                                                    : QStringLiteral("cancelButton")),
                                  Qt::LeftButton);
            });
            f.Find<QAction>("moreAction")->trigger();
        };
        // Cancel must leave the time limit and the stored settings as they were.
        runSettings(false);
        QCOMPARE(f.Label("timeLimit"), QStringLiteral("unbegrenzt"));
        QVERIFY(!f.window.Settings().ReadNumber("Silbenjagd", "UseDuration", 0));
        runSettings(true);
        // After OK, the duration, word limit and use of the duration are all stored, and the label
        // shows the new limit.
        QCOMPARE(f.Label("timeLimit"), QStringLiteral("10 Min."));
        QCOMPARE(f.window.Settings().ReadNumber("Silbenjagd", "Duration", -1), 10);
        QCOMPARE(f.window.Settings().ReadNumber("Silbenjagd", "WordLimit", -1), 9);
        QCOMPARE(f.window.Settings().ReadNumber("Silbenjagd", "UseDuration", -1), 1);
    }
};

QTEST_MAIN(SilbenjagdTest)
#include "SilbenjagdTest.moc"
