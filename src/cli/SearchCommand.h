#pragma once
// "quirlbax-cli search": the anagram search of the main window from a terminal.

#include <functional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "engine/SearchController.h"
#include "settings/OptionValues.h"

namespace quirlbax {
class WordStore;
}

namespace quirlbax::cli {

class CliView;

// What the options of "search" set.
struct SearchCommand {
    SearchInputs inputs;     // Windows-1252, upper-cased as the window's fields force
    OptionValues options;    // defaults, then what the command line says
    std::string standardListPath;
    bool listFromStandardInput = false;  // --wordlist -
    bool printStatistics = false;
    // Ranking by naturalness: best first, only the N best, the score beside each line.
    bool rank = false;
    std::size_t best = 0;
    bool tsv = false;
    int threads = 0;  // 0: one per processor core
};

// The option table of "search", writing into command.
CommandSpec SearchCommandSpec(SearchCommand& command);

// What the commands that read the word list share with "search".
// --standard, and with ownList also --wordlist.
std::vector<OptionSpec> WordListOptions(SearchCommand& command, bool ownList);
// --categories: the category switches of the main window.
OptionSpec CategoriesOption(OptionValues& options);
bool ApplyCategories(const std::string& list, OptionValues& options);
// Loads the chosen list; says on standard error what failed.
bool LoadList(const SearchCommand& command, WordStore& store, CliView& view);
// Text typed into one of the window's fields: upper case is forced.
std::string AsFieldText(const std::string& utf8);
// Option values: a whole number from minimum to maximum, and a switch.
template <typename Apply>
std::function<bool(const std::string&)> Number(long minimum, long maximum, Apply apply)
{
    return [=](const std::string& text) {
        long value = 0;
        if (!ParseNumber(text, minimum, maximum, value))
            return false;
        apply(value);
        return true;
    };
}
std::function<bool(const std::string&)> Switch(std::function<void()> apply);

int RunSearchCommand(const std::vector<std::string>& args);

}  // namespace quirlbax::cli
