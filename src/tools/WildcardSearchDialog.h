#pragma once
// "Wildcard-Suche": every word of the word list that matches a pattern,
// optionally within a range of lengths and under the main window's category
// switches, in a result list of its own whose marked lines can be copied,
// exported or handed to the main window.

#include <QDialog>

#include "tools/ToolDialogs.h"
#include "ui/Tooltips.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;

namespace quirlbax::ui {

class IndicatorButton;
class ResultListModel;
class ResultListView;
class ToolWorker;

class WildcardSearchDialog final : public QDialog {
    Q_OBJECT
public:
    WildcardSearchDialog(const ToolContext& context, QWidget* parent);
    ~WildcardSearchDialog() override;

    QLineEdit* pattern = nullptr;
    IndicatorButton* limitLength = nullptr;
    QSpinBox* minLength = nullptr;
    QSpinBox* maxLength = nullptr;
    IndicatorButton* sortResults = nullptr;
    IndicatorButton* categoryFilter = nullptr;
    ResultListView* results = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* status = nullptr;
    QMenu* resultMenu = nullptr;

protected:
    void done(int result) override;

private:
    void BuildControls();
    void BuildResultMenu();
    void OnPatternEdited();
    void Toggle(IndicatorButton* button);
    void ShowLengthLimit();
    void StartSearch();
    void OnFinished();
    void LockInputs(bool locked);
    void CopyMarked();
    void ExportMarked();
    void HandOver(const QModelIndex& index);
    void FocusPattern(bool selectAll);

    ToolContext m_context;
    ResultListModel* m_model;
    ToolWorker* m_worker;
    Tooltips m_tooltips;
    int m_found = 0;
};

}  // namespace quirlbax::ui
