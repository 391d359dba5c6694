// quirlbax-cli from the outside: the real executable on word lists made here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>

#include "cli/CommandLine.h"
#include "TestSupport.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

// Exit status is -1 when the process did not end normally, for example when a signal killed it.
struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Wraps the argument in single quotes for the shell. An embedded quote closes, escapes and
// reopens, so it's becomes 'it'\''s'.
std::string Quote(const std::string& arg)
{
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Runs quirlbax-cli with args; input (when given) is its standard input,
// else it reads /dev/null. prefix goes before the command in the shell line
// (variables, limits, a writer in the background).
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "", const std::string& prefix = "")
{
    // Standard error goes to a file and standard input comes from a file, so popen only has to
    // read standard output.
    TempFile errors("stderr.txt");
    TempFile stdinFile("stdin.txt");
    stdinFile.Write(input);
    // The prefix comes before the executable path, so "NAME=value " sets an environment variable
    // for the run, and "cmd; " runs before it.
    std::string command = prefix + QUIRLBAX_CLI_PATH;
    for (const std::string& arg : args)
        command.append(" ").append(Quote(arg));
    // Without input, the program reads an empty file.
    command.append(" <").append(Quote(stdinFile.Path()));
    command.append(" 2>").append(Quote(errors.Path()));
    CliRun run{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(errors.Path());
    return run;
}

// "search" on the standard list in file with args.
CliRun SearchIn(const TempFile& list, const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"search", "--standard", list.Path()};
    all.insert(all.end(), args.begin(), args.end());
    return RunCli(all);
}

// rfind starting at 0 can only match at the start.
bool StartsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

// Codes are flag bytes: 1 is a base word, 4 a female name and 32 a place. The words are listed by
// falling length, as the standard list requires.
const std::vector<std::pair<std::string, int>> kStandardWords = {
    {"TIERHAUS", 1}, {"HAUSTIER", 1}, {"REITS", 1}, {"ANNA", 4},  {"HAUS", 1}, {"TIER", 1},
    {"REIT", 1},     {"BERN", 32},    {"TOR", 1},   {"ROT", 1},   {"NAT", 1},  {"NOR", 1}};

}  // namespace

// "anna tor" has 7 letters. The candidates are ANNA, TOR, ROT, NAT and NOR, since "w" enables
// female names. The 2 anagrams out of 8 examined combinations give the 25.00 hit rate.
TEST(Cli, PrintsResultsAndTheStatisticsOfTheWindow)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    const CliRun run = RunCli({"search", "--standard", list.Path(), "--stats", "--categories", "w", "anna", "tor"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ANNA TOR\nANNA ROT\n");
    EXPECT_EQ(run.err,
              "Länge: 7\n"
              "Gesamtumfang Wortliste: 12\n"
              "Größte Wortlänge: 8\n"
              "Anzahl Kandidaten: 5\n"
              "Größte Kandidatenlänge: 4\n"
              "Anzahl Anagramme: 2\n"
              "Größte erreichte Suchtiefe: 2\n"
              "Untersuchte Wortkombinationen: 8\n"
              "Trefferquote in %: 25.00\n"
              "Bearbeitet: 100.00\n"
              "Dauer: 00:00:00\n"
              "Status: Suchvorgang abgeschlossen.\n");
}

TEST(Cli, OptionsReachTheEngine)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // The start text itself never appears as a candidate: TIERHAUS is missing for Tierhaus, and
    // TIER for --TIER. In the --except case, "haus#" drops HAUS and HAUSTIER, and "t?er" drops
    // TIER.
    const Case cases[] = {
        {{"ANNATOR"}, ""},  // ANNA is a female name: hidden by default
        {{"--categories", "all", "ANNATOR"}, "ANNA TOR\nANNA ROT\n"},
        {{"--categories", "all", "--sort", "ANNATOR"}, "ANNA ROT\nANNA TOR\n"},
        {{"--categories", "all", "--limit", "1", "ANNATOR"}, "ANNA TOR\n"},
        {{"--candidates", "--sort", "--min", "4", "Tierhaus"}, "HAUS\nHAUSTIER\nREIT\nREITS\nTIER\n"},
        {{"--candidates", "--except", "haus# t?er", "tierhaus"}, "REITS\nREIT\n"},
        {{"--depth", "3", "--preset", "haus", "TIER", "HAUS"}, "HAUS TIER\nHAUS REIT\n"},
        {{"--categories", "o", "--candidates", "--max", "4", "BERNTOR"}, "BERN\nTOR\nROT\nNOR\n"},
        {{"--min", "5", "--max", "5", "--depth", "1", "STIER"}, "REITS\n"},
        {{"--candidates", "--", "--TIER"}, "REIT\n"},  // after -- everything is start text
    };
    // Every case runs against the same twelve-word list and must exit 0.
    for (const Case& c : cases) {
        const CliRun run = SearchIn(list, c.args);
        EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(c.args) << run.err;
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
    }
}

