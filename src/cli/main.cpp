// quirlbax-cli: the anagram engine from a terminal. Each subcommand has its
// own file; this table lists them for dispatch and for the program's help.

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/SearchCommand.h"
#include "cli/ToolCommands.h"
#include "cli/UpdateCommand.h"

using namespace quirlbax;

// Hands the arguments, without the program name, to RunProgram together with the subcommand table.
// Any exception that escapes is turned into a message and exit status 1.
int main(int argc, char** argv)
{
    // The order here is the order the subcommands appear in the help.
    const std::vector<cli::Subcommand> subcommands = {
        {"search", "Anagramme oder Kandidaten einer Startzeichenfolge suchen", cli::RunSearchCommand},
        {"lookup", "Wörter nachschlagen und ihre Kategorien nennen", cli::RunLookupCommand},
        {"wildcard", "Wörter nach einem Muster mit ?, + und # suchen", cli::RunWildcardCommand},
        {"category", "Wörter listen, die allen genannten Kategorien angehören", cli::RunCategoryCommand},
        {"update", "die Standard-Wortliste vom Update-Server aktualisieren", cli::RunUpdateCommand},
    };
    try {
        return cli::RunProgram(subcommands, std::vector<std::string>(argv + 1, argv + argc), QUIRLBAX_VERSION);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: zu wenig Arbeitsspeicher\n", cli::kProgramName);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", cli::kProgramName, error.what());
    }
    // Reached only after one of the exceptions above.
    return 1;
}
