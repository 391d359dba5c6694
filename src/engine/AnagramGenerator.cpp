#include "engine/AnagramGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "engine/LetterCounts.h"

namespace quirlbax {

namespace {
constexpr const char* kTimeLimitReached = "Die voreingestellte maximale Suchdauer ist abgelaufen.";
}

// Candidates in candidate order with their letter counts side by side, so that
// a level reads them front to back. The top level holds the candidates that
// fit the start letters; each deeper level those that fit its own letters.
template <class Counts>
struct AnagramGenerator::Level {
    std::vector<int> positions;  // in the candidate list
    std::vector<Counts> counts;
    std::size_t size = 0;
    // shorterFrom[n]: the first entry shorter than n letters (lengths fall along a level).
    std::vector<std::size_t> shorterFrom;

    void Reserve(std::size_t capacity, std::size_t longest)
    {
        positions.resize(capacity);
        counts.resize(capacity);
        shorterFrom.resize(longest + 2);
    }

    void IndexLengths(const std::vector<std::size_t>& lengths)
    {
        std::size_t i = size;
        for (std::size_t n = 0; n < shorterFrom.size(); ++n) {
            while (i > 0 && lengths[static_cast<std::size_t>(positions[i - 1])] < n)
                --i;
            shorterFrom[n] = i;
        }
    }
};

// What every thread of a run reads and nobody changes.
template <class Counts>
struct AnagramGenerator::Table {
    using Layout = typename Counts::Layout;

    Table(const Layout& layout, const CandidateList& candidates, const Counts& letters, std::size_t length)
        : layout(layout), words(candidates.words), length(length)
    {
        lengths.reserve(words.size());
        for (const std::string& word : words)
            lengths.push_back(word.size());
        // The length index jumps over the words longer than the start letters.
        const int first = candidates.FirstOfLength(length);
        top.Reserve(words.size() - static_cast<std::size_t>(first), length);
        for (std::size_t position = static_cast<std::size_t>(first); position < words.size(); ++position) {
            // A word that has no counts here holds a letter the start letters lack.
            const std::optional<Counts> counts = layout.Of(words[position]);
            if (!counts || !letters.Contains(*counts))
                continue;
            top.positions[top.size] = static_cast<int>(position);
            top.counts[top.size] = *counts;
            ++top.size;
            shortest = std::min(shortest, lengths[position]);
        }
        top.IndexLengths(lengths);
    }

    const Layout& layout;
    const std::vector<std::string>& words;
    const std::size_t length;  // of the start letters
    const int lastPosition = static_cast<int>(words.size()) - 1;
    std::vector<std::size_t> lengths;  // by candidate position
    std::size_t shortest = length;
    Level<Counts> top;
};

// The recursion on one thread. It reports either straight to the run (a run
// on one thread) or into the tally of one top-level candidate (its share of a
// run on several threads), which the run adds up in candidate order.
//
// Each level first picks the words of its pool that fit its letters and hands
// that list down as the pool of the level below: a word that does not fit some
// letters fits none of their parts. A word that does not fit is neither counted
// nor shown, so leaving it out early changes nothing that can be seen.
template <class Counts>
class AnagramGenerator::Search {
public:
    enum class Role {
        WholeRun,     // the only thread: reports to the run, ticks the clock, shows progress
        WorkerShare,  // the worker thread's shares: tests the stop signal, ticks the clock
        HelperShare,  // another thread's shares: only watches for the end of the run
    };

    Search(AnagramGenerator& owner, const Table<Counts>& table, const std::string& prefix, Role role,
           const std::atomic<bool>* abandoned = nullptr)
        : m_owner(owner),
          m_settings(owner.m_settings),
          m_context(owner.m_context),
          m_table(table),
          m_role(role),
          m_abandoned(abandoned),
          m_prefix(prefix),
          m_levels(static_cast<std::size_t>(owner.m_settings.maxDepth) + 1)
    {
        m_path.reserve(m_levels.size());
        if (role == Role::WholeRun)
            m_tally = &owner.m_counters;
    }