TEST(Cli, OwnListsAreReadAsUtf8OrWindows1252)
{
    TempFile utf8("words.txt");
    utf8.Write("Äpfel\nrot\nbeere\nobst\n");
    // Ä in an own list is spelled out as in the start string, so ÄPFEL fits.
    const CliRun run = RunCli({"search", "--wordlist", utf8.Path(), "--candidates", "Äpfel roter Obst"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "AEPFEL\nBEERE\nOBST\nROT\n");

    TempFile latin("latin.txt");
    // \xDF is the Windows-1252 byte for ß, so the file is not UTF-8. STRASSE equals the start
    // text, which leaves only RAST.
    latin.Write("stra\xDF" "e\nrast\n");
    const CliRun second = RunCli({"search", "--wordlist", latin.Path(), "--candidates", "--min", "2", "Straße"});
    EXPECT_EQ(second.out, "RAST\n");
}

TEST(Cli, RefusalsAndErrorsHaveTheirExitStatus)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* errorStart;
    };
    // Refusals of the search input exit 1. A list that cannot be opened, and any usage error,
    // exits 2, with the reason line after the message.
    const Case cases[] = {
        {{"search", "--standard", list.Path(), "--preset", "HAUS BAUM", "TIERHAUS"}, 1,
         "Die Zahl vorgegebener Worte muss kleiner sein als die eingestellte Rekursionstiefe.\n"},
        {{"search", "--standard", list.Path(), "--preset", "BAUM", "TIERHAUS"}, 1,
         "Angegebene Wortvorgabe ist kein Teilanagramm der Startzeichenfolge - Suche abgebrochen.\n"},
        {{"search", "--standard", "/nonexistent/wordlist.dat", "HAUS"}, 2,
         "Wortlistendatei konnte nicht geöffnet werden.\n/nonexistent/wordlist.dat: Datei nicht gefunden\n"},
        {{"search", "--wordlist", "/nonexistent/list.txt", "HAUS"}, 2,
         "Wortlistendatei konnte nicht geöffnet werden.\n/nonexistent/list.txt: Datei nicht gefunden\n"},
        {{"search", "--depth", "0", "HAUS"}, 2, "quirlbax-cli: ungültiger Wert für „--depth“: „0“\n"},
        {{"search", "--categories", "x", "HAUS"}, 2, "quirlbax-cli: ungültiger Wert für „--categories“: „x“\n"},
        {{"search", "--bogus", "HAUS"}, 2, "quirlbax-cli: unbekannte Option „--bogus“\n"},
        {{"search"}, 2, "quirlbax-cli: keine Startzeichenfolge angegeben\n"},
        {{"find", "HAUS"}, 2, "quirlbax-cli: unbekannter Befehl „find“\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        // Only the start of standard error is compared, and standard output must stay empty.
        EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }

    // Finding nothing is not an error: exit 0, with the message on standard error.
    const CliRun nothing = RunCli({"search", "--standard", list.Path(), "QQQQ"});
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_EQ(nothing.err, "Zu der eingegebenen Startzeichenfolge wurden keine Kandidaten gefunden.\n");

    const CliRun help = RunCli({"search", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--candidates", "--min", "--max", "--depth", "--preset", "--except", "--duplicates",
                               "--no-vowels", "--sort", "--limit", "--time-limit", "--wordlist", "--standard",
                               "--categories", "--stats"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

// The conventions every subcommand shares: help everywhere, "--name=value",
// "--" and unknown options as usage errors, all in German.
TEST(Cli, FollowsTheCommandLineConventions)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    const std::string usage = "Aufruf: quirlbax-cli search [Optionen] [--] [WORT...]\n"
                              "Mehr mit „quirlbax-cli search --help“.\n";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string outStart;
        std::string err;  // whole standard error
    };
    // -h wins even when an unknown option follows it. Both --name=value and separate values work.
    // After "--", "-tierhaus" is start text, and "haus#" drops HAUS and HAUSTIER.
    const Case cases[] = {
        {{"search", "--help"}, 0, "Aufruf: quirlbax-cli search [Optionen] [--] [WORT...]\n", ""},
        {{"search", "-h", "--bogus"}, 0, "Aufruf: quirlbax-cli search", ""},
        {{"search", "--standard=" + list.Path(), "--candidates", "--min=5", "Tierhaus"}, 0, "HAUSTIER\nREITS\n", ""},
        {{"search", "--standard", list.Path(), "--candidates", "--except=haus#", "--", "-tierhaus"}, 0,
         "REITS\nTIER\nREIT\n", ""},
        {{"search", "-d", "3", "HAUS"}, 2, "", "quirlbax-cli: unbekannte Option „-d“\n" + usage},
        {{"search", "--sort=ja", "HAUS"}, 2, "", "quirlbax-cli: „--sort“ nimmt keinen Wert an\n" + usage},
        {{"search", "HAUS", "--min"}, 2, "", "quirlbax-cli: „--min“ braucht einen Wert (N)\n" + usage},
        {{"search", "--min=", "HAUS"}, 2, "", "quirlbax-cli: ungültiger Wert für „--min“: „“\n" + usage},
        {{"search", ""}, 2, "", "quirlbax-cli: die Startzeichenfolge  enthält keine Buchstaben\n" + usage},
        {{"search", "--", "!?"}, 2, "", "quirlbax-cli: die Startzeichenfolge !? enthält keine Buchstaben\n" + usage},
        {{"search", "--min", "5", "--max", "4", "HAUS"}, 2, "", "quirlbax-cli: --min ist größer als --max\n" + usage},
        {{}, 2, "", ""},
        {{"--bogus"}, 2, "", ""},
        {{"--help"}, 0, "Aufruf: quirlbax-cli BEFEHL [Optionen] ...\n", ""},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args) << run.err;
        EXPECT_TRUE(StartsWith(run.out, c.outStart)) << ::testing::PrintToString(c.args) << run.out;
        // An empty expected error leaves standard error unchecked for that case.
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
        }
    }
    // The program's own level names its commands, in German.
    const CliRun noCommand = RunCli({});
    EXPECT_TRUE(StartsWith(noCommand.err, "quirlbax-cli: kein Befehl angegeben\n")) << noCommand.err;
    EXPECT_NE(noCommand.err.find("search"), std::string::npos);
    EXPECT_TRUE(StartsWith(RunCli({"--bogus"}).err, "quirlbax-cli: unbekannte Option „--bogus“\n"));
}

