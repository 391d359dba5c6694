// The rules of both games, without a window: the word picker, Hangman's
// rounds and scores, Silbenjagd's entry line, tiles, sub-anagrams and
// countdown, and the games' settings.

#include <gtest/gtest.h>

#include <set>

#include "engine/StopSignal.h"
#include "games/GameSettings.h"
#include "games/GameSounds.h"
#include "games/HangmanGame.h"
#include "games/SilbenjagdGame.h"
#include "games/WordPicker.h"
#include "settings/OptionValues.h"
#include "settings/SettingsStore.h"
#include "wordlist/Scrambler.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

namespace {

// A standard list in memory: version entry, then (word + code) entries longest first.
void FillStandard(WordStore& store, const std::vector<std::string>& wordsWithCodes)
{
    // The version entry goes in first with 0 as the second argument, and each word gets its
    // position plus one, so that argument counts up through the whole list in order.
    PackedEntries packed;
    packed.Append(ScrambleEntry("1.0", 0));
    for (std::size_t i = 0; i < wordsWithCodes.size(); ++i)
        packed.Append(ScrambleEntry(wordsWithCodes[i], static_cast<int>(i + 1)));
    // The packed entries are moved into the store, so packed is not used after this call.
    store.AdoptStandardEntries(std::move(packed));
}

struct UserListStore {
    // options is declared before store, so it is built first and store is handed a finished
    // object; swapping the two fields would give the store an OptionValues that is not yet
    // constructed.
    UserListStore(const std::vector<std::string>& words) : store(options)
    {
        options.UseStandardList = 1;  // the switch that selects an own list
        for (const std::string& word : words)
            store.AddUserWord(word);
    }
    OptionValues options;
    WordStore store;
};

// Each pick gets its own time, now plus the loop index, and a failed pick is stored as an empty
// string, so the result holds exactly count entries.
std::vector<std::string> PickAll(WordPicker& picker, const WordStore& store, int count, std::int64_t now = 1000)
{
    // A new generator with seed 1 in each call means two calls draw the same random sequence; only
    // the times passed to Pick differ between them.
    GameRandom random(1);
    std::vector<std::string> picked;
    for (int i = 0; i < count; ++i) {
        auto word = picker.Pick(store, random, now + i);
        EXPECT_TRUE(word.has_value());
        picked.push_back(word.value_or(""));
    }
    return picked;
}

}  // namespace

// ---------------------------------------------------------------------------
// Word picker

TEST(WordPicker, IndexRuleReachesTheLastItemOnlyWithTheTopValue)
{
    // The expected values fit index = floor(r × (n − 1) / 32767). For example, 32766 × 4 / 32767
    // is just under 4, giving 3, and only 32767 reaches 4. With n = 1 every value gives 0.
    EXPECT_EQ(RandomIndex(0, 5), 0u);
    EXPECT_EQ(RandomIndex(32766, 5), 3u);
    EXPECT_EQ(RandomIndex(32767, 5), 4u);
    EXPECT_EQ(RandomIndex(32767, 1), 0u);
}

TEST(WordPicker, StandardListPoolHoldsTheLengthRangeUnderTheCategorySwitches)
{
    // With UseMaleNames at 0, KONSTANTIN is kept out of the pool; it is the one entry with a
    // different code.
    OptionValues options;
    options.UseMaleNames = 0;
    WordStore store(options);
    FillStandard(store, {"DREIZEHNBUCHST01", "ZWOELFBUCHST01", "ELFBUCHSTAB01", "KONSTANTIN02", "ZEHNBUCHST01",
                         "SECHSE01", "FUENF01"});
    // Both bounds are inclusive. The 12-letter ZWOELFBUCHST and the 6-letter SECHSE stay, while
    // the 14-letter first word and the 5-letter FUENF go. The pool keeps list order.
    WordPicker picker(6, 12);
    // Rebuild returns the size of the new pool, four here.
    EXPECT_EQ(picker.Rebuild(store), 4u);
    EXPECT_EQ(picker.Pool(), (std::vector<std::string>{"ZWOELFBUCHST", "ELFBUCHSTAB", "ZEHNBUCHST", "SECHSE"}));
}

