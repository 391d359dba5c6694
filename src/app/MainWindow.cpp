/*
 * Runs the main window: it builds the panel and the menus, keeps the user's inputs in m_inputs,
 * starts and stops runs through m_controller, and shows what a run reports through the view
 * methods at the end of the file. The worker's updates arrive through m_queue and are shown by a
 * timer that drains the queue and adds result lines to the model under a time budget. While the
 * backlog is large, the timer holds the worker. A waiting close question also pauses the worker,
 * and closing during a run stops it before the settings are saved. Most handlers end by returning
 * the focus to the start string.
 */
#include "app/MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWindow>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/MainPanel.h"
#include "app/MainWindowTexts.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "app/ResultRanking.h"
#include "engine/DataDirectory.h"
#include "engine/TextRoutines.h"
#include "export/ExportCommands.h"
#include "export/ResultExport.h"
#include "kit/ConstructionKitDialog.h"
#include "games/HangmanDialog.h"
#include "games/SilbenjagdDialog.h"
#include "ranking/WordRanks.h"
#include "settings/OptionsDialog.h"
#include "tools/CategoryLookupDialog.h"
#include "tools/ResultSearchDialog.h"
#include "tools/ToolDialogs.h"
#include "tools/ToolTexts.h"
#include "tools/WildcardSearchDialog.h"
#include "tools/WordLookupDialog.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "ui/AboutDialog.h"
#include "ui/FileViewerDialog.h"
#include "ui/SplashWindow.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "ui/UpperCaseValidator.h"
#include "update/UpdateDialog.h"
#include "wordlist/WordListLoader.h"