// Whatever stands where a list should be, the run ends in the message (exit 2),
// with the file and the reason on a second line: never in an abort.
TEST(Cli, PathsThatAreNoListEndInTheMessage)
{
    TempFile folder("folder");
    std::filesystem::create_directory(folder.Path());
    TempFile fifo("fifo");
    ASSERT_EQ(mkfifo(fifo.Path().c_str(), 0600), 0);
    TempFile loop("loop");
    std::filesystem::create_symlink(loop.Path(), loop.Path());  // unreadable, even for root
    TempFile dataFolder("data");
    // A folder named wordlist.dat inside the data folder makes the default standard list a folder,
    // which the third case reaches through QUIRLBAX_DATA_DIR.
    std::filesystem::create_directories(dataFolder.Path() + "/wordlist.dat");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string reason;
        std::string prefix = "";
    };
    const Case cases[] = {
        {"folder as standard list", {"--standard", folder.Path()}, folder.Path() + ": ist ein Ordner"},
        {"folder as own list", {"--wordlist", folder.Path()}, folder.Path() + ": ist ein Ordner"},
        {"folder as wordlist.dat in the data folder", {}, dataFolder.Path() + "/wordlist.dat: ist ein Ordner",
         "QUIRLBAX_DATA_DIR=" + Quote(dataFolder.Path()) + " "},
        {"FIFO as standard list", {"--standard", fifo.Path()}, fifo.Path() + ": keine gewöhnliche Datei"},
        {"/dev/zero as standard list", {"--standard", "/dev/zero"}, "/dev/zero: keine gewöhnliche Datei"},
        {"/dev/zero as own list", {"--wordlist", "/dev/zero"}, "/dev/zero: keine gewöhnliche Datei"},
        {"symbolic link loop as standard list", {"--standard", loop.Path()},
         loop.Path() + ": zu viele symbolische Verknüpfungen"},
        {"symbolic link loop as own list", {"--wordlist", loop.Path()},
         loop.Path() + ": zu viele symbolische Verknüpfungen"},
        // A file that opens but cannot be read (its reading fails with an I/O error).
        {"unreadable standard list", {"--standard", "/proc/self/mem"}, "/proc/self/mem: keine Wortliste (falscher Dateikopf)"},
        {"unreadable own list", {"--wordlist", "/proc/self/mem"}, "/proc/self/mem: Lesefehler"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"search"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("HAUS");
        const CliRun run = RunCli(args, "", c.prefix);
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_EQ(run.err, "Wortlistendatei konnte nicht geöffnet werden.\n" + c.reason + "\n") << c.what;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

// Reading the standard list looks at its header before anything else, and
// running out of memory while loading is the message too. A limit on the
// address space stands in for a machine without the memory.
TEST(Cli, LargeListsEndInTheMessageUnderAMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under an address space limit";
#endif
    // The first 18 bytes of a one-word archive, written at the start of the huge file.
    const std::string header = StandardArchive({{"HAUS", 1}}).substr(0, 18);
    TempFile noList("nolist.dat");
    TempFile hugeList("huge.dat");
    noList.Write("");
    hugeList.Write(header);
    for (const TempFile* file : {&noList, &hugeList})
        std::filesystem::resize_file(file->Path(), std::uintmax_t{3} << 30);  // sparse: takes no disk
    const std::string limit = "ulimit -v 1000000; ";
    // The file of zeros fails on its header before any large allocation is tried.
    const CliRun noHeader = RunCli({"search", "--standard", noList.Path(), "HAUS"}, "", limit);
    EXPECT_EQ(noHeader.exitCode, 2);
    EXPECT_EQ(noHeader.err, "Wortlistendatei konnte nicht geöffnet werden.\n" + noList.Path() +
                                ": keine Wortliste (falscher Dateikopf)\n");
    // With a valid header, the load tries to take the whole file and reports the lack of memory
    // instead of aborting.
    const CliRun tooLarge = RunCli({"search", "--standard", hugeList.Path(), "HAUS"}, "", limit);
    EXPECT_EQ(tooLarge.exitCode, 2);
    EXPECT_EQ(tooLarge.err,
              "Wortlistendatei konnte nicht geöffnet werden.\n" + hugeList.Path() + ": zu wenig Arbeitsspeicher\n");
}

// Own lists are read as a stream: from a pipe, and from standard input.
TEST(Cli, OwnListsComeFromPipesAndStandardInput)
{
    TempFile fifo("fifo");
    ASSERT_EQ(mkfifo(fifo.Path().c_str(), 0600), 0);
    // The writer runs in a background subshell, so opening the FIFO for reading in the program
    // does not wait forever.
    const std::string writer = "(printf 'tier\\nreit\\nhaus\\n' >" + Quote(fifo.Path()) + " &); ";
    const CliRun fromFifo = RunCli({"search", "--wordlist", fifo.Path(), "--candidates", "Tierhaus"}, "", writer);
    EXPECT_EQ(fromFifo.exitCode, 0) << fromFifo.err;
    EXPECT_EQ(fromFifo.out, "TIER\nREIT\nHAUS\n");

    // "-" reads the list from standard input, and the CRLF ending of "tier" is removed.
    const CliRun fromInput = RunCli({"search", "--wordlist", "-", "--candidates", "Tierhaus"}, "tier\r\nhaus\n");
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, "TIER\nHAUS\n");

    // With the list on standard input, no phrases can come from there, so a missing phrase is a
    // usage error.
    const CliRun noPhrase = RunCli({"search", "--wordlist", "-"}, "tier\n");
    EXPECT_EQ(noPhrase.exitCode, 2);
    EXPECT_TRUE(StartsWith(noPhrase.err, "quirlbax-cli: keine Startzeichenfolge angegeben")) << noPhrase.err;
}

// Without a phrase on the line the phrases come from standard input, one per
// line; their blocks are separated by an empty line.
TEST(Cli, PhrasesFromStandardInput)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    const std::vector<std::string> base = {"search", "--standard", list.Path(), "--categories", "all"};
    const CliRun argument = RunCli([&] { auto a = base; a.push_back("anna tor"); return a; }());
    const CliRun one = RunCli(base, "anna tor\n");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, argument.out);
    EXPECT_EQ(one.out, "ANNA TOR\nANNA ROT\n");

    // Blank and whitespace-only lines are skipped, giving four phrases. The empty block for qqqq
    // shows as two blank lines in a row, and its message goes to standard error.
    const CliRun several = RunCli(base, "anna tor\r\n\n  \nTierhaus\nqqqq\nhaus tier\n");
    EXPECT_EQ(several.exitCode, 0) << several.err;
    EXPECT_EQ(several.out,
              "ANNA TOR\nANNA ROT\n\nHAUSTIER\nHAUS TIER\nHAUS REIT\n\n\nTIERHAUS\nHAUS TIER\nHAUS REIT\n");
    EXPECT_EQ(several.err, "Zu der eingegebenen Startzeichenfolge wurden keine Kandidaten gefunden.\n");

    const CliRun help = RunCli({"search", "--help"});
    EXPECT_NE(help.out.find("zwischen zwei Blöcken steht eine Leerzeile"), std::string::npos);
}

