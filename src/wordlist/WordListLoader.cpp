#include "wordlist/WordListLoader.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <istream>
#include <new>
#include <system_error>
#include <vector>

#include "engine/Codepage.h"
#include "engine/StopSignal.h"
#include "ui/MessageSink.h"
#include "wordlist/Scrambler.h"
#include "wordlist/StringArchive.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

namespace {

constexpr const char* kOutOfMemory = "zu wenig Arbeitsspeicher";

bool Fail(std::string* why, std::string reason)
{
    if (why)
        *why = std::move(reason);
    return false;
}

// The German words for what the system said about a path.
std::string ReasonOf(const std::error_code& error)
{
    switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_such_file_or_directory: return "Datei nicht gefunden";
    case std::errc::permission_denied: return "Zugriff verweigert";
    case std::errc::not_a_directory: return "ein Teil des Pfads ist kein Ordner";
    case std::errc::too_many_symbolic_link_levels: return "zu viele symbolische Verknüpfungen";
    case std::errc::is_a_directory: return "ist ein Ordner";
    default: return "nicht lesbar (" + error.message() + ")";
    }
}

// Only a regular file (and, for a user list, a pipe) is a list: a folder or a
// device would be read without end or with a size that means nothing.
bool IsListFile(const std::string& path, bool pipeAllowed, std::string* why)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        return Fail(why, ReasonOf(error));
    if (std::filesystem::is_directory(status))
        return Fail(why, "ist ein Ordner");
    if (std::filesystem::is_regular_file(status) || (pipeAllowed && std::filesystem::is_fifo(status)))
        return true;
    return Fail(why, "keine gewöhnliche Datei");
}

bool Open(const std::string& path, bool pipeAllowed, std::ifstream& file, std::string* why)
{
    if (!IsListFile(path, pipeAllowed, why))
        return false;
    errno = 0;
    file.open(path, std::ios::binary);
    if (!file)
        return Fail(why, ReasonOf(std::error_code(errno != 0 ? errno : EIO, std::generic_category())));
    return true;
}


}  // namespace

bool ReadWholeFile(const std::string& path, std::string& contents, std::string* why)
{
    std::ifstream file;
    if (!Open(path, false, file, why))
        return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return Fail(why, ReasonOf(error));
    // One read into a buffer of the file's size: word lists are megabytes, and
    // a growing buffer would copy them several times.
    contents.resize(static_cast<std::size_t>(size));
    if (!file.read(contents.data(), static_cast<std::streamsize>(size)))
        return Fail(why, "Lesefehler");
    return true;
}

bool LoadStandardList(WordStore& store, const std::string& path, std::string* why)
{
    std::ifstream file;
    if (!Open(path, false, file, why))
        return false;
    try {
        // The class header first: a file that is no list is refused before it is read.
        std::string contents(kArchiveHeaderSize, '\0');
        file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
        if (!HasArchiveHeader(std::string_view(contents).substr(0, static_cast<std::size_t>(file.gcount()))))
            return Fail(why, "keine Wortliste (falscher Dateikopf)");
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error)
            return Fail(why, ReasonOf(error));
        if (size < kArchiveHeaderSize)
            return Fail(why, "Lesefehler");
        contents.resize(static_cast<std::size_t>(size));
        const auto rest = static_cast<std::streamsize>(contents.size() - kArchiveHeaderSize);
        if (!file.read(contents.data() + kArchiveHeaderSize, rest))
            return Fail(why, "Lesefehler");
        ArchiveReadResult archive = ParseStringArchive(contents);
        if (!archive.ok)
            return Fail(why, "beschädigte Wortliste (" + archive.error + ")");
        // The length index is built from the first word: a list needs a version entry and one word.
        if (archive.entries.Count() < 2 || archive.entries.At(1).size() < 2)
            return Fail(why, "kein Wort nach dem Versionseintrag");
        if (archive.entries.Count() > kSeedTableSize)
            return Fail(why, "mehr Einträge, als die Verschlüsselung abdeckt");
        store.AdoptStandardEntries(std::move(archive.entries));
        return true;
    } catch (const std::bad_alloc&) {
        store.ClearWordStore();
        return Fail(why, kOutOfMemory);
    }
}

