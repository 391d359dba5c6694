/*
 * Runs the Silbenjagd window around a SilbenjagdGame: a start word is picked or typed, its letters
 * appear as tiles, and a ToolWorker searches the word store for sub-anagrams in the background.
 * The game counts as running only once that result is posted back, which enables the entry line
 * and, if set, starts a polled countdown. Typing or tile clicks edit the game's entry, and Submit
 * checks it against the open words. A game ends by the end button, a timeout or all words found,
 * and the missed words are then listed in red.
 */
#include "games/SilbenjagdDialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Clock.h"
#include "engine/StopSignal.h"
#include "games/GamePictures.h"
#include "games/GameSettings.h"
#include "games/GameSound.h"
#include "games/GameSounds.h"
#include "games/GameTexts.h"
#include "games/SilbenjagdSettingsDialog.h"
#include "games/StartWordDialog.h"
#include "ui/MessageDialog.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "wordlist/WordStore.h"

namespace quirlbax::ui {

namespace t = texts::games;

namespace {

const QColor kRunningColour(0, 128, 0);
const QColor kMissedColour(255, 0, 0);
// Leaves room around the tiles, which sit (kTileRowHeight - kTileSize) / 2 = 5 pixels below the
// top of the row.
constexpr int kTileRowHeight = kTileSize + 10;

}  // namespace

SilbenjagdDialog::SilbenjagdDialog(const WordStore& store, SettingsStore& settings, Clock& clock, bool showTips,
                                   QWidget* parent)
    : GameWindow(parent),
      m_store(store),
      m_settingsStore(settings),
      m_clock(clock),
      m_settings(ReadSilbenjagdSettings(settings)),
      m_picker(game_limits::kMinWordLimit, m_settings.WordLimit),
      m_random(static_cast<std::uint32_t>(clock.NowSeconds())),
      m_worker(new ToolWorker(this)),
      m_showTips(showTips)
{
    setObjectName(QStringLiteral("silbenjagdDialog"));
    setWindowTitle(FromUtf8(t::kSilbenjagdTitle));
    BuildWindow();
    BuildMenu();
    SetUpTooltips();
    m_picker.Rebuild(m_store);
    // The timer only polls; each timeout passes the clock's current seconds to the countdown.
    m_countdownTimer.setInterval(kCountdownPollMs);
    connect(&m_countdownTimer, &QTimer::timeout, this, &SilbenjagdDialog::OnCountdownTick);

    m_entry->setText(FromUtf8(t::kWelcomeEntry));
    // The welcome letters are not clickable, as no game exists yet.
    ShowTiles(t::kWelcomeTiles, false);
    m_percent->setText(FromCp1252(PercentText(0, 0)));
    ShowCounters();
    ShowTimeLimit();
    UpdateButtons();
    SetStatus(t::kSilbenjagdWelcome);
    m_begin->setFocus();
}

SilbenjagdDialog::~SilbenjagdDialog()
{
    // The worker waits for its job (bounded) before the window goes.
    m_countdownTimer.stop();
}

void SilbenjagdDialog::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 8);
    layout->setMenuBar(new QMenuBar(this));

    auto* counters = new QHBoxLayout;
    m_foundCount = FigureLabel("foundCount");
    m_total = FigureLabel("totalCount");
    m_percent = FigureLabel("percentText");
    m_timeLimit = FigureLabel("timeLimit");
    counters->addWidget(new QLabel(FromUtf8(t::kFound), this));
    counters->addWidget(m_foundCount);
    counters->addWidget(new QLabel(FromUtf8(t::kOf), this));
    counters->addWidget(m_total);
    counters->addWidget(m_percent);
    counters->addStretch(1);
    counters->addWidget(new QLabel(FromUtf8(t::kTimeLimit), this));
    counters->addWidget(m_timeLimit);
    layout->addLayout(counters);

    m_found = new QListWidget(this);
    m_found->setObjectName(QStringLiteral("foundList"));
    // Keeps the found words alphabetical as they are added.
    m_found->setSortingEnabled(true);
    m_found->setFlow(QListView::TopToBottom);
    // Flowing top to bottom with wrapping fills columns of 17-pixel cells; the minimum height of
    // 11 * 17 + 22 = 209 leaves room for eleven rows.
    m_found->setWrapping(true);
    m_found->setResizeMode(QListView::Adjust);
    m_found->setSelectionMode(QAbstractItemView::NoSelection);
    m_found->setFocusPolicy(Qt::NoFocus);
    m_found->setUniformItemSizes(true);
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(13);
    m_found->setFont(listFont);
    m_found->setGridSize(QSize(120, 17));
    m_found->setMinimumHeight(11 * 17 + 22);
    layout->addWidget(m_found, 1);

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("entryLine"));
    m_entry->setAlignment(Qt::AlignCenter);
    QFont entryFont(QStringLiteral("Arial"));
    entryFont.setPixelSize(26);
    entryFont.setBold(true);
    m_entry->setFont(entryFont);
    // Stays read-only and disabled until the sub-anagram search has delivered words.
    m_entry->setReadOnly(true);
    m_entry->setEnabled(false);
    // textEdited fires only for user edits, not for setText, so ShowEntry does not loop back here.
    connect(m_entry, &QLineEdit::textEdited, this, &SilbenjagdDialog::OnEntryEdited);
    layout->addSpacing(6);
    layout->addWidget(m_entry);

    m_tileRow = new QWidget(this);
    m_tileRow->setObjectName(QStringLiteral("tileRow"));
    // The tile row has no layout; LayOutTiles places the tiles by hand.
    m_tileRow->setFixedHeight(kTileRowHeight);
    layout->addWidget(m_tileRow);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(FromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_begin = button("beginButton", t::kBeginGame);
    m_shuffle = button("shuffleButton", t::kShuffle);
    m_back = button("backButton", t::kBack);
    m_submit = button("submitButton", t::kSubmit);
    m_end = button("endButton", t::kEndGame);
    buttons->addStretch(1);
    m_cancel = button("cancelButton", t::kCancel);
    m_submit->setDefault(true);  // Enter in the entry line submits
    layout->addLayout(buttons);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_status);

    connect(m_begin, &QPushButton::clicked, this, &SilbenjagdDialog::BeginGame);
    connect(m_shuffle, &QPushButton::clicked, this, &SilbenjagdDialog::Shuffle);
    connect(m_back, &QPushButton::clicked, this, &SilbenjagdDialog::ReturnLetters);
    connect(m_submit, &QPushButton::clicked, this, &SilbenjagdDialog::Submit);
    connect(m_end, &QPushButton::clicked, this, &SilbenjagdDialog::EndGame);
    connect(m_cancel, &QPushButton::clicked, this, &SilbenjagdDialog::reject);
    resize(560, 480);
}

