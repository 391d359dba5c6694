/*
 * Runs the modal wildcard search over the word store. FindWildcardWords runs on a ToolWorker with
 * the pattern, the optional length limit and the category filter. Found words arrive through
 * WordBatches in the dialog's own ResultListModel, sorted or not. While a search runs, LockInputs
 * makes the pattern read-only and disables the switches. OnFinished unlocks them and shows the
 * count. Marked results can be copied or exported through the buttons and the context menu, and a
 * double click hands a word to the main window as start string. done stops the worker before the
 * dialog closes.
 */
#include "tools/WildcardSearchDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/MainWindowTexts.h"
#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "engine/TextRoutines.h"
#include "export/ExportCommands.h"
#include "settings/OptionValues.h"
#include "tools/ToolTexts.h"
#include "tools/WordTools.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "ui/UpperCaseValidator.h"
#include "wordlist/WordStore.h"

namespace quirlbax::ui {

namespace {

// The "von" field goes up to 10; the stored default may be larger.
constexpr int kMaxMinimum = 10;
// The "bis" field goes up to 40. Stored lengths are clamped into these ranges.
constexpr int kMaxMaximum = 40;

}  // namespace

WildcardSearchDialog::WildcardSearchDialog(const ToolContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_model(new ResultListModel(this)), m_worker(new ToolWorker(this))
{
    setObjectName(QStringLiteral("wildcardSearchDialog"));
    setWindowTitle(FromUtf8(texts::kWildcardTitle));
    StyleToolWindow(this);
    m_model->SetLineHeading(QStringLiteral("Begriff"));
    BuildControls();
    BuildResultMenu();
    m_tooltips.Add(copyButton, FromUtf8(texts::kTipCopyLimit));
    m_tooltips.Add(exportButton, FromUtf8(texts::kTipExportLimit));
    m_tooltips.SetShown(m_context.options.ShowTips == 1);

    const OptionValues& options = m_context.options;
    // Example: a stored MinWordLength of 15 shows as 10, and 0 shows as 1.
    minLength->setValue(std::clamp(options.MinWordLength, 1, kMaxMinimum));
    maxLength->setValue(std::clamp(options.MaxWordLength, 1, kMaxMaximum));
    // Without the standard list, the category filter is shown unavailable and disabled. LockInputs
    // keeps it disabled, and StartSearch ignores it.
    if (!m_context.store.UsesStandardList()) {
        categoryFilter->SetState(IndicatorState::Unavailable);
        categoryFilter->setEnabled(false);
    }
    ShowLengthLimit();
    // The button stays off until an edit leaves a letter in the field.
    searchButton->setEnabled(false);
    status->setText(FromUtf8(texts::kToolReady));

    connect(pattern, &QLineEdit::textEdited, this, &WildcardSearchDialog::OnPatternEdited);
    connect(limitLength, &QToolButton::clicked, this, [this] {
        Toggle(limitLength);
        ShowLengthLimit();
        // Turning the limit on moves focus to the "von" field. Turning it off returns focus to the
        // pattern.
        if (limitLength->State() == IndicatorState::On)
            minLength->setFocus();
        else
            FocusPattern(false);
    });
    connect(sortResults, &QToolButton::clicked, this, [this] { Toggle(sortResults); });
    connect(categoryFilter, &QToolButton::clicked, this, [this] { Toggle(categoryFilter); });
    connect(searchButton, &QPushButton::clicked, this, &WildcardSearchDialog::StartSearch);
    connect(copyButton, &QPushButton::clicked, this, &WildcardSearchDialog::CopyMarked);
    connect(exportButton, &QPushButton::clicked, this, &WildcardSearchDialog::ExportMarked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(results, &QAbstractItemView::doubleClicked, this, &WildcardSearchDialog::HandOver);
    connect(results, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { resultMenu->popup(results->viewport()->mapToGlobal(at)); });
    // When the pointer leaves the list while the list has focus, focus goes back to the pattern
    // field.
    connect(results, &ResultListView::pointerLeft, this, [this] {
        if (results->hasFocus())
            FocusPattern(false);
    });
    connect(m_worker, &ToolWorker::Finished, this, &WildcardSearchDialog::OnFinished);
    pattern->setFocus();
}

WildcardSearchDialog::~WildcardSearchDialog()
{
    m_worker->Stop();
}

void WildcardSearchDialog::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    for (const char* help : {texts::kWildcardHelp1, texts::kWildcardHelp2, texts::kWildcardHelp3})
        layout->addWidget(new QLabel(FromUtf8(help), this));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Suchmuster:"), this), 0, 0);
    pattern = new QLineEdit(this);
    pattern->setObjectName(QStringLiteral("pattern"));
    pattern->setValidator(new UpperCaseValidator(pattern));
    grid->addWidget(pattern, 0, 1, 1, 5);

    limitLength = AddSwitch(this, QStringLiteral("limitLength"), QStringLiteral("Wortl\u00E4nge begrenzen:"));
    minLength = new QSpinBox(this);
    minLength->setObjectName(QStringLiteral("minLength"));
    minLength->setRange(1, kMaxMinimum);
    maxLength = new QSpinBox(this);
    maxLength->setObjectName(QStringLiteral("maxLength"));
    maxLength->setRange(1, kMaxMaximum);
    // Read-only text: the value changes only with the arrows (or the arrow keys).
    for (QSpinBox* spin : {minLength, maxLength})
        if (auto* edit = spin->findChild<QLineEdit*>())
            edit->setReadOnly(true);
    grid->addWidget(limitLength, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("von"), this), 1, 1);
    grid->addWidget(minLength, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("bis"), this), 1, 3);
    grid->addWidget(maxLength, 1, 4);
    // Only the empty column 5 stretches, so the spin boxes keep their natural width.
    grid->setColumnStretch(5, 1);
    sortResults = AddSwitch(this, QStringLiteral("sortResults"), QStringLiteral("Ergebnisse alphabetisch sortieren"));
    sortResults->SetOn(m_context.options.SortResults == 1);
    categoryFilter = AddSwitch(this, QStringLiteral("categoryFilter"),
                               QStringLiteral("Filtern gem\u00E4\u00DF aktueller Kategorien-Konfiguration"));
    // The category filter starts on every time. Sorting comes from the SortResults option.
    categoryFilter->SetOn(true);
    grid->addWidget(sortResults, 2, 0, 1, 6);
    grid->addWidget(categoryFilter, 3, 0, 1, 6);
    layout->addLayout(grid);

