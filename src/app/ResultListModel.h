#pragma once
// The result lines of the main window and their numbering: column 0 holds
// "%d " (the row number from 1), column 1 the line. Lines are Windows-1252.
//
// A search can deliver a million lines. They are held as plain strings,
// texts are converted only for the rows on screen, and lines arrive through
// a queue that the window empties in slices, so that neither a huge batch nor
// keeping the list sorted holds up the event loop.

#include <QAbstractTableModel>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace quirlbax::ui {

class ResultListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn = 0, LineColumn = 1 };

    explicit ResultListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Count() const { return static_cast<int>(m_lines.size()); }
    const std::string& Line(int row) const { return m_lines[static_cast<std::size_t>(row)]; }

    // Adds lines at once: sorted keeps the list in alphabetical (byte) order,
    // lines equal to present ones going after them; otherwise they are appended.
    void AddLines(std::vector<std::string>&& lines, bool sorted);

    // Lines waiting to be added, in the order they came.
    void QueueLines(std::vector<std::string>&& lines, bool sorted);
    bool HasQueuedLines() const { return !m_queue.empty(); }
    // Adds queued lines slice by slice until the deadline has passed.
    void AddQueuedLines(std::chrono::steady_clock::time_point deadline);
    void AddAllQueuedLines();

    // Empties the list and the queue.
    void Clear();
    // Keeps only the given rows (ascending), or removes them; the numbering follows.
    void KeepRows(const std::vector<int>& rows);
    void RemoveRows(const std::vector<int>& rows);

private:
    struct Batch {
        std::vector<std::string> lines;
        std::size_t next = 0;
        bool sorted = false;
    };

    void Append(std::vector<std::string>&& lines);
    void Merge(std::vector<std::string>&& lines);
    void Replace(std::vector<std::string>&& lines);
    std::size_t SliceSize(const Batch& batch) const;

    std::vector<std::string> m_lines;
    std::deque<Batch> m_queue;
};

}  // namespace quirlbax::ui
