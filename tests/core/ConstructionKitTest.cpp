// The construction kit's rules: taking over and adding candidates, the
// tools on both strings, shuffling, resetting, the states, and which words a
// refresh offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "kit/ConstructionKit.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

using Words = std::vector<std::string>;

// Every kit in these tests is built here, and the seed defaults to 1. A fixed seed makes the
// shuffle order repeat from one run to the next.
ConstructionKit Kit(const std::string& start, const std::string& exportName = {}, std::uint32_t seed = 1)
{
    return ConstructionKit(start, exportName, false, seed);
}

// A kit taken over whose anagram string is exactly text (words and single blanks).
ConstructionKit KitWithAnagram(const std::string& text)
{
    // The blanks are stripped to get the letters, and an extra X is added to the start. After the
    // candidate is taken, X stays behind, so the kit ends in Building rather than Complete and its
    // anagram tools stay enabled. For example, "HAUS MAUS" gives start "HAUSMAUSX", then start "X"
    // and anagram "HAUS MAUS".
    std::string letters = text;
    letters.erase(std::remove(letters.begin(), letters.end(), ' '), letters.end());
    ConstructionKit kit = Kit(letters + "X");
    // The candidate text is set while the kit is still editing, so the single TakeOver call takes
    // over the start and adds the candidate at once.
    kit.SetCandidateText(text);
    kit.TakeOver();
    EXPECT_EQ(kit.Anagram(), text);
    return kit;
}

// The enabling of one state, as the window shows it.
struct Enabling {
    // The expected state, followed by five flags that ExpectEnabling compares one to one with the
    // kit's queries of the same meaning.
    KitState state;
    bool startEditable;
    bool startTools;
    bool anagramTools;
    bool refresh;
    bool exportEnabled;
};

void ExpectEnabling(const ConstructionKit& kit, const Enabling& e, const std::string& step)
{
    // Several steps share this helper, so the trace tags each failure with the step that produced
    // it.
    SCOPED_TRACE(step);
    EXPECT_EQ(kit.State(), e.state);
    EXPECT_EQ(kit.StartEditable(), e.startEditable);
    EXPECT_EQ(kit.StartToolsEnabled(), e.startTools);
    EXPECT_EQ(kit.AnagramToolsEnabled(), e.anagramTools);
    EXPECT_EQ(kit.RefreshEnabled(), e.refresh);
    EXPECT_EQ(kit.ExportEnabled(), e.exportEnabled);
}

}  // namespace

