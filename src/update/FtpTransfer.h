#pragma once
// The update's transfers from the maker's FTP server, on libcurl: active mode
// unless the settings ask for passive, TLS on control and data connections
// whenever the server offers it, bounded waits, and a stop test on every
// progress call so that a window can end a transfer at once.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "update/UpdateSettings.h"

namespace quirlbax::update {

// The server's update folder and its two files.
inline constexpr const char* kRemoteFolder = "/quirlbax/progs/";
inline constexpr const char* kVersionFileName = "Version.txt";
inline constexpr const char* kListFileName = "wordlist.dat";

enum class TransferResult { Complete, Failed, Cancelled };

struct TransferOutcome {
    TransferResult result = TransferResult::Failed;
    // What went wrong, in English, for the command line and tests. It never
    // holds the account.
    std::string detail;
};

// Asked on every progress call; true ends the transfer as cancelled. Time
// spent inside (a question held the transfer) does not count as a stall.
using StopCheck = std::function<bool()>;
// Bytes received so far and the size the server announced (-1: unknown).
using ProgressReport = std::function<void(std::int64_t received, std::int64_t total)>;
// Takes the bytes as they arrive; false ends the transfer as failed.
using ChunkSink = std::function<bool(std::string_view bytes)>;

// The address of fileName in the update folder of server ("host",
// "host:port", "ftp://host[:port]" or "ftps://...").
std::string RemoteFileUrl(std::string_view server, std::string_view fileName);

// Reads fileName from the update folder. A connection that is not made within
// the connect time-out, or a transfer without a byte for the stall time-out,
// fails.
TransferOutcome FetchRemoteFile(const UpdateSettings& settings, std::string_view fileName, const ChunkSink& sink,
                                const ProgressReport& progress, const StopCheck& stop);

// The first line of the version file, without its line end; empty for an
// empty file.
TransferOutcome FetchVersionLine(const UpdateSettings& settings, std::string& line, const StopCheck& stop);

// The new list into localPath (its folder is made when missing; the file is
// created or truncated). Unless the transfer completes, the file is removed.
TransferOutcome DownloadList(const UpdateSettings& settings, const std::string& localPath,
                             const ProgressReport& progress, const StopCheck& stop);

}  // namespace quirlbax::update
