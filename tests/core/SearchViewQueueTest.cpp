/*
 * Tests a queue that sits between a search worker thread and a SearchView window. Calls made on
 * the worker thread are stored and reach the window only when Drain runs on the test's own thread,
 * while calls made on that thread go to the window at once. The tests check several things: the
 * replay order, how result lines merge into AddResultLines batches, and how repeated number and
 * progress updates fold into their last value. They also check that a worker's question blocks
 * until a drain answers it, and that Disconnect drops updates, releases a waiting worker and stops
 * wake-ups.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/SearchViewQueue.h"
#include "TestSupport.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// Counts the batches a window receives.
class BatchCountingView final : public SearchView {
public:
    // The field is logged as its integer value, so the expectations below name
    // DisplayField::Combinations as "number 7".
    void SetNumber(DisplayField field, std::uint64_t value) override { log.push_back("number " + std::to_string(static_cast<int>(field)) + "=" + std::to_string(value)); }
    void SetText(DisplayField, const std::string& text) override { log.push_back("text " + text); }
    void SetStatus(const std::string& text) override { log.push_back("status " + text); }
    void EnableCommand(Command, bool enabled) override { log.push_back(enabled ? "enable" : "disable"); }
    void SetProgressRange(int) override {}
    void SetProgress(int position) override { log.push_back("progress " + std::to_string(position)); }
    // Any single-line delivery fails the test, because the queue must hand over result lines only
    // through AddResultLines.
    void AddResultLine(const std::string&, bool) override { ADD_FAILURE() << "lines arrive in batches"; }
    // The batch size is logged and the lines are moved into results, so a test can check both how
    // many batches arrived and their content.
    void AddResultLines(std::vector<std::string>&& lines, bool) override
    {
        log.push_back("batch " + std::to_string(lines.size()));
        for (std::string& line : lines)
            results.push_back(std::move(line));
    }
    void ClearResults() override { log.push_back("clear"); }
    void WriteInputs(const std::string&, const std::string&, const std::string&) override {}
    void FocusInput(InputField, bool) override {}
    // Always answers kAnswerYes, so a test can tell the window's answer apart from the kAnswerOk a
    // disconnected worker receives.
    int ShowMessage(const std::string& text, MessageKind) override
    {
        log.push_back("message " + text);
        return kAnswerYes;
    }
    std::vector<std::string> log;
    std::vector<std::string> results;
};

}  // namespace

// Traces the merging of a worker's updates. The 1000 lines between the two statuses merge into one
// batch of 1000. The 1000 SetNumber and SetProgress calls each fold to their last value, 999, and
// appear after that batch. The status "zwei" ends the run, so "LAST" forms a new batch of 1.
TEST(SearchViewQueue, ReplaysWorkerUpdatesInOrderWithBatchesAndFoldedFields)
{
    BatchCountingView window;
    SearchViewQueue queue(window);
    std::thread worker([&] {
        queue.SetStatus("eins");
        for (int i = 0; i < 1000; ++i) {
            queue.AddResultLine("LINE" + std::to_string(i), false);
            queue.SetNumber(DisplayField::Combinations, static_cast<std::uint64_t>(i));
            queue.SetProgress(i);
        }
        queue.SetStatus("zwei");
        queue.AddResultLine("LAST", false);
    });
    // Joining first ensures every worker call is already queued before the emptiness check and the
    // single Drain.
    worker.join();
    EXPECT_TRUE(window.log.empty());  // nothing reaches the window before it drains
    queue.Drain();
    EXPECT_EQ(window.log, (std::vector<std::string>{"status eins", "batch 1000", "number 7=999", "progress 999",
                                                    "status zwei", "batch 1"}));
    ASSERT_EQ(window.results.size(), 1001u);
    EXPECT_EQ(window.results[500], "LINE500");
}

// A window handler's own updates take effect at once; what the worker does
// meanwhile shows after the handler, at the next drain (so "&A" during the
// candidate search ends with the worker's "Suche abgebrochen.").
TEST(SearchViewQueue, CallsOnTheWindowThreadGoStraightThroughAndTheWorkersFollow)
{
    BatchCountingView window;
    SearchViewQueue queue(window);
    // The worker's status is queued, while the direct call reaches the window immediately; the
    // drain then appends the worker's status after it.
    std::thread([&] { queue.SetStatus("vom Worker"); }).join();
    queue.SetStatus("vom Fenster");
    EXPECT_EQ(window.log, (std::vector<std::string>{"status vom Fenster"}));
    queue.Drain();
    EXPECT_EQ(window.log, (std::vector<std::string>{"status vom Fenster", "status vom Worker"}));
}

TEST(SearchViewQueue, AWorkerWaitsForTheAnswerToItsQuestion)
{
    BatchCountingView window;
    SearchViewQueue queue(window);
    // The worker blocks inside ShowMessage until the window thread drains, so the loop keeps
    // draining until the future is ready.
    auto answer = std::async(std::launch::async, [&] { return queue.ShowMessage("Frage?", MessageKind::Question); });
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        queue.Drain();
    EXPECT_EQ(answer.get(), kAnswerYes);
    EXPECT_EQ(window.log, (std::vector<std::string>{"message Frage?"}));
}

TEST(SearchViewQueue, DisconnectingReleasesAWaitingWorkerAndDropsUpdates)
{
    BatchCountingView window;
    SearchViewQueue queue(window);
    auto answer = std::async(std::launch::async, [&] {
        queue.AddResultLine("X", false);
        return queue.ShowMessage("Zeitlimit", MessageKind::Information);
    });
    // Disconnect is repeated because the worker may not have reached ShowMessage yet. Once
    // released, the worker gets kAnswerOk without the window being asked.
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        queue.Disconnect();
    }
    EXPECT_EQ(answer.get(), kAnswerOk);
    // After Disconnect, a direct call from the window thread is dropped as well, and so is the
    // worker's queued line "X".
    queue.SetStatus("später");
    queue.Drain();
    EXPECT_TRUE(window.log.empty());
}

TEST(SearchViewQueue, TheEndOfAWorkerWakesTheWindowUntilItHasGone)
{
    BatchCountingView window;
    SearchViewQueue queue(window);
    int wakeUps = 0;
    // Each WorkerEnded call triggers the wake-up callback while connected; after Disconnect the
    // second call leaves the count at 1.
    queue.SetWakeUp([&] { ++wakeUps; });
    std::thread([&] { queue.WorkerEnded(); }).join();
    EXPECT_EQ(wakeUps, 1);
    queue.Disconnect();
    std::thread([&] { queue.WorkerEnded(); }).join();
    EXPECT_EQ(wakeUps, 1);
}
