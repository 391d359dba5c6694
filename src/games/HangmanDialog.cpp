/*
 * Builds the Hangman window and wires its buttons, letter keys and menu to a HangmanGame, which
 * keeps the score. Each handler calls the game first and then refreshes the gallows, word,
 * counters and enabled states from it. Words come from a WordPicker that is rebuilt from the word
 * store once, at construction, and seeded from the clock. The level and letter-hiding choices live
 * in m_settings, take effect at the next round and are written back to the settings store only
 * when the window closes through reject().
 */
#include "games/HangmanDialog.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Clock.h"
#include "games/GamePictures.h"
#include "games/GameSound.h"
#include "games/GameSounds.h"
#include "games/GameTexts.h"
#include "ui/MessageDialog.h"
#include "ui/QtText.h"

namespace quirlbax::ui {

namespace t = texts::games;

namespace {

constexpr int kLetterButtonSize = 34;

}  // namespace

HangmanDialog::HangmanDialog(const WordStore& store, SettingsStore& settings, Clock& clock, bool showTips,
                             QWidget* parent)
    : GameWindow(parent),
      m_store(store),
      m_settingsStore(settings),
      m_clock(clock),
      m_settings(ReadHangmanSettings(settings)),
      m_random(static_cast<std::uint32_t>(clock.NowSeconds()))
{
    setObjectName(QStringLiteral("hangmanDialog"));
    setWindowTitle(FromUtf8(t::kHangmanTitle));
    BuildWindow();
    SetUpTooltips(showTips);
    m_picker.Rebuild(m_store);
    ShowCounters();
    // Disables all letters and the give-up button but enables New Round, which the next line
    // switches off again because no game has started yet.
    ShowRoundState(false);
    m_newRound->setEnabled(false);
    SetStatus(t::kHangmanWelcome);
    m_newGame->setFocus();
}

void HangmanDialog::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 8);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    BuildMenu(menuBar);

    // Gallows on the left, counters on the right.
    auto* top = new QHBoxLayout;
    // A fresh game has kMostMisses (10) misses left, so this shows picture 152 - 10 = 142, the
    // empty gallows.
    m_gallows = new GamePicture(m_game.GallowsPicture(), this);
    m_gallows->setObjectName(QStringLiteral("gallows"));
    m_gallows->setFixedSize(200, 220);
    top->addWidget(m_gallows);

    auto* counters = new QGridLayout;
    counters->setHorizontalSpacing(8);
    auto number = [this](const char* name) {
        QLabel* label = FigureLabel(name);
        label->setMinimumWidth(28);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    m_round = number("roundCount");
    m_points = number("roundPoints");
    m_roundMaximum = number("roundMaximum");
    m_bonus = number("bonusPoints");
    m_total = number("totalPoints");
    m_reachable = number("reachableMaximum");
    int row = 0;
    // row is captured by reference and advances with each call; the optional third and fourth
    // columns hold an "of" label and its figure, as in "Punkte: 3 von 7".
    auto addRow = [&](const char* label, QLabel* value, const char* ofLabel = nullptr, QLabel* of = nullptr) {
        counters->addWidget(new QLabel(FromUtf8(label), this), row, 0);
        counters->addWidget(value, row, 1);
        if (ofLabel) {
            counters->addWidget(new QLabel(FromUtf8(ofLabel), this), row, 2);
            counters->addWidget(of, row, 3);
        }
        ++row;
    };
    addRow(t::kRound, m_round);
    addRow(t::kPoints, m_points, t::kOf, m_roundMaximum);
    addRow(t::kBonus, m_bonus);
    addRow(t::kTotal, m_total, t::kOfMaximum, m_reachable);
    // After four rows, row is 4, so this empty stretch row and the stretch in column 4 keep the
    // figures packed at the top left.
    counters->setRowStretch(row, 1);
    counters->setColumnStretch(4, 1);

    auto* buttons = new QVBoxLayout;
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(FromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, Enter never presses one of these buttons by accident.
        b->setAutoDefault(false);
        return b;
    };
    m_newGame = button("newGameButton", t::kNewGame);
    m_newRound = button("newRoundButton", t::kNewRound);
    m_giveUp = button("giveUpButton", t::kGiveUp);
    m_cancel = button("cancelButton", t::kCancel);
    for (QPushButton* b : {m_newGame, m_newRound, m_giveUp})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);

    auto* right = new QVBoxLayout;
    right->addLayout(counters);
    right->addStretch(1);
    top->addLayout(right, 1);
    top->addLayout(buttons);
    layout->addLayout(top);

    // The word, white on its board.
    auto* board = new GamePicture(153, this);
    board->setFixedHeight(60);
    auto* boardLayout = new QHBoxLayout(board);
    m_word = new QLabel(board);
    m_word->setObjectName(QStringLiteral("wordDisplay"));
    m_word->setAlignment(Qt::AlignCenter);
    QFont wordFont(QStringLiteral("Arial"));
    wordFont.setPixelSize(30);
    wordFont.setWeight(QFont::Medium);
    wordFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);  // keeps the blanks between "_" visible
    m_word->setFont(wordFont);
    m_word->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    boardLayout->addWidget(m_word);
    layout->addSpacing(6);
    layout->addWidget(board);
    layout->addSpacing(6);

    // The letters in two rows.
    auto* letters = new QGridLayout;
    letters->setSpacing(4);
    // Letter i is 'A' + i and sits at row i / 13, column i % 13, so 'N' (i = 13) starts the second
    // row; the captured i is turned back into the letter in GuessLetter.
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("letter") + QChar::fromLatin1(letter));
        // The button shows only an icon, so its letter is given as the accessible name.
        b->setAccessibleName(QString(QChar::fromLatin1(letter)));
        b->setIcon(LetterIcon(letter));
        b->setIconSize(QSize(kLetterButtonSize - 6, kLetterButtonSize - 6));
        b->setFixedSize(kLetterButtonSize, kLetterButtonSize);
        b->setAutoDefault(false);
        // A plain letter key is the shortcut, so guessing needs no Alt.
        b->setShortcut(QKeySequence(QChar::fromLatin1(letter)));
        connect(b, &QPushButton::clicked, this, [this, i] { GuessLetter(i); });
        letters->addWidget(b, i / 13, i % 13);
        m_letters[static_cast<std::size_t>(i)] = b;
    }
    auto* letterRow = new QHBoxLayout;
    letterRow->addStretch(1);
    letterRow->addLayout(letters);
    letterRow->addStretch(1);
    layout->addLayout(letterRow);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    layout->addSpacing(4);
    layout->addWidget(m_status);

    connect(m_newGame, &QPushButton::clicked, this, &HangmanDialog::NewGame);
    connect(m_newRound, &QPushButton::clicked, this, &HangmanDialog::StartRound);
    connect(m_giveUp, &QPushButton::clicked, this, &HangmanDialog::GiveUp);
    // Goes through the reject() override, which stops the sound and saves the settings.
    connect(m_cancel, &QPushButton::clicked, this, &HangmanDialog::reject);
}

