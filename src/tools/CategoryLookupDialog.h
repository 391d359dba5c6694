#pragma once
// "Kategorie nachschlagen": every word of the standard list that carries all
// the chosen categories at once. The main window's switches play no part.

#include <QDialog>

#include <array>
#include <cstdint>

#include "tools/ToolDialogs.h"
#include "ui/Tooltips.h"

class QLabel;
class QPushButton;

namespace quirlbax::ui {

class IndicatorButton;
class ResultListModel;
class ResultListView;
class ToolWorker;

class CategoryLookupDialog final : public QDialog {
    Q_OBJECT
public:
    CategoryLookupDialog(const ToolContext& context, QWidget* parent);
    ~CategoryLookupDialog() override;

    // Male and female first names, anglicisms, acronyms, places.
    std::array<IndicatorButton*, 5> categories{};
    IndicatorButton* all = nullptr;
    IndicatorButton* sortResults = nullptr;
    ResultListView* results = nullptr;
    QPushButton* searchButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* status = nullptr;

protected:
    void done(int result) override;

private:
    void BuildControls();
    void ToggleCategory(std::size_t index);
    void ToggleAll();
    void ShowChoice();
    void StartListing();
    void LockChoice(bool locked);

    ToolContext m_context;
    ResultListModel* m_model;
    ToolWorker* m_worker;
    Tooltips m_tooltips;
    std::uint8_t m_chosen = 0;
    int m_found = 0;
};

}  // namespace quirlbax::ui
