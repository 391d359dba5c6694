/*
 * Runs SearchController end to end over small word lists written to temporary archives, and checks
 * what each run sends to a view: statuses, result lines, figures, messages, focus and enabled
 * commands. SearchFixture wires an archive, options, a word store, a recording view and a clock
 * into one controller. Start passes the fixture's inputs to StartSearch, and Complete also waits
 * for the worker thread. Timing is steered with PauseWorker, ResumeWorker and
 * SetClockReadInterval, and with clocks and views that hold, race or fail, so stops, time limits
 * and failures land at known points of a run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>

#include "engine/SearchController.h"
#include "engine/SearchViewQueue.h"
#include "wordlist/WordListLoader.h"
#include "settings/OptionValues.h"
#include "TestSupport.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::test;
using namespace std::chrono_literals;
using Words = std::vector<std::string>;

namespace {

// Upper bound for every wait, so a worker that never ends fails the test instead of hanging it.
constexpr auto kGenerous = 20s;

// A controller over a standard list file made from the given words.
struct SearchFixture {
    // Without a clock argument, the fixture's own ManualClock is used.
    explicit SearchFixture(const std::vector<std::pair<std::string, int>>& words, Clock* clockToUse = nullptr)
        : clock(clockToUse ? *clockToUse : manualClock)
    {
        // Written after the controller is built; the archive is read when a run starts, as the
        // test that overwrites it with garbage shows.
        file.Write(StandardArchive(words));
    }

    StartOutcome Start(const std::string& startString, unsigned maxDepth = 2)
    {
        inputs.startString = startString;
        inputs.maxDepth = maxDepth;
        return controller.StartSearch(inputs);
    }
    // Starts and waits for the worker to end.
    StartOutcome Complete(const std::string& startString, unsigned maxDepth = 2)
    {
        const StartOutcome outcome = Start(startString, maxDepth);
        // Also waits after a refused start, and the outcome is still returned for the caller to
        // check.
        EXPECT_TRUE(controller.WaitForWorker(kGenerous));
        return outcome;
    }

    TempFile file{"wordlist.dat"};
    OptionValues options;
    WordStore store{options};
    RecordingView view;
    // Declared before clock and controller, since the clock reference may bind to it and the
    // controller is built with that reference.
    ManualClock manualClock;
    Clock& clock;
    SearchController controller{store, options, view, clock, file.Path()};
    // Tests fill presets, exceptions and switches here before Start, which sets only the start
    // string and depth.
    SearchInputs inputs;
};

// The 4 on ANNA puts it in a category that stays hidden unless UseFemaleNames is set; every other
// word uses 1.
const std::vector<std::pair<std::string, int>> kWords = {
    {"HAUSTIER", 1}, {"TIERHAUS", 1}, {"HAUS", 1}, {"BAUM", 1}, {"TIER", 1}, {"REIT", 1},
    {"ANNA", 4},     {"TOR", 1},      {"ROT", 1},  {"NAT", 1},  {"NOR", 1},  {"SIE", 1}};

}  // namespace

// Figures traced for ANNATOR: length 7; 12 words in the list, the longest being HAUSTIER with 8
// letters; five candidates fit the letters (ANNA, TOR, ROT, NAT, NOR), the longest with 4 letters;
// two anagrams out of 8 combinations give a hit rate of 2 / 8 = 25.00; and the progress range
// counts the five candidates.
TEST(SearchRun, AFullAnagramRunShowsItsPhasesAndFigures)
{
    SearchFixture run(kWords);
    run.options.UseFemaleNames = 1;
    // The exclamation mark is dropped, as the written input ANNATOR shows.
    EXPECT_EQ(run.Complete("ANNA TOR!"), StartOutcome::Started);
    EXPECT_EQ(run.view.statuses, (Words{status::kStarting, status::kLoading, status::kScanning, status::kSorting,
                                        status::kGenerating, status::kCompleted}));
    EXPECT_EQ(run.view.writtenInputs[0], "ANNATOR");
    EXPECT_EQ(run.view.Lines(), (Words{"ANNA TOR", "ANNA ROT"}));
    EXPECT_EQ(run.view.numbers[DisplayField::Length], 7u);
    EXPECT_EQ(run.view.numbers[DisplayField::WordCount], 12u);
    EXPECT_EQ(run.view.numbers[DisplayField::LongestWord], 8u);
    EXPECT_EQ(run.view.numbers[DisplayField::CandidateCount], 5u);
    EXPECT_EQ(run.view.numbers[DisplayField::LongestCandidate], 4u);
    EXPECT_EQ(run.view.numbers[DisplayField::AnagramCount], 2u);
    EXPECT_EQ(run.view.numbers[DisplayField::DeepestDepth], 2u);
    EXPECT_EQ(run.view.numbers[DisplayField::Combinations], 8u);
    EXPECT_EQ(run.view.texts[DisplayField::HitRate], "25.00");
    EXPECT_EQ(run.view.texts[DisplayField::Processed], "100.00");
    EXPECT_EQ(run.view.progressRange, 5);
    EXPECT_EQ(run.view.progress, 5);
    EXPECT_TRUE(run.view.commands[Command::Start]);
    EXPECT_TRUE(run.view.commands[Command::Options]);
    EXPECT_FALSE(run.view.commands[Command::Stop]);
    EXPECT_FALSE(run.controller.IsSearchActive());
}

// With UseFemaleNames off, ANNA is hidden, so with showAnagrams set the view lists the four
// remaining candidates; the sorted flag follows SortResults.
TEST(SearchRun, HiddenCategoriesAndTheCandidateList)
{
    SearchFixture run(kWords);
    run.inputs.showAnagrams = 1;
    run.options.SortResults = 1;
    run.Complete("ANNATOR");
    // ANNA is a female name, hidden while that switch is off.
    EXPECT_EQ(run.view.Lines(), (Words{"TOR", "ROT", "NAT", "NOR"}));
    EXPECT_TRUE(run.view.sortedFlags.front());
    EXPECT_EQ(run.view.statuses.back(), status::kCompleted);
    EXPECT_EQ(run.view.numbers[DisplayField::AnagramCount], 4u);
    EXPECT_EQ(run.view.texts[DisplayField::HitRate], "0.00");
}

// The preset count must be below the depth: two presets fail at depth 2 but run at 3, and a
// doubled blank between them is accepted. A preset whose letters are missing from the start string
// refuses the run unless obligates are disabled, and blank presets count as none.
TEST(SearchRun, PresetsAreCheckedBeforeTheWorkerStarts)
{
    struct Case {
        const char* start;
        const char* presets;
        unsigned depth;
        bool disabled;
        StartOutcome outcome;
        Words lines;
    };
    const Case cases[] = {
        {"TIERHAUSBAUM", "HAUS BAUM", 2, false, StartOutcome::TooManyPresets, {}},
        {"TIERHAUSBAUM", "HAUS  BAUM", 3, false, StartOutcome::Started, {"HAUS BAUM TIER", "HAUS BAUM REIT"}},
        {"TIERHAUS", "HAUS", 2, false, StartOutcome::Started, {"HAUS TIER", "HAUS REIT"}},
        {"TIER", "HAUS", 2, false, StartOutcome::PresetsNotContained, {}},
        {"TIER", "HAUS", 2, true, StartOutcome::Started, {"REIT"}},
        {"TIERHAUS", "   ", 2, false, StartOutcome::Started, {"HAUSTIER", "HAUS TIER", "HAUS REIT"}},
    };
    for (const Case& c : cases) {
        SearchFixture run(kWords);
        run.inputs.presets = c.presets;
        run.inputs.disableObligates = c.disabled;
        EXPECT_EQ(run.Complete(c.start, c.depth), c.outcome) << c.start << " / " << c.presets;
        EXPECT_EQ(run.view.Lines(), c.lines) << c.start << " / " << c.presets;
        // Each refused start shows one information message, returns the status to ready, moves the
        // focus to the presets field, and leaves Start enabled and Stop disabled.
        if (c.outcome == StartOutcome::Started)
            continue;
        ASSERT_EQ(run.view.messages.size(), 1u);
        EXPECT_EQ(run.view.messages[0].first, c.outcome == StartOutcome::TooManyPresets
                                                  ? "Die Zahl vorgegebener Worte muss kleiner sein als die "
                                                    "eingestellte Rekursionstiefe."
                                                  : "Angegebene Wortvorgabe ist kein Teilanagramm der "
                                                    "Startzeichenfolge - Suche abgebrochen.");
        EXPECT_EQ(run.view.messages[0].second, MessageKind::Information);
        EXPECT_EQ(run.view.LastStatus(), status::kReady);
        EXPECT_EQ(run.view.focus.back(), InputField::Presets);
        EXPECT_TRUE(run.view.commands[Command::Start]);
        EXPECT_FALSE(run.view.commands[Command::Stop]);
    }
}

// The doubled blank is collapsed before the exceptions are written back as the third input; with
// them, TOR and ROT drop out of the candidate list.
TEST(SearchRun, ExceptionsAreNormalisedAndSplit)
{
    SearchFixture run(kWords);
    run.inputs.exceptions = "ROT  T#";
    run.inputs.showAnagrams = 1;
    run.Complete("ANNATOR");
    EXPECT_EQ(run.view.writtenInputs[2], "ROT T#");
    EXPECT_EQ(run.view.Lines(), (Words{"NAT", "NOR"}));
}

// Three ways a run ends without results. If no candidate fits the letters, a message appears and
// the run completes. If the archive cannot be read, a message appears, the run is abandoned and
// Start is enabled again. An own list chosen without a path gives an error message before any run
// starts.
TEST(SearchRun, RunsThatFindNothingOrCannotLoad)
{
    SearchFixture nothing(kWords);
    nothing.Complete("XYZXYZ");
    ASSERT_EQ(nothing.view.messages.size(), 1u);
    EXPECT_EQ(nothing.view.messages[0].first,
              "Zu der eingegebenen Startzeichenfolge wurden keine Kandidaten gefunden.");
    EXPECT_EQ(nothing.view.statuses.back(), status::kCompleted);

    SearchFixture broken(kWords);
    broken.file.Write("not a word list");
    broken.Complete("ANNATOR");
    EXPECT_EQ(broken.view.messages[0].first, "Wortlistendatei konnte nicht geöffnet werden.");
    EXPECT_EQ(broken.view.statuses.back(), status::kAbandoned);
    EXPECT_TRUE(broken.view.commands[Command::Start]);

    SearchFixture noPath(kWords);
    noPath.options.UseStandardList = 1;
    EXPECT_EQ(noPath.Start("ANNATOR"), StartOutcome::NoWordListPath);
    EXPECT_EQ(noPath.view.messages[0].first, "Es wurde keine Wortliste angegeben");
    EXPECT_EQ(noPath.view.messages[0].second, MessageKind::Error);
    EXPECT_FALSE(noPath.controller.IsSearchActive());
}

TEST(SearchRun, StopDuringTheCandidateScanAbandonsTheRun)
{
    SearchFixture run(kWords);
    run.controller.PauseWorker();  // holds the worker at its first stop check in the scan
    run.Start("ANNATOR");
    // The stop shows its status at once, while the worker is still held.
    run.controller.StopSearch();
    EXPECT_EQ(run.view.LastStatus(), status::kStoppedByUser);
    // Once resumed, the worker meets the stop at its next check and ends the run as abandoned,
    // with no lines shown.
    run.controller.ResumeWorker();
    ASSERT_TRUE(run.controller.WaitForWorker(kGenerous));
    EXPECT_EQ(run.view.LastStatus(), status::kAbandoned);
    EXPECT_TRUE(run.view.Lines().empty());
    EXPECT_TRUE(run.view.commands[Command::Start]);
    EXPECT_FALSE(run.view.commands[Command::Stop]);
}

namespace {

// Holds the worker at its first reading of the clock until the stop signal is
// set: a stop then finds the worker in the middle of the candidate scan, and
// the worker sees it at its next check, within the stop routine's wait.
class HoldUntilStopClock final : public Clock {
public:
    std::int64_t NowSeconds() override
    {
        // Only a thread other than the constructing one is held, and only once, since exchange
        // returns false only on the first reading. The wait ends when the stop signal is set or
        // after kGenerous.
        if (std::this_thread::get_id() != m_windowThread && !m_held.exchange(true)) {
            const auto deadline = std::chrono::steady_clock::now() + kGenerous;
            while (!stop->IsSet() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
        }
        // A constant reading, so no time passes for this run.
        return 1000;
    }
    bool Held() const { return m_held.load(); }
    // Set by the test to the controller's signal, once the controller exists.
    AutoResetEvent* stop = nullptr;

private:
    // Captured on the thread that constructs the clock, which tells the window thread apart from
    // the worker.
    const std::thread::id m_windowThread = std::this_thread::get_id();
    std::atomic<bool> m_held{false};
};

}  // namespace

// The window shows a worker's updates after the stop routine that runs while
// the worker ends: "&A" during the scan ends with "Suche abgebrochen.", and
// the stop signal, set once, does not outlive the run.
TEST(SearchRun, StopDuringTheScanEndsWithTheWorkersStatusAndNoStaleSignal)
{
    TempFile file("wordlist.dat");
    file.Write(StandardArchive(kWords));
    OptionValues options;
    WordStore store(options);
    RecordingView window;
    // The queue keeps the controller's updates until Drain passes them to the window.
    SearchViewQueue queue(window);
    HoldUntilStopClock clock;
    SearchController controller(store, options, queue, clock, file.Path());
    clock.stop = &controller.StopSignal();
    // The clock is read at every check, so the hold comes at the first word of the scan.
    controller.SetClockReadInterval(1);
    SearchInputs inputs;
    inputs.startString = "ANNATOR";
    ASSERT_EQ(controller.StartSearch(inputs), StartOutcome::Started);
    const auto deadline = std::chrono::steady_clock::now() + kGenerous;
    // Waits until the worker sits inside the clock, in the middle of the scan.
    while (!clock.Held() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // As the window's stop handler: what came before the stop shows first.
    queue.Drain();
    controller.StopSearch();
    ASSERT_TRUE(controller.WaitForWorker(kGenerous));
    // This second drain delivers the worker's closing updates after the stop routine's status, so
    // stopped-by-user comes second to last and abandoned last.
    queue.Drain();
    const std::vector<std::string>& statuses = window.statuses;
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[statuses.size() - 2], status::kStoppedByUser);
    EXPECT_EQ(statuses.back(), status::kAbandoned);
    // The signal is cleared once the run has ended, so later work that shares it is not stopped.
    EXPECT_FALSE(controller.StopSignal().IsSet());

    // So an own list loaded with the same signal afterwards loads.
    TempFile own("own.txt");
    own.Write("haus\n");
    OptionValues ownOptions;
    ownOptions.UseStandardList = 1;
    WordStore ownStore(ownOptions);
    EXPECT_TRUE(LoadWordList(ownStore, "", own.Path(), controller.StopSignal(), window));
}

// A worker that has not ended within the stop routine's wait leaves the
// figures of its own run on show, not those of the run before.
TEST(SearchRun, StopShowsTheFiguresOfTheCurrentRun)
{
    SearchFixture run(kWords);
    run.options.UseFemaleNames = 1;
    // The first run leaves 8 combinations on show.
    run.Complete("ANNATOR");
    ASSERT_EQ(run.view.numbers[DisplayField::Combinations], 8u);
    run.controller.PauseWorker();  // the worker cannot end within the wait
    run.Start("TIERHAUS");
    // The held second run already shows its own figures: 0 combinations, 0 anagrams and depth 1.
    run.controller.StopSearch();
    EXPECT_EQ(run.view.numbers[DisplayField::Combinations], 0u);
    EXPECT_EQ(run.view.numbers[DisplayField::AnagramCount], 0u);
    EXPECT_EQ(run.view.numbers[DisplayField::DeepestDepth], 1u);
    run.controller.ResumeWorker();
    ASSERT_TRUE(run.controller.WaitForWorker(kGenerous));
    // Even after a stop, the signal is clear once the worker has ended.
    EXPECT_FALSE(run.controller.StopSignal().IsSet());
}

// The one-second clock gets its chance after the letter test whether the
// word passes or not: a scan of misfits still shows its time.
TEST(SearchRun, TheClockRunsDuringAScanOfMisfits)
{
    RacingClock clock;  // a second later on every reading
    SearchFixture run({{"BAUM", 1}, {"HAUS", 1}, {"TIER", 1}, {"PST", 1}}, &clock);
    run.controller.SetClockReadInterval(1);
    run.Complete("ANNATOR");
    // The duration comes from clock readings taken during the scan, including those after words
    // that fail the letter test; the shown time matches elapsedSeconds.
    EXPECT_EQ(run.view.texts[DisplayField::Duration], "00:00:03");  // PST fails the vowel test first
    EXPECT_EQ(run.controller.Statistics().elapsedSeconds, 3);
}

namespace {

// Records like RecordingView, but taking a result line fails as a window
// without memory would.
class FailingResultsView final : public SearchView {
public:
    // Every call except AddResultLine goes to the embedded recorder, so the test reads statuses
    // and commands from it.
    void SetNumber(DisplayField field, std::uint64_t value) override { record.SetNumber(field, value); }
    void SetText(DisplayField field, const std::string& text) override { record.SetText(field, text); }
    void SetStatus(const std::string& text) override { record.SetStatus(text); }
    void EnableCommand(Command command, bool enabled) override { record.EnableCommand(command, enabled); }
    void SetProgressRange(int maximum) override { record.SetProgressRange(maximum); }
    void SetProgress(int position) override { record.SetProgress(position); }
    // Throws at the first result line, inside the run.
    void AddResultLine(const std::string&, bool) override { throw std::bad_alloc(); }
    void ClearResults() override { record.ClearResults(); }
    void WriteInputs(const std::string& start, const std::string& presets, const std::string& exceptions) override
    {
        record.WriteInputs(start, presets, exceptions);
    }
    void FocusInput(InputField field, bool selectAll) override { record.FocusInput(field, selectAll); }
    int ShowMessage(const std::string& text, MessageKind kind) override { return record.ShowMessage(text, kind); }

    RecordingView record;
};

}  // namespace

// No exception leaves the worker: on one thread and on several, a failure
// ends the run as an abandoned one.
TEST(SearchRun, AFailureInTheRunEndsItAsAbandoned)
{
    // The same failure is run with one and with two worker threads; the count is set before the
    // start.
    for (const int threads : {1, 2}) {
        TempFile file("wordlist.dat");
        file.Write(StandardArchive(kWords));
        OptionValues options;
        WordStore store(options);
        FailingResultsView view;
        ManualClock clock;
        SearchController controller(store, options, view, clock, file.Path());
        controller.SetThreadCount(threads);
        SearchInputs inputs;
        inputs.startString = "TIERHAUS";
        ASSERT_EQ(controller.StartSearch(inputs), StartOutcome::Started);
        ASSERT_TRUE(controller.WaitForWorker(kGenerous));
        // The run ends as abandoned and Start is enabled again, so the exception did not escape
        // the worker.
        EXPECT_EQ(view.record.LastStatus(), status::kAbandoned) << threads;
        EXPECT_TRUE(view.record.commands[Command::Start]) << threads;
    }
}

TEST(SearchRun, StopDuringGenerationKeepsTheResultsFoundSoFar)
{
    SearchFixture run(kWords);
    run.options.UseFemaleNames = 1;
    run.view.blockAfterLines = 1;  // the worker waits inside the first result
    run.Start("ANNATOR");
    // The worker is now inside its first AddResultLine; the stop is given before the worker is
    // released.
    ASSERT_TRUE(run.view.WaitUntilBlocked(kGenerous));
    run.controller.StopSearch();
    run.view.Release();
    ASSERT_TRUE(run.controller.WaitForWorker(kGenerous));
    // The line already taken is kept, no later one is added, and the statistics count one result.
    EXPECT_EQ(run.view.Lines(), (Words{"ANNA TOR"}));
    EXPECT_EQ(run.view.LastStatus(), status::kStoppedByUser);
    EXPECT_TRUE(run.view.commands[Command::Start]);
    EXPECT_TRUE(run.view.commands[Command::Options]);
    EXPECT_FALSE(run.view.commands[Command::Stop]);
    EXPECT_EQ(run.controller.Statistics().resultCount, 1u);
}

TEST(SearchRun, TheTimeLimitStopsTheRunWithItsMessage)
{
    // Every reading of this clock is a second later, so each examined word ticks.
    RacingClock clock;
    // Builds 24 three-letter words from consecutive letters, ABC to XYZ, each of which fits the
    // full alphabet used as the start string.
    std::vector<std::pair<std::string, int>> words;
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t i = 0; i + 3 <= alphabet.size(); ++i)
        words.push_back({alphabet.substr(i, 3), 1});
    SearchFixture run(words, &clock);
    // Lets words without a vowel, such as BCD, through the scan.
    run.options.AllowNoVowels = 1;
    run.options.UseMaxDuration = 1;
    // With a limit of 1, the run stops only after at least 60 seconds, shown as 00:01 plus
    // seconds, so the limit counts minutes.
    run.options.MaxDuration = 1;
    run.controller.SetClockReadInterval(1);
    run.Complete(alphabet, 9);
    ASSERT_EQ(run.view.messages.size(), 1u);
    EXPECT_EQ(run.view.messages[0].first, "Die voreingestellte maximale Suchdauer ist abgelaufen.");
    EXPECT_EQ(run.view.LastStatus(), status::kStoppedByUser);
    EXPECT_EQ(run.view.texts[DisplayField::Duration].substr(0, 6), "00:01:");
    EXPECT_GE(run.controller.Statistics().elapsedSeconds, 60);
    // After the time limit, Stop is disabled and the status is stopped-by-user, just as after a
    // stop from the window.
    EXPECT_FALSE(run.view.commands[Command::Stop]);
}
