#pragma once
// A real FTP server on 127.0.0.1 for the update tests: the test script run
// with Debian's Python and pyftpdlib, on a free port, stopped when the object
// goes. It serves a temporary folder that holds /quirlbax/progs/.

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quirlbax::test {

class FtpTestServer {
public:
    struct Setup {
        std::string user = "tester";
        std::string password = "geheim123";
        std::string fault;  // "", "stall", "break" or "slow" (for wordlist.dat)
        long faultAfter = 1000;
    };

    explicit FtpTestServer(Setup setup);
    FtpTestServer() : FtpTestServer(Setup{}) {}
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    bool Running() const { return m_port > 0; }
    // "ftp://127.0.0.1:<port>"
    std::string Address() const;
    const Setup& Account() const { return m_setup; }

    void WriteVersionFile(const std::string& contents);
    void WriteList(const std::string& bytes);
    void RemoveVersionFile();
    // The commands the client sent so far, by name.
    std::vector<std::string> Commands() const;

    // The address of a port on 127.0.0.1 where nothing listens.
    static std::string AddressWithoutServer();

private:
    std::filesystem::path Folder() const { return m_root / "quirlbax" / "progs"; }

    Setup m_setup;
    std::filesystem::path m_root;
    pid_t m_pid = -1;
    int m_port = 0;
};

}  // namespace quirlbax::test
