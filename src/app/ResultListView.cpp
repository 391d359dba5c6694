#include "app/ResultListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "app/ResultListModel.h"

namespace quirlbax::ui {

namespace {
constexpr int kNumberColumnWidth = 56;
}

ResultListView::ResultListView(ResultListModel* model, QWidget* parent) : QTableView(parent), m_model(model)
{
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);

    // Every row has the same height and the vertical header stays hidden:
    // with a million rows nothing may be measured row by row.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 3);
    rows->setMinimumSectionSize(1);

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(ResultListModel::NumberColumn, QHeaderView::Fixed);
    columns->setSectionResizeMode(ResultListModel::LineColumn, QHeaderView::Stretch);
    columns->resizeSection(ResultListModel::NumberColumn, kNumberColumnWidth);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_holdMarkingChanges)
            OnMarkingChanged();
    });
}

std::vector<int> ResultListView::MarkedRows() const
{
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        spans.emplace_back(range.top(), range.bottom());
    std::sort(spans.begin(), spans.end());
    std::vector<int> rows;
    int next = 0;  // first row not yet taken, so overlapping spans count once
    for (const auto& [top, bottom] : spans) {
        for (int row = std::max(top, next); row <= bottom; ++row)
            rows.push_back(row);
        next = std::max(next, bottom + 1);
    }
    return rows;
}

std::vector<std::string> ResultListView::MarkedLines() const
{
    std::vector<std::string> lines;
    for (int row : MarkedRows())
        lines.push_back(m_model->Line(row));
    return lines;
}

void ResultListView::SetMarks(int first, int last, const std::vector<int>& marked)
{
    if (first >= last)
        return;
    auto range = [&](int top, int bottom) {
        return QItemSelection(m_model->index(top, ResultListModel::LineColumn),
                              m_model->index(bottom, ResultListModel::LineColumn));
    };
    QItemSelection on;
    for (std::size_t i = 0; i < marked.size();) {
        std::size_t end = i + 1;
        while (end < marked.size() && marked[end] == marked[end - 1] + 1)
            ++end;
        on.merge(range(marked[i], marked[end - 1]), QItemSelectionModel::Select);
        i = end;
    }
    m_holdMarkingChanges = true;
    selectionModel()->select(range(first, last - 1), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    selectionModel()->select(on, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_holdMarkingChanges = false;
}

void ResultListView::MarkAll(bool on)
{
    if (on) {
        m_model->AddAllQueuedLines();
        selectAll();
    } else {
        clearSelection();
    }
}

void ResultListView::RemoveMarked()
{
    m_model->AddAllQueuedLines();
    const std::vector<int> rows = MarkedRows();
    if (rows.empty())
        return;
    m_model->RemoveRows(rows);
    m_lastSingleMark = -1;
}

void ResultListView::RemoveUnmarked()
{
    m_model->AddAllQueuedLines();
    m_model->KeepRows(MarkedRows());
    m_lastSingleMark = -1;
}

void ResultListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        Q_EMIT copyRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A line cut short with "…" shows whole in a tooltip. It is the result
// itself, not a help text, so it shows whatever the tooltip option says;
// over a line that fits, the list's help text stays.
bool ResultListView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && index.column() == ResultListModel::LineColumn) {
            const QString line = index.data(Qt::DisplayRole).toString();
            const QRect cell = visualRect(index);
            const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
            if (fontMetrics().horizontalAdvance(line) + margin > cell.width()) {
                QToolTip::showText(help->globalPos(), line, viewport(), cell);
                return true;
            }
        }
    }
    return QTableView::viewportEvent(event);
}

// A click always counts as a change of marking, even when it leaves the
// marks as they were: that is how a second click on the only marked row
// takes its mark away.
void ResultListView::mousePressEvent(QMouseEvent* event)
{
    // The right button only opens the result list menu; the marks stay as they are.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    m_holdMarkingChanges = true;
    QTableView::mousePressEvent(event);
    m_holdMarkingChanges = false;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        OnMarkingChanged();
}

void ResultListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void ResultListView::OnMarkingChanged()
{
    const QItemSelection selection = selectionModel()->selection();
    int marked = 0;
    for (const QItemSelectionRange& range : selection) {
        marked += range.height();
        if (marked > 1)
            break;
    }
    const int focusRow = currentIndex().isValid() ? currentIndex().row() : -1;
    if (marked == 1) {
        if (focusRow == m_lastSingleMark) {
            m_holdMarkingChanges = true;
            selectionModel()->select(model()->index(focusRow, ResultListModel::LineColumn),
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            m_holdMarkingChanges = false;
            m_lastSingleMark = -1;
        } else {
            m_lastSingleMark = focusRow;
        }
    } else {
        m_lastSingleMark = marked > 1 ? -1 : focusRow;
    }
}

// The list takes the focus when the pointer comes over it and it has
// something to scroll.
void ResultListView::enterEvent(QEnterEvent* event)
{
    QTableView::enterEvent(event);
    if (verticalScrollBar()->maximum() > 0)
        setFocus(Qt::MouseFocusReason);
}

void ResultListView::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    Q_EMIT pointerLeft();
}

}  // namespace quirlbax::ui
