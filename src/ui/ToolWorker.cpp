#include "ui/ToolWorker.h"

#include <condition_variable>
#include <mutex>

#include "engine/StopSignal.h"

namespace quirlbax::ui {

namespace {

// Qt's event queue orders what a thread wrote before it posted ahead of the
// posted call, under a lock of Qt's own that a thread sanitizer cannot see
// (Qt is not built with it). Posting, and the start of each posted call, take
// this lock as well, so that the sanitizer sees the same order.
std::mutex& HandOverLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace

struct ToolTask::Shared {
    Shared(ToolWorker* worker, bool usesEvent) : receiver(worker), usesToolStopEvent(usesEvent) {}

    std::mutex mutex;
    ToolWorker* receiver;  // null once the job is cut off
    const bool usesToolStopEvent;
    std::atomic<bool> cancelled{false};
    bool ended = false;
    std::condition_variable endedChanged;
    PauseGate pause;
};

bool ToolTask::StopRequested()
{
    if (m_stopSeen)
        return true;
    m_shared->pause.Pass();
    // A job that was cut off leaves the event alone: it may already be the
    // next job's.
    m_stopSeen = m_shared->cancelled.load() || (m_shared->usesToolStopEvent && ToolStopEvent().Test());
    return m_stopSeen;
}

void PostQueued(QObject* receiver, std::function<void()> call)
{
    std::lock_guard lock(HandOverLock());
    QMetaObject::invokeMethod(
        receiver,
        [call = std::move(call)] {
            { std::lock_guard handedOver(HandOverLock()); }
            call();
        },
        Qt::QueuedConnection);
}

void ToolTask::Post(std::function<void()> call)
{
    std::lock_guard lock(m_shared->mutex);
    if (!m_shared->receiver)
        return;
    // Queued on the worker object: Qt drops what is still queued when it goes,
    // and a job stopped meanwhile is dropped on arrival.
    PostQueued(m_shared->receiver, [shared = m_shared, call = std::move(call)] {
        if (!shared->cancelled.load())
            call();
    });
}

ToolWorker::ToolWorker(QObject* window, bool usesToolStopEvent)
    : QObject(window), m_usesToolStopEvent(usesToolStopEvent)
{
}

ToolWorker::~ToolWorker()
{
    Stop();
}

void ToolWorker::Start(std::function<void(ToolTask&)> job)
{
    Stop();
    if (m_usesToolStopEvent)
        ToolStopEvent().Reset();
    m_shared = std::make_shared<ToolTask::Shared>(this, m_usesToolStopEvent);
    m_busy = true;
    m_thread = std::thread([shared = m_shared, job = std::move(job)] {
        ToolTask task(shared);
        bool failed = false;
        try {
            job(task);
        } catch (...) {
            failed = true;
        }
        {
            std::lock_guard lock(shared->mutex);
            shared->ended = true;
            shared->endedChanged.notify_all();
        }
        // Ended first, so that the window no longer sees the job running when
        // Finished arrives. Read on the window's thread, where the receiver is cut off.
        task.Post([shared, failed] {
            shared->receiver->m_busy = false;
            Q_EMIT shared->receiver->Finished(failed);
        });
    });
}

bool ToolWorker::IsRunning() const
{
    if (!m_shared)
        return false;
    std::lock_guard lock(m_shared->mutex);
    return !m_shared->ended;
}

bool ToolWorker::Stop(std::chrono::milliseconds timeout)
{
    m_busy = false;
    if (!m_shared)
        return true;
    bool ended;
    {
        std::unique_lock lock(m_shared->mutex);
        if (!m_shared->ended) {
            m_shared->cancelled.store(true);
            if (m_usesToolStopEvent)
                ToolStopEvent().Set();
            m_shared->pause.Resume();
            m_shared->endedChanged.wait_for(lock, timeout, [this] { return m_shared->ended; });
        }
        m_shared->cancelled.store(true);
        m_shared->receiver = nullptr;
        ended = m_shared->ended;
    }
    // A job that did not stop in time keeps running on its own data; it can
    // no longer reach the window.
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
    m_shared.reset();
    return ended;
}

void ToolWorker::Pause()
{
    if (m_shared)
        m_shared->pause.Pause();
}

void ToolWorker::Resume()
{
    if (m_shared)
        m_shared->pause.Resume();
}

}  // namespace quirlbax::ui
