// quirlbax-stress: starts and stops every kind of worker the windows run, in
// quick loops, on the real windows (offscreen) and a real FTP server on
// 127.0.0.1: main window searches, the three modal tools, the construction
// kit's refreshes, Silbenjagd's sub-anagram search and word list downloads;
// each window is also closed while its worker runs, and the word list choice
// changes while the result list search is open.
//
// After each loop the threads must be back to where they were, and memory
// must not keep growing from the loop's middle to its end. Every wait is
// bounded: a hang fails instead of blocking. A late write into a closed
// window shows as a changed control here, and as a use after free under
// AddressSanitizer (scripts/test.sh --asan runs this program too).
//
// Usage: quirlbax-stress [ITERATIONS] [GROUP...]  (default 3 iterations, or
// $QUIRLBAX_STRESS_ITERATIONS; groups main, tools, downloads, lists, default all)
// Prints per worker: iterations, seconds, threads before/after, resident size
// and heap in use at start, middle and end; then the peak resident size.
// Exit status 1 on any failure.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../core/TestSupport.h"
#include "../gui/GuiTestSupport.h"
#include "../update/FtpTestServer.h"
#include "app/MainPanel.h"
#include "app/ResultListModel.h"
#include "engine/Clock.h"
#include "engine/StopSignal.h"
#include "games/GameSound.h"
#include "games/SilbenjagdDialog.h"
#include "kit/ConstructionKitDialog.h"
#include "settings/OptionsDialog.h"
#include "tools/CategoryLookupDialog.h"
#include "tools/ResultSearchDialog.h"
#include "tools/ToolDialogs.h"
#include "tools/WildcardSearchDialog.h"
#include "tools/WordLookupDialog.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "update/UpdateDialog.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

using namespace quirlbax;
using namespace quirlbax::ui;
using test::ListWord;
using test::WindowFixture;

namespace {

constexpr int kWaitMs = 20000;  // the bound of every wait for a worker

// A sanitizer holds freed memory back to catch late uses, so the resident
// size says nothing there; its own leak check stands in at exit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif

int g_failures = 0;
// Per worker: windows closed, and of those, closed while their worker ran.
std::map<std::string, std::pair<int, int>> g_closes;

void Closing(const char* worker, bool running)
{
    auto& [closes, whileRunning] = g_closes[worker];
    ++closes;
    whileRunning += running ? 1 : 0;
}

void Check(bool condition, const char* worker, const char* what)
{
    if (condition)
        return;
    ++g_failures;
    std::fprintf(stderr, "FAIL [%s]: %s\n", worker, what);
}

// A figure of /proc/self/status in kB (VmRSS, VmHWM).
long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == std::string(field) + ":" && status >> value)
            return value;
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Bytes the heap holds for live allocations (unlike the resident size, not
// raised by freed memory the allocator keeps), in kB.
long HeapInUseKb()
{
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

int ThreadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// One loop of one worker: warms up once (Qt starts its own helpers lazily),
// then runs the iterations, sampling memory at the start, middle and end.
struct Loop {
    const char* name;
    std::function<void(int)> iteration;
};

struct Figures {
    const char* name;
    int iterations;
    double seconds;
    int threadsBefore;
    int threadsAfter;
    long rssStartKb, rssMiddleKb, rssEndKb;
    long heapStartKb, heapMiddleKb, heapEndKb;
};

Figures Run(const Loop& loop, int iterations)
{
    loop.iteration(0);
    QCoreApplication::processEvents();
    const int threadsBefore = ThreadCount();
    Figures figures{loop.name, iterations, 0, threadsBefore, 0, StatusKb("VmRSS"), 0, 0, HeapInUseKb(), 0, 0};
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= iterations; ++i) {
        loop.iteration(i);
        if (i == (iterations + 1) / 2) {
            figures.rssMiddleKb = StatusKb("VmRSS");
            figures.heapMiddleKb = HeapInUseKb();
        }
    }
    figures.seconds = clock.elapsed() / 1000.0;
    // A stopped worker thread may take a moment to end after its window went.
    (void)QTest::qWaitFor([&] { return ThreadCount() <= threadsBefore; }, 5000);
    figures.threadsAfter = ThreadCount();
    figures.rssEndKb = StatusKb("VmRSS");
    figures.heapEndKb = HeapInUseKb();
    Check(figures.threadsAfter <= threadsBefore, loop.name, "threads left behind");
    // Flat: what grows from the middle to the end is what each iteration
    // keeps. The heap in use says it most exactly; the resident size also
    // holds what the allocator keeps after frees, so it gets more room.
    const long rssGrowth = figures.rssEndKb - figures.rssMiddleKb;
    const long heapGrowth = figures.heapEndKb - figures.heapMiddleKb;
    Check(!kMemoryMeasured || heapGrowth <= 2 * 1024, loop.name, "the heap keeps growing");
    Check(!kMemoryMeasured || rssGrowth <= 16 * 1024, loop.name, "the resident size keeps growing");
    return figures;
}

// A word of letters A-Z for a number, all of the same length.
QString NumberWord(int number, int length)
{
    QString word(length, u'A');
    for (int i = length - 1; i >= 0 && number > 0; --i, number /= 26)
        word[i] = QChar(u'A' + number % 26);
    return word;
}

// A standard list long enough that a tool's search is still running when
// its window closes: five-letter words of every category, and a few that
// the kit's and the games' start words are made of.
std::vector<ListWord> LongList()
{
    std::vector<ListWord> words = {{QStringLiteral("LANGWORT")}, {QStringLiteral("GARTEN")}, {QStringLiteral("HAUS")},
                                   {QStringLiteral("RATEN")},    {QStringLiteral("TAG")},    {QStringLiteral("ORT")}};
    static const std::uint8_t kFlags[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x05};
    for (int i = 0; i < 150000; ++i)
        words.push_back({NumberWord(i, 5), kFlags[i % 7]});
    return words;
}

const QString kSlowRunStart = test::SlowRunStart();

void Type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    test::TypeText(field, text);
}