    results = new ResultListView(m_model, this);
    results->setObjectName(QStringLiteral("results"));
    results->setMinimumHeight(220);
    layout->addWidget(results, 1);

    status = AddStatusLine(this);
    searchButton = AddPushButton(this, "searchButton", QStringLiteral("&F"));
    searchButton->setDefault(true);
    exportButton = AddPushButton(this, "exportButton", QStringLiteral("&E"));
    copyButton = AddPushButton(this, "copyButton", QStringLiteral("&C"));
    closeButton = AddPushButton(this, "closeButton", QStringLiteral("&Q"));
    layout->addLayout(BottomRow(status, {searchButton, exportButton, copyButton, closeButton}));
}

void WildcardSearchDialog::BuildResultMenu()
{
    resultMenu = new QMenu(this);
    resultMenu->setObjectName(QStringLiteral("resultMenu"));
    // Each action gets an object name and is connected with the dialog as context, so the
    // connection goes with the dialog.
    auto add = [this](const char* name, const char* text, auto slot) {
        QAction* action = resultMenu->addAction(FromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
    };
    // After entries are removed, an empty list hands focus back to the pattern field.
    auto focusWhenEmpty = [this] {
        if (m_model->Count() == 0)
            FocusPattern(false);
    };
    add("markAllAction", "Alles markieren", [this] { results->MarkAll(true); });
    add("unmarkAllAction", "Alle Markierungen aufheben", [this] { results->MarkAll(false); });
    resultMenu->addSeparator();
    add("removeMarkedAction", "Markierte Einträge entfernen", [this, focusWhenEmpty] {
        results->RemoveMarked();
        focusWhenEmpty();
    });
    add("removeUnmarkedAction", "Nicht markierte Einträge entfernen", [this, focusWhenEmpty] {
        results->RemoveUnmarked();
        focusWhenEmpty();
    });
    resultMenu->addSeparator();
    add("menuCopyAction", "Ergebnisse in Zwischenablage kopieren", [this] { CopyMarked(); });
    add("menuExportAction", "Ergebnisse exportieren...", [this] { ExportMarked(); });
}

void WildcardSearchDialog::OnPatternEdited()
{
    // Emptying the field clears the results and the status line before the text is prepared.
    if (pattern->text().isEmpty()) {
        m_model->Clear();
        status->setText(FromUtf8(texts::kToolReady));
    }
    // While typing, kAllowExceptionChars gives the allowed characters. StartSearch prepares the
    // field again with kAllowWildcards alone.
    const std::string prepared = PrepareField(pattern, kAllowExceptionChars);
    // The button needs at least one letter and no running search.
    searchButton->setEnabled(HasLetter(prepared) && !m_worker->IsRunning());
}

void WildcardSearchDialog::Toggle(IndicatorButton* button)
{
    // Any state that is not On turns On.
    button->SetOn(button->State() != IndicatorState::On);
}

void WildcardSearchDialog::ShowLengthLimit()
{
    const bool on = limitLength->State() == IndicatorState::On;
    minLength->setEnabled(on);
    maxLength->setEnabled(on);
}

void WildcardSearchDialog::FocusPattern(bool selectAll)
{
    pattern->setFocus();
    if (selectAll)
        pattern->selectAll();
}

void WildcardSearchDialog::StartSearch()
{
    if (m_worker->IsRunning())
        return;
    // The query is a snapshot of the controls, taken on the window's thread and copied into the
    // job.
    WildcardQuery query;
    query.pattern = PrepareField(pattern, kAllowWildcards);
    if (!HasLetter(query.pattern))
        return;
    query.limitLength = limitLength->State() == IndicatorState::On;
    query.minLength = static_cast<unsigned>(minLength->value());
    query.maxLength = static_cast<unsigned>(maxLength->value());
    // The filter applies only with the standard list, whatever the switch shows.
    query.categoryFilter = m_context.store.UsesStandardList() && categoryFilter->State() == IndicatorState::On;
    const bool sorted = sortResults->State() == IndicatorState::On;

    m_model->Clear();
    m_found = 0;
    // The pattern is selected so the next typing replaces it.
    FocusPattern(true);
    status->setText(FromUtf8(texts::kToolSearching));
    LockInputs(true);
    // ToolContext promises the store does not change while the tool is open, so the job reads it
    // from the worker.
    const WordStore* store = &m_context.store;
    m_worker->Start([this, store, query, sorted](ToolTask& task) {
        // Runs on the window's thread once per posted batch. The sort order is the one chosen at
        // search start.
        WordBatches found(task, [this, sorted](std::vector<std::string>&& lines) {
            m_found += static_cast<int>(lines.size());
            m_model->AddLines(std::move(lines), sorted);
        });
        // FindWildcardWords asks the stop callback whether to go on. Each word it finds goes into
        // the current batch.
        FindWildcardWords(*store, query, [&] { return task.StopRequested(); },
                          [&](std::string_view word) { found.Add(word); });
        // Posts the last partial batch. For example, 4500 words arrive as 2000 and 2000 during the
        // search and 500 here.
        found.Flush();
    });
}

void WildcardSearchDialog::OnFinished()
{
    // The count is of the words received, also after a stop.
    status->setText(WordsFoundText(m_found));
    LockInputs(false);
}

void WildcardSearchDialog::LockInputs(bool locked)
{
    // The field is read-only rather than disabled while locked, so its text stays visible.
    searchButton->setEnabled(!locked && HasLetter(ToCp1252(pattern->text())));
    pattern->setReadOnly(locked);
    limitLength->setEnabled(!locked);
    sortResults->setEnabled(!locked);
    categoryFilter->setEnabled(!locked && m_context.store.UsesStandardList());
}

void WildcardSearchDialog::CopyMarked()
{
    const std::vector<std::string> lines = results->MarkedLines();
    if (lines.empty()) {
        ShowMessage(this, FromUtf8(texts::kNothingToCopyLines), MessageKind::Information);
    } else {
        // A negative result means the clipboard failed. Otherwise the result is the number of
        // lines copied, at most kToolLineLimit.
        const int copied = CopyMarkedLines(lines, texts::kToolLineLimit);
        if (copied < 0) {
            ShowMessage(this, FromUtf8(texts::kClipboardFailed), MessageKind::Error);
            status->setText(FromUtf8(kErrorStatus));
        } else {
            status->setText(CountText(copied, QStringLiteral("Zeile"), QStringLiteral("n"), QStringLiteral("kopiert")));
        }
    }
    // Focus returns to the pattern in every case, including after a message.
    FocusPattern(false);
}

void WildcardSearchDialog::ExportMarked()
{
    const std::vector<std::string> lines = results->MarkedLines();
    if (lines.empty()) {
        ShowMessage(this, FromUtf8(texts::kNothingToExportLines), MessageKind::Information);
    } else {
        const int written = ExportMarkedLines(this, lines, texts::kToolLineLimit, QString(),
                                              m_context.options.ExportNumbers == 1);
        // A negative result means the file could not be written.
        if (written < 0) {
            ShowMessage(this, FromUtf8(kFileWriteFailed),
                        MessageKind::Error);
            status->setText(FromUtf8(kErrorStatus));
        } else {
            status->setText(
                CountText(written, QStringLiteral("Zeile"), QStringLiteral("n"), QStringLiteral("exportiert")));
        }
    }
    FocusPattern(false);
}

void WildcardSearchDialog::HandOver(const QModelIndex& index)
{
    // An invalid index is ignored, and so is any double click while the main window's search is
    // active.
    if (!index.isValid() || m_context.mainSearchActive())
        return;
    // Model lines are Windows-1252 and are converted for the main window.
    m_context.takeStartString(FromCp1252(m_model->LineView(index.row())));
}

void WildcardSearchDialog::done(int result)
{
    // Every path through done stops the worker before QDialog::done ends the dialog.
    m_worker->Stop();
    QDialog::done(result);
}

}  // namespace quirlbax::ui