TEST(WordPicker, StandardListWithoutWordsOneLetterShorterStillFillsThePool)
{
    OptionValues options;
    WordStore store(options);
    FillStandard(store, {"ACHTBUCH01", "SECHSE01", "VIER01"});
    WordPicker picker(6, 10);
    EXPECT_EQ(picker.Rebuild(store), 2u);
    // The second list has no word below the six-letter minimum, yet both words in range still fill
    // the pool.
    FillStandard(store, {"ACHTBUCH01", "SECHSE01"});
    EXPECT_EQ(picker.Rebuild(store), 2u);
}

TEST(WordPicker, NeverRepeatsBeforeThePoolIsUsedUp)
{
    // There are seven entries, but LETZTES is the last one and is never picked, so six picks use
    // up the whole pool.
    UserListStore list({"ALPHAS", "BRAVOS", "CHARLY", "DELTAS", "ECHOES", "FOXTROT", "LETZTES"});
    WordPicker picker(6, 12);
    const std::vector<std::string> first = PickAll(picker, list.store, 6);
    // Six different words from six picks show that nothing repeats within one pool.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 6u);
    EXPECT_TRUE(picker.Pool().empty());
    // The pool refills once it is empty.
    const std::vector<std::string> second = PickAll(picker, list.store, 6, 5000);
    // Later times with the same seed still refill the pool with exactly the six words of the first
    // pass.
    EXPECT_EQ(std::set<std::string>(second.begin(), second.end()), std::set<std::string>(first.begin(), first.end()));
}

TEST(WordPicker, NeverPicksTheLastEntryOfAUserList)
{
    UserListStore list({"ERSTES", "ZWEITES", "LETZTES"});
    WordPicker picker(6, 12);
    // Two picks per game empty the two-word pool each time, so every game refills it, and each
    // game starts from a different time.
    for (int game = 0; game < 50; ++game)
        for (const std::string& word : PickAll(picker, list.store, 2, game * 7))
            EXPECT_NE(word, "LETZTES");
}

TEST(WordPicker, ReportsWhenNoWordIsAvailable)
{
    // KURZ and ZUKURZ are shorter than the minimum of 7, and LETZTES is the last entry, so Pick
    // has nothing to choose and returns an empty optional.
    UserListStore list({"KURZ", "ZUKURZ", "LETZTES"});
    WordPicker picker(7, 12);
    GameRandom random(1);
    EXPECT_FALSE(picker.Pick(list.store, random, 0).has_value());
}

// ---------------------------------------------------------------------------
// Hangman

