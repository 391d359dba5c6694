#pragma once
// Carries a worker's view updates to the window's thread. Calls from a worker
// are queued and replayed in order by Drain(), with consecutive result lines
// handed over as one batch and repeated field updates folded into the latest
// value, so a million results do not mean a million repaints. Calls made on
// the window's thread go straight through: what a worker does while the
// window is busy in a handler (the stop routine) shows after that handler, at
// the next drain. A handler that must not be painted over by older updates
// drains first.

#include <condition_variable>
#include <functional>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/SearchView.h"

namespace quirlbax {

class SearchViewQueue final : public SearchView {
public:
    // Constructed on the window's thread; target is the window.
    explicit SearchViewQueue(SearchView& target);

    // On the window's thread: replays everything queued so far.
    void Drain();
    // The window goes away: nothing reaches it any more, and a worker waiting
    // for an answer gets kAnswerOk at once.
    void Disconnect();

    void SetNumber(DisplayField field, std::uint64_t value) override;
    void SetText(DisplayField field, const std::string& text) override;
    void SetStatus(const std::string& text) override;
    void EnableCommand(Command command, bool enabled) override;
    void SetProgressRange(int maximum) override;
    void SetProgress(int position) override;
    void AddResultLine(const std::string& line, bool sorted) override;
    void AddResultLines(std::vector<std::string>&& lines, bool sorted) override;
    void ClearResults() override;
    void WriteInputs(const std::string& startString, const std::string& presets,
                     const std::string& exceptions) override;
    void FocusInput(InputField field, bool selectAll) override;
    int ShowMessage(const std::string& text, MessageKind kind) override;
    // Calls the wake-up (see SetWakeUp) unless the window has gone.
    void WorkerEnded() override;

    // wake is called on the worker's thread when it ends, so that the window
    // can show the end of a run at once instead of at its next drain.
    void SetWakeUp(std::function<void()> wake);

private:
    struct NumberOp { DisplayField field; std::uint64_t value; };
    struct TextOp { DisplayField field; std::string text; };
    struct ProgressOp { int position; };
    struct LinesOp { std::vector<std::string> lines; bool sorted; };
    struct MessageOp { std::string text; MessageKind kind; int* answer; bool* answered; };
    struct CallOp { std::function<void(SearchView&)> call; };
    using Op = std::variant<NumberOp, TextOp, ProgressOp, LinesOp, MessageOp, CallOp>;

    bool OnOwnerThread() const { return std::this_thread::get_id() == m_owner; }
    // Queues op; folds it into an earlier update of the same field when nothing
    // that must keep its place (status, switches, messages) came in between.
    void Push(Op op, int foldKey);
    void PushCall(std::function<void(SearchView&)> call);
    void Replay(Op& op);

    static constexpr int kNoFold = -1;
    static constexpr int kLinesKey = 1000;
    static constexpr int kProgressKey = 1001;

    SearchView& m_target;
    const std::thread::id m_owner;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    std::vector<Op> m_ops;
    std::map<int, std::size_t> m_foldable;  // fold key -> index in m_ops
    bool m_connected = true;
    std::function<void()> m_wake;
    bool m_draining = false;
};

}  // namespace quirlbax