void SilbenjagdDialog::BuildMenu()
{
    // Uses the menu bar set in BuildWindow, so BuildWindow must run first.
    auto* bar = static_cast<QMenuBar*>(layout()->menuBar());
    QMenu* menu = bar->addMenu(FromUtf8(t::kSilbenjagdMenu));
    m_soundAction = menu->addAction(FromUtf8(t::kSoundOn));
    m_soundAction->setObjectName(QStringLiteral("soundAction"));
    m_soundAction->setCheckable(true);
    m_soundAction->setChecked(m_settings.UseSound == 1);
    connect(m_soundAction, &QAction::toggled, this, [this](bool on) {
        m_settings.UseSound = on ? 1 : 0;
        if (!on)
            playGameSound(sound::kStop);
    });
    m_startWordAction = menu->addAction(FromUtf8(t::kStartWordItem));
    m_startWordAction->setObjectName(QStringLiteral("startWordAction"));
    connect(m_startWordAction, &QAction::triggered, this, &SilbenjagdDialog::ChooseStartWord);
    m_moreAction = menu->addAction(FromUtf8(t::kMoreItem));
    m_moreAction->setObjectName(QStringLiteral("moreAction"));
    connect(m_moreAction, &QAction::triggered, this, &SilbenjagdDialog::ChangeSettings);
}

void SilbenjagdDialog::SetUpTooltips()
{
    const std::pair<QWidget*, const char*> tips[] = {
        {m_begin, t::kTipBeginGame}, {m_shuffle, t::kTipShuffle}, {m_back, t::kTipBack},
        {m_submit, t::kTipSubmit},   {m_end, t::kTipEndGame},     {m_cancel, t::kTipSilbenjagdCancel},
        {m_found, t::kTipFoundList},
    };
    for (const auto& [widget, text] : tips)
        m_tooltips.Add(widget, FromUtf8(text));
    m_tooltips.SetShown(m_showTips);
}

// True while the sub-anagram search job is still running.
bool SilbenjagdDialog::Searching() const { return m_worker->IsBusy(); }

// ---------------------------------------------------------------------------
// Starting a game

