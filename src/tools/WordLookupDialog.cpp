/*
 * Looks up one word in the word list on a background worker and shows the outcome as six category
 * indicators and a status line. The constructor builds the controls, puts the start string in the
 * field and connects edits, Enter and the search button to StartLookup. StartLookup locks the
 * field and runs LookupWord through the worker. The indicators and status change only in the
 * callback posted back from that task. The worker's Finished signal makes the field editable
 * again. The destructor and done both stop the worker before the dialog goes away.
 */
#include "tools/WordLookupDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/TextRoutines.h"
#include "settings/OptionValues.h"
#include "tools/ToolTexts.h"
#include "tools/WordTools.h"
#include "ui/IndicatorButton.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "ui/UpperCaseValidator.h"

namespace quirlbax::ui {

namespace {

// Where each indicator sits: two columns of three rows.
constexpr std::array<std::pair<int, int>, 6> kPlaces = {{{0, 0}, {2, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}}};

}  // namespace

WordLookupDialog::WordLookupDialog(const ToolContext& context, const QString& startString, QWidget* parent)
    : QDialog(parent), m_context(context), m_worker(new ToolWorker(this))
{
    setObjectName(QStringLiteral("wordLookupDialog"));
    setWindowTitle(FromUtf8(texts::kWordLookupTitle));
    StyleToolWindow(this);
    BuildControls();
    m_tooltips.Add(searchButton, FromUtf8(texts::kTipLookupStart));
    // Tips are shown only when the ShowTips option is exactly 1.
    m_tooltips.SetShown(m_context.options.ShowTips == 1);

    word->setText(ForceUpperCase(startString));
    // setText does not emit textEdited, so the handler is called by hand; this enables or disables
    // the search button to match the start string.
    OnWordEdited();
    SetIndicatorsNeutral();
    status->setText(FromUtf8(texts::kToolReady));

    connect(word, &QLineEdit::textEdited, this, &WordLookupDialog::OnWordEdited);
    connect(word, &QLineEdit::returnPressed, this, &WordLookupDialog::StartLookup);
    connect(searchButton, &QPushButton::clicked, this, &WordLookupDialog::StartLookup);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The field is made read-only in StartLookup and becomes writable again here, once the worker
    // reports Finished.
    connect(m_worker, &ToolWorker::Finished, this, [this] { word->setReadOnly(false); });
}

WordLookupDialog::~WordLookupDialog()
{
    // The task lambda captures this, so the worker is stopped before the members it touches are
    // destroyed.
    m_worker->Stop();
}

void WordLookupDialog::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(QStringLiteral("Suchbegriff:"), this));
    word = new QLineEdit(this);
    word->setObjectName(QStringLiteral("word"));
    word->setValidator(new UpperCaseValidator(word));
    word->setMinimumWidth(240);
    field->addWidget(word, 1);
    layout->addLayout(field);

    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        auto* indicator = new IndicatorButton(FromUtf8(kCategoryLabels[i].wordLookupLabel), this);
        indicator->setObjectName(QStringLiteral("category%1").arg(kCategoryLabels[i].flag));
        // They answer; they are not switched.
        indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        indicator->setCursor(Qt::ArrowCursor);
        indicators[i] = indicator;
        // kPlaces gives row and column per category index: base (0) sits at row 0 column 0, male
        // (1) at row 2 column 0, and female (2) at row 1 column 0.
        grid->addWidget(indicator, kPlaces[i].first, kPlaces[i].second);
    }
    layout->addLayout(grid);

    status = AddStatusLine(this);
    searchButton = AddPushButton(this, "searchButton", QStringLiteral("&F"));
    searchButton->setDefault(true);
    closeButton = AddPushButton(this, "closeButton", QStringLiteral("&Q"));
    layout->addLayout(BottomRow(status, {searchButton, closeButton}));
}

void WordLookupDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    word->setFocus();
    // Runs after the base showEvent, so the field has the focus with its text selected and typing
    // replaces the previous word.
    word->selectAll();
}

void WordLookupDialog::OnWordEdited()
{
    const std::string prepared = PrepareField(word, kAllowNothing);
    // The button is enabled only when the prepared text is non-empty and no lookup is running;
    // clearing the field also resets the indicators and status.
    searchButton->setEnabled(!prepared.empty() && !m_worker->IsRunning());
    if (prepared.empty()) {
        SetIndicatorsNeutral();
        status->setText(FromUtf8(texts::kToolReady));
    }
}

void WordLookupDialog::SetIndicatorsNeutral()
{
    for (IndicatorButton* indicator : indicators)
        indicator->SetState(IndicatorState::Unavailable);
}

void WordLookupDialog::StartLookup()
{
    // Repeated triggers are ignored while a lookup is still running.
    if (m_worker->IsRunning())
        return;
    const std::string prepared = PrepareField(word, kAllowNothing);
    if (prepared.empty())
        return;
    SetIndicatorsNeutral();
    status->setText(FromUtf8(texts::kToolSearching));
    word->setFocus();
    word->selectAll();
    word->setReadOnly(true);
    // The task gets the store by pointer into m_context and the prepared word by value.
    const WordStore* store = &m_context.store;
    m_worker->Start([this, store, prepared](ToolTask& task) {
        WordLookupResult result;
        // LookupWord returns false when stopped, and then nothing is posted, so the indicators
        // stay neutral.
        if (!LookupWord(*store, prepared, [&] { return task.StopRequested(); }, result))
            return;
        task.Post([this, result] {
            if (!result.found) {
                status->setText(FromUtf8(texts::kWordNotFound));
                return;
            }
            for (std::size_t i = 0; i < indicators.size(); ++i)
                indicators[i]->SetOn((result.flags & kCategoryLabels[i].flag) != 0);
            status->setText(FromUtf8(texts::kWordFound));
        });
    });
}

void WordLookupDialog::done(int result)
{
    // Stopped before the base done, so no lookup keeps running once the dialog has closed.
    m_worker->Stop();
    QDialog::done(result);
}

}  // namespace quirlbax::ui