TEST(ConstructionKit, StateTableFollowsTheBuildingOfAnAnagram)
{
    // The columns are: start editable, start tools, anagram tools, refresh, export. Only Editing
    // lets the start be typed, and only Complete enables export.
    const Enabling editing{KitState::Editing, true, false, false, false, false};
    const Enabling takenOver{KitState::TakenOver, false, true, false, true, false};
    const Enabling building{KitState::Building, false, true, true, true, false};
    const Enabling complete{KitState::Complete, false, false, true, true, true};

    ConstructionKit kit = Kit("ROT TOR");
    ExpectEnabling(kit, editing, "opened");

    // Each step acts on the same kit as the steps before it. It then lists the enabling, the start
    // string, the anagram and the status expected afterwards.
    struct Step {
        const char* name;
        std::function<KitOutcome(ConstructionKit&)> act;
        Enabling after;
        std::string start;
        std::string anagram;
        std::string status;
    };
    // With empty text, the TakeOver in the first step only takes over the start. With a word, it
    // moves that word's letters into the anagram.
    auto add = [](const char* word) {
        return [word](ConstructionKit& k) {
            k.SetCandidateText(word);
            return k.TakeOver();
        };
    };
    // The returned letters span [start, end) of the anagram string.
    auto giveBack = [](std::size_t start, std::size_t end) {
        return [start, end](ConstructionKit& k) { return k.ReturnLetters({start, end}); };
    };
    // Trace: "ROT TOR" is taken over as "ROTTOR". ROT leaves "TOR". ROTE is refused for its E, and
    // nothing changes. TOR empties the start and completes the kit. Giving back [4,7) leaves "ROT
    // " with its blank, and "TOR" returns to the start. Giving back [0,4) appends "ROT" behind it,
    // making "TORROT", and the anagram is empty again. Reset restores the saved start, and a
    // second reset clears it.
    const Step steps[] = {
        {"take over", add(""), takenOver, "ROTTOR", "", ""},
        {"add ROT", add("ROT"), building, "TOR", "ROT", ""},
        {"add a word that does not fit", add("ROTE"), building, "TOR", "ROT", kit::kNotContained},
        {"add TOR", add("TOR"), complete, "", "ROT TOR", kit::kComplete},
        {"give TOR back", giveBack(4, 7), building, "TOR", "ROT ", ""},
        {"give the rest back", giveBack(0, 4), takenOver, "TORROT", "", ""},
        {"first reset", [](ConstructionKit& k) { return k.Reset(); }, editing, "ROT TOR", "", kit::kReady},
        {"second reset", [](ConstructionKit& k) { return k.Reset(); }, editing, "", "", kit::kReady},
    };
    // The status is checked on the outcome of the step, not on the kit, so a message shown by one
    // step must not leak into the next.
    for (const Step& step : steps) {
        const KitOutcome outcome = step.act(kit);
        ExpectEnabling(kit, step.after, step.name);
        EXPECT_EQ(kit.StartString(), step.start) << step.name;
        EXPECT_EQ(kit.Anagram(), step.anagram) << step.name;
        EXPECT_EQ(outcome.status, step.status) << step.name;
    }
}

TEST(ConstructionKit, TakeOverNormalisesAndKeepsTheBlanksOfTheSavedStart)
{
    // Umlauts are spelled out, digits and punctuation go; the saved start keeps its blank.
    ConstructionKit kit = Kit("\xC4PFEL, S\xDC\xDF!2");
    // Digits and punctuation are dropped. The blank left between the two words survives as one
    // blank in the saved start, while the working start string loses it.
    const KitOutcome outcome = kit.TakeOver();
    EXPECT_EQ(kit.SavedStartString(), "AEPFEL SUESS");
    EXPECT_EQ(kit.StartString(), "AEPFELSUESS");
    EXPECT_TRUE(outcome.refresh);
    // Typing is over once taken over.
    kit.SetStartString("ANDERS");
    // After the takeover, the start string no longer accepts typed text.
    EXPECT_EQ(kit.StartString(), "AEPFELSUESS");

    // Nothing but blanks and signs: the start field gets the focus, nothing is taken over.
    ConstructionKit empty = Kit(" 12 - ");
    // The input has no letters at all, so TakeOver only asks for focus on the start field and the
    // kit stays in Editing.
    EXPECT_EQ(empty.TakeOver().focus, KitField::StartString);
    EXPECT_EQ(empty.State(), KitState::Editing);

    // No refresh when it is switched off, or when a candidate is added at once.
    ConstructionKit manual = Kit("HAUS");
    // autoRefresh is a plain public switch, read at the time of TakeOver.
    manual.autoRefresh = false;
    EXPECT_FALSE(manual.TakeOver().refresh);
}

