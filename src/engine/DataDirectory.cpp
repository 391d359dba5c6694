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
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
#endif
}

}  // namespace

std::string FindDataDirectory()
{
    if (const char* overridden = std::getenv("QUIRLBAX_DATA_DIR"); overridden && *overridden)
        return overridden;
    const std::filesystem::path beside = ExecutableFolder();
    std::error_code error;
    if (!beside.empty() && std::filesystem::exists(beside / "wordlist.dat", error))
        return beside.string();
    return QUIRLBAX_INSTALLED_DATA_DIR;
}

std::string DataFilePath(const std::string& fileName)
{
    return (std::filesystem::path(FindDataDirectory()) / fileName).string();
}

}  // namespace quirlbax
