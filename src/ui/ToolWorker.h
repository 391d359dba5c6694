#pragma once
// The one way a tool window (lookups, construction kit, games, download) runs
// work off its thread: the tool stop event is reset before a job starts; the
// job tests it once per item and reports back through Post(); stopping sets
// the event, waits a bounded time and cuts the job off, so nothing it posts
// later reaches the window, even when the window is already gone.

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quirlbax::ui {

// Runs call on receiver's thread, queued; from any thread. Dropped when
// receiver goes first. The one way a worker thread hands work to a window.
void PostQueued(QObject* receiver, std::function<void()> call);

// What a job sees of its worker. Its inputs must be its own (copied or
// shared): a job that does not stop in time outlives its window.
class ToolTask {
public:
    // Tests the tool stop event (and passes the pause gate). Once it has
    // found the event set, or the worker was stopped, it answers true for good.
    bool StopRequested();
    // Runs call on the window's thread, unless the job has been stopped or
    // the window closed by then.
    void Post(std::function<void()> call);

private:
    friend class ToolWorker;
    struct Shared;
    explicit ToolTask(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    std::shared_ptr<Shared> m_shared;
    bool m_stopSeen = false;
};

class ToolWorker final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kCloseWait{1000};

    // window: the window the job reports to; the worker is its child.
    // Work that is no tool of its own (sorting the main window's result list)
    // leaves the tool stop event alone, so that it neither stops nor is
    // stopped by a tool window's job: it is stopped by Stop() only.
    explicit ToolWorker(QObject* window, bool usesToolStopEvent = true);
    // Stops a running job with the bounded wait.
    ~ToolWorker() override;

    // Stops a job still running, resets the tool stop event and runs job on a
    // new thread. An exception that leaves job ends it as failed.
    void Start(std::function<void(ToolTask&)> job);
    bool IsRunning() const;
    // Running, or with reports still on their way: true from Start until
    // Finished has been sent or the job was stopped. What a window asks
    // before it treats the job's result as shown.
    bool IsBusy() const { return m_busy; }
    // Sets the tool stop event, waits at most timeout for the job to end and
    // cuts it off either way. True when it ended in time.
    bool Stop(std::chrono::milliseconds timeout = kCloseWait);
    // Holds the job at its next stop test while a question is open.
    void Pause();
    void Resume();

Q_SIGNALS:
    // On the window's thread after everything the job posted; not sent for a
    // job that was stopped. failed: an exception ended it.
    void Finished(bool failed);

private:
    std::shared_ptr<ToolTask::Shared> m_shared;
    std::thread m_thread;
    bool m_usesToolStopEvent;
    bool m_busy = false;  // only touched on the window's thread
};

}  // namespace quirlbax::ui
