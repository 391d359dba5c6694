#pragma once
// The Hangman window: the gallows, the word on its board, 26 letter buttons,
// the counters and the game's menu. The rules are HangmanGame's.


#include <array>

#include "games/GameSettings.h"
#include "games/GameWindow.h"
#include "games/HangmanGame.h"
#include "games/WordPicker.h"
#include "ui/Tooltips.h"

class QAction;
class QLabel;
class QPushButton;

namespace quirlbax {
class Clock;
class SettingsStore;
class WordStore;
}  // namespace quirlbax

namespace quirlbax::ui {

class GamePicture;

class HangmanDialog final : public GameWindow {
    Q_OBJECT
public:
    // store: the loaded word list; settings: where section Hangman lives;
    // clock: seeds the word picker.
    HangmanDialog(const WordStore& store, SettingsStore& settings, Clock& clock, bool showTips,
                  QWidget* parent = nullptr);

    const HangmanGame& Game() const { return m_game; }

protected:
    // The close box and "&Abbrechen": stop the sound, save, close.
    void reject() override;

private:
    void BuildWindow();
    void BuildMenu(QWidget* menuHost);
    void SetUpTooltips(bool showTips);

    void NewGame();
    void StartRound();
    void GuessLetter(int index);
    void GiveUp();
    void EndRound();
    void Play(int number);

    void ShowCounters();
    void ShowWord();
    void ShowRoundState(bool running);
    void SetStatus(const char* text);

    const WordStore& m_store;
    SettingsStore& m_settingsStore;
    Clock& m_clock;
    HangmanSettings m_settings;
    HangmanGame m_game;
    WordPicker m_picker{6, 12};
    GameRandom m_random{1};
    Tooltips m_tooltips;

    GamePicture* m_gallows = nullptr;
    QLabel* m_word = nullptr;
    std::array<QPushButton*, 26> m_letters{};
    QPushButton* m_newGame = nullptr;
    QPushButton* m_newRound = nullptr;
    QPushButton* m_giveUp = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_round = nullptr;
    QLabel* m_points = nullptr;
    QLabel* m_roundMaximum = nullptr;
    QLabel* m_bonus = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_reachable = nullptr;
    QLabel* m_status = nullptr;
    QAction* m_soundAction = nullptr;
    std::array<QAction*, 3> m_levelActions{};
    QAction* m_hideAction = nullptr;
};

}  // namespace quirlbax::ui