// A search that finds nothing because the depth limit cut it short says which
// option would help; one that could not have found more says nothing.
TEST(Cli, NamesTheDepthThatWouldHelp)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive({{"HAUS", 1}, {"TIER", 1}, {"ROT", 1}}));
    struct Case {
        std::vector<std::string> args;
        std::string out;
        std::string err;
    };
    // The hint names the depth that the word count of the phrase would need. Here "tier haus rot"
    // needs 3. No hint is given when letters remain that fit no word, or when only candidates are
    // asked for.
    const Case cases[] = {
        {{"--depth", "1", "tier haus"}, "", "Keine Anagramme gefunden – mehr Wörter erlauben: --depth 2\n"},
        {{"tier haus rot"}, "", "Keine Anagramme gefunden – mehr Wörter erlauben: --depth 3\n"},
        {{"--depth", "3", "tier haus rot"}, "HAUS TIER ROT\n", ""},
        {{"--depth", "3", "tier haus x"}, "", ""},  // X fits no word: more words do not help
        {{"--candidates", "--depth", "1", "tier haus"}, "HAUS\nTIER\n", ""},
    };
    for (const Case& c : cases) {
        const CliRun run = SearchIn(list, c.args);
        EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(c.args) << run.err;
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
    }
}

// A byte that is not UTF-8 is left out of a pattern, not turned into "?".
TEST(Cli, MalformedBytesInPatternsAreLeftOut)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    // If \xFF became "?", the pattern REIT? would also drop REITS. Dropping the byte leaves the
    // exact pattern REIT, which --min 5 has already excluded.
    const CliRun run =
        RunCli({"search", "--standard", list.Path(), "--candidates", "--min", "5", "--except", "REIT\xFF", "tierhaus"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "HAUSTIER\nREITS\n");
}

