/*
 * Implements the "search" subcommand and the helpers the other subcommands borrow from it: option
 * tables that write straight into a SearchCommand, the category key parser, field-text conversion
 * and word list loading. RunSearchCommand parses into a SearchCommand and rejects bad
 * combinations. It then takes one phrase from the operands, or one per line of piped standard
 * input. It loads the word list once and hands each phrase in turn to SearchPhrase on a single
 * SearchController. SearchPhrase polls the worker, turns a Ctrl+C seen through the SIGINT flag
 * into StopSearch, and draws a progress line on a terminal. The option lambdas keep references
 * into the SearchCommand, so it must outlive any parsing with the CommandSpec built from it.
 */
#include "cli/SearchCommand.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <map>

#ifdef _WIN32
#include <io.h>
// The Windows C runtime spells the POSIX isatty and fileno with a leading underscore; these
// defines let the terminal checks below compile unchanged on both platforms.
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

#include "cli/CliView.h"
#include "engine/Clock.h"
#include "engine/Codepage.h"
#include "engine/DataDirectory.h"
#include "engine/StopSignal.h"
#include "engine/TextRoutines.h"
#include "ranking/WordRanks.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax::cli {

namespace {

// Exit statuses beside kExitUsage; kNotes lists 1, 2 and 130 to the user, so a change here must be
// made there too. 130 is the shell's usual status for a process ended by SIGINT.
constexpr int kExitRefused = 1;
constexpr int kExitInterrupted = 130;
// The --wordlist value that means standard input; only this exact string counts, so "./-" still
// names a file.
constexpr const char* kStandardInput = "-";

}  // namespace

// Text typed into one of the window's fields: upper case is forced. What has
// no Windows-1252 form is left out rather than becoming a "?" wildcard.
std::string AsFieldText(const std::string& utf8)
{
    std::string text = Utf8ToCp1252Dropping(utf8);
    ToUpperCp1252(text);
    return text;
}

// Turns on the matching switch for each comma-separated key; keys may repeat and no switch is ever
// turned off. Returns false at the first unknown or empty key, which covers an empty list and a
// trailing or doubled comma. The switches set by keys before that key stay set.
bool ApplyCategories(const std::string& list, OptionValues& options)
{
    // Pointers to members let one table serve both a single key and "all", which walks every
    // entry.
    const std::map<std::string, std::int32_t OptionValues::*> codes = {
        {"m", &OptionValues::UseMaleNames}, {"w", &OptionValues::UseFemaleNames},
        {"a", &OptionValues::UseAnglicisms}, {"k", &OptionValues::UseAcronyms}, {"o", &OptionValues::UsePlaces}};
    std::size_t start = 0;
    // The bound is <= so that the piece after the last comma is read too. For "m,o" the first pass
    // reads "m" and moves start to 2. The second finds no comma, reads "o" up to size 3 and moves
    // start to 4, which ends the loop.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        const std::string code = list.substr(start, comma - start);
        if (code == "all") {
            for (const auto& entry : codes)
                options.*entry.second = 1;
        } else if (auto it = codes.find(code); it != codes.end()) {
            options.*it->second = 1;
        } else {
            return false;
        }
        start = comma + 1;
    }
    return true;
}

// An option with a whole number from minimum to maximum.
std::function<bool(const std::string&)> Switch(std::function<void()> apply)
{
    // A switch ignores its value, which is empty for a switch, and is always accepted.
    return [apply = std::move(apply)](const std::string&) {
        apply();
        return true;
    };
}

