#pragma once
// "Begriff nachschlagen": whether one word is in the word list and, for the
// standard list, which categories it carries.

#include <QDialog>

#include <array>

#include "tools/ToolDialogs.h"
#include "ui/Tooltips.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quirlbax::ui {

class IndicatorButton;
class ToolWorker;

class WordLookupDialog final : public QDialog {
    Q_OBJECT
public:
    // startString: the main window's start string, the first word to look up.
    WordLookupDialog(const ToolContext& context, const QString& startString, QWidget* parent);
    ~WordLookupDialog() override;

    QLineEdit* word = nullptr;
    // In the order of the category labels: base, male, female, anglicism, acronym, place.
    std::array<IndicatorButton*, 6> indicators{};
    QPushButton* searchButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* status = nullptr;

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void OnWordEdited();
    void SetIndicatorsNeutral();
    void StartLookup();

    ToolContext m_context;
    ToolWorker* m_worker;
    Tooltips m_tooltips;
};

}  // namespace quirlbax::ui
