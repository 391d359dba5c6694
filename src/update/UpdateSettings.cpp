/*
 * Builds the update settings in two steps: fixed defaults first, then section Update of the
 * settings store laid over them, with the transfer mode reduced to 0 or 1 and both time-outs
 * clamped.
 */
#include "update/UpdateSettings.h"

#include <algorithm>

#include "settings/SettingsStore.h"

namespace quirlbax::update {

namespace {

constexpr const char* kSection = "Update";

// The account is put together at run time, so that it does not stand in the
// program file as one readable string.
constexpr char kUserLetters[9] = {'q', 'b', 'x', '-', 'l', 'i', 's', 't', 'e'};
constexpr char kPasswordLetters[9] = {'W', 'q', '7', 'r', 'L', 'x', '2', 'm', 'P'};

// Clamps a time-out in seconds to 1..600, so a stored 0 becomes 1 and 3600 becomes 600.
std::int32_t Seconds(std::int32_t value)
{
    return std::clamp(value, 1, 600);
}

}  // namespace

UpdateSettings DefaultUpdateSettings()
{
    UpdateSettings settings;
    settings.Server = "ftp.quirlbax.de";
    // The letter arrays end without a terminating zero, so the length must come from sizeof, not
    // from a search for the end.
    settings.User.assign(kUserLetters, sizeof kUserLetters);
    settings.Password.assign(kPasswordLetters, sizeof kPasswordLetters);
    return settings;
}

UpdateSettings LoadUpdateSettings(SettingsStore& store)
{
    const UpdateSettings defaults = DefaultUpdateSettings();
    UpdateSettings settings;
    settings.Server = store.ReadText(kSection, "Server", defaults.Server);
    settings.User = store.ReadText(kSection, "User", defaults.User);
    settings.Password = store.ReadText(kSection, "Password", defaults.Password);
    // Any nonzero stored value, for example 5, becomes passive mode 1.
    settings.PassiveMode = store.ReadNumber(kSection, "PassiveMode", defaults.PassiveMode) != 0 ? 1 : 0;
    settings.ConnectTimeout = Seconds(store.ReadNumber(kSection, "ConnectTimeout", defaults.ConnectTimeout));
    settings.StallTimeout = Seconds(store.ReadNumber(kSection, "StallTimeout", defaults.StallTimeout));
    return settings;
}

}  // namespace quirlbax::update
