// The shipped engine against a deliberately plain implementation of the same
// rules: letters as strings (SubtractLetters), every candidate position
// visited, no length index, the stop signal tested on every pass. Random
// lists, phrases and settings; every result line, its order and every counter
// must agree, on one thread and on several. Runs with a time limit have a
// limit of 0 minutes, which the first tick reaches, and a clock that stands
// still for a while and then moves a second on every reading: so the limit
// stops them after a known examined word.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <boost/regex.hpp>

#include "engine/SearchController.h"
#include "engine/TextRoutines.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

struct Outcome {
    std::vector<std::string> lines;
    std::uint64_t combinations = 0;
    int deepestDepth = 1;
    int candidateCount = 0;
    bool timeLimitReached = false;
    bool endedByStop = false;  // without the end-of-run display
    bool operator==(const Outcome&) const = default;
};

// Stands still for its first readings, then moves a second on every reading.
class SlowStartClock final : public Clock {
public:
    explicit SlowStartClock(int stillReadings) : m_still(stillReadings) {}
    std::int64_t NowSeconds() override { return 1000 + std::max(0, ++m_readings - m_still); }

private:
    const int m_still;
    int m_readings = 0;
};

// How a run reads that clock: on every interval-th chance (at full speed).
struct ClockPlan {
    int interval = 1;
    int stillReadings = 0;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    return out << o.lines.size() << " lines, " << o.combinations << " combinations, depth " << o.deepestDepth
               << ", " << o.candidateCount << " candidates" << (o.timeLimitReached ? ", time limit reached" : "")
               << (o.endedByStop ? ", ended by the stop signal" : "");
}

class PlainSearch {
public:
    PlainSearch(const WordStore& store, const OptionValues& options, SearchInputs inputs, ClockPlan clock)
        : m_store(store), m_options(options), m_inputs(std::move(inputs)), m_clock(clock)
    {
    }