void SilbenjagdDialog::BeginGame()
{
    playGameSound(sound::kStop);
    // Picks among start words from kMinWordLimit letters up to the WordLimit setting.
    const std::optional<std::string> word = m_picker.Pick(m_store, m_random, m_clock.NowSeconds());
    if (!word) {
        Play(sound::kAttention);
        Message(FromUtf8(t::kNoWords));
        return;
    }
    StartGame(*word);
}

void SilbenjagdDialog::StartGame(const std::string& word)
{
    m_game.Begin(word);
    // Clears the last game's list and restores the green colour.
    ShowFoundList({}, true);
    ShowTimeLimit();
    // The tiles are already clickable, but OnTileClicked ignores them until the search result
    // marks the game running.
    ShowTiles(m_game.Tiles(), true);
    ShowEntry();
    ShowCounters();
    UpdateButtons();
    SetStatus(t::kSearching);
    // The job owns copies of its inputs; the store outlives every game window.
    const WordStore* store = &m_store;
    const int limit = m_settings.AnagramLimit;
    // The job gets only copies of the word and limit, and it hands the result back through
    // task.Post to OnSubAnagramsReady. Nothing is posted when FindSubAnagrams gives no result or a
    // stop was requested.
    m_worker->Start([this, store, word, limit](ToolTask& task) {
        std::optional<std::vector<std::string>> words = FindSubAnagrams(*store, word, limit, ToolStopEvent());
        if (words && !task.StopRequested())
            task.Post([this, words = std::move(*words)]() mutable { OnSubAnagramsReady(std::move(words)); });
    });
}

void SilbenjagdDialog::OnSubAnagramsReady(std::vector<std::string> words)
{
    m_game.SetOpenWords(std::move(words));
    ShowCounters();
    // With no sub-anagram, the game is never set running; the message wording depends on whether
    // the standard word list is in use.
    if (m_game.Total() == 0) {
        Play(sound::kAttention);
        Message(FromUtf8(NoSubAnagramsMessage(!m_store.UsesStandardList())));
        SetStatus(t::kNoSubAnagrams);
        return;
    }
    m_game.SetRunning(true);
    m_entry->setEnabled(true);
    m_entry->setReadOnly(false);
    UpdateButtons();
    ShowFoundList({}, true);
    if (m_settings.UseDuration == 1) {
        // The countdown starts only now, so the search time does not count against the limit.
        m_countdown.emplace(m_settings.Duration, m_clock.NowSeconds());
        m_countdownTimer.start();
    }
    FocusEntry();
    SetStatus(t::kGameRunning);
}

void SilbenjagdDialog::ChooseStartWord()
{
    // The start word and the settings can change only when no game is running.
    if (m_game.Running())
        return;
    StartWordDialog dialog(m_showTips, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The sound stops only when a word was really entered.
        playGameSound(sound::kStop);
        StartGame(dialog.StartWord());
    }
}

