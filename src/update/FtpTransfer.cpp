/*
 * Fetches one file from the server's update folder with a single libcurl easy transfer and hands
 * its bytes to a sink. FetchRemoteFile builds the address with RemoteFileUrl, sets the options and
 * shares one TransferState with the two callbacks. OnData passes each piece to the sink.
 * OnProgress asks the stop test, moves the stall deadline and reports progress. When the transfer
 * ends, the flags the callbacks set decide which outcome is returned. FetchVersionLine collects
 * the bytes in memory up to a cap and keeps the first line; DownloadList writes them to a file and
 * removes the file unless the transfer completes.
 */
#include "update/FtpTransfer.h"

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "update/VersionCheck.h"

namespace quirlbax::update {

namespace {

using Clock = std::chrono::steady_clock;

// The version file is one short line; anything this long is not one.
constexpr std::size_t kMaxVersionFileSize = 64 * 1024;

// curl_global_init has to run once before any handle is made, and call_once keeps that true when
// two worker threads start transfers at the same time.
void InitialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lets unique_ptr free the easy handle on every return path of FetchRemoteFile.
struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// What the callbacks share with the transfer.
struct TransferState {
    // Pointers to the caller's functions. They stay valid because the state lives on
    // FetchRemoteFile's stack for the whole of curl_easy_perform.
    const ChunkSink* sink;
    const ProgressReport* progress;
    const StopCheck* stop;
    Clock::duration stallLimit;
    Clock::time_point deadline;  // no byte arrived by then: stalled
    // The highest byte count seen so far. Only a count above it counts as progress and pushes the
    // deadline on.
    curl_off_t lastReceived = 0;
    bool sinkRefused = false;
    bool cancelled = false;
    bool stalled = false;
};

// This is libcurl's write callback. Returning 0 instead of bytes makes libcurl abort with a write
// error, and sinkRefused lets FetchRemoteFile tell that apart from a network fault.
size_t OnData(char* data, size_t size, size_t count, void* user)
{
    auto& state = *static_cast<TransferState*>(user);
    const size_t bytes = size * count;
    if (!(*state.sink)(std::string_view(data, bytes))) {
        state.sinkRefused = true;
        return 0;
    }
    return bytes;
}

// Any nonzero return aborts the transfer. The stop test runs first, so a stop is reported as
// cancelled even after the deadline has passed. Example: stall limit 30 s, last byte at 10 s, so
// the deadline is 40 s; a question holds the stop test from 35 s to 95 s, the deadline moves to
// 100 s, and no stall is counted.
int OnProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto& state = *static_cast<TransferState*>(user);
    const Clock::time_point asked = Clock::now();
    // The outer test checks that the std::function is not empty.
    if (*state.stop && (*state.stop)()) {
        state.cancelled = true;
        return 1;
    }
    const Clock::time_point now = Clock::now();
    // A question may have held the transfer inside the stop test; that is
    // the user's time, not the server's.
    state.deadline += now - asked;
    if (received > state.lastReceived) {
        state.lastReceived = received;
        state.deadline = now + state.stallLimit;
    } else if (now > state.deadline) {
        state.stalled = true;
        return 1;
    }
    // FetchVersionLine passes an empty ProgressReport, hence the test. A total of 0 means libcurl
    // does not know the size and is reported as -1.
    if (*state.progress)
        (*state.progress)(received, total > 0 ? total : -1);
    return 0;
}

}  // namespace

std::string RemoteFileUrl(std::string_view server, std::string_view fileName)
{
    std::string base(server);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (base.find("://") == std::string::npos)
        base.insert(0, "ftp://");
    // %2F makes the folder absolute on the server, not relative to the
    // account's home folder.
    return base + "/%2F" + std::string(kRemoteFolder).substr(1) + std::string(fileName);
}