namespace {

// Help paragraphs for "search --help"; the standard input mode they describe is ReadPhrases plus
// the blank line RunSearchCommand writes between blocks.
constexpr const char* kDescription =
    "Sucht die Anagramme der Startzeichenfolge WORT... (mehrere Worte werden mit\n"
    "Leerzeichen verbunden) in einer deutschen Wortliste. Buchstaben werden\n"
    "großgeschrieben, Umlaute und ß ausgeschrieben (AE, OE, UE, SS); alles außer\n"
    "A-Z wird übergangen.\n"
    "\n"
    "Ohne WORT liest der Befehl die Startzeichenfolgen von der Standardeingabe,\n"
    "eine je Zeile (Leerzeilen werden übergangen). Die Ergebnisse jeder Zeile\n"
    "bilden einen Block; zwischen zwei Blöcken steht eine Leerzeile.\n";

constexpr const char* kNotes =
    "Ergebnisse gehen zeilenweise auf die Standardausgabe (UTF-8), Meldungen und\n"
    "Statistik auf die Standardfehlerausgabe. Strg+C hält die Suche an und gibt\n"
    "aus, was bis dahin gefunden wurde.\n"
    "\n"
    "Ende-Status: 0 fertig, 1 Suche abgelehnt (Wortvorgaben), 2 Aufruffehler oder\n"
    "Wortliste nicht lesbar, 130 mit Strg+C angehalten.\n";

}  // namespace

// Every apply lambda captures c by reference and writes into it during parsing, so c must stay
// alive while the returned spec is used. Options apply in the order given, so a later repeat of an
// option overwrites an earlier one.
CommandSpec SearchCommandSpec(SearchCommand& c)
{
    CommandSpec spec;
    spec.name = "search";
    spec.operands = "[--] [WORT...]";
    spec.description = kDescription;
    spec.notes = kNotes;
    spec.options = {
        {"--candidates", "", "die Kandidaten (Wörter aus den Startbuchstaben) statt\nganzer Anagramme zeigen",
         Switch([&c] { c.inputs.showAnagrams = 1; })},
        {"--min", "N", "kürzestes verwendetes Wort (Vorgabe 3)",
         Number(1, 255, [&c](long v) { c.inputs.minWordLen = static_cast<unsigned>(v); })},
        {"--max", "N", "längstes verwendetes Wort (Vorgabe 12)",
         Number(1, 255, [&c](long v) { c.inputs.maxWordLen = static_cast<unsigned>(v); })},
        {"--depth", "N", "höchstens so viele Wörter je Anagramm, Vorgaben\neingeschlossen (Vorgabe 2)",
         Number(1, 255, [&c](long v) { c.inputs.maxDepth = static_cast<unsigned>(v); })},
        {"--preset", "TEXT", "Wörter, mit denen jedes Anagramm beginnt",
         [&c](const std::string& v) { c.inputs.presets = AsFieldText(v); return true; }},
        {"--except", "TEXT",
         "auszulassende Wörter oder Muster, durch Leerzeichen getrennt;\n"
         "? ein oder kein Zeichen, + genau ein Zeichen, # beliebig viele",
         [&c](const std::string& v) { c.inputs.exceptions = AsFieldText(v); return true; }},
        {"--duplicates", "", "ein Wort darf mehrfach in einem Anagramm stehen",
         Switch([&c] { c.options.AllowDuplicates = 1; })},
        {"--no-vowels", "", "auch Wörter ohne Vokal (A, E, I, O, U) verwenden",
         Switch([&c] { c.options.AllowNoVowels = 1; })},
        {"--sort", "", "die Ergebnisse alphabetisch geordnet ausgeben",
         Switch([&c] { c.options.SortResults = 1; })},
        {"--rank", "", "die Ergebnisse nach dem Lauf geordnet ausgeben, die\nnatürlichsten zuerst",
         Switch([&c] { c.rank = true; })},
        {"--best", "N",
         "nur die N natürlichsten Ergebnisse ausgeben, die\n"
         "besten zuerst (--limit bleibt die Zahl der gesuchten\nAnagramme)",
         Number(1, 100000000, [&c](long v) { c.best = static_cast<std::size_t>(v); })},
        {"--format", "FORMAT", "text (Vorgabe) oder tsv: die Bewertung und ein Tabulator\nvor jeder Zeile",
         [&c](const std::string& v) {
             // tsv is set before the value is judged: any value but "tsv" clears it, and anything
             // but "tsv" or "text" is then refused as a usage error.
             c.tsv = v == "tsv";
             return v == "tsv" || v == "text";
         }},
        {"--limit", "N", "nach N Anagrammen aufhören", Number(1, 2147483647, [&c](long v) {
             // Each limit sets its Use flag together with the value. The upper bound 2147483647 is
             // the largest int32_t, so the cast keeps the value.
             c.options.UseMaxAmount = 1;
             c.options.MaxAmount = static_cast<std::int32_t>(v);
         })},
        {"--time-limit", "MIN", "nach MIN Minuten aufhören", Number(1, 1440, [&c](long v) {
             c.options.UseMaxDuration = 1;
             c.options.MaxDuration = static_cast<std::int32_t>(v);
         })},
        {"--threads", "N",
         "eine Anagrammsuche auf höchstens N Threads verteilen\n"
         "(Vorgabe: einer je Prozessorkern; 1 bleibt auf einem)",
         Number(1, 1024, [&c](long v) { c.threads = static_cast<int>(v); })},
        {"--stats", "", "die Statistik des Laufs auf die Standardfehlerausgabe\nschreiben",
         Switch([&c] { c.printStatistics = true; })},
    };
    // Shared with the tool commands, so --wordlist, --standard and --categories behave the same in
    // every subcommand that reads the list.
    for (OptionSpec& option : WordListOptions(c, true))
        spec.options.push_back(std::move(option));
    spec.options.push_back(CategoriesOption(c.options));
    return spec;
}

