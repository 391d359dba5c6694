/*
 * Reads each game's settings through the shared loaders and clamps every ranged value into the
 * game_limits bounds before any game sees it.
 */
#include "games/GameSettings.h"

#include <algorithm>

namespace quirlbax {

using namespace game_limits;

HangmanSettings ReadHangmanSettings(SettingsStore& store)
{
    HangmanSettings s;
    LoadHangmanSettings(store, s);
    // A level of 7 becomes kHard, 4.
    s.Level = std::clamp(s.Level, kEasy, kHard);
    return s;
}

SilbenjagdSettings ReadSilbenjagdSettings(SettingsStore& store)
{
    SilbenjagdSettings s;
    LoadSilbenjagdSettings(store, s);
    s.Duration = std::clamp(s.Duration, kMinDuration, kMaxDuration);
    s.WordLimit = std::clamp(s.WordLimit, kMinWordLimit, kMaxWordLimit);
    s.AnagramLimit = std::clamp(s.AnagramLimit, kMinAnagramLimit, kMaxAnagramLimit);
    return s;
}

}  // namespace quirlbax
