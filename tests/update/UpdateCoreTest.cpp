// The update's core: version rules, settings, installation, and the
// transfers against a real FTP server on 127.0.0.1.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <thread>

#include "../core/TestSupport.h"
#include "engine/DataDirectory.h"
#include "FtpTestServer.h"
#include "settings/OptionValues.h"
#include "update/FtpTransfer.h"
#include "update/UpdateSettings.h"
#include "update/UpdateTexts.h"
#include "update/VersionCheck.h"
#include "update/WordListInstall.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax::update {
namespace {

using test::FtpTestServer;
using test::StandardArchive;
using test::TempFile;
using Clock = std::chrono::steady_clock;

// Three words for the new lists; the old lists in these tests hold only ALT, so the version is the
// thing checked.
const std::vector<std::pair<std::string, int>> kNewWords = {{"NEUWORT", 1}, {"HAUS", 1}, {"OEL", 1}};

// ---- version rules -------------------------------------------------------

struct VersionCase {
    const char* server;
    const char* local;
    VersionVerdict expected;
};

// Major and minor are compared as integers, so 2.10 beats 2.9. An empty line is NotNewer rather
// than Malformed, but a missing number on either side of the stop, or no stop at all, is
// Malformed. An unreadable local list makes any well-formed server version newer, even 0.0.
// Leading spaces and trailing text are accepted: " 2.10 beta" counts as 2.10.
TEST(VersionCheck, ComparesMajorThenMinorAndRejectsLinesWithoutRoomAroundTheStop)
{
    const VersionCase cases[] = {
        {"2.10", "2.9", VersionVerdict::Newer},      // minor 10 > 9, not a decimal fraction
        {"3.0", "2.99", VersionVerdict::Newer},
        {"2.5", "2.5", VersionVerdict::NotNewer},
        {"2.4", "2.5", VersionVerdict::NotNewer},
        {"1.9", "2.0", VersionVerdict::NotNewer},
        {"", "2.5", VersionVerdict::NotNewer},        // empty version file
        {".5", "2.5", VersionVerdict::Malformed},
        {"5.", "2.5", VersionVerdict::Malformed},
        {"25", "2.5", VersionVerdict::Malformed},
        {"1.0", kVersionNotAvailable, VersionVerdict::Newer},
        {"0.0", kVersionNotAvailable, VersionVerdict::Newer},  // no readable list: anything helps
        {" 2.10 beta", "2.9", VersionVerdict::Newer},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(CompareVersions(c.server, c.local), c.expected) << '"' << c.server << "\" vs " << c.local;
}

// Only the malformed line adds a message, an Error; the newer and the empty lines add none, so the
// count stays at 1.
TEST(VersionCheck, ShowsTheFormatErrorOnlyForAMalformedLine)
{
    test::RecordingView messages;
    EXPECT_FALSE(IsNewerVersion("25", "2.5", messages));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, kVersionMalformed);
    EXPECT_EQ(messages.messages[0].second, MessageKind::Error);
    EXPECT_TRUE(IsNewerVersion("2.10", "2.9", messages));
    EXPECT_FALSE(IsNewerVersion("", "2.9", messages));
    EXPECT_EQ(messages.messages.size(), 1u);
}

// Like atoi: leading spaces and a sign are taken, reading stops at the first non-digit, no digits
// give 0, and overflow is clamped to INT_MAX. FirstLine cuts at "\r" or "\n" and returns the whole
// text when there is neither.
TEST(VersionCheck, ReadsNumbersAsAtoiDoes)
{
    EXPECT_EQ(LeadingNumber("  -12x"), -12);
    EXPECT_EQ(LeadingNumber("+7"), 7);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber(""), 0);
    EXPECT_EQ(LeadingNumber("99999999999999999999"), INT_MAX);
    EXPECT_EQ(FirstLine("2.10\r\n3.0\n"), "2.10");
    EXPECT_EQ(FirstLine("2.10"), "2.10");
}

// ---- settings ------------------------------------------------------------

