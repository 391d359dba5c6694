/*
 * Implements Hangman scoring. A round allows a number of misses derived from its distinct letters
 * and the level. Each new correct letter scores one point, and a won round adds the misses left as
 * a bonus. Giving up costs the round's points plus a penalty.
 */
#include "games/HangmanGame.h"

#include <algorithm>

#include "engine/TextRoutines.h"
#include "games/GameSettings.h"
#include "games/GameSounds.h"

namespace quirlbax {

int HangmanGame::MissesFor(int distinctLetters, int level)
{
    // Takes the distinct-letter count minus the level value, capped at kMostMisses; 14 letters at
    // a level value of 2 give 12, capped to 10. When the difference is zero or less, levels from
    // kHard up allow 1 miss and the others 2.
    const int misses = distinctLetters - level;
    if (misses > 0)
        return std::min(misses, kMostMisses);
    return level >= game_limits::kHard ? 1 : 2;
}

void HangmanGame::NewGame()
{
    m_round = 0;
    m_roundPoints = 0;
    m_roundMaximum = 0;
    m_bonus = 0;
    m_total = 0;
    m_reachableMaximum = 0;
}

int HangmanGame::StartRound(const std::string& word, int level)
{
    m_word = word;
    m_distinct = DistinctLetters(word);
    m_guessed.clear();
    const int distinct = static_cast<int>(m_distinct.size());
    m_missesLeft = MissesFor(distinct, level);
    ++m_round;
    m_roundPoints = 0;
    m_bonus = 0;
    m_roundMaximum = distinct;
    // A round adds one point per distinct letter plus its possible bonus, e.g. 6 letters with 4
    // misses add 10.
    m_reachableMaximum += distinct + m_missesLeft;
    m_running = true;
    return m_missesLeft == 1 ? sound::kLastMiss : sound::kGoodGuess;
}

HangmanGame::Guess HangmanGame::GuessLetter(char letter)
{
    const bool inWord = m_distinct.find(letter) != std::string::npos;
    // A letter already guessed costs a miss, just like one that is not in the word.
    if (inWord && m_guessed.find(letter) == std::string::npos) {
        m_guessed += letter;
        ++m_roundPoints;
        ++m_total;
        if (m_guessed.size() < m_distinct.size())
            return Guess::Hit;
        m_running = false;
        m_bonus = m_missesLeft;
        m_total += m_bonus;
        return Guess::Won;
    }
    --m_missesLeft;
    if (m_missesLeft > 0)
        return Guess::Miss;
    m_running = false;
    RevealWord();
    return Guess::Lost;
}

void HangmanGame::GiveUp()
{
    RevealWord();
    // E.g. a total of 7 with 2 round points gives max(7 - 2 - 3, 0) = 2; the total cannot go below
    // zero.
    m_total = std::max(m_total - m_roundPoints - kGiveUpPenalty, 0);
    m_roundPoints = 0;
    m_missesLeft = 0;
    m_running = false;
}

int HangmanGame::SoundFor(Guess guess) const
{
    switch (guess) {
    case Guess::Hit:
        return sound::kGoodGuess;
    case Guess::Won:
        return sound::kRoundWon;
    case Guess::Miss:
        return m_missesLeft == 1 ? sound::kLastMiss : sound::kMiss;
    case Guess::Lost:
        break;
    }
    return sound::kRoundLost;
}

std::string HangmanGame::Display() const
{
    std::string shown;
    for (char c : m_word) {
        if (!shown.empty())
            shown += ' ';
        // Characters not among the guessed letters show as '_'; after RevealWord every distinct
        // letter shows.
        shown += m_guessed.find(c) != std::string::npos ? c : '_';
    }
    return shown;
}

}  // namespace quirlbax
