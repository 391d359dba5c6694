/*
 * Shows a ConstructionKit in a window. Each tool handler copies the editable fields into the kit
 * with ReadFields, runs one kit operation, then writes the kit's texts and enable flags back with
 * ShowFields and applies the returned KitOutcome. A ToolWorker fills the candidate list by running
 * FindKitCandidates off the window's thread. Found batches are posted back, merged into the kit,
 * and redrawn only when the kit's revision changes. m_refreshing ties a running refresh to the
 * switches and the reset button. Closing asks for confirmation while the worker runs. KitTextField
 * and CandidateBox adapt the line edit and combo box to this marking-based use.
 */
#include "kit/ConstructionKitDialog.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <ctime>

#include "export/ExportCommands.h"
#include "kit/ConstructionKitTexts.h"
#include "settings/OptionValues.h"
#include "ui/IndicatorButton.h"
#include "ui/MessageDialog.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"
#include "ui/UpperCaseValidator.h"
#include "wordlist/WordStore.h"

namespace quirlbax::ui {

namespace {

// The start field is white while the user may type into it, grey afterwards.
const QColor kEditableBackground(255, 255, 255);
const QColor kReadOnlyBackground(230, 230, 230);

}  // namespace

// ---------------------------------------------------------------------------
// KitTextField, CandidateBox

KitTextField::KitTextField(QWidget* parent) : QLineEdit(parent) {}

TextSelection KitTextField::Marked() const
{
    // Without a selection, the caret gives an empty marking at its position, which the kit's tools
    // treat as nothing marked.
    if (!hasSelectedText()) {
        const auto caret = static_cast<std::size_t>(cursorPosition());
        return {caret, caret};
    }
    return {static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(selectionEnd())};
}

void KitTextField::Mark(const TextSelection& selection)
{
    if (selection.Empty())
        setCursorPosition(static_cast<int>(selection.start));
    else
        setSelection(static_cast<int>(selection.start), static_cast<int>(selection.end - selection.start));
}

void KitTextField::focusOutEvent(QFocusEvent* event)
{
    // Taken before the base handler runs, because it may drop the selection. caretFirst remembers
    // whether the caret sat at the marking's start.
    const TextSelection kept = Marked();
    const bool caretFirst = hasSelectedText() && cursorPosition() == selectionStart();
    QLineEdit::focusOutEvent(event);
    // If the selection survived, or there was none, nothing needs restoring.
    if (kept.Empty() || hasSelectedText())
        return;
    const int length = static_cast<int>(kept.end - kept.start);
    // A negative length selects backwards from kept.end, which leaves the caret at the start just
    // as before.
    if (caretFirst)
        setSelection(static_cast<int>(kept.end), -length);
    else
        setSelection(static_cast<int>(kept.start), length);
}

void KitTextField::keyPressEvent(QKeyEvent* event)
{
    const bool movesOrMarks = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                              event->key() == Qt::Key_Home || event->key() == Qt::Key_End ||
                              event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy);
    // With typing off, only caret moves, select-all and copy pass. Every other key, editing keys
    // included, is ignored so the dialog can handle it.
    if (m_typingAllowed || movesOrMarks)
        QLineEdit::keyPressEvent(event);
    else
        event->ignore();  // ENTER and ESC still reach the window
}

CandidateBox::CandidateBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Typed text never becomes a list item; items come only from the model.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
}

void CandidateBox::showPopup()
{
    // An empty list gets one empty item so the popup still opens.
    if (count() == 0)
        addItem(QString());
    QComboBox::showPopup();
}

// ---------------------------------------------------------------------------
// Construction

ConstructionKitDialog::ConstructionKitDialog(const WordStore& store, const OptionValues& options,
                                             const QString& startText, const QString& exportName,
                                             QWidget* parent)
    : QDialog(parent),
      m_store(store),
      m_options(options),
      m_kit(ToCp1252(startText), ToCp1252(exportName), options.SortResults == 1,
            static_cast<std::uint32_t>(std::time(nullptr))),
      m_worker(new ToolWorker(this)),
      m_candidateModel(new QStringListModel(this))
{
    setObjectName(QStringLiteral("constructionKit"));
    setWindowTitle(FromUtf8(kittexts::kTitle));
    // Controls must exist before they are connected and given tooltips, and before the start text
    // and ShowFields fill them.
    BuildControls();
    ConnectControls();
    SetUpTooltips();
    startString->setText(ForceUpperCase(startText));
    ShowFields();
    ShowSwitches();
    status->setText(FromUtf8(kit::kReady));
    startString->setFocus();
}