void SilbenjagdDialog::ChangeSettings()
{
    if (m_game.Running())
        return;
    const int wordLimit = m_settings.WordLimit;
    SilbenjagdSettingsDialog dialog(m_settings, m_showTips, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SaveSilbenjagdSettings(m_settingsStore, m_settings);
    // The picker's length range is rebuilt only when WordLimit changed; the anagram length and
    // duration apply from the next game.
    if (m_settings.WordLimit != wordLimit) {
        m_picker.SetMaximumLength(m_settings.WordLimit);
        m_picker.Rebuild(m_store);
    }
    // Shows the new limit, e.g. "30 Min." or "unbegrenzt".
    ShowTimeLimit();
}

// ---------------------------------------------------------------------------
// Playing

void SilbenjagdDialog::OnEntryEdited(const QString& text)
{
    if (m_game.Running())
        Play(sound::kClick);
    // The caret is saved because ShowEntry's setText moves it to the end. It is then clamped to
    // the entry the game kept, so a caret at 6 on a 4-letter entry goes to 4.
    const int caret = m_entry->cursorPosition();
    m_game.EditEntry(ToCp1252(text));
    ShowEntry();
    m_entry->setCursorPosition(std::min(caret, static_cast<int>(m_game.Entry().size())));
    // The tiles follow the entry, so they are rebuilt from the game after each edit.
    ShowTiles(m_game.Tiles(), true);
    UpdateButtons();
}

void SilbenjagdDialog::OnTileClicked(std::size_t index)
{
    if (!m_game.Running())
        return;
    Play(sound::kClick);
    // ClickTile reports whether the entry changed; only then are the tiles and entry redrawn.
    if (m_game.ClickTile(index)) {
        ShowTiles(m_game.Tiles(), true);
        ShowEntry();
    }
    UpdateButtons();
    FocusEntry();
}

void SilbenjagdDialog::Submit()
{
    if (!m_game.Running())
        return;
    // An empty entry is not submitted; focus just returns to the entry line.
    if (m_game.Entry().empty()) {
        FocusEntry();
        return;
    }
    const SilbenjagdGame::Submit result = m_game.SubmitEntry();
    const QString word = FromCp1252(m_game.LastSubmitted());
    switch (result) {
    case SilbenjagdGame::Submit::AlreadyFound:
        Play(sound::kAttention);
        Message(FromUtf8(t::kAlreadyEntered).arg(word));
        break;
    case SilbenjagdGame::Submit::Unknown:
        Play(sound::kWordUnknown);
        Message(FromUtf8(t::kUnknownWord).arg(word));
        break;
    case SilbenjagdGame::Submit::Accepted:
    case SilbenjagdGame::Submit::AllFound:
        m_found->addItem(word);
        // The list is sorted, so the new item is looked up by exact text before scrolling to it.
        m_found->scrollToItem(m_found->findItems(word, Qt::MatchExactly).value(0));
        Play(sound::kWordAccepted);
        SetStatus(t::kWordTaken);
        ShowCounters();
        if (result == SilbenjagdGame::Submit::AllFound) {
            // The countdown stops before the game ends, so no tick can report a timeout after all
            // words are found.
            StopCountdown();
            Play(sound::kAllFound);
            Message(FromUtf8(t::kAllFound));
            ShowGameOver();
        }
        break;
    case SilbenjagdGame::Submit::Empty:
        break;
    }
    // Every outcome, rejected words included, redraws the tiles, entry and buttons from the game.
    ShowTiles(m_game.Tiles(), true);
    ShowEntry();
    UpdateButtons();
    if (m_game.Running())
        FocusEntry();
}

void SilbenjagdDialog::ReturnLetters()
{
    Play(sound::kLettersBack);
    m_game.ReturnLetters();
    ShowTiles(m_game.Tiles(), true);
    ShowEntry();
    UpdateButtons();
    if (m_game.Running())
        FocusEntry();
    SetStatus(t::kLettersBack);
}

void SilbenjagdDialog::Shuffle()
{
    // Nothing is played unless the game allows shuffling.
    if (!m_game.CanShuffle())
        return;
    m_game.Shuffle(m_random);
    Play(sound::kShuffle);
    ShowTiles(m_game.Tiles(), true);
    FocusEntry();
}

void SilbenjagdDialog::EndGame()
{
    if (!m_game.Running())
        return;
    StopCountdown();
    // The end sound depends on whether any word was found.
    Play(m_game.FoundCount() > 0 ? sound::kEndSomeFound : sound::kEndNoneFound);
    ShowGameOver();
    // The found words are replaced by the open ones, shown in red.
    ShowFoundList(m_game.OpenWords(), false);
}

// The game is over: the buttons return to their rest, the entry line closes.
void SilbenjagdDialog::ShowGameOver()
{
    // m_game.End() comes first so UpdateButtons reads the ended state; the entry stays enabled but
    // becomes read-only.
    m_game.End();
    m_entry->setReadOnly(true);
    UpdateButtons();
    SetStatus(t::kGameEnded);
}

void SilbenjagdDialog::OnCountdownTick()
{
    // An empty countdown means there is no time limit or it was already stopped; a false Tick
    // leaves the label as it is.
    if (!m_countdown || !m_countdown->Tick(m_clock.NowSeconds()))
        return;
    m_timeLimit->setText(FromCp1252(m_countdown->Text()));
    if (!m_countdown->Expired())
        return;
    StopCountdown();
    // Time can run out just after the last word was found.
    if (!m_game.Running())
        return;
    ShowGameOver();
    ShowFoundList(m_game.OpenWords(), false);
    Play(sound::kTimeUp);
    Message(FromUtf8(t::kTimeUp));
}

void SilbenjagdDialog::StopCountdown()
{
    m_countdownTimer.stop();
    // Resetting the optional makes any tick that is still queued return at once.
    m_countdown.reset();
}

// ---------------------------------------------------------------------------
// Showing

void SilbenjagdDialog::Play(int number) { PlayIf(m_settings.UseSound == 1, number); }

void SilbenjagdDialog::Message(const QString& text) { ShowMessage(this, text, MessageKind::Information); }

void SilbenjagdDialog::ShowTiles(const std::string& letters, bool clickable)
{
    // All old tiles are deleted and new ones are built, one per letter, every time the tiles
    // change.
    for (QPushButton* tile : m_tiles)
        delete tile;
    m_tiles.clear();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        auto* tile = new QPushButton(m_tileRow);
        tile->setObjectName(QStringLiteral("tile%1").arg(i));
        const QIcon icon = LetterIcon(letters[i]);
        // A letter without an icon falls back to showing its character as text.
        if (icon.isNull())
            tile->setText(FromCp1252(std::string(1, letters[i])));
        tile->setAccessibleName(FromCp1252(std::string(1, letters[i])));
        tile->setIcon(icon);
        tile->setIconSize(QSize(kTileSize, kTileSize));
        tile->setFixedSize(kTileSize, kTileSize);
        tile->setFlat(true);
        tile->setAutoDefault(false);
        tile->setFocusPolicy(Qt::NoFocus);  // the entry line is the keyboard's way
        if (clickable)
            connect(tile, &QPushButton::clicked, this, [this, i] { OnTileClicked(i); });
        // Child widgets created after the row is visible stay hidden unless shown.
        tile->show();
        m_tiles.push_back(tile);
    }
    LayOutTiles();
}

