// quirlbax-game-screenshot: plays a few moves of a game on the standard word
// list and saves a picture of its window, for the documentation.
//
//   quirlbax-game-screenshot hangman|silbenjagd OUTPUT.png
//
// The clock is fixed, so the same list always gives the same word.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "engine/Clock.h"
#include "engine/DataDirectory.h"
#include "engine/TextRoutines.h"
#include "games/HangmanDialog.h"
#include "games/SilbenjagdDialog.h"
#include "settings/QtSettingsStore.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"
#include "ui/WindowPicture.h"

using namespace quirlbax;

namespace {

// Always reports the same second, so whatever the dialogs derive from the clock repeats from run
// to run.
class FixedClock final : public Clock {
public:
    std::int64_t NowSeconds() override { return 1700000000; }
};

// Clicks the push button with this object name; a name with no button is passed over silently.
void Click(QWidget& window, const QString& name)
{
    if (auto* button = window.findChild<QPushButton*>(name))
        QTest::mouseClick(button, Qt::LeftButton);
}

// A round under way: two letters of the word found, two misses.
bool Hangman(const WordStore& store, SettingsStore& settings, Clock& clock, const QString& output)
{
    ui::HangmanDialog dialog(store, settings, clock, false);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    Click(dialog, QStringLiteral("newGameButton"));
    // The word is read back from the game, so its first two distinct letters can be clicked as
    // hits.
    const std::string distinct = DistinctLetters(dialog.Game().Word());
    for (char c : distinct.substr(0, 2))
        Click(dialog, QStringLiteral("letter") + QChar::fromLatin1(c));
    int misses = 0;
    // Walks down from Z and clicks the first two letters not in the word as misses; with fewer
    // such letters, fewer misses are made.
    for (char c = 'Z'; c >= 'A' && misses < 2; --c)
        if (distinct.find(c) == std::string::npos) {
            Click(dialog, QStringLiteral("letter") + QChar::fromLatin1(c));
            ++misses;
        }
    return ui::SaveWindowPicture(dialog, output);
}

// A game under way: a few words found, the next one half laid out.
bool Silbenjagd(const WordStore& store, SettingsStore& settings, Clock& clock, const QString& output)
{
    ui::SilbenjagdDialog dialog(store, settings, clock, false);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    Click(dialog, QStringLiteral("beginButton"));
    // Waits up to 30 seconds for the game to run; if it never does, no picture is saved and main
    // returns 1.
    if (!QTest::qWaitFor([&] { return dialog.Game().Running(); }, 30000))
        return false;
    auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("entryLine"));
    // The list is taken once; the first five words are typed, each with Return, and a sixth, if
    // any, is left with its first two letters typed.
    const std::vector<std::string> open = dialog.Game().OpenWords();
    for (std::size_t i = 0; i < open.size() && i < 5; ++i) {
        QTest::keyClicks(entry, QString::fromLatin1(open[i]));
        QTest::keyClick(entry, Qt::Key_Return);
    }
    if (open.size() > 5)
        QTest::keyClicks(entry, QString::fromLatin1(open[5].substr(0, 2)));
    return ui::SaveWindowPicture(dialog, output);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Dropping the first argument leaves the game name and the output path.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 2) {
        std::fputs("usage: quirlbax-game-screenshot hangman|silbenjagd OUTPUT.png\n", stderr);
        // Exit code 2 marks wrong usage, 1 a failed load or save, 0 success.
        return 2;
    }
    // Settings live in a temporary folder, so the user's own settings are neither read nor
    // changed; the folder is removed when main returns.
    QTemporaryDir settingsFolder;
    QtSettingsStore settings(settingsFolder.filePath(QStringLiteral("settings.ini")));
    OptionValues options;
    WordStore store(options);
    std::string why;
    // On failure, why receives the reason for the message.
    if (!LoadStandardList(store, DataFilePath(kStandardListFileName), &why)) {
        std::fprintf(stderr, "cannot load the word list: %s\n", why.c_str());
        return 1;
    }
    FixedClock clock;
    const QString game = arguments[0];
    bool saved = false;
    // An unknown game name leaves saved false, so main returns 1.
    if (game == QStringLiteral("hangman"))
        saved = Hangman(store, settings, clock, arguments[1]);
    else if (game == QStringLiteral("silbenjagd"))
        saved = Silbenjagd(store, settings, clock, arguments[1]);
    return saved ? 0 : 1;
}