    // Reports into tally from now on, and into lines instead of the view when
    // given (a share of a run). A share that would hold more than room lines
    // is given up: the search then ends as if stopped, and Overflowed() says so.
    void ReportInto(SearchCounters& tally, std::vector<std::string>* lines, std::size_t room)
    {
        m_tally = &tally;
        m_lines = lines;
        m_lineRoom = room;
        m_overflowed = false;
    }

    bool Overflowed() const { return m_overflowed; }

    // GenerateAnagrams over the words of pool from begin on. False when the
    // run ends by the stop signal.
    bool Run(const Counts& letters, std::size_t length, const Level<Counts>& pool, std::size_t begin)
    {
        if (!m_context.fullSpeed.load(std::memory_order_relaxed))
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        if (IsLastWord(length))
            return LastWord(letters, length, pool, begin);
        Level<Counts>& level = LevelAt(m_tally->currentDepth);
        std::size_t size = 0;
        for (std::size_t i = begin; i < pool.size; ++i) {
            level.positions[size] = pool.positions[i];
            level.counts[size] = pool.counts[i];
            size += letters.Contains(pool.counts[i]);
        }
        level.size = size;
        level.IndexLengths(m_table.lengths);
        return EachFitting(letters, length, level, 0, level.size) && LevelEnds();
    }

    // The word at k of level fits the letters: it completes an anagram when it
    // uses them all, else the rest is searched among the words after it when
    // it may hold more.
    bool Visit(const Counts& letters, std::size_t length, const Level<Counts>& level, std::size_t k)
    {
        const int position = level.positions[k];
        const std::size_t restLength = length - m_table.lengths[static_cast<std::size_t>(position)];
        if (restLength == 0) {
            Report(position);
            return true;
        }
        if (restLength < m_settings.minWordLen)
            return true;
        if (m_tally->currentDepth >= static_cast<int>(m_settings.maxDepth)) {
            m_tally->depthLimitCut = true;
            return true;
        }
        m_path.push_back(position);
        ++m_tally->currentDepth;
        m_tally->deepestDepth = std::max(m_tally->deepestDepth, m_tally->currentDepth);
        const bool go = Run(m_table.layout.Minus(letters, level.counts[k]), restLength, level,
                            m_settings.allowDuplicates ? k : k + 1);
        --m_tally->currentDepth;
        m_path.pop_back();
        return go;
    }

private:
    // No word here can leave letters for a further one: that needs the
    // shortest word plus a rest of at least the minimum length.
    bool IsLastWord(std::size_t length) const
    {
        return m_tally->currentDepth >= static_cast<int>(m_settings.maxDepth) ||
               length < m_table.shortest + m_settings.minWordLen;
    }

