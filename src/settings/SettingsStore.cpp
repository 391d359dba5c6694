/*
 * Implements the read path that all stores share, plus the in-memory store. ReadNumber and
 * ReadText ask the backend's LoadNumber or LoadText and fall back to the caller's default when
 * nothing usable comes back. ReadText also refuses a text longer than maxLength characters.
 * MemorySettingsStore keeps one number or one text per section and name in a map. A value stored
 * as one type therefore reads as missing through the other type.
 */
#include "settings/SettingsStore.h"

#include <algorithm>

namespace quirlbax {

namespace {

std::size_t CountUtf8Characters(std::string_view text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Ä" is two bytes but
    // counts as one character, so the 255-character limit can allow more than 255 bytes.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::int32_t SettingsStore::ReadNumber(std::string_view section, std::string_view name, std::int32_t defaultValue)
{
    return LoadNumber(section, name).value_or(defaultValue);
}

std::string SettingsStore::ReadText(std::string_view section, std::string_view name, std::string_view defaultValue,
                                   std::size_t maxLength)
{
    std::optional<std::string> stored = LoadText(section, name);
    // A text over the limit is not shortened; it is replaced entirely by the default. With
    // kNoTextLimit, no length fails.
    if (!stored || CountUtf8Characters(*stored) > maxLength)
        return std::string(defaultValue);
    return std::move(*stored);
}

void MemorySettingsStore::WriteNumber(std::string_view section, std::string_view name, std::int32_t value)
{
    // Writing replaces any earlier value under the same key, even one of the other type.
    m_values[{std::string(section), std::string(name)}] = value;
}

void MemorySettingsStore::WriteText(std::string_view section, std::string_view name, std::string_view value)
{
    m_values[{std::string(section), std::string(name)}] = std::string(value);
}

int MemorySettingsStore::DeleteValue(std::string_view section, std::string_view name)
{
    m_values.erase({std::string(section), std::string(name)});
    // Always returns 0, because erasing a missing key is not an error here.
    return 0;
}

bool MemorySettingsStore::Contains(std::string_view section, std::string_view name) const
{
    return m_values.count({std::string(section), std::string(name)}) > 0;
}

std::optional<std::int32_t> MemorySettingsStore::LoadNumber(std::string_view section, std::string_view name)
{
    const auto it = m_values.find({std::string(section), std::string(name)});
    // A key that holds a text reads as missing here, so ReadNumber returns its default.
    if (it == m_values.end() || !std::holds_alternative<std::int32_t>(it->second))
        return std::nullopt;
    return std::get<std::int32_t>(it->second);
}

std::optional<std::string> MemorySettingsStore::LoadText(std::string_view section, std::string_view name)
{
    const auto it = m_values.find({std::string(section), std::string(name)});
    if (it == m_values.end() || !std::holds_alternative<std::string>(it->second))
        return std::nullopt;
    return std::get<std::string>(it->second);
}

}  // namespace quirlbax