// Main window: start, let it find anagrams, stop; every fourth run the
// window is closed while the search runs and opened again.
Loop MainSearches(WindowFixture& fixture, MessageRecorder& messages)
{
    fixture.UseOwnList(test::SlowRunWords());
    fixture.SetNumber("Settings", "FullSpeed", 0);
    fixture.SetNumber("Settings", "MaxDepth", 8);
    fixture.Open();
    fixture.TypeStartString(kSlowRunStart);
    return {"main search", [&fixture, &messages](int i) {
                const char* name = "main search";
                fixture.ClickStart();
                ui::MainWindow& window = fixture.Window();
                Check(QTest::qWaitFor([&] { return window.Results().Count() > 0; }, kWaitMs), name,
                      "no anagram arrived");
                if (i % 4 == 3) {
                    Closing(name, window.IsSearchActive());
                    messages.QueueAnswer(kAnswerYes);
                    window.close();
                    Check(!window.IsSearchActive(), name, "the search outlived its window");
                    fixture.Destroy();
                    fixture.Open();
                    fixture.TypeStartString(kSlowRunStart);
                    return;
                }
                QTest::mouseClick(fixture.Panel().stop, Qt::LeftButton);
                Check(fixture.WaitUntilIdle(kWaitMs), name, "the stopped search did not end");
            }};
}

// A tool window whose search is closed while it runs (odd iterations) or
// runs to its end (even ones). After the close nothing may change in it.
template <class Dialog>
void ToolRound(Dialog& dialog, int i, const char* name)
{
    dialog.show();
    QTest::mouseClick(dialog.searchButton, Qt::LeftButton);
    if (i % 2 == 0) {
        Check(QTest::qWaitFor([&] { return dialog.status->text().endsWith(QStringLiteral(".")) &&
                                           !dialog.status->text().endsWith(QStringLiteral("..."));
                              },
                              kWaitMs),
              name, "the search did not end");
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        return;
    }
    Closing("tool searches", dialog.status->text().endsWith(QStringLiteral("...")));
    QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    const QString shown = dialog.status->text();
    QTest::qWait(30);
    Check(!dialog.isVisible(), name, "the window stayed open");
    Check(dialog.status->text() == shown, name, "a closed window was written to");
}