// ownList adds --wordlist; without it a command only offers --standard, the path of the standard
// list.
std::vector<OptionSpec> WordListOptions(SearchCommand& c, bool ownList)
{
    std::vector<OptionSpec> options;
    if (ownList)
        options.push_back({"--wordlist", "DATEI",
                           "eine eigene Wortliste verwenden: ein Wort je Zeile, UTF-8\n"
                           "oder Windows-1252 (ohne Kategorien); - liest sie von der\nStandardeingabe",
                           [&c](const std::string& v) {
                               c.options.UseStandardList = 1;
                               c.options.WordlistPath = v;
                               // The value "-" makes LoadList read the list from std::cin, and
                               // RunSearchCommand then refuses to read phrases from there as well.
                               c.listFromStandardInput = v == kStandardInput;
                               return !v.empty();
                           }});
    options.push_back({"--standard", "DATEI", "Pfad der Standardliste wordlist.dat\n(Vorgabe: die installierte)",
                       [&c](const std::string& v) { c.standardListPath = v; return !v.empty(); }});
    return options;
}

// The lambda keeps a reference to options, so that OptionValues must outlive every use of the
// returned option.
OptionSpec CategoriesOption(OptionValues& options)
{
    return {"--categories", "LISTE",
            "auch diese Kategorien der Standardliste verwenden, durch\n"
            "Kommas getrennt: m männliche Vornamen, w weibliche Vornamen,\n"
            "a Anglizismen, k Abkürzungen/Akronyme, o Länder und Orte,\n"
            "oder all",
            [&options](const std::string& v) { return ApplyCategories(v, options); }};
}

namespace {

// Written only by OnInterrupt; volatile std::sig_atomic_t is the type a signal handler may
// portably write, and SearchPhrase polls it between waits.
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int)
{
    g_interrupted = 1;
}

// The leading \r returns to the start of the line, so each call overwrites the last one. The
// trailing spaces cover characters left from a longer earlier line.
void ShowProgress(const CliView& view)
{
    std::fprintf(stderr, "\r%s  %s Anagramme, %s Kombinationen, %s   ", view.Status().c_str(),
                 view.Field(DisplayField::AnagramCount).c_str(), view.Field(DisplayField::Combinations).c_str(),
                 view.Field(DisplayField::Duration).c_str());
    std::fflush(stderr);
}

bool HasLetters(const std::string& phrase)
{
    // Runs the phrase through the same conversion and normalisation, without wildcards, that a
    // search start string gets; an empty result means the search would have no letters.
    std::string letters = AsFieldText(phrase);
    NormalizeTextDefault(letters, kAllowNothing);
    return !letters.empty();
}

// One phrase per line of standard input; blank lines are passed over.
std::vector<std::string> ReadPhrases(std::istream& input)
{
    std::vector<std::string> phrases;
    for (std::string line; std::getline(input, line);) {
        // Drops the \r that Windows line endings leave, so a piped CRLF file gives the same
        // phrases as an LF one.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only all-whitespace lines are skipped; a kept line is stored untrimmed.
        if (!TrimWhitespace(line).empty())
            phrases.push_back(line);
    }
    return phrases;
}

