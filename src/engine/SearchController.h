#pragma once
// Turns the main window's inputs into one search run and carries it out on a
// worker thread: validation and normalisation, the worker's phases and status
// texts, stopping, pausing and closing during a run.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "engine/SearchRun.h"

namespace quirlbax {

struct OptionValues;
class WordStore;

// The main window's fields as a run reads them (texts in Windows-1252).
struct SearchInputs {
    std::string startString;
    std::string presets;
    std::string exceptions;
    unsigned minWordLen = 3;
    unsigned maxWordLen = 12;
    unsigned maxDepth = 2;
    int showAnagrams = 0;  // 0 full anagrams, 1 the candidate list
    bool disableObligates = false;
    bool disableExceptions = false;
};

enum class StartOutcome { Started, NoWordListPath, TooManyPresets, PresetsNotContained };

inline constexpr const char* kNoWordListGiven = "Es wurde keine Wortliste angegeben";
inline constexpr const char* kTooManyPresets =
    "Die Zahl vorgegebener Worte muss kleiner sein als die eingestellte Rekursionstiefe.";
inline constexpr const char* kPresetsNotContained =
    "Angegebene Wortvorgabe ist kein Teilanagramm der Startzeichenfolge - Suche abgebrochen.";
inline constexpr const char* kNoCandidates = "Zu der eingegebenen Startzeichenfolge wurden keine Kandidaten gefunden.";

// Final figures of a run, for the command line and tests.
struct SearchStatistics {
    int wordCount = 0;
    int longestWordLength = 0;
    int candidateCount = 0;
    int longestCandidate = 0;
    std::uint64_t resultCount = 0;
    int deepestDepth = 1;
    std::uint64_t combinations = 0;
    std::int64_t elapsedSeconds = 0;
    // Full-anagram mode: one more word per anagram would have searched further.
    bool depthLimitCut = false;
};

class SearchController {
public:
    SearchController(WordStore& store, const OptionValues& options, SearchView& view, Clock& clock,
                     std::string standardListPath);
    // Stops a running worker and waits for it.
    ~SearchController();
    SearchController(const SearchController&) = delete;
    SearchController& operator=(const SearchController&) = delete;

    // On the window's thread. Normalises the inputs in place (and writes them
    // back through the view); starts the worker unless the run is refused.
    StartOutcome StartSearch(SearchInputs& inputs);
    // The stop routine behind "&A": sets the stop signal (once, and only while
    // a worker runs), waits briefly for the worker, and shows the stopped
    // state with the figures this run has reached.
    void StopSearch();
    bool IsSearchActive() const;
    // Waits at most timeout for the worker to end; true when none runs.
    bool WaitForWorker(std::chrono::milliseconds timeout);

    // Where the standard list is read from next (a word list update put a
    // new one in the user's folder). Not while a run is active.
    void SetStandardListPath(std::string path) { m_standardListPath = std::move(path); }

    // Closing during a run: hold the worker while the question is open.
    void PauseWorker() { m_pause.Pause(); }
    void ResumeWorker();
    // "&Laufzeit optimieren": takes effect at the generator's next call. Off,
    // a run also keeps to one thread.
    void SetFullSpeed(bool on) { m_context.fullSpeed.store(on); }
    // Threads a full-anagram run may share its work among; 0 (the default)
    // means one per processor core. Read when a run starts.
    void SetThreadCount(int threads) { m_threadCount = threads; }
    void SetClockReadInterval(int interval) { m_context.SetClockReadInterval(interval); }
    // Lines a run on several threads may hold back until their turn; 0 keeps the generator's own.
    void SetBufferedLineBudget(std::size_t lines) { m_bufferedLineBudget = lines; }

    // The figures of the last run, valid once its worker has ended.
    SearchStatistics Statistics() const;
    AutoResetEvent& StopSignal() { return m_stop; }

private:
    void SearchWorker();
    void RunPhases();
    void FinishRun();
    void AbandonRun();
    void ShowStoppedState();
    void RefuseStart(const char* message);
    StartOutcome PreparePresets(const SearchInputs& inputs);
    void ResetDisplays();

    WordStore& m_store;
    const OptionValues& m_options;
    SearchView& m_view;
    std::string m_standardListPath;

    AutoResetEvent m_stop;
    PauseGate m_pause;
    RunContext m_context;

    SearchSettings m_settings;
    CandidateList m_candidates;
    SearchCounters m_counters;
    bool m_startFieldHasText = false;
    int m_threadCount = 0;
    std::size_t m_bufferedLineBudget = 0;

    mutable std::mutex m_statisticsMutex;
    SearchStatistics m_published;

    std::thread m_worker;
    mutable std::mutex m_workerMutex;
    std::condition_variable m_workerEnded;
    bool m_workerRunning = false;
};

}  // namespace quirlbax
