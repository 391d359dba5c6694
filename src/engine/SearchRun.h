#pragma once
// The state of one search run, shared by the candidate finder, the generator
// and the controller that drives them on the worker thread.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/SearchView.h"
#include "engine/StopSignal.h"

namespace quirlbax {

// Everything that decides a run, fixed when it starts.
struct SearchSettings {
    std::string startLetters;  // normalised start string, minus the presets when in use
    std::string presetText;    // normalised, trimmed preset words
    int presetWordCount = 0;
    bool presetsInUse = false;
    std::vector<std::string> exceptions;
    bool exceptionsInUse = true;
    unsigned minWordLen = 3;
    unsigned maxWordLen = 12;
    unsigned maxDepth = 2;
    bool candidateMode = false;  // "Teilanagramm-Modus"
    bool allowDuplicates = false;
    bool allowNoVowels = false;
    bool useMaxAmount = false;
    std::uint64_t maxAmount = 100;
    bool useMaxDuration = false;
    std::int64_t maxDuration = 5;  // minutes
    bool sortResults = false;
};

struct CandidateList {
    std::vector<std::string> words;  // longest first
    // Word length -> position of its first candidate; -1 where no candidate has it.
    std::vector<int> lengthIndex;

    int Count() const { return static_cast<int>(words.size()); }
    // Position of the first candidate of exactly that length, 0 when there is none.
    int FirstOfLength(std::size_t length) const
    {
        return length < lengthIndex.size() && lengthIndex[length] >= 0 ? lengthIndex[length] : 0;
    }
};

struct SearchCounters {
    int currentDepth = 1;
    int baseDepth = 1;
    int deepestDepth = 1;
    // 64 bits: long runs examine more than four billion combinations.
    std::uint64_t combinations = 0;
    std::uint64_t resultCount = 0;
    // A branch that could have taken one more word ended at the depth limit.
    bool depthLimitCut = false;
};

// "%2.2f" of a percentage, as every rate and share is shown.
std::string FormatPercent(double value);
// "%2.2d:%2.2d:%2.2d" of the seconds within a day.
std::string FormatDuration(std::int64_t seconds);

// Shows deepest depth, combinations examined and results; the hit rate only
// once something was examined (else it keeps what it shows), or "0.00" when
// zeroHitRate asks for it.
void ShowCounters(SearchView& view, int deepestDepth, std::uint64_t combinations, std::uint64_t resultCount,
                  bool zeroHitRate = false);

// The services of a running search: the view, the stop signal with its pause
// gate, and the one-second clock.
class RunContext {
public:
    RunContext(SearchView& view, AutoResetEvent& stopSignal, PauseGate& pauseGate, Clock& clock)
        : view(view), m_stop(stopSignal), m_pause(pauseGate), m_clock(clock)
    {
    }

    SearchView& view;

    // The worker's stop check: waits while paused, then tests (and clears) the signal.
    bool StopRequested()
    {
        m_pause.Pass();
        return m_stop.Test();
    }
    // The same check for the helper threads of a run: it leaves the signal
    // set, so that the worker's own check still sees it and ends the run.
    bool StopPending()
    {
        m_pause.Pass();
        return m_stop.IsSet();
    }

    // The one-second clock: true when at least a second has passed since the
    // last tick; then elapsed time grows by exactly one second and is shown.
    bool ClockTick();
    // Called once per examined word; looks at the clock only every so often
    // when running at full speed, since reading it costs more than the test.
    bool ClockChance()
    {
        if (fullSpeed.load(std::memory_order_relaxed) && ++m_sinceClockRead < m_clockReadInterval)
            return false;
        m_sinceClockRead = 0;
        return ClockTick();
    }
    // How many chances may pass before one looks at the clock, and letting
    // that many (or fewer) pass at once.
    std::size_t ClockChancesLeft() const
    {
        if (!fullSpeed.load(std::memory_order_relaxed))
            return 0;
        return static_cast<std::size_t>(std::max(m_clockReadInterval - 1 - m_sinceClockRead, 0));
    }
    void SkipClockChances(std::size_t count) { m_sinceClockRead += static_cast<int>(count); }
    void RestartClock() { m_lastTick.store(m_clock.NowSeconds()); }
    void ResetElapsed() { m_elapsed.store(0); }
    std::int64_t ElapsedSeconds() const { return m_elapsed.load(); }

    // The counters as the run last showed them, for the window's thread while
    // the run goes on (the worker writes them on every tick).
    void PublishCounters(const SearchCounters& counters)
    {
        std::lock_guard lock(m_shownMutex);
        m_shown = counters;
    }
    SearchCounters ShownCounters() const
    {
        std::lock_guard lock(m_shownMutex);
        return m_shown;
    }

    // Tests with a fake clock read it on every chance.
    void SetClockReadInterval(int interval) { m_clockReadInterval = interval; }

    std::atomic<bool> fullSpeed{true};

private:
    int m_clockReadInterval = 4096;
    AutoResetEvent& m_stop;
    PauseGate& m_pause;
    Clock& m_clock;
    std::atomic<std::int64_t> m_lastTick{0};
    std::atomic<std::int64_t> m_elapsed{0};
    mutable std::mutex m_shownMutex;
    SearchCounters m_shown;
    // Written on every chance by the worker thread alone: kept off the cache
    // line of what the other threads of a run read on every pass.
    alignas(64) int m_sinceClockRead = 0;
};

}  // namespace quirlbax
