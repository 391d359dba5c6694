/*
 * Implements the lookup, wildcard and category subcommands. Each builds its own CommandSpec and
 * reuses the word list and category options of "search" through a SearchCommand from ListChoice.
 * Each checks every operand before LoadList reads the list. The tool then makes one pass over the
 * loaded WordStore with kNeverStop, and the words go to standard output as UTF-8 lines. The option
 * lambdas capture locals of their Run function by reference and run inside ParseOrReport, so the
 * spec is only used within that function.
 */
#include "cli/ToolCommands.h"

#include <algorithm>
#include <cstdio>

#include "cli/CliView.h"
#include "cli/SearchCommand.h"
#include "engine/Codepage.h"
#include "engine/DataDirectory.h"
#include "engine/TextRoutines.h"
#include "tools/WordTools.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax::cli {

namespace {

// Status for lookup when at least one word is missing; usage and list errors use kExitUsage.
constexpr int kExitNotFound = 1;

// The same starting choice as RunSearchCommand: StorePosition off and the installed standard list,
// which --standard can replace during parsing.
SearchCommand ListChoice()
{
    SearchCommand command;
    command.options.StorePosition = 0;
    command.standardListPath = StandardListPath(FindDataDirectory());
    return command;
}

// These tools run to their end in one go; no SIGINT handler is installed here, so Ctrl+C ends the
// process.
const StopTest kNeverStop = [] { return false; };

// Sorts the caller's vector in place, on the Windows-1252 bytes before conversion; without sorted
// the words keep the order the tool delivered them in.
void PrintWords(std::vector<std::string>& words, bool sorted)
{
    // Byte order, as the window's sorted lists keep it.
    if (sorted)
        std::sort(words.begin(), words.end());
    for (const std::string& word : words)
        std::printf("%s\n", Cp1252ToUtf8(word).c_str());
}

// Joins the labels of the set flags in the order of kCategoryLabels, comma separated; with no flag
// set the result is empty and lookup prints "gefunden ()".
std::string CategoryNames(std::uint8_t flags)
{
    std::string names;
    for (const CategoryLabel& label : kCategoryLabels)
        if (flags & label.flag)
            names += (names.empty() ? "" : ", ") + std::string(label.wordLookupLabel);
    return names;
}

// "m,w,a,k,o" or "all" as category flags; false for an unknown key.
bool ParseCategoryList(const std::string& list, std::uint8_t& flags)
{
    // ApplyCategories on a fresh OptionValues gives the category command the same keys and
    // failures as --categories; the five switches are then mapped to category bits.
    OptionValues chosen;
    if (!ApplyCategories(list, chosen))
        return false;
    flags = static_cast<std::uint8_t>((chosen.UseMaleNames ? CategoryMaleName : 0) |
                                      (chosen.UseFemaleNames ? CategoryFemaleName : 0) |
                                      (chosen.UseAnglicisms ? CategoryAnglicism : 0) |
                                      (chosen.UseAcronyms ? CategoryAcronym : 0) |
                                      (chosen.UsePlaces ? CategoryPlace : 0));
    return true;
}

// Appended to the category command's description.
constexpr const char* kCategoryKeys =
    "m männliche Vornamen, w weibliche Vornamen, a Anglizismen, k Abkürzungen/\n"
    "Akronyme, o Länder und Orte, oder all (mehrere durch Kommas getrennt).\n";

}  // namespace

