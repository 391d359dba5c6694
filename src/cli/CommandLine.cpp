/*
 * Provides the argument handling shared by the program's subcommands. Each command is a
 * CommandSpec whose OptionSpecs carry a name, an optional value name, help text and an apply
 * callback. ParseArguments walks the arguments once, feeding values to the callbacks and
 * collecting everything else as operands. ParseOrReport then turns the parse status into printed
 * text and an exit code. RunProgram picks the subcommand by the first argument and passes it the
 * rest. HelpText and the usage error texts are built from the same specs, so the help lists the
 * options the parser accepts, in German.
 */
#include "cli/CommandLine.h"

#include <charconv>
#include <cstdio>

namespace quirlbax::cli {

namespace {

constexpr std::size_t kHelpColumn = 24;

std::string Quoted(const std::string& text)
{
    return "„" + text + "“";
}

std::string UsageLine(const CommandSpec& command)
{
    std::string line = std::string("Aufruf: ") + kProgramName + " " + command.name + " [Optionen]";
    if (!command.operands.empty())
        line += " " + command.operands;
    return line + "\n";
}

// "  --min N" padded to the help column, then the help; continuation lines indented.
std::string OptionLines(const std::string& label, const std::string& help)
{
    std::string text = "  " + label;
    text += text.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - text.size(), ' ')
                                          : "\n" + std::string(kHelpColumn, ' ');
    for (char c : help)
        text += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
    return text + "\n";
}

// The search is linear and the first option with that name wins. It returns nullptr for an unknown
// name.
const OptionSpec* FindOption(const CommandSpec& command, const std::string& name)
{
    for (const OptionSpec& option : command.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// A lone "-" counts as an operand. Any other word with a leading dash is an option, so an operand
// such as "-5" is rejected as unknown unless it comes after "--".
bool LooksLikeOption(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-';
}

}  // namespace

bool ParseNumber(const std::string& text, long minimum, long maximum, long& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // For example, "12" is accepted, while "", " 12", "+12" and "12a" are refused.
    return !text.empty() && error == std::errc() && ptr == end && value >= minimum && value <= maximum;
}

ParsedArguments ParseArguments(const CommandSpec& command, const std::vector<std::string>& args)
{
    ParsedArguments parsed;
    auto fail = [&](std::string error) {
        parsed.status = ParseStatus::UsageError;
        parsed.error = std::move(error);
        return parsed;
    };
    // Options and operands may be mixed in any order. --help anywhere stops parsing, but the
    // callbacks of options before it have already run.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            parsed.operands.insert(parsed.operands.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        if (!LooksLikeOption(arg)) {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            parsed.status = ParseStatus::Help;
            return parsed;
        }
        // Only arguments starting with "--" may carry "=value", split at the first '='. For
        // example, "--min=4" gives the name "--min" and the value "4", while "-m=4" is looked up
        // whole.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const OptionSpec* option = FindOption(command, name);
        if (!option)
            return fail("unbekannte Option " + Quoted(name));
        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                return fail(Quoted(name) + " nimmt keinen Wert an");
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail(Quoted(name) + " braucht einen Wert (" + option->valueName + ")");
        }
        // Flags are applied too, with an empty value. An option written as "--preset=" passes an
        // empty value to its callback.
        if (!option->apply(value))
            return fail("ungültiger Wert für " + Quoted(name) + ": " + Quoted(value));
    }
    return parsed;
}

std::string HelpText(const CommandSpec& command)
{
    std::string text = UsageLine(command);
    if (!command.description.empty())
        text += "\n" + command.description;
    text += "\nOptionen:\n";
    for (const OptionSpec& option : command.options)
        text += OptionLines(option.valueName.empty() ? option.name : option.name + " " + option.valueName,
                            option.help);
    text += OptionLines("-h, --help", "diese Hilfe zeigen");
    text += "\nEin Wert steht nach der Option oder nach einem Gleichheitszeichen\n"
            "(--min 4 oder --min=4); -- beendet die Optionen.\n";
    if (!command.notes.empty())
        text += "\n" + command.notes;
    return text;
}

std::string UsageErrorText(const CommandSpec& command, const std::string& error)
{
    return std::string(kProgramName) + ": " + error + "\n" + UsageLine(command) + "Mehr mit " +
           Quoted(std::string(kProgramName) + " " + command.name + " --help") + ".\n";
}

int ReportUsageError(const CommandSpec& command, const std::string& error)
{
    std::fputs(UsageErrorText(command, error).c_str(), stderr);
    return kExitUsage;
}

// std::nullopt tells the caller to return exitCode at once. That happens with 0 after printing the
// help to stdout, or with kExitUsage after writing the error to stderr.
std::optional<std::vector<std::string>> ParseOrReport(const CommandSpec& command,
                                                      const std::vector<std::string>& args, int& exitCode)
{
    ParsedArguments parsed = ParseArguments(command, args);
    switch (parsed.status) {
    case ParseStatus::Run:
        exitCode = 0;
        return std::move(parsed.operands);
    case ParseStatus::Help:
        std::fputs(HelpText(command).c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    case ParseStatus::UsageError:
        exitCode = ReportUsageError(command, parsed.error);
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

std::string ProgramHelp(const std::vector<Subcommand>& subcommands)
{
    std::string text = std::string("Aufruf: ") + kProgramName + " BEFEHL [Optionen] ...\n" +
                       "       " + kProgramName + " --help | --version\n\nBefehle:\n";
    for (const Subcommand& subcommand : subcommands)
        text += OptionLines(subcommand.name, subcommand.summary);
    text += std::string("\n") + Quoted(std::string(kProgramName) + " BEFEHL --help") +
            " zeigt die Optionen eines Befehls.\n";
    return text;
}

// The error is followed by the full command list, both on standard error.
int ProgramUsageError(const std::vector<Subcommand>& subcommands, const std::string& error)
{
    std::fprintf(stderr, "%s: %s\n\n%s", kProgramName, error.c_str(), ProgramHelp(subcommands).c_str());
    return kExitUsage;
}

}  // namespace

// --help, -h and --version count here only as the first argument. Anything after a subcommand's
// name goes to that subcommand, which handles its own --help.
int RunProgram(const std::vector<Subcommand>& subcommands, const std::vector<std::string>& args,
               const std::string& version)
{
    if (args.empty())
        return ProgramUsageError(subcommands, "kein Befehl angegeben");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        std::fputs(ProgramHelp(subcommands).c_str(), stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("%s %s\n", kProgramName, version.c_str());
        return 0;
    }
    for (const Subcommand& subcommand : subcommands)
        if (first == subcommand.name)
            return subcommand.run(std::vector<std::string>(args.begin() + 1, args.end()));
    // An unknown first word is reported as an unknown option or an unknown command, depending on
    // its leading dash.
    if (LooksLikeOption(first))
        return ProgramUsageError(subcommands, "unbekannte Option " + Quoted(first));
    return ProgramUsageError(subcommands, "unbekannter Befehl " + Quoted(first));
}

}  // namespace quirlbax::cli