    // The deepest level of a branch, where most of the time goes. Words of the
    // remaining length fit only as full anagrams and are taken one by one;
    // the shorter ones that fit are only counted, so they are counted in one
    // sweep, without a branch per word and without a stop check of its own:
    // it takes microseconds, and a stop that comes during it ends the run in
    // the same state as one that came a moment later.
    bool LastWord(const Counts& letters, std::size_t length, const Level<Counts>& pool, std::size_t begin)
    {
        // The top level shows its progress after every word.
        if (m_role == Role::WholeRun && m_tally->currentDepth == m_tally->baseDepth)
            return EachFitting(letters, length, pool, begin, pool.size) && LevelEnds();
        const std::size_t same = std::max(begin, pool.shorterFrom[length + 1]);
        const std::size_t shorter = std::max(begin, pool.shorterFrom[length]);
        const std::uint64_t countedBefore = m_tally->combinations;
        if (!EachFitting(letters, length, pool, same, shorter))
            return false;
        // Only a word counted here can have ticked the clock and so set the
        // signal since the level above looked at it; a stop from outside may
        // as well be seen a moment later.
        const bool countedHere = m_tally->combinations != countedBefore;
        if (LimitReached())
            return !countedHere || LevelEnds();
        // Past roomFrom a word leaves enough letters for one more word: where
        // only the depth limit ends the branch, the run notes that it was cut.
        const bool depthLimited = m_tally->currentDepth >= static_cast<int>(m_settings.maxDepth) &&
                                  length >= m_settings.minWordLen;
        const std::size_t roomFrom =
            depthLimited ? std::max(shorter, pool.shorterFrom[length - m_settings.minWordLen + 1]) : pool.size;
        std::uint32_t fitting = 0;
        for (std::size_t i = shorter; i < roomFrom; ++i)
            fitting += letters.Contains(pool.counts[i]);
        std::uint32_t fittingWithRoom = 0;
        for (std::size_t i = roomFrom; i < pool.size; ++i)
            fittingWithRoom += letters.Contains(pool.counts[i]);
        if (fittingWithRoom > 0)
            m_tally->depthLimitCut = true;
        fitting += fittingWithRoom;
        if (fitting == 0)
            return !countedHere || LevelEnds();
        if (countedHere && StopRequested())
            return false;
        // Where the clock is read after one of these words, that word and those
        // after it are taken one by one, as the loop would take them.
        std::size_t oneByOne = pool.size;
        std::size_t counted = fitting;
        if (m_role != Role::HelperShare) {
            const std::size_t chances = m_context.ClockChancesLeft();
            if (fitting > chances) {
                counted = 0;
                for (oneByOne = shorter; counted < chances; ++oneByOne)
                    counted += letters.Contains(pool.counts[oneByOne]);
            }
            m_context.SkipClockChances(counted);
        }
        m_tally->combinations += counted;
        if (oneByOne == pool.size)
            return true;  // the clock was not read, so nothing since the test above can have set the signal
        return EachFitting(letters, length, pool, oneByOne, pool.size) && LevelEnds();
    }

    // The loop of GenerateAnagrams tests the stop signal on every pass,
    // whether the word fits or not. So after the last word a level counted it
    // tests it once more, unless that word was the last candidate of all.
    bool LevelEnds() { return m_lastCounted == m_table.lastPosition || !StopRequested(); }

    // The loop of GenerateAnagrams over the words from..to of a last level, word by word.
    bool EachFitting(const Counts& letters, std::size_t length, const Level<Counts>& pool, std::size_t from,
                     std::size_t to)
    {
        for (std::size_t i = from; i < to; ++i) {
            if (!letters.Contains(pool.counts[i]))
                continue;
            if (StopRequested())
                return false;
            if (LimitReached())
                return true;
            if (!Visit(letters, length, pool, i))
                return false;
            Count(pool.positions[i]);
        }
        return true;
    }

    Level<Counts>& LevelAt(int depth)
    {
        Level<Counts>& level = m_levels[static_cast<std::size_t>(depth)];
        if (level.positions.empty())
            level.Reserve(m_table.top.size, m_table.length);
        return level;
    }

    bool StopRequested()
    {
        if (m_overflowed)
            return true;
        if (m_role == Role::HelperShare)
            return m_abandoned->load(std::memory_order_relaxed) || m_context.StopPending();
        return m_context.StopRequested();
    }

    bool LimitReached() const { return m_settings.useMaxAmount && m_tally->resultCount >= m_settings.maxAmount; }

    // The prefix, the words of the path and the last word, separated by blanks.
    void Report(int lastPosition)
    {
        std::string line = m_prefix;
        auto append = [&](int position) {
            if (!line.empty())
                line.push_back(' ');
            line.append(m_table.words[static_cast<std::size_t>(position)]);
        };
        for (const int position : m_path)
            append(position);
        append(lastPosition);
        if (m_lines) {
            m_lines->push_back(std::move(line));
            m_overflowed = m_lines->size() >= m_lineRoom;
        } else
            m_context.view.AddResultLine(line, m_settings.sortResults);
        ++m_tally->resultCount;
    }

    void Count(int position)
    {
        m_lastCounted = position;
        ++m_tally->combinations;
        if (m_role == Role::HelperShare)
            return;
        if (m_context.ClockChance())
            m_owner.OnTick();
        if (m_role == Role::WholeRun && m_tally->currentDepth == m_tally->baseDepth)
            m_owner.ShowProgress(position);
    }