int RunLookupCommand(const std::vector<std::string>& args)
{
    SearchCommand list = ListChoice();
    CommandSpec spec;
    spec.name = "lookup";
    spec.operands = "[--] WORT...";
    spec.description =
        "Schlägt jedes WORT in der Wortliste nach und nennt seine Kategorien\n"
        "(wie \"Begriff nachschlagen\"). Umlaute und ß werden ausgeschrieben, alles\n"
        "außer A-Z wird übergangen.\n";
    spec.notes = "Ende-Status: 0 alle gefunden, 1 ein Wort nicht gefunden, 2 Aufruffehler oder\n"
                 "Wortliste nicht lesbar.\n";
    // lookup has no options of its own, only --wordlist and --standard.
    spec.options = WordListOptions(list, true);
    int exitCode = 0;
    const auto words = ParseOrReport(spec, args, exitCode);
    if (!words)
        return exitCode;
    if (words->empty())
        return ReportUsageError(spec, "kein Wort angegeben");
    std::vector<std::string> prepared;
    for (const std::string& word : *words) {
        // Each word is prepared with kAllowNothing, the level search uses for HasLetters, and a
        // word that leaves nothing is refused before the list loads.
        prepared.push_back(PreparePattern(AsFieldText(word), kAllowNothing));
        if (prepared.back().empty())
            return ReportUsageError(spec, "das Wort " + word + " enthält keine Buchstaben");
    }

    CliView view(stdout, stderr);
    WordStore store(list.options);
    if (!LoadList(list, store, view))
        return kExitUsage;
    int status = 0;
    // All words are looked up even after a miss; once any word is missing the status stays 1.
    for (const std::string& word : prepared) {
        WordLookupResult result;
        LookupWord(store, word, kNeverStop, result);
        const std::string shown = Cp1252ToUtf8(word);
        if (!result.found) {
            std::printf("%s: nicht gefunden\n", shown.c_str());
            status = kExitNotFound;
        } else if (store.UsesStandardList()) {
            std::printf("%s: gefunden (%s)\n", shown.c_str(), CategoryNames(result.flags).c_str());
        } else {
            std::printf("%s: gefunden\n", shown.c_str());
        }
    }
    return status;
}

int RunWildcardCommand(const std::vector<std::string>& args)
{
    SearchCommand list = ListChoice();
    WildcardQuery query;
    bool sorted = false;
    bool categoriesGiven = false;
    CommandSpec spec;
    spec.name = "wildcard";
    spec.operands = "[--] MUSTER";
    spec.description =
        "Listet jedes Wort der Wortliste, auf das MUSTER ganz passt (wie\n"
        "\"Wildcard-Suche\"): ? ein oder kein Buchstabe, + genau ein Buchstabe,\n"
        "# beliebig viele (auch keiner). Das Muster braucht mindestens einen\n"
        "Buchstaben. Wörter der Standardliste aus abgeschalteten Kategorien\n"
        "fehlen, solange --no-filter nicht angegeben ist.\n";
    spec.notes = "Die Wörter gehen zeilenweise auf die Standardausgabe (UTF-8), in der Reihenfolge\n"
                 "der Liste. Ende-Status: 0 fertig, 2 Aufruffehler oder Wortliste nicht lesbar.\n";
    // These lambdas capture query, sorted and list by reference and run inside ParseOrReport
    // below.
    spec.options = {
        {"--min", "N", "nur Wörter mit mindestens N Buchstaben", Number(1, 255, [&](long v) {
             query.limitLength = true;
             query.minLength = static_cast<unsigned>(v);
         })},
        {"--max", "N", "nur Wörter mit höchstens N Buchstaben", Number(1, 255, [&](long v) {
             // Sets the lower bound to 1 when --max comes before --min; a later --min still
             // overrides it.
             if (!query.limitLength)
                 query.minLength = 1;
             query.limitLength = true;
             query.maxLength = static_cast<unsigned>(v);
         })},
        {"--sort", "", "die Wörter alphabetisch geordnet ausgeben", Switch([&] { sorted = true; })},
        {"--no-filter", "", "alle Kategorien der Standardliste durchsuchen",
         Switch([&] { query.categoryFilter = false; })},
    };
    OptionSpec categories = CategoriesOption(list.options);
    // Wraps the shared --categories apply, kept by value in the capture, to record that the option
    // was given. The clash with --no-filter can then be checked after parsing, whatever their
    // order.
    categories.apply = [&, apply = categories.apply](const std::string& v) {
        categoriesGiven = true;
        return apply(v);
    };
    spec.options.push_back(std::move(categories));
    for (OptionSpec& option : WordListOptions(list, true))
        spec.options.push_back(std::move(option));
    // "--max" alone leaves no lower bound: the lower bound starts at 1.
    query.minLength = 1;
    // Set before parsing, which is when the option lambdas run, so these defaults stand only where
    // no option overrides them.
    query.maxLength = 255;

    int exitCode = 0;
    const auto operands = ParseOrReport(spec, args, exitCode);
    if (!operands)
        return exitCode;
    // Exactly one pattern; none and several get different messages.
    if (operands->size() != 1)
        return ReportUsageError(spec, operands->empty() ? "kein Muster angegeben" : "nur ein Muster erlaubt");
    if (categoriesGiven && !query.categoryFilter)
        return ReportUsageError(spec, "--categories und --no-filter schließen einander aus");
    // E.g. --min 5 --max 3 is refused here, once all options are known.
    if (query.minLength > query.maxLength)
        return ReportUsageError(spec, "--min ist größer als --max");
    // Wildcards are kept in the prepared pattern; HasLetter then demands at least one letter among
    // them.
    query.pattern = PreparePattern(AsFieldText(operands->front()), kAllowWildcards);
    if (!HasLetter(query.pattern))
        return ReportUsageError(spec, "das Muster " + operands->front() + " enthält keinen Buchstaben");

    CliView view(stdout, stderr);
    WordStore store(list.options);
    if (!LoadList(list, store, view))
        return kExitUsage;
    std::vector<std::string> words;
    // Words are collected first so that PrintWords can sort them.
    FindWildcardWords(store, query, kNeverStop, [&](std::string_view word) { words.emplace_back(word); });
    PrintWords(words, sorted);
    return 0;
}

