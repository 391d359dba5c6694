#include <gtest/gtest.h>

#include "engine/AnagramGenerator.h"
#include "engine/CandidateFinder.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "wordlist/Scrambler.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// An own word list in a store, and the services a run needs.
struct Engine {
    explicit Engine(const std::vector<std::string>& words)
    {
        options.UseStandardList = 1;
        for (const std::string& word : words)
            store.AddUserWord(word);
    }

    std::vector<std::string> Candidates(const SearchSettings& settings)
    {
        RunContext context(view, stop, pause, clock);
        CandidateList candidates;
        EXPECT_TRUE(FindCandidates(settings, store, context, candidates));
        return candidates.words;
    }

    // The result lines of a full-anagram run over the given candidates.
    std::vector<std::string> Generate(const SearchSettings& settings, const std::vector<std::string>& words,
                                      SearchCounters& counters)
    {
        RunContext context(view, stop, pause, clock);
        CandidateList candidates{words, {}};
        BuildLengthIndex(candidates, 30);
        view.lines.clear();
        AnagramGenerator generator(settings, candidates, context, counters, [] {});
        EXPECT_TRUE(generator.GenerateAnagrams(settings.startLetters, settings.presetText));
        return view.lines;
    }

    OptionValues options;
    WordStore store{options};
    RecordingView view;
    AutoResetEvent stop;
    PauseGate pause;
    ManualClock clock;
};

SearchSettings Letters(const std::string& start, unsigned minWordLen = 3, unsigned maxDepth = 2)
{
    SearchSettings settings;
    settings.startLetters = start;
    settings.minWordLen = minWordLen;
    settings.maxDepth = maxDepth;
    return settings;
}

using Words = std::vector<std::string>;

}  // namespace

TEST(CandidateFinder, AppliesLengthIdentityVowelAndLetterRules)
{
    Engine engine({"ANNA", "NAN", "AN", "NNA", "PST", "ANNAS", " AN ", "N-A"});
    SearchSettings full = Letters("ANNA", 2);
    // ANNA is the start string itself; NAN and NNA leave one letter, fewer than the minimum.
    EXPECT_EQ(engine.Candidates(full), (Words{"AN", "AN"}));
    full.candidateMode = true;
    EXPECT_EQ(engine.Candidates(full), (Words{"NAN", "NNA", "AN", "AN"}));
    full.presetsInUse = true;  // the start letters are then only a remainder
    EXPECT_EQ(engine.Candidates(full), (Words{"ANNA", "NAN", "NNA", "AN", "AN"}));
    full.minWordLen = 3;
    full.maxWordLen = 3;
    EXPECT_EQ(engine.Candidates(full), (Words{"NAN", "NNA"}));

    Engine vowels({"PST", "PAST"});
    SearchSettings candidates = Letters("PASTST", 3);
    candidates.candidateMode = true;
    EXPECT_EQ(vowels.Candidates(candidates), (Words{"PAST"}));
    candidates.allowNoVowels = true;
    EXPECT_EQ(vowels.Candidates(candidates), (Words{"PAST", "PST"}));
}

TEST(CandidateFinder, ExceptionsRemoveWordsAndPatterns)
{
    Engine engine({"HAUSTIER", "HAUST", "HAUS", "TIER"});
    struct Case {
        Words exceptions;
        Words kept;
    };
    const Case cases[] = {
        {{}, {"HAUSTIER", "HAUST", "HAUS", "TIER"}},
        {{"HAUS"}, {"HAUSTIER", "HAUST", "TIER"}},
        {{"HAUS#"}, {"TIER"}},
        {{"HAUS+"}, {"HAUSTIER", "HAUS", "TIER"}},
        {{"HAUS?"}, {"HAUSTIER", "TIER"}},
        {{"#IER", "HAUS"}, {"HAUST"}},
    };
    for (const Case& c : cases) {
        SearchSettings settings = Letters("HAUSTIERX");
        settings.candidateMode = true;
        settings.exceptions = c.exceptions;
        EXPECT_EQ(engine.Candidates(settings), c.kept) << ::testing::PrintToString(c.exceptions);
        settings.exceptionsInUse = false;
        EXPECT_EQ(engine.Candidates(settings).size(), 4u);
    }
}

// The regular expression library gives up on some matches as too costly;
// such a word counts as not matching, and the scan goes on.
TEST(CandidateFinder, APatternTooCostlyToMatchDoesNotMatch)
{
    const std::string word(26, 'A');
    Engine engine({word, "AAA"});
    std::string costly;
    for (int i = 0; i < 26; ++i)
        costly += "?A";
    SearchSettings settings = Letters(word + "A", 1, 2);
    settings.candidateMode = true;
    settings.maxWordLen = 30;
    settings.exceptions = {costly + "B", "AAA"};
    EXPECT_EQ(engine.Candidates(settings), (Words{word}));
}

TEST(CandidateFinder, OwnListWordsMeetTheSpelledOutStartLetters)
{
    Engine engine({"\xC4PFEL", "APFEL", "B\xC4R"});
    SearchSettings settings = Letters("AEPFELBR");
    settings.candidateMode = true;
    EXPECT_EQ(engine.Candidates(settings), (Words{"AEPFEL", "APFEL", "BAER"}));
}

TEST(CandidateFinder, StandardListScanSkipsLongerWordsAndHiddenCategories)
{
    Engine engine({});
    engine.options.UseStandardList = 0;
    PackedEntries entries;
    const Words plain = {"1.0", "TIERHAUS01", "HAUSTIER01", "REITS01", "ANNA04", "TIER01", "RAST01", "SIRE32"};
    for (std::size_t i = 0; i < plain.size(); ++i)
        entries.Append(ScrambleEntry(plain[i], static_cast<int>(i)));
    engine.store.AdoptStandardEntries(std::move(entries));
    SearchSettings settings = Letters("SIRETA");
    settings.candidateMode = true;
    EXPECT_EQ(engine.Candidates(settings), (Words{"REITS", "TIER", "RAST"}));
    engine.options.UsePlaces = 1;
    EXPECT_EQ(engine.Candidates(settings), (Words{"REITS", "TIER", "RAST", "SIRE"}));
}

