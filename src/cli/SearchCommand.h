#pragma once
// "quirlbax-cli search": the anagram search of the main window from a terminal.

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "engine/SearchController.h"
#include "settings/OptionValues.h"

namespace quirlbax::cli {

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

int RunSearchCommand(const std::vector<std::string>& args);

}  // namespace quirlbax::cli
