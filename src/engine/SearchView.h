#pragma once
// What a search run needs from the window that shows it. The main window, the
// command line and the tests each implement it. Status and message texts are
// UTF-8; result lines and input texts are Windows-1252 like all word data.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/MessageSink.h"

namespace quirlbax {

enum class DisplayField {
    Length,            // "Länge:"
    WordCount,         // "Gesamtumfang Wortliste:"
    LongestWord,       // "Größte Wortlänge:"
    CandidateCount,    // "Anzahl Kandidaten:"
    LongestCandidate,  // "Größte Kandidatenlänge:"
    AnagramCount,      // "Anzahl Anagramme:"
    DeepestDepth,      // "Größte erreichte Suchtiefe:"
    Combinations,      // "Untersuchte Wortkombinationen:"
    HitRate,           // "Trefferquote in %:" (text)
    Processed,         // "Bearbeitet:" (text)
    Duration,          // "Dauer:" (text)
};

enum class Command {
    Start,    // "&Start"
    Reset,    // "&Z"
    Stop,     // "&A"
    Options,  // "Weitere &Optionen..." and "&O"
};

enum class InputField { StartString, Presets, Exceptions };

class SearchView : public MessageSink {
public:
    virtual void SetNumber(DisplayField field, std::uint64_t value) = 0;
    virtual void SetText(DisplayField field, const std::string& text) = 0;
    virtual void SetStatus(const std::string& text) = 0;
    virtual void EnableCommand(Command command, bool enabled) = 0;
    virtual void SetProgressRange(int maximum) = 0;
    virtual void SetProgress(int position) = 0;
    // sorted: keep the list in alphabetical order, else append.
    virtual void AddResultLine(const std::string& line, bool sorted) = 0;
    // A batch in the order found; the default adds them one by one.
    virtual void AddResultLines(std::vector<std::string>&& lines, bool sorted)
    {
        for (const std::string& line : lines)
            AddResultLine(line, sorted);
    }
    virtual void ClearResults() = 0;
    // The normalised inputs, written back into their fields when a run starts.
    virtual void WriteInputs(const std::string& startString, const std::string& presets,
                             const std::string& exceptions) = 0;
    virtual void FocusInput(InputField field, bool selectAll) = 0;
    // The worker's last call: it has ended and published its figures.
    virtual void WorkerEnded() {}
};

// Shows nothing: for those who run the engine's parts without a window
// (the games' sub-anagram search, benchmarks).
class SilentSearchView : public SearchView {
public:
    void SetNumber(DisplayField, std::uint64_t) override {}
    void SetText(DisplayField, const std::string&) override {}
    void SetStatus(const std::string&) override {}
    void EnableCommand(Command, bool) override {}
    void SetProgressRange(int) override {}
    void SetProgress(int) override {}
    void AddResultLine(const std::string&, bool) override {}
    void ClearResults() override {}
    void WriteInputs(const std::string&, const std::string&, const std::string&) override {}
    void FocusInput(InputField, bool) override {}
    int ShowMessage(const std::string&, MessageKind) override { return kAnswerOk; }
};

// Status texts of a run, in the order a full-anagram run shows them.
namespace status {
inline constexpr const char* kReady = "Bereit.";
inline constexpr const char* kStarting = "Suchlauf wird gestartet...";
inline constexpr const char* kLoading = "Lade Wortliste...";
inline constexpr const char* kScanning = "Suche nach geeigneten Kandidaten läuft...";
inline constexpr const char* kSorting = "Sortiere Kandidatenliste...";
inline constexpr const char* kGenerating = "Suche nach Anagrammen läuft...";
inline constexpr const char* kCompleted = "Suchvorgang abgeschlossen.";
inline constexpr const char* kAbandoned = "Suche abgebrochen.";
inline constexpr const char* kStoppedByUser = "Suchlauf durch Anwender abgebrochen.";
}  // namespace status

}  // namespace quirlbax
