#pragma once
// The games' settings (sections Hangman and Silbenjagd) as the games read
// them. The settings file can be edited by hand, so every number with a range
// is clamped into it when it is read: a level outside 2..4 would pick a
// gallows stage that does not exist, a duration of 0 would never end the
// countdown. They are written with SaveHangmanSettings and
// SaveSilbenjagdSettings.

#include "settings/OptionValues.h"

namespace quirlbax {

namespace game_limits {
inline constexpr int kEasy = 2;
inline constexpr int kMedium = 3;
inline constexpr int kHard = 4;

inline constexpr int kMinDuration = 5;
inline constexpr int kMaxDuration = 60;
inline constexpr int kDurationStep = 5;
inline constexpr int kMinWordLimit = 6;
inline constexpr int kMaxWordLimit = 10;
inline constexpr int kMinAnagramLimit = 2;
inline constexpr int kMaxAnagramLimit = 6;
}  // namespace game_limits

HangmanSettings ReadHangmanSettings(SettingsStore& store);
SilbenjagdSettings ReadSilbenjagdSettings(SettingsStore& store);

}  // namespace quirlbax
