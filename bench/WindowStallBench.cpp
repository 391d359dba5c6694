// How the main window holds up under a million result lines, and whether it
// keeps pace with the engine. Each run drives the real window (offscreen).
//
//   window_stall_bench [--lines N] [--scenario NAME]
//
// Runs that deliver 1,000,000 lines into the window while a 1 ms timer
// measures the longest time the event loop was held up, and the process's
// peak memory. Prints one line per scenario.
//
// Scenarios, each in a fresh window on a generated own word list:
//   candidates         candidate-list run, the lines appended
//   candidates-sorted  the same with "Ergebnislisten alphabetisch sortieren"
//   anagrams-sorted    full-anagram run at full speed, sorted, stopped with
//                      "&A" once N lines are shown (a list of 735,471 words)
//   candidates-ranked  candidate-list run with "Natürlichste zuerst" on: the
//                      lines appended, then ranked when the run has ended
//
//   window_stall_bench --pace --wordlist FILE --phrase P [--min N] [--max N]
//                      [--depth N] [--no-vowels]
//
// One full-anagram run at full speed on the own list FILE, types P into the
// start field, clicks "&Start" and waits until the window has shown the last
// line; prints the seconds from the click to then and the number of result
// lines, to set beside "quirlbax-cli search" with the same options.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "app/MainPanel.h"
#include "app/MainWindow.h"
#include "app/ResultListModel.h"
#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"

using namespace quirlbax;

namespace {

// Peak and current resident memory of the process in MiB.
double ProcessMemory(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

// count distinct six-letter words, A and five of sixteen consonants, in a
// scrambled order (so that sorting them is real work); the start string
// holds A once and each consonant five times, so every word is a candidate.
QString WriteCandidateList(const QString& path, int count, QString& startString)
{
    const char consonants[] = "BCDFGHJKLMNPQRST";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 7);
    for (int i = 0; i < count; ++i) {
        // An odd multiplier permutes the 2^20 numbers of five base-16 digits.
        const auto n = static_cast<int>((static_cast<std::uint32_t>(i) * 747796405u + 12345u) & 0xFFFFFu);
        text += 'A';
        for (int digit = 4; digit >= 0; --digit) {
            const int power = 1 << (4 * digit);
            text += consonants[(n / power) % 16];
        }
        text += '\n';
    }
    file.write(text.data(), static_cast<qint64>(text.size()));
    startString = QStringLiteral("A");
    for (char c : std::string(consonants, 16))
        startString += QString(5, QChar::fromLatin1(c));
    return path;
}

// Every choice of eight of the letters A to X, each as one word: the start
// string A to X then has over a billion full anagrams of three words, found
// a few thousand per first word, steadily.
QString WriteAnagramList(const QString& path, QString& startString)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    std::string text;
    int chosen[8];
    std::function<void(int, int)> choose = [&](int from, int depth) {
        if (depth == 8) {
            for (int i : chosen)
                text += static_cast<char>(letters[i].toLatin1());
            text += '\n';
            return;
        }
        for (int i = from; i <= 24 - (8 - depth); ++i) {
            chosen[depth] = i;
            choose(i + 1, depth + 1);
        }
    };
    choose(0, 0);
    file.write(text.data(), static_cast<qint64>(text.size()));
    startString = letters;
    return path;
}

struct Outcome {
    int lines = 0;
    double longestStallMs = 0;
    double seconds = 0;
    double peakMiB = 0;
    double afterMiB = 0;
};

// What a run in the window is set up with.
struct RunSetup {
    QString listPath;
    QString startString;
    bool candidates = false;
    bool sorted = false;
    bool ranked = false;
    int minWordLen = 3;
    int maxWordLen = 12;
    int maxDepth = 3;
    bool noVowels = true;
    int stopAt = 0;  // "&A" once this many lines are shown; 0 lets the run end
};

// Writes the settings for setup into a fresh window, types the start string,
// clicks "&Start" and runs the event loop until the window is no longer busy.
Outcome RunInWindow(const QString& folder, const RunSetup& setup)
{
    QtSettingsStore settings(folder + QStringLiteral("/settings.ini"));
    settings.WriteNumber("Wordlists", "UseStandardList", 1);
    settings.WriteText("Wordlists", "WordlistPath", setup.listPath.toStdString());
    settings.WriteNumber("General", "SortResults", setup.sorted ? 1 : 0);
    settings.WriteNumber("General", "RankResults", setup.ranked ? 1 : 0);
    settings.WriteNumber("Settings", "ShowAnagrams", setup.candidates ? 1 : 0);
    settings.WriteNumber("Settings", "MinWordLen", setup.minWordLen);
    settings.WriteNumber("Settings", "MaxWordLen", setup.maxWordLen);
    settings.WriteNumber("Settings", "MaxDepth", setup.maxDepth);
    settings.WriteNumber("Generation", "AllowNoVowels", setup.noVowels ? 1 : 0);
    settings.WriteNumber("Settings", "FullSpeed", 1);
    OptionValues options;
    LoadStartupSettings(settings, options);

    Outcome outcome;
    ui::MainWindow window(options, settings, folder.toStdString());
    window.ShowAtStart();
    ui::MainPanel& panel = window.Panel();
    QTest::keyClicks(panel.startString->lineEdit(), setup.startString);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (setup.stopAt > 0 && window.IsSearchActive() && window.Results().Count() >= setup.stopAt &&
            panel.stop->isEnabled())
            panel.stop->click();
        if (!window.IsBusy())
            QApplication::exit();
    });

    clock.start();
    beat.start();
    panel.start->click();
    QApplication::exec();
    beat.stop();
    outcome.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    outcome.longestStallMs = static_cast<double>(longest) / 1e6;
    outcome.lines = window.Results().Count();
    outcome.peakMiB = ProcessMemory("VmHWM:");
    outcome.afterMiB = ProcessMemory("VmRSS:");
    window.hide();
    return outcome;
}

