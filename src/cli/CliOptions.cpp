/*
 * Turns the arguments of the "search" command into a SearchCommand. ParseCommandLine first checks
 * the command word, then walks the arguments once. It looks each one up in a table of value-less
 * flags, then in a table of options that take a value, and keeps everything else as start words.
 * Each table entry is a lambda that writes straight into the command being built, so a repeated
 * option overwrites the earlier value, except --categories, which only adds. Text meant for the
 * search fields goes through AsFieldText, which converts it to Windows-1252 and upper-cases it.
 * The first error ends parsing with only the error message set.
 */
#include "cli/CliOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/Codepage.h"
#include "engine/DataDirectory.h"
#include "engine/TextRoutines.h"
#include "wordlist/WordListLoader.h"

namespace quirlbax::cli {

namespace {

// Text typed into one of the window's fields: upper case is forced.
std::string AsFieldText(const std::string& utf8)
{
    std::string text = Utf8ToCp1252(utf8);
    ToUpperCp1252(text);
    return text;
}

// from_chars rejects empty text, a leading '+' or blank, and the check on ptr rejects trailing
// characters. For example, "12" is accepted for the range 1..255, but "12x", "+12" and "0" are
// refused.
bool ParseNumber(const std::string& text, long minimum, long maximum, long& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && value >= minimum && value <= maximum;
}

// Every comma-separated piece must be "all" or one of the five codes. An empty piece fails, so "",
// "m," and "m,,w" are all refused. Flags are only ever set to 1. Those set before a bad piece stay
// set, but the caller then gives up on the whole command.
bool ApplyCategories(const std::string& list, OptionValues& options)
{
    std::map<std::string, std::int32_t OptionValues::*> codes = {
        {"m", &OptionValues::UseMaleNames}, {"w", &OptionValues::UseFemaleNames},
        {"a", &OptionValues::UseAnglicisms}, {"k", &OptionValues::UseAcronyms}, {"o", &OptionValues::UsePlaces}};
    std::size_t start = 0;
    // Tracing "m,w": the first piece is "m" and start becomes 2. The second piece runs from 2 to
    // the end, giving "w", and start becomes 4. That is past the size of 3, so the loop ends.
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

}  // namespace

std::string UsageText()
{
    return R"(Usage: quirlbax-cli search [options] START...
       quirlbax-cli --help | --version

Finds the anagrams of START (several words are joined with blanks) in a German
word list. Letters are upper-cased, umlauts and sharp s spelled out (AE, OE, UE,
SS); everything but A-Z is ignored.

Options:
  --candidates        list the candidates (words made of the start letters)
                      instead of full anagrams
  --min N             shortest word used (default 3)
  --max N             longest word used (default 12)
  --depth N           largest number of words per anagram, presets included
                      (default 2)
  --preset TEXT       words every anagram starts with
  --except TEXT       words or patterns to leave out, separated by blanks;
                      ? one or no character, + exactly one, # any number
  --duplicates        a word may occur more than once in an anagram
  --no-vowels         keep words without a vowel (A, E, I, O, U)
  --sort              print the results in alphabetical order
  --limit N           stop after N anagrams
  --time-limit MIN    stop after MIN minutes
  --threads N         share a full-anagram search among at most N threads
                      (default: one per processor core; 1 keeps it on one)
  --wordlist FILE     use an own word list: one word per line, UTF-8 or
                      Windows-1252 (no categories)
  --standard FILE     path of the standard list wordlist.dat
                      (default: the installed one)
  --categories LIST   also use these categories of the standard list, comma
                      separated: m male names, w female names, a anglicisms,
                      k abbreviations/acronyms, o countries and places, or all
  --stats             print the run's statistics to standard error

Results go to standard output, one per line (UTF-8). Messages and statistics go
to standard error. Ctrl+C stops the search and still prints what was found.

Exit status: 0 done, 1 search refused (presets), 2 usage error or word list
not readable, 130 stopped with Ctrl+C.
)";
}

// --help, -h and --version count only as the first argument; later they fall through to the option
// tables or become start words.
ParseResult ParseCommandLine(const std::vector<std::string>& args)
{
    ParseResult result;
    if (args.empty()) {
        result.error = "no command given";
        return result;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        result.showHelp = true;
        return result;
    }
    if (args[0] == "--version") {
        result.showVersion = true;
        return result;
    }
    if (args[0] != "search") {
        result.error = "unknown command '" + args[0] + "'";
        return result;
    }

    SearchCommand command;
    command.options.StorePosition = 0;
    // This default path is used unless --standard replaces it.
    command.standardListPath = DataFilePath(kStandardListFileName);
    std::vector<std::string> startWords;
    // The command is stored in result only at the very end, so every failure returns a result with
    // an error and no command.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    using Flag = std::function<void()>;
    const std::map<std::string, Flag> flags = {
        {"--candidates", [&] { command.inputs.showAnagrams = 1; }},
        {"--duplicates", [&] { command.options.AllowDuplicates = 1; }},
        {"--no-vowels", [&] { command.options.AllowNoVowels = 1; }},
        {"--sort", [&] { command.options.SortResults = 1; }},
        {"--stats", [&] { command.printStatistics = true; }},
    };
    // Options with a value: they return false when the value is not acceptable.
    using Setter = std::function<bool(const std::string&)>;
    // Builds a setter that accepts only a whole number in [minimum, maximum] before calling apply.
    // For example, "--depth 0" or "--depth 2.5" fails with "invalid value".
    auto number = [](long minimum, long maximum, auto apply) {
        return [=](const std::string& text) {
            long value = 0;
            if (!ParseNumber(text, minimum, maximum, value))
                return false;
            apply(value);
            return true;
        };
    };
    const std::map<std::string, Setter> valued = {
        {"--min", number(1, 255, [&](long v) { command.inputs.minWordLen = static_cast<unsigned>(v); })},
        {"--max", number(1, 255, [&](long v) { command.inputs.maxWordLen = static_cast<unsigned>(v); })},
        {"--depth", number(1, 255, [&](long v) { command.inputs.maxDepth = static_cast<unsigned>(v); })},
        {"--limit", number(1, 2147483647, [&](long v) {
             command.options.UseMaxAmount = 1;
             command.options.MaxAmount = static_cast<std::int32_t>(v);
         })},
        {"--time-limit", number(1, 1440, [&](long v) {
             command.options.UseMaxDuration = 1;
             command.options.MaxDuration = static_cast<std::int32_t>(v);
         })},
        {"--threads", number(1, 1024, [&](long v) { command.threads = static_cast<int>(v); })},
        {"--preset", [&](const std::string& v) { command.inputs.presets = AsFieldText(v); return true; }},
        {"--except", [&](const std::string& v) { command.inputs.exceptions = AsFieldText(v); return true; }},
        {"--wordlist", [&](const std::string& v) {
             // The fields are written before the emptiness check, but an empty value still ends
             // parsing with an error, so such a command is never returned.
             command.options.UseStandardList = 1;
             command.options.WordlistPath = v;
             return !v.empty();
         }},
        {"--standard", [&](const std::string& v) { command.standardListPath = v; return !v.empty(); }},
        {"--categories", [&](const std::string& v) { return ApplyCategories(v, command.options); }},
    };

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Everything after "--" is a start word, even if it looks like an option. For example,
        // "search -- --ab" searches "--AB".
        if (arg == "--") {
            startWords.insert(startWords.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        if (auto flag = flags.find(arg); flag != flags.end()) {
            flag->second();
        } else if (auto option = valued.find(arg); option != valued.end()) {
            // The next argument is taken as the value whatever it looks like, so "--preset --sort"
            // sets the presets to "--SORT".
            if (i + 1 >= args.size())
                return fail(arg + " needs a value");
            if (!option->second(args[++i]))
                return fail("invalid value for " + arg + ": '" + args[i] + "'");
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            return fail("unknown option " + arg);
        } else {
            startWords.push_back(arg);
        }
    }
    if (startWords.empty())
        return fail("no start string given");
    // The start words are joined with single blanks. For example, "Tier" "Haus" becomes "Tier
    // Haus", which AsFieldText turns into "TIER HAUS".
    std::string start;
    for (const std::string& word : startWords)
        start += (start.empty() ? "" : " ") + word;
    command.inputs.startString = AsFieldText(start);
    result.command = std::move(command);
    return result;
}

}  // namespace quirlbax::cli