TEST(UpdateSettingsTest, DefaultsAreTheMakersServerAndAccountAndStoredValuesWin)
{
    // An empty store gives the defaults: active mode (0) and timeouts of at least one second.
    MemorySettingsStore store;
    const UpdateSettings defaults = LoadUpdateSettings(store);
    EXPECT_FALSE(defaults.Server.empty());
    EXPECT_EQ(defaults.User.size(), 9u);
    EXPECT_EQ(defaults.Password.size(), 9u);
    EXPECT_EQ(defaults.PassiveMode, 0);
    EXPECT_GE(defaults.ConnectTimeout, 1);
    EXPECT_GT(defaults.StallTimeout, 1);

    store.WriteText("Update", "Server", "ftp://mirror.example:2121");
    store.WriteText("Update", "User", "jemand");
    store.WriteText("Update", "Password", "anderes");
    store.WriteNumber("Update", "PassiveMode", 1);
    // Stored values are clamped on load: ConnectTimeout 0 becomes 1 and StallTimeout 1000000
    // becomes 600.
    store.WriteNumber("Update", "ConnectTimeout", 0);       // would make every connection fail
    store.WriteNumber("Update", "StallTimeout", 1000000);
    const UpdateSettings stored = LoadUpdateSettings(store);
    EXPECT_EQ(stored.Server, "ftp://mirror.example:2121");
    EXPECT_EQ(stored.User, "jemand");
    EXPECT_EQ(stored.Password, "anderes");
    EXPECT_EQ(stored.PassiveMode, 1);
    EXPECT_EQ(stored.ConnectTimeout, 1);
    EXPECT_EQ(stored.StallTimeout, 600);
}

TEST(UpdateSettingsTest, AddressesTheAbsoluteUpdateFolder)
{
    EXPECT_EQ(RemoteFileUrl("ftp.quirlbax.de", "Version.txt"), "ftp://ftp.quirlbax.de/%2Fquirlbax/progs/Version.txt");
    EXPECT_EQ(RemoteFileUrl("ftp://127.0.0.1:2121/", "wordlist.dat"),
              "ftp://127.0.0.1:2121/%2Fquirlbax/progs/wordlist.dat");
    EXPECT_EQ(RemoteFileUrl("ftps://host", "Version.txt"), "ftps://host/%2Fquirlbax/progs/Version.txt");
}

// ---- installation --------------------------------------------------------

class Installation : public ::testing::Test {
protected:
    // The download and the target lie in the same folder, the scratch folder of the test.
    std::string Download() const { return (Folder() / kDownloadFileName).string(); }
    std::string Target() const { return (Folder() / "wordlist.dat").string(); }
    std::filesystem::path Folder() const { return std::filesystem::path(m_folder.Path()).parent_path(); }
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes;
    }
    // Reads the version the way the program does; a missing or unreadable list gives
    // kVersionNotAvailable.
    std::string VersionAt(const std::string& path) const
    {
        const OptionValues standard;
        WordStore store(standard);
        return LoadLocalVersion(store, path);
    }

    TempFile m_folder{"unused"};
};

TEST_F(Installation, FirstInstallWithoutAnOldListSucceeds)
{
    Write(Download(), StandardArchive(kNewWords, "2.10"));
    // Verifies the download against the expected version, moves it over the target, and removes
    // the download file.
    const InstallOutcome outcome = InstallDownloadedList(Download(), Target(), "2.10");
    EXPECT_EQ(outcome.result, InstallResult::Installed) << outcome.detail;
    EXPECT_EQ(VersionAt(Target()), "2.10");
    EXPECT_FALSE(std::filesystem::exists(Download()));
}

TEST_F(Installation, ReplacesTheOldList)
{
    Write(Target(), StandardArchive({{"ALT", 1}}, "2.9"));
    Write(Download(), StandardArchive(kNewWords, "2.10"));
    // The expected version " 2.10 " with spaces still matches the archive's 2.10.
    EXPECT_EQ(InstallDownloadedList(Download(), Target(), " 2.10 ").result, InstallResult::Installed);
    EXPECT_EQ(VersionAt(Target()), "2.10");
}

TEST_F(Installation, ABadDownloadLeavesTheOldListAndIsRemoved)
{
    const std::string good = StandardArchive(kNewWords, "2.10");
    // A list cut short, an empty file, garbage, and a sound archive of the wrong version: each
    // must leave the old 2.9 list and remove the download.
    const struct {
        std::string download;
        InstallResult expected;
    } cases[] = {
        {good.substr(0, good.size() - 3), InstallResult::Damaged},  // transfer cut short
        {"", InstallResult::Damaged},
        {std::string(500, 'x'), InstallResult::Damaged},
        {StandardArchive(kNewWords, "2.8"), InstallResult::WrongVersion},
    };
    for (const auto& c : cases) {
        // The old list is written again on each pass, so every case starts from the same state.
        Write(Target(), StandardArchive({{"ALT", 1}}, "2.9"));
        Write(Download(), c.download);
        EXPECT_EQ(InstallDownloadedList(Download(), Target(), "2.10").result, c.expected);
        EXPECT_EQ(VersionAt(Target()), "2.9");
        EXPECT_FALSE(std::filesystem::exists(Download()));
    }
}

