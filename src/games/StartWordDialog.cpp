/*
 * Runs the dialog in which the player types a start word. Each user edit goes through
 * NormalizeStartWord, and the field is rewritten with the result. The Start button is enabled once
 * the reported length reaches kMinStartWordLength. accept stores the field's text as Windows-1252
 * in m_word, but only while that button is enabled.
 */
#include "games/StartWordDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "games/GameTexts.h"
#include "games/SilbenjagdGame.h"
#include "ui/QtText.h"

namespace quirlbax::ui {

namespace t = texts::games;

// Explicit window hints replace Qt's defaults, so the title bar shows only the system menu and the
// close button.
StartWordDialog::StartWordDialog(bool showTips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("startWordDialog"));
    setWindowTitle(FromUtf8(t::kStartWordTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(FromUtf8(t::kStartWordPrompt), this));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("startWordField"));
    m_field->setAlignment(Qt::AlignCenter);
    QFont big = m_field->font();
    big.setPixelSize(18);
    big.setBold(true);
    m_field->setFont(big);
    layout->addWidget(m_field);

    m_start = new QPushButton(FromUtf8(t::kStartGame), this);
    m_start->setObjectName(QStringLiteral("startGameButton"));
    m_start->setDefault(true);
    // Stays disabled until Normalize reports a word of at least kMinStartWordLength letters.
    m_start->setEnabled(false);
    auto* cancel = new QPushButton(FromUtf8(t::kCancel), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // textEdited fires for the user's typing but not for setText, so Normalize rewriting the field
    // does not call itself again.
    connect(m_field, &QLineEdit::textEdited, this, &StartWordDialog::Normalize);
    connect(m_start, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const std::pair<QWidget*, const char*> tips[] = {
        {m_field, t::kTipStartWordField}, {m_start, t::kTipStartGame}, {cancel, t::kTipStartWordCancel}};
    for (const auto& [widget, text] : tips)
        m_tooltips.Add(widget, FromUtf8(text));
    m_tooltips.SetShown(showTips);
}

void StartWordDialog::Normalize(const QString& typed)
{
    // The caret moves by as much as the text grew or shrank (an umlaut
    // becomes two letters, a digit goes).
    const int caret = m_field->cursorPosition();
    std::size_t length = 0;
    const std::string word = NormalizeStartWord(ToCp1252(typed), length);
    // The caret shift is the growth of the text. Typing an umlaut into a three-character field
    // gives four typed characters; if the normalized length is five, moved is 1 and the caret
    // steps past both replacement letters.
    const int moved = static_cast<int>(length) - static_cast<int>(typed.size());
    m_field->setText(FromCp1252(word));
    // Clamped because a caret after removed characters could fall outside the new word.
    m_field->setCursorPosition(std::clamp(caret + moved, 0, static_cast<int>(word.size())));
    // Judged by the length NormalizeStartWord reports, not by the shown text's size.
    m_start->setEnabled(length >= kMinStartWordLength);
}

void StartWordDialog::accept()
{
    // Enter in the field reaches here even while the button is disabled.
    if (!m_start->isEnabled())
        return;
    // Read again from the field, so m_word is exactly the word the player saw when pressing Start.
    m_word = ToCp1252(m_field->text());
    QDialog::accept();
}

}  // namespace quirlbax::ui
