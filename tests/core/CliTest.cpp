// quirlbax-cli from the outside: the real executable on word lists made here.

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "cli/CliOptions.h"
#include "TestSupport.h"

using namespace quirlbax;
using namespace quirlbax::test;

namespace {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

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

CliRun RunCli(const std::vector<std::string>& args)
{
    TempFile errors("stderr.txt");
    std::string command = QUIRLBAX_CLI_PATH;
    for (const std::string& arg : args)
        command.append(" ").append(Quote(arg));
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

const std::vector<std::pair<std::string, int>> kStandardWords = {
    {"TIERHAUS", 1}, {"HAUSTIER", 1}, {"REITS", 1}, {"ANNA", 4},  {"HAUS", 1}, {"TIER", 1},
    {"REIT", 1},     {"BERN", 32},    {"TOR", 1},   {"ROT", 1},   {"NAT", 1},  {"NOR", 1}};

}  // namespace

TEST(Cli, PrintsResultsAndTheStatisticsOfTheWindow)
{
    TempFile list("wordlist.dat");
    list.Write(StandardArchive(kStandardWords));
    const CliRun run = RunCli({"search", "--standard", list.Path(), "--stats", "--categories", "w", "anna", "tor"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ANNA TOR\nANNA ROT\n");
    EXPECT_EQ(run.err,
              "Gesamtumfang Wortliste: 12\n"
              "Anzahl Kandidaten: 5\n"
              "Größte Kandidatenlänge: 4\n"
              "Anzahl Anagramme: 2\n"
              "Größte erreichte Suchtiefe: 2\n"
              "Untersuchte Wortkombinationen: 8\n"
              "Trefferquote in %: 25.00\n"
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
    for (const Case& c : cases) {
        std::vector<std::string> args = {"search", "--standard", list.Path()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(c.args) << run.err;
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
    }
}

TEST(Cli, OwnListsAreReadAsUtf8OrWindows1252)
{
    TempFile utf8("words.txt");
    utf8.Write("Äpfel\nrot\nbeere\nobst\n");
    // Ä in an own list stays Ä: only the start string is spelled out.
    const CliRun run = RunCli({"search", "--wordlist", utf8.Path(), "--candidates", "Äpfel roter Obst"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "BEERE\nOBST\nROT\n");

    TempFile latin("latin.txt");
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
    const Case cases[] = {
        {{"search", "--standard", list.Path(), "--preset", "HAUS BAUM", "TIERHAUS"}, 1,
         "Die Zahl vorgegebener Worte muss kleiner sein als die eingestellte Rekursionstiefe.\n"},
        {{"search", "--standard", list.Path(), "--preset", "BAUM", "TIERHAUS"}, 1,
         "Angegebene Wortvorgabe ist kein Teilanagramm der Startzeichenfolge - Suche abgebrochen.\n"},
        {{"search", "--standard", "/nonexistent/wordlist.dat", "HAUS"}, 2,
         "Wortlistendatei konnte nicht geöffnet werden.\n"},
        {{"search", "--wordlist", "/nonexistent/list.txt", "HAUS"}, 2,
         "Wortlistendatei konnte nicht geöffnet werden.\n"},
        {{"search", "--depth", "0", "HAUS"}, 2, "quirlbax-cli: invalid value for --depth"},
        {{"search", "--categories", "x", "HAUS"}, 2, "quirlbax-cli: invalid value for --categories"},
        {{"search", "--bogus", "HAUS"}, 2, "quirlbax-cli: unknown option --bogus"},
        {{"search"}, 2, "quirlbax-cli: no start string given"},
        {{"find", "HAUS"}, 2, "quirlbax-cli: unknown command"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }

    const CliRun nothing = RunCli({"search", "--standard", list.Path(), "QQQQ"});
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_EQ(nothing.err, "Zu der eingegebenen Startzeichenfolge wurden keine Kandidaten gefunden.\n");

    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--candidates", "--min", "--max", "--depth", "--preset", "--except", "--duplicates",
                               "--no-vowels", "--sort", "--limit", "--time-limit", "--wordlist", "--standard",
                               "--categories", "--stats"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST(WordlistTool, PackThenDumpGivesBackTheEntries)
{
    TempFile input("words.tsv");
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