    AnagramGenerator& m_owner;
    const SearchSettings& m_settings;
    RunContext& m_context;
    const Table<Counts>& m_table;
    const Role m_role;
    const std::atomic<bool>* m_abandoned;
    SearchCounters* m_tally = nullptr;
    std::vector<std::string>* m_lines = nullptr;  // null: straight to the view
    std::size_t m_lineRoom = 0;
    bool m_overflowed = false;
    const std::string& m_prefix;
    std::vector<int> m_path;  // the words above the current level
    int m_lastCounted = -1;   // the position of the word counted last
    // The fitting words of each depth, reused by every call at that depth.
    std::vector<Level<Counts>> m_levels;
};

// A run whose top-level candidates are shared out among threads. Each thread
// takes the next unclaimed candidate and searches everything below it into
// that candidate's share; the worker thread hands the finished shares on
// strictly in candidate order, as the run on one thread would have shown them.
//
// Only the share next in order can go straight to the view; the others wait
// in memory. So that a candidate with millions of anagrams neither fills the
// memory nor keeps the list empty meanwhile, the waiting shares together hold
// a bounded number of lines: a share that would exceed it is given back, and
// the worker searches it again, straight to the view, when its turn comes.
template <class Counts>
class AnagramGenerator::SharedRun {
public:
    SharedRun(AnagramGenerator& owner, const Table<Counts>& table, const Counts& letters, const std::string& prefix)
        : m_owner(owner),
          m_context(owner.m_context),
          m_table(table),
          m_letters(letters),
          m_prefix(prefix),
          m_lineBudget(owner.m_bufferedLineBudget),
          m_shares(std::make_unique<Share[]>(table.top.size)),
          m_startTally(owner.m_counters)
    {
        m_startTally.combinations = 0;
        m_startTally.resultCount = 0;
    }

    bool Run(int threads)
    {
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back([this] { HelperLoop(); });
        bool completed = false;
        try {
            completed = WorkerLoop();
        } catch (...) {
            // The worker's view or memory failed it: the helpers end before it passes that on.
            m_abandoned.store(true);
            for (std::thread& helper : helpers)
                helper.join();
            throw;
        }
        if (!completed)
            m_abandoned.store(true);
        for (std::thread& helper : helpers)
            helper.join();
        return completed;
    }

private:
    enum class State { Open, Done, GivenBack };  // guarded by m_mutex

    struct Share {
        SearchCounters tally;
        std::vector<std::string> lines;
        bool byWorker = false;  // its combinations have had their clock chances
        State state = State::Open;
    };
    using ShareSearch = Search<Counts>;

    void HelperLoop()
    {
        ShareSearch search(m_owner, m_table, m_prefix, ShareSearch::Role::HelperShare, &m_abandoned);
        // With full speed switched off the worker thread carries on alone.
        while (!m_abandoned.load() && m_context.fullSpeed.load(std::memory_order_relaxed)) {
            if (!HasRoom()) {
                std::unique_lock lock(m_mutex);
                m_changed.wait_for(lock, std::chrono::milliseconds(20));
                continue;
            }
            const std::size_t k = m_next.fetch_add(1);
            if (k >= m_table.top.size)
                return;
            try {
                if (!Buffer(search, k, false))
                    return;
            } catch (const std::bad_alloc&) {
                // No memory to hold the share: the worker takes it on itself,
                // straight to the view, and this helper stops.
                GiveBack(k);
                return;
            }
        }
    }

    void GiveBack(std::size_t k)
    {
        {
            std::lock_guard lock(m_mutex);
            m_shares[k].state = State::GivenBack;
        }
        m_changed.notify_all();
    }