// --rank prints best first, --best N exactly the first N lines of --rank,
// and --format tsv the score before each line; the lines stay those of the
// plain search.
TEST(Cli, RankedOutputKeepsTheLinesAndBestIsTheStartOfRank)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    // wordranks.txt beside the list puts REIT and HAUS first in the ranking.
    std::ofstream(std::filesystem::path(list.Path()).parent_path() / "wordranks.txt") << "REIT\nHAUS\n";
    auto lines = [](const std::string& text) {
        std::vector<std::string> split;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            split.push_back(line);
        return split;
    };
    auto search = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--candidates", "TIERHAUS"});
        const CliRun run = SearchIn(list, args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    };
    const std::string ranked = search({"--rank"});
    EXPECT_EQ(ranked, "REIT\nHAUS\nREITS\nHAUSTIER\nTIER\n");
    std::vector<std::string> plain = lines(search({}));
    std::vector<std::string> rankedLines = lines(ranked);
    EXPECT_NE(plain, rankedLines);
    std::sort(plain.begin(), plain.end());
    std::sort(rankedLines.begin(), rankedLines.end());
    EXPECT_EQ(plain, rankedLines);

    // n runs one past the five candidates, so --best with more than there are gives them all.
    for (std::size_t n = 1; n <= 6; ++n) {
        std::string firstOfRank;
        for (std::size_t i = 0; i < std::min(n, rankedLines.size()); ++i)
            firstOfRank += lines(ranked)[i] + "\n";
        EXPECT_EQ(search({"--best", std::to_string(n)}), firstOfRank) << n;
    }
    const std::string tsv = search({"--best", "2", "--format=tsv"});
    // In tsv format, each line starts with a negative score with two decimals and a tab.
    EXPECT_TRUE(std::regex_match(tsv, std::regex("-[0-9]+\\.[0-9]{2}\tREIT\n-[0-9]+\\.[0-9]{2}\tHAUS\n"))) << tsv;
    EXPECT_NE(RunCli({"search", "--format", "csv", "TIER"}).exitCode, 0);
}