ConstructionKitDialog::~ConstructionKitDialog()
{
    // Stopped first, because the running task posts into m_kit and the widgets, which are about to
    // go away.
    m_worker->Stop();
}

void ConstructionKitDialog::BuildControls()
{
    // One validator serves both the start string and the candidate box's editor.
    auto* upperCase = new UpperCaseValidator(this);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // No auto-default, so Enter stays with takeOver, the default button, rather than whichever
        // button has focus.
        b->setAutoDefault(false);
        return b;
    };
    auto toolButton = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFixedSize(28, 24);
        return b;
    };
    auto arrow = [this](const char* name, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setFixedSize(24, 24);
        // Tab-only focus means clicking an arrow leaves the focus, and thus the marking, in the
        // field it acts on.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    auto indicator = [this](const char* name, const char* text) {
        auto* b = new IndicatorButton(FromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(FromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };

    startString = new KitTextField(this);
    startString->setObjectName(QStringLiteral("startString"));
    startString->setValidator(upperCase);
    shuffle = toolButton("shuffleButton", QStringLiteral("&S"));
    startFarLeft = arrow("startFarLeftButton", QStringLiteral("\u00AB"));
    startLeft = arrow("startLeftButton", QStringLiteral("\u2039"));
    startRight = arrow("startRightButton", QStringLiteral("\u203A"));
    startFarRight = arrow("startFarRightButton", QStringLiteral("\u00BB"));
    reverse = toolButton("reverseButton", QStringLiteral("&I"));
    copyBlock = toolButton("copyButton", QStringLiteral("&C"));

    candidate = new CandidateBox(this);
    candidate->setObjectName(QStringLiteral("candidate"));
    candidate->setModel(m_candidateModel);
    candidate->lineEdit()->setValidator(upperCase);
    takeOver = button("takeOverButton", QStringLiteral("&Ü"));
    // Enter in any field runs TakeOver.
    takeOver->setDefault(true);
    takeOver->setFixedWidth(40);

    anagram = new KitTextField(this);
    anagram->setObjectName(QStringLiteral("anagram"));
    // The anagram string changes only through the tools. With its context menu and drops off as
    // well, no text reaches it except through TakeOver and the buttons.
    anagram->SetTypingAllowed(false);
    anagram->setContextMenuPolicy(Qt::NoContextMenu);
    anagram->setAcceptDrops(false);
    anagramFarLeft = arrow("anagramFarLeftButton", QStringLiteral("\u00AB"));
    anagramLeft = arrow("anagramLeftButton", QStringLiteral("\u2039"));
    anagramRight = arrow("anagramRightButton", QStringLiteral("\u203A"));
    anagramFarRight = arrow("anagramFarRightButton", QStringLiteral("\u00BB"));
    giveBack = toolButton("giveBackButton", QStringLiteral("&U"));
    insertBlank = toolButton("insertBlankButton", QStringLiteral("&B"));
    removeBlank = toolButton("removeBlankButton", QStringLiteral("&D"));
    trim = toolButton("trimButton", QStringLiteral("&T"));
    removeBlanks = toolButton("removeBlanksButton", QStringLiteral("&L"));

    refresh = toolButton("refreshButton", QStringLiteral("&N"));
    autoRefresh = indicator("autoRefreshSwitch", kittexts::kAutoRefresh);
    sortAlphabetically = indicator("sortSwitch", kittexts::kSortAlphabetically);
    filterCategories = indicator("filterSwitch", kittexts::kFilterCategories);

    reset = button("resetButton", QStringLiteral("&Z"));
    exportAnagram = button("exportButton", QStringLiteral("&E"));
    quit = button("quitButton", QStringLiteral("&Q"));
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setFrameShape(QFrame::StyledPanel);
    status->setFrameShadow(QFrame::Sunken);

    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* layout = new QHBoxLayout;
        layout->setSpacing(3);
        for (QWidget* widget : widgets)
            layout->addWidget(widget);
        layout->addStretch();
        return layout;
    };
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(label("Startzeichenfolge:", startString), 0, 0);
    grid->addWidget(startString, 0, 1, 1, 2);
    grid->addLayout(row({shuffle, startFarLeft, startLeft, startRight, startFarRight, reverse, copyBlock}), 1, 1);
    grid->addWidget(label("Kandidat:", candidate), 2, 0);
    grid->addWidget(candidate, 2, 1);
    grid->addWidget(takeOver, 2, 2);
    grid->addWidget(label("Anagramm:", anagram), 3, 0);
    grid->addWidget(anagram, 3, 1, 1, 2);
    grid->addLayout(row({anagramFarLeft, anagramLeft, anagramRight, anagramFarRight, giveBack, insertBlank,
                         removeBlank, trim, removeBlanks}),
                    4, 1);
    // Refresh serves as the label's buddy, so the label's mnemonic reaches the button.
    grid->addWidget(label("Kandidatenliste:", refresh), 5, 0);
    grid->addLayout(row({refresh}), 5, 1);
    auto* switches = new QVBoxLayout;
    switches->setSpacing(0);
    for (QWidget* widget : {autoRefresh, sortAlphabetically, filterCategories})
        switches->addWidget(widget);
    grid->addLayout(switches, 6, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addWidget(exportAnagram);
    buttons->addStretch();
    buttons->addWidget(quit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->addWidget(status);
    setMinimumWidth(460);
}

void ConstructionKitDialog::ConnectControls()
{
    connect(takeOver, &QPushButton::clicked, this, &ConstructionKitDialog::OnTakeOver);
    // A manual refresh passes false, so a refresh already running for the same letters just goes
    // on.
    connect(refresh, &QPushButton::clicked, this, [this] { RefreshCandidates(false); });
    connect(shuffle, &QPushButton::clicked, this, &ConstructionKitDialog::OnShuffle);
    struct Move {
        QToolButton* button;
        BlockMove move;
        bool onStart;
    };
    const Move moves[] = {
        {startFarLeft, BlockMove::FarLeft, true},     {startLeft, BlockMove::Left, true},
        {startRight, BlockMove::Right, true},         {startFarRight, BlockMove::FarRight, true},
        {anagramFarLeft, BlockMove::FarLeft, false},  {anagramLeft, BlockMove::Left, false},
        {anagramRight, BlockMove::Right, false},      {anagramFarRight, BlockMove::FarRight, false},
    };
    for (const Move& m : moves) {
        // m is captured by value, so each button keeps its own entry after the array is gone.
        connect(m.button, &QToolButton::clicked, this, [this, m] {
            RunOnMarking(m.onStart ? startString : anagram, [this, m](TextSelection& marked) {
                if (m.onStart)
                    m_kit.MoveStartBlock(m.move, marked);
                else
                    m_kit.MoveAnagramBlock(m.move, marked);
            });
        });
    }
    connect(reverse, &QPushButton::clicked, this, [this] {
        RunOnMarking(startString, [this](TextSelection& marked) { m_kit.ReverseStartBlock(marked); });
    });
    connect(copyBlock, &QPushButton::clicked, this, &ConstructionKitDialog::OnCopyBlock);
    connect(giveBack, &QPushButton::clicked, this, &ConstructionKitDialog::OnGiveBack);
    connect(insertBlank, &QPushButton::clicked, this, [this] {
        // The caret is passed separately because Marked gives only a range, and InsertBlank and
        // RemoveBlank need the caret when nothing is marked.
        const auto caret = static_cast<std::size_t>(anagram->cursorPosition());
        RunOnMarking(anagram, [this, caret](TextSelection& marked) { m_kit.InsertBlank(caret, marked); });
    });
    connect(removeBlank, &QPushButton::clicked, this, [this] {
        const auto caret = static_cast<std::size_t>(anagram->cursorPosition());
        RunOnMarking(anagram, [this, caret](TextSelection& marked) { m_kit.RemoveBlank(caret, marked); });
    });
    connect(trim, &QPushButton::clicked, this,
            [this] { RunOnMarking(anagram, [this](TextSelection& marked) { m_kit.TrimAnagram(marked); }); });
    connect(removeBlanks, &QPushButton::clicked, this,
            [this] { RunOnMarking(anagram, [this](TextSelection& marked) { m_kit.RemoveAllBlanks(marked); }); });
    connect(reset, &QPushButton::clicked, this, &ConstructionKitDialog::OnReset);
    connect(exportAnagram, &QPushButton::clicked, this, &ConstructionKitDialog::OnExport);
    connect(quit, &QPushButton::clicked, this, &ConstructionKitDialog::reject);

    connect(autoRefresh, &QToolButton::clicked, this, [this] {
        // Only the kit's flag changes. Sorting affects the next batches that arrive, and filtering
        // affects the next refresh, which copies the flag when it starts.
        m_kit.autoRefresh = !m_kit.autoRefresh;
        ShowSwitches();
    });
    connect(sortAlphabetically, &QToolButton::clicked, this, [this] {
        m_kit.sortAlphabetically = !m_kit.sortAlphabetically;
        ShowSwitches();
    });
    connect(filterCategories, &QToolButton::clicked, this, [this] {
        m_kit.filterCategories = !m_kit.filterCategories;
        ShowSwitches();
    });
    connect(m_worker, &ToolWorker::Finished, this, &ConstructionKitDialog::OnRefreshFinished);
}

void ConstructionKitDialog::SetUpTooltips()
{
    using namespace kittexts;
    const std::pair<QWidget*, const char*> tips[] = {
        {startString, kTipStartString},   {candidate, kTipCandidate},         {takeOver, kTipTakeOver},
        {anagram, kTipAnagram},           {refresh, kTipRefresh},             {shuffle, kTipShuffle},
        {startLeft, kTipStartLeft},       {startRight, kTipStartRight},       {startFarLeft, kTipStartFarLeft},
        {startFarRight, kTipStartFarRight}, {reverse, kTipReverse},           {copyBlock, kTipCopy},
        {anagramLeft, kTipAnagramLeft},   {anagramRight, kTipAnagramRight},   {anagramFarLeft, kTipAnagramFarLeft},
        {anagramFarRight, kTipAnagramFarRight}, {giveBack, kTipGiveBack},     {insertBlank, kTipInsertBlank},
        {removeBlank, kTipRemoveBlank},   {trim, kTipTrim},                   {removeBlanks, kTipRemoveBlanks},
        {reset, kTipReset},               {exportAnagram, kTipExport},        {quit, kTipQuit},
    };
    for (const auto& [widget, text] : tips)
        m_tooltips.Add(widget, FromUtf8(text));
    // Tips show only when the option is exactly 1.
    m_tooltips.SetShown(m_options.ShowTips == 1);
}

// ---------------------------------------------------------------------------
// Fields

void ConstructionKitDialog::ReadFields()
{
    // SetStartString ignores the text once the start string is taken over, so the read-only field
    // cannot change it.
    m_kit.SetStartString(ToCp1252(startString->text()));
    m_kit.SetCandidateText(ToCp1252(candidate->currentText()));
}

void ConstructionKitDialog::ShowFields()
{
    // Writing an unchanged text would lose the caret and the marking.
    auto show = [](QLineEdit* field, const std::string& text) {
        const QString shown = FromCp1252(text);
        if (field->text() != shown)
            field->setText(shown);
    };
    show(startString, m_kit.StartString());
    show(anagram, m_kit.Anagram());
    show(candidate->lineEdit(), m_kit.CandidateText());

    const bool editable = m_kit.StartEditable();
    // A grey background marks the start string as taken over.
    startString->setReadOnly(!editable);
    QPalette palette = startString->palette();
    palette.setColor(QPalette::Base, editable ? kEditableBackground : kReadOnlyBackground);
    startString->setPalette(palette);
    // Both tool rows follow the kit's flags, so the window never decides on its own what is
    // usable.
    for (QWidget* tool : std::initializer_list<QWidget*>{shuffle, startFarLeft, startLeft, startRight, startFarRight,
                                                         reverse, copyBlock})
        tool->setEnabled(m_kit.StartToolsEnabled());
    for (QWidget* tool : std::initializer_list<QWidget*>{anagramFarLeft, anagramLeft, anagramRight, anagramFarRight,
                                                         giveBack, insertBlank, removeBlank, trim, removeBlanks})
        tool->setEnabled(m_kit.AnagramToolsEnabled());
    refresh->setEnabled(m_kit.RefreshEnabled());
    exportAnagram->setEnabled(m_kit.ExportEnabled());
    // Cheap when the list has not changed, because of the revision check.
    ShowCandidates();
}

void ConstructionKitDialog::ShowCandidates()
{
    // Rebuilding the model is skipped unless the kit's list changed since it was last shown.
    if (m_shownRevision == m_kit.Revision())
        return;
    m_shownRevision = m_kit.Revision();
    QStringList words;
    words.reserve(static_cast<qsizetype>(m_kit.Candidates().size()));
    for (const std::string& word : m_kit.Candidates())
        words.append(FromCp1252(word));
    // A new list must not replace what the user is typing.
    const QString typed = candidate->currentText();
    const int caret = candidate->lineEdit()->cursorPosition();
    m_candidateModel->setStringList(words);
    // The model reset would replace the edit text; clearing the index and putting back the typed
    // text and caret keeps the user's input.
    candidate->setCurrentIndex(-1);
    candidate->setEditText(typed);
    candidate->lineEdit()->setCursorPosition(caret);
}

void ConstructionKitDialog::ShowSwitches()
{
    autoRefresh->SetOn(m_kit.autoRefresh);
    sortAlphabetically->SetOn(m_kit.sortAlphabetically);
    // With an own word list there are no categories, so the filter switch shows Unavailable and
    // stays disabled.
    const bool standardList = !m_options.UsesOwnList();
    filterCategories->SetState(standardList ? (m_kit.filterCategories ? IndicatorState::On : IndicatorState::Off)
                                            : IndicatorState::Unavailable);
    // Switches are locked during a refresh, so the running search and the merge order stay as they
    // began.
    autoRefresh->setEnabled(!m_refreshing);
    sortAlphabetically->setEnabled(!m_refreshing);
    filterCategories->setEnabled(!m_refreshing && standardList);
}

void ConstructionKitDialog::Apply(const KitOutcome& outcome)
{
    if (!outcome.status.empty())
        status->setText(FromUtf8(outcome.status));
    ShowFields();
    // Focus comes after ShowFields so that enabling and disabling tools cannot move it again.
    Focus(outcome.focus);
    if (outcome.markCandidate)
        candidate->lineEdit()->selectAll();
    // Words found for letters that are gone must not reach the list.
    if (outcome.refresh || (outcome.lettersChanged && m_refreshing))
        RefreshCandidates(true);
}

void ConstructionKitDialog::Focus(KitField field)
{
    switch (field) {
    case KitField::StartString: startString->setFocus(); break;
    case KitField::Candidate: candidate->setFocus(); break;
    case KitField::Anagram: anagram->setFocus(); break;
    case KitField::None: break;
    }
}

// ---------------------------------------------------------------------------
// Tools

void ConstructionKitDialog::OnTakeOver()
{
    // The fields are read first, so the kit works on what the user typed.
    ReadFields();
    Apply(m_kit.TakeOver());
}

void ConstructionKitDialog::OnShuffle()
{
    ReadFields();
    const KitField focus = m_kit.Shuffle();
    ShowFields();
    Focus(focus);
}

void ConstructionKitDialog::OnCopyBlock()
{
    ReadFields();
    // When nothing was marked, focus moves to the candidate box; otherwise it stays where it was.
    const bool copied = m_kit.CopyStartBlock(startString->Marked());
    ShowFields();
    if (!copied)
        candidate->setFocus();
}

void ConstructionKitDialog::OnGiveBack()
{
    ReadFields();
    Apply(m_kit.ReturnLetters(anagram->Marked()));
}

// Runs a tool on the marked part of a field and marks what it leaves marked;
// the field keeps the focus.
void ConstructionKitDialog::RunOnMarking(KitTextField* field, const std::function<void(TextSelection&)>& tool)
{
    ReadFields();
    TextSelection selection = field->Marked();
    // The tool may change the selection, which then becomes the field's new marking.
    tool(selection);
    ShowFields();
    field->Mark(selection);
    field->setFocus();
}

void ConstructionKitDialog::OnReset()
{
    ReadFields();
    // The refresh is stopped before Reset, so no batch for the old letters lands in the cleared
    // list.
    StopRefresh();
    Apply(m_kit.Reset());
    // Marks the restored start string whole, so typing replaces it.
    startString->selectAll();
}

void ConstructionKitDialog::OnExport()
{
    // The anagram is exported as it stands; the dialog proposes the title-cased name.
    switch (ExportText(this, m_kit.Anagram(), FromCp1252(m_kit.ProposedExportName()))) {
    case TextExport::Written: status->setText(FromUtf8(kit::kExported)); break;
    case TextExport::Failed:
        ShowMessage(this, FromUtf8(kFileWriteFailed), MessageKind::Error);
        status->setText(FromUtf8(kErrorStatus));
        break;
    case TextExport::Cancelled: break;
    }
}

// ---------------------------------------------------------------------------
// Candidate refresh

bool ConstructionKitDialog::IsRefreshing() const
{
    return m_refreshing;
}

void ConstructionKitDialog::RefreshCandidates(bool lettersChanged)
{
    if (m_refreshing) {
        // The same letters give the same words: the running refresh goes on.
        if (!lettersChanged)
            return;
        StopRefresh();
    }
    // Copied, so the worker thread reads its own string while the window keeps changing the kit.
    // The filter flag and the store pointer are taken the same way.
    const std::string start = m_kit.StartString();
    if (start.empty())
        return;
    SetRefreshing(true);
    status->setText(FromUtf8(kit::kSearching));
    // The old list is cleared and shown empty before the search starts, so old words do not mix
    // with new ones.
    m_kit.ClearCandidates();
    ShowCandidates();
    const bool filter = m_kit.filterCategories;
    const WordStore* store = &m_store;
    m_worker->Start([this, store, start, filter](ToolTask& task) {
        FindKitCandidates(
            *store, start, filter, [&task] { return task.StopRequested(); },
            [this, &task](std::vector<std::string>&& found) {
                // Runs on the window's thread, and only while this refresh is current.
                task.Post([this, found = std::move(found)]() mutable {
                    // AddCandidates bumps the revision, so ShowCandidates redraws each batch.
                    m_kit.AddCandidates(std::move(found));
                    ShowCandidates();
                });
            });
    });
}

void ConstructionKitDialog::StopRefresh()
{
    m_worker->Stop();
    // Clears m_refreshing even when the worker had already finished, which re-enables reset and
    // the switches.
    SetRefreshing(false);
}

void ConstructionKitDialog::OnRefreshFinished(bool failed)
{
    SetRefreshing(false);
    // On success, the status shows the final list size, such as "1 Kandidat gefunden" or "12
    // Kandidaten gefunden".
    status->setText(failed ? FromUtf8(kErrorStatus) : FromUtf8(kit::FoundText(m_kit.Candidates().size())));
}

void ConstructionKitDialog::SetRefreshing(bool refreshing)
{
    m_refreshing = refreshing;
    // Reset is disabled during a refresh, and ShowSwitches locks the switches.
    reset->setEnabled(!refreshing);
    ShowSwitches();
}

// ---------------------------------------------------------------------------
// Closing

bool ConstructionKitDialog::ConfirmClose()
{
    // With nothing running, StopRefresh still resets the refreshing state before closing.
    if (!m_worker->IsRunning()) {
        StopRefresh();
        return true;
    }
    // The refresh waits at its next word while the question is open.
    m_worker->Pause();
    if (ShowMessage(this, FromUtf8(kittexts::kConfirmClose), MessageKind::Question) != kAnswerYes) {
        // On No, the refresh continues from where it paused and the window stays open.
        m_worker->Resume();
        return false;
    }
    StopRefresh();
    return true;
}

void ConstructionKitDialog::reject()
{
    // The quit button, Esc and the window's close button all come here, so each of them asks while
    // a refresh runs.
    if (ConfirmClose())
        QDialog::reject();
}

}  // namespace quirlbax::ui