TEST(ConstructionKit, AddingACandidateTakesItsLettersAndKeepsItsBlank)
{
    ConstructionKit kit = Kit("HAUSMAUSTIER");
    kit.TakeOver();
    kit.AddCandidates({"TIER", "HAUS MAUS", "MAUS"});
    // The lower-case text matches no letter of the start, so TakeOver returns an empty status and
    // leaves the anagram untouched.
    kit.SetCandidateText("haus maus");  // lower case has no letters here; the window forces upper case
    EXPECT_TRUE(kit.TakeOver().status.empty());
    EXPECT_EQ(kit.Anagram(), "");

    // The doubled blank collapses to one in the anagram. The letters HAUSMAUS leave "HAUSMAUSTIER"
    // with "TIER". The candidate equal to the taken text leaves the list, while TIER and MAUS stay
    // in their order.
    kit.SetCandidateText("HAUS  MAUS");
    const KitOutcome added = kit.TakeOver();
    EXPECT_EQ(kit.Anagram(), "HAUS MAUS");
    EXPECT_EQ(kit.StartString(), "TIER");
    EXPECT_EQ(kit.CandidateText(), "");
    EXPECT_EQ(kit.Candidates(), (Words{"TIER", "MAUS"}));
    EXPECT_TRUE(added.refresh);

    kit.SetCandidateText("TIERE");
    // The needed E is missing, so nothing is taken. The text stays in the candidate field, marked
    // and focused, so the user can correct it. No refresh is asked for.
    const KitOutcome refused = kit.TakeOver();
    EXPECT_EQ(refused.status, kit::kNotContained);
    EXPECT_EQ(refused.focus, KitField::Candidate);
    EXPECT_TRUE(refused.markCandidate);
    EXPECT_FALSE(refused.refresh);
    EXPECT_EQ(kit.StartString(), "TIER");
    EXPECT_EQ(kit.CandidateText(), "TIERE");

    kit.SetCandidateText("TIER");
    // The last letters complete the kit. The taken TIER leaves the list as well, and the list ends
    // up empty.
    EXPECT_EQ(kit.TakeOver().status, kit::kComplete);
    EXPECT_EQ(kit.Anagram(), "HAUS MAUS TIER");
    EXPECT_TRUE(kit.Candidates().empty());
}

TEST(ConstructionKit, BlockMovesShiftTheMarkedLetters)
{
    struct Case {
        BlockMove move;
        TextSelection before;
        std::string text;
        TextSelection after;
    };
    // Selections are half-open [start, end). For example, Left on {1,3} ("BC") swaps it with the A
    // before it and moves the selection with it to {0,2}. Far moves go to the edge of the string.
    const Case cases[] = {
        {BlockMove::Left, {1, 3}, "BCADE", {0, 2}},
        {BlockMove::Right, {1, 3}, "ADBCE", {2, 4}},
        {BlockMove::FarLeft, {2, 4}, "CDABE", {0, 2}},
        {BlockMove::FarRight, {1, 3}, "ADEBC", {3, 5}},
        // At the edge, or with nothing marked, nothing moves.
        {BlockMove::Left, {0, 2}, "ABCDE", {0, 2}},
        {BlockMove::FarLeft, {0, 2}, "ABCDE", {0, 2}},
        {BlockMove::Right, {3, 5}, "ABCDE", {3, 5}},
        {BlockMove::FarRight, {3, 5}, "ABCDE", {3, 5}},
        {BlockMove::Left, {2, 2}, "ABCDE", {2, 2}},
        {BlockMove::FarRight, {2, 2}, "ABCDE", {2, 2}},
    };
    for (const Case& c : cases) {
        ConstructionKit kit = Kit("ABCDE");
        kit.TakeOver();
        TextSelection selection = c.before;
        kit.MoveStartBlock(c.move, selection);
        // The move and the selection start are printed so that a failure names its case.
        EXPECT_EQ(kit.StartString(), c.text) << static_cast<int>(c.move) << " " << c.before.start;
        EXPECT_EQ(selection, c.after) << static_cast<int>(c.move) << " " << c.before.start;

        // The same moves on the anagram string.
        ConstructionKit anagram = KitWithAnagram("ABCDE");
        selection = c.before;
        anagram.MoveAnagramBlock(c.move, selection);
        EXPECT_EQ(anagram.Anagram(), c.text);
        EXPECT_EQ(selection, c.after);
    }
}

