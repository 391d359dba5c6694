/*
 * Drives a search run between the window and a worker thread. StartSearch runs on the calling
 * thread: it normalises the inputs, fills m_settings, resets the displays and counters, takes
 * preset letters off the start letters and then starts the worker. The worker runs SearchWorker.
 * It loads the list, finds candidates, and then either lists the candidates or generates anagrams,
 * ending with FinishRun or AbandonRun. It then publishes the figures under m_statisticsMutex and
 * clears m_workerRunning under m_workerMutex. StopSearch sets the shared stop signal and waits
 * briefly for that flag.
 */
#include "engine/SearchController.h"

#include <algorithm>
#include <exception>

#include "engine/AnagramGenerator.h"
#include "engine/CandidateFinder.h"
#include "engine/TextRoutines.h"
#include "settings/OptionValues.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

namespace {

// The exception text split at blanks, in order.
std::vector<std::string> SplitExceptions(const std::string& text)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        // Each blank ends an entry, so "AB  CD" gives "AB", "" and "CD"; a trailing blank ends the
        // loop without an extra entry.
        std::size_t blank = text.find(' ', start);
        if (blank == std::string::npos)
            blank = text.size();
        entries.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return entries;
}

int ProcessorCount()
{
    // hardware_concurrency may report 0 when unknown; the result is never below 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

SearchController::SearchController(WordStore& store, const OptionValues& options, SearchView& view, Clock& clock,
                                   std::string standardListPath)
    : m_store(store),
      m_options(options),
      m_view(view),
      m_standardListPath(std::move(standardListPath)),
      m_context(view, m_stop, m_pause, clock)
{
}

SearchController::~SearchController()
{
    // Lifting the pause as well as setting the stop lets a paused worker go on, see the stop and
    // return, so the join does not wait on it forever.
    if (m_worker.joinable()) {
        m_stop.Set();
        m_pause.Resume();
        m_worker.join();
    }
}

StartOutcome SearchController::StartSearch(SearchInputs& inputs)
{
    // Refused before anything changes: no input is normalised and no display reset.
    if (m_options.UsesOwnList() && m_options.WordlistPath.empty()) {
        m_view.ShowMessage(kNoWordListGiven, MessageKind::Error);
        m_view.FocusInput(InputField::StartString, false);
        return StartOutcome::NoWordListPath;
    }
    // Normalised in place and written back, so the window shows the exact text the search uses.
    NormalizeTextDefault(inputs.startString, kAllowNothing);
    NormalizeTextDefault(inputs.presets, kAllowBlank);
    NormalizeTextDefault(inputs.exceptions, kAllowExceptionChars);
    m_view.WriteInputs(inputs.startString, inputs.presets, inputs.exceptions);
    m_view.FocusInput(InputField::StartString, true);

    m_settings = SearchSettings{};
    m_settings.startLetters = inputs.startString;
    m_settings.minWordLen = inputs.minWordLen;
    m_settings.maxWordLen = inputs.maxWordLen;
    m_settings.maxDepth = inputs.maxDepth;
    m_settings.candidateMode = inputs.showAnagrams == 1;
    m_settings.exceptionsInUse = !inputs.disableExceptions;
    m_settings.allowDuplicates = m_options.AllowDuplicates != 0;
    m_settings.allowNoVowels = m_options.AllowNoVowels != 0;
    m_settings.useMaxAmount = m_options.UseMaxAmount != 0;
    // A negative MaxAmount becomes 0 before the unsigned cast instead of wrapping to a huge limit.
    m_settings.maxAmount = static_cast<std::uint64_t>(std::max(m_options.MaxAmount, 0));
    m_settings.useMaxDuration = m_options.UseMaxDuration != 0;
    m_settings.maxDuration = m_options.MaxDuration;
    m_settings.sortResults = m_options.SortResults != 0;
    // Taken before PreparePresets shrinks startLetters; ShowStoppedState uses it to decide whether
    // Start is enabled.
    m_startFieldHasText = !inputs.startString.empty();

    // ResetDisplays shows m_settings.startLetters.size(), so it must follow the assignment above
    // and shows the length before preset letters are removed.
    ResetDisplays();
    m_candidates = CandidateList{};
    m_counters = SearchCounters{};
    // Publishing zeroed counters keeps a StopSearch early in the new run from showing the previous
    // run's figures.
    m_context.PublishCounters(m_counters);
    {
        std::lock_guard lock(m_statisticsMutex);
        m_published = SearchStatistics{};
    }
    m_view.EnableCommand(Command::Start, false);
    m_view.EnableCommand(Command::Reset, false);
    m_view.EnableCommand(Command::Stop, true);
    m_view.SetStatus(status::kStarting);
    m_context.ResetElapsed();

    // A preset field holding only blanks means no presets.
    m_settings.presetsInUse = !inputs.disableObligates && !TrimWhitespace(inputs.presets).empty();
    if (m_settings.presetsInUse) {
        const StartOutcome presets = PreparePresets(inputs);
        if (presets != StartOutcome::Started) {
            // RefuseStart re-enables Start and Reset; no worker is started and m_settings keeps
            // the start letters unchanged.
            RefuseStart(presets == StartOutcome::TooManyPresets ? kTooManyPresets : kPresetsNotContained);
            return presets;
        }
    }
    m_settings.exceptions = SplitExceptions(inputs.exceptions);

    if (m_worker.joinable())
        m_worker.join();  // the previous run has ended: "&Start" was enabled
    m_context.RestartClock();
    // Cleared before the worker starts, so a stop left from earlier cannot end the new run at
    // once.
    m_stop.Reset();
    {
        std::lock_guard lock(m_workerMutex);
        // Set before the thread exists, so IsSearchActive and StopSearch treat the run as active
        // even before the worker's first step.
        m_workerRunning = true;
    }
    m_worker = std::thread(&SearchController::SearchWorker, this);
    return StartOutcome::Started;
}

// Takes the preset words' letters from the start letters.
StartOutcome SearchController::PreparePresets(const SearchInputs& inputs)
{
    m_settings.presetText = std::string(TrimWhitespace(inputs.presets));
    m_settings.presetWordCount = CountWords(m_settings.presetText);
    // Presets must leave room for at least one generated word: with maxDepth 3, two preset words
    // pass and three are refused.
    if (m_settings.presetWordCount >= static_cast<int>(inputs.maxDepth))
        return StartOutcome::TooManyPresets;
    std::string presetLetters = m_settings.presetText;
    // Normalised the same way as the start string, so the letters of both can be subtracted one
    // from the other.
    NormalizeTextDefault(presetLetters, kAllowNothing);
    std::string remainder;
    // On failure startLetters stays as it was; on success it becomes only the letters the presets
    // leave over.
    if (!SubtractLetters(m_settings.startLetters, presetLetters, remainder))
        return StartOutcome::PresetsNotContained;
    m_settings.startLetters = std::move(remainder);
    return StartOutcome::Started;
}

void SearchController::RefuseStart(const char* message)
{
    m_view.ShowMessage(message, MessageKind::Information);
    m_view.FocusInput(InputField::Presets, true);
    m_view.EnableCommand(Command::Start, true);
    m_view.EnableCommand(Command::Reset, true);
    m_view.EnableCommand(Command::Stop, false);
    m_view.SetStatus(status::kReady);
}

void SearchController::ResetDisplays()
{
    m_view.SetNumber(DisplayField::Length, m_settings.startLetters.size());
    m_view.SetNumber(DisplayField::CandidateCount, 0);
    m_view.SetNumber(DisplayField::AnagramCount, 0);
    m_view.SetNumber(DisplayField::Combinations, 0);
    m_view.SetNumber(DisplayField::LongestCandidate, 0);
    m_view.SetNumber(DisplayField::DeepestDepth, 1);
    m_view.SetText(DisplayField::HitRate, "0.00");
    m_view.SetText(DisplayField::Processed, "0.00");
    m_view.SetText(DisplayField::Duration, "00:00:00");
    m_view.ClearResults();
    m_view.SetProgress(0);
}

void SearchController::SearchWorker()
{
    try {
        RunPhases();
    } catch (const std::exception&) {
        // Nothing may leave the worker (running out of memory in the scan or
        // the generator, a window that failed to take a result): the run ends
        // as an abandoned one, with what it showed so far.
        AbandonRun();
    }
    {
        std::lock_guard lock(m_statisticsMutex);
        // Filled under the lock after every run, including one ended by an exception, so
        // Statistics() always returns one consistent snapshot.
        m_published.wordCount = m_store.GetWordCount();
        m_published.longestWordLength = m_store.GetLongestWordLength();
        m_published.candidateCount = m_candidates.Count();
        m_published.longestCandidate = m_candidates.words.empty() ? 0 : static_cast<int>(m_candidates.words[0].size());
        m_published.resultCount = m_counters.resultCount;
        m_published.deepestDepth = m_counters.deepestDepth;
        m_published.combinations = m_counters.combinations;
        m_published.elapsedSeconds = m_context.ElapsedSeconds();
        m_published.depthLimitCut = m_counters.depthLimitCut;
    }
    {
        // A stop that came after the worker's last check must not outlive the
        // run: the next own-list load tests the same signal.
        std::lock_guard lock(m_workerMutex);
        m_stop.Reset();
        m_workerRunning = false;
    }
    // Notified after the lock is released; WaitForWorker's predicate reads m_workerRunning under
    // the same mutex, so the wake-up cannot be missed.
    m_workerEnded.notify_all();
    m_view.WorkerEnded();
}

// The worker's phases. When the generator sees the stop signal the window
// keeps what the stop routine showed: no end-of-run display follows.
void SearchController::RunPhases()
{
    m_view.EnableCommand(Command::Options, false);
    m_view.SetStatus(status::kLoading);
    // A false result from the load ends the run as abandoned before any word count is shown.
    if (!LoadWordList(m_store, m_standardListPath, m_options.WordlistPath, m_stop, m_view)) {
        AbandonRun();
        return;
    }
    m_view.SetNumber(DisplayField::WordCount, static_cast<std::uint64_t>(m_store.GetWordCount()));
    m_view.SetNumber(DisplayField::LongestWord, static_cast<std::uint64_t>(m_store.GetLongestWordLength()));
    m_view.SetStatus(status::kScanning);
    if (!FindCandidates(m_settings, m_store, m_context, m_candidates)) {
        AbandonRun();
        return;
    }
    if (m_candidates.Count() < 1) {
        m_view.ShowMessage(kNoCandidates, MessageKind::Information);
        m_view.SetStatus(status::kReady);
    } else {
        // The progress range is counted in candidates; FinishRun sets the bar to that count.
        m_view.SetProgressRange(m_candidates.Count());
        if (m_settings.candidateMode) {
            // A copy, because AddResultLines takes the lines by move while m_candidates must keep
            // its words for the published figures.
            std::vector<std::string> lines = m_candidates.words;
            m_counters.resultCount = lines.size();
            m_view.AddResultLines(std::move(lines), m_settings.sortResults);
        } else {
            std::string prefix;
            if (m_settings.presetsInUse) {
                // Preset words count as depth already reached: two presets raise currentDepth by
                // 2, and baseDepth and deepestDepth start there.
                m_counters.currentDepth += m_settings.presetWordCount;
                m_counters.baseDepth = m_counters.deepestDepth = m_counters.currentDepth;
                prefix = m_settings.presetText;
            }
            m_view.SetStatus(status::kGenerating);
            // This stop routine is the one the generator runs from the worker when the time limit
            // runs out; it mirrors StopSearch's window side without waiting.
            AnagramGenerator generator(m_settings, m_candidates, m_context, m_counters, [this] {
                m_stop.Set();
                ShowStoppedState();
                ShowCounters(m_view, m_counters.deepestDepth, m_counters.combinations, m_counters.resultCount, true);
            });
            // A thread count of 0 or below means one thread per processor.
            generator.SetThreadCount(m_threadCount > 0 ? m_threadCount : ProcessorCount());
            // A budget of 0 keeps the generator's own default.
            if (m_bufferedLineBudget > 0)
                generator.SetBufferedLineBudget(m_bufferedLineBudget);
            if (!generator.GenerateAnagrams(m_settings.startLetters, prefix))
                return;
        }
    }
    FinishRun();
}

void SearchController::FinishRun()
{
    m_view.EnableCommand(Command::Start, true);
    m_view.EnableCommand(Command::Reset, true);
    m_view.EnableCommand(Command::Stop, false);
    m_view.EnableCommand(Command::Options, true);
    m_view.SetProgress(m_candidates.Count());
    m_view.SetText(DisplayField::Processed, "100.00");
    ShowCounters(m_view, m_counters.deepestDepth, m_counters.combinations, m_counters.resultCount);
    m_view.SetStatus(status::kCompleted);
}

void SearchController::AbandonRun()
{
    m_view.SetStatus(status::kAbandoned);
    // Start is enabled only when start letters remain; these are the letters after presets were
    // taken off.
    m_view.EnableCommand(Command::Start, !m_settings.startLetters.empty());
    m_view.EnableCommand(Command::Reset, true);
    m_view.EnableCommand(Command::Stop, false);
    m_view.EnableCommand(Command::Options, true);
}

// The stop routine's window side; also run by the worker when the time limit is reached.
void SearchController::ShowStoppedState()
{
    m_view.EnableCommand(Command::Start, m_startFieldHasText);
    m_view.EnableCommand(Command::Reset, true);
    m_view.EnableCommand(Command::Stop, false);
    m_view.FocusInput(InputField::StartString, true);
    m_view.SetStatus(status::kStoppedByUser);
    m_view.EnableCommand(Command::Options, true);
}

void SearchController::StopSearch()
{
    {
        std::lock_guard lock(m_workerMutex);
        // The stop is set only while a worker runs, so a stop with no run leaves the signal clear.
        if (m_workerRunning)
            m_stop.Set();
    }
    // Waits at most 50 ms; the stopped state is shown whether or not the worker has ended by then.
    const bool ended = WaitForWorker(std::chrono::milliseconds(50));
    ShowStoppedState();
    // When the worker has ended, its published figures are final; otherwise the counters the
    // context showed last are used.
    if (ended) {
        const SearchStatistics figures = Statistics();
        ShowCounters(m_view, figures.deepestDepth, figures.combinations, figures.resultCount, true);
    } else {
        // The worker is still on its way out: what it showed last is this run's.
        const SearchCounters shown = m_context.ShownCounters();
        ShowCounters(m_view, shown.deepestDepth, shown.combinations, shown.resultCount, true);
    }
}

bool SearchController::IsSearchActive() const
{
    std::lock_guard lock(m_workerMutex);
    return m_workerRunning;
}

bool SearchController::WaitForWorker(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_workerMutex);
    // With a predicate, wait_for returns true as soon as m_workerRunning is false and false when
    // the timeout passes with the worker still running.
    return m_workerEnded.wait_for(lock, timeout, [this] { return !m_workerRunning; });
}

void SearchController::ResumeWorker()
{
    // The clock restarts before the pause is lifted, the same order StartSearch uses before
    // starting the worker.
    m_context.RestartClock();
    m_pause.Resume();
}

SearchStatistics SearchController::Statistics() const
{
    std::lock_guard lock(m_statisticsMutex);
    return m_published;
}

}  // namespace quirlbax