int RunCategoryCommand(const std::vector<std::string>& args)
{
    SearchCommand list = ListChoice();
    bool sorted = false;
    CommandSpec spec;
    spec.name = "category";
    spec.operands = "[--] LISTE";
    spec.description = std::string("Listet jedes Wort der Standardliste, das ALLEN Kategorien der LISTE ZUGLEICH\n"
                                   "angehört (wie \"Kategorie nachschlagen\"). Kategorien: ") +
                       kCategoryKeys;
    spec.notes = "Die Wörter gehen zeilenweise auf die Standardausgabe (UTF-8), in der Reihenfolge\n"
                 "der Liste. Ende-Status: 0 fertig, 2 Aufruffehler oder Wortliste nicht lesbar.\n";
    spec.options = {{"--sort", "", "die Wörter alphabetisch geordnet ausgeben", Switch([&] { sorted = true; })}};
    // Without --wordlist, since the categories belong to the standard list.
    for (OptionSpec& option : WordListOptions(list, false))
        spec.options.push_back(std::move(option));

    int exitCode = 0;
    const auto operands = ParseOrReport(spec, args, exitCode);
    if (!operands)
        return exitCode;
    if (operands->size() != 1)
        return ReportUsageError(spec, operands->empty() ? "keine Kategorien angegeben" : "nur eine LISTE erlaubt");
    std::uint8_t chosen = 0;
    // An unknown key and a list that selects no category get the same message.
    if (!ParseCategoryList(operands->front(), chosen) || chosen == 0)
        return ReportUsageError(spec, "unbekannte Kategorie in " + operands->front());

    CliView view(stdout, stderr);
    WordStore store(list.options);
    if (!LoadList(list, store, view))
        return kExitUsage;
    std::vector<std::string> words;
    FindCategoryWords(store, chosen, kNeverStop, [&](std::string_view word) { words.emplace_back(word); });
    PrintWords(words, sorted);
    return 0;
}

}  // namespace quirlbax::cli
