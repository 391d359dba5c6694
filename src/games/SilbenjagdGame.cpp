/*
 * Implements the Silbenjagd rules and their helpers. FindSubAnagrams runs the candidate finder in
 * its candidate mode, with a silent view, its own pause gate and a system clock, then drops
 * repeated words. The text helpers format the percentage, the countdown and the no-words message.
 * SilbenjagdGame moves the start word's letters between the tile string and the entry string:
 * Begin resets it, SetOpenWords and SetRunning(true) make it playable, and SubmitEntry ends it
 * once no open word is left. Countdown::Tick takes one second off per new clock second.
 */
#include "games/SilbenjagdGame.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "engine/CandidateFinder.h"
#include "engine/TextRoutines.h"
#include "games/WordPicker.h"

namespace quirlbax {

namespace {

bool Contains(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

std::optional<std::vector<std::string>> FindSubAnagrams(const WordStore& store, const std::string& startWord,
                                                        int minimumLength, AutoResetEvent& stop)
{
    // The candidate finder in its candidate mode is exactly the sub-anagram
    // test: letters contained, length bounds, the start word itself left out.
    SearchSettings settings;
    settings.startLetters = startWord;
    settings.candidateMode = true;
    settings.exceptionsInUse = false;
    settings.allowNoVowels = true;
    // The limit is clamped to at least 1, so 0 or a negative limit searches from one letter
    // upward.
    settings.minWordLen = static_cast<unsigned>(std::max(minimumLength, 1));
    settings.maxWordLen = static_cast<unsigned>(startWord.size());
    // The candidate finder reports counts and a status for the main window; the
    // game shows none of it.
    SilentSearchView view;
    PauseGate gate;
    SystemClock clock;
    RunContext context(view, stop, gate, clock);
    CandidateList candidates;
    // A search that the finder stops or fails gives nullopt, never a partial list.
    if (!FindCandidates(settings, store, context, candidates))
        return std::nullopt;
    std::vector<std::string> words;
    // The first occurrence wins, so the finder's order is kept.
    std::unordered_set<std::string> seen;
    for (std::string& word : candidates.words)
        if (seen.insert(word).second)
            words.push_back(std::move(word));
    return words;
}

std::string PercentText(int found, int total)
{
    // A total of 0 gives 0 instead of dividing by zero; 3 of 4 gives "( 75 % )".
    const double percent = total > 0 ? found * 100.0 / total : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "( %2.0f %% )", percent);
    return text;
}

std::string CountdownText(int seconds)
{
    char text[16];
    // Precision 2 pads with zeros: 125 seconds give "02:05".
    std::snprintf(text, sizeof text, "%2.2d:%2.2d", seconds / 60, seconds % 60);
    return text;
}

std::string NoSubAnagramsMessage(bool userList)
{
    std::string text =
        "Zum aktuellen Ausgangswort stehen keine Teilanagramme zur Verfügung.\n"
        "Überprüfen Sie die Spieleinstellungen";
    if (userList)
        text += " und stellen Sie sicher, dass in Ihrer Wortliste genügend\n"
                "Begriffe zu den in den Spieleinstellungen angegebenen Längenbereichen vorhanden sind";
    return text + ".";
}

std::string NormalizeStartWord(std::string text, std::size_t& length)
{
    ToUpperCp1252(text);
    // length is taken before the cut, so a 12-letter word still reports 12 while only its first 10
    // letters are kept.
    length = NormalizeText(text, true, kAllowNothing);
    if (text.size() > kMaxStartWordLength)
        text.resize(kMaxStartWordLength);
    return text;
}

void SilbenjagdGame::Begin(const std::string& startWord)
{
    m_startWord = startWord;
    m_tiles = startWord;
    m_entry.clear();
    m_lastSubmitted.clear();
    m_open.clear();
    m_found.clear();
    m_total = 0;
    // Begin leaves the game stopped; entry edits and tile clicks do nothing until
    // SetRunning(true).
    m_running = false;
}

void SilbenjagdGame::SetOpenWords(std::vector<std::string> words)
{
    m_open.clear();
    for (std::string& word : words)
        if (!Contains(m_open, word))
            m_open.push_back(std::move(word));
    // The total counts distinct words and stays fixed while m_open shrinks as words are found.
    m_total = static_cast<int>(m_open.size());
}

std::string SilbenjagdGame::EditEntry(std::string text)
{
    // The entry is cleared, but the tiles are left as they are.
    if (!m_running)
        return m_entry = std::string();
    ToUpperCp1252(text);
    NormalizeText(text, false, kAllowNothing);
    // Typing the whole start word restores the previous entry instead.
    if (text == m_startWord)
        text = m_entry;
    // Each typed letter takes the first matching tile and letters without a tile left are dropped;
    // start "ANANAS" with "NNN" keeps "NN" and leaves tiles "AAAS".
    m_tiles = m_startWord;
    std::string kept;
    for (char c : text) {
        const std::size_t at = m_tiles.find(c);
        if (at == std::string::npos)
            continue;
        m_tiles.erase(at, 1);
        kept += c;
    }
    m_entry = kept;
    return m_entry;
}

bool SilbenjagdGame::ClickTile(std::size_t index)
{
    if (!m_running || index >= m_tiles.size())
        return false;
    // All letters may be used, but not to spell the start word itself.
    if (m_tiles.size() <= 1 && m_entry + m_tiles == m_startWord)
        return false;
    m_entry += m_tiles[index];
    m_tiles.erase(index, 1);
    return true;
}

SilbenjagdGame::Submit SilbenjagdGame::SubmitEntry()
{
    if (m_entry.empty())
        return Submit::Empty;
    // The letters return even when the guess is rejected.
    m_lastSubmitted = m_entry;
    ReturnLetters();
    if (Contains(m_found, m_lastSubmitted))
        return Submit::AlreadyFound;
    const auto open = std::find(m_open.begin(), m_open.end(), m_lastSubmitted);
    if (open == m_open.end())
        return Submit::Unknown;
    m_open.erase(open);
    m_found.push_back(m_lastSubmitted);
    if (!m_open.empty())
        return Submit::Accepted;
    // The last open word stops the game here.
    m_running = false;
    return Submit::AllFound;
}

void SilbenjagdGame::ReturnLetters()
{
    m_tiles = m_startWord;
    m_entry.clear();
}

void SilbenjagdGame::Shuffle(MsvcRandom& random)
{
    const std::size_t n = m_tiles.size();
    // One tile has no partner to swap with (the draw would never leave it).
    if (n < 2)
        return;
    // partner carries over between steps and is redrawn only when it equals i, so neighbouring
    // positions may swap with the same partner.
    std::size_t partner = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (partner == i)
            partner = RandomIndex(random.Next(), n);
        SwapChars(m_tiles, i, partner);
    }
}

bool Countdown::Tick(std::int64_t nowSeconds)
{
    // A clock that stands still or goes back is ignored; remaining 60, last 100, now 103 gives
    // remaining 59 and last 103.
    if (nowSeconds <= m_last || m_remaining <= 0)
        return false;
    m_last = nowSeconds;
    --m_remaining;
    return true;
}

}  // namespace quirlbax
