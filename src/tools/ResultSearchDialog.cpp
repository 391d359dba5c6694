/*
 * Runs the result list search for the main window. The constructor fills the controls from the
 * stored Search settings, wires them, and watches the list's model so that any insert, removal,
 * reset or layout change stops a running search. StartSearch copies every line of the list,
 * compiles one pattern and hands the copy to a ToolWorker. The worker's job posts marks and
 * progress back for each batch of kBatchLines lines. OnFinished either shows the hit count in
 * place or, with "keep open" off, saves, reports to the main window and closes. Every close goes
 * through closeEvent and StopForClose, which decide whether a running search is stopped and
 * whether the window stays.
 */
#include "tools/ResultSearchDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <vector>

#include "app/ResultListModel.h"
#include "app/ResultListView.h"
#include "tools/ToolDialogs.h"
#include "tools/ToolTexts.h"
#include "tools/WordTools.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "ui/UpperCaseValidator.h"

namespace quirlbax::ui {

namespace {

// Lines between two reports of marks and progress.
constexpr int kBatchLines = 4096;

// The same hit count text is used in this window's status line and, through m_showMainStatus, in
// the main window's status line.
QString HitsText(int hits)
{
    return QStringLiteral("%1 Treffer gefunden.").arg(hits);
}

}  // namespace

ResultSearchDialog::ResultSearchDialog(ResultListView* list, SettingsStore& settings, const OptionValues& options,
                                       std::function<void(const QString&)> showMainStatus, QWidget* parent)
    : QDialog(parent),
      m_list(list),
      m_settings(settings),
      m_showMainStatus(std::move(showMainStatus)),
      m_worker(new ToolWorker(this))
{
    setObjectName(QStringLiteral("resultSearchDialog"));
    setWindowTitle(FromUtf8(texts::kResultSearchTitle));
    // Closing deletes the dialog, so the destructor is where the settings are saved and the final
    // count is reported.
    setAttribute(Qt::WA_DeleteOnClose);
    StyleToolWindow(this);
    BuildControls();
    m_tooltips.Add(searchButton, FromUtf8(texts::kTipResultSearchStart));
    // Tooltips are shown only when the ShowTips option is exactly 1.
    m_tooltips.SetShown(options.ShowTips == 1);

    LoadResultSearchSettings(m_settings, m_values);
    // The stored text may have been edited by hand: it is prepared like typed text.
    searchText->setText(ForceUpperCase(FromUtf8(m_values.SearchPattern)));
    wholeWords->setChecked(m_values.WholeWords == 1);
    wildcard->setChecked(m_values.Wildcard == 1);
    keepOpen->setChecked(m_values.Hold == 1);
    // Whole words does not combine with a wildcard search, so the box is greyed while wildcard is
    // on. OnWildcardToggled keeps the same rule.
    wholeWords->setEnabled(!wildcard->isChecked());
    // Preparing the loaded text may rewrite the field. The search button is enabled only when
    // something is left after preparation.
    m_prepared = PrepareField(searchText, ResultSearchAllowed(wildcard->isChecked()));
    searchButton->setEnabled(!m_prepared.empty());
    status->setText(FromUtf8(texts::kToolReady));

    connect(searchText, &QLineEdit::textEdited, this, &ResultSearchDialog::OnTextEdited);
    connect(wildcard, &QCheckBox::toggled, this, &ResultSearchDialog::OnWildcardToggled);
    connect(wholeWords, &QCheckBox::toggled, this, [this] { FocusText(false); });
    connect(keepOpen, &QCheckBox::toggled, this, [this] { FocusText(false); });
    connect(searchButton, &QPushButton::clicked, this, &ResultSearchDialog::StartSearch);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_worker, &ToolWorker::Finished, this, &ResultSearchDialog::OnFinished);

    // Any change of the list stops the search before the change is made.
    QAbstractItemModel* model = m_list->model();
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &ResultSearchDialog::StopOnListChange);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ResultSearchDialog::StopOnListChange);
    // A reset or a layout change can put different lines at the same row numbers, and the marks
    // are set by row number.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &ResultSearchDialog::StopOnListChange);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &ResultSearchDialog::StopOnListChange);
}

ResultSearchDialog::~ResultSearchDialog()
{
    // The search is stopped before the settings are saved. The main status line gets a count only
    // when at least one line was marked.
    m_worker->Stop();
    // Saves m_values as ReadControls last filled them (in closeEvent or OnFinished), not the
    // controls themselves.
    SaveSettings();
    if (m_hits > 0 && m_showMainStatus)
        m_showMainStatus(HitsText(m_hits));
}