TEST_F(Installation, AFailedMoveIsReportedAndKeepsBothFiles)
{
    // A folder in the list's place cannot be replaced by a file, whoever runs the test.
    std::filesystem::create_directories(Folder() / "wordlist.dat" / "inside");
    Write(Download(), StandardArchive(kNewWords, "2.10"));
    const InstallOutcome outcome = InstallDownloadedList(Download(), Target(), "2.10");
    // NotReplaced comes with a non-empty detail, and neither the download nor the folder in the
    // target's place is touched.
    EXPECT_EQ(outcome.result, InstallResult::NotReplaced);
    EXPECT_FALSE(outcome.detail.empty());
    EXPECT_TRUE(std::filesystem::exists(Download()));
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "wordlist.dat" / "inside"));
}

TEST_F(Installation, AListInTheUsersFolderWinsOverTheInstalledOne)
{
    const std::filesystem::path user = Folder() / "user";
    const std::filesystem::path installed = Folder() / "installed";
    std::filesystem::create_directories(installed);
    ::setenv("QUIRLBAX_USER_DATA_DIR", user.c_str(), 1);
    EXPECT_EQ(UserDataDirectory(), user.string());
    // With no list in the user's folder the installed list is chosen; once a list exists there, it
    // wins.
    EXPECT_EQ(StandardListPath(installed.string()), (installed / "wordlist.dat").string());
    std::filesystem::create_directories(user);
    Write((user / "wordlist.dat").string(), StandardArchive(kNewWords, "2.10"));
    EXPECT_EQ(StandardListPath(installed.string()), (user / "wordlist.dat").string());
    ::unsetenv("QUIRLBAX_USER_DATA_DIR");
}

TEST_F(Installation, AListThatCannotBeReadHasNoVersion)
{
    // A missing file and a file that cannot be read both report kVersionNotAvailable.
    EXPECT_EQ(VersionAt(Target()), kVersionNotAvailable);
    Write(Target(), "kaputt");
    EXPECT_EQ(VersionAt(Target()), kVersionNotAvailable);
}

// ---- transfers against a real server --------------------------------------

UpdateSettings SettingsFor(const FtpTestServer& server)
{
    // Five-second limits keep a failing transfer from holding up the tests for long.
    UpdateSettings settings;
    settings.Server = server.Address();
    settings.User = server.Account().user;
    settings.Password = server.Account().password;
    settings.ConnectTimeout = 5;
    settings.StallTimeout = 5;
    return settings;
}

const StopCheck kNeverStop = [] { return false; };

TEST(FtpTransferTest, ReadsTheFirstLineOfTheVersionFile)
{
    FtpTestServer server;
    ASSERT_TRUE(server.Running());
    const struct {
        const char* contents;
        const char* line;
    } cases[] = {{"2.10\r\n3.0\r\n", "2.10"}, {"2.10", "2.10"}, {"", ""}, {"\n2.0\n", ""}};
    for (const auto& c : cases) {
        server.WriteVersionFile(c.contents);
        std::string line = "old";
        const TransferOutcome outcome = FetchVersionLine(SettingsFor(server), line, kNeverStop);
        EXPECT_EQ(outcome.result, TransferResult::Complete) << outcome.detail;
        EXPECT_EQ(line, c.line);
    }
}

TEST(FtpTransferTest, FailsForAMissingFileARefusedLoginAndNoServer)
{
    FtpTestServer server;
    ASSERT_TRUE(server.Running());
    server.WriteVersionFile("2.0\n");
    UpdateSettings wrongPassword = SettingsFor(server);
    wrongPassword.Password = "falsch";
    UpdateSettings noServer = SettingsFor(server);
    noServer.Server = FtpTestServer::AddressWithoutServer();
    UpdateSettings otherProtocol = SettingsFor(server);
    otherProtocol.Server = "file://" + std::filesystem::temp_directory_path().string();

    std::string line;
    // Each failure must be reported within 4 seconds, under the 5-second limits, so it is detected
    // rather than timed out, and the detail must not contain the password.
    for (const UpdateSettings& settings : {wrongPassword, noServer, otherProtocol}) {
        const auto started = Clock::now();
        const TransferOutcome outcome = FetchVersionLine(settings, line, kNeverStop);
        EXPECT_EQ(outcome.result, TransferResult::Failed) << settings.Server;
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(4));
        EXPECT_EQ(outcome.detail.find(settings.Password), std::string::npos);
    }
    // A missing version file on a working server fails too.
    server.RemoveVersionFile();
    EXPECT_EQ(FetchVersionLine(SettingsFor(server), line, kNeverStop).result, TransferResult::Failed);
}