void HangmanDialog::BuildMenu(QWidget* menuHost)
{
    // menuHost must be the QMenuBar made in BuildWindow, as the static_cast assumes.
    auto* bar = static_cast<QMenuBar*>(menuHost);
    QMenu* menu = bar->addMenu(FromUtf8(t::kHangmanMenu));
    m_soundAction = menu->addAction(FromUtf8(t::kSoundOn));
    m_soundAction->setObjectName(QStringLiteral("soundAction"));
    m_soundAction->setCheckable(true);
    m_soundAction->setChecked(m_settings.UseSound == 1);
    // Only the setting changes here; a sound that is already playing stops at once when switched
    // off, and later sounds are gated by Play().
    connect(m_soundAction, &QAction::toggled, this, [this](bool on) {
        m_settings.UseSound = on ? 1 : 0;
        if (!on)
            playGameSound(sound::kStop);
    });
    menu->addSeparator();
    // The action group makes the three levels exclusive; if the stored Level matches none of them,
    // none starts checked.
    auto* levels = new QActionGroup(this);
    const std::pair<const char*, const char*> levelItems[] = {
        {"levelEasyAction", t::kLevelEasy}, {"levelMediumAction", t::kLevelMedium}, {"levelHardAction", t::kLevelHard}};
    for (int i = 0; i < 3; ++i) {
        QAction* action = menu->addAction(FromUtf8(levelItems[i].second));
        action->setObjectName(QString::fromLatin1(levelItems[i].first));
        action->setCheckable(true);
        action->setActionGroup(levels);
        // Levels must be consecutive from kEasy, in the order of levelItems.
        const int level = game_limits::kEasy + i;
        action->setChecked(m_settings.Level == level);
        // Only m_settings changes; StartRound reads Level when the next round begins.
        connect(action, &QAction::triggered, this, [this, level] { m_settings.Level = level; });
        m_levelActions[static_cast<std::size_t>(i)] = action;
    }
    menu->addSeparator();
    m_hideAction = menu->addAction(FromUtf8(t::kHideLetters));
    m_hideAction->setObjectName(QStringLiteral("hideLettersAction"));
    m_hideAction->setCheckable(true);
    m_hideAction->setChecked(m_settings.HideLetters == 1);
    connect(m_hideAction, &QAction::toggled, this, [this](bool on) { m_settings.HideLetters = on ? 1 : 0; });
}

void HangmanDialog::SetUpTooltips(bool showTips)
{
    const std::pair<QWidget*, const char*> tips[] = {
        {m_newGame, t::kTipNewGame},
        {m_newRound, t::kTipNewRound},
        {m_giveUp, t::kTipGiveUp},
        {m_cancel, t::kTipHangmanCancel},
    };
    for (const auto& [widget, text] : tips)
        m_tooltips.Add(widget, FromUtf8(text));
    m_tooltips.SetShown(showTips);
}