namespace quirlbax::ui {

namespace {

using namespace std::chrono_literals;

// The smallest client size the window accepts. PlaceOnScreen also grows stored rectangles to at
// least this size.
constexpr int kMinimumWidth = 782;
constexpr int kMinimumHeight = 534;
// The size used before any stored rectangle is applied. It also stays the size when StorePosition
// is off.
constexpr int kDefaultWidth = 788;
constexpr int kDefaultHeight = 555;

// How often the worker's queued updates are shown, and how long one turn may
// spend adding result lines before the event loop gets its turn again.
constexpr auto kDrainInterval = 40ms;
// OnDrainTick passes this as a deadline to AddQueuedLines, so one tick adds lines for about 15 ms
// and then returns to the event loop.
constexpr auto kLineBudget = 15ms;
// Batches up to this size are added at once; bigger ones go in slices.
constexpr std::size_t kImmediateLines = 20000;
// A run can find lines faster than a sorted list takes them. While more than
// kBacklogHold lines wait, the worker is held at its next check, so they do
// not pile up in memory; it goes on when fewer than kBacklogGo are left.
constexpr std::size_t kBacklogHold = 400000;
// The gap between the two limits gives hysteresis. With 450000 lines waiting the worker is held,
// and it stays held until fewer than 100000 wait. It does not flip between paused and running on
// every tick.
constexpr std::size_t kBacklogGo = 100000;

// Converts to CP1252 and normalises the copy in place, keeping the characters that `allowed`
// permits. The start-string length and the exception field use different allowed sets.
std::string NormalizedCopy(const QString& text, std::string_view allowed)
{
    std::string normalized = ToCp1252(text);
    NormalizeTextDefault(normalized, allowed);
    return normalized;
}

// Dynamic word-length bounds from the start-string length and the depth.
std::pair<int, int> DynamicBounds(int length, int depth)
{
    // Below depth 2 a result is one word using the whole string, so both bounds equal the length.
    // For example, length 12 and depth 1 give {12, 12}.
    if (depth < 2)
        return {length, length};
    // The division is integer division and happens before the factor is applied, and the cast
    // truncates. Length 12 and depth 3 give 12/3 = 4, then 4 × 0.5556 ≈ 2.22, so the minimum is 2.
    // Length 7 and depth 4 give 1 × 0.5556, so the minimum is 0.
    const int minimum = static_cast<int>((length / depth) * 0.5555555555555556);
    // For these inputs the minimum does not exceed the length, so the upper bound is the start
    // length. With length 12 and depth 3 the result is {2, 12}.
    return {minimum, std::max(length, minimum)};
}

// A stored rectangle that no longer lies on any screen (a monitor was
// removed, the resolution shrank) is moved back onto the primary screen.
QRect PlaceOnScreen(QRect wanted)
{
    // The size is grown first, so the visibility test and the fallback placement both use the size
    // the window will really get.
    wanted.setSize(wanted.size().expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
    // Only the top-left strip counts, at most 200 wide and 30 high, where the title bar lies. It
    // counts as reachable if at least 50 × 20 of it lies in some screen's available area.
    const QRect titleStrip(wanted.topLeft(), QSize(std::min(wanted.width(), 200), 30));
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect visible = screen->availableGeometry().intersected(titleStrip);
        if (visible.width() >= 50 && visible.height() >= 20)
            return wanted;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen there is nowhere to move the rectangle, so it is kept as stored.
    if (!primary)
        return wanted;
    const QRect area = primary->availableGeometry();
    // The size is first limited to the primary screen's area, then grown back to the minimum. On a
    // screen smaller than 782 × 534 the window is still larger than the area.
    QRect placed(QPoint(0, 0), wanted.size().boundedTo(area.size()).expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
    placed.moveCenter(area.center());
    // After centring, the top-left corner is pushed back inside the area. For example, in a 1024 ×
    // 768 area at 0,0, a stored 1200 × 900 window is bounded to 1024 × 768 and lands at 0,0. Its
    // title bar cannot end up above or left of the screen.
    placed.moveTopLeft(QPoint(std::max(placed.left(), area.left()), std::max(placed.top(), area.top())));
    return placed;
}

}  // namespace

// The controller works on the store, the update queue and the clock by reference. The ranking is
// given the word-rank file from the data directory.
MainWindow::MainWindow(OptionValues& options, SettingsStore& settings, std::string dataDirectory, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      m_options(options),
      m_settings(settings),
      m_dataDirectory(std::move(dataDirectory)),
      m_store(options),
      m_queue(*this),
      m_controller(m_store, options, m_queue, m_clock, StandardListPath()),
      m_results(new ResultListModel(this)),
      m_ranking(new ResultRanking(m_results, (std::filesystem::path(m_dataDirectory) / WordRanks::kFileName).string(),
                                  this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(FromUtf8(texts::kTitle));
    setWindowIcon(ApplicationIcon());
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kDefaultWidth, kDefaultHeight);
    setSizeGripEnabled(true);
    // The 11-pixel font is set before the panel is created, so the panel's controls inherit it,
    // and its fixed pixel layout is sized for it.
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);

    // The panel must exist before BuildMenus and ConnectControls, which both use its controls.
    // BuildMenus must run before WriteFields, which sets m_fullSpeedAction.
    m_panel = new MainPanel(m_results, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel);
    BuildMenus();
    ConnectControls();

    // One validator, owned by the window, serves all three text fields.
    auto* upperCase = new UpperCaseValidator(this);
    m_panel->startString->setValidator(upperCase);
    m_panel->presets->setValidator(upperCase);
    m_panel->exceptions->setValidator(upperCase);

    // The window's own settings and the category switches.
    LoadMainWindowSettings(m_settings, m_inputs, m_options);
    // Shows the loaded inputs in the controls. Setting the texts programmatically does not emit
    // textEdited, so the two calls below compute the length, the Start button and the exception
    // check by hand.
    WriteFields();
    ShowWordList();
    ShowCategories();
    // Sets m_restoredFrame here. ShowAtStart corrects it once the frame margins are known.
    if (m_options.StorePosition == 1)
        RestoreWindowRectangle();
    ShowSwitches();
    StartStringChanged(m_panel->startString->currentText());
    OnExceptionsEdited(m_panel->exceptions->text());

    // Starting values of the run figures; Reset writes the same values when ResetAll is on.
    for (QLabel* zero : {m_panel->candidateCount, m_panel->anagramCount, m_panel->longestCandidate,
                         m_panel->combinations, m_panel->wordCount, m_panel->longestWord})
        zero->setText(QStringLiteral("0"));
    m_panel->deepestDepth->setText(QStringLiteral("1"));
    m_panel->hitRate->setText(QStringLiteral("0.00"));
    m_panel->processed->setText(QStringLiteral("0.00"));
    m_panel->duration->setText(QStringLiteral("00:00:00"));
    m_panel->progress->setValue(0);
    // Stop stays off until a run enables it through EnableCommand.
    m_panel->stop->setEnabled(false);
    ShowLimitIndicators();
    UpdateToolMenus();
    SetUpTooltips();
    SetStatus(status::kReady);

    // Setting the action checked in WriteFields emits toggled only when its state changes. This
    // call also covers a loaded FullSpeed of 0, where no signal came.
    m_controller.SetFullSpeed(m_inputs.FullSpeed != 0);
    // The timer is not started here. StartSearch starts it for a run, and AddResultLines starts it
    // when lines are queued.
    m_drainTimer.setInterval(kDrainInterval);
    connect(&m_drainTimer, &QTimer::timeout, this, &MainWindow::OnDrainTick);
    // The end of a run shows at once, not up to a drain interval later.
    m_queue.SetWakeUp([this] {
        PostQueued(this, [this] {
            if (m_drainTimer.isActive())
                OnDrainTick();
        });
    });
}

// The controller stops and joins the worker when it is destroyed, which happens after this body.
// Until then the queue must not reach the window any more.
MainWindow::~MainWindow()
{
    // The result list search goes first: it still writes the status line.
    delete m_resultSearch;
    // From here on the worker can no longer reach the window; the controller
    // stops and joins it when it goes.
    m_drainTimer.stop();
    m_queue.Disconnect();
}

void MainWindow::CheckForWordListUpdate(QWidget* owner)
{
    // The update host installs into the user's data directory when there is one, else into the
    // program's data directory.
    std::string installDirectory = UserDataDirectory();
    if (installDirectory.empty())
        installDirectory = m_dataDirectory;
    const update::UpdateHost host{m_store, m_settings, StandardListPath(), installDirectory};
    // After a successful update the controller is given the path again, because StandardListPath
    // prefers the user's updated copy once it exists.
    if (update::RunWordListUpdate(owner, host))
        m_controller.SetStandardListPath(StandardListPath());
}

void MainWindow::ShowAtStart()
{
    // The splash is shown over the window before the window itself appears.
    SplashWindow::ShowOver(this);
    if (m_options.Maximize == 1)
        showMaximized();
    else
        show();
    // m_restoredFrame is the outer frame. Once the window is shown, the frame margins are known,
    // so the inner geometry is the frame minus the margins. A maximised window keeps its maximised
    // geometry.
    if (m_restoredFrame.isValid() && !isMaximized())
        setGeometry(m_restoredFrame.marginsRemoved(FrameMargins()));
    FocusStartString();
}

void MainWindow::BuildMenus()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // The menu bar goes into the window's layout, so it sits above the panel and takes no space
    // from it.
    layout()->setMenuBar(menuBar);

    // Each action gets an object name as it is created.
    auto addAction = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu* file = menuBar->addMenu(QStringLiteral("&Datei"));
    m_copyAction = addAction(file, "copyAction", QStringLiteral("Ergebnisse in Zwischenablage &kopieren"));
    m_exportAction = addAction(file, "exportAction", QStringLiteral("Ergebnisse &exportieren..."));
    file->addSeparator();
    QAction* quit = addAction(file, "quitAction", QStringLiteral("&Beenden"));
    connect(m_copyAction, &QAction::triggered, this, &MainWindow::CopyResults);
    connect(m_exportAction, &QAction::triggered, this, &MainWindow::ExportResults);
    // Quit goes through close(), so closeEvent and its question during a run apply to it as well.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar->addMenu(QStringLiteral("&Bearbeiten"));
    connect(addAction(edit, "findAction", QStringLiteral("Ergebnisliste &durchsuchen...")), &QAction::triggered, this,
            &MainWindow::OpenResultSearch);
    QAction* rework = addAction(edit, "reworkAction", QStringLiteral("&Nachbearbeiten mit Anagramm-Baukasten..."));
    connect(rework, &QAction::triggered, this, &MainWindow::OpenKitForMarkedLine);

    QMenu* options = menuBar->addMenu(QStringLiteral("O&ptionen"));
    m_fullSpeedAction = addAction(options, "fullSpeedAction", QStringLiteral("&Laufzeit optimieren (100% Systemauslastung)"));
    m_fullSpeedAction->setCheckable(true);
    m_optionsAction = addAction(options, "optionsAction", QStringLiteral("Weitere &Optionen..."));
    connect(m_optionsAction, &QAction::triggered, this, &MainWindow::OpenOptions);
    // The setting takes effect at once, also during a run, and reaches the saved inputs through
    // m_inputs.
    connect(m_fullSpeedAction, &QAction::toggled, this, [this](bool on) {
        m_inputs.FullSpeed = on ? 1 : 0;
        m_controller.SetFullSpeed(on);
    });

    QMenu* extras = menuBar->addMenu(QStringLiteral("E&xtras"));
    m_lookupWordAction = addAction(extras, "lookupWordAction", QStringLiteral("&Begriff nachschlagen..."));
    m_lookupCategoryAction = addAction(extras, "lookupCategoryAction", QStringLiteral("&Kategorie nachschlagen..."));
    QAction* wildcardAction = addAction(extras, "wildcardAction", QStringLiteral("&Wildcard-Suche..."));
    connect(m_lookupWordAction, &QAction::triggered, this, [this] {
        // RunModalTool makes sure the word list is loaded first. The word lookup starts from the
        // text currently in the start-string box.
        RunModalTool([this](const ToolContext& context) {
            WordLookupDialog(context, m_panel->startString->currentText(), this).exec();
        });
    });
    connect(m_lookupCategoryAction, &QAction::triggered, this, [this] {
        RunModalTool([this](const ToolContext& context) { CategoryLookupDialog(context, this).exec(); });
    });
    connect(wildcardAction, &QAction::triggered, this, [this] {
        RunModalTool([this](const ToolContext& context) { WildcardSearchDialog(context, this).exec(); });
    });
    QAction* kit = addAction(extras, "kitAction", QStringLiteral("&Anagramm-Baukasten..."));
    connect(kit, &QAction::triggered, this, &MainWindow::OpenKitFromMenu);
    QMenu* games = extras->addMenu(QStringLiteral("&Spiele"));
    connect(addAction(games, "hangmanAction", QStringLiteral("&Hangman")), &QAction::triggered, this, [this] {
        RunModalTool([this](const ToolContext&) {
            // The games take the store, the settings and the clock directly rather than the tool
            // context, and show tips only when ShowTips is 1.
            HangmanDialog(m_store, m_settings, m_clock, m_options.ShowTips == 1, this).exec();
        });
    });
    connect(addAction(games, "silbenjagdAction", QStringLiteral("&Silbenjagd")), &QAction::triggered, this, [this] {
        RunModalTool([this](const ToolContext&) {
            SilbenjagdDialog(m_store, m_settings, m_clock, m_options.ShowTips == 1, this).exec();
        });
    });

    QMenu* help = menuBar->addMenu(QStringLiteral("&?"));
    connect(addAction(help, "helpFilesAction", QStringLiteral("&Hilfedateien ansehen")), &QAction::triggered, this,
            &MainWindow::OpenFileViewer);
    connect(addAction(help, "aboutAction", QStringLiteral("&Info über Quirlbax")), &QAction::triggered, this,
            &MainWindow::OpenAbout);

    // The result list menu, opened by a right click on the result lines.
    m_resultMenu = new QMenu(this);
    // The list is captured by pointer. The list and the window live as long as the lambdas, which
    // belong to the window's actions.
    m_resultMenu->setObjectName(QStringLiteral("resultMenu"));
    ResultListView* list = m_panel->resultList;
    connect(addAction(m_resultMenu, "markAllAction", QStringLiteral("Alles markieren")), &QAction::triggered, this,
            [list] { list->MarkAll(true); });
    connect(addAction(m_resultMenu, "unmarkAllAction", QStringLiteral("Alle Markierungen aufheben")),
            &QAction::triggered, this, [list] { list->MarkAll(false); });
    m_resultMenu->addSeparator();
    connect(addAction(m_resultMenu, "removeMarkedAction", QStringLiteral("Markierte Einträge entfernen")),
            &QAction::triggered, this, [this, list] {
                // Removing lines leaves the focus on the list, so it is returned to the start
                // string.
                list->RemoveMarked();
                FocusStartString();
            });
    connect(addAction(m_resultMenu, "removeUnmarkedAction", QStringLiteral("Nicht markierte Einträge entfernen")),
            &QAction::triggered, this, [this, list] {
                list->RemoveUnmarked();
                FocusStartString();
            });
    m_resultMenu->addSeparator();
    // The group makes the two order choices exclusive. ShowResultMenu sets the checked one from
    // RankResults before each popup.
    auto* order = new QActionGroup(this);
    m_rankAction = addAction(m_resultMenu, "rankAction", QStringLiteral("Natürlichste zuerst"));
    m_listOrderAction = addAction(m_resultMenu, "listOrderAction", QStringLiteral("Ursprüngliche Reihenfolge"));
    for (QAction* action : {m_rankAction, m_listOrderAction}) {
        action->setCheckable(true);
        order->addAction(action);
    }
    // triggered is not emitted by setChecked, so the sync in ShowResultMenu does not re-rank. Only
    // a user's choice calls SetRankResults.
    connect(m_rankAction, &QAction::triggered, this, [this] { SetRankResults(true); });
    connect(m_listOrderAction, &QAction::triggered, this, [this] { SetRankResults(false); });
    m_resultMenu->addSeparator();
    QAction* menuRework =
        addAction(m_resultMenu, "menuReworkAction", QStringLiteral("Nachbearbeiten mit Anagramm-Baukasten..."));
    connect(menuRework, &QAction::triggered, this, &MainWindow::OpenKitForMarkedLine);
    m_resultMenu->addSeparator();
    connect(addAction(m_resultMenu, "menuFindAction", QStringLiteral("Ergebnisliste durchsuchen...")),
            &QAction::triggered, this, &MainWindow::OpenResultSearch);
    m_resultMenu->addSeparator();
    connect(addAction(m_resultMenu, "menuCopyAction", QStringLiteral("Ergebnisse in Zwischenablage kopieren")),
            &QAction::triggered, this, &MainWindow::CopyResults);
    connect(addAction(m_resultMenu, "menuExportAction", QStringLiteral("Ergebnisse exportieren...")),
            &QAction::triggered, this, &MainWindow::ExportResults);
}

void MainWindow::ConnectControls()
{
    // Wires the panel's buttons, fields, switches and result list to the window's handlers.
    MainPanel& p = *m_panel;
    connect(p.start, &QPushButton::clicked, this, &MainWindow::StartSearch);
    connect(p.stop, &QPushButton::clicked, this, &MainWindow::StopSearch);
    connect(p.reset, &QPushButton::clicked, this, &MainWindow::Reset);
    connect(p.quit, &QPushButton::clicked, this, &QWidget::close);
    connect(p.copy, &QPushButton::clicked, this, &MainWindow::CopyResults);
    connect(p.exportResults, &QPushButton::clicked, this, &MainWindow::ExportResults);
    connect(p.find, &QPushButton::clicked, this, &MainWindow::OpenResultSearch);
    connect(p.options, &QPushButton::clicked, this, &MainWindow::OpenOptions);

    // textEdited fires only when the user types, and activated only when a list entry is chosen.
    // Programmatic setEditText calls in WriteFields, WriteInputs and TakeStartString never reach
    // OnStartStringEdited.
    connect(p.startString->lineEdit(), &QLineEdit::textEdited, this, &MainWindow::OnStartStringEdited);
    connect(p.startString, &QComboBox::activated, this,
            [this](int index) { OnStartStringEdited(m_panel->startString->itemText(index)); });
    connect(p.exceptions, &QLineEdit::textEdited, this, &MainWindow::OnExceptionsEdited);
    // valueChanged fires for programmatic setValue as well. For that reason both handlers check
    // m_writingFields.
    connect(p.maxDepth, &QSpinBox::valueChanged, this, &MainWindow::OnDepthChanged);
    connect(p.maxWordLen, &QSpinBox::valueChanged, this, &MainWindow::OnMaxWordLenChanged);
    connect(p.fullAnagramMode, &QRadioButton::clicked, this, &MainWindow::FocusStartString);
    connect(p.candidateMode, &QRadioButton::clicked, this, &MainWindow::FocusStartString);

    connect(p.disableExceptions, &QToolButton::clicked, this, &MainWindow::ToggleDisableExceptions);
    connect(p.disableObligates, &QToolButton::clicked, this, &MainWindow::ToggleDisableObligates);
    connect(p.holdExceptions, &QToolButton::clicked, this, &MainWindow::ToggleHoldExceptions);
    connect(p.holdObligates, &QToolButton::clicked, this, &MainWindow::ToggleHoldObligates);
    // The index i matches the order in CategoryFlag, so button i toggles option flag i.
    const IndicatorButton* categories[] = {p.femaleNames, p.maleNames, p.anglicisms, p.acronyms, p.places};
    for (int i = 0; i < 5; ++i)
        connect(categories[i], &QToolButton::clicked, this, [this, i] { ToggleCategory(i); });
    connect(p.allCategories, &QToolButton::clicked, this, &MainWindow::ToggleAllCategories);

    connect(p.resultList, &QWidget::customContextMenuRequested, this, &MainWindow::ShowResultMenu);
    connect(p.resultList, &ResultListView::copyRequested, this, &MainWindow::CopyResults);
    // The start string box hands its keys on to its text field, past any
    // filter of that field, so the box is watched as well.
    for (QWidget* field : std::initializer_list<QWidget*>{p.startString, p.startString->lineEdit(), p.presets, p.exceptions})
        field->installEventFilter(this);
    // Focus follows the pointer: it goes back to the start string once the
    // pointer has left the list it was given to.
    connect(p.resultList, &ResultListView::pointerLeft, this, [this] {
        // The focus moves back only if the list had it, so a field the user clicked in the
        // meantime keeps it.
        if (m_panel->resultList->hasFocus())
            FocusStartString();
    });
}

// Alt plus the letter of a disabled button reaches the text field that has
// the focus; it must not type the letter there. Ctrl+Alt stays: on some
// keyboards that is AltGr, which types characters such as @.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // A key press with Alt but without Ctrl whose text starts with a printable character is
        // consumed. Returning true stops delivery to the field, while menu and button mnemonics
        // still work. All other events go on to QDialog.
        if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key->text().isEmpty() &&
            key->text().front().isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MainWindow::SetUpTooltips()
{
    MainPanel& p = *m_panel;
    // Each entry gives one tooltip text to a control and, where it has one, its caption label. The
    // result list's tip goes on its viewport, where the pointer rests over the lines.
    const std::pair<std::vector<QWidget*>, const char*> tips[] = {
        {{p.startString}, texts::kTipStartString},
        {{p.presets}, texts::kTipPresets},
        {{p.exceptions}, texts::kTipExceptions},
        {{p.fullAnagramMode}, texts::kTipFullAnagrams},
        {{p.candidateMode}, texts::kTipCandidates},
        {{p.minWordLen, p.minWordLenLabel}, texts::kTipMinWordLen},
        {{p.maxWordLen, p.maxWordLenLabel}, texts::kTipMaxWordLen},
        {{p.maxDepth, p.maxDepthLabel}, texts::kTipMaxDepth},
        {{p.start}, texts::kTipStart},
        {{p.stop}, texts::kTipStop},
        {{p.reset}, texts::kTipReset},
        {{p.quit}, texts::kTipQuit},
        {{p.resultList->viewport()}, texts::kTipResultList},
        {{p.candidateCount, p.candidateCountLabel}, texts::kTipCandidateCount},
        {{p.anagramCount, p.anagramCountLabel}, texts::kTipAnagramCount},
        {{p.longestCandidate, p.longestCandidateLabel}, texts::kTipLongestCandidate},
        {{p.deepestDepth, p.deepestDepthLabel}, texts::kTipDeepestDepth},
        {{p.combinations, p.combinationsLabel}, texts::kTipCombinations},
        {{p.hitRate, p.hitRateLabel}, texts::kTipHitRate},
        {{p.wordCount, p.wordCountLabel}, texts::kTipWordCount},
        {{p.longestWord, p.longestWordLabel}, texts::kTipLongestWord},
        {{p.find}, texts::kTipFind},
        {{p.exportResults}, texts::kTipExport},
        {{p.copy}, texts::kTipCopy},
        {{p.options}, texts::kTipOptions},
    };
    // All tips are registered once. Later only SetShown switches them, from ShowTips here and in
    // OpenOptions, and off while a modal tool is open.
    for (const auto& [widgets, text] : tips)
        for (QWidget* widget : widgets)
            m_tooltips.Add(widget, FromUtf8(text));
    m_tooltips.SetShown(m_options.ShowTips == 1);
}

// ---------------------------------------------------------------------------
// Fields

void MainWindow::ReadFields()
{
    MainPanel& p = *m_panel;
    // Copies the controls into m_inputs as UTF-8 for saving. The four switch flags are not read
    // here; the Toggle methods keep them in m_inputs directly.
    m_inputs.Word = ToUtf8(p.startString->currentText());
    m_inputs.Obligates = ToUtf8(p.presets->text());
    m_inputs.Exceptions = ToUtf8(p.exceptions->text());
    m_inputs.MinWordLen = p.minWordLen->value();
    m_inputs.MaxWordLen = p.maxWordLen->value();
    m_inputs.MaxDepth = p.maxDepth->value();
    // ShowAnagrams is 1 when candidate mode is chosen and 0 for full anagrams.
    m_inputs.ShowAnagrams = p.candidateMode->isChecked() ? 1 : 0;
    m_inputs.FullSpeed = m_fullSpeedAction->isChecked() ? 1 : 0;
}

void MainWindow::WriteFields()
{
    MainPanel& p = *m_panel;
    // While this flag is set, OnDepthChanged and OnMaxWordLenChanged ignore the setValue calls
    // below. Without it, writing a lower maximum after the minimum would pull the minimum down,
    // and a depth change would overwrite the stored lengths with dynamic ones.
    m_writingFields = true;
    // Stored texts are forced to upper case when shown, the same case the validators keep for
    // typed text.
    p.startString->setEditText(ForceUpperCase(FromUtf8(m_inputs.Word)));
    p.presets->setText(ForceUpperCase(FromUtf8(m_inputs.Obligates)));
    p.exceptions->setText(ForceUpperCase(FromUtf8(m_inputs.Exceptions)));
    p.minWordLen->setValue(m_inputs.MinWordLen);
    p.maxWordLen->setValue(m_inputs.MaxWordLen);
    p.maxDepth->setValue(m_inputs.MaxDepth);
    (m_inputs.ShowAnagrams == 1 ? p.candidateMode : p.fullAnagramMode)->setChecked(true);
    m_fullSpeedAction->setChecked(m_inputs.FullSpeed != 0);
    m_writingFields = false;
}

// ---------------------------------------------------------------------------
// Start string, exceptions, limits

void MainWindow::OnStartStringEdited(const QString& text)
{
    // During a run a typed change is undone at once. The signals stay blocked while the remembered
    // start string is put back.
    if (IsSearchActive()) {
        // The run's start string stays as it was while the run lasts.
        const QSignalBlocker blocker(m_panel->startString);
        m_panel->startString->setEditText(m_rememberedStart);
        return;
    }
    StartStringChanged(text);
}

void MainWindow::StartStringChanged(const QString& text)
{
    // The length shown and used for the limits is that of the normalised CP1252 copy, not of the
    // typed text.
    m_startLength = static_cast<int>(NormalizedCopy(text, kAllowNothing).size());
    m_panel->length->setText(QString::number(m_startLength));
    // Marks the text as new. The next started run then remembers it for the history and for file
    // names; runs with unchanged text keep the earlier one.
    m_historyFlag = true;
    UpdateStartButton();
    // With dynamic limits, the bounds follow the new length at the current depth.
    if (m_options.DynamicLimits == 1)
        ApplyDynamicLimits(m_panel->maxDepth->value());
}

// The exceptions are normalised as they are typed; the caret keeps its
// distance from the end of the text.
void MainWindow::OnExceptionsEdited(const QString& text)
{
    QLineEdit* field = m_panel->exceptions;
    const QString normalized = FromCp1252(NormalizedCopy(text, kAllowExceptionChars));
    if (normalized != text) {
        // The caret keeps its distance from the end. For example, 6 characters with the caret at 4
        // leave 2 from the end; if normalising leaves 5 characters, the caret goes to 3, and it
        // never goes below 0.
        const int fromEnd = static_cast<int>(text.size()) - field->cursorPosition();
        field->setText(normalized);
        field->setCursorPosition(std::max(0, static_cast<int>(normalized.size()) - fromEnd));
    }
    // Valid means empty or holding at least one letter A to Z. Other allowed characters alone make
    // it invalid, and Start is then disabled unless the exceptions are switched off.
    m_exceptionsValid = normalized.isEmpty() ||
                        std::any_of(normalized.begin(), normalized.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    UpdateStartButton();
}

void MainWindow::OnDepthChanged(int depth)
{
    // A depth of 0 is treated as 1 for the bounds. Values written by WriteFields are ignored here.
    if (!m_writingFields && m_options.DynamicLimits == 1)
        ApplyDynamicLimits(std::max(depth, 1));
}

void MainWindow::OnMaxWordLenChanged(int maximum)
{
    // This acts only when the user lowers the maximum below the minimum. The minimum is then
    // pulled down to the new maximum, but not below 1. For example, with a minimum of 5, setting
    // the maximum to 3 makes the minimum 3.
    if (m_writingFields || maximum >= m_panel->minWordLen->value())
        return;
    m_writingFields = true;
    m_panel->minWordLen->setValue(std::max(maximum, 1));
    m_writingFields = false;
}

void MainWindow::ApplyDynamicLimits(int depth)
{
    // Both values are written under the flag, the maximum first. For length 12 and depth 3 this
    // sets the maximum to 12 and the minimum to 2.
    const auto [minimum, maximum] = DynamicBounds(m_startLength, depth);
    m_writingFields = true;
    m_panel->maxWordLen->setValue(maximum);
    m_panel->minWordLen->setValue(minimum);
    m_writingFields = false;
}

void MainWindow::UpdateStartButton()
{
    // During a run the controller governs Start through EnableCommand, so its state is left alone
    // here.
    if (IsSearchActive())
        return;
    const bool exceptionsOk = m_inputs.DisableExceptions == 1 || m_exceptionsValid;
    // Start needs a non-empty start string and either valid exceptions or exceptions switched off.
    // For example, length 0 keeps it off whatever the exceptions hold.
    m_panel->start->setEnabled(m_startLength > 0 && exceptionsOk);
}

// The drop-down list holds every start string a run was started with,
// sorted, each once (ignoring case); the blank placeholder goes.
void MainWindow::UpdateStartHistory()
{
    StartStringBox* box = m_panel->startString;
    // With signals blocked, changing the items cannot emit activated and send an entry back
    // through OnStartStringEdited.
    const QSignalBlocker blocker(box);
    const QString shown = box->currentText();
    // Changing the list clears the field's marking; the start string stays
    // marked, so typing replaces it.
    QLineEdit* edit = box->lineEdit();
    // The marking is read before the list changes, because changing the list clears it.
    const int selectionStart = edit->selectionStart();
    const int selectionLength = static_cast<int>(edit->selectedText().size());
    // Removes the blank entry that StartStringBox::showPopup adds to an empty list.
    if (box->count() > 0 && box->itemText(0) == QStringLiteral(" "))
        box->removeItem(0);
    // Qt::MatchFixedString compares without case. The insertion point is found by a
    // case-insensitive comparison, which keeps the list sorted. For example, with ANNA and OTTO
    // present, HANS goes in at position 1.
    if (box->findText(m_rememberedStart, Qt::MatchFixedString) < 0) {
        int position = 0;
        while (position < box->count() &&
               box->itemText(position).compare(m_rememberedStart, Qt::CaseInsensitive) < 0)
            ++position;
        box->insertItem(position, m_rememberedStart);
    }
    // Deselecting the item and writing the text back keeps what the field showed, rather than the
    // text of the item just inserted.
    box->setCurrentIndex(-1);
    box->setEditText(shown);
    if (selectionStart >= 0)
        edit->setSelection(selectionStart, selectionLength);
}

// ---------------------------------------------------------------------------
// Switches and categories

void MainWindow::ToggleDisableExceptions()
{
    // Switching exceptions off is refused during a run. The hold switches below can be toggled at
    // any time.
    if (IsSearchActive())
        return;
    m_inputs.DisableExceptions = m_inputs.DisableExceptions == 1 ? 0 : 1;
    ShowSwitches();
    // Switching exceptions off or on changes whether invalid exceptions block Start.
    UpdateStartButton();
    if (m_inputs.DisableExceptions == 1) {
        FocusStartString();
    } else {
        m_panel->exceptions->setFocus();
        m_panel->exceptions->selectAll();
    }
}

void MainWindow::ToggleDisableObligates()
{
    if (IsSearchActive())
        return;
    // Refused during a run. When the presets come back on, that field gets the focus with its text
    // selected.
    m_inputs.DisableObligates = m_inputs.DisableObligates == 1 ? 0 : 1;
    ShowSwitches();
    if (m_inputs.DisableObligates == 1) {
        FocusStartString();
    } else {
        m_panel->presets->setFocus();
        m_panel->presets->selectAll();
    }
}

void MainWindow::ToggleHoldExceptions()
{
    // The hold flags are read by Reset, which keeps held texts instead of clearing them.
    m_inputs.HoldExceptions = m_inputs.HoldExceptions == 1 ? 0 : 1;
    ShowSwitches();
    FocusStartString();
}

void MainWindow::ToggleHoldObligates()
{
    m_inputs.HoldObligates = m_inputs.HoldObligates == 1 ? 0 : 1;
    ShowSwitches();
    FocusStartString();
}

void MainWindow::ShowSwitches()
{
    MainPanel& p = *m_panel;
    p.disableExceptions->SetOn(m_inputs.DisableExceptions == 1);
    p.disableObligates->SetOn(m_inputs.DisableObligates == 1);
    p.holdExceptions->SetOn(m_inputs.HoldExceptions == 1);
    p.holdObligates->SetOn(m_inputs.HoldObligates == 1);
    // Each text field is disabled while its disable switch is on.
    p.exceptions->setEnabled(m_inputs.DisableExceptions != 1);
    p.presets->setEnabled(m_inputs.DisableObligates != 1);
}

namespace {

// Maps 0 to 4 to the option flags in button order: female names, male names, anglicisms, acronyms,
// places. Callers pass only indices in that range.
std::int32_t* CategoryFlag(OptionValues& options, int category)
{
    std::int32_t* flags[] = {&options.UseFemaleNames, &options.UseMaleNames, &options.UseAnglicisms,
                             &options.UseAcronyms, &options.UsePlaces};
    return flags[category];
}

}  // namespace

void MainWindow::ToggleCategory(int category)
{
    // Categories cannot be changed during a run or while an own word list is used. ShowCategories
    // shows them as unavailable then.
    if (IsSearchActive() || m_options.UsesOwnList())
        return;
    std::int32_t& flag = *CategoryFlag(m_options, category);
    flag = flag == 1 ? 0 : 1;
    ShowCategories();
}

void MainWindow::ToggleAllCategories()
{
    if (IsSearchActive() || m_options.UsesOwnList())
        return;
    // If all five are on, they are all switched off; otherwise all are switched on. For example,
    // with three on, one click turns all five on.
    bool allOn = true;
    for (int i = 0; i < 5; ++i)
        allOn = allOn && *CategoryFlag(m_options, i) == 1;
    for (int i = 0; i < 5; ++i)
        *CategoryFlag(m_options, i) = allOn ? 0 : 1;
    ShowCategories();
}

void MainWindow::ShowCategories()
{
    MainPanel& p = *m_panel;
    IndicatorButton* indicators[] = {p.femaleNames, p.maleNames, p.anglicisms, p.acronyms, p.places};
    const bool ownList = m_options.UsesOwnList();
    int on = 0;
    for (int i = 0; i < 5; ++i) {
        const bool categoryOn = *CategoryFlag(m_options, i) == 1;
        on += categoryOn ? 1 : 0;
        // With an own list every category button shows as unavailable and is disabled, whatever
        // its flag holds.
        indicators[i]->SetState(ownList ? IndicatorState::Unavailable
                                        : (categoryOn ? IndicatorState::On : IndicatorState::Off));
        indicators[i]->setEnabled(!ownList);
    }
    // The "Alle" button shows On for five, Off for none and Mixed for one to four categories on.
    p.allCategories->SetState(ownList    ? IndicatorState::Unavailable
                              : on == 5 ? IndicatorState::On
                              : on == 0 ? IndicatorState::Off
                                        : IndicatorState::Mixed);
    p.allCategories->setEnabled(!ownList);
}

QString MainWindow::ShortenListPath(const QString& path)
{
    // Paths up to 50 characters are shown whole.
    if (path.size() <= 50)
        return path;
    auto isSeparator = [](QChar c) { return c == u'\\' || c == u'/'; };
    const auto first = std::find_if(path.begin(), path.end(), isSeparator);
    const auto last = std::find_if(path.rbegin(), path.rend(), isSeparator);
    // A path without a separator, or with a single one (first and last coincide), is returned
    // whole even when long.
    if (first == path.end())
        return path;
    const qsizetype firstIndex = first - path.begin();
    const qsizetype lastIndex = path.size() - 1 - (last - path.rbegin());
    if (firstIndex >= lastIndex)
        return path;
    return path.left(firstIndex + 1) + QStringLiteral(" ... ") + path.mid(lastIndex);
}

void MainWindow::ShowWordList()
{
    MainPanel& p = *m_panel;
    bool warning = false;
    // The warning is shown only when an own list is chosen without a path.
    if (!m_options.UsesOwnList()) {
        p.wordListName->setText(FromUtf8(texts::kStandardListName));
    } else if (m_options.WordlistPath.empty()) {
        p.wordListName->setText(FromUtf8(texts::kNoListPath));
        warning = true;
    } else {
        p.wordListName->setText(ShortenListPath(FromUtf8(m_options.WordlistPath)));
    }
    p.wordListWarning->setVisible(warning);
    // The word figures are reset when the list changes. EnsureWordList and the run show the real
    // figures through SetNumber after loading.
    p.wordCount->setText(QStringLiteral("0"));
    p.longestWord->setText(QStringLiteral("0"));
}

void MainWindow::ShowLimitIndicators()
{
    // Each indicator is visible exactly while its option is 1.
    m_panel->durationLimit->setVisible(m_options.UseMaxDuration == 1);
    m_panel->dynamicLimits->setVisible(m_options.DynamicLimits == 1);
    m_panel->amountLimit->setVisible(m_options.UseMaxAmount == 1);
}

// ---------------------------------------------------------------------------
// Search

void MainWindow::StartSearch()
{
    MainPanel& p = *m_panel;
    // Enter and other shortcuts may call this with Start disabled or during a run; both cases are
    // ignored.
    if (!p.start->isEnabled() || IsSearchActive())
        return;
    // m_inputs is refreshed for saving. The engine gets the texts as CP1252 straight from the
    // controls, and the limits as unsigned values.
    ReadFields();
    const QString entered = p.startString->currentText();
    SearchInputs inputs;
    inputs.startString = ToCp1252(entered);
    inputs.presets = ToCp1252(p.presets->text());
    inputs.exceptions = ToCp1252(p.exceptions->text());
    inputs.minWordLen = static_cast<unsigned>(m_inputs.MinWordLen);
    inputs.maxWordLen = static_cast<unsigned>(m_inputs.MaxWordLen);
    inputs.maxDepth = static_cast<unsigned>(m_inputs.MaxDepth);
    inputs.showAnagrams = m_inputs.ShowAnagrams;
    inputs.disableObligates = m_inputs.DisableObligates == 1;
    inputs.disableExceptions = m_inputs.DisableExceptions == 1;

    // listGiven is false only when an own list is chosen without a path. Then the start string is
    // not remembered and the flag stays set for the next attempt.
    const bool listGiven = !(m_options.UsesOwnList() && m_options.WordlistPath.empty());
    if (listGiven && m_historyFlag) {
        m_rememberedStart = entered;
        m_historyFlag = false;
    }
    // What the last run still had on its way must not land in the new one.
    m_queue.Drain();
    // An empty store means this run's worker loads the list. EnsureWordList refuses tools until
    // SetNumber reports the word count.
    m_runLoadsWordList = m_store.GetEntryCount() == 0;
    const StartOutcome outcome = m_controller.StartSearch(inputs);
    // Without a list path nothing started, so the history and the export name stay as they were.
    if (outcome == StartOutcome::NoWordListPath)
        return;
    UpdateStartHistory();
    // m_lastRunStart is the export name and the kit's export name. It is the remembered string,
    // which stays the same while the text is unchanged.
    m_lastRunStart = m_rememberedStart;
    // Other outcomes still update the history, but only a started run needs the timer.
    if (outcome == StartOutcome::Started)
        m_drainTimer.start(kDrainInterval);
}

void MainWindow::StopSearch()
{
    // A held worker must be able to see the stop; updates it queued before
    // the stop must not paint over the stopped state.
    ReleaseWorker();
    // Drain runs after ReleaseWorker and before the controller stops the run. The stop's own
    // updates, queued after this, are shown by later ticks.
    m_queue.Drain();
    m_controller.StopSearch();
}

void MainWindow::Reset()
{
    MainPanel& p = *m_panel;
    // Fields are read first so that held texts and the current hold flags survive, and only the
    // unheld parts are cleared.
    ReadFields();
    m_inputs.Word.clear();
    m_inputs.MaxDepth = m_options.MaxDepth;
    const bool dynamic = m_options.DynamicLimits == 1;
    // With dynamic limits both lengths go to 1, since an empty start string gives no bounds.
    // Otherwise the option defaults are used.
    m_inputs.MaxWordLen = dynamic ? 1 : m_options.MaxWordLength;
    m_inputs.MinWordLen = dynamic ? 1 : m_options.MinWordLength;
    m_startLength = 0;
    if (m_inputs.HoldExceptions != 1) {
        m_inputs.Exceptions.clear();
        m_exceptionsValid = true;
    }
    if (m_inputs.HoldObligates != 1)
        m_inputs.Obligates.clear();
    p.length->setText(QStringLiteral("0"));
    p.start->setEnabled(false);
    // Only with ResetAll are the results and run figures cleared. The word count and the longest
    // word stay, since they describe the list.
    if (m_options.ResetAll == 1) {
        ClearResults();
        for (QLabel* zero : {p.candidateCount, p.anagramCount, p.combinations, p.longestCandidate})
            zero->setText(QStringLiteral("0"));
        p.deepestDepth->setText(QStringLiteral("1"));
        p.hitRate->setText(QStringLiteral("0.00"));
        p.processed->setText(QStringLiteral("0.00"));
        p.duration->setText(QStringLiteral("00:00:00"));
        p.progress->setValue(0);
    }
    // WriteFields does not recompute the length, so m_startLength, the length label and Start are
    // set directly above.
    WriteFields();
    FocusStartString();
    SetStatus(status::kReady);
}

// QDialog calls reject on Escape. Here it resets the fields instead of closing, and does nothing
// during a run.
void MainWindow::reject()
{
    if (!IsSearchActive())
        Reset();
}

void MainWindow::OnDrainTick()
{
    // Activity is read before the drain. If the run ends during this tick, the lines it sent last
    // are still shown, and the timer stops on a later tick that begins inactive with nothing
    // waiting.
    const bool active = IsSearchActive();
    m_queue.Drain();
    m_results->AddQueuedLines(std::chrono::steady_clock::now() + kLineBudget);
    const std::size_t waiting = m_results->QueuedLineCount();
    // While the close question is open the worker stays where it is.
    if (!m_askingToClose) {
        // Holds the worker once more than 400000 lines wait. It is released only when fewer than
        // 100000 wait, or through StopSearch.
        if (active && !m_workerHeld && waiting > kBacklogHold) {
            m_controller.PauseWorker();
            m_workerHeld = true;
        } else if (waiting < kBacklogGo) {
            ReleaseWorker();
        }
    }
    // The timer stops only when the run is over and every queued line has been added. Ranking then
    // runs once over the full list.
    if (!active && waiting == 0) {
        m_drainTimer.stop();
        if (m_options.RankResults == 1)
            m_ranking->RankLines();
        return;
    }
    // With lines waiting, the next slice follows as soon as the event loop
    // has had its turn.
    m_drainTimer.setInterval(waiting > 0 ? 0ms : kDrainInterval);
}

void MainWindow::ReleaseWorker()
{
    // The flag makes a second release a no-op, so ResumeWorker is called only for a pause this
    // window made.
    if (!m_workerHeld)
        return;
    m_workerHeld = false;
    m_controller.ResumeWorker();
}

// ---------------------------------------------------------------------------
// Closing

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user answers no.
    if (!CloseMainWindow()) {
        event->ignore();
        return;
    }
    // Not QDialog's handler: that would treat closing as Escape.
    QWidget::closeEvent(event);
}

bool MainWindow::CloseMainWindow()
{
    if (IsSearchActive()) {
        // The worker waits at its next check while the question is open.
        m_controller.PauseWorker();
        m_workerHeld = false;
        m_askingToClose = true;
        const int answer = ui::ShowMessage(this, FromUtf8(texts::kConfirmClose), MessageKind::Question);
        m_askingToClose = false;
        // On no, the run simply continues. A later tick may hold the worker again if the backlog
        // is still large.
        if (answer != kAnswerYes) {
            m_controller.ResumeWorker();
            return false;
        }
        // The stop signal is set before the worker is resumed, so it sees the stop at its next
        // check. The wait is bounded at one second, and the queue is cut off before the settings
        // are written.
        m_controller.StopSignal().Set();
        m_controller.ResumeWorker();
        m_controller.WaitForWorker(1000ms);
        m_drainTimer.stop();
        m_queue.Disconnect();
    }
    // The inputs are read again so the saved settings hold the current fields.
    CloseToolWindow();
    ReadFields();
    SaveMainWindowSettings(m_settings, m_inputs, m_options);
    if (m_options.StorePosition == 1)
        SaveWindowRectangle();
    return true;
}

// The stored rectangle is the outer frame in screen coordinates. The frame's
// width is known only once the window is shown, so the inner area is set
// again then.
void MainWindow::RestoreWindowRectangle()
{
    const WindowPosition stored = RestoreWindowPosition(m_settings);
    // Stored right and bottom are exclusive, while QRect's point constructor is inclusive, hence
    // the -1. For example, left 100 and right 888 give a width of 788, matching what
    // SaveWindowRectangle writes.
    m_restoredFrame = PlaceOnScreen(QRect(QPoint(stored.left, stored.top), QPoint(stored.right - 1, stored.bottom - 1)));
    setGeometry(m_restoredFrame);
}

QMargins MainWindow::FrameMargins() const
{
    // Before the window is shown there is no native window, and the margins are zero.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void MainWindow::SaveWindowRectangle()
{
    // For a maximised or minimised window, the normal geometry plus the frame is stored, so the
    // next start restores the unmaximised size.
    const QRect shown = isMaximized() || isMinimized() ? normalGeometry().marginsAdded(FrameMargins())
                                                       : frameGeometry();
    WindowPosition position;
    position.left = shown.left();
    position.top = shown.top();
    // Writes right and bottom as left plus width and top plus height, the exclusive form
    // RestoreWindowRectangle expects.
    position.right = shown.left() + shown.width();
    position.bottom = shown.top() + shown.height();
    SaveWindowPosition(m_settings, position);
}

// ---------------------------------------------------------------------------
// Options

void MainWindow::OpenOptions()
{
    if (IsSearchActive())
        return;
    CloseToolWindow();
    // Kept to see whether the dialog switched dynamic limits, which decides how the length fields
    // change afterwards.
    const std::int32_t dynamicBefore = m_options.DynamicLimits;
    OptionsDialog dialog(m_options, m_settings, m_store, this);
    dialog.SetUpdateCheck([this](QWidget* owner) { CheckForWordListUpdate(owner); });
    const int result = dialog.exec();
    // After a reset of all options, the saved inputs are reloaded and shown, then reset, and the
    // switches are redrawn from the reloaded flags.
    if (result == kResetAllResult) {
        LoadMainWindowSettings(m_settings, m_inputs, m_options);
        WriteFields();
        Reset();
        ShowSwitches();
    }
    // Every option-dependent display is refreshed whatever the dialog's result, since options can
    // change without the reset.
    ShowWordList();
    ShowCategories();
    ShowLimitIndicators();
    UpdateToolMenus();
    m_tooltips.SetShown(m_options.ShowTips == 1);
    // When dynamic limits were switched off, the lengths go back to the option defaults; when
    // switched on, they follow the start string.
    if (m_options.DynamicLimits != dynamicBefore) {
        if (m_options.DynamicLimits == 1) {
            ApplyDynamicLimits(m_panel->maxDepth->value());
        } else {
            m_writingFields = true;
            m_panel->maxWordLen->setValue(m_options.MaxWordLength);
            m_panel->minWordLen->setValue(m_options.MinWordLength);
            m_writingFields = false;
        }
    }
    FocusStartString();
}

// ---------------------------------------------------------------------------
// Result list commands

void MainWindow::CopyResults()
{
    // Only marked lines are copied. An empty marking gives a message instead of an empty
    // clipboard.
    const std::vector<std::string> lines = m_panel->resultList->MarkedLines();
    if (lines.empty()) {
        ui::ShowMessage(this, FromUtf8(texts::kNothingToCopy), MessageKind::Information);
    } else {
        const int copied = CopyMarkedLines(lines, kNoLineLimit);
        // A negative count means the clipboard failed. Otherwise the status line shows the count,
        // built from the singular word and its plural ending.
        if (copied < 0) {
            ui::ShowMessage(this, FromUtf8(texts::kClipboardFailed), MessageKind::Error);
            m_panel->status->setText(FromUtf8(kErrorStatus));
        } else {
            m_panel->status->setText(CountText(copied, QStringLiteral("Anagramm"), QStringLiteral("e"),
                                               QStringLiteral("kopiert")));
        }
    }
    FocusStartString();
}

void MainWindow::ExportResults()
{
    // The tool window is closed before the export dialog opens.
    CloseToolWindow();
    const std::vector<std::string> lines = m_panel->resultList->MarkedLines();
    if (lines.empty()) {
        ui::ShowMessage(this, FromUtf8(texts::kNothingToExport), MessageKind::Information);
    } else {
        // The proposed file name is the last run's start string in title case.
        const QString proposedName = FromCp1252(TitleCase(ToCp1252(m_lastRunStart)));
        const int written = ExportMarkedLines(this, lines, kNoLineLimit, proposedName, m_options.ExportNumbers == 1);
        if (written < 0) {
            ui::ShowMessage(this, FromUtf8(kFileWriteFailed), MessageKind::Error);
            m_panel->status->setText(FromUtf8(kErrorStatus));
        } else {
            m_panel->status->setText(CountText(written, QStringLiteral("Anagramm"), QStringLiteral("e"),
                                               QStringLiteral("exportiert")));
        }
    }
    FocusStartString();
}

void MainWindow::OpenKitFromMenu()
{
    // After a run the field shows the start string normalised; the kit gets
    // it as the user typed it.
    const QString shown = m_panel->startString->currentText();
    // If the field still shows the normalised form of the remembered start string, the kit gets
    // the remembered text as typed; any other text goes to the kit as shown.
    const bool showsRunStart =
        !m_rememberedStart.isEmpty() && shown == FromCp1252(NormalizedCopy(m_rememberedStart, kAllowNothing));
    OpenConstructionKit(showsRunStart ? m_rememberedStart : shown, QString());
}

void MainWindow::OpenKitForMarkedLine()
{
    const std::vector<std::string> marked = m_panel->resultList->MarkedLines();
    // Exactly one marked line is needed; none or several give different messages.
    if (marked.size() != 1) {
        ui::ShowMessage(this, FromUtf8(marked.empty() ? texts::kNothingToRework : texts::kSeveralToRework),
                        MessageKind::Information);
        return;
    }
    OpenConstructionKit(FromCp1252(marked.front()), m_lastRunStart);
}

void MainWindow::OpenConstructionKit(const QString& startText, const QString& exportName)
{
    // The lambda runs before RunModalTool returns, so the references it captures to the two
    // parameters are still valid.
    RunModalTool([&](const ToolContext& context) {
        ConstructionKitDialog(context.store, context.options, startText, exportName, this).exec();
    });
}

// ---------------------------------------------------------------------------
// Tool windows

void MainWindow::OpenResultSearch()
{
    CloseToolWindow();
    // Queued lines are added first, so the search and its empty check see the whole list.
    m_results->AddAllQueuedLines();
    if (m_results->Count() == 0) {
        ui::ShowMessage(this, FromUtf8(texts::kNothingToSearch), MessageKind::Information);
        return;
    }
    // The status callback lets the search write to the status line. That is why the destructor
    // deletes the search first.
    m_resultSearch = new ResultSearchDialog(m_panel->resultList, m_settings, m_options,
                                            [this](const QString& text) { m_panel->status->setText(text); }, this);
    m_resultSearch->adjustSize();
    // Centres the search on the main window.
    m_resultSearch->move(geometry().center() - m_resultSearch->rect().center());
    m_resultSearch->show();
}

ResultSearchDialog* MainWindow::ResultSearch() const
{
    return m_resultSearch;
}

// Called before options, exports and modal tools, so at most one tool window is open alongside
// them.
void MainWindow::CloseToolWindow()
{
    if (m_resultSearch)
        m_resultSearch->CloseForMainWindow();
    if (m_fileViewer)
        m_fileViewer->close();
}

void MainWindow::OpenFileViewer()
{
    CloseToolWindow();
    // WA_DeleteOnClose makes the viewer delete itself when closed, so each call builds a new one.
    m_fileViewer = new FileViewerDialog(QString::fromStdString(m_dataDirectory), this);
    m_fileViewer->setAttribute(Qt::WA_DeleteOnClose);
    m_fileViewer->move(geometry().center() - m_fileViewer->rect().center());
    m_fileViewer->show();
}

// Shown also when the list cannot be loaded: the box then says so in its
// version field, after the loading message.
void MainWindow::OpenAbout()
{
    CloseToolWindow();
    EnsureWordList();
    AboutDialog(FromCp1252(m_store.GetWordListVersion()), this).exec();
    FocusStartString();
}

bool MainWindow::EnsureWordList()
{
    // Refuses an own list without a path. The caller's tool then does not open.
    if (m_options.UsesOwnList() && m_options.WordlistPath.empty()) {
        ui::ShowMessage(this, FromUtf8(texts::kNoWordList), MessageKind::Error);
        return false;
    }
    // The run's worker is still filling the store.
    if (IsSearchActive() && m_runLoadsWordList)
        return false;
    if (m_store.GetEntryCount() == 0) {
        SetStatus(status::kLoading);
        // The event is never set, so this load cannot be stopped. The window serves as the view
        // that shows the load's progress.
        AutoResetEvent neverStopped;
        if (!LoadWordList(m_store, StandardListPath(), m_options.WordlistPath, neverStopped, *this)) {
            // A failed load leaves the status at ready and the tool unopened.
            SetStatus(status::kReady);
            return false;
        }
    }
    // The figures come from the store whether it was loaded now or before.
    SetNumber(DisplayField::WordCount, static_cast<std::uint64_t>(m_store.GetWordCount()));
    SetNumber(DisplayField::LongestWord, static_cast<std::uint64_t>(m_store.GetLongestWordLength()));
    // During a run the status line belongs to the run, so it is not reset.
    if (!IsSearchActive())
        SetStatus(status::kReady);
    return true;
}

void MainWindow::RunModalTool(const std::function<void(const ToolContext&)>& run)
{
    CloseToolWindow();
    if (!EnsureWordList())
        return;
    // Tools get the store and options, a way to ask whether a run is active, and a way to send a
    // word back as the start string.
    const ToolContext context{m_store, m_options, [this] { return IsSearchActive(); },
                              [this](const QString& word) { TakeStartString(word); }};
    // Tooltips are hidden while the modal tool runs, then restored according to ShowTips.
    m_tooltips.SetShown(false);
    run(context);
    m_tooltips.SetShown(m_options.ShowTips == 1);
    FocusStartString();
}

void MainWindow::TakeStartString(const QString& word)
{
    // During a run the start string stays as it is.
    if (IsSearchActive())
        return;
    m_panel->startString->setEditText(word);
    // setEditText does not emit textEdited, so the length, Start and dynamic limits are updated by
    // hand.
    StartStringChanged(word);
}

void MainWindow::UpdateToolMenus()
{
    // Word and category lookup work only with the standard list.
    const bool standardList = !m_options.UsesOwnList();
    m_lookupWordAction->setEnabled(standardList);
    m_lookupCategoryAction->setEnabled(standardList);
}

// The user's updated copy when there is one, else the installed list.
std::string MainWindow::StandardListPath() const
{
    return quirlbax::StandardListPath(m_dataDirectory);
}

void MainWindow::ShowResultMenu(const QPoint& position)
{
    (m_options.RankResults == 1 ? m_rankAction : m_listOrderAction)->setChecked(true);
    // The popup position is mapped from the viewport, which is where the context-menu signal
    // reports it.
    m_resultMenu->popup(m_panel->resultList->viewport()->mapToGlobal(position));
}

bool MainWindow::IsBusy() const
{
    // Busy also covers the time after a run while queued lines are still being added and while
    // ranking runs.
    return IsSearchActive() || m_drainTimer.isActive() || m_ranking->IsRanking();
}

void MainWindow::SetRankResults(bool on)
{
    m_options.RankResults = on ? 1 : 0;
    // The choice is saved at once under General.
    m_settings.WriteNumber("General", "RankResults", m_options.RankResults);
    if (on)
        m_ranking->RankLines();
    else
        m_ranking->RestoreListOrder(m_options.SortResults == 1);
}

void MainWindow::FocusStartString()
{
    m_panel->startString->setFocus();
}

// ---------------------------------------------------------------------------
// SearchView

void MainWindow::SetNumber(DisplayField field, std::uint64_t value)
{
    // The run reports the list's size once it has loaded it.
    if (field == DisplayField::WordCount)
        m_runLoadsWordList = false;
    // Numbers go through SetText as decimal text.
    SetText(field, std::to_string(value));
}

void MainWindow::SetText(DisplayField field, const std::string& text)
{
    MainPanel& p = *m_panel;
    QLabel* label = nullptr;
    switch (field) {
    case DisplayField::Length: label = p.length; break;
    case DisplayField::WordCount: label = p.wordCount; break;
    case DisplayField::LongestWord: label = p.longestWord; break;
    case DisplayField::CandidateCount: label = p.candidateCount; break;
    case DisplayField::LongestCandidate: label = p.longestCandidate; break;
    case DisplayField::AnagramCount: label = p.anagramCount; break;
    case DisplayField::DeepestDepth: label = p.deepestDepth; break;
    case DisplayField::Combinations: label = p.combinations; break;
    case DisplayField::HitRate: label = p.hitRate; break;
    case DisplayField::Processed: label = p.processed; break;
    case DisplayField::Duration: label = p.duration; break;
    }
    // A field not listed leaves the label null and is ignored.
    if (label)
        label->setText(FromUtf8(text));
}

void MainWindow::SetStatus(const std::string& text)
{
    m_panel->status->setText(FromUtf8(text));
}

void MainWindow::EnableCommand(Command command, bool enabled)
{
    MainPanel& p = *m_panel;
    switch (command) {
    case Command::Start: p.start->setEnabled(enabled); break;
    case Command::Reset: p.reset->setEnabled(enabled); break;
    case Command::Stop: p.stop->setEnabled(enabled); break;
    case Command::Options:
        // The options button and its menu action are switched together, so options cannot be
        // reached during a run by either path.
        p.options->setEnabled(enabled);
        m_optionsAction->setEnabled(enabled);
        break;
    }
}

void MainWindow::SetProgressRange(int maximum)
{
    // A maximum of 0 is raised to 1, because a 0..0 range makes the bar show a busy animation
    // instead of a position.
    m_panel->progress->setRange(0, std::max(maximum, 1));
}

void MainWindow::SetProgress(int position)
{
    m_panel->progress->setValue(position);
}

void MainWindow::AddResultLine(const std::string& line, bool sorted)
{
    // A single line takes the batch path, so it keeps its order behind lines already queued.
    AddResultLines(std::vector<std::string>{line}, sorted);
}

void MainWindow::AddResultLines(std::vector<std::string>&& lines, bool sorted)
{
    // Lines are added at once only if nothing is queued, which keeps their order, and the batch
    // has at most 20000 lines. For example, a batch of 25000 is queued and added in slices.
    if (!m_results->HasQueuedLines() && lines.size() <= kImmediateLines) {
        m_results->AddLines(std::move(lines), sorted);
        return;
    }
    m_results->QueueLines(std::move(lines), sorted);
    // An interval of 0 starts the slices right away. OnDrainTick stops the timer once nothing
    // waits and no run is active.
    if (!m_drainTimer.isActive())
        m_drainTimer.start(0ms);
}

void MainWindow::ClearResults()
{
    m_results->Clear();
}

void MainWindow::WriteInputs(const std::string& startString, const std::string& presets,
                             const std::string& exceptions)
{
    // Set like in WriteFields. These setters do not emit textEdited, so neither the exception
    // normalisation nor the start-length update runs.
    m_writingFields = true;
    m_panel->startString->setEditText(FromCp1252(startString));
    m_panel->presets->setText(FromCp1252(presets));
    m_panel->exceptions->setText(FromCp1252(exceptions));
    m_writingFields = false;
}

void MainWindow::FocusInput(InputField field, bool selectAll)
{
    // The exceptions field is the default; the two other fields replace it when named.
    QLineEdit* edit = m_panel->exceptions;
    if (field == InputField::StartString)
        edit = m_panel->startString->lineEdit();
    else if (field == InputField::Presets)
        edit = m_panel->presets;
    edit->setFocus();
    if (selectAll)
        edit->selectAll();
}

int MainWindow::ShowMessage(const std::string& text, MessageKind kind)
{
    // Returns the answer from the message box, used by callers that ask a question.
    return ui::ShowMessage(this, FromUtf8(text), kind);
}

}  // namespace quirlbax::ui
