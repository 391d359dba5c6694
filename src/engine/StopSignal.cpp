/*
 * Supplies the one shared tool stop event and the pause gate's locked pause, resume and wait
 * steps.
 */
#include "engine/StopSignal.h"

namespace quirlbax {

AutoResetEvent& ToolStopEvent()
{
    static AutoResetEvent event;
    return event;
}

void PauseGate::Pause()
{
    // Setting the flag under the mutex means a waiter cannot miss it between its check and its
    // wait.
    std::lock_guard lock(m_mutex);
    m_paused.store(true);
}

void PauseGate::Resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_paused.store(false);
    }
    m_resumed.notify_all();
}

void PauseGate::WaitWhilePaused()
{
    std::unique_lock lock(m_mutex);
    m_resumed.wait(lock, [this] { return !m_paused.load(); });
}

}  // namespace quirlbax
