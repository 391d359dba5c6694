#pragma once
// The rules of Hangman: a game is a series of rounds; each round guesses the
// letters of one word with a number of misses that depends on the word and
// the level. The window shows what this class holds and plays the sounds it
// names.

#include <string>

namespace quirlbax {

class HangmanGame {
public:
    // Gallows pictures: with m misses left the stage is kEmptyGallows + 10 - m.
    static constexpr int kEmptyGallows = 142;
    static constexpr int kCompleteFigure = 152;
    static constexpr int kMostMisses = 10;
    static constexpr int kGiveUpPenalty = 3;

    enum class Guess { Hit, Won, Miss, Lost };

    // Misses a word with that many distinct letters allows at level.
    static int MissesFor(int distinctLetters, int level);

    // A question is due before a new game once any round was started.
    bool AskBeforeNewGame() const { return m_round > 0; }
    void NewGame();
    // Starts a round with word; gives the sound to play.
    int StartRound(const std::string& word, int level);
    Guess GuessLetter(char letter);
    void GiveUp();
    // The sound that goes with a guess's outcome.
    int SoundFor(Guess guess) const;

    bool RoundRunning() const { return m_running; }
    const std::string& Word() const { return m_word; }
    // Each character of the word if guessed, else "_", separated by blanks.
    std::string Display() const;
    int GallowsPicture() const { return kCompleteFigure - m_missesLeft; }

    int MissesLeft() const { return m_missesLeft; }
    int Round() const { return m_round; }
    int RoundPoints() const { return m_roundPoints; }
    int RoundMaximum() const { return m_roundMaximum; }
    int Bonus() const { return m_bonus; }
    int Total() const { return m_total; }
    int ReachableMaximum() const { return m_reachableMaximum; }

private:
    void RevealWord() { m_guessed = m_distinct; }

    std::string m_word;
    std::string m_distinct;
    std::string m_guessed;
    int m_missesLeft = kMostMisses;
    int m_round = 0;
    int m_roundPoints = 0;
    int m_roundMaximum = 0;
    int m_bonus = 0;
    int m_total = 0;
    int m_reachableMaximum = 0;
    bool m_running = false;
};

}  // namespace quirlbax