TEST(WordlistTool, PackThenDumpGivesBackTheEntries)
{
    TempFile input("words.tsv");
    // Codes are two decimal digits, and dump must give every line back unchanged.
    const std::string lines = "STRASSENBAHN\t01\nMUENCHEN\t32\nANNA\t04\nESSEN\t33\n";
    input.Write(lines);
    TempFile output("wordlist.dat");
    const std::string tool = QUIRLBAX_WORDLIST_TOOL_PATH;
    ASSERT_EQ(std::system((tool + " pack " + Quote(input.Path()) + " " + Quote(output.Path()) + " --version 1.0").c_str()), 0);

    FILE* pipe = popen((tool + " dump " + Quote(output.Path())).c_str(), "r");
    std::string dumped;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        dumped.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(dumped, "1.0\n" + lines);

    // ESSEN after ANNA breaks the falling length order: check says so.
    EXPECT_NE(std::system((tool + " check " + Quote(output.Path()) + " >/dev/null").c_str()), 0);
}

TEST(CliTools, LookupWildcardAndCategoryOnAListMadeByTheWriter)
{
    // Codes are the flag byte in decimal: 20 is 0x14 (female name, acronym), no place; 32 is a place.
    TempFile list("wordlist.dat");
    // 36 is 0x24, a female name that is also a place. 1 marks a base word.
    list.Write(StandardArchive({{"ZEITUNG", 1}, {"ACHTUNG", 1}, {"ROMA", 32}, {"ELSA", 20}, {"NINA", 36},
                                {"ANNA", 4}, {"JUNG", 1}}));
    const std::string standard = list.Path();

    // lookup exits 1 when any word is not found. With only found words, as for jung below, it
    // exits 0.
    const CliRun lookup = RunCli({"lookup", "--standard", standard, "Roma", "elsa", "nina", "Haus"});
    EXPECT_EQ(lookup.exitCode, 1);
    EXPECT_EQ(lookup.out, "ROMA: gefunden (Landes-/Ortsname)\n"
                          "ELSA: gefunden (Vorname (w), Abk./Akronym)\n"
                          "NINA: gefunden (Vorname (w), Landes-/Ortsname)\n"
                          "HAUS: nicht gefunden\n");
    EXPECT_EQ(RunCli({"lookup", "--standard", standard, "jung"}).exitCode, 0);

    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // By default, wildcard hides names and places, so "#A" finds nothing. "w,o" lists only the
    // word carrying both flags, NINA. "k" selects ELSA, the one acronym.
    const Case cases[] = {
        {{"wildcard", "#ung"}, "ZEITUNG\nACHTUNG\nJUNG\n"},
        {{"wildcard", "--max", "4", "#UNG"}, "JUNG\n"},
        {{"wildcard", "--min", "5", "--sort", "#UNG"}, "ACHTUNG\nZEITUNG\n"},
        {{"wildcard", "#A"}, ""},
        {{"wildcard", "--categories", "o", "#A"}, "ROMA\nNINA\n"},
        {{"wildcard", "--no-filter", "#A"}, "ROMA\nELSA\nNINA\nANNA\n"},
        {{"category", "w,o"}, "NINA\n"},
        {{"category", "w"}, "ELSA\nNINA\nANNA\n"},
        {{"category", "--sort", "w"}, "ANNA\nELSA\nNINA\n"},
        {{"category", "k"}, "ELSA\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The standard list goes right after the command name.
        args.insert(args.begin() + 1, {"--standard", standard});
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 0) << args[0] << " " << args.back();
        EXPECT_EQ(run.out, c.out) << args[0] << " " << args.back();
    }

    // An empty pattern word, --no-filter together with --categories, an unknown category, lookup
    // without a word, and an unknown option all exit 2.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"wildcard", "##"}, {"wildcard", "--categories", "o", "--no-filter", "#A"},
          {"category", "x"}, {"lookup"}, {"lookup", "--bogus", "HAUS"}}) {
        EXPECT_EQ(RunCli(refused).exitCode, 2) << refused.back();
    }
    for (const char* command : {"lookup", "wildcard", "category"}) {
        const CliRun help = RunCli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(StartsWith(help.out, std::string("Aufruf: quirlbax-cli ") + command)) << help.out;
    }
}
