/*
 * Collects what a search reports and prints it. Every method that touches shared state takes the
 * one mutex, so the search may report from its own threads while Field and Status are read
 * elsewhere. AddResultLine sends each line one of four ways: into a bounded BestLines keeper when
 * only the N best are wanted, into m_ranked when all lines are ranked, into m_sortedResults when
 * the search says the list is sorted, or straight to the results stream. FlushResults, called at
 * the end, writes the held-back sorted lines first, then the ranked ones.
 */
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

// Each call drops any earlier keeper. A best count above zero creates a fresh one that keeps N
// lines and breaks ties by listOrder.
void CliView::SetResultOutput(ResultOutput output)
{
    std::lock_guard lock(m_mutex);
    m_output = std::move(output);
    m_bestLines.reset();
    if (m_output.best > 0)
        m_bestLines.emplace(m_output.best, m_output.listOrder);
}

// Callers must already hold m_mutex, since this reads m_output. With tsv, a line prints as, for
// example, "0.57<TAB>TIER HAUS" after its conversion to UTF-8.
void CliView::WriteLine(const std::string& line, double score)
{
    if (m_output.tsv)
        std::fprintf(m_results, "%.2f\t", score);
    const std::string utf8 = Cp1252ToUtf8(line);
    std::fwrite(utf8.data(), 1, utf8.size(), m_results);
    std::fputc('\n', m_results);
}

// The best check comes before rank, and both come before sorted, so ranking overrides the search's
// sorted flag. m_arrivals counts only lines held for ranking and gives their tie order.
void CliView::AddResultLine(const std::string& line, bool sorted)
{
    std::lock_guard lock(m_mutex);
    const double score = m_output.scorer ? m_output.scorer->Score(line) : 0;
    if (m_bestLines) {
        m_bestLines->Offer(line, score, m_arrivals++);
        return;
    }
    if (m_output.rank) {
        m_ranked.push_back({score, m_arrivals++, line});
        return;
    }
    if (sorted) {
        m_sortedResults.push_back(line);
        return;
    }
    WriteLine(line, score);
}

// Lines already written to the stream cannot be taken back. TakeBest is called here only to empty
// the keeper, and its result is dropped.
void CliView::ClearResults()
{
    std::lock_guard lock(m_mutex);
    m_sortedResults.clear();
    m_ranked.clear();
    if (m_bestLines)
        m_bestLines->TakeBest();
}

// Every message kind is answered with kAnswerOk, and the stream is flushed so messages appear at
// once.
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
    for (const std::string& line : m_sortedResults)
        WriteLine(line, m_output.scorer ? m_output.scorer->Score(line) : 0);
    m_sortedResults.clear();
    // When a keeper exists, its lines replace m_ranked. Otherwise the collected lines are ordered
    // by SortRanked, with listOrder deciding ties.
    if (m_bestLines)
        m_ranked = m_bestLines->TakeBest();
    else
        SortRanked(m_ranked, m_output.listOrder);
    for (const ScoredLine& ranked : m_ranked)
        WriteLine(ranked.line, ranked.score);
    m_ranked.clear();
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

// Each Field call locks on its own, so while a search still runs the figures may come from
// different moments. A field never set prints as an empty value, such as "Dauer: ".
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