// Joins with single spaces and no leading space: {"ab", "cd"} gives "ab cd".
std::string JoinWords(const std::vector<std::string>& words)
{
    std::string phrase;
    for (const std::string& word : words)
        phrase += (phrase.empty() ? "" : " ") + word;
    return phrase;
}

}  // namespace

// Standard input goes through LoadUserList directly; any other choice goes through LoadWordList
// with both the standard path and the own list path. On failure the reason left in why is printed
// after the source's name.
bool LoadList(const SearchCommand& command, WordStore& store, CliView& view)
{
    AutoResetEvent loadStop;
    std::string why;
    if (command.listFromStandardInput) {
        // Standard input can be read once: the run must take the store as it is.
        if (LoadUserList(store, std::cin, loadStop, &why) == UserListResult::Loaded) {
            store.SetLoadedFrom({false, kStandardInput});
            // A list that loaded but holds no entries counts as a failure too, reported as "keine
            // Wörter".
            if (store.GetEntryCount() > 0)
                return true;
            why = "keine Wörter";
        }
    } else if (LoadWordList(store, command.standardListPath, command.options.WordlistPath, loadStop, view, &why)) {
        return true;
    }
    if (command.listFromStandardInput)
        view.ShowMessage(kWordListOpenFailed, MessageKind::Error);
    // The window shows the message alone; a terminal user also wants to know which file and why.
    const std::string path = command.listFromStandardInput ? "Standardeingabe"
                             : store.UsesStandardList()   ? command.standardListPath
                                                          : command.options.WordlistPath;
    // Printed as "source: reason", e.g. "Standardeingabe: keine Wörter".
    std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
    return false;
}

namespace {

// The ranking's scorer with the word frequency ranks beside the standard list
// (own lists are ranked by them too). Without them the score rests on the
// number and length of the words alone, which the user is told.
ResultOutput RankedOutput(const SearchCommand& command)
{
    // The ranks file is looked for beside the standard list, even with an own list: a standard
    // list at "data/wordlist.dat" gives data/ joined with WordRanks::kFileName.
    const std::string path =
        (std::filesystem::path(command.standardListPath).parent_path() / WordRanks::kFileName).string();
    auto ranks = std::make_shared<WordRanks>();
    // A missing or unreadable ranks file only warns; the scorer is still built with the ranks
    // object as it stands.
    if (!ranks->LoadFile(path))
        std::fprintf(stderr, "%s: nicht lesbar; die Bewertung stützt sich nur auf Zahl und Länge der Wörter\n",
                     path.c_str());
    ResultOutput output;
    output.scorer = std::make_shared<const NaturalnessScorer>(std::move(ranks));
    output.rank = command.rank;
    output.best = command.best;
    output.tsv = command.tsv;
    // --sort selects alphabetical order; otherwise results keep their arrival order.
    output.listOrder = command.options.SortResults == 1 ? ListOrder::Alphabetical : ListOrder::Arrival;
    return output;
}

// Runs one phrase to its end; returns its exit status.
int SearchPhrase(SearchController& controller, CliView& view, const SearchCommand& command,
                 const std::string& phrase)
{
    // A copy, so each phrase gets its own startString while command stays unchanged for the next
    // phrase.
    SearchInputs inputs = command.inputs;
    inputs.startString = AsFieldText(phrase);
    // A start the controller refuses gives status 1 at once, with no waiting, flushing or
    // statistics.
    if (controller.StartSearch(inputs) != StartOutcome::Started)
        return kExitRefused;

    // The progress line relies on \r and an escape sequence, so it is drawn only when standard
    // error is a terminal, not when it is redirected.
    const bool progressLine = isatty(fileno(stderr)) != 0;
    const auto started = std::chrono::steady_clock::now();
    bool interrupted = false;
    bool progressShown = false;
    // Calls StopSearch at most once per phrase, however long the flag stays set.
    auto stopOnInterrupt = [&] {
        if (g_interrupted && !interrupted) {
            interrupted = true;
            controller.StopSearch();
        }
    };
    // Polls every 100 ms so a Ctrl+C is seen promptly; progress appears only after the first
    // second, so short searches print none.
    while (!controller.WaitForWorker(std::chrono::milliseconds(100))) {
        stopOnInterrupt();
        if (progressLine && std::chrono::steady_clock::now() - started > std::chrono::seconds(1)) {
            ShowProgress(view);
            progressShown = true;
        }
    }
    // One more check after the worker ends: a Ctrl+C that came after the last poll still marks the
    // phrase as interrupted and gives status 130.
    stopOnInterrupt();
    // Erases the progress line with a carriage return and the ANSI erase-to-end-of-line sequence,
    // so later messages start on a clean line.
    if (progressShown)
        std::fprintf(stderr, "\r\033[K");
    view.FlushResults();
    const SearchStatistics figures = controller.Statistics();
    // The hint appears only for a full anagram search that was not interrupted, found nothing and
    // was cut by the depth limit. It suggests one word more, e.g. a depth of 2 gives "--depth 3".
    if (!interrupted && figures.resultCount == 0 && figures.depthLimitCut && inputs.showAnagrams == 0)
        std::fprintf(stderr,
                     "Keine Anagramme gefunden – mehr Wörter erlauben: --depth %u\n",
                     inputs.maxDepth + 1);
    if (command.printStatistics)
        std::fputs(view.StatisticsText().c_str(), stderr);
    return interrupted ? kExitInterrupted : 0;
}

}  // namespace

