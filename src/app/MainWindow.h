#pragma once
// The main window: the inputs of a search, the buttons that start, stop and
// reset it, the statistics, the result list, the category switches and the
// menus. It shows what the search run reports (it is the run's view) and
// hands the run a queue, so the worker thread never touches a widget.

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

#include "engine/Clock.h"
#include "engine/SearchController.h"
#include "engine/SearchView.h"
#include "engine/SearchViewQueue.h"
#include "settings/OptionValues.h"
#include "ui/Tooltips.h"
#include "wordlist/WordStore.h"

class QAction;
class QMenu;

namespace quirlbax::ui {

class MainPanel;
class ResultListModel;
class ResultSearchDialog;
class FileViewerDialog;
struct ToolContext;
class ResultRanking;

class MainWindow final : public QDialog, public SearchView {
    Q_OBJECT
public:
    // options: the process-wide option values, read before the window is
    // made; settings: where the window's own groups are read and saved;
    // dataDirectory: the folder that holds wordlist.dat.
    MainWindow(OptionValues& options, SettingsStore& settings, std::string dataDirectory, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window for the first time, maximised when the options say so.
    void ShowAtStart();

    bool IsSearchActive() const { return m_controller.IsSearchActive(); }
    // A run is active, or the window is still showing what it reported
    // (adding its lines, or ranking them when "Natürlichste zuerst" is on).
    bool IsBusy() const;
    ResultListModel& Results() { return *m_results; }
    WordStore& Store() { return m_store; }
    // "Jetzt &prüfen" of the options: the word list update on this window's
    // store. An installed list is read from the next use on.
    void CheckForWordListUpdate(QWidget* owner);
    MainPanel& Panel() { return *m_panel; }

    // SearchView, on the window's thread.
    void SetNumber(DisplayField field, std::uint64_t value) override;
    void SetText(DisplayField field, const std::string& text) override;
    void SetStatus(const std::string& text) override;
    void EnableCommand(Command command, bool enabled) override;
    void SetProgressRange(int maximum) override;
    void SetProgress(int position) override;
    void AddResultLine(const std::string& line, bool sorted) override;
    void AddResultLines(std::vector<std::string>&& lines, bool sorted) override;
    void ClearResults() override;
    void WriteInputs(const std::string& startString, const std::string& presets,
                     const std::string& exceptions) override;
    void FocusInput(InputField field, bool selectAll) override;
    int ShowMessage(const std::string& text, MessageKind kind) override;

    // The open modeless result list search, if any.
    ResultSearchDialog* ResultSearch() const;
    // Makes word the start string, unless a search runs.
    void TakeStartString(const QString& word);

    // The own-list path as the window shows it: longer than 50 characters, the
    // part up to the first separator, " ... ", and the part from the last one.
    static QString ShortenListPath(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape: the reset button's action, unless a search runs.
    void reject() override;

private:
    void BuildMenus();
    void ConnectControls();
    void SetUpTooltips();

    // The window's values and its controls, copied in one step.
    void ReadFields();
    void WriteFields();

    void StartSearch();
    void StopSearch();
    void Reset();
    bool CloseMainWindow();

    void OnStartStringEdited(const QString& text);
    void StartStringChanged(const QString& text);
    void OnExceptionsEdited(const QString& text);
    void OnDepthChanged(int depth);
    void OnMaxWordLenChanged(int maximum);
    void ApplyDynamicLimits(int depth);
    void UpdateStartButton();
    void UpdateStartHistory();

    void ToggleDisableExceptions();
    void ToggleDisableObligates();
    void ToggleHoldExceptions();
    void ToggleHoldObligates();
    void ShowSwitches();
    void ToggleCategory(int category);
    void ToggleAllCategories();
    void ShowCategories();
    void ShowWordList();
    void ShowLimitIndicators();
    // Tool windows: one at a time; the modal ones after the word list is there.
    void OpenResultSearch();
    void CloseToolWindow();
    void OpenFileViewer();
    void OpenAbout();
    bool EnsureWordList();
    void RunModalTool(const std::function<void(const ToolContext&)>& run);
    void UpdateToolMenus();
    std::string StandardListPath() const;

    // "Optionen", then what its choices change in this window.
    void OpenOptions();
    void CopyResults();
    void ExportResults();
    // The construction kit, from the menu with the start text, or with the
    // one marked result line.
    void OpenKitFromMenu();
    void OpenKitForMarkedLine();
    void OpenConstructionKit(const QString& startText, const QString& exportName);
    void ShowResultMenu(const QPoint& position);
    // "Natürlichste zuerst" (on) or "Ursprüngliche Reihenfolge" (off), remembered at once.
    void SetRankResults(bool on);
    void FocusStartString();
    void OnDrainTick();
    void ReleaseWorker();
    void RestoreWindowRectangle();
    void SaveWindowRectangle();
    QMargins FrameMargins() const;

    OptionValues& m_options;
    SettingsStore& m_settings;
    std::string m_dataDirectory;
    MainWindowSettings m_inputs;

    WordStore m_store;
    SystemClock m_clock;
    SearchViewQueue m_queue;
    SearchController m_controller;
    QTimer m_drainTimer;

    ResultListModel* m_results;
    ResultRanking* m_ranking;
    MainPanel* m_panel;
    QMenu* m_resultMenu = nullptr;
    Tooltips m_tooltips;

    QAction* m_copyAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_fullSpeedAction = nullptr;
    QAction* m_optionsAction = nullptr;
    QAction* m_lookupWordAction = nullptr;
    QAction* m_lookupCategoryAction = nullptr;
    QPointer<ResultSearchDialog> m_resultSearch;
    QPointer<FileViewerDialog> m_fileViewer;
    QAction* m_rankAction = nullptr;
    QAction* m_listOrderAction = nullptr;

    // Start-string state of a run: the text as the user last entered it, and
    // whether it was edited since the last start.
    QString m_rememberedStart;
    bool m_historyFlag = false;
    QString m_lastRunStart;
    int m_startLength = 0;
    bool m_exceptionsValid = true;
    // The worker is held because too many of its lines wait to be shown.
    bool m_workerHeld = false;
    bool m_askingToClose = false;
    // A run is filling the word store: the modal tools wait until it is done.
    bool m_runLoadsWordList = false;
    // Set while the window writes its own controls, so their change signals
    // are not taken for the user's.
    bool m_writingFields = false;
    // The stored outer rectangle, applied again once the frame is known.
    QRect m_restoredFrame;
};

}  // namespace quirlbax::ui
