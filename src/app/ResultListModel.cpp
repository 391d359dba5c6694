/*
 * Keeps result lines as spans into append-only text blocks and presents them as a two-column Qt
 * table of row number and line. Store copies each batch into the blocks. The batch is then either
 * appended or, for a sorted list that is not ranked, sorted and merged into place. QueueLines
 * defers batches, which AddQueuedLines feeds in slices until a deadline. Removals rebuild the
 * blocks through Reset and ranking reorders rows through Permute; both, like out-of-order merges,
 * bump m_revision so an order worked out for an older state can be recognised.
 */
#include "app/ResultListModel.h"

#include <algorithm>

#include "ui/QtText.h"

namespace quirlbax::ui {

namespace {

// Appending is cheap; a sorted slice costs a merge with the whole list, so
// sorted slices grow with the list to keep the total work near n log n, while
// one slice still fits comfortably between two repaints.
constexpr std::size_t kAppendSlice = 50000;
// A sorted slice is an eighth of the current row count, held in this range: 40,000 rows give
// 10,000, 200,000 give 25,000 and a million give 50,000.
constexpr std::size_t kMinSortedSlice = 10000;
constexpr std::size_t kMaxSortedSlice = 50000;

}  // namespace

ResultListModel::ResultListModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

int ResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    if (index.column() == NumberColumn) {
        if (role == Qt::DisplayRole)
            return QStringLiteral("%1 ").arg(index.row() + 1);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole)
        return FromCp1252(LineView(index.row()));
    return {};
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == NumberColumn ? QStringLiteral("Nr.") : m_lineHeading;
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const
{
    // The numbering only follows the lines; it cannot be marked itself.
    if (index.column() == NumberColumn)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

ResultListModel::Span ResultListModel::TextBlocks::Add(std::string_view text)
{
    // A new block opens when none exists or the text does not fit in the rest of the last one; the
    // unused tail of that block stays empty, since blocks never move or grow.
    if (m_blocks.empty() || m_lastUsed + text.size() > m_lastSize) {
        // A line longer than a megabyte gets a block of exactly its own size.
        m_lastSize = std::max(kBlockSize, text.size());
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_lastSize));
        m_lastUsed = 0;
    }
    // Arrival is left 0 here; each caller fills it in.
    const Span span{static_cast<std::uint32_t>(m_blocks.size() - 1), static_cast<std::uint32_t>(m_lastUsed),
                    static_cast<std::uint32_t>(text.size()), 0};
    std::copy(text.begin(), text.end(), m_blocks.back().get() + m_lastUsed);
    m_lastUsed += text.size();
    return span;
}

std::vector<ResultListModel::Span> ResultListModel::Store(std::vector<std::string>::iterator first,
                                                          std::vector<std::string>::iterator last)
{
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(last - first));
    for (auto line = first; line != last; ++line) {
        spans.push_back(m_text.Add(*line));
        spans.back().arrival = m_nextArrival++;
        std::string().swap(*line);  // the batch's copy is no longer needed
    }
    return spans;
}

void ResultListModel::AddLines(std::vector<std::string>&& lines, bool sorted)
{
    if (lines.empty())
        return;
    std::vector<Span> spans = Store(lines.begin(), lines.end());
    // While ranked, sorted batches are appended rather than merged, so the ranked order stays
    // intact; RestoreListOrder later re-sorts by text and arrival.
    if (sorted && !m_ranked)
        Merge(std::move(spans));
    else
        Append(spans);
}

void ResultListModel::Append(const std::vector<Span>& spans)
{
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(spans.size()) - 1);
    m_rows.insert(m_rows.end(), spans.begin(), spans.end());
    endInsertRows();
}