UserListResult LoadUserList(WordStore& store, std::istream& input, AutoResetEvent& stopSignal, std::string* why)
{
    bool first = true;
    // One line of the list; false when the stop signal ends the load.
    auto take = [&](std::string_view line) {
        if (stopSignal.Test())
            return false;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);  // a UTF-8 byte order mark is no part of the first word
        first = false;
        // Linux users write UTF-8; a line that is not valid UTF-8 is the classic code page.
        store.AddUserWord(LooksLikeUtf8(line) ? Utf8ToCp1252(line) : std::string(line));
        return true;
    };
    try {
        // Read in blocks and split here: a pipe serves as well as a file, and
        // memory stays close to the list's own size.
        std::vector<char> block(std::size_t{1} << 16);
        std::string unfinished;  // a line that goes on in the next block
        bool going = true;
        while (going && (input.read(block.data(), static_cast<std::streamsize>(block.size())) || input.gcount() > 0)) {
            const std::string_view chunk(block.data(), static_cast<std::size_t>(input.gcount()));
            std::size_t start = 0;
            for (std::size_t end; going && (end = chunk.find('\n', start)) != std::string_view::npos; start = end + 1) {
                if (unfinished.empty()) {
                    going = take(chunk.substr(start, end - start));
                } else {
                    unfinished.append(chunk.substr(start, end - start));
                    going = take(unfinished);
                    unfinished.clear();
                }
            }
            if (going)
                unfinished.append(chunk.substr(std::min(start, chunk.size())));
        }
        if (going && !unfinished.empty())
            going = take(unfinished);  // the last line has no line end
        if (!going) {
            store.ClearWordStore();
            return UserListResult::Stopped;
        }
        if (input.bad()) {
            store.ClearWordStore();
            Fail(why, "Lesefehler");
            return UserListResult::CannotOpen;
        }
        store.RemoveRepeatedWords();
        return UserListResult::Loaded;
    } catch (const std::bad_alloc&) {
        store.ClearWordStore();
        Fail(why, kOutOfMemory);
        return UserListResult::CannotOpen;
    }
}

UserListResult LoadUserList(WordStore& store, const std::string& path, AutoResetEvent& stopSignal, std::string* why)
{
    std::ifstream file;
    if (!Open(path, true, file, why))
        return UserListResult::CannotOpen;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error)  // room for the words of a typical list, so that it is not copied as it grows
        store.Reserve(static_cast<std::size_t>(size / 10), static_cast<std::size_t>(size));
    return LoadUserList(store, file, stopSignal, why);
}

bool LoadWordList(WordStore& store, const std::string& standardListPath, const std::string& userListPath,
                  AutoResetEvent& stopSignal, MessageSink& messages, std::string* why)
{
    ListSource chosen{store.ChoosesStandardList(), store.ChoosesStandardList() ? standardListPath : userListPath};
    if (store.GetEntryCount() > 0) {
        if (store.LoadedFrom() == chosen)
            return true;
        store.ClearWordStore();  // it holds what an earlier choice named
    }
    if (chosen.standardList) {
        if (LoadStandardList(store, standardListPath, why)) {
            store.SetLoadedFrom(std::move(chosen));
            return true;
        }
    } else {
        switch (LoadUserList(store, userListPath, stopSignal, why)) {
        case UserListResult::Loaded:
            store.SetLoadedFrom(std::move(chosen));
            return true;
        case UserListResult::Stopped:
            return false;
        case UserListResult::CannotOpen:
            break;
        }
    }
    store.ClearWordStore();
    messages.ShowMessage(kWordListOpenFailed, MessageKind::Error);
    return false;
}

}  // namespace quirlbax