Loop ToolSearches(const WordStore& store, const OptionValues& options)
{
    return {"tool searches", [&store, &options](int i) {
                const ToolContext context{store, options, [] { return false; }, [](const QString&) {}};
                switch (i % 3) {
                case 0: {
                    WildcardSearchDialog dialog(context, nullptr);
                    Type(dialog.pattern, QStringLiteral("#A#B#"));
                    ToolRound(dialog, i / 3, "wildcard search");
                    break;
                }
                case 1: {
                    WordLookupDialog dialog(context, QStringLiteral("ZZZZZ"), nullptr);
                    ToolRound(dialog, i / 3, "word lookup");
                    break;
                }
                default: {
                    CategoryLookupDialog dialog(context, nullptr);
                    dialog.show();
                    QTest::mouseClick(dialog.categories[1], Qt::LeftButton);
                    ToolRound(dialog, i / 3, "category lookup");
                    break;
                }
                }
            }};
}

// The kit: a refresh with "&N", then either its end is awaited or the kit is
// closed ("&Ja" to the question) or destroyed while it runs.
Loop KitRefreshes(const WordStore& store, const OptionValues& options, MessageRecorder& messages)
{
    return {"kit refreshes", [&store, &options, &messages](int i) {
                const char* name = "kit refreshes";
                auto kit = std::make_unique<ConstructionKitDialog>(store, options, QStringLiteral("LANGWORTGARTEN"),
                                                                   QString());
                kit->show();
                kit->takeOver->click();
                for (int round = 0; round < 3; ++round) {
                    Check(QTest::qWaitFor([&] { return !kit->IsRefreshing(); }, kWaitMs), name,
                          "a refresh did not end");
                    kit->refresh->click();
                }
                Closing(name, kit->IsRefreshing());
                if (i % 2 == 0) {
                    messages.QueueAnswer(kAnswerYes);
                    kit->quit->click();
                    Check(!kit->IsRefreshing(), name, "the refresh outlived its window");
                    Check(!kit->isVisible(), name, "the kit stayed open");
                    messages.Clear();
                }
                kit.reset();
            }};
}

class StillClock final : public Clock {
public:
    std::int64_t NowSeconds() override { return 1000; }
};

// Silbenjagd: a game starts its sub-anagram search over a long own list; the
// window is closed or destroyed during it, or the search is awaited.
Loop GameSearches(const WordStore& store, SettingsStore& settings, MessageRecorder& messages)
{
    static StillClock clock;
    return {"game searches", [&store, &settings, &messages](int i) {
                const char* name = "game searches";
                auto dialog = std::make_unique<SilbenjagdDialog>(store, settings, clock, false);
                dialog->show();
                dialog->StartGame("LANGWORT");
                switch (i % 3) {
                case 0:
                    Check(QTest::qWaitFor([&] { return !dialog->Searching(); }, kWaitMs), name,
                          "the search did not end");
                    messages.QueueAnswer(kAnswerYes);  // a game runs: closing asks first
                    dialog->close();
                    break;
                case 1:
                    Closing(name, dialog->Searching());
                    dialog->close();
                    Check(!dialog->Searching(), name, "the search outlived its window");
                    QTest::qWait(20);
                    Check(!dialog->Game().Running(), name, "a closed window was written to");
                    break;
                default:
                    Closing(name, dialog->Searching());
                    break;  // destroyed while it searches
                }
                dialog.reset();
                messages.Clear();
            }};
}

