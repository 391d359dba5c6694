#pragma once
// The games' sound output: one sound at a time, played without waiting;
// a new sound stops the one before. Where there is no audio device the
// sounds are silent and nothing else changes.

#include <vector>

namespace quirlbax::ui {

// Plays sound number (sound::k...), or stops every sound for sound::kStop.
// Callers play only while their game's sound setting is on; stopping is
// unconditional.
void playGameSound(int number);

// Test seam: while a recorder exists, every call of playGameSound is recorded
// (and still played).
class GameSoundRecorder {
public:
    GameSoundRecorder();
    ~GameSoundRecorder();
    GameSoundRecorder(const GameSoundRecorder&) = delete;
    GameSoundRecorder& operator=(const GameSoundRecorder&) = delete;

    const std::vector<int>& Played() const { return m_played; }
    int Last() const { return m_played.empty() ? 0 : m_played.back(); }
    void Clear() { m_played.clear(); }

private:
    friend void playGameSound(int number);
    std::vector<int> m_played;
};

}  // namespace quirlbax::ui
