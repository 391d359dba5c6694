// "quirlbax-cli update" end to end against a real FTP server on 127.0.0.1.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../core/TestSupport.h"
#include "FtpTestServer.h"
#include "update/UpdateTexts.h"
#include "update/WordListInstall.h"

namespace quirlbax::update {
namespace {

using test::FtpTestServer;
using test::StandardArchive;
using test::TempFile;

// exitCode stays -1 when the CLI did not exit normally, for example when a signal ended it.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the whole file in binary mode; a missing file gives an empty string.
std::string Contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The installed list and the user's folder live in a folder of the test.
class CliUpdate : public ::testing::Test {
protected:
    // The installed list is 2.9 and the server offers 2.10, so by default every test finds a newer
    // list. Both lists hold an anagram of LAGER (REGAL and GLARE), which shows which list a search
    // used.
    CliUpdate()
    {
        std::filesystem::create_directories(Installed());
        std::ofstream(Installed() / "wordlist.dat", std::ios::binary)
            << StandardArchive({{"ALTWORT", 1}, {"REGAL", 1}}, "2.9");
        // The password goes into a file, so the command line carries only the file's path.
        std::ofstream(Folder() / "password", std::ios::binary) << server.Account().password << "\n";
        server.WriteVersionFile("2.10\n");
        server.WriteList(StandardArchive({{"NEUWORT", 1}, {"GLARE", 1}}, "2.10"));
    }

    // The scratch folder is the parent of the temporary file; the data folders and the output
    // files all live there.
    std::filesystem::path Folder() const { return std::filesystem::path(m_folder.Path()).parent_path(); }
    std::filesystem::path Installed() const { return Folder() / "installed"; }
    std::filesystem::path User() const { return Folder() / "user"; }

    CliRun Cli(const std::string& arguments) const
    {
        const std::filesystem::path out = Folder() / "out.txt";
        const std::filesystem::path err = Folder() / "err.txt";
        // The two environment variables point the CLI at the test's installed and user folders.
        // Single quotes keep paths intact, stdout and stderr go to files, and stdin comes from
        // /dev/null so the CLI cannot wait for input.
        const std::string command = "QUIRLBAX_DATA_DIR='" + Installed().string() + "' QUIRLBAX_USER_DATA_DIR='" +
                                    User().string() + "' " QUIRLBAX_CLI_PATH " " + arguments + " >'" + out.string() +
                                    "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(err)};
    }
    std::string Account() const
    {
        return "--server " + server.Address() + " --user " + server.Account().user + " --password-file '" +
               (Folder() / "password").string() + "'";
    }

    TempFile m_folder{"unused"};
    // Members are built in order, so the server starts after the scratch folder exists and is
    // stopped before it.
    FtpTestServer server;
};

TEST_F(CliUpdate, CheckTellsBothVersionsAndAnswersByExitStatus)
{
    ASSERT_TRUE(server.Running());
    // A newer server list gives exit status 10, an equal one 0, and --check never installs
    // anything.
    const CliRun newer = Cli("update --check " + Account());
    EXPECT_EQ(newer.exitCode, 10) << newer.err;
    EXPECT_EQ(newer.out, "Lokale Wortliste: 2.9\nWortliste auf dem Server: 2.10\n");
    EXPECT_FALSE(std::filesystem::exists(User() / "wordlist.dat"));

    server.WriteVersionFile("2.9\n");
    const CliRun current = Cli("update --check --passive " + Account());
    EXPECT_EQ(current.exitCode, 0) << current.err;
    EXPECT_EQ(current.out, "Lokale Wortliste: 2.9\nWortliste auf dem Server: 2.9\n");
}

TEST_F(CliUpdate, InstallsIntoTheUsersFolderWhichTheNextSearchReads)
{
    ASSERT_TRUE(server.Running());
    const CliRun update = Cli("update " + Account());
    ASSERT_EQ(update.exitCode, 0) << update.err;
    EXPECT_NE(update.out.find(kInstalled), std::string::npos) << update.out;
    EXPECT_TRUE(std::filesystem::exists(User() / "wordlist.dat"));
    EXPECT_FALSE(std::filesystem::exists(User() / kDownloadFileName));

    // Only GLARE is found, so the search read the new list in the user's folder rather than the
    // installed one, which holds REGAL.
    const CliRun search = Cli("search LAGER");
    EXPECT_EQ(search.exitCode, 0) << search.err;
    EXPECT_EQ(search.out, "GLARE\n");
    // The second run sees equal versions and ends with status 0.
    const CliRun again = Cli("update " + Account());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_NE(again.out.find("Es liegen zur Zeit keine Aktualisierungen vor."), std::string::npos);
    // The password never reaches the output.
    EXPECT_EQ((update.out + update.err + again.out).find(server.Account().password), std::string::npos);
}

TEST_F(CliUpdate, EveryFailureGivesItsMessageAndANonZeroStatus)
{
    ASSERT_TRUE(server.Running());
    const std::string good = StandardArchive({{"NEUWORT", 1}, {"GLARE", 1}}, "2.10");
    // Each row sets up one failure: nothing listening, an unknown user, a version line without a
    // stop ("25"), and a list cut in half.
    const struct {
        std::string arguments;
        std::string version;
        std::string list;
        const char* message;
    } cases[] = {
        {"--server " + FtpTestServer::AddressWithoutServer(), "2.10\n", good, kVersionReadFailed},
        {"--user niemand", "2.10\n", good, kVersionReadFailed},
        {"", "25\n", good, kVersionMalformed},
        {"", "2.10\n", good.substr(0, good.size() / 2), kDownloadFailed},
    };
    for (const auto& c : cases) {
        server.WriteVersionFile(c.version);
        server.WriteList(c.list);
        // The extra options come after the account options, and the expected messages rely on them
        // taking effect.
        const CliRun run = Cli("update " + Account() + " " + c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        // rfind(message, 0) == 0 holds only when stderr starts with the message.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(User() / "wordlist.dat"));
        EXPECT_FALSE(std::filesystem::exists(User() / kDownloadFileName));
    }
    // A password file that does not exist, or a surplus argument, gives status 2 instead of the 1
    // a failed update gives.
    EXPECT_EQ(Cli("update --password-file /nicht/da").exitCode, 2);
    EXPECT_EQ(Cli("update überzählig").exitCode, 2);
}

}  // namespace
}  // namespace quirlbax::update
