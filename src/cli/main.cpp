// quirlbax-cli: the anagram engine from a terminal.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "cli/CliOptions.h"
#include "cli/CliView.h"
#include "engine/Clock.h"
#include "engine/StopSignal.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int)
{
    g_interrupted = 1;
}

void ShowProgress(const cli::CliView& view)
{
    std::fprintf(stderr, "\r%s  %s Anagramme, %s Kombinationen, %s   ", view.Status().c_str(),
                 view.Field(DisplayField::AnagramCount).c_str(), view.Field(DisplayField::Combinations).c_str(),
                 view.Field(DisplayField::Duration).c_str());
    std::fflush(stderr);
}

int RunSearch(cli::SearchCommand& command)
{
    cli::CliView view(stdout, stderr);
    WordStore store(command.options);
    AutoResetEvent loadStop;
    // Loaded here rather than in the run, so that an unreadable list gets its own exit status.
    if (!LoadWordList(store, command.standardListPath, command.options.WordlistPath, loadStop, view))
        return 2;

    SystemClock clock;
    SearchController controller(store, command.options, view, clock, command.standardListPath);
    controller.SetThreadCount(command.threads);
    std::signal(SIGINT, OnInterrupt);
    if (controller.StartSearch(command.inputs) != StartOutcome::Started)
        return 1;

    const bool progressLine = isatty(fileno(stderr)) != 0;
    const auto started = std::chrono::steady_clock::now();
    bool interrupted = false;
    bool progressShown = false;
    while (!controller.WaitForWorker(std::chrono::milliseconds(100))) {
        if (g_interrupted && !interrupted) {
            interrupted = true;
            controller.StopSearch();
        }
        if (progressLine && std::chrono::steady_clock::now() - started > std::chrono::seconds(1)) {
            ShowProgress(view);
            progressShown = true;
        }
    }
    if (g_interrupted && !interrupted) {
        interrupted = true;
        controller.StopSearch();
    }
    if (progressShown)
        std::fprintf(stderr, "\r\033[K");
    view.FlushResults();
    if (command.printStatistics)
        std::fputs(view.StatisticsText().c_str(), stderr);
    return interrupted ? 130 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    cli::ParseResult parsed = cli::ParseCommandLine(args);
    if (parsed.showHelp) {
        std::fputs(cli::UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.showVersion) {
        std::printf("quirlbax-cli %s\n", QUIRLBAX_VERSION);
        return 0;
    }
    if (!parsed.command) {
        std::fprintf(stderr, "quirlbax-cli: %s\n\n%s", parsed.error.c_str(), cli::UsageText().c_str());
        return 2;
    }
    return RunSearch(*parsed.command);
}