// Downloads from the FTP server, which sends the list slowly: every other
// download is cancelled by destroying the dialog while it runs, the others
// are installed.
Loop Downloads(test::FtpTestServer& server, QTemporaryDir& folder, MessageRecorder& messages)
{
    return {"downloads", [&server, &folder, &messages](int i) {
                const char* name = "downloads";
                update::UpdateSettings settings;
                settings.Server = server.Address();
                settings.User = server.Account().user;
                settings.Password = server.Account().password;
                settings.ConnectTimeout = 5;
                settings.StallTimeout = 5;
                auto dialog = std::make_unique<update::UpdateDialog>(nullptr, settings, "2.9", folder.path().toStdString(),
                                                             std::chrono::milliseconds(0));
                dialog->show();
                using Phase = update::UpdateDialog::Phase;
                Check(QTest::qWaitFor([&] { return dialog->CurrentPhase() == Phase::Offer; }, kWaitMs), name,
                      "no offer");
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("yesButton")), Qt::LeftButton);
                if (i % 2 == 1) {
                    Check(QTest::qWaitFor(
                              [&] {
                                  return dialog->findChild<QProgressBar*>(QStringLiteral("downloadProgress"))->value() >
                                         0;
                              },
                              kWaitMs),
                          name, "the download did not start");
                    Closing(name, dialog->CurrentPhase() == Phase::Downloading);
                    dialog.reset();
                    Check(!std::filesystem::exists(folder.filePath(QStringLiteral("~wordlist.tmp")).toStdString()),
                          name, "a cancelled download left its file");
                    return;
                }
                Check(QTest::qWaitFor([&] { return !dialog->isVisible(); }, kWaitMs), name, "the download hung");
                Check(dialog->ListInstalled(), name, "the list was not installed");
                dialog.reset();
                messages.Clear();
                std::filesystem::remove(folder.filePath(QStringLiteral("wordlist.dat")).toStdString());
            }};
}

// The word list choice changes while the result list search is open and
// searching: the options close it (while its worker runs), switch between
// the standard and the own list, and the next search runs on the other list.
Loop ListChoiceChanges(WindowFixture& fixture)
{
    fixture.WriteStandardList({{QStringLiteral("BAUMHAUS")}, {QStringLiteral("HAUS")}, {QStringLiteral("BAUM")}});
    fixture.UseOwnList({QStringLiteral("UMBAU"), QStringLiteral("HABS"), QStringLiteral("HAUS"),
                        QStringLiteral("BAUM")});
    fixture.SetNumber("Wordlists", "UseStandardList", 0);
    fixture.Open();
    fixture.TypeStartString(QStringLiteral("HAUSBAUM"));
    fixture.ClickStart();
    Check(fixture.WaitUntilIdle(kWaitMs), "list choice changes", "the first search did not end");
    return {"list choice changes", [&fixture](int i) {
                const char* name = "list choice changes";
                QTest::mouseClick(fixture.Panel().find, Qt::LeftButton);
                QPointer<ResultSearchDialog> search = fixture.Window().ResultSearch();
                Check(!search.isNull(), name, "the result list search did not open");
                if (search.isNull())
                    return;
                Type(search->searchText, QStringLiteral("HAUS"));
                QTest::mouseClick(search->searchButton, Qt::LeftButton);
                Closing(name, search->status->text().endsWith(QStringLiteral("...")));
                QTimer::singleShot(0, [i] {
                    auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
                    if (!dialog)
                        return;
                    // The word list page comes into being when it is first shown.
                    dialog->findChild<QTabWidget*>(QStringLiteral("optionsTabs"))->setCurrentIndex(2);
                    const char* choice = i % 2 == 0 ? "ownList" : "standardList";
                    auto* radio = dialog->findChild<QAbstractButton*>(QString::fromLatin1(choice));
                    Check(radio != nullptr, "list choice changes", "no list choice in the options");
                    if (radio)
                        radio->click();
                    dialog->findChild<QAbstractButton*>(QStringLiteral("okButton"))->click();
                });
                QTest::mouseClick(fixture.Panel().options, Qt::LeftButton);
                Check(search.isNull() || !search->isVisible(), name, "the result list search stayed open");
                fixture.ClickStart();
                Check(fixture.WaitUntilIdle(kWaitMs), name, "the search did not end");
                Check(fixture.Window().Results().Count() > 0, name, "the other list found nothing");
            }};
}