// The new lines are sorted and appended, then merged into place as one
// change of layout; marks and the current row move with their lines.
void ResultListModel::Merge(std::vector<Span>&& spans)
{
    const auto less = [this](Span a, Span b) { return Less(a, b); };
    std::stable_sort(spans.begin(), spans.end(), less);
    const auto oldCount = static_cast<std::ptrdiff_t>(m_rows.size());
    // If the smallest new line is not below the last present one, the appended rows already
    // continue the order, so no layout change or revision bump is needed: present [a, c] with new
    // [c, d] is a plain append.
    const bool inOrder = oldCount == 0 || !Less(spans.front(), m_rows.back());
    Append(spans);
    if (inOrder)
        return;

    ++m_revision;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const auto oldBegin = m_rows.begin();
    const auto newBegin = m_rows.begin() + oldCount;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // New places for persistent indexes (marks, current row) are computed from the still unmerged
    // layout, so this must run before inplace_merge. An old row moves down by the count of new
    // lines strictly below it; a new row lands at its place among the new lines plus the count of
    // old lines not above it. With old [a, c] and new [b, c], old c goes to 1 + 1 = 2, new b to 0
    // + 1 = 1 and new c to 1 + 2 = 3, giving [a, b, c, c].
    for (const QModelIndex& index : before) {
        const auto row = static_cast<std::ptrdiff_t>(index.row());
        std::ptrdiff_t newRow;
        if (row < oldCount)  // new lines equal to an old one go after it
            newRow = row + (std::lower_bound(newBegin, m_rows.end(), m_rows[row], less) - newBegin);
        else
            newRow = (row - oldCount) + (std::upper_bound(oldBegin, newBegin, m_rows[row], less) - oldBegin);
        after.append(createIndex(static_cast<int>(newRow), index.column()));
    }
    // inplace_merge is stable and puts old lines before equal new ones, which matches the
    // lower_bound and upper_bound choices above.
    std::inplace_merge(oldBegin, newBegin, m_rows.end(), less);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultListModel::QueueLines(std::vector<std::string>&& lines, bool sorted)
{
    if (lines.empty())
        return;
    m_queuedCount += lines.size();
    m_queue.push_back({std::move(lines), 0, sorted});
}

std::size_t ResultListModel::SliceSize(const Batch& batch) const
{
    if (!batch.sorted)
        return kAppendSlice;
    return std::clamp(m_rows.size() / 8, kMinSortedSlice, kMaxSortedSlice);
}

void ResultListModel::AddSlice(Batch& batch, std::size_t count)
{
    const auto first = batch.lines.begin() + static_cast<std::ptrdiff_t>(batch.next);
    std::vector<Span> spans = Store(first, first + static_cast<std::ptrdiff_t>(count));
    batch.next += count;
    m_queuedCount -= count;
    if (batch.sorted && !m_ranked)
        Merge(std::move(spans));
    else
        Append(spans);
}

void ResultListModel::AddQueuedLines(std::chrono::steady_clock::time_point deadline)
{
    while (!m_queue.empty()) {
        Batch& batch = m_queue.front();
        // Takes at most one slice from the front batch. At least one slice goes in per call even
        // if the deadline has already passed, because the time is checked only afterwards.
        AddSlice(batch, std::min(SliceSize(batch), batch.lines.size() - batch.next));
        if (batch.next == batch.lines.size())
            m_queue.pop_front();
        if (std::chrono::steady_clock::now() >= deadline)
            return;
    }
}

void ResultListModel::AddAllQueuedLines()
{
    while (!m_queue.empty()) {
        Batch& batch = m_queue.front();
        // Each batch's remaining lines go in as one slice, however large.
        AddSlice(batch, batch.lines.size() - batch.next);
        m_queue.pop_front();
    }
}

void ResultListModel::Clear()
{
    m_ranked = false;
    m_queue.clear();
    m_queuedCount = 0;
    Reset({});
}

void ResultListModel::Reset(const Rows& rows)
{
    // Only the given rows' texts are copied into new blocks, so room held by dropped lines is
    // given back; arrival numbers are carried over so the list order can still be restored.
    TextBlocks text;
    Rows fresh;
    for (Span span : rows) {
        fresh.push_back(text.Add(Text(span)));
        fresh.back().arrival = span.arrival;
    }
    ++m_revision;
    beginResetModel();
    m_text = std::move(text);
    m_rows = std::move(fresh);
    endResetModel();
}

void ResultListModel::KeepRows(const std::vector<int>& rows)
{
    Rows kept;
    for (int row : rows)
        kept.push_back(m_rows[static_cast<std::size_t>(row)]);
    Reset(kept);
}

void ResultListModel::RemoveRows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    Rows kept;
    auto removed = rows.begin();
    // rows must be ascending and distinct, because a single cursor walks them alongside the rows
    // and advances only on a match.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (removed != rows.end() && static_cast<std::size_t>(*removed) == row) {
            ++removed;
            continue;
        }
        kept.push_back(m_rows[row]);
    }
    Reset(kept);
}

std::string ResultListModel::JoinedLines() const
{
    std::size_t size = 0;
    // The exact size, each line plus its '\n', is reserved first so the joined string is built
    // without regrowing.
    for (Span span : m_rows)
        size += span.length + 1;
    std::string joined;
    joined.reserve(size);
    for (Span span : m_rows) {
        joined += Text(span);
        joined += '\n';
    }
    return joined;
}

void ResultListModel::ApplyRankOrder(const std::vector<std::uint32_t>& order)
{
    m_ranked = true;
    Permute(order);
}

void ResultListModel::Permute(const std::vector<std::uint32_t>& order)
{
    // newRowOf maps each old row to its new one so persistent indexes can follow. order must name
    // each row in [0, order.size()) once; rows from order.size() on keep their relative order
    // behind them.
    std::vector<std::uint32_t> newRowOf(m_rows.size());
    Rows rows;
    for (std::uint32_t oldRow : order) {
        newRowOf[oldRow] = static_cast<std::uint32_t>(rows.size());
        rows.push_back(m_rows[oldRow]);
    }
    for (std::size_t oldRow = order.size(); oldRow < m_rows.size(); ++oldRow) {
        newRowOf[oldRow] = static_cast<std::uint32_t>(rows.size());
        rows.push_back(m_rows[oldRow]);
    }
    ++m_revision;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(createIndex(static_cast<int>(newRowOf[static_cast<std::size_t>(index.row())]), index.column()));
    m_rows = std::move(rows);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultListModel::RestoreListOrder(bool sorted)
{
    m_ranked = false;
    std::vector<std::uint32_t> byListOrder(m_rows.size());
    for (std::uint32_t row = 0; row < byListOrder.size(); ++row)
        byListOrder[row] = row;
    // Row numbers are sorted rather than spans, which yields the permutation Permute expects. When
    // sorted, equal texts fall back to arrival; otherwise arrival alone decides.
    std::sort(byListOrder.begin(), byListOrder.end(), [this, sorted](std::uint32_t a, std::uint32_t b) {
        const Span x = m_rows[a];
        const Span y = m_rows[b];
        if (sorted && Text(x) != Text(y))
            return Text(x) < Text(y);
        return x.arrival < y.arrival;
    });
    Permute(byListOrder);
}

}  // namespace quirlbax::ui