void HangmanDialog::Play(int number) { PlayIf(m_settings.UseSound == 1, number); }

void HangmanDialog::NewGame()
{
    // Asks only once a round has started in this game; New Game is disabled while a round runs, so
    // the question comes between rounds.
    if (m_game.AskBeforeNewGame()) {
        Play(sound::kAttention);
        if (ShowMessage(this, FromUtf8(t::kAskNewGame), MessageKind::Question) != kAnswerYes)
            return;
    }
    // The counters are reset before a word is picked, so if no word is available the old score is
    // already gone.
    m_game.NewGame();
    ShowCounters();
    StartRound();
}

void HangmanDialog::StartRound()
{
    // Any sound from the last round is cut off, whatever the sound switch says.
    playGameSound(sound::kStop);
    const std::optional<std::string> word = m_picker.Pick(m_store, m_random, m_clock.NowSeconds());
    // With no word, the message is all that happens: round state, buttons and counters stay as
    // they were.
    if (!word) {
        Play(sound::kAttention);
        ShowMessage(this, FromUtf8(t::kNoWords), MessageKind::Information);
        return;
    }
    // StartRound returns kLastMiss when the word allows only one miss, else kGoodGuess.
    Play(m_game.StartRound(*word, m_settings.Level));
    m_gallows->SetPicture(m_game.GallowsPicture());
    // Re-enables the letters that hiding or the end of the last round disabled.
    for (QPushButton* b : m_letters)
        b->setEnabled(true);
    ShowRoundState(true);
    ShowWord();
    ShowCounters();
    SetStatus(t::kGameRunning);
}

void HangmanDialog::GuessLetter(int index)
{
    if (!m_game.RoundRunning())
        return;
    const HangmanGame::Guess guess = m_game.GuessLetter(static_cast<char>('A' + index));
    m_gallows->SetPicture(m_game.GallowsPicture());
    if (guess == HangmanGame::Guess::Won)
        SetStatus(t::kWon);
    else if (guess == HangmanGame::Guess::Lost)
        SetStatus(t::kLost);
    if (!m_game.RoundRunning())
        EndRound();
    // SoundFor reads the misses left after the guess, so a miss that leaves one chance plays
    // kLastMiss.
    Play(m_game.SoundFor(guess));
    ShowCounters();
    ShowWord();
    // Without hiding, the button stays active, and pressing it again counts as a miss, since
    // HangmanGame treats repeated letters that way.
    if (m_settings.HideLetters == 1)
        m_letters[static_cast<std::size_t>(index)]->setEnabled(false);
}

void HangmanDialog::GiveUp()
{
    if (!m_game.RoundRunning())
        return;
    Play(sound::kAttention);
    // Any answer but yes keeps the round going.
    if (ShowMessage(this, FromUtf8(t::kAskGiveUp), MessageKind::Question) != kAnswerYes)
        return;
    m_game.GiveUp();
    // GiveUp sets the misses left to 0, so the complete figure (152) is shown.
    m_gallows->SetPicture(m_game.GallowsPicture());
    EndRound();
    ShowCounters();
    ShowWord();
    Play(sound::kRoundLost);
    SetStatus(t::kGivenUp);
}

void HangmanDialog::EndRound()
{
    ShowRoundState(false);
    m_newRound->setFocus();
}

void HangmanDialog::ShowRoundState(bool running)
{
    // Letters are only disabled here; StartRound enables them.
    for (QPushButton* b : m_letters)
        if (!running)
            b->setEnabled(false);
    m_giveUp->setEnabled(running);
    m_newRound->setEnabled(!running);
    m_newGame->setEnabled(!running);
    // The level and hide options can be changed only between rounds.
    for (QAction* action : m_levelActions)
        action->setEnabled(!running);
    m_hideAction->setEnabled(!running);
}

void HangmanDialog::ShowCounters()
{
    m_round->setNum(m_game.Round());
    m_points->setNum(m_game.RoundPoints());
    m_roundMaximum->setNum(m_game.RoundMaximum());
    m_bonus->setNum(m_game.Bonus());
    m_total->setNum(m_game.Total());
    m_reachable->setNum(m_game.ReachableMaximum());
}

// The game's words are turned into text with FromCp1252, not FromUtf8.
void HangmanDialog::ShowWord() { m_word->setText(FromCp1252(m_game.Display())); }

void HangmanDialog::SetStatus(const char* text) { m_status->setText(FromUtf8(text)); }

void HangmanDialog::reject()
{
    // Closes without asking, even mid-round; the settings changed through the menu are saved only
    // here.
    playGameSound(sound::kStop);
    SaveHangmanSettings(m_settingsStore, m_settings);
    QDialog::reject();
}

}  // namespace quirlbax::ui
