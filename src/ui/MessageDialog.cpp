/*
 * Builds the frameless message box and places its widgets by fixed arithmetic. Every message goes
 * through ShowMessage, which either runs the dialog modally or, while a MessageRecorder exists,
 * hands the text to that recorder and opens no window. A recorder registers itself in a file-wide
 * pointer when constructed and clears the pointer when destroyed only if it still holds it.
 */
#include "ui/MessageDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "ui/Pictures.h"

namespace quirlbax::ui {

namespace {

// Points at the most recently constructed MessageRecorder, or is null when none is registered.
MessageRecorder* g_recorder = nullptr;

constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 20;
constexpr int kButtonSpacing = 90;
constexpr int kMargin = 40;

const char* kStyle =
    "QDialog { background: white; border: 1px solid rgb(160,160,160); }"
    "QLabel { color: rgb(100,100,100); background: white; }"
    "QPushButton { background: rgb(230,230,230); color: rgb(0,0,128); border: 1px solid rgb(170,170,170);"
    " padding: 0px; }"
    "QPushButton:focus { border: 1px solid rgb(0,0,128); }"
    "QPushButton:pressed { background: rgb(210,210,210); }";

}  // namespace

MessageDialog::MessageDialog(QWidget* owner, const QString& text, MessageKind kind)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_kind(kind)
{
    setObjectName(QStringLiteral("messageDialog"));
    setModal(true);
    setStyleSheet(QString::fromLatin1(kStyle));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("messageIcon"));
    icon->setPixmap(MessagePixmap(kind));
    icon->setGeometry(20, kTextTop, 32, 32);

    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = m_text->font();
    font.setPixelSize(11);
    m_text->setFont(font);

    m_yes = new QPushButton(QStringLiteral("&Ja"), this);
    m_yes->setObjectName(QStringLiteral("yesButton"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_no = new QPushButton(QStringLiteral("&Nein"), this);
    m_no->setObjectName(QStringLiteral("noButton"));
    // Each button ends the dialog with its own answer code, which result() later hands to Answer.
    connect(m_yes, &QPushButton::clicked, this, [this] { done(kAnswerYes); });
    connect(m_ok, &QPushButton::clicked, this, [this] { done(kAnswerOk); });
    connect(m_no, &QPushButton::clicked, this, [this] { done(kAnswerNo); });

    // A question shows Ja and Nein, and any other kind shows only OK; the default button is the
    // one Return triggers.
    const bool question = kind == MessageKind::Question;
    m_yes->setVisible(question);
    m_no->setVisible(question);
    m_ok->setVisible(!question);
    (question ? m_yes : m_ok)->setDefault(true);
    LayOut(text);
}

// The text area grows 12 pixels for every 40 characters; the window encloses
// it with a margin of 40 and carries the buttons in its bottom margin.
void MessageDialog::LayOut(const QString& text)
{
    // Worked example for 100 characters: extra = 1200/40 = 30, textHeight = 40 - 20 + 30 = 50,
    // window 410 by 130, buttonTop = 20 + 50 + 20 + 5 = 95, OK at x 170, Ja at 80, Nein at 260.
    // Integer division truncates, so 39 characters give 11 extra pixels, not 11.7. size() counts
    // UTF-16 units.
    const int extra = static_cast<int>(text.size()) * 12 / 40;
    const int textHeight = kTextTemplateHeight - 20 + extra;
    m_text->setGeometry(kTextLeft, kTextTop, kTextWidth, textHeight);
    const int width = kTextLeft + kTextWidth + kMargin;
    const int height = kTextTop + textHeight + kMargin + kButtonHeight;
    setFixedSize(width, height);

    const int buttonTop = kTextTop + textHeight + kMargin / 2 + 5;
    const int okLeft = (width - kButtonWidth) / 2;
    m_ok->setGeometry(okLeft, buttonTop, kButtonWidth, kButtonHeight);
    m_yes->setGeometry(okLeft - kButtonSpacing, buttonTop, kButtonWidth, kButtonHeight);
    m_no->setGeometry(okLeft + kButtonSpacing, buttonTop, kButtonWidth, kButtonHeight);
}

void MessageDialog::showEvent(QShowEvent* event)
{
    QRect area;
    // Centres on the owner's top-level window frame, or else on the primary screen's available
    // area; with neither, the position Qt chose stays.
    if (QWidget* owner = parentWidget())
        area = owner->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
    QDialog::showEvent(event);
}

int MessageDialog::Answer() const
{
    const int code = result();
    // Escape or closing the window rejects with code 0, which is not kAnswerYes, so such a
    // question counts as answered no.
    if (m_kind == MessageKind::Question)
        return code == kAnswerYes ? kAnswerYes : kAnswerNo;
    return kAnswerOk;
}

int ShowMessage(QWidget* owner, const QString& text, MessageKind kind)
{
    if (g_recorder)
        return g_recorder->Record(text, kind);
    MessageDialog dialog(owner, text, kind);
    dialog.exec();
    return dialog.Answer();
}

MessageRecorder::MessageRecorder()
{
    g_recorder = this;
}

MessageRecorder::~MessageRecorder()
{
    if (g_recorder == this)
        g_recorder = nullptr;
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    for (const Message& message : m_messages)
        texts.append(message.text);
    return texts;
}

int MessageRecorder::Record(const QString& text, MessageKind kind)
{
    m_messages.append({text, kind});
    // Queued answers are taken in order, one per recorded message, whatever the message's kind.
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return kind == MessageKind::Question ? kAnswerNo : kAnswerOk;
}

}  // namespace quirlbax::ui
