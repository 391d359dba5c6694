#pragma once
// The search view of the command line: results to standard output as they
// come (or sorted at the end), messages to standard error, and the latest
// value of every display field for the statistics and the progress line.

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/SearchView.h"
#include "ranking/NaturalnessScorer.h"
#include "ranking/RankedLines.h"

namespace quirlbax::cli {

// How the results are printed: in list order as they come (the default), or
// best first at the end; with or without the score beside each line.
struct ResultOutput {
    std::shared_ptr<const NaturalnessScorer> scorer;  // needed for any of the three below
    bool rank = false;      // best first, all lines
    std::size_t best = 0;   // best first, only the N best (kept in memory for N lines)
    bool tsv = false;       // "score<TAB>line"
    ListOrder listOrder = ListOrder::Arrival;  // what decides between equal scores
};

class CliView final : public SearchView {
public:
    CliView(std::FILE* results, std::FILE* messages) : m_results(results), m_messages(messages) {}

    void SetNumber(DisplayField field, std::uint64_t value) override;
    void SetText(DisplayField field, const std::string& text) override;
    void SetStatus(const std::string& text) override;
    void EnableCommand(Command, bool) override {}
    void SetProgressRange(int) override {}
    void SetProgress(int) override {}
    void AddResultLine(const std::string& line, bool sorted) override;
    void ClearResults() override;
    void WriteInputs(const std::string&, const std::string&, const std::string&) override {}
    void FocusInput(InputField, bool) override {}
    int ShowMessage(const std::string& text, MessageKind kind) override;

    // Set before the run starts.
    void SetResultOutput(ResultOutput output);
    // Writes the sorted or ranked results held back until the end.
    void FlushResults();
    // What the window would show in that field now.
    std::string Field(DisplayField field) const;
    std::string Status() const;
    // The statistics block, one "Label: value" per line.
    std::string StatisticsText() const;

private:
    mutable std::mutex m_mutex;
    std::FILE* m_results;
    std::FILE* m_messages;
    std::map<DisplayField, std::string> m_fields;
    std::string m_status;
    std::vector<std::string> m_sortedResults;
    ResultOutput m_output;
    std::vector<ScoredLine> m_ranked;      // rank: every line
    std::optional<BestLines> m_bestLines;  // best: the N best so far
    std::uint64_t m_arrivals = 0;

    void WriteLine(const std::string& line, double score);
};

}  // namespace quirlbax::cli
