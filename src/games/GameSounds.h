#pragma once
// The games' sounds by number. Each is a short WAVE file of our own
// (src/res/sounds, made by scripts/make-game-media.py).

namespace quirlbax::sound {

inline constexpr int kStop = -1;

// Hangman
inline constexpr int kLastMiss = 160;      // one miss left
inline constexpr int kMiss = 163;          // a miss, more than one left
inline constexpr int kRoundWon = 168;
inline constexpr int kGoodGuess = 171;     // a round starts, a correct letter
inline constexpr int kRoundLost = 175;

// Both games: before a question or a message that something is missing.
inline constexpr int kAttention = 216;

// Silbenjagd
inline constexpr int kClick = 213;         // typing, a tile moved
inline constexpr int kTimeUp = 214;
inline constexpr int kShuffle = 218;
inline constexpr int kWordAccepted = 220;
inline constexpr int kLettersBack = 222;
inline constexpr int kWordUnknown = 224;
inline constexpr int kAllFound = 226;
inline constexpr int kEndSomeFound = 228;
inline constexpr int kEndNoneFound = 229;

inline constexpr int kAll[] = {kLastMiss, kMiss, kRoundWon, kGoodGuess, kRoundLost, kAttention, kClick, kTimeUp,
                               kShuffle, kWordAccepted, kLettersBack, kWordUnknown, kAllFound, kEndSomeFound,
                               kEndNoneFound};

}  // namespace quirlbax::sound
