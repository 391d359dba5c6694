/*
 * A tool window that lists the store's words for a chosen set of categories. The chosen categories
 * are kept as bits in m_chosen. The category switches and "Alle" only change m_chosen and then
 * redraw through ShowChoice. StartListing hands a copy of the mask and the sort choice to a
 * ToolWorker, whose batches fill the result model and m_found. LockChoice holds the switches
 * disabled until the worker's Finished signal. A double-click passes the clicked line to the
 * context's takeStartString. Both done and the destructor stop the worker.
 */
#include "tools/CategoryLookupDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "settings/OptionValues.h"
#include "tools/ToolTexts.h"
#include "tools/WordTools.h"
#include "ui/IndicatorButton.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "wordlist/WordStore.h"

namespace quirlbax::ui {

namespace {

// The mask of the five switchable flags. "Alle" compares m_chosen with it to show On, Off or
// Mixed.
constexpr std::uint8_t kAllFive = CategoryMaleName | CategoryFemaleName | CategoryAnglicism | CategoryAcronym |
                                  CategoryPlace;

// The five switchable categories follow the base vocabulary in the table.
const CategoryLabel& Category(std::size_t index)
{
    // Table entry 0 is skipped, so switch i shows entry i + 1.
    return kCategoryLabels[index + 1];
}

}  // namespace

CategoryLookupDialog::CategoryLookupDialog(const ToolContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_model(new ResultListModel(this)), m_worker(new ToolWorker(this))
{
    setObjectName(QStringLiteral("categoryLookupDialog"));
    setWindowTitle(FromUtf8(texts::kCategoryLookupTitle));
    StyleToolWindow(this);
    BuildControls();
    m_tooltips.Add(searchButton, FromUtf8(texts::kTipLookupStart));
    // A stored value of 1 turns tips and sorting on. Clicking the sort switch later changes only
    // this window, not the options.
    m_tooltips.SetShown(m_context.options.ShowTips == 1);
    sortResults->SetOn(m_context.options.SortResults == 1);
    // Runs only after BuildControls and the worker exist, because it reads both.
    ShowChoice();
    status->setText(FromUtf8(texts::kToolReady));

    for (std::size_t i = 0; i < categories.size(); ++i)
        connect(categories[i], &QToolButton::clicked, this, [this, i] { ToggleCategory(i); });
    connect(all, &QToolButton::clicked, this, &CategoryLookupDialog::ToggleAll);
    connect(sortResults, &QToolButton::clicked, this,
            [this] { sortResults->SetOn(sortResults->State() != IndicatorState::On); });
    connect(searchButton, &QPushButton::clicked, this, &CategoryLookupDialog::StartListing);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(results, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The model holds Cp1252 text, so the line is converted with FromCp1252 before it is
        // handed over.
        if (index.isValid() && !m_context.mainSearchActive())
            m_context.takeStartString(FromCp1252(m_model->LineView(index.row())));
    });
    connect(m_worker, &ToolWorker::Finished, this, [this] {
        // m_found by now holds the sum of every batch that the worker delivered.
        status->setText(WordsFoundText(m_found));
        LockChoice(false);
    });
}

CategoryLookupDialog::~CategoryLookupDialog()
{
    m_worker->Stop();
}

void CategoryLookupDialog::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(FromUtf8(texts::kCategoryInstruction), this);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);

    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        categories[i] = AddSwitch(this, QStringLiteral("category%1").arg(Category(i).flag),
                                  FromUtf8(Category(i).listLabel));
        const int row = static_cast<int>(i);
        grid->addWidget(categories[i], row, 0);
        // The "UND" label goes between rows, so the last switch gets none.
        if (i + 1 < categories.size())
            grid->addWidget(new QLabel(QStringLiteral("UND"), this), row, 1);
    }
    all = AddSwitch(this, QStringLiteral("all"), QStringLiteral("Alle"));
    sortResults = AddSwitch(this, QStringLiteral("sortResults"), QStringLiteral("Alphabetisch sortieren"));
    grid->addWidget(all, 0, 2);
    // "Alle" sits beside the first row and the sort switch beside row 4.
    grid->addWidget(sortResults, 4, 2);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    results = new ResultListView(m_model, this);
    results->setObjectName(QStringLiteral("results"));
    results->horizontalHeader()->hide();
    results->setMinimumHeight(200);
    layout->addWidget(results, 1);

    status = AddStatusLine(this);
    searchButton = AddPushButton(this, "searchButton", QStringLiteral("&F"));
    searchButton->setDefault(true);
    closeButton = AddPushButton(this, "closeButton", QStringLiteral("&Q"));
    layout->addLayout(BottomRow(status, {searchButton, closeButton}));
}

void CategoryLookupDialog::ToggleCategory(std::size_t index)
{
    // XOR flips only this category's bit.
    m_chosen ^= Category(index).flag;
    ShowChoice();
}

void CategoryLookupDialog::ToggleAll()
{
    // Any partial choice, including none, becomes all five; only a full choice goes back to 0.
    m_chosen = m_chosen == kAllFive ? 0 : kAllFive;
    ShowChoice();
}

void CategoryLookupDialog::ShowChoice()
{
    for (std::size_t i = 0; i < categories.size(); ++i)
        categories[i]->SetOn((m_chosen & Category(i).flag) != 0);
    all->SetState(m_chosen == kAllFive ? IndicatorState::On
                  : m_chosen == 0     ? IndicatorState::Off
                                      : IndicatorState::Mixed);
    // The button stays disabled while the worker runs, even when the choice changes.
    searchButton->setEnabled(m_chosen != 0 && !m_worker->IsRunning());
}

void CategoryLookupDialog::StartListing()
{
    // Guards against a second start while one is running and against an empty choice.
    if (m_worker->IsRunning() || m_chosen == 0)
        return;
    // The model and the counter are reset before the start, because the batch callback adds to
    // both.
    m_model->Clear();
    m_found = 0;
    results->setFocus();
    status->setText(FromUtf8(texts::kToolSearching));
    LockChoice(true);
    const WordStore* store = &m_context.store;
    const bool sorted = sortResults->State() == IndicatorState::On;
    // The mask and the sort flag are copied into the task, so later clicks cannot change a listing
    // that is already running.
    m_worker->Start([this, store, chosen = m_chosen, sorted](ToolTask& task) {
        WordBatches found(task, [this, sorted](std::vector<std::string>&& lines) {
            m_found += static_cast<int>(lines.size());
            m_model->AddLines(std::move(lines), sorted);
        });
        // The stop predicate lets FindCategoryWords end early once the worker is asked to stop.
        FindCategoryWords(*store, chosen, [&] { return task.StopRequested(); },
                          [&](std::string_view word) { found.Add(word); });
        // Called after the search so that words still held by found reach the callback.
        found.Flush();
    });
}

void CategoryLookupDialog::LockChoice(bool locked)
{
    for (IndicatorButton* category : categories)
        category->setEnabled(!locked);
    all->setEnabled(!locked);
    sortResults->setEnabled(!locked);
    // Once unlocked, the search button also needs a non-empty choice, as in ShowChoice.
    searchButton->setEnabled(!locked && m_chosen != 0);
}

void CategoryLookupDialog::done(int result)
{
    // OK, Cancel and the close button all end here, so the worker is stopped before the dialog
    // closes.
    m_worker->Stop();
    QDialog::done(result);
}

}  // namespace quirlbax::ui