void ResultSearchDialog::BuildControls()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Suchen nach:"), this), 0, 0);
    searchText = new QLineEdit(this);
    searchText->setObjectName(QStringLiteral("searchText"));
    searchText->setValidator(new UpperCaseValidator(searchText));
    searchText->setMaxLength(255);
    searchText->setMinimumWidth(260);
    grid->addWidget(searchText, 0, 1, 1, 2);

    wholeWords = new QCheckBox(QStringLiteral("Nur ganze W\u00F6rter"), this);
    wholeWords->setObjectName(QStringLiteral("wholeWords"));
    wildcard = new QCheckBox(QStringLiteral("Wildcard-Suche"), this);
    wildcard->setObjectName(QStringLiteral("wildcard"));
    keepOpen = new QCheckBox(QStringLiteral("Fenster nach Suche nicht schliessen"), this);
    keepOpen->setObjectName(QStringLiteral("keepOpen"));
    grid->addWidget(wholeWords, 1, 1);
    grid->addWidget(wildcard, 1, 2);
    grid->addWidget(keepOpen, 2, 1, 1, 2);

    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setTextVisible(false);
    progress->setMaximumHeight(14);
    // A range of 0..1 at value 0 shows an empty bar before the first search. StartSearch sets the
    // real range.
    progress->setRange(0, 1);
    progress->setValue(0);
    grid->addWidget(progress, 3, 0, 1, 3);

    // The ampersand makes Alt+F and Alt+Q the buttons' keyboard shortcuts.
    searchButton = AddPushButton(this, "searchButton", QStringLiteral("&F"));
    searchButton->setDefault(true);
    closeButton = AddPushButton(this, "closeButton", QStringLiteral("&Q"));
    status = AddStatusLine(this);
    // The status line takes the spare width, and the buttons sit at the right.
    grid->addLayout(BottomRow(status, {searchButton, closeButton}), 4, 0, 1, 3);
}

bool ResultSearchDialog::IsSearching() const
{
    return m_worker->IsRunning();
}

void ResultSearchDialog::ReadControls()
{
    m_values.SearchPattern = ToUtf8(searchText->text());
    m_values.WholeWords = wholeWords->isChecked() ? 1 : 0;
    m_values.Wildcard = wildcard->isChecked() ? 1 : 0;
    m_values.Hold = keepOpen->isChecked() ? 1 : 0;
}

// This is connected to textEdited, which fires only for user edits. So the setText inside
// PrepareField does not call this handler again. The button stays off while a search runs.
void ResultSearchDialog::OnTextEdited()
{
    m_prepared = PrepareField(searchText, ResultSearchAllowed(wildcard->isChecked()));
    searchButton->setEnabled(!m_prepared.empty() && !IsSearching());
    // Emptying the field resets the progress bar and the status line to the ready state.
    if (m_prepared.empty()) {
        progress->setValue(0);
        status->setText(FromUtf8(texts::kToolReady));
    }
}

// The wildcard state is passed to ResultSearchAllowed, so toggling it changes the allowed
// characters. The field is prepared again and may lose characters that are no longer allowed.
void ResultSearchDialog::OnWildcardToggled()
{
    wholeWords->setEnabled(!wildcard->isChecked());
    m_prepared = PrepareField(searchText, ResultSearchAllowed(wildcard->isChecked()));
    searchButton->setEnabled(!m_prepared.empty() && !IsSearching());
    FocusText(false);
}

// With selectAll the whole text is selected, as on show. Otherwise the caret goes to the end with
// nothing selected.
void ResultSearchDialog::FocusText(bool selectAll)
{
    searchText->setFocus();
    if (selectAll)
        searchText->selectAll();
    else
        searchText->end(false);
}

void ResultSearchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FocusText(true);
}

