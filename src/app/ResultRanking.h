#pragma once
// "Natürlichste zuerst" for the result list: the lines are scored and put in
// order off the window's thread (a million lines take a moment), then the
// list takes the new order in one step; marks move with their lines and the
// numbering follows the rows. "Ursprüngliche Reihenfolge" brings the list
// order back.

#include <QObject>

#include <memory>
#include <string>

namespace quirlbax {
class NaturalnessScorer;
}

namespace quirlbax::ui {

class ResultListModel;
class ToolWorker;

class ResultRanking final : public QObject {
    Q_OBJECT
public:
    // rankFile: the word frequency ranks, read at the first ranking; without
    // them lines are ranked by their number and length of words.
    ResultRanking(ResultListModel* model, std::string rankFile, QObject* parent);

    // Sorts the lines there are now, best first. Lines that arrive meanwhile
    // stay at the end until the next ranking.
    void RankLines();
    // Back to the list order (alphabetical when the list keeps itself sorted).
    void RestoreListOrder(bool sorted);
    bool IsRanking() const;

Q_SIGNALS:
    // The list shows the ranked order.
    void Ranked();

private:
    std::shared_ptr<const NaturalnessScorer> Scorer();

    ResultListModel* m_model;
    ToolWorker* m_worker;
    std::string m_rankFile;
    std::shared_ptr<const NaturalnessScorer> m_scorer;
};

}  // namespace quirlbax::ui
