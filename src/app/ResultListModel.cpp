#include "app/ResultListModel.h"

#include <algorithm>

#include "ui/QtText.h"

namespace quirlbax::ui {

namespace {

// Appended lines are cheap; sorted ones cost a merge with the whole list, so
// their slices grow with the list to keep the total work near n log n while
// one slice still fits comfortably between two repaints.
constexpr std::size_t kAppendSlice = 50000;
constexpr std::size_t kMinSortedSlice = 20000;
constexpr std::size_t kMaxSortedSlice = 100000;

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
        return FromCp1252(Line(index.row()));
    return {};
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == NumberColumn ? QStringLiteral("Nr.") : QStringLiteral("Anagramm");
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const
{
    // The numbering only follows the lines; it cannot be marked itself.
    if (index.column() == NumberColumn)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ResultListModel::AddLines(std::vector<std::string>&& lines, bool sorted)
{
    if (lines.empty())
        return;
    if (sorted)
        Merge(std::move(lines));
    else
        Append(std::move(lines));
}

void ResultListModel::Append(std::vector<std::string>&& lines)
{
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(lines.size()) - 1);
    m_lines.insert(m_lines.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    endInsertRows();
}

// The batch is sorted and appended, then merged into place as one change of
// layout; marks and the current row move with their lines.
void ResultListModel::Merge(std::vector<std::string>&& lines)
{
    std::stable_sort(lines.begin(), lines.end());
    const auto oldCount = static_cast<std::ptrdiff_t>(m_lines.size());
    const bool inOrder = oldCount == 0 || m_lines.back() <= lines.front();
    Append(std::move(lines));
    if (inOrder)
        return;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const auto oldBegin = m_lines.begin();
    const auto batchBegin = m_lines.begin() + oldCount;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const auto row = static_cast<std::ptrdiff_t>(index.row());
        std::ptrdiff_t newRow;
        if (row < oldCount) {
            // Batch lines equal to an old line go after it.
            newRow = row + (std::lower_bound(batchBegin, m_lines.end(), m_lines[row]) - batchBegin);
        } else {
            newRow = (row - oldCount) + (std::upper_bound(oldBegin, batchBegin, m_lines[row]) - oldBegin);
        }
        after.append(createIndex(static_cast<int>(newRow), index.column()));
    }
    std::inplace_merge(oldBegin, batchBegin, m_lines.end());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultListModel::QueueLines(std::vector<std::string>&& lines, bool sorted)
{
    if (lines.empty())
        return;
    // Consecutive batches of the same kind share one slice run.
    if (!m_queue.empty() && m_queue.back().sorted == sorted) {
        Batch& last = m_queue.back();
        last.lines.insert(last.lines.end(), std::make_move_iterator(lines.begin()),
                          std::make_move_iterator(lines.end()));
        return;
    }
    m_queue.push_back({std::move(lines), 0, sorted});
}

std::size_t ResultListModel::SliceSize(const Batch& batch) const
{
    if (!batch.sorted)
        return kAppendSlice;
    return std::clamp(m_lines.size() / 8, kMinSortedSlice, kMaxSortedSlice);
}

void ResultListModel::AddQueuedLines(std::chrono::steady_clock::time_point deadline)
{
    while (!m_queue.empty()) {
        Batch& batch = m_queue.front();
        const std::size_t count = std::min(SliceSize(batch), batch.lines.size() - batch.next);
        const auto from = batch.lines.begin() + static_cast<std::ptrdiff_t>(batch.next);
        std::vector<std::string> slice(std::make_move_iterator(from),
                                       std::make_move_iterator(from + static_cast<std::ptrdiff_t>(count)));
        batch.next += count;
        const bool sorted = batch.sorted;
        if (batch.next == batch.lines.size())
            m_queue.pop_front();
        AddLines(std::move(slice), sorted);
        if (std::chrono::steady_clock::now() >= deadline)
            return;
    }
}

void ResultListModel::AddAllQueuedLines()
{
    while (!m_queue.empty()) {
        Batch batch = std::move(m_queue.front());
        m_queue.pop_front();
        batch.lines.erase(batch.lines.begin(), batch.lines.begin() + static_cast<std::ptrdiff_t>(batch.next));
        AddLines(std::move(batch.lines), batch.sorted);
    }
}

void ResultListModel::Clear()
{
    m_queue.clear();
    Replace({});
}

void ResultListModel::Replace(std::vector<std::string>&& lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void ResultListModel::KeepRows(const std::vector<int>& rows)
{
    std::vector<std::string> kept;
    kept.reserve(rows.size());
    for (int row : rows)
        kept.push_back(std::move(m_lines[static_cast<std::size_t>(row)]));
    Replace(std::move(kept));
}

void ResultListModel::RemoveRows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    std::vector<std::string> kept;
    kept.reserve(m_lines.size() - rows.size());
    auto removed = rows.begin();
    for (std::size_t row = 0; row < m_lines.size(); ++row) {
        if (removed != rows.end() && static_cast<std::size_t>(*removed) == row) {
            ++removed;
            continue;
        }
        kept.push_back(std::move(m_lines[row]));
    }
    Replace(std::move(kept));
}

}  // namespace quirlbax::ui