// A second start while running is ignored. The controls are read first, so a later close saves
// what was searched.
void ResultSearchDialog::StartSearch()
{
    if (IsSearching())
        return;
    ReadControls();
    m_prepared = PrepareField(searchText, ResultSearchAllowed(wildcard->isChecked()));
    if (m_prepared.empty())
        return;
    ResultListModel* model = m_list->Model();
    // The copy is taken after AddAllQueuedLines, so the rows it adds are part of the search.
    model->AddAllQueuedLines();
    // The job reads only this shared copy, never the model. Any change to the model stops the
    // search through the constructor's connections.
    auto lines = std::make_shared<std::vector<std::string>>();
    lines->reserve(static_cast<std::size_t>(model->Count()));
    for (int row = 0; row < model->Count(); ++row)
        lines->push_back(model->Line(row));
    const int count = static_cast<int>(lines->size());
    // With an empty list, std::max keeps a valid range: 0 lines gives a range of 0..1 at value 0.
    progress->setRange(0, std::max(count, 1));
    progress->setValue(0);
    status->setText(FromUtf8(texts::kToolSearching));
    searchButton->setEnabled(false);
    // Hits are counted up by the posted batches on the window's thread.
    m_hits = 0;

    // The pattern is built once on the window's thread and captured by value into the job.
    const TextPattern pattern = ResultSearchPattern(m_prepared, wildcard->isChecked(), wholeWords->isChecked());
    m_worker->Start([this, lines, pattern](ToolTask& task) {
        const int n = static_cast<int>(lines->size());
        // Example: 10000 lines give the batches [0,4096), [4096,8192) and [8192,10000). Each
        // posted call passes its own first and last row to SetMarks together with the rows that
        // matched.
        for (int first = 0; first < n;) {
            const int last = std::min(n, first + kBatchLines);
            std::vector<int> marked;
            for (int row = first; row < last; ++row) {
                // The stop request is checked on every line. Returning here posts nothing for the
                // unfinished batch, so only complete batches reach SetMarks.
                if (task.StopRequested())
                    return;
                if (pattern.Matches((*lines)[static_cast<std::size_t>(row)]))
                    marked.push_back(row);
            }
            // Runs on the window's thread, and only while this search is current.
            task.Post([this, first, last, marked = std::move(marked)] {
                m_list->SetMarks(first, last, marked);
                m_hits += static_cast<int>(marked.size());
                // The last batch sets the value to the line count, which fills the bar.
                progress->setValue(last);
            });
            first = last;
        }
    });
}

// Called before the model changes. A search that is not running is left alone. Otherwise the
// search is stopped and the button re-enabled when the field still has text.
void ResultSearchDialog::StopOnListChange()
{
    if (!IsSearching())
        return;
    m_worker->Stop();
    status->setText(FromUtf8(texts::kToolStopped));
    searchButton->setEnabled(!m_prepared.empty());
}

// A failed run only shows the stopped status and keeps the window. A successful run with keep open
// off saves the freshly read controls and reports to the main window. It then sets m_closeAtOnce,
// so closeEvent lets the close through without the stop logic.
void ResultSearchDialog::OnFinished(bool failed)
{
    searchButton->setEnabled(!m_prepared.empty());
    status->setText(failed ? FromUtf8(texts::kToolStopped) : HitsText(m_hits));
    if (!failed && !keepOpen->isChecked()) {
        ReadControls();
        SaveSettings();
        if (m_showMainStatus)
            m_showMainStatus(HitsText(m_hits));
        m_closeAtOnce = true;
        close();
        return;
    }
    FocusText(false);
}

// m_closeAtOnce makes StopForClose let the close through even with keep open checked.
void ResultSearchDialog::CloseForMainWindow()
{
    m_closeAtOnce = true;
    m_worker->Stop();
    close();
}

// There are three cases. If the search is over, was cut off, or is idle, the dialog closes. If it
// is running with keep open off, it is stopped and the dialog closes. If it is running with keep
// open on, it is stopped and the window stays with the stopped status. So the first close while
// searching only cancels the search.
bool ResultSearchDialog::StopForClose()
{
    if (m_closeAtOnce || !IsSearching())
        return true;
    m_worker->Stop();
    searchButton->setEnabled(!m_prepared.empty());
    if (!keepOpen->isChecked())
        return true;
    status->setText(FromUtf8(texts::kToolStopped));
    FocusText(false);
    return false;
}

// The controls are read here, so the save in the destructor (WA_DeleteOnClose) stores their state
// at closing.
void ResultSearchDialog::closeEvent(QCloseEvent* event)
{
    if (!StopForClose()) {
        event->ignore();
        return;
    }
    ReadControls();
    // Not QDialog's handler: that would take closing for Escape.
    QWidget::closeEvent(event);
}

// Escape goes through close(), so the same stop-or-stay rules apply as for the close button and
// close box.
void ResultSearchDialog::reject()
{
    close();
}

void ResultSearchDialog::SaveSettings()
{
    SaveResultSearchSettings(m_settings, m_values);
}

}  // namespace quirlbax::ui
