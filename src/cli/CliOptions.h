#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/SearchController.h"
#include "settings/OptionValues.h"

namespace quirlbax::cli {

struct SearchCommand {
    SearchInputs inputs;        // Windows-1252, upper-cased as the window's fields force
    OptionValues options;       // defaults, then what the command line says
    std::string standardListPath;
    bool printStatistics = false;
    int threads = 0;  // 0: one per processor core
};

struct ParseResult {
    std::optional<SearchCommand> command;
    bool showHelp = false;
    bool showVersion = false;
    std::string error;  // a usage error, English
};

// Parses "search [options] START..." (args without the program name).
ParseResult ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace quirlbax::cli
