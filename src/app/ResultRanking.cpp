/*
 * Ranks the model's lines on a worker by scoring them with a scorer built lazily from a rank file,
 * then applies the order to the model. RankLines snapshots the joined text and revision; the
 * posted result is applied only if the revision still matches, otherwise ranking starts over.
 */
#include "app/ResultRanking.h"

#include <string_view>
#include <vector>

#include "app/ResultListModel.h"
#include "ranking/NaturalnessScorer.h"
#include "ranking/RankedLines.h"
#include "ranking/WordRanks.h"
#include "ui/ToolWorker.h"

namespace quirlbax::ui {

namespace {

// Relies on every line ending in '\n', as JoinedLines provides; an empty line yields an empty
// view.
std::vector<std::string_view> SplitLines(const std::string& joined)
{
    std::vector<std::string_view> lines;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

ResultRanking::ResultRanking(ResultListModel* model, std::string rankFile, QObject* parent)
    : QObject(parent), m_model(model), m_worker(new ToolWorker(this, false)), m_rankFile(std::move(rankFile))
{
}

std::shared_ptr<const NaturalnessScorer> ResultRanking::Scorer()
{
    // Built once and reused; each task holds a shared pointer to it.
    if (!m_scorer) {
        auto ranks = std::make_shared<WordRanks>();
        ranks->LoadFile(m_rankFile);  // a missing file leaves the ranks empty
        m_scorer = std::make_shared<const NaturalnessScorer>(std::move(ranks));
    }
    return m_scorer;
}

void ResultRanking::RankLines()
{
    // The views from SplitLines point into this string, which the captured shared pointer keeps
    // alive.
    auto joined = std::make_shared<const std::string>(m_model->JoinedLines());
    const std::uint64_t revision = m_model->Revision();
    m_worker->Start([this, joined, revision, scorer = Scorer()](ToolTask& task) {
        const std::vector<std::string_view> lines = SplitLines(*joined);
        if (task.StopRequested())
            return;
        auto order = std::make_shared<std::vector<std::uint32_t>>(RankOrder(lines, *scorer));
        if (task.StopRequested())
            return;
        task.Post([this, order, revision] {
            // Rows went or moved meanwhile: the order no longer fits them.
            if (m_model->Revision() != revision) {
                RankLines();
                return;
            }
            // Lines appended after the snapshot leave the revision unchanged; the order covers
            // only the snapshot's rows, and ApplyRankOrder keeps newer ones behind.
            m_model->ApplyRankOrder(*order);
            Q_EMIT Ranked();
        });
    });
}

void ResultRanking::RestoreListOrder(bool sorted)
{
    m_worker->Stop();
    m_model->RestoreListOrder(sorted);
}

bool ResultRanking::IsRanking() const
{
    return m_worker->IsRunning();
}

}  // namespace quirlbax::ui