struct Scenario {
    const char* name;
    bool candidates;
    bool sorted;
    bool ranked = false;
};
const Scenario kScenarios[] = {{"candidates", true, false},
                               {"candidates-sorted", true, true},
                               {"anagrams-sorted", false, true},
                               {"candidates-ranked", true, false, true}};

// Runs one scenario in this process and prints its line.
int RunOne(const Scenario& scenario, int lines)
{
    QTemporaryDir folder;
    QString startString;
    const QString list = scenario.candidates
                             ? WriteCandidateList(folder.filePath(QStringLiteral("candidates.txt")), lines, startString)
                             : WriteAnagramList(folder.filePath(QStringLiteral("anagrams.txt")), startString);
    RunSetup setup;
    setup.listPath = list;
    setup.startString = startString;
    setup.candidates = scenario.candidates;
    setup.sorted = scenario.sorted;
    setup.ranked = scenario.ranked;
    setup.stopAt = scenario.candidates ? 0 : lines;
    const Outcome outcome = RunInWindow(folder.path(), setup);
    std::printf("%-18s %10d %18.1f %10.2f %16.0f %16.0f\n", scenario.name, outcome.lines, outcome.longestStallMs,
                outcome.seconds, outcome.peakMiB, outcome.afterMiB);
    return 0;
}

// One full-anagram run to its end, as the pace comparison needs it.
int RunPace(const QString& listPath, const QString& phrase, int minWordLen, int maxWordLen, int maxDepth,
            bool noVowels)
{
    QTemporaryDir folder;
    RunSetup setup;
    setup.listPath = listPath;
    setup.startString = phrase;
    setup.minWordLen = minWordLen;
    setup.maxWordLen = maxWordLen;
    setup.maxDepth = maxDepth;
    setup.noVowels = noVowels;
    const Outcome outcome = RunInWindow(folder.path(), setup);
    std::printf("seconds %.3f\nlines %d\nlongest stall ms %.1f\n", outcome.seconds, outcome.lines,
                outcome.longestStallMs);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    auto option = [&arguments](const char* name) {
        const qsizetype at = arguments.indexOf(QString::fromLatin1(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    // The candidate list has at most 16^5 distinct words.
    const int lines = std::clamp(option("--lines").isEmpty() ? 1000000 : option("--lines").toInt(), 1, 1 << 20);
    if (arguments.contains(QStringLiteral("--pace"))) {
        const QString list = option("--wordlist");
        const QString phrase = option("--phrase");
        if (list.isEmpty() || phrase.isEmpty() || !QFile::exists(list)) {
            std::fprintf(stderr, "--pace needs --wordlist FILE (an existing file) and --phrase P\n");
            return 2;
        }
        auto number = [&option](const char* name, int fallback) {
            bool ok = false;
            const int value = option(name).toInt(&ok);
            return ok ? value : fallback;
        };
        return RunPace(QFileInfo(list).absoluteFilePath(), phrase, number("--min", 3), number("--max", 12),
                       number("--depth", 2), arguments.contains(QStringLiteral("--no-vowels")));
    }
    const QString only = option("--scenario");
    if (!only.isEmpty()) {
        for (const Scenario& scenario : kScenarios)
            if (only == QString::fromLatin1(scenario.name))
                return RunOne(scenario, lines);
        std::fprintf(stderr, "unknown scenario\n");
        return 2;
    }

    // Each scenario in a process of its own, so that one's memory does not
    // count for the next.
    std::printf("%-18s %10s %18s %10s %16s %16s\n", "scenario", "lines", "longest stall ms", "seconds",
                "peak memory MiB", "memory after MiB");
    std::fflush(stdout);
    for (const Scenario& scenario : kScenarios) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QApplication::applicationFilePath(),
                    {QStringLiteral("--scenario"), QString::fromLatin1(scenario.name), QStringLiteral("--lines"),
                     QString::number(lines)});
        child.waitForFinished(-1);
        std::fputs(child.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