TEST(ConstructionKit, ReverseAndCopyWorkOnTheMarkedBlock)
{
    // An empty selection changes nothing. An end past the string acts as its end: {3,9} reverses
    // only "DE", giving "ABCED".
    const std::pair<TextSelection, std::string> reversals[] = {
        {{1, 4}, "ADCBE"}, {{0, 5}, "EDCBA"}, {{2, 2}, "ABCDE"}, {{3, 9}, "ABCED"}};
    for (const auto& [selection, expected] : reversals) {
        ConstructionKit kit = Kit("ABCDE");
        kit.TakeOver();
        kit.ReverseStartBlock(selection);
        EXPECT_EQ(kit.StartString(), expected);
    }
    ConstructionKit kit = Kit("ABCDE");
    kit.TakeOver();
    // The marked letters are copied into the candidate text. An empty selection returns false and
    // keeps the earlier text.
    EXPECT_TRUE(kit.CopyStartBlock({1, 3}));
    EXPECT_EQ(kit.CandidateText(), "BC");
    EXPECT_FALSE(kit.CopyStartBlock({2, 2}));
    EXPECT_EQ(kit.CandidateText(), "BC");
}

TEST(ConstructionKit, ReturnLettersGivesTheMarkedLettersBack)
{
    struct Case {
        TextSelection marked;
        std::string anagram;
        std::string start;
        bool anagramTools;
    };
    // The start begins as "X", and returned letters are appended behind it. Blanks in the mark are
    // dropped: {3,6} covers "S M", which gives "XSM" and leaves "HAUAUS". Returning all nine
    // characters empties the anagram and disables its tools.
    const Case cases[] = {
        {{5, 9}, "HAUS ", "XMAUS", true},
        {{3, 6}, "HAUAUS", "XSM", true},
        {{0, 9}, "", "XHAUSMAUS", false},
        {{4, 4}, "HAUS MAUS", "X", true},  // nothing marked: the anagram field gets the focus
    };
    for (const Case& c : cases) {
        ConstructionKit kit = KitWithAnagram("HAUS MAUS");
        const KitOutcome outcome = kit.ReturnLetters(c.marked);
        EXPECT_EQ(kit.Anagram(), c.anagram);
        EXPECT_EQ(kit.StartString(), c.start);
        EXPECT_EQ(kit.AnagramToolsEnabled(), c.anagramTools);
        // Only an empty mark sends focus to the anagram. Returning any letters moves focus to the
        // candidate field and asks for a refresh.
        EXPECT_EQ(outcome.focus, c.marked.Empty() ? KitField::Anagram : KitField::Candidate);
        EXPECT_EQ(outcome.refresh, !c.marked.Empty());
    }
}

TEST(ConstructionKit, BlanksAreInsertedOnceAndRemovedAroundTheCaret)
{
    struct Case {
        const char* name;
        std::string anagram;
        bool insert;
        std::size_t caret;
        TextSelection before;
        std::string text;
        TextSelection after;
    };
    // Blanks never double: inserting beside or behind a blank does nothing. A blank inserted
    // before a marked block shifts the block by one. Removal takes the blank after the caret
    // first, or else the one before it, moving the caret back. With a mark, every blank inside it
    // goes: "B CD E" loses two blanks, so {1,7} shrinks to {1,5}.
    const Case cases[] = {
        {"insert at the caret", "HAUSMAUS", true, 4, {4, 4}, "HAUS MAUS", {4, 4}},
        {"insert before a marked block", "HAUSMAUS", true, 4, {4, 8}, "HAUS MAUS", {5, 9}},
        {"insert behind a marked block", "HAUSMAUS", true, 8, {4, 8}, "HAUSMAUS ", {4, 8}},
        {"insert beside a blank", "HAUS MAUS", true, 4, {4, 4}, "HAUS MAUS", {4, 4}},
        {"insert behind a blank", "HAUS MAUS", true, 5, {5, 5}, "HAUS MAUS", {5, 5}},
        {"remove the blank after the caret", "HAUS MAUS", false, 4, {4, 4}, "HAUSMAUS", {4, 4}},
        {"remove the blank before the caret", "HAUS MAUS", false, 5, {5, 5}, "HAUSMAUS", {4, 4}},
        {"no blank at the start", "HAUS MAUS", false, 0, {0, 0}, "HAUS MAUS", {0, 0}},
        {"no blank beside the caret", "HAUS MAUS", false, 2, {2, 2}, "HAUS MAUS", {2, 2}},
        {"remove every blank marked", "AB CD EF GH", false, 1, {1, 7}, "ABCDEF GH", {1, 5}},
    };
    for (const Case& c : cases) {
        ConstructionKit kit = KitWithAnagram(c.anagram);
        TextSelection selection = c.before;
        if (c.insert)
            kit.InsertBlank(c.caret, selection);
        else
            kit.RemoveBlank(c.caret, selection);
        EXPECT_EQ(kit.Anagram(), c.text) << c.name;
        EXPECT_EQ(selection, c.after) << c.name;
    }
}

