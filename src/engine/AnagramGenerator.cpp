#include "engine/AnagramGenerator.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/LetterCounts.h"

namespace quirlbax {

namespace {
constexpr const char* kTimeLimitReached = "Die voreingestellte maximale Suchdauer ist abgelaufen.";
}

// The recursion over one letter-count representation. Candidates that are not
// plain A-Z words cannot fit any start letters and never reach this list.
template <class Counts>
class AnagramGenerator::Search {
public:
    explicit Search(AnagramGenerator& owner) : m_owner(owner), m_settings(owner.m_settings), m_counters(owner.m_counters)
    {
        const auto& words = owner.m_candidates.words;
        m_counts.reserve(words.size());
        for (const std::string& word : words)
            m_counts.push_back(Counts::FromWord(word).value_or(Counts{}));
    }

    // False when the stop signal was seen.
    bool Run(const Counts& letters, std::size_t length, std::string& line, int first)
    {
        RunContext& context = m_owner.m_context;
        if (!context.fullSpeed.load(std::memory_order_relaxed))
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const std::vector<std::string>& words = m_owner.m_candidates.words;
        const int count = static_cast<int>(words.size());
        const std::size_t lineLength = line.size();
        Counts rest;
        for (int i = std::max(m_owner.m_candidates.FirstOfLength(length), first); i < count; ++i) {
            if (context.StopRequested())
                return false;
            if (m_settings.useMaxAmount && m_counters.resultCount >= m_settings.maxAmount)
                return true;
            const std::size_t wordLength = words[i].size();
            if (wordLength > length || !letters.Subtract(m_counts[i], rest))
                continue;
            if (lineLength > 0)
                line.push_back(' ');
            line.append(words[i]);
            const std::size_t restLength = length - wordLength;
            if (restLength == 0) {
                context.view.AddResultLine(line, m_settings.sortResults);
                ++m_counters.resultCount;
            } else if (restLength >= m_settings.minWordLen &&
                       m_counters.currentDepth < static_cast<int>(m_settings.maxDepth)) {
                ++m_counters.currentDepth;
                m_counters.deepestDepth = std::max(m_counters.deepestDepth, m_counters.currentDepth);
                const bool stopped = !Run(rest, restLength, line, m_settings.allowDuplicates ? i : i + 1);
                --m_counters.currentDepth;
                if (stopped)
                    return false;
            }
            line.resize(lineLength);
            ++m_counters.combinations;
            if (context.ClockChance())
                OnTick();
            if (m_counters.currentDepth == m_counters.baseDepth) {
                context.view.SetText(DisplayField::Processed, FormatPercent(i * 100.0 / count));
                context.view.SetProgress(i);
            }
        }
        return true;
    }

private:
    void OnTick()
    {
        SearchView& view = m_owner.m_context.view;
        view.SetNumber(DisplayField::DeepestDepth, static_cast<std::uint64_t>(m_counters.deepestDepth));
        view.SetNumber(DisplayField::Combinations, m_counters.combinations);
        view.SetNumber(DisplayField::AnagramCount, m_counters.resultCount);
        view.SetText(DisplayField::HitRate,
                     FormatPercent(static_cast<double>(m_counters.resultCount) * 100.0 /
                                   static_cast<double>(m_counters.combinations)));
        // Once only: an enclosing level may tick again before it reaches its
        // stop check (the message may stay open for seconds).
        if (m_settings.useMaxDuration && !m_timeLimitReached &&
            m_owner.m_context.ElapsedSeconds() / 60 == m_settings.maxDuration) {
            m_timeLimitReached = true;
            m_owner.m_stopFromWorker();
            view.ShowMessage(kTimeLimitReached, MessageKind::Information);
        }
    }

    AnagramGenerator& m_owner;
    const SearchSettings& m_settings;
    SearchCounters& m_counters;
    std::vector<Counts> m_counts;
    bool m_timeLimitReached = false;
};

AnagramGenerator::AnagramGenerator(const SearchSettings& settings, const CandidateList& candidates,
                                   RunContext& context, SearchCounters& counters,
                                   std::function<void()> stopFromWorker)
    : m_settings(settings),
      m_candidates(candidates),
      m_context(context),
      m_counters(counters),
      m_stopFromWorker(std::move(stopFromWorker))
{
}

bool AnagramGenerator::GenerateAnagrams(const std::string& startLetters, const std::string& prefix)
{
    std::string line = prefix;
    if (auto packed = PackedCounts::FromWord(startLetters)) {
        Search<PackedCounts> search(*this);
        return search.Run(*packed, startLetters.size(), line, 0);
    }
    if (auto wide = WideCounts::FromWord(startLetters)) {
        Search<WideCounts> search(*this);
        return search.Run(*wide, startLetters.size(), line, 0);
    }
    return true;  // start letters are always A-Z; nothing else can be combined
}

}  // namespace quirlbax
