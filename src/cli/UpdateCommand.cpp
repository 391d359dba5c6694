/*
 * Runs the update subcommand: it reads the options, checks the server's word list version against
 * the local one, and downloads and installs a newer list when there is one. RunUpdateCommand
 * parses the options into an UpdateCommand, reads the password file, installs the Ctrl+C handler
 * and hands over to RunUpdate. RunUpdate works in a fixed order: local version, server version,
 * comparison, download into the user's data folder, then install. The signal handler and the
 * StopCheck passed to every transfer share g_interrupted, so a Ctrl+C ends a running transfer with
 * exit status 130.
 */
#include "cli/UpdateCommand.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/CommandLine.h"
#include "engine/Codepage.h"
#include "engine/DataDirectory.h"
#include "settings/OptionValues.h"
#include "update/FtpTransfer.h"
#include "update/UpdateTexts.h"
#include "update/VersionCheck.h"
#include "update/WordListInstall.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax::cli {

namespace {

using namespace update;

constexpr int kExitFailed = 1;
// 128 plus SIGINT's number 2, the shell's usual status for a run ended by Ctrl+C.
constexpr int kExitInterrupted = 130;

// Starts from the default settings; only the options given on the command line overwrite fields.
struct UpdateCommand {
    UpdateSettings settings = DefaultUpdateSettings();
    bool checkOnly = false;
    std::string passwordFile;
};

constexpr const char* kDescription =
    "Prüft, ob der Update-Server eine neuere Standard-Wortliste anbietet, und\n"
    "installiert sie in den Datenordner des Benutzers, wo sie von da an vor der\n"
    "installierten Liste gilt. Die heruntergeladene Datei wird erst übernommen,\n"
    "wenn sie vollständig lesbar ist und die angekündigte Version trägt.\n";

constexpr const char* kNotes =
    "Ende-Status: 0 fertig (oder mit --check: die Liste ist aktuell), 10 mit\n"
    "--check: eine neuere Liste liegt bereit, 1 Fehler (Meldung auf der\n"
    "Standardfehlerausgabe), 2 Aufruffehler, 130 mit Strg+C abgebrochen.\n";

// Each callback writes into c by reference, so c must outlive the parse. The callbacks that take a
// value return false when it is empty. --check and --passive return the value they just assigned,
// which is true.
CommandSpec UpdateCommandSpec(UpdateCommand& c)
{
    CommandSpec spec;
    spec.name = "update";
    spec.description = kDescription;
    spec.notes = kNotes;
    spec.options = {
        {"--check", "", "nur die Versionen zeigen, nichts herunterladen",
         [&c](const std::string&) { return c.checkOnly = true; }},
        {"--server", "URL", "der Update-Server (Vorgabe: der des Herstellers),\nz. B. ftp://host:21",
         [&c](const std::string& v) { c.settings.Server = v; return !v.empty(); }},
        {"--user", "NAME", "Benutzername am Server",
         [&c](const std::string& v) { c.settings.User = v; return !v.empty(); }},
        {"--password-file", "DATEI", "das Passwort aus der ersten Zeile dieser Datei",
         [&c](const std::string& v) { c.passwordFile = v; return !v.empty(); }},
        {"--passive", "", "passive Übertragung (hinter NAT oder einer Firewall)",
         [&c](const std::string&) { return c.settings.PassiveMode = 1; }},
    };
    return spec;
}

// A volatile sig_atomic_t is the type a signal handler can set portably. The StopCheck lambda in
// RunUpdate reads it.
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int)
{
    g_interrupted = 1;
}

// Reads only the first line. The file is opened in binary mode, so a CRLF file leaves a '\r' that
// is stripped here. An empty file still returns true, with an empty password.
bool ReadPassword(const std::string& path, std::string& password)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::getline(file, password);
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return true;
}

// The program's message, then what went wrong underneath (never the account).
int Fail(const char* message, const std::string& detail = {})
{
    std::fprintf(stderr, "%s\n", message);
    if (!detail.empty())
        std::fprintf(stderr, "(%s)\n", detail.c_str());
    // The exit status is returned so that callers can write return Fail(...).
    return kExitFailed;
}