TEST(Hangman, MissesByLevel)
{
    struct Case {
        int distinct, level, misses;
    };
    // The expected misses are distinct letters minus level. Where that is zero or less, level 4
    // allows one miss and levels 2 and 3 allow two, as in {2, 4, 1} and {3, 3, 2}.
    const Case cases[] = {
        {6, 4, 2}, {6, 2, 4}, {10, 2, 8}, {3, 2, 1}, {2, 2, 2}, {3, 3, 2}, {4, 4, 1}, {2, 4, 1}, {12, 2, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HangmanGame::MissesFor(c.distinct, c.level), c.misses) << c.distinct << " at " << c.level;
}

TEST(Hangman, RoundStartSetsCountersPictureAndSound)
{
    HangmanGame game;
    // There is nothing to lose yet: the question before a new game only comes up once a round has
    // started.
    EXPECT_FALSE(game.AskBeforeNewGame());
    EXPECT_EQ(game.StartRound("BANANE", 2), sound::kGoodGuess);  // B A N E: 4 - 2 = 2 misses
    EXPECT_EQ(game.MissesLeft(), 2);
    EXPECT_EQ(game.GallowsPicture(), 150);
    // A round is worth one point per distinct letter, 4 for BANANE. ReachableMaximum adds the 2
    // misses that a flawless win would leave as bonus: 4 + 2 = 6.
    EXPECT_EQ(game.RoundMaximum(), 4);
    EXPECT_EQ(game.ReachableMaximum(), 6);
    EXPECT_EQ(game.Display(), "_ _ _ _ _ _");
    EXPECT_TRUE(game.AskBeforeNewGame());
    // With only one miss allowed, the round opens with the last-miss sound instead of kGoodGuess.
    HangmanGame hard;
    EXPECT_EQ(hard.StartRound("BANANE", 4), sound::kLastMiss);  // 4 - 4 = 0: one miss at level 4
}

TEST(Hangman, WinningAddsTheMissesLeftAsBonus)
{
    HangmanGame game;
    game.StartRound("KATZEN", 2);  // 6 distinct letters: 4 misses
    // The miss lowers the allowance from 4 to 3, and those 3 become the bonus once the word is
    // complete.
    EXPECT_EQ(game.GuessLetter('X'), HangmanGame::Guess::Miss);
    EXPECT_EQ(game.SoundFor(HangmanGame::Guess::Miss), sound::kMiss);
    EXPECT_EQ(game.GuessLetter('K'), HangmanGame::Guess::Hit);
    EXPECT_EQ(game.Display(), "K _ _ _ _ _");
    for (char c : std::string("ATZE"))
        EXPECT_EQ(game.GuessLetter(c), HangmanGame::Guess::Hit);
    EXPECT_EQ(game.GuessLetter('N'), HangmanGame::Guess::Won);
    // Six distinct letters give 6 round points, and the total is 6 + 3 bonus = 9.
    EXPECT_EQ(game.Bonus(), 3);
    EXPECT_EQ(game.RoundPoints(), 6);
    EXPECT_EQ(game.Total(), 9);
    EXPECT_FALSE(game.RoundRunning());
}

TEST(Hangman, ACorrectLetterPressedTwiceIsAMiss)
{
    HangmanGame game;
    game.StartRound("KATZEN", 3);  // 3 misses
    game.GuessLetter('K');
    // Repeating a letter that already hit costs a miss, like a wrong letter: 3 misses become 2.
    EXPECT_EQ(game.GuessLetter('K'), HangmanGame::Guess::Miss);
    EXPECT_EQ(game.MissesLeft(), 2);
    EXPECT_EQ(game.GuessLetter('Q'), HangmanGame::Guess::Miss);
    // With one miss left, the miss sound turns into kLastMiss.
    EXPECT_EQ(game.SoundFor(HangmanGame::Guess::Miss), sound::kLastMiss);
    // Repeating Q also counts as a miss and uses up the last one; losing reveals the whole word.
    EXPECT_EQ(game.GuessLetter('Q'), HangmanGame::Guess::Lost);
    EXPECT_EQ(game.GallowsPicture(), HangmanGame::kCompleteFigure);
    EXPECT_EQ(game.Display(), "K A T Z E N");
    EXPECT_EQ(game.Total(), 1);  // a lost round keeps its points
}

TEST(Hangman, GivingUpCostsTheRoundsPointsAndThreeButNeverBelowZero)
{
    HangmanGame game;
    game.StartRound("KATZEN", 2);
    for (char c : std::string("KATZEN"))
        game.GuessLetter(c);
    ASSERT_EQ(game.Total(), 10);  // 6 letters + 4 bonus
    // BAUMHAUS has 6 distinct letters, so 4 misses are allowed. B and A add 2 points, bringing the
    // total to 12.
    game.StartRound("BAUMHAUS", 2);
    game.GuessLetter('B');
    game.GuessLetter('A');
    // Giving up takes back this round's 2 points plus 3 more (12 − 2 − 3 = 7) and shows the word
    // and the full figure.
    game.GiveUp();
    EXPECT_EQ(game.Total(), 7);  // 12 - 2 - 3
    EXPECT_EQ(game.Display(), "B A U M H A U S");
    EXPECT_EQ(game.GallowsPicture(), HangmanGame::kCompleteFigure);

    HangmanGame poor;
    poor.StartRound("KATZEN", 2);
    poor.GuessLetter('K');
    poor.GuessLetter('A');
    poor.StartRound("BAUMHAUS", 2);  // total 2, as after a lost round
    poor.GuessLetter('B');
    poor.GuessLetter('A');
    ASSERT_EQ(poor.Total(), 4);
    poor.GiveUp();
    EXPECT_EQ(poor.Total(), 0);  // 4 - 2 - 3 is clamped
    EXPECT_EQ(poor.RoundPoints(), 0);
}

TEST(Hangman, ACharacterWithoutAButtonCanOnlyBeLost)
{
    HangmanGame game;
    game.StartRound("A-B-C-D", 2);  // A - B C D: 5 distinct, 3 misses
    for (char c : std::string("ABCD"))
        EXPECT_EQ(game.GuessLetter(c), HangmanGame::Guess::Hit);
    EXPECT_EQ(game.Display(), "A _ B _ C _ D");
}

TEST(Hangman, NewGameResetsEveryCounter)
{
    HangmanGame game;
    game.StartRound("KATZEN", 2);
    game.GuessLetter('K');
    // NewGame clears the round, the total and the reachable maximum even in the middle of a round,
    // and the new-game question is no longer asked.
    game.NewGame();
    EXPECT_EQ(game.Round(), 0);
    EXPECT_EQ(game.Total(), 0);
    EXPECT_EQ(game.ReachableMaximum(), 0);
    EXPECT_FALSE(game.AskBeforeNewGame());
}

// ---------------------------------------------------------------------------
// Silbenjagd

namespace {

// Begin sets the start word and SetOpenWords the words to find. SetRunning(true) is needed because
// the entry line is emptied while no game runs.
SilbenjagdGame Running(const std::string& start, std::vector<std::string> words)
{
    SilbenjagdGame game;
    game.Begin(start);
    game.SetOpenWords(std::move(words));
    game.SetRunning(true);
    return game;
}

}  // namespace

TEST(Silbenjagd, PercentText)
{
    // Percentages are cut off, not rounded, and right-aligned in three places: 40 of 120 is 33.3,
    // shown as 33, and 5 gets two spaces before it. A total of 0 shows 0.
    EXPECT_EQ(PercentText(40, 120), "( 33 % )");
    EXPECT_EQ(PercentText(5, 100), "(  5 % )");
    EXPECT_EQ(PercentText(0, 7), "(  0 % )");
    EXPECT_EQ(PercentText(7, 7), "( 100 % )");
    EXPECT_EQ(PercentText(0, 0), "(  0 % )");
}

TEST(Silbenjagd, EntryLineKeepsOnlyLettersStillOnTheTiles)
{
    SilbenjagdGame game = Running("ANGEL", {"LAGE"});
    struct Case {
        std::string typed, kept, tiles;
    };
    // The cases run in order on one game, and each typed value replaces the whole line. The kept
    // text is upper-cased, and the tiles show the start letters it does not use.
    const Case cases[] = {
        {"la", "LA", "NGE"},
        {"LA1-\xC4G", "LAG", "NE"},  // digits, punctuation and umlauts go
        {"LAGG", "LAG", "NE"},       // no second G on the tiles
        {"LAGEN", "LAGEN", ""},      // every letter, in another order
        {"ANGEL", "LAGEN", ""},      // would rebuild the start word: undone
        {"", "", "ANGEL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game.EditEntry(c.typed), c.kept) << c.typed;
        EXPECT_EQ(game.Tiles(), c.tiles) << c.typed;
    }
}

TEST(Silbenjagd, EntryLineIsEmptiedWhileNoGameRuns)
{
    SilbenjagdGame game;
    game.Begin("ANGEL");
    EXPECT_EQ(game.EditEntry("LAG"), "");
}

TEST(Silbenjagd, TilesMayUseEveryLetterButNotSpellTheStartWord)
{
    // ClickTile takes a position among the tiles still left: once A is taken, position 0 is B, and
    // after that C.
    SilbenjagdGame game = Running("ABC", {"AB"});
    EXPECT_TRUE(game.ClickTile(0));
    EXPECT_TRUE(game.ClickTile(0));
    EXPECT_FALSE(game.ClickTile(0));  // A B + C would be the start word
    EXPECT_EQ(game.Entry(), "AB");
    // ReturnLetters puts all three back in start order, so position 1 is B again.
    game.ReturnLetters();
    EXPECT_TRUE(game.ClickTile(1));   // B
    EXPECT_TRUE(game.ClickTile(0));   // A
    EXPECT_TRUE(game.ClickTile(0));   // C: BAC is not the start word
    EXPECT_EQ(game.Entry(), "BAC");
    EXPECT_EQ(game.Tiles(), "");
}

TEST(Silbenjagd, SubmittingJudgesTheWordAndReturnsTheLetters)
{
    // GEL is listed twice but counts once, so there are three words to find, and finding 1 of 3
    // reads 33 %.
    SilbenjagdGame game = Running("ANGEL", {"LAGE", "GEL", "NAGEL", "GEL"});
    EXPECT_EQ(game.Total(), 3);  // the doubled word counts once
    EXPECT_EQ(game.SubmitEntry(), SilbenjagdGame::Submit::Empty);
    game.EditEntry("GEL");
    EXPECT_EQ(game.SubmitEntry(), SilbenjagdGame::Submit::Accepted);
    EXPECT_EQ(game.Entry(), "");
    EXPECT_EQ(game.Tiles(), "ANGEL");
    game.EditEntry("GEL");
    EXPECT_EQ(game.SubmitEntry(), SilbenjagdGame::Submit::AlreadyFound);
    // An unknown word leaves the percentage unchanged but is kept as the last submitted word.
    game.EditEntry("GAL");
    EXPECT_EQ(game.SubmitEntry(), SilbenjagdGame::Submit::Unknown);
    EXPECT_EQ(game.LastSubmitted(), "GAL");
    EXPECT_EQ(game.Percent(), "( 33 % )");
    game.EditEntry("LAGE");
    EXPECT_EQ(game.SubmitEntry(), SilbenjagdGame::Submit::Accepted);
    game.EditEntry("NAGEL");
    EXPECT_EQ(game.SubmitEntry(), SilbenjagdGame::Submit::AllFound);  // reachable despite the doubled GEL
    EXPECT_FALSE(game.Running());
    EXPECT_EQ(game.Percent(), "( 100 % )");
}

TEST(Silbenjagd, ShuffleKeepsTheLetters)
{
    SilbenjagdGame game = Running("SILBENJAGD", {"JAGD"});
    GameRandom random(42);
    // With seed 42 the new order differs from the start word, and sorting both strings shows the
    // same letters.
    game.Shuffle(random);
    std::string shuffled = game.Tiles();
    EXPECT_NE(shuffled, "SILBENJAGD");
    std::string sortedTiles = shuffled;
    std::string sortedStart = "SILBENJAGD";
    std::sort(sortedTiles.begin(), sortedTiles.end());
    std::sort(sortedStart.begin(), sortedStart.end());
    EXPECT_EQ(sortedTiles, sortedStart);
    SilbenjagdGame single = Running("A", {});
    single.Shuffle(random);  // must return
    EXPECT_EQ(single.Tiles(), "A");
}

TEST(Silbenjagd, TileIconsAndLayout)
{
    // Each icon is the byte value plus 51: 'A' is 65 + 51 = 116 and 'Z' is 90 + 51 = 141. A byte
    // above 127 is read as unsigned.
    EXPECT_EQ(TileIcon('A'), 116);
    EXPECT_EQ(TileIcon('Z'), 141);
    EXPECT_EQ(TileIcon('\xC4'), 0xC4 + 51);  // unsigned byte, never negative
    EXPECT_EQ(FirstTileLeft(500, 10), 55);
}

TEST(Silbenjagd, SubAnagramsComeFromTheCandidateFinder)
{
    OptionValues options;
    options.UsePlaces = 0;
    WordStore store(options);
    // The two LAGE entries give one result, and the results follow list order.
    FillStandard(store, {"ANGELN01", "NAGEL01", "ANGEL01", "LAGEN01", "LAGE01", "LAGE01", "NAGL20", "GEL01",
                         "AAL01", "AN01"});
    AutoResetEvent stop;
    auto words = FindSubAnagrams(store, "ANGEL", 3, stop);
    ASSERT_TRUE(words.has_value());
    // Not the start word, not ANGELN (an N too many), not the place NAGL, not
    // AAL (two A), not AN (too short), LAGE once.
    EXPECT_EQ(*words, (std::vector<std::string>{"NAGEL", "LAGEN", "LAGE", "GEL"}));
    // If stop is set before the search starts, the search returns an empty optional instead of a
    // partial list.
    stop.Set();
    EXPECT_FALSE(FindSubAnagrams(store, "ANGEL", 3, stop).has_value());
}

TEST(Silbenjagd, NoSubAnagramsMessageSpeaksOfTheOwnListOnlyForOne)
{
    // Only the own-list version of the message mentions the word list; the other one points to the
    // game settings.
    EXPECT_EQ(NoSubAnagramsMessage(false),
              "Zum aktuellen Ausgangswort stehen keine Teilanagramme zur Verfügung.\n"
              "Überprüfen Sie die Spieleinstellungen.");
    EXPECT_NE(NoSubAnagramsMessage(true).find("in Ihrer Wortliste genügend\nBegriffe"), std::string::npos);
}

TEST(Silbenjagd, CountdownStepsOncePerObservedSecond)
{
    // The countdown runs 60 minutes from second 100. A tick at the start second changes nothing,
    // and the next second steps to 3599 seconds, shown as 59:59.
    Countdown countdown(60, 100);
    EXPECT_FALSE(countdown.Tick(100));
    EXPECT_TRUE(countdown.Tick(101));
    EXPECT_EQ(countdown.Text(), "59:59");
    EXPECT_TRUE(countdown.Tick(150));  // many seconds passed: still one step
    EXPECT_EQ(countdown.Remaining(), 3598);
    // Five minutes are 300 one-second steps. After it expires, another tick reports no change and
    // the text stays 00:00.
    Countdown shortOne(5, 0);
    for (int s = 1; s <= 300; ++s)
        shortOne.Tick(s);
    EXPECT_TRUE(shortOne.Expired());
    EXPECT_EQ(shortOne.Text(), "00:00");
    EXPECT_FALSE(shortOne.Tick(301));
}

// ---------------------------------------------------------------------------
// Settings

TEST(GameSettings, HandEditedNumbersAreClampedToTheirRanges)
{
    struct Case {
        const char* section;
        const char* name;
        int stored, read;
    };
    // Each field is clamped to its own range: Level 2 to 4, Duration 5 to 60, WordLimit 6 to 10
    // and AnagramLimit 2 to 6.
    const Case cases[] = {
        {"Hangman", "Level", 0, 2},           {"Hangman", "Level", 9, 4},
        {"Silbenjagd", "Duration", 0, 5},     {"Silbenjagd", "Duration", -3, 5},
        {"Silbenjagd", "Duration", 99, 60},   {"Silbenjagd", "WordLimit", 2, 6},
        {"Silbenjagd", "WordLimit", 30, 10},  {"Silbenjagd", "AnagramLimit", 1, 2},
        {"Silbenjagd", "AnagramLimit", 8, 6},
    };
    for (const Case& c : cases) {
        // Each case gets a new store, so only the one stored value differs from the defaults.
        MemorySettingsStore store;
        store.WriteNumber(c.section, c.name, c.stored);
        const HangmanSettings h = ReadHangmanSettings(store);
        const SilbenjagdSettings s = ReadSilbenjagdSettings(store);
        const std::string name = c.name;
        const int read = name == "Level"      ? h.Level
                         : name == "Duration"  ? s.Duration
                         : name == "WordLimit" ? s.WordLimit
                                               : s.AnagramLimit;
        EXPECT_EQ(read, c.read) << c.name << " " << c.stored;
    }
}

TEST(Silbenjagd, TypedStartWordsAreSpelledOutAndCut)
{
    struct Case {
        std::string typed, word;
        std::size_t length;
    };
    // length is the letter count after spelling out and dropping non-letters, taken before the cut
    // to ten: ABCDEFGHIJK gives 11 while the word keeps 10 letters.
    const Case cases[] = {
        {"Gr\xF6\xDF" "e", "GROESSE", 7},        // Größe
        {"ABCDEFGHIJK", "ABCDEFGHIJ", 11},        // the eleventh letter is cut
        {"Haus1", "HAUS", 4},
        {"\xC4pfel-Baum", "AEPFELBAUM", 10},
    };
    for (const Case& c : cases) {
        std::size_t length = 0;
        EXPECT_EQ(NormalizeStartWord(c.typed, length), c.word) << c.typed;
        EXPECT_EQ(length, c.length) << c.typed;
    }
}