    // Takes shares like the helpers, and between two of them hands on every
    // share that is finished in order. False when the stop signal ended the run.
    bool WorkerLoop()
    {
        ShareSearch search(m_owner, m_table, m_prefix, ShareSearch::Role::WorkerShare);
        const std::size_t count = m_table.top.size;
        while (m_handedOn < count) {
            const State state = StateOf(m_handedOn);
            if (state != State::Open) {
                const bool go = state == State::Done ? HandOn(m_shares[m_handedOn], m_table.top.positions[m_handedOn])
                                                     : Stream(search, m_handedOn);
                if (!go)
                    return false;
                ++m_handedOn;
                continue;
            }
            if (HasRoom()) {
                const std::size_t k = m_next.fetch_add(1);
                if (k == m_handedOn) {
                    if (!Stream(search, k))
                        return false;
                    ++m_handedOn;
                    continue;
                }
                if (k < count) {
                    if (!Buffer(search, k, true))
                        return false;
                    continue;
                }
            }
            // Wait for the next share in order, watching the stop signal and
            // the clock as the search itself would.
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait_for(lock, std::chrono::milliseconds(20),
                                   [this] { return m_shares[m_handedOn].state != State::Open; });
            }
            if (m_context.StopRequested())
                return false;
            if (m_context.ClockTick())
                m_owner.OnTick();
        }
        return true;
    }

    // Searches share k into memory, to be handed on in its turn, or gives it
    // back when it would hold too many lines. False when the run ends by the
    // stop signal.
    bool Buffer(ShareSearch& search, std::size_t k, bool byWorker)
    {
        // Counted on this thread's own stack: shares lie side by side, and
        // counting into them would make the threads fight over cache lines.
        SearchCounters tally = m_startTally;
        std::vector<std::string> lines;
        search.ReportInto(tally, &lines, m_lineBudget - std::min(m_lineBudget, m_bufferedLines.load()));
        const bool completed = search.Visit(m_letters, m_table.length, m_table.top, k);
        {
            std::lock_guard lock(m_mutex);
            Share& share = m_shares[k];
            if (completed) {
                m_bufferedLines += lines.size();
                share.tally = tally;
                share.lines = std::move(lines);
                share.byWorker = byWorker;
                share.state = State::Done;
            } else if (search.Overflowed()) {
                share.state = State::GivenBack;
            }
        }
        m_changed.notify_all();
        return completed || search.Overflowed();
    }

    // Searches share k, the next in order, straight into the run's counters
    // and the view, after the stop check the loop on one thread makes before
    // each candidate. False when the stop signal ended the run.
    bool Stream(ShareSearch& search, std::size_t k)
    {
        if (m_context.StopRequested())
            return false;
        search.ReportInto(m_owner.m_counters, nullptr, 0);
        if (!search.Visit(m_letters, m_table.length, m_table.top, k))
            return false;
        ++m_owner.m_counters.combinations;
        return AfterCandidate(1, m_table.top.positions[k]);
    }

    State StateOf(std::size_t k)
    {
        std::lock_guard lock(m_mutex);
        return m_shares[k].state;
    }

    bool HasRoom() const { return m_bufferedLines.load() < m_lineBudget; }

    // What the top-level pass over this candidate shows: its results (each
    // after a stop check, as each was found after one), the counters, the
    // progress, and the clock's chances: one per examined combination, as on
    // one thread.
    bool HandOn(Share& share, int position)
    {
        SearchCounters& counters = m_owner.m_counters;
        const std::vector<std::string> lines = std::move(share.lines);
        {
            std::lock_guard lock(m_mutex);
            m_bufferedLines -= lines.size();
        }
        m_changed.notify_all();
        if (m_context.StopRequested())
            return false;
        for (const std::string& line : lines) {
            if (m_context.StopRequested())
                return false;
            m_context.view.AddResultLine(line, m_owner.m_settings.sortResults);
            ++counters.resultCount;
        }
        counters.combinations += share.tally.combinations + 1;
        counters.deepestDepth = std::max(counters.deepestDepth, share.tally.deepestDepth);
        counters.depthLimitCut = counters.depthLimitCut || share.tally.depthLimitCut;
        return AfterCandidate(share.byWorker ? 1 : share.tally.combinations + 1, position);
    }