void SilbenjagdDialog::LayOutTiles()
{
    const int count = static_cast<int>(m_tiles.size());
    // Tile i sits at FirstTileLeft(row width, count) + i * kTileStep, 5 pixels down from the top
    // of the row.
    const int left = FirstTileLeft(m_tileRow->width(), count);
    for (int i = 0; i < count; ++i)
        m_tiles[static_cast<std::size_t>(i)]->move(left + i * kTileStep, (kTileRowHeight - kTileSize) / 2);
}

void SilbenjagdDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Re-centres the hand-placed tiles after the window's size changes.
    LayOutTiles();
}

void SilbenjagdDialog::ShowEntry() { m_entry->setText(FromCp1252(m_game.Entry())); }

void SilbenjagdDialog::ShowCounters()
{
    m_foundCount->setNum(m_game.FoundCount());
    m_total->setNum(m_game.Total());
    m_percent->setText(FromCp1252(m_game.Percent()));
}

void SilbenjagdDialog::ShowTimeLimit()
{
    m_timeLimit->setText(m_settings.UseDuration == 1 ? FromUtf8(t::kMinutes).arg(m_settings.Duration)
                                                     : FromUtf8(t::kUnlimited));
}

void SilbenjagdDialog::ShowFoundList(const std::vector<std::string>& words, bool running)
{
    m_found->clear();
    for (const std::string& word : words)
        m_found->addItem(FromCp1252(word));
    QPalette palette = m_found->palette();
    // The palette colours every item alike: green while running, red for the missed words after
    // the end.
    palette.setColor(QPalette::Text, running ? kRunningColour : kMissedColour);
    m_found->setPalette(palette);
    if (m_found->count() > 0)
        m_found->scrollToItem(m_found->item(m_found->count() - 1));
}

void SilbenjagdDialog::UpdateButtons()
{
    const bool running = m_game.Running();
    m_begin->setEnabled(!running);
    m_shuffle->setEnabled(m_game.CanShuffle());
    m_back->setEnabled(running);
    // Submit depends on CanSubmit, which is given the AnagramLimit minimum.
    m_submit->setEnabled(m_game.CanSubmit(m_settings.AnagramLimit));
    m_end->setEnabled(running);
    m_startWordAction->setEnabled(!running);
    m_moreAction->setEnabled(!running);
}

void SilbenjagdDialog::FocusEntry()
{
    m_entry->setFocus();
    // Puts the caret after the last letter.
    m_entry->setCursorPosition(static_cast<int>(m_entry->text().size()));
}

void SilbenjagdDialog::SetStatus(const char* text) { m_status->setText(FromUtf8(text)); }

void SilbenjagdDialog::reject()
{
    // Only a running game asks; answering No keeps the window open with focus back on the entry.
    if (m_game.Running()) {
        Play(sound::kAttention);
        if (ShowMessage(this, FromUtf8(t::kAskEndGame), MessageKind::Question) != kAnswerYes) {
            FocusEntry();
            return;
        }
    }
    playGameSound(sound::kStop);
    StopCountdown();
    // The search job is stopped before the settings are saved and the dialog closes.
    m_worker->Stop();
    SaveSilbenjagdSettings(m_settingsStore, m_settings);
    QDialog::reject();
}

}  // namespace quirlbax::ui
