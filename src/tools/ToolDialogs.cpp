/*
 * Builds the pieces the tool dialogs share: prepared input fields with a kept caret, the status
 * line, buttons, switches and bottom row, and the common stylesheet. Found words are gathered into
 * batches and posted to the window's thread.
 */
#include "tools/ToolDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "export/ExportCommands.h"
#include "tools/WildcardPattern.h"
#include "ui/IndicatorButton.h"
#include "ui/QtText.h"
#include "ui/ToolWorker.h"

namespace quirlbax::ui {

// The text goes to Windows-1252, through PreparePattern, and back. The field is rewritten only
// when the result differs, so an unchanged text keeps its caret and selection.
std::string PrepareField(QLineEdit* field, std::string_view allowed)
{
    const QString text = field->text();
    const std::string prepared = PreparePattern(ToCp1252(text), allowed);
    const QString shown = FromCp1252(prepared);
    if (shown != text) {
        // Example: in "MÄRZ" with the caret after Ä (position 2), preparation gives "MAERZ". The
        // length grows by 1, so the caret goes to 3, after the E. The clamp keeps the caret inside
        // the text when it shrinks.
        const int caret = field->cursorPosition() + static_cast<int>(shown.size() - text.size());
        field->setText(shown);
        field->setCursorPosition(std::clamp(caret, 0, static_cast<int>(shown.size())));
    }
    return prepared;
}

QLabel* AddStatusLine(QWidget* parent)
{
    auto* status = new QLabel(parent);
    status->setObjectName(QStringLiteral("status"));
    status->setMinimumWidth(200);
    return status;
}

QPushButton* AddPushButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

IndicatorButton* AddSwitch(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new IndicatorButton(text, parent);
    button->setObjectName(name);
    // StrongFocus lets both Tab and a click give the switch keyboard focus.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QHBoxLayout* BottomRow(QLabel* status, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // Stretch 1 gives the status line all spare width, which pushes the buttons to the right.
    row->addWidget(status, 1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void WordBatches::Add(std::string_view word)
{
    m_batch.emplace_back(word);
    // A batch is posted as soon as it holds kBatchWords (2000) words.
    if (m_batch.size() >= kBatchWords)
        Flush();
}

void WordBatches::Flush()
{
    // An empty batch posts nothing, so a final Flush after an exact multiple of 2000 words adds no
    // empty call.
    if (m_batch.empty())
        return;
    // The batch is moved into the closure and m_add is copied, so the posted call does not refer
    // to this object. The clear leaves the moved-from vector empty for the next words.
    m_task.Post([add = m_add, lines = std::move(m_batch)]() mutable { add(std::move(lines)); });
    m_batch.clear();
}

void StyleToolWindow(QWidget* window)
{
    window->setStyleSheet(QStringLiteral(
        "QDialog { background: rgb(215,235,255); }"
        "QLabel#status { background: white; border: 1px solid rgb(200,180,160); padding: 1px 4px; }"
        "QLineEdit:read-only { background: rgb(230,230,230); }"
        "QPushButton { background: rgb(230,230,230); color: rgb(0,0,128); border: 1px solid rgb(160,160,160);"
        " border-radius: 2px; padding: 3px 10px; }"
        "QPushButton:default { border: 1px solid rgb(0,0,128); }"
        "QPushButton:disabled { color: rgb(150,150,150); }"
        "QProgressBar { background: rgb(230,230,230); border: 1px solid rgb(170,170,170); border-radius: 2px; }"
        "QProgressBar::chunk { background: rgb(250,200,100); }"
        "QTableView { background: white; selection-background-color: rgb(0,0,128); selection-color: white; }"
        "QHeaderView::section { background: rgb(250,240,230); border: none;"
        " border-right: 1px solid rgb(210,190,170); padding: 1px 3px; color: rgb(0,0,128); }"));
}

QString WordsFoundText(int count)
{
    return CountText(count, QStringLiteral("Begriff"), QStringLiteral("e"), QStringLiteral("gefunden"));
}

}  // namespace quirlbax::ui