TEST(CandidateFinder, StopsBeforeTheScanAndBuildsTheLengthIndex)
{
    Engine engine({"HAUS"});
    engine.stop.Set();
    RunContext context(engine.view, engine.stop, engine.pause, engine.clock);
    CandidateList candidates;
    EXPECT_FALSE(FindCandidates(Letters("HAUS"), engine.store, context, candidates));
    EXPECT_TRUE(candidates.words.empty());

    CandidateList list{{"AAAAAAA", "BBBBBBB", "CCCCC", "DDDD", "EEEE"}, {}};
    BuildLengthIndex(list, 12);
    EXPECT_EQ(list.FirstOfLength(7), 0);
    EXPECT_EQ(list.FirstOfLength(5), 2);
    EXPECT_EQ(list.FirstOfLength(4), 3);
    EXPECT_EQ(list.FirstOfLength(6), 0);
    EXPECT_EQ(list.FirstOfLength(40), 0);
}

TEST(Generator, CombinesCandidatesInListOrder)
{
    Engine engine({});
    SearchCounters counters;
    const Words candidates = {"ANNA", "TOR", "ROT", "NAT", "NOR"};
    EXPECT_EQ(engine.Generate(Letters("ANNATOR"), candidates, counters), (Words{"ANNA TOR", "ANNA ROT"}));
    EXPECT_EQ(counters.deepestDepth, 2);
    EXPECT_EQ(counters.resultCount, 2u);

    SearchCounters single;
    EXPECT_TRUE(engine.Generate(Letters("ANNATOR", 3, 1), candidates, single).empty());
    EXPECT_EQ(single.deepestDepth, 1);
}

TEST(Generator, RepeatsWordsOnlyWhenAllowed)
{
    Engine engine({});
    SearchSettings settings = Letters("ABAB", 2, 2);
    SearchCounters counters;
    EXPECT_TRUE(engine.Generate(settings, {"AB"}, counters).empty());
    settings.allowDuplicates = true;
    EXPECT_EQ(engine.Generate(settings, {"AB"}, counters), (Words{"AB AB"}));
}

TEST(Generator, ShortRestsEndABranch)
{
    Engine engine({});
    SearchCounters counters;
    // TORAN leaves AN (two letters) after TOR: below the minimum of 3, not searched further.
    EXPECT_TRUE(engine.Generate(Letters("TORAN", 3, 3), {"TOR"}, counters).empty());
    EXPECT_EQ(counters.deepestDepth, 1);
    EXPECT_EQ(counters.combinations, 1u);
}

TEST(Generator, StopsAtTheResultLimit)
{
    Engine engine({});
    SearchSettings settings = Letters("ANNATOR");
    settings.useMaxAmount = true;
    settings.maxAmount = 1;
    SearchCounters counters;
    EXPECT_EQ(engine.Generate(settings, {"ANNA", "TOR", "ROT"}, counters), (Words{"ANNA TOR"}));
}

TEST(Generator, PresetsLeadEveryAnagram)
{
    Engine engine({});
    SearchSettings settings = Letters("TIER");
    settings.presetText = "HAUS";
    settings.presetsInUse = true;
    SearchCounters counters;
    EXPECT_EQ(engine.Generate(settings, {"TIER"}, counters), (Words{"HAUS TIER"}));

    SearchSettings usedUp = Letters("");
    usedUp.presetText = "TIERHAUS";
    EXPECT_TRUE(engine.Generate(usedUp, {"TIER"}, counters).empty());
}

TEST(Generator, CountsTheCombinationsItExamines)
{
    // Examined: every candidate that fits the remaining letters, at every depth.
    Engine engine({});
    SearchCounters counters;
    engine.Generate(Letters("ANNATOR"), {"ANNA", "TOR", "ROT", "NAT", "NOR"}, counters);
    // Top level: ANNA, TOR, ROT, NAT, NOR; below ANNA: TOR, ROT; below NAT: NOR.
    EXPECT_EQ(counters.combinations, 8u);
}

TEST(Generator, TheTimeLimitEndsTheRunOnTheNextPassAfterItsTick)
{
    // A limit of 0 minutes is reached on the first tick, and this clock ticks
    // on its first reading: the time limit stops the run on the first examined
    // combination, ANNA TOR, which also reaches the result limit. The next pass
    // (NAT, which does not fit) looks at the stop signal before the result
    // limit, so the run ends there and ANNA itself is never counted.
    Engine engine({});
    RacingClock clock;
    RunContext context(engine.view, engine.stop, engine.pause, clock);
    context.SetClockReadInterval(1);
    SearchSettings settings = Letters("ANNATOR");
    settings.useMaxAmount = true;
    settings.maxAmount = 1;
    settings.useMaxDuration = true;
    settings.maxDuration = 0;
    CandidateList candidates{{"ANNA", "TOR", "NAT"}, {}};
    BuildLengthIndex(candidates, 30);
    SearchCounters counters;
    AnagramGenerator generator(settings, candidates, context, counters, [&] { engine.stop.Set(); });
    EXPECT_FALSE(generator.GenerateAnagrams(settings.startLetters, ""));
    EXPECT_EQ(engine.view.lines, (Words{"ANNA TOR"}));
    EXPECT_EQ(counters.combinations, 1u);
    EXPECT_EQ(engine.view.messages.size(), 1u);
}
