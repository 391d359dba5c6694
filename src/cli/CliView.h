#pragma once
// The search view of the command line: results to standard output as they
// come (or sorted at the end), messages to standard error, and the latest
// value of every display field for the statistics and the progress line.

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/SearchView.h"

namespace quirlbax::cli {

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

    // Writes the sorted results held back until the end.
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
};

}  // namespace quirlbax::cli