TEST(ConstructionKit, TrimAndRemoveAllBlanksMarkTheWholeAnagram)
{
    ConstructionKit kit = KitWithAnagram("HAUS MAUS");
    TextSelection selection;
    // Blanks at either edge are added through InsertBlank, so that TrimAnagram has something to
    // strip.
    kit.InsertBlank(0, selection);
    kit.InsertBlank(kit.Anagram().size(), selection);
    EXPECT_EQ(kit.Anagram(), " HAUS MAUS ");
    kit.TrimAnagram(selection);
    EXPECT_EQ(kit.Anagram(), "HAUS MAUS");
    // Both trimming and removing all blanks mark the whole remaining anagram, so the selection
    // always ends at its new length.
    EXPECT_EQ(selection, (TextSelection{0, 9}));
    kit.RemoveAllBlanks(selection);
    EXPECT_EQ(kit.Anagram(), "HAUSMAUS");
    EXPECT_EQ(selection, (TextSelection{0, 8}));
}

TEST(ConstructionKit, ResetRestoresTheStartFirstAndEmptiesItThen)
{
    ConstructionKit kit = Kit("OSTERN EIER");
    kit.TakeOver();
    kit.AddCandidates({"OSTERN"});
    kit.SetCandidateText("OSTERN");
    kit.TakeOver();
    kit.SetCandidateText("EI");
    // The first reset restores the saved start exactly as typed, blank included. It also clears
    // the anagram, the candidate text, the saved start and the candidate list.
    const KitOutcome first = kit.Reset();
    EXPECT_EQ(kit.StartString(), "OSTERN EIER");
    EXPECT_EQ(kit.Anagram(), "");
    EXPECT_EQ(kit.CandidateText(), "");
    EXPECT_EQ(kit.SavedStartString(), "");
    EXPECT_TRUE(kit.Candidates().empty());
    EXPECT_EQ(first.focus, KitField::StartString);
    EXPECT_EQ(first.status, kit::kReady);
    // The saved start has already been cleared, so a second reset leaves an empty start.
    kit.Reset();
    EXPECT_EQ(kit.StartString(), "");
    // Editable again: the user types a new start string.
    kit.SetStartString("NEU");
    EXPECT_EQ(kit.StartString(), "NEU");
}

