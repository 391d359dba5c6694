#pragma once
// The command line's conventions in one place, shared by every subcommand:
// a table of options per subcommand, "--name value" and "--name=value",
// "--help" (or "-h") everywhere, "--" ending the options, and an unknown
// option being a usage error (exit status 2). Help and error texts are German
// like the rest of the program.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quirlbax::cli {

inline constexpr const char* kProgramName = "quirlbax-cli";
inline constexpr int kExitUsage = 2;

// One option: a switch ("--sort") when valueName is empty, else an option
// that takes a value ("--min N").
struct OptionSpec {
    std::string name;       // with both dashes
    std::string valueName;  // "N", "DATEI", ...; empty for a switch
    std::string help;       // German; a '\n' starts a continuation line
    // Called with the value (empty for a switch); false: value not acceptable.
    std::function<bool(const std::string& value)> apply;
};

// What one subcommand accepts and what its "--help" says.
struct CommandSpec {
    std::string name;         // "search"
    std::string operands;     // shown after "[Optionen]", e.g. "[--] WORT..."
    std::string description;  // paragraphs between the usage line and the options
    std::vector<OptionSpec> options;
    std::string notes;        // paragraphs after the options
};

enum class ParseStatus { Run, Help, UsageError };

struct ParsedArguments {
    ParseStatus status = ParseStatus::Run;
    std::vector<std::string> operands;  // the arguments that are not options, in order
    std::string error;                  // German, for a usage error
};

// Reads the arguments after the subcommand's name and applies the options in
// the order given. "-" alone is an operand (standard input, by convention).
ParsedArguments ParseArguments(const CommandSpec& command, const std::vector<std::string>& args);

std::string HelpText(const CommandSpec& command);
// The error, the usage line and where to find the help, for standard error.
std::string UsageErrorText(const CommandSpec& command, const std::string& error);

// The usual start of a subcommand: parses; after "--help" prints the help to
// standard output, after a usage error the error to standard error, and
// returns nothing with exitCode set (0 or kExitUsage).
std::optional<std::vector<std::string>> ParseOrReport(const CommandSpec& command,
                                                      const std::vector<std::string>& args, int& exitCode);
// For errors found after parsing (e.g. options that contradict each other):
// prints UsageErrorText to standard error and returns kExitUsage.
int ReportUsageError(const CommandSpec& command, const std::string& error);

// Value checks for option tables.
bool ParseNumber(const std::string& text, long minimum, long maximum, long& value);

// A subcommand of quirlbax-cli; run gets the arguments after its name.
struct Subcommand {
    const char* name;
    const char* summary;  // German, one line for the program's help
    int (*run)(const std::vector<std::string>& args);
};

// The program's own level: "--help", "--version", or a subcommand by name.
int RunProgram(const std::vector<Subcommand>& subcommands, const std::vector<std::string>& args,
               const std::string& version);

}  // namespace quirlbax::cli
