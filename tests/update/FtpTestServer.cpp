/*
 * Starts a Python FTP server script as a child process through posix_spawn, serving a new
 * temporary root, and learns the server's port from the first line the script prints. The
 * constructor builds the root and the argument list from Setup, spawns the child with its stdout
 * on a pipe, and reads the port from that pipe. The destructor kills and reaps the child, then
 * deletes the root. The write helpers change the files under the served quirlbax/progs folder
 * between transfers, and Commands reads the log the script keeps under the root.
 */
#include "FtpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

// Passed to posix_spawn so the child gets the test's environment.
extern char** environ;

namespace quirlbax::test {

namespace {

// Truncates and writes the bytes unchanged; binary mode keeps "\r\n" in version files as written.
void WriteFile(const std::filesystem::path& path, const std::string& contents)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents;
}

// Reads the server's first line ("PORT <n>") within a bounded time.
int ReadPort(int fd)
{
    std::string line;
    // Waits at most 10000 ms for each read, so a script that prints nothing leaves the port at 0
    // and Running() false.
    pollfd wait{fd, POLLIN, 0};
    // The line can arrive in several pieces, so reading goes on until a newline is in the buffer.
    while (line.find('\n') == std::string::npos) {
        if (poll(&wait, 1, 10000) <= 0)
            return 0;
        char buffer[64];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return 0;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    // atoi stops at the newline, so "PORT 40123\n" gives 40123; any other first line gives 0.
    return line.rfind("PORT ", 0) == 0 ? std::atoi(line.c_str() + 5) : 0;
}

}  // namespace

FtpTestServer::FtpTestServer(Setup setup) : m_setup(std::move(setup))
{
    // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array, not a
    // literal pointer.
    char pattern[] = "/tmp/quirlbax-ftp-XXXXXX";
    m_root = mkdtemp(pattern);
    // Mirrors the remote path the client asks for, so files written here are the ones served.
    std::filesystem::create_directories(Folder());

    int pipeEnds[2];
    // Without a pipe, m_pid stays -1 and m_port 0: Running() is false and the destructor only
    // removes the folder.
    if (pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes stdout, and the read end is closed so that only
    // the parent holds it.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string root = m_root.string();
    const std::string commands = (m_root / "commands.log").string();
    const std::string after = std::to_string(m_setup.faultAfter);
    // The interpreter path comes first because it is also argv[0], the program posix_spawn runs.
    std::vector<std::string> arguments = {"/usr/bin/python3", QUIRLBAX_FTP_TEST_SERVER, root,
                                          "--user", m_setup.user, "--password", m_setup.password,
                                          "--commands", commands, "--after", after};
    // An empty fault passes no flag, so the server serves normally.
    if (!m_setup.fault.empty()) {
        arguments.push_back("--fault");
        arguments.push_back(m_setup.fault);
    }
    // argv points into the strings of arguments, so arguments must outlive posix_spawn; the list
    // ends with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's write end means a child that exits without printing gives end of file
    // at once instead of the full poll wait.
    close(pipeEnds[1]);
    if (m_pid > 0)
        m_port = ReadPort(pipeEnds[0]);
    close(pipeEnds[0]);
}

FtpTestServer::~FtpTestServer()
{
    if (m_pid > 0) {
        // SIGKILL ends the child at once, and waitpid reaps it so no zombie is left.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    // The error_code overload keeps the destructor from throwing when the root cannot be removed.
    std::error_code error;
    std::filesystem::remove_all(m_root, error);
}

std::string FtpTestServer::Address() const
{
    return "ftp://127.0.0.1:" + std::to_string(m_port);
}

void FtpTestServer::WriteVersionFile(const std::string& contents)
{
    WriteFile(Folder() / "Version.txt", contents);
}

void FtpTestServer::WriteList(const std::string& bytes)
{
    WriteFile(Folder() / "wordlist.dat", bytes);
}

void FtpTestServer::RemoveVersionFile()
{
    std::filesystem::remove(Folder() / "Version.txt");
}

std::vector<std::string> FtpTestServer::Commands() const
{
    // Reads the log named by --commands, one command per line; a missing log gives an empty list.
    std::ifstream log(m_root / "commands.log");
    std::vector<std::string> commands;
    for (std::string line; std::getline(log, line);)
        commands.push_back(line);
    return commands;
}

std::string FtpTestServer::AddressWithoutServer()
{
    // A port the system just handed out and that is closed again: nothing listens there.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // A zeroed address leaves port 0, so bind lets the system pick a free port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname reads back the port the system chose.
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    // The socket never called listen, and closing it frees the port.
    close(probe);
    return "ftp://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace quirlbax::test
