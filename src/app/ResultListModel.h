#pragma once
// The result lines of the main window and their numbering: column 0 holds
// "%d " (the row number from 1), column 1 the line. Lines are Windows-1252.
//
// A search can deliver a million lines. Their texts lie back to back in
// blocks of a megabyte and each row is a small reference into them, so a
// million lines cost little more than their letters, keeping them sorted
// moves references, not strings, and growing never copies what is there
// (a copy of tens of megabytes would freeze the window for a moment). Texts
// are converted for display only for the rows on screen. Lines arrive
// through a queue that the window empties in slices, so that neither a huge
// batch nor sorting holds up the event loop.

#include <QAbstractTableModel>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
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

    // The heading above the lines ("Anagramm" in the main window).
    void SetLineHeading(const QString& heading) { m_lineHeading = heading; }

    int Count() const { return static_cast<int>(m_rows.size()); }
    std::string Line(int row) const { return std::string(LineView(row)); }
    std::string_view LineView(int row) const { return Text(m_rows[static_cast<std::size_t>(row)]); }

    // Adds lines at once: sorted keeps the list in alphabetical (byte) order,
    // lines equal to present ones going after them; otherwise they are appended.
    void AddLines(std::vector<std::string>&& lines, bool sorted);

    // Lines waiting to be added, in the order they came.
    void QueueLines(std::vector<std::string>&& lines, bool sorted);
    bool HasQueuedLines() const { return !m_queue.empty(); }
    std::size_t QueuedLineCount() const { return m_queuedCount; }
    // Adds queued lines slice by slice until the deadline has passed.
    void AddQueuedLines(std::chrono::steady_clock::time_point deadline);
    void AddAllQueuedLines();

    // Empties the list and the queue.
    void Clear();
    // Keeps only the given rows (ascending), or removes them; the numbering follows.
    void KeepRows(const std::vector<int>& rows);
    void RemoveRows(const std::vector<int>& rows);

    // Ranking: the lines in another order than the list's own. While ranked,
    // new lines are appended even when sorted (the ranking places them later);
    // the list order comes back from each line's arrival and, for a sorted
    // list, its text.
    // All line texts, each ended by '\n', for scoring off this thread.
    std::string JoinedLines() const;
    // Changes whenever rows go or move, not when lines are appended: an order
    // worked out for an older state is stale then.
    std::uint64_t Revision() const { return m_revision; }
    bool IsRanked() const { return m_ranked; }
    // Puts rows [0, order.size()) in the given order (a permutation of them);
    // rows appended since stay behind. Marks move with their lines.
    void ApplyRankOrder(const std::vector<std::uint32_t>& order);
    // Back to the list order: by arrival, or alphabetically (then by arrival).
    void RestoreListOrder(bool sorted);

private:
    // A line's place in the text blocks.
    struct Span {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t arrival;  // rises with every line added: the list order
    };
    // The line texts, appended block by block; blocks never move.
    class TextBlocks {
    public:
        Span Add(std::string_view text);
        std::string_view View(Span span) const { return {m_blocks[span.block].get() + span.offset, span.length}; }

    private:
        static constexpr std::size_t kBlockSize = std::size_t(1) << 20;
        std::vector<std::unique_ptr<char[]>> m_blocks;
        std::size_t m_lastSize = 0;
        std::size_t m_lastUsed = 0;
    };
    struct Batch {
        std::vector<std::string> lines;
        std::size_t next = 0;
        bool sorted = false;
    };
    using Rows = std::deque<Span>;

    std::string_view Text(Span span) const { return m_text.View(span); }
    bool Less(Span a, Span b) const { return Text(a) < Text(b); }
    // Copies lines [first, last) into the text blocks and returns their spans.
    std::vector<Span> Store(std::vector<std::string>::iterator first, std::vector<std::string>::iterator last);
    void Append(const std::vector<Span>& spans);
    void Merge(std::vector<Span>&& spans);
    void AddSlice(Batch& batch, std::size_t count);
    // Replaces the rows, copying their texts into fresh blocks so that removed
    // lines give their room back.
    void Reset(const Rows& rows);
    // Puts rows [0, order.size()) in the given order as one change of layout.
    void Permute(const std::vector<std::uint32_t>& order);
    std::size_t SliceSize(const Batch& batch) const;

    TextBlocks m_text;
    Rows m_rows;
    std::deque<Batch> m_queue;
    std::size_t m_queuedCount = 0;
    QString m_lineHeading = QStringLiteral("Anagramm");
    std::uint32_t m_nextArrival = 0;
    std::uint64_t m_revision = 0;
    bool m_ranked = false;
};

}  // namespace quirlbax::ui
