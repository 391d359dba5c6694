#pragma once
// Where the update comes from and how long it may wait: section Update of the
// settings store. The account is a setting so that it can change without a
// new program; its values are never logged or shown.

#include <cstdint>
#include <string>

namespace quirlbax {
class SettingsStore;
}

namespace quirlbax::update {

struct UpdateSettings {
    std::string Server;       // host name or ftp:// / ftps:// address, with an optional port
    std::string User;
    std::string Password;
    std::int32_t PassiveMode = 0;     // 0: active transfers; 1: passive, for users behind NAT
    std::int32_t ConnectTimeout = 15; // seconds to reach and log in to the server
    std::int32_t StallTimeout = 30;   // seconds a transfer may go without a byte
};

// The maker's server and update account.
UpdateSettings DefaultUpdateSettings();

// Section Update; a missing value takes its default, time-outs are kept
// within 1 to 600 seconds.
UpdateSettings LoadUpdateSettings(SettingsStore& store);

}  // namespace quirlbax::update
