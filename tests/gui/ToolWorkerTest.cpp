// The tool windows' worker: reports arrive in order and only while the job
// is current; stopping is bounded and cuts a stubborn job off for good.

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/StopSignal.h"
#include "ui/ToolWorker.h"

using namespace quirlbax;
using namespace quirlbax::ui;
using namespace std::chrono_literals;

// Each worker is parented to a plain QObject, so it is deleted together with that object.
class ToolWorkerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportsArriveInOrderThenFinished()
    {
        QObject window;
        auto* worker = new ToolWorker(&window);
        auto received = std::make_shared<QList<int>>();
        QSignalSpy finished(worker, &ToolWorker::Finished);
        // Post hands a closure from the job's thread back to the worker's thread to run later;
        // here each closure appends its own number.
        worker->Start([received](ToolTask& task) {
            for (int i = 0; i < 100 && !task.StopRequested(); ++i)
                task.Post([received, i] { received->append(i); });
        });
        // The job's thread ends before its reports are shown: busy until then.
        while (worker->IsRunning())
            std::this_thread::sleep_for(1ms);
        // No events have been processed yet, so the reports are still queued and the worker still
        // counts as busy.
        QVERIFY(worker->IsBusy());
        // finished.wait runs the event loop, which delivers the 100 reports and then Finished.
        QVERIFY(finished.wait(5000));
        QVERIFY(!worker->IsBusy());
        // false means the job did not fail; a thrown exception gives true below.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(received->size(), 100);
        QVERIFY(std::is_sorted(received->begin(), received->end()));
        QVERIFY(!worker->IsRunning());
    }

    void stopEndsAJobAtItsNextTestAndDropsItsReports()
    {
        QObject window;
        auto* worker = new ToolWorker(&window);
        auto received = std::make_shared<std::atomic<int>>(0);
        auto tests = std::make_shared<std::atomic<int>>(0);
        QSignalSpy finished(worker, &ToolWorker::Finished);
        worker->Start([received, tests](ToolTask& task) {
            while (!task.StopRequested()) {
                ++*tests;
                task.Post([received] { ++*received; });
            }
            // Once seen, the stop stays seen, though the event itself is cleared.
            if (!task.StopRequested() || ToolStopEvent().IsSet())
                task.Post([received] { *received = -1000000; });
        });
        // Waits until the job is well into its loop before stopping it.
        QTRY_VERIFY(*tests > 10);
        // Stop returns true when the job ended within its wait.
        QVERIFY(worker->Stop());
        QVERIFY(!worker->IsRunning());
        QVERIFY(!worker->IsBusy());
        // Processing events gives any queued report the chance to run. The sentinel never arriving
        // and no Finished signal show that the stopped job's reports were dropped.
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QVERIFY(*received >= 0);
        QCOMPARE(finished.count(), 0);
    }

    void aStubbornJobIsCutOffAfterTheBoundedWait()
    {
        // Held in a unique_ptr so the owner can be destroyed while the job still runs.
        auto window = std::make_unique<QObject>();
        auto* worker = new ToolWorker(window.get());
        auto release = std::make_shared<std::atomic<bool>>(false);
        auto lateCalls = std::make_shared<std::atomic<int>>(0);
        worker->Start([release, lateCalls](ToolTask& task) {
            // The job ignores StopRequested and waits only for release.
            while (!*release)
                std::this_thread::sleep_for(1ms);
            task.Post([lateCalls] { ++*lateCalls; });
        });
        // The job never checks the stop, so Stop gives up after 50 ms and returns false.
        QVERIFY(!worker->Stop(50ms));
        // The window goes while the job still runs; what it posts then is lost.
        window.reset();
        *release = true;
        QTest::qWait(50);
        QCoreApplication::processEvents();
        // Zero: the cut-off job's late Post never ran.
        QCOMPARE(lateCalls->load(), 0);
    }

    void anExceptionEndsTheJobAsFailed()
    {
        QObject window;
        auto* worker = new ToolWorker(&window);
        QSignalSpy finished(worker, &ToolWorker::Finished);
        // Finished carries true for a job that threw.
        worker->Start([](ToolTask&) { throw std::runtime_error("kaputt"); });
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), true);
    }

    void aNewStartStopsTheRunningJobFirst()
    {
        QObject window;
        auto* worker = new ToolWorker(&window);
        auto firstStopped = std::make_shared<std::atomic<bool>>(false);
        worker->Start([firstStopped](ToolTask& task) {
            while (!task.StopRequested())
                std::this_thread::sleep_for(1ms);
            *firstStopped = true;
        });
        // The spy is made after the first Start, so what it records belongs to the second job.
        QSignalSpy finished(worker, &ToolWorker::Finished);
        auto secondRan = std::make_shared<bool>(false);
        worker->Start([secondRan](ToolTask& task) { task.Post([secondRan] { *secondRan = true; }); });
        // Checked right after the second Start returns, so Start waited until the first job had
        // seen its stop.
        QVERIFY(*firstStopped);
        QVERIFY(finished.wait(5000));
        QVERIFY(*secondRan);
    }

    // The result list's sorting runs beside the tool windows' jobs: neither
    // stops the other through the shared event, and it still stops by Stop().
    void aWorkerWithoutTheToolStopEventLeavesToolJobsAlone()
    {
        QObject window;
        auto* tool = new ToolWorker(&window);
        // false: this worker does not take part in the shared ToolStopEvent.
        auto* sorter = new ToolWorker(&window, false);
        auto toolStopped = std::make_shared<std::atomic<bool>>(false);
        auto sorterTests = std::make_shared<std::atomic<int>>(0);
        tool->Start([toolStopped](ToolTask& task) {
            while (!task.StopRequested())
                std::this_thread::sleep_for(1ms);
            *toolStopped = true;
        });
        sorter->Start([sorterTests](ToolTask& task) {
            while (!task.StopRequested()) {
                ++*sorterTests;
                std::this_thread::sleep_for(1ms);
            }
        });
        QTRY_VERIFY(*sorterTests > 5);
        // Stopping the sorter leaves the tool job running, so the sorter's stop did not set the
        // shared event.
        QVERIFY(sorter->Stop());
        QVERIFY(tool->IsRunning());
        QVERIFY(!*toolStopped);
        ToolStopEvent().Set();  // as a tool window's stop does
        QTRY_VERIFY(*toolStopped);
        auto rounds = std::make_shared<std::atomic<int>>(0);
        sorter->Start([rounds](ToolTask& task) {
            while (!task.StopRequested() && *rounds < 20) {
                ++*rounds;
                std::this_thread::sleep_for(1ms);
            }
        });
        // The shared event is set again, but the sorter ignores it and completes its 20 rounds.
        ToolStopEvent().Set();
        QTRY_COMPARE(rounds->load(), 20);
        // Clears the shared event so it does not stay set after this test.
        ToolStopEvent().Reset();
    }
};

QTEST_MAIN(ToolWorkerTest)
#include "ToolWorkerTest.moc"