void Print(const Figures& f)
{
    const auto [closes, whileRunning] = g_closes[f.name];
    std::printf("%-20s %6d iterations %8.1f s  threads %d -> %d  RSS MB %.1f / %.1f / %.1f"
                "  heap in use MB %.1f / %.1f / %.1f  closed %d, while running %d\n",
                f.name, f.iterations, f.seconds, f.threadsBefore, f.threadsAfter, f.rssStartKb / 1024.0,
                f.rssMiddleKb / 1024.0, f.rssEndKb / 1024.0, f.heapStartKb / 1024.0, f.heapMiddleKb / 1024.0,
                f.heapEndKb / 1024.0, closes, whileRunning);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt keeps the pictures each new window draws in its pixmap cache, up to
    // 10 MB: memory that grows for the first few hundred windows, then
    // stays. Without the cache what remains to grow is ours.
    QPixmapCache::setCacheLimit(0);
    int iterations = 3;
    if (const char* fromEnvironment = std::getenv("QUIRLBAX_STRESS_ITERATIONS"))
        iterations = std::atoi(fromEnvironment);
    if (argc > 1)
        iterations = std::atoi(argv[1]);
    if (iterations < 1) {
        std::fprintf(stderr, "usage: quirlbax-stress [ITERATIONS] [main|tools|downloads|lists]...\n");
        return 2;
    }
    // The groups to run (all when none is named): to look at one worker alone.
    const QStringList named = app.arguments().mid(2);
    auto wanted = [&named](const char* group) { return named.isEmpty() || named.contains(QLatin1String(group)); };

    MessageRecorder messages;
    GameSoundRecorder sounds;
    QElapsedTimer total;
    total.start();
    const int threadsAtStart = ThreadCount();
    std::vector<Figures> figures;

    if (wanted("main")) {
        WindowFixture fixture;
        figures.push_back(Run(MainSearches(fixture, messages), iterations));
        Print(figures.back());
    }
    if (wanted("tools")) {  // the tools, the kit and the game over one long list
        WindowFixture files;
        files.WriteStandardList(LongList());
        OptionValues options;
        WordStore store(options);
        std::string why;
        if (!LoadStandardList(store, files.Path(QStringLiteral("wordlist.dat")).toStdString(), &why)) {
            std::fprintf(stderr, "cannot load the long list: %s\n", why.c_str());
            return 1;
        }
        figures.push_back(Run(ToolSearches(store, options), iterations * 3));
        Print(figures.back());
        figures.push_back(Run(KitRefreshes(store, options, messages), iterations));
        Print(figures.back());
        figures.push_back(Run(GameSearches(store, files.Settings(), messages), iterations * 3));
        Print(figures.back());
    }
    if (wanted("downloads")) {
        test::FtpTestServer server({.fault = "slow"});
        server.WriteVersionFile("2.10\n");
        // About 20 kB: half a second at the server's slow pace.
        std::vector<std::pair<std::string, int>> words;
        for (int i = 0; i < 2000; ++i)
            words.push_back({NumberWord(i, 8).toStdString(), 1});
        server.WriteList(test::StandardArchive(words, "2.10"));
        QTemporaryDir folder;
        figures.push_back(Run(Downloads(server, folder, messages), iterations * 2));
        Print(figures.back());
    }
    if (wanted("lists")) {
        WindowFixture fixture;
        figures.push_back(Run(ListChoiceChanges(fixture), iterations * 2));
        Print(figures.back());
    }

    // Threads are checked per loop, after its warm-up: Qt starts helpers of
    // its own on first use (the audio backend, the offscreen platform's).
    std::printf("all workers: %.1f s, threads %d at start and %d at the end, peak RSS %.1f MB\n",
                total.elapsed() / 1000.0, threadsAtStart, ThreadCount(), StatusKb("VmHWM") / 1024.0);
    if (g_failures > 0) {
        std::printf("%d failure(s)\n", g_failures);
        return 1;
    }
    std::printf("no hang, no crash, no late write, no thread left behind\n");
    return 0;
}