int RunUpdate(const UpdateCommand& command)
{
    const StopCheck interrupted = [] { return g_interrupted != 0; };
    const OptionValues standardList;
    WordStore store(standardList);
    // The version is turned into UTF-8 for printing, and turned back into CP1252 before it is
    // compared with the server's line.
    const std::string localVersion = Cp1252ToUtf8(LoadLocalVersion(store, StandardListPath(FindDataDirectory())));

    std::string serverLine;
    const TransferOutcome check = FetchVersionLine(command.settings, serverLine, interrupted);
    // A cancel is checked before a failure, so Ctrl+C gives 130 rather than 1.
    if (check.result == TransferResult::Cancelled)
        return kExitInterrupted;
    if (check.result == TransferResult::Failed)
        return Fail(kVersionReadFailed, check.detail);
    const VersionVerdict verdict = CompareVersions(serverLine, Utf8ToCp1252(localVersion));
    if (verdict == VersionVerdict::Malformed)
        return Fail(kVersionMalformed, "\"" + serverLine + "\"");

    std::printf("Lokale Wortliste: %s\nWortliste auf dem Server: %s\n", localVersion.c_str(),
                serverLine.empty() ? "(keine Angabe)" : serverLine.c_str());
    // With --check nothing is downloaded: 10 when the server is newer, 0 for any other verdict.
    if (command.checkOnly)
        return verdict == VersionVerdict::Newer ? kExitNewerList : 0;
    if (verdict != VersionVerdict::Newer) {
        std::printf("Es liegen zur Zeit keine Aktualisierungen vor.\n");
        return 0;
    }

    std::string folder = UserDataDirectory();
    // When there is no user data folder, the list goes into the installed data directory.
    if (folder.empty())
        folder = FindDataDirectory();
    const std::string download = (std::filesystem::path(folder) / kDownloadFileName).string();
    const std::string target = (std::filesystem::path(folder) / kStandardListFileName).string();
    // Flushed so that the version lines appear before the download begins.
    std::fflush(stdout);
    const TransferOutcome transfer = DownloadList(command.settings, download, {}, interrupted);
    if (transfer.result == TransferResult::Cancelled)
        return kExitInterrupted;
    if (transfer.result == TransferResult::Failed)
        return Fail(kDownloadFailed, transfer.detail);

    // Given serverLine so that the install can refuse a file that carries a different version.
    const InstallOutcome installed = InstallDownloadedList(download, target, serverLine);
    switch (installed.result) {
    case InstallResult::Installed:
        std::printf("%s\nWortliste %s in %s\n", kInstalled, serverLine.c_str(), target.c_str());
        return 0;
    case InstallResult::Damaged:
    case InstallResult::WrongVersion:
        return Fail(kDownloadFailed, installed.detail);
    // The old list stays in place: two messages, then exit status 1.
    case InstallResult::NotReplaced:
        Fail(kOldListNotReplaced, installed.detail);
        return Fail(kInstalledWithError);
    }
    // Reached only for a result outside the listed cases.
    return kExitFailed;
}

}  // namespace

int RunUpdateCommand(const std::vector<std::string>& args)
{
    UpdateCommand command;
    const CommandSpec spec = UpdateCommandSpec(command);
    int exitCode = 0;
    const auto operands = ParseOrReport(spec, args, exitCode);
    if (!operands)
        return exitCode;
    // The command takes no operands; the first extra one is named in the error.
    if (!operands->empty())
        return ReportUsageError(spec, "unerwartetes Argument „" + operands->front() + "“");
    if (!command.passwordFile.empty() && !ReadPassword(command.passwordFile, command.settings.Password))
        return ReportUsageError(spec, "Passwortdatei „" + command.passwordFile + "“ ist nicht lesbar");
    // Installed only now, so that Ctrl+C during parsing still ends the program at once.
    std::signal(SIGINT, OnInterrupt);
    return RunUpdate(command);
}

}  // namespace quirlbax::cli
