#include "update/WordListInstall.h"

#include <filesystem>

#include "settings/OptionValues.h"
#include "update/VersionCheck.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordStore.h"

namespace quirlbax::update {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string LoadLocalVersion(WordStore& store, const std::string& listPath)
{
    store.ClearWordStore();
    if (!LoadStandardList(store, listPath))
        return kVersionNotAvailable;
    store.SetLoadedFrom({true, listPath});
    return store.GetWordListVersion();
}

InstallOutcome InstallDownloadedList(const std::string& downloadPath, const std::string& targetPath,
                                     std::string_view serverVersion)
{
    std::error_code error;
    const OptionValues standardList;  // reads the file as the standard list, whatever the user chose
    WordStore check(standardList);
    std::string why;
    if (!LoadStandardList(check, downloadPath, &why)) {
        std::filesystem::remove(downloadPath, error);
        return {InstallResult::Damaged, "the download is no readable word list: " + why};
    }
    const std::string version = check.GetWordListVersion();
    if (Trimmed(version) != Trimmed(serverVersion)) {
        std::filesystem::remove(downloadPath, error);
        return {InstallResult::WrongVersion, "the download holds version " + version + ", the server announced " +
                                                 std::string(serverVersion)};
    }
    // One step that replaces the old list or creates the first one: either
    // the old list or the new one is there at every moment.
    std::filesystem::rename(downloadPath, targetPath, error);
    if (error)
        return {InstallResult::NotReplaced, "cannot move the download to " + targetPath + ": " + error.message()};
    return {InstallResult::Installed, {}};
}

}  // namespace quirlbax::update
