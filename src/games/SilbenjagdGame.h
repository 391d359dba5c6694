#pragma once
// The rules of Silbenjagd: the player rebuilds the sub-anagrams of a start
// word from its letter tiles. This class holds the tiles, the entry line, the
// open and found words and the counters; the window shows them and plays the
// sounds. The sub-anagram search and the countdown are here as well, so that
// all of it is testable without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wordlist/Scrambler.h"

namespace quirlbax {

class AutoResetEvent;
class WordStore;

// Every word of store (under its category switches) of at least minimumLength
// letters that can be made from startWord's letters, other than startWord
// itself; each once, in the order found. Nothing when stop was seen.
std::optional<std::vector<std::string>> FindSubAnagrams(const WordStore& store, const std::string& startWord,
                                                        int minimumLength, AutoResetEvent& stop);

// "( %2.0f %% )" of found × 100 / total.
std::string PercentText(int found, int total);
// "%2.2d:%2.2d" of seconds.
std::string CountdownText(int seconds);
// The message when a start word has no sub-anagrams (UTF-8).
std::string NoSubAnagramsMessage(bool userList);

// A typed start word: upper case, umlauts and ß spelled out, letters A-Z
// only, cut to kMaxStartWordLength. length gets the length before the cut,
// which decides whether the word may start a game (kMinStartWordLength).
inline constexpr std::size_t kMinStartWordLength = 6;
inline constexpr std::size_t kMaxStartWordLength = 10;
std::string NormalizeStartWord(std::string text, std::size_t& length);

// The picture of a tile: the letter's byte value + 51 (A = 116 ... Z = 141).
inline int TileIcon(char letter) { return static_cast<unsigned char>(letter) + 51; }
// Tiles are 30 pixels wide, 40 apart, in one row centred in the window.
inline constexpr int kTileSize = 30;
inline constexpr int kTileStep = 40;
inline constexpr int kTileTop = 255;
inline int FirstTileLeft(int clientWidth, int tileCount) { return (clientWidth - tileCount * kTileStep + 30) / 2 - 10; }

class SilbenjagdGame {
public:
    enum class Submit { Empty, AlreadyFound, Accepted, AllFound, Unknown };

    // A new game with startWord: all letters on the tiles, nothing found.
    void Begin(const std::string& startWord);
    // The words to find; a word listed twice counts once.
    void SetOpenWords(std::vector<std::string> words);
    void SetRunning(bool running) { m_running = running; }
    // Ends the game; the words not found are left in OpenWords().
    void End() { m_running = false; }

    // The player changed the entry line to text (Windows-1252): gives what
    // it keeps. Upper case, letters A-Z only, none that is not on a tile; a
    // change that would spell the start word is undone.
    std::string EditEntry(std::string text);
    // Moves tile index into the entry line; false when nothing moved.
    bool ClickTile(std::size_t index);
    // Takes the entry text as a guess; all letters return to the tiles
    // (unless the entry line was empty).
    Submit SubmitEntry();
    // All letters back on the tiles, in the start word's order.
    void ReturnLetters();
    void Shuffle(MsvcRandom& random);

    bool Running() const { return m_running; }
    const std::string& StartWord() const { return m_startWord; }
    const std::string& Tiles() const { return m_tiles; }
    const std::string& Entry() const { return m_entry; }
    // The word the last SubmitEntry judged.
    const std::string& LastSubmitted() const { return m_lastSubmitted; }
    const std::vector<std::string>& OpenWords() const { return m_open; }
    const std::vector<std::string>& FoundWords() const { return m_found; }
    int FoundCount() const { return static_cast<int>(m_found.size()); }
    int Total() const { return m_total; }
    std::string Percent() const { return PercentText(FoundCount(), m_total); }
    bool CanSubmit(int anagramLimit) const
    {
        return m_running && static_cast<int>(m_entry.size()) >= anagramLimit;
    }
    bool CanShuffle() const { return m_running && m_entry.empty(); }

private:
    std::string m_startWord;
    std::string m_tiles;
    std::string m_entry;
    std::string m_lastSubmitted;
    std::vector<std::string> m_open;
    std::vector<std::string> m_found;
    int m_total = 0;
    bool m_running = false;
};

// Counts a time limit down by one per observed change of the clock's second,
// however many seconds passed between two looks.
class Countdown {
public:
    Countdown(int minutes, std::int64_t nowSeconds) : m_remaining(minutes * 60), m_last(nowSeconds) {}
    // True when the remaining time changed.
    bool Tick(std::int64_t nowSeconds);
    int Remaining() const { return m_remaining; }
    bool Expired() const { return m_remaining <= 0; }
    std::string Text() const { return CountdownText(m_remaining); }

private:
    int m_remaining;
    std::int64_t m_last;
};

}  // namespace quirlbax
