#include "wordlist/WordListLoader.h"

#include <algorithm>
#include <fstream>

#include "engine/Codepage.h"
#include "engine/StopSignal.h"
#include "ui/MessageSink.h"
#include "wordlist/Scrambler.h"
#include "wordlist/StringArchive.h"
#include "wordlist/WordStore.h"

namespace quirlbax {

bool ReadWholeFile(const std::string& path, std::string& contents)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    // One read into a buffer of the file's size: word lists are megabytes, and
    // a growing buffer would copy them several times.
    const std::streamoff size = file.tellg();
    if (size < 0 || !file.seekg(0))
        return false;
    contents.resize(static_cast<std::size_t>(size));
    return static_cast<bool>(file.read(contents.data(), size));
}

bool LoadStandardList(WordStore& store, const std::string& path, std::string* why)
{
    auto fail = [&](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };
    std::string file;
    if (!ReadWholeFile(path, file))
        return fail("cannot open " + path);
    ArchiveReadResult archive = ParseStringArchive(file);
    if (!archive.ok)
        return fail(archive.error);
    // The length index is built from the first word: a list needs a version entry and one word.
    if (archive.entries.Count() < 2 || archive.entries.At(1).size() < 2)
        return fail("no word after the version entry");
    if (archive.entries.Count() > kSeedTableSize)
        return fail("more entries than the scrambling covers");
    store.AdoptStandardEntries(std::move(archive.entries));
    return true;
}

UserListResult LoadUserList(WordStore& store, const std::string& path, AutoResetEvent& stopSignal)
{
    std::string file;
    if (!ReadWholeFile(path, file))
        return UserListResult::CannotOpen;
    // Linux users write UTF-8; anything that is not valid UTF-8 is the classic code page.
    if (LooksLikeUtf8(file))
        file = Utf8ToCp1252(file);
    store.Reserve(static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1, file.size());
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos)
            end = file.size();
        std::size_t lineEnd = end;
        if (lineEnd > start && file[lineEnd - 1] == '\r')
            --lineEnd;
        if (stopSignal.Test()) {
            store.ClearWordStore();
            return UserListResult::Stopped;
        }
        store.AddUserWord(file.substr(start, lineEnd - start));
        start = end + 1;
    }
    return UserListResult::Loaded;
}

bool LoadWordList(WordStore& store, const std::string& standardListPath, const std::string& userListPath,
                  AutoResetEvent& stopSignal, MessageSink& messages)
{
    ListSource chosen{store.ChoosesStandardList(), store.ChoosesStandardList() ? standardListPath : userListPath};
    if (store.GetEntryCount() > 0) {
        if (store.LoadedFrom() == chosen)
            return true;
        store.ClearWordStore();  // it holds what an earlier choice named
    }
    if (chosen.standardList) {
        if (LoadStandardList(store, standardListPath)) {
            store.SetLoadedFrom(std::move(chosen));
            return true;
        }
    } else {
        switch (LoadUserList(store, userListPath, stopSignal)) {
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
