/*
 * Works out the folders the program reads from and writes to. The data folder comes from an
 * environment override, else the executable's folder when it holds wordlist.dat, else a path fixed
 * at build time. The user's folder comes from environment variables that differ by platform. The
 * standard list path prefers an updated copy in the user's folder over the one in the data folder.
 * Filesystem calls use the error_code overloads, so a missing or unreadable path leads to the next
 * fallback, not an exception.
 */
#include "engine/DataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quirlbax {

namespace {

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::filesystem::path(std::wstring(buffer, length)).parent_path();
#else
    // On failure read_symlink returns an empty path, whose parent is empty too, which
    // FindDataDirectory treats as no executable folder.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
#endif
}

}  // namespace

std::string FindDataDirectory()
{
    // A variable set to an empty string counts as unset.
    if (const char* overridden = std::getenv("QUIRLBAX_DATA_DIR"); overridden && *overridden)
        return overridden;
    const std::filesystem::path beside = ExecutableFolder();
    std::error_code error;
    if (!beside.empty() && std::filesystem::exists(beside / "wordlist.dat", error))
        return beside.string();
    // This macro must be defined when the program is built.
    return QUIRLBAX_INSTALLED_DATA_DIR;
}

std::string DataFilePath(const std::string& fileName)
{
    return (std::filesystem::path(FindDataDirectory()) / fileName).string();
}

std::string UserDataDirectory()
{
    auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    if (std::string overridden = variable("QUIRLBAX_USER_DATA_DIR"); !overridden.empty())
        return overridden;
#ifdef _WIN32
    if (std::string local = variable("LOCALAPPDATA"); !local.empty())
        return (std::filesystem::path(local) / "Quirlbax").string();
#else
    if (std::string xdg = variable("XDG_DATA_HOME"); !xdg.empty())
        return (std::filesystem::path(xdg) / "quirlbax").string();
    if (std::string home = variable("HOME"); !home.empty())
        return (std::filesystem::path(home) / ".local" / "share" / "quirlbax").string();
#endif
    // An empty result makes StandardListPath skip the user folder.
    return {};
}

std::string StandardListPath(const std::string& dataDirectory)
{
    constexpr const char* kListName = "wordlist.dat";
    if (const std::string user = UserDataDirectory(); !user.empty()) {
        const std::filesystem::path updated = std::filesystem::path(user) / kListName;
        std::error_code error;
        // A directory, a missing file or a failed check all fall back to the copy in
        // dataDirectory.
        if (std::filesystem::is_regular_file(updated, error))
            return updated.string();
    }
    return (std::filesystem::path(dataDirectory) / kListName).string();
}

}  // namespace quirlbax
