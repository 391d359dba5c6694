#pragma once
// The settings store: 32-bit numbers and texts by section and value name, with
// a default for anything missing or unreadable. Failures never reach the user.
// Texts are UTF-8.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace quirlbax {

// Texts longer than this cannot be read back and yield the default.
inline constexpr std::size_t kMaxSettingTextLength = 255;
// For texts that must survive at any length (a file path can be longer).
inline constexpr std::size_t kNoTextLimit = static_cast<std::size_t>(-1);

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    std::int32_t ReadNumber(std::string_view section, std::string_view name, std::int32_t defaultValue);
    // maxLength in characters; a longer stored text yields the default.
    std::string ReadText(std::string_view section, std::string_view name, std::string_view defaultValue,
                         std::size_t maxLength = kMaxSettingTextLength);
    virtual void WriteNumber(std::string_view section, std::string_view name, std::int32_t value) = 0;
    virtual void WriteText(std::string_view section, std::string_view name, std::string_view value) = 0;
    // 0 when the value was removed or was not there, -1 when the section cannot be opened.
    virtual int DeleteValue(std::string_view section, std::string_view name) = 0;

protected:
    // The backend's raw value, or nothing when it is missing or not of that type.
    virtual std::optional<std::int32_t> LoadNumber(std::string_view section, std::string_view name) = 0;
    virtual std::optional<std::string> LoadText(std::string_view section, std::string_view name) = 0;
};

// Keeps everything in memory: for tests and for the command line, which must
// not touch a user's stored settings.
class MemorySettingsStore final : public SettingsStore {
public:
    void WriteNumber(std::string_view section, std::string_view name, std::int32_t value) override;
    void WriteText(std::string_view section, std::string_view name, std::string_view value) override;
    int DeleteValue(std::string_view section, std::string_view name) override;
    bool Contains(std::string_view section, std::string_view name) const;

protected:
    std::optional<std::int32_t> LoadNumber(std::string_view section, std::string_view name) override;
    std::optional<std::string> LoadText(std::string_view section, std::string_view name) override;

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::variant<std::int32_t, std::string>> m_values;
};

}  // namespace quirlbax
