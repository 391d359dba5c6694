#pragma once
// The Silbenjagd window: the entry line, the letter tiles, the list of found
// (later: missed) words, the counters, the countdown and the game's menu. The
// rules are SilbenjagdGame's; the sub-anagram search runs on the tool worker.

#include <QTimer>

#include <optional>
#include <vector>

#include "games/GameWindow.h"
#include "games/SilbenjagdGame.h"
#include "games/WordPicker.h"
#include "settings/OptionValues.h"
#include "ui/Tooltips.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quirlbax {
class Clock;
class SettingsStore;
class WordStore;
}  // namespace quirlbax

namespace quirlbax::ui {

class ToolWorker;

class SilbenjagdDialog final : public GameWindow {
    Q_OBJECT
public:
    // How often the countdown looks at the clock.
    static constexpr int kCountdownPollMs = 20;

    // store: the loaded word list; settings: where section Silbenjagd lives;
    // clock: the countdown's seconds and the picker's seed.
    SilbenjagdDialog(const WordStore& store, SettingsStore& settings, Clock& clock, bool showTips,
                     QWidget* parent = nullptr);
    ~SilbenjagdDialog() override;

    const SilbenjagdGame& Game() const { return m_game; }
    // The sub-anagram search runs, or its result is not shown yet.
    bool Searching() const;
    // Starts a game with word, as the start word dialog does.
    void StartGame(const std::string& word);

protected:
    // The close box and "&Abbrechen": asks while a game runs.
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildWindow();
    void BuildMenu();
    void SetUpTooltips();

    void BeginGame();
    void ChooseStartWord();
    void ChangeSettings();
    void OnSubAnagramsReady(std::vector<std::string> words);
    void OnEntryEdited(const QString& text);
    void OnTileClicked(std::size_t index);
    void Submit();
    void ReturnLetters();
    void Shuffle();
    void EndGame();
    void ShowGameOver();
    void OnCountdownTick();
    void StopCountdown();

    void Play(int number);
    void Message(const QString& text);
    void ShowTiles(const std::string& letters, bool clickable);
    void LayOutTiles();
    void ShowEntry();
    void ShowCounters();
    void ShowTimeLimit();
    void ShowFoundList(const std::vector<std::string>& words, bool running);
    void UpdateButtons();
    void FocusEntry();
    void SetStatus(const char* text);

    const WordStore& m_store;
    SettingsStore& m_settingsStore;
    Clock& m_clock;
    SilbenjagdSettings m_settings;
    SilbenjagdGame m_game;
    WordPicker m_picker;
    GameRandom m_random;
    std::optional<Countdown> m_countdown;
    QTimer m_countdownTimer;
    ToolWorker* m_worker;
    Tooltips m_tooltips;
    bool m_showTips;

    QLineEdit* m_entry = nullptr;
    QWidget* m_tileRow = nullptr;
    std::vector<QPushButton*> m_tiles;
    QListWidget* m_found = nullptr;
    QLabel* m_foundCount = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_timeLimit = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_begin = nullptr;
    QPushButton* m_shuffle = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_submit = nullptr;
    QPushButton* m_end = nullptr;
    QPushButton* m_cancel = nullptr;
    QAction* m_soundAction = nullptr;
    QAction* m_startWordAction = nullptr;
    QAction* m_moreAction = nullptr;
};

}  // namespace quirlbax::ui