    Outcome Run()
    {
        std::string start = m_inputs.startString;
        NormalizeTextDefault(start, "");
        std::string presets = m_inputs.presets;
        NormalizeTextDefault(presets, " ");
        std::string exceptions = m_inputs.exceptions;
        NormalizeTextDefault(exceptions, " ?+#");
        presets = std::string(TrimWhitespace(presets));
        const bool presetsInUse = !m_inputs.disableObligates && !presets.empty();
        int presetCount = 0;
        if (presetsInUse) {
            presetCount = CountWords(presets);
            std::string letters = presets;
            NormalizeTextDefault(letters, "");
            if (presetCount >= static_cast<int>(m_inputs.maxDepth) || !SubtractLetters(start, letters, start))
                return {};
        }
        std::vector<std::string> exceptionList;
        for (std::size_t at = 0; at < exceptions.size();) {
            std::size_t blank = exceptions.find(' ', at);
            if (blank == std::string::npos)
                blank = exceptions.size();
            exceptionList.push_back(exceptions.substr(at, blank - at));
            at = blank + 1;
        }

        // Candidates: every entry of the store, in order; a standard list from
        // its first word as long as the start letters (or as its longest word,
        // when shorter), or from position 0 when it has no word of that length.
        for (int p = FirstScannedPosition(start.size()); p < m_store.GetEntryCount(); ++p) {
            std::string word = m_store.GetEntry(p);
            if (m_store.UsesStandardList()) {
                if (!m_store.IsCategoryCodeEnabled(word.substr(word.size() - 2)))
                    continue;
                word.resize(word.size() - 2);
            }
            word = std::string(TrimWhitespace(word));
            const long rest = static_cast<long>(start.size()) - static_cast<long>(word.size());
            if (m_inputs.showAnagrams == 0 && rest > 0 && rest < static_cast<long>(m_inputs.minWordLen))
                continue;
            if (word.size() < m_inputs.minWordLen || word.size() > m_inputs.maxWordLen)
                continue;
            if ((!presetsInUse && word == start) || (!m_options.AllowNoVowels && HasNoVowel(word)))
                continue;
            std::string unused;
            const bool fits = SubtractLetters(start, word, unused);
            if (fits && (m_inputs.disableExceptions || !IsException(word, exceptionList)))
                m_candidates.push_back(word);
            ClockChance(false);  // for every word the letter test looked at, fitting or not
        }
        std::stable_sort(m_candidates.begin(), m_candidates.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        m_outcome.candidateCount = static_cast<int>(m_candidates.size());
        if (m_candidates.empty())
            return m_outcome;
        if (m_inputs.showAnagrams == 1) {
            m_outcome.lines = m_candidates;
        } else {
            m_depth = m_baseDepth = m_outcome.deepestDepth = 1 + presetCount;
            m_outcome.endedByStop = !Generate(start, presetsInUse ? presets : "", 0);
        }
        if (m_options.SortResults)
            std::stable_sort(m_outcome.lines.begin(), m_outcome.lines.end());
        return m_outcome;
    }

    // Chances the run gave the clock: one per word that reached the letter
    // test, then one per examined combination.
    std::uint64_t Chances() const { return m_chances; }
    // Chances given for examined words where the stop signal is looked at in
    // a special way: full anagrams (the result limit may be reached on one)
    // and the last word of a level.
    const std::vector<std::uint64_t>& ResultChances() const { return m_resultChances; }
    const std::vector<std::uint64_t>& LevelEndChances() const { return m_levelEndChances; }

private:
    int FirstScannedPosition(std::size_t startLength) const
    {
        if (!m_store.UsesStandardList())
            return 0;
        auto lengthAt = [&](int p) { return m_store.GetEntry(p).size() - 2; };
        const std::size_t wanted = std::min(startLength, lengthAt(1));
        for (int p = 1; p < m_store.GetEntryCount(); ++p)
            if (lengthAt(p) == wanted)
                return p;
        return 0;
    }


    static bool IsException(const std::string& word, const std::vector<std::string>& entries)
    {
        for (std::string entry : entries) {
            if (entry.find_first_of("?+#") == std::string::npos) {
                if (entry == word)
                    return true;
                continue;
            }
            WildcardToRegex(entry);
            if (boost::regex_match(word, boost::regex(entry)))
                return true;
        }
        return false;
    }

    // The run read the clock once when it started; a reading after the still
    // ones is a tick, and the time limit is looked at on the generator's ticks.
    void ClockChance(bool generating)
    {
        if (++m_chances % m_clock.interval != 0 || ++m_readings <= m_clock.stillReadings)
            return;
        ++m_elapsedSeconds;
        if (generating && m_options.UseMaxDuration && !m_outcome.timeLimitReached &&
            m_elapsedSeconds / 60 == m_options.MaxDuration) {
            m_outcome.timeLimitReached = true;
            m_stop = true;
        }
    }

    // False when the stop signal ended the run.
    bool Generate(const std::string& remaining, const std::string& prefix, std::size_t first)
    {
        std::uint64_t lastChance = 0;
        for (std::size_t i = first; i < m_candidates.size(); ++i) {
            if (m_stop)
                return false;
            if (m_options.UseMaxAmount && m_outcome.lines.size() >= static_cast<std::size_t>(m_options.MaxAmount))
                return true;
            const std::string& word = m_candidates[i];
            std::string rest;
            if (word.size() > remaining.size() || !SubtractLetters(remaining, word, rest))
                continue;
            const std::string text = prefix.empty() ? word : prefix + " " + word;
            if (rest.empty()) {
                m_outcome.lines.push_back(text);
            } else if (rest.size() >= m_inputs.minWordLen && m_depth < static_cast<int>(m_inputs.maxDepth)) {
                ++m_depth;
                m_outcome.deepestDepth = std::max(m_outcome.deepestDepth, m_depth);
                const bool go = Generate(rest, text, m_options.AllowDuplicates ? i : i + 1);
                --m_depth;
                if (!go)
                    return false;
            }
            ++m_outcome.combinations;
            ClockChance(true);
            lastChance = m_chances;
            if (rest.empty())
                m_resultChances.push_back(m_chances);
        }
        if (lastChance > 0)
            m_levelEndChances.push_back(lastChance);
        return true;
    }

    const WordStore& m_store;
    const OptionValues& m_options;
    SearchInputs m_inputs;
    const ClockPlan m_clock;
    std::vector<std::string> m_candidates;
    Outcome m_outcome;
    std::uint64_t m_chances = 0;
    std::vector<std::uint64_t> m_resultChances;
    std::vector<std::uint64_t> m_levelEndChances;
    int m_readings = 1;
    std::int64_t m_elapsedSeconds = 0;
    bool m_stop = false;
    int m_depth = 1;
    int m_baseDepth = 1;
};

class RandomCases {
public:
    explicit RandomCases(unsigned seed) : m_random(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    std::string Word(int minLength, int maxLength)
    {
        static const std::string kLetters = "AAAEEEIINNRRSSTTLOUHMBY";
        std::string word;
        for (int n = Between(minLength, maxLength); n > 0; --n)
            word += kLetters[static_cast<std::size_t>(Between(0, static_cast<int>(kLetters.size()) - 1))];
        return word;
    }

    // Some lists also hold long words, so that phrases reach every length the
    // engine treats in its own way (up to 32, 64 and 127 letters, and beyond).
    std::vector<std::string> Words(int count, bool withLongWords)
    {
        std::vector<std::string> words;
        for (int i = 0; i < count; ++i)
            words.push_back(withLongWords && Chance(10) ? Word(12, 40) : Word(1, 7));
        return words;
    }

private:
    std::mt19937 m_random;
};

// lineBudget: lines a run on several threads may hold back (0: the usual
// amount); a small one makes shares be given back and searched again.
Outcome Shipped(WordStore& store, const OptionValues& options, const std::string& standardPath, SearchInputs inputs,
                int threads, std::size_t lineBudget, ClockPlan plan)
{
    RecordingView view;
    SlowStartClock clock(plan.stillReadings);
    SearchController controller(store, options, view, clock, standardPath);
    controller.SetThreadCount(threads);
    controller.SetBufferedLineBudget(lineBudget);
    controller.SetClockReadInterval(plan.interval);
    if (controller.StartSearch(inputs) != StartOutcome::Started)
        return {};
    EXPECT_TRUE(controller.WaitForWorker(std::chrono::seconds(60)));
    Outcome outcome;
    outcome.lines = view.Lines();
    const SearchStatistics figures = controller.Statistics();
    outcome.combinations = figures.combinations;
    outcome.deepestDepth = figures.deepestDepth;
    outcome.candidateCount = figures.candidateCount;
    outcome.endedByStop = view.LastStatus() == status::kStoppedByUser;
    outcome.timeLimitReached = std::any_of(view.messages.begin(), view.messages.end(), [](const auto& message) {
        return message.first == "Die voreingestellte maximale Suchdauer ist abgelaufen.";
    });
    if (options.SortResults)
        std::stable_sort(outcome.lines.begin(), outcome.lines.end());
    return outcome;
}

}  // namespace

TEST(Differential, ShippedEngineMatchesThePlainAlgorithm)
{
    RandomCases random(20261212);
    std::size_t totalLines = 0;
    std::uint64_t totalCombinations = 0;
    int timeLimitsReached = 0;
    for (int list = 0; list < 16; ++list) {
        const bool standard = list % 2 == 0;
        std::vector<std::string> words = random.Words(random.Between(50, 400), list % 4 >= 2);
        TempFile file("wordlist.dat");
        OptionValues options;
        options.UseStandardList = standard ? 0 : 1;
        options.WordlistPath = file.Path();
        if (standard) {
            std::sort(words.begin(), words.end());
            words.erase(std::unique(words.begin(), words.end()), words.end());
            std::stable_sort(words.begin(), words.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
            std::vector<std::pair<std::string, int>> entries;
            for (const std::string& word : words)
                entries.push_back({word, random.Chance(70) ? 1 : 1 << random.Between(1, 5)});
            file.Write(StandardArchive(entries));
        } else {
            std::string text;
            for (std::string& word : words)  // own lists keep duplicates, blanks and lower case
                text += (random.Chance(10) ? " " : "") + word + (random.Chance(5) ? "-" : "") + "\n";
            file.Write(text);
        }
        WordStore store(options);
        AutoResetEvent stop;
        RecordingView loadView;
        ASSERT_TRUE(LoadWordList(store, file.Path(), file.Path(), stop, loadView));
        for (int run = 0; run < 60; ++run) {
            options.AllowDuplicates = random.Chance(30);
            options.AllowNoVowels = random.Chance(30);
            options.SortResults = random.Chance(20);
            options.UseMaxAmount = random.Chance(15);
            options.MaxAmount = random.Between(1, 20);
            options.MaxDuration = 0;
            options.UseMaxDuration = false;
            ClockPlan clock{random.Between(1, 6), 0};
            options.UseMaleNames = random.Chance(50);
            options.UsePlaces = random.Chance(50);
            SearchInputs inputs;
            // Mostly phrases made of list words, so that anagrams exist.
            inputs.startString = random.Chance(20) ? random.Word(4, 15) : "";
            for (int n = random.Between(1, 3); inputs.startString.empty() || n > 0; --n)
                inputs.startString += words[static_cast<std::size_t>(random.Between(0, static_cast<int>(words.size()) - 1))];
            inputs.minWordLen = static_cast<unsigned>(random.Between(1, 4));
            inputs.maxWordLen = static_cast<unsigned>(random.Between(3, 12));
            // Long phrases fit so many words that deep searches would take long here.
            inputs.maxDepth = static_cast<unsigned>(random.Between(1, inputs.startString.size() > 32 ? 2 : 4));
            inputs.showAnagrams = random.Chance(20) ? 1 : 0;
            if (random.Chance(20))
                inputs.presets = words[static_cast<std::size_t>(random.Between(0, static_cast<int>(words.size()) - 1))];
            if (random.Chance(25))
                inputs.exceptions = random.Word(1, 3) + (random.Chance(50) ? "#" : "?") + " " + random.Word(2, 4);
            inputs.disableExceptions = random.Chance(20);

            if (random.Chance(40)) {
                // The first tick falls on any examined word, often on one where
                // the stop signal is looked at in a special way: the clock is
                // read on every interval-th chance, and stands still up to the
                // reading on that word's chance.
                PlainSearch whole(store, options, inputs, clock);
                whole.Run();
                const auto interval = static_cast<std::uint64_t>(clock.interval);
                std::vector<std::uint64_t> targets;
                const auto& special = random.Chance(50) ? whole.ResultChances() : whole.LevelEndChances();
                for (const std::uint64_t chance : special)
                    if (chance % interval == 0)
                        targets.push_back(chance);
                const std::size_t limitResult = static_cast<std::size_t>(options.MaxAmount) - 1;
                if (options.UseMaxAmount && whole.ResultChances().size() > limitResult &&
                    whole.ResultChances()[limitResult] % interval == 0)
                    targets = {whole.ResultChances()[limitResult]};
                if (!targets.empty() && random.Chance(70)) {
                    const std::uint64_t chance =
                        targets[static_cast<std::size_t>(random.Between(0, static_cast<int>(targets.size()) - 1))];
                    clock.stillReadings = static_cast<int>(chance / interval);
                } else {
                    clock.stillReadings = random.Between(0, static_cast<int>(whole.Chances() / interval) + 1);
                }
                options.UseMaxDuration = true;
            }
            const Outcome expected = PlainSearch(store, options, inputs, clock).Run();
            // More threads than cores, so that shares finish in every order,
            // once with room for every share and once with room for a few
            // lines only. A run stopped by its time limit on several threads
            // need only keep what it found, so those are compared on one thread.
            const std::pair<int, std::size_t> setups[] = {{1, 0}, {5, 0}, {3, 3}};
            for (const auto& [threads, lineBudget] : setups) {
                if (threads > 1 && options.UseMaxDuration)
                    continue;
                const Outcome actual = Shipped(store, options, file.Path(), inputs, threads, lineBudget, clock);
                ASSERT_EQ(actual, expected) << "list " << list << " run " << run << " start " << inputs.startString
                                            << " presets '" << inputs.presets << "' depth " << inputs.maxDepth
                                            << " threads " << threads << " budget " << lineBudget;
            }
            totalLines += expected.lines.size();
            totalCombinations += expected.combinations;
            timeLimitsReached += expected.timeLimitReached ? 1 : 0;
        }
    }
    // The random cases must reach deep enough to mean something.
    EXPECT_GT(totalLines, 1000u);
    EXPECT_GT(totalCombinations, 10000u);
    EXPECT_GT(timeLimitsReached, 10);
}