TEST(ConstructionKit, ShuffleShowsEveryArrangementOnceBeforeRepeating)
{
    // Three letters have six arrangements. Six presses must show each of them once, whatever the
    // seed.
    const std::set<std::string> all{"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"};
    for (std::uint32_t seed : {1u, 7u, 1234567u}) {
        ConstructionKit kit = Kit("ABC", {}, seed);
        kit.TakeOver();
        std::set<std::string> seen;
        for (int press = 0; press < 6; ++press) {
            EXPECT_EQ(kit.Shuffle(), KitField::Candidate);
            seen.insert(kit.StartString());
        }
        EXPECT_EQ(seen, all) << "seed " << seed;
        EXPECT_EQ(kit.PermutationsLeft(), 0u);
        // With the list used up, a press builds a new list of six and uses one at once, which
        // leaves 5.
        kit.Shuffle();  // the list is made again
        EXPECT_EQ(kit.PermutationsLeft(), 5u);
        // A change of letters throws the rest of the list away.
        kit.SetCandidateText("A");
        // Taking A out of the start changes its letters, so the arrangements left over are
        // discarded.
        kit.TakeOver();
        EXPECT_EQ(kit.PermutationsLeft(), 0u);
    }

    ConstructionKit single = Kit("A");
    single.TakeOver();
    // A single letter has nothing to shuffle. The focus goes to the start field instead of the
    // candidate field.
    EXPECT_EQ(single.Shuffle(), KitField::StartString);
    EXPECT_EQ(single.StartString(), "A");
}

TEST(ConstructionKit, ShuffleOfEightOrMoreLettersSwapsThemAround)
{
    const std::string start = "ANAGRAMMGENERATOR";
    std::string sortedStart = start;
    std::sort(sortedStart.begin(), sortedStart.end());
    std::set<std::string> results;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        ConstructionKit kit = Kit(start, {}, seed);
        kit.TakeOver();
        // For this 17-letter start, no list of arrangements is kept, so none are left over. The
        // shuffled string must hold the same letters as the start.
        kit.Shuffle();
        std::string letters = kit.StartString();
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(letters, sortedStart);
        EXPECT_EQ(kit.PermutationsLeft(), 0u);
        results.insert(kit.StartString());
    }
    // More than three distinct results over five seeds shows that the seed drives the swaps.
    EXPECT_GT(results.size(), 3u);
}

TEST(ConstructionKit, RandomIndexFollowsTheRunTimeGenerator)
{
    // srand(1) gives 41, 18467, 6334, 26500: r * (n - 1) / 32767, truncated.
    MsvcRandom random(1);
    // Traced: 41*2/32767 = 0, 18467*2/32767 = 1, 6334*2/32767 = 0, and 26500*5/32767 = 4.04,
    // truncated to 4.
    EXPECT_EQ(random.NextIndex(3), 0);
    EXPECT_EQ(random.NextIndex(3), 1);
    EXPECT_EQ(random.NextIndex(3), 0);
    EXPECT_EQ(random.NextIndex(6), 4);
}

TEST(ConstructionKit, CandidatesArriveInListOrderOrAlphabetically)
{
    ConstructionKit kit = Kit("X");
    kit.AddCandidates({"MAUS", "AST"});
    kit.AddCandidates({"HAUS", "BAUM"});
    // Without sorting, batches are appended in the order given and each keeps its own order.
    EXPECT_EQ(kit.Candidates(), (Words{"MAUS", "AST", "HAUS", "BAUM"}));
    kit.ClearCandidates();
    kit.sortAlphabetically = true;
    kit.AddCandidates({"MAUS", "AST"});
    kit.AddCandidates({"HAUS", "BAUM"});
    // With sorting switched on, the two batches interleave, so the whole list is kept in order and
    // not just each batch.
    EXPECT_EQ(kit.Candidates(), (Words{"AST", "BAUM", "HAUS", "MAUS"}));
}

TEST(ConstructionKit, ExportNameIsTheOpenersOrTheSavedStart)
{
    ConstructionKit named = Kit("ROT TOR", "ostern EIER");
    named.TakeOver();
    // Each word of the name gets one capital letter with the rest in lower case. When no name was
    // given, the saved start "ROT TOR" is used instead.
    EXPECT_EQ(named.ProposedExportName(), "Ostern Eier");
    ConstructionKit unnamed = Kit("ROT TOR");
    unnamed.TakeOver();
    EXPECT_EQ(unnamed.ProposedExportName(), "Rot Tor");
}

