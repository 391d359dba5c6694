#pragma once
// "Ergebnisliste durchsuchen": searches the main window's result list for a
// text, whole words or a wildcard pattern and marks exactly the matching
// lines. Modeless; its four settings live in section Search. The search
// works on a copy of the lines and hands its marks back in batches; any
// change of the list stops it first, so no mark lands on a line that moved.

#include <QDialog>

#include <functional>
#include <string>

#include "settings/OptionValues.h"
#include "ui/Tooltips.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quirlbax::ui {

class ResultListView;
class ToolWorker;

class ResultSearchDialog final : public QDialog {
    Q_OBJECT
public:
    // list: the main window's result list; showMainStatus writes the main
    // window's status line.
    ResultSearchDialog(ResultListView* list, SettingsStore& settings, const OptionValues& options,
                       std::function<void(const QString&)> showMainStatus, QWidget* parent);
    ~ResultSearchDialog() override;

    // Closed by the main window (another tool, an export, the options): stops
    // a running search and closes, also with "keep open" on.
    void CloseForMainWindow();
    bool IsSearching() const;

    QLineEdit* searchText = nullptr;
    QCheckBox* wholeWords = nullptr;
    QCheckBox* wildcard = nullptr;
    QCheckBox* keepOpen = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* closeButton = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* status = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ReadControls();
    void OnTextEdited();
    void OnWildcardToggled();
    void FocusText(bool selectAll);
    void StartSearch();
    void StopOnListChange();
    void OnFinished(bool failed);
    // Close button and close box: true when the dialog may close.
    bool StopForClose();
    void SaveSettings();

    ResultListView* m_list;
    SettingsStore& m_settings;
    std::function<void(const QString&)> m_showMainStatus;
    ResultSearchSettings m_values;
    std::string m_prepared;  // Windows-1252
    ToolWorker* m_worker;
    Tooltips m_tooltips;
    int m_hits = 0;
    // The next close needs no stop first: the search is over or was cut off.
    bool m_closeAtOnce = false;
};

}  // namespace quirlbax::ui