TEST(FtpTransferTest, UsesActiveModeUnlessPassiveIsSetAndAsksForTls)
{
    // A fresh server for each mode keeps the command logs apart.
    for (const int passive : {0, 1}) {
        FtpTestServer server;
        ASSERT_TRUE(server.Running());
        server.WriteVersionFile("2.0\n");
        UpdateSettings settings = SettingsFor(server);
        settings.PassiveMode = passive;
        std::string line;
        ASSERT_EQ(FetchVersionLine(settings, line, kNeverStop).result, TransferResult::Complete);
        const std::vector<std::string> commands = server.Commands();
        auto sent = [&](const char* command) {
            return std::find(commands.begin(), commands.end(), command) != commands.end();
        };
        // The server offers no TLS here, so the transfer went on in plain FTP after asking.
        EXPECT_TRUE(sent("AUTH"));
        // Active mode (0) sends EPRT or PORT, passive mode (1) sends EPSV or PASV, and never both.
        EXPECT_EQ(sent("EPRT") || sent("PORT"), passive == 0);
        EXPECT_EQ(sent("EPSV") || sent("PASV"), passive == 1);
    }
}

class ListDownload : public ::testing::Test {
protected:
    // The "sub" folder does not exist yet, so DownloadList has to create it.
    std::string Target() const { return (std::filesystem::path(m_folder.Path()).parent_path() / "sub" / kDownloadFileName).string(); }
    TempFile m_folder{"unused"};
};

TEST_F(ListDownload, WritesTheFileAndReportsTheAnnouncedSize)
{
    FtpTestServer server;
    ASSERT_TRUE(server.Running());
    const std::string list = StandardArchive(kNewWords, "2.10");
    server.WriteList(list);
    std::int64_t lastReceived = 0;
    std::int64_t announced = -1;
    // The progress callback gets the bytes received and the total; the largest total seen is kept,
    // so calls without the announced size do not hide it.
    const TransferOutcome outcome = DownloadList(
        SettingsFor(server), Target(),
        [&](std::int64_t received, std::int64_t total) {
            lastReceived = received;
            announced = std::max(announced, total);
        },
        kNeverStop);
    ASSERT_EQ(outcome.result, TransferResult::Complete) << outcome.detail;
    std::string written;
    ASSERT_TRUE(ReadWholeFile(Target(), written));
    EXPECT_EQ(written, list);
    EXPECT_EQ(announced, static_cast<std::int64_t>(list.size()));
    EXPECT_EQ(lastReceived, static_cast<std::int64_t>(list.size()));
}

TEST_F(ListDownload, AStalledOrBrokenTransferFailsAndLeavesNoFile)
{
    for (const char* fault : {"stall", "break"}) {
        // The server faults after 3000 of the 20000 bytes; with a one-second stall limit the
        // transfer must fail within 5 seconds and leave no partial file.
        FtpTestServer server({.fault = fault, .faultAfter = 3000});
        ASSERT_TRUE(server.Running());
        server.WriteList(std::string(20000, 'w'));
        UpdateSettings settings = SettingsFor(server);
        settings.StallTimeout = 1;
        const auto started = Clock::now();
        const TransferOutcome outcome = DownloadList(settings, Target(), {}, kNeverStop);
        EXPECT_EQ(outcome.result, TransferResult::Failed) << fault;
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(5)) << fault;
        EXPECT_FALSE(std::filesystem::exists(Target())) << fault;
    }
}

TEST_F(ListDownload, TheStopTestCancelsAndLeavesNoFile)
{
    // The stop test answers true once any data has arrived; the server stalls after 3000 bytes, so
    // the stop comes before the transfer ends, and the result is Cancelled with no file left.
    FtpTestServer server({.fault = "stall", .faultAfter = 3000});
    ASSERT_TRUE(server.Running());
    server.WriteList(std::string(20000, 'w'));
    std::int64_t received = 0;
    const TransferOutcome outcome = DownloadList(
        SettingsFor(server), Target(), [&](std::int64_t now, std::int64_t) { received = now; },
        [&] { return received > 0; });
    EXPECT_EQ(outcome.result, TransferResult::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(ListDownload, TimeHeldInTheStopTestIsNoStall)
{
    // The server sends slowly with a one-second stall limit, and the stop test once sleeps 2.5
    // seconds mid-transfer; the transfer must still complete, so time spent in the stop test does
    // not count as a stall.
    FtpTestServer server({.fault = "slow"});
    ASSERT_TRUE(server.Running());
    server.WriteList(std::string(12000, 'w'));
    UpdateSettings settings = SettingsFor(server);
    settings.StallTimeout = 1;
    bool dataSeen = false;
    bool held = false;
    // As if the cancel question stayed open longer than the stall limit, mid-transfer.
    const StopCheck holdOnce = [&] {
        if (dataSeen && !held) {
            held = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        }
        return false;
    };
    const TransferOutcome outcome =
        DownloadList(settings, Target(), [&](std::int64_t received, std::int64_t) { dataSeen = received > 0; }, holdOnce);
    EXPECT_TRUE(held);
    EXPECT_EQ(outcome.result, TransferResult::Complete) << outcome.detail;
}

}  // namespace
}  // namespace quirlbax::update