TEST(ConstructionKit, FoundTextUsesTheSingularForOne)
{
    // Only exactly one takes the singular, and zero takes the plural.
    EXPECT_EQ(kit::FoundText(0), "0 Kandidaten gefunden");
    EXPECT_EQ(kit::FoundText(1), "1 Kandidat gefunden");
    EXPECT_EQ(kit::FoundText(25), "25 Kandidaten gefunden");
}

namespace {

struct KitStore {
    // Find never stops the scan. It checks that no batch is larger than batchSize and joins the
    // batches in the order they arrive.
    Words Find(const std::string& start, bool filter, std::size_t batchSize = 512)
    {
        Words found;
        EXPECT_TRUE(FindKitCandidates(
            store, start, filter, [] { return false; },
            [&](Words&& batch) {
                EXPECT_LE(batch.size(), batchSize);
                found.insert(found.end(), batch.begin(), batch.end());
            },
            batchSize));
        return found;
    }

    // Members are built in declaration order, so options exists before the store is built from it.
    // Setting options afterwards still changes later finds, as the female-names case shows.
    OptionValues options;
    WordStore store{options};
};

}  // namespace

TEST(KitCandidates, StandardListHonoursTheCategoryFilterOnlyWhenAsked)
{
    KitStore kit;
    TempFile file("wordlist.dat");
    // Longest first, as the standard list keeps them; RUTH is a female first name.
    file.Write(StandardArchive({{"HAUSTIERE", 1}, {"TIERHAUS", 1}, {"HAUS", 1}, {"TIER", 1}, {"RUTH", 4},
                                {"SAU", 1}, {"AUS", 1}, {"ST", 16}, {"A", 1}}));
    // The list is scanned in its stored order: longest first, then in entry order within a length.
    // HAUSTIERE is skipped because its second E is not in the start.
    ASSERT_TRUE(LoadStandardList(kit.store, file.Path()));
    // No length, vowel or identity rule: the start string itself and ST fit too.
    EXPECT_EQ(kit.Find("TIERHAUS", true), (Words{"TIERHAUS", "HAUS", "TIER", "SAU", "AUS", "A"}));
    // Without the filter, every fitting word comes back, whatever its category code.
    EXPECT_EQ(kit.Find("TIERHAUS", false), (Words{"TIERHAUS", "HAUS", "TIER", "RUTH", "SAU", "AUS", "ST", "A"}));
    kit.options.UseFemaleNames = 1;
    // Enabling female names brings back the entry with code 4 but not the one with code 16. A
    // batch size of 2 does not change the order.
    EXPECT_EQ(kit.Find("TIERHAUS", true, 2), (Words{"TIERHAUS", "HAUS", "TIER", "RUTH", "SAU", "AUS", "A"}));
    EXPECT_TRUE(kit.Find("", true).empty());
}

TEST(KitCandidates, OwnListIsReadWholeAndTrimmed)
{
    KitStore kit;
    kit.options.UseStandardList = 1;
    for (const char* line : {"A", " HAUS ", "", "TIERHAUSMEISTER", "SAU"})
        kit.store.AddUserWord(line);
    // The own list keeps its order without sorting by length. " HAUS " is trimmed before the
    // letter test, the empty line gives nothing, and the long word does not fit.
    EXPECT_EQ(kit.Find("HAUS", true), (Words{"A", "HAUS", "SAU"}));
}

TEST(KitCandidates, StopEndsTheScanAtOnce)
{
    KitStore kit;
    kit.options.UseStandardList = 1;
    for (int i = 0; i < 100; ++i)
        kit.store.AddUserWord("HAUS");
    int asked = 0;
    Words found;
    EXPECT_FALSE(FindKitCandidates(
        kit.store, "HAUS", true, [&] { return ++asked > 10; },
        [&](Words&& batch) { found.insert(found.end(), batch.begin(), batch.end()); }, 4));
    // The scan asks no more after the first true, and FindKitCandidates returns false.
    EXPECT_EQ(asked, 11);
    // Only whole batches went out before the stop.
    EXPECT_EQ(found.size(), 8u);
}