// Usage errors are all found before the list is loaded, so none of them waits for a load.
int RunSearchCommand(const std::vector<std::string>& args)
{
    SearchCommand command;
    command.options.StorePosition = 0;
    // Set before parsing so that --standard can replace it.
    command.standardListPath = StandardListPath(FindDataDirectory());
    const CommandSpec spec = SearchCommandSpec(command);
    int exitCode = 0;
    const auto words = ParseOrReport(spec, args, exitCode);
    if (!words)
        return exitCode;
    // Checked after parsing because --min and --max may come in either order.
    if (command.inputs.minWordLen > command.inputs.maxWordLen)
        return ReportUsageError(spec, "--min ist größer als --max");

    std::vector<std::string> phrases;
    // Operands win and all form one phrase. Without them, phrases come from standard input only
    // when it is not a terminal and not already taken by "--wordlist -". An interactive terminal
    // leaves phrases empty, which gives the usage error below.
    if (!words->empty()) {
        phrases.push_back(JoinWords(*words));
    } else if (command.listFromStandardInput) {
        return ReportUsageError(spec, "keine Startzeichenfolge angegeben (die Standardeingabe liefert die Wortliste)");
    } else if (isatty(fileno(stdin)) == 0) {
        phrases = ReadPhrases(std::cin);
    }
    if (phrases.empty())
        return ReportUsageError(spec, "keine Startzeichenfolge angegeben");
    // Every phrase is checked before any search, so one letterless line in piped input fails the
    // whole run with status 2 and nothing is searched.
    for (const std::string& phrase : phrases)
        if (!HasLetters(phrase))
            return ReportUsageError(spec, "die Startzeichenfolge " + phrase + " enthält keine Buchstaben");

    CliView view(stdout, stderr);
    // Each of --rank, --best and --format tsv needs the scorer, so any of them turns on the ranked
    // output.
    if (command.rank || command.best > 0 || command.tsv)
        view.SetResultOutput(RankedOutput(command));
    WordStore store(command.options);
    // Loaded here rather than in the run, so that an unreadable list gets its own exit status.
    if (!LoadList(command, store, view))
        return kExitUsage;

    SystemClock clock;
    SearchController controller(store, command.options, view, clock, command.standardListPath);
    controller.SetThreadCount(command.threads);
    // The handler is installed only now, so a Ctrl+C while the list loads still ends the process
    // in the default way; from here on it only sets the flag.
    std::signal(SIGINT, OnInterrupt);
    int worst = 0;
    // Stops after a phrase ends with 130; other statuses keep the loop going and the highest is
    // returned, e.g. 0, 1, 0 gives 1.
    for (std::size_t i = 0; i < phrases.size() && worst != kExitInterrupted; ++i) {
        // A blank line between blocks, flushed at once so it lands before the next block's
        // results.
        if (i > 0) {
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        worst = std::max(worst, SearchPhrase(controller, view, command, phrases[i]));
    }
    return worst;
}

}  // namespace quirlbax::cli