TransferOutcome FetchRemoteFile(const UpdateSettings& settings, std::string_view fileName, const ChunkSink& sink,
                                const ProgressReport& progress, const StopCheck& stop)
{
    InitialiseCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return {TransferResult::Failed, "cannot start a transfer"};
    CURL* handle = curl.get();

    const std::string url = RemoteFileUrl(settings.Server, fileName);
    TransferState state{&sink, &progress, &stop, std::chrono::seconds(settings.StallTimeout), {}};
    // Until the first byte the connection and login get their own time as well.
    state.deadline = Clock::now() + std::chrono::seconds(settings.ConnectTimeout) + state.stallLimit;
    // libcurl writes its message here on failure. The buffer starts zeroed so that an untouched
    // buffer reads as empty at the end.
    char error[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Only FTP: the address comes from the settings and must not reach a file or another protocol.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(handle, CURLOPT_USERNAME, settings.User.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.Password.c_str());
    // TLS on the control and the data connection when the server offers it;
    // the server certificate is checked as always.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    // A PassiveMode of 0 means active mode. "-" lets libcurl choose the default local address for
    // the server to connect back to.
    if (settings.PassiveMode == 0)
        curl_easy_setopt(handle, CURLOPT_FTPPORT, "-");
    // One CWD to the whole folder, then the file is fetched by its name.
    curl_easy_setopt(handle, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // Binary transfer, so the bytes arrive unchanged.
    curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, 0L);
    // "*" exempts every host from a proxy, so proxy settings in the environment are ignored.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    // No signals are used for time-outs, because the transfer runs on a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.ConnectTimeout));
    // In active mode this is how long to wait for the server to connect back; the connect time-out
    // is given in seconds and turned into milliseconds here.
    curl_easy_setopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(settings.ConnectTimeout) * 1000L);
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(settings.StallTimeout));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
    // This turns on the progress callback. Without it OnProgress never runs, and neither the stop
    // test nor the stall check would work.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);

    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK)
        return {TransferResult::Complete, {}};
    // The flags are checked in this order because any of them leaves only a generic abort code
    // behind.
    if (state.cancelled)
        return {TransferResult::Cancelled, "cancelled"};
    if (state.stalled)
        return {TransferResult::Failed, "no data for " + std::to_string(settings.StallTimeout) + " s"};
    if (state.sinkRefused)
        return {TransferResult::Failed, "the received data could not be kept"};
    return {TransferResult::Failed, error[0] ? error : curl_easy_strerror(code)};
}

// The sink refuses once the contents pass 64 KiB, so an oversized file fails as data that could
// not be kept. The line is cleared first, so a failed fetch leaves it empty.
TransferOutcome FetchVersionLine(const UpdateSettings& settings, std::string& line, const StopCheck& stop)
{
    std::string contents;
    const ChunkSink keep = [&](std::string_view bytes) {
        contents.append(bytes);
        return contents.size() <= kMaxVersionFileSize;
    };
    TransferOutcome outcome = FetchRemoteFile(settings, kVersionFileName, keep, {}, stop);
    line.clear();
    if (outcome.result == TransferResult::Complete)
        line = FirstLine(contents);
    return outcome;
}

TransferOutcome DownloadList(const UpdateSettings& settings, const std::string& localPath,
                             const ProgressReport& progress, const StopCheck& stop)
{
    const std::filesystem::path path(localPath);
    std::error_code error;
    // A failure here is only recorded in error; a folder that is still missing shows up as the
    // file failing to open below.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    TransferOutcome outcome;
    {
        // The scope closes the file before any removal below.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file)
            return {TransferResult::Failed, "cannot create " + localPath};
        const ChunkSink write = [&](std::string_view bytes) {
            return static_cast<bool>(file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
        };
        outcome = FetchRemoteFile(settings, kListFileName, write, progress, stop);
        // Closing flushes the last bytes. If that fails, a complete transfer is still turned into
        // a failure.
        file.close();
        if (outcome.result == TransferResult::Complete && !file)
            outcome = {TransferResult::Failed, "cannot write " + localPath};
    }
    if (outcome.result != TransferResult::Complete)
        std::filesystem::remove(path, error);
    return outcome;
}

}  // namespace quirlbax::update