    bool AfterCandidate(std::uint64_t clockChances, int position)
    {
        if (!GiveClockChances(clockChances))
            return false;
        m_owner.ShowProgress(position);
        return true;
    }

    // False when the stop signal is seen after a tick (the time limit may
    // have set it), where the loop on one thread would have seen it next.
    bool GiveClockChances(std::uint64_t count)
    {
        while (count > 0) {
            const std::uint64_t left = m_context.ClockChancesLeft();
            if (count <= left) {
                m_context.SkipClockChances(count);
                return true;
            }
            m_context.SkipClockChances(left);
            count -= left + 1;
            if (m_context.ClockChance()) {
                m_owner.OnTick();
                if (m_context.StopRequested())
                    return false;
            }
        }
        return true;
    }

    AnagramGenerator& m_owner;
    RunContext& m_context;
    const Table<Counts>& m_table;
    const Counts m_letters;
    const std::string& m_prefix;
    const std::size_t m_lineBudget;
    std::unique_ptr<Share[]> m_shares;
    // The counters a share starts from: the depths of the top level, nothing counted.
    SearchCounters m_startTally;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_abandoned{false};
    // Lines of the finished shares not yet handed on.
    std::atomic<std::size_t> m_bufferedLines{0};
    std::size_t m_handedOn = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;  // a share finished or was handed on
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
    if (auto layout = LetterBits<std::uint32_t>::Layout::For(startLetters))
        return Generate<LetterBits<std::uint32_t>>(*layout, startLetters, prefix);
    if (auto layout = LetterBits<std::uint64_t>::Layout::For(startLetters))
        return Generate<LetterBits<std::uint64_t>>(*layout, startLetters, prefix);
    if (auto layout = PackedCounts::Layout::For(startLetters))
        return Generate<PackedCounts>(*layout, startLetters, prefix);
    if (auto layout = WideCounts::Layout::For(startLetters))
        return Generate<WideCounts>(*layout, startLetters, prefix);
    return true;  // start letters are always A-Z; nothing else can be combined
}

template <class Counts>
bool AnagramGenerator::Generate(const typename Counts::Layout& layout, const std::string& startLetters,
                                const std::string& prefix)
{
    const Counts letters = *layout.Of(startLetters);
    const Table<Counts> table(layout, m_candidates, letters, startLetters.size());
    // The result limit counts lines in the order of one thread, so a run with
    // it stays on one; so does a run that is told not to use the whole machine.
    const bool shared =
        m_threadCount > 1 && !m_settings.useMaxAmount && m_context.fullSpeed.load(std::memory_order_relaxed);
    if (!shared) {
        Search<Counts> search(*this, table, prefix, Search<Counts>::Role::WholeRun);
        return search.Run(letters, table.length, table.top, 0);
    }
    SharedRun<Counts> run(*this, table, letters, prefix);
    return run.Run(m_threadCount);
}

void AnagramGenerator::OnTick()
{
    SearchView& view = m_context.view;
    // A run on several threads may tick before its first share is counted:
    // the hit rate then keeps what it shows.
    ShowCounters(view, m_counters.deepestDepth, m_counters.combinations, m_counters.resultCount);
    m_context.PublishCounters(m_counters);
    // Once only: an enclosing level may tick again before it reaches its stop
    // check (the message may stay open for seconds).
    if (m_settings.useMaxDuration && !m_timeLimitReached &&
        m_context.ElapsedSeconds() / 60 == m_settings.maxDuration) {
        m_timeLimitReached = true;
        m_stopFromWorker();
        view.ShowMessage(kTimeLimitReached, MessageKind::Information);
    }
}

// "Bearbeitet" and the progress bar after a top-level candidate.
void AnagramGenerator::ShowProgress(int position)
{
    const double count = static_cast<double>(m_candidates.words.size());
    m_context.view.SetText(DisplayField::Processed, FormatPercent(position * 100.0 / count));
    m_context.view.SetProgress(position);
}

}  // namespace quirlbax
