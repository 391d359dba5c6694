/*
 * Queues the view calls a worker thread makes and replays them on the thread that built the queue.
 * Push appends each op under the mutex, folding field updates and result batches into an earlier
 * op with the same key. Drain swaps the queue out and replays it without holding the lock. A
 * worker's ShowMessage blocks until Replay has shown the message and stored its answer, or until
 * Disconnect answers every pending message with kAnswerOk and drops the rest.
 */
#include "engine/SearchViewQueue.h"

namespace quirlbax {

SearchViewQueue::SearchViewQueue(SearchView& target) : m_target(target), m_owner(std::this_thread::get_id()) {}

void SearchViewQueue::Drain()
{
    if (m_draining)
        return;  // a message box opened by the replay runs its own event loop
    m_draining = true;
    // The loop repeats until the queue is empty, so ops pushed while a batch is replayed are shown
    // in the same drain; the lock is released before replaying, which Replay needs because it
    // locks the mutex to store a message's answer.
    for (;;) {
        std::vector<Op> ops;
        {
            std::lock_guard lock(m_mutex);
            if (m_ops.empty() || !m_connected)
                break;
            ops.swap(m_ops);
            // The fold map holds indices into m_ops, which are stale after the swap, so later
            // updates start new entries.
            m_foldable.clear();
        }
        for (Op& op : ops)
            Replay(op);
    }
    m_draining = false;
}

void SearchViewQueue::SetWakeUp(std::function<void()> wake)
{
    std::lock_guard lock(m_mutex);
    m_wake = std::move(wake);
}

void SearchViewQueue::WorkerEnded()
{
    std::lock_guard lock(m_mutex);
    // The wake-up runs under the mutex, so it cannot run after Disconnect has returned.
    if (m_connected && m_wake)
        m_wake();
}

void SearchViewQueue::Disconnect()
{
    std::lock_guard lock(m_mutex);
    m_connected = false;
    // The answer pointers lie in a worker's frame that stays alive while it waits in ShowMessage;
    // setting them and notifying releases it.
    for (Op& op : m_ops)
        if (auto* message = std::get_if<MessageOp>(&op)) {
            *message->answer = kAnswerOk;
            *message->answered = true;
        }
    m_ops.clear();
    m_foldable.clear();
    m_answered.notify_all();
}

void SearchViewQueue::Replay(Op& op)
{
    if (auto* number = std::get_if<NumberOp>(&op)) {
        m_target.SetNumber(number->field, number->value);
    } else if (auto* text = std::get_if<TextOp>(&op)) {
        m_target.SetText(text->field, text->text);
    } else if (auto* progress = std::get_if<ProgressOp>(&op)) {
        m_target.SetProgress(progress->position);
    } else if (auto* lines = std::get_if<LinesOp>(&op)) {
        m_target.AddResultLines(std::move(lines->lines), lines->sorted);
    } else if (auto* message = std::get_if<MessageOp>(&op)) {
        const int answer = m_target.ShowMessage(message->text, message->kind);
        // Written under the mutex that the waiting worker's predicate reads.
        std::lock_guard lock(m_mutex);
        *message->answer = answer;
        *message->answered = true;
        m_answered.notify_all();
    } else {
        std::get<CallOp>(op).call(m_target);
    }
}

void SearchViewQueue::Push(Op op, int foldKey)
{
    std::lock_guard lock(m_mutex);
    if (!m_connected)
        return;
    // An op that must keep its place ends all folding, so no later update moves ahead of it, e.g.
    // a status shown between two combination counts.
    if (foldKey == kNoFold) {
        m_foldable.clear();
        m_ops.push_back(std::move(op));
        return;
    }
    const auto earlier = m_foldable.find(foldKey);
    if (earlier == m_foldable.end()) {
        m_foldable[foldKey] = m_ops.size();
        m_ops.push_back(std::move(op));
        return;
    }
    // For example, Combinations 5 then 9 with nothing between leave one NumberOp of 9 at the first
    // one's place; line batches are appended in order.
    Op& target = m_ops[earlier->second];
    if (auto* lines = std::get_if<LinesOp>(&op)) {
        auto& batch = std::get<LinesOp>(target).lines;
        batch.insert(batch.end(), std::make_move_iterator(lines->lines.begin()),
                     std::make_move_iterator(lines->lines.end()));
    } else {
        target = std::move(op);
    }
}

void SearchViewQueue::PushCall(std::function<void(SearchView&)> call)
{
    // On the window's thread the call runs at once, or is dropped once disconnected.
    if (OnOwnerThread()) {
        if (m_connected)
            call(m_target);
        return;
    }
    Push(CallOp{std::move(call)}, kNoFold);
}

void SearchViewQueue::SetNumber(DisplayField field, std::uint64_t value)
{
    if (OnOwnerThread())
        return PushCall([=](SearchView& v) { v.SetNumber(field, value); });
    Push(NumberOp{field, value}, static_cast<int>(field));
}

void SearchViewQueue::SetText(DisplayField field, const std::string& text)
{
    if (OnOwnerThread())
        return PushCall([=](SearchView& v) { v.SetText(field, text); });
    Push(TextOp{field, text}, 100 + static_cast<int>(field));
}

void SearchViewQueue::SetProgress(int position)
{
    if (OnOwnerThread())
        return PushCall([=](SearchView& v) { v.SetProgress(position); });
    Push(ProgressOp{position}, kProgressKey);
}

void SearchViewQueue::AddResultLine(const std::string& line, bool sorted)
{
    // A single line becomes a one-line batch so it can fold with neighbouring batches.
    AddResultLines(std::vector<std::string>{line}, sorted);
}

void SearchViewQueue::AddResultLines(std::vector<std::string>&& lines, bool sorted)
{
    if (OnOwnerThread()) {
        if (m_connected)
            m_target.AddResultLines(std::move(lines), sorted);
        return;
    }
    // Sorted and appended lines never share a run, so the flag is part of the key.
    Push(LinesOp{std::move(lines), sorted}, kLinesKey + (sorted ? 10 : 0));
}

void SearchViewQueue::SetStatus(const std::string& text)
{
    PushCall([=](SearchView& v) { v.SetStatus(text); });
}

void SearchViewQueue::EnableCommand(Command command, bool enabled)
{
    PushCall([=](SearchView& v) { v.EnableCommand(command, enabled); });
}

void SearchViewQueue::SetProgressRange(int maximum)
{
    PushCall([=](SearchView& v) { v.SetProgressRange(maximum); });
}

void SearchViewQueue::ClearResults()
{
    PushCall([](SearchView& v) { v.ClearResults(); });
}

void SearchViewQueue::WriteInputs(const std::string& startString, const std::string& presets,
                                  const std::string& exceptions)
{
    PushCall([=](SearchView& v) { v.WriteInputs(startString, presets, exceptions); });
}

void SearchViewQueue::FocusInput(InputField field, bool selectAll)
{
    PushCall([=](SearchView& v) { v.FocusInput(field, selectAll); });
}

int SearchViewQueue::ShowMessage(const std::string& text, MessageKind kind)
{
    // The window's thread cannot wait for its own drain, so it shows the message directly.
    if (OnOwnerThread())
        return m_connected ? m_target.ShowMessage(text, kind) : kAnswerOk;
    int answer = kAnswerOk;
    bool answered = false;
    // If the queue is already disconnected nothing is queued, and the wait below ends at once with
    // kAnswerOk.
    Push(MessageOp{text, kind, &answer, &answered}, kNoFold);
    std::unique_lock lock(m_mutex);
    // The predicate also checks m_connected, so Disconnect releases a waiting worker even if its
    // message was never shown.
    m_answered.wait(lock, [&] { return answered || !m_connected; });
    return answer;
}

}  // namespace quirlbax
