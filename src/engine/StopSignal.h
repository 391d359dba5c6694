#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace quirlbax {

// An automatically resetting event: a test that finds it set also clears it,
// so every Set() is seen by exactly one Test().
class AutoResetEvent {
public:
    void Set() { m_set.store(true, std::memory_order_release); }
    void Reset() { m_set.store(false, std::memory_order_release); }
    // Cheap when unset (a plain load), atomic read-and-clear when set.
    bool Test()
    {
        return m_set.load(std::memory_order_relaxed) && m_set.exchange(false, std::memory_order_acq_rel);
    }
    bool IsSet() const { return m_set.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_set{false};
};

// The tool stop event shared by every tool window's worker (lookups, the
// construction kit, the games' searches, the download). Only one tool window
// works at a time, so one event serves them all.
AutoResetEvent& ToolStopEvent();

// Holds a worker at its next check while a question is open (for example
// "close during a run?"), without touching the stop signal.
class PauseGate {
public:
    void Pause();
    void Resume();
    // Returns at once unless paused; then waits until resumed.
    void Pass()
    {
        if (m_paused.load(std::memory_order_relaxed))
            WaitWhilePaused();
    }

private:
    void WaitWhilePaused();

    std::atomic<bool> m_paused{false};
    std::mutex m_mutex;
    std::condition_variable m_resumed;
};

}  // namespace quirlbax
