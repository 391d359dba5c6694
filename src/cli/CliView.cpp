#include "cli/CliView.h"

#include <algorithm>

#include "engine/Codepage.h"

namespace quirlbax::cli {

void CliView::SetNumber(DisplayField field, std::uint64_t value)
{
    std::lock_guard lock(m_mutex);
    m_fields[field] = std::to_string(value);
}

void CliView::SetText(DisplayField field, const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_fields[field] = text;
}

void CliView::SetStatus(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_status = text;
}

void CliView::AddResultLine(const std::string& line, bool sorted)
{
    std::lock_guard lock(m_mutex);
    if (sorted) {
        m_sortedResults.push_back(line);
        return;
    }
    const std::string utf8 = Cp1252ToUtf8(line);
    std::fwrite(utf8.data(), 1, utf8.size(), m_results);
    std::fputc('\n', m_results);
}

void CliView::ClearResults()
{
    std::lock_guard lock(m_mutex);
    m_sortedResults.clear();
}

int CliView::ShowMessage(const std::string& text, MessageKind)
{
    std::lock_guard lock(m_mutex);
    std::fprintf(m_messages, "%s\n", text.c_str());
    std::fflush(m_messages);
    return kAnswerOk;
}

void CliView::FlushResults()
{
    std::lock_guard lock(m_mutex);
    // Sorted insertion into the window's list gives plain byte order for these
    // upper-case lines; a stable sort keeps equal lines as they came.
    std::stable_sort(m_sortedResults.begin(), m_sortedResults.end());
    for (const std::string& line : m_sortedResults) {
        const std::string utf8 = Cp1252ToUtf8(line);
        std::fwrite(utf8.data(), 1, utf8.size(), m_results);
        std::fputc('\n', m_results);
    }
    m_sortedResults.clear();
    std::fflush(m_results);
}

std::string CliView::Field(DisplayField field) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_fields.find(field);
    return it == m_fields.end() ? std::string() : it->second;
}

std::string CliView::Status() const
{
    std::lock_guard lock(m_mutex);
    return m_status;
}

std::string CliView::StatisticsText() const
{
    // Every figure of the window, in its order.
    const std::pair<const char*, DisplayField> rows[] = {
        {"Länge", DisplayField::Length},
        {"Gesamtumfang Wortliste", DisplayField::WordCount},
        {"Größte Wortlänge", DisplayField::LongestWord},
        {"Anzahl Kandidaten", DisplayField::CandidateCount},
        {"Größte Kandidatenlänge", DisplayField::LongestCandidate},
        {"Anzahl Anagramme", DisplayField::AnagramCount},
        {"Größte erreichte Suchtiefe", DisplayField::DeepestDepth},
        {"Untersuchte Wortkombinationen", DisplayField::Combinations},
        {"Trefferquote in %", DisplayField::HitRate},
        {"Bearbeitet", DisplayField::Processed},
        {"Dauer", DisplayField::Duration},
    };
    std::string text;
    for (const auto& [label, field] : rows)
        text += std::string(label) + ": " + Field(field) + "\n";
    text += "Status: " + Status() + "\n";
    return text;
}

}  // namespace quirlbax::cli
