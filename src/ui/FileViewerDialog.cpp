/*
 * Shows README.txt or Anleitung.txt from a given folder in a read-only, unwrapped monospace view,
 * with two checkable buttons to switch between the files and one to close. The constructor loads
 * README.txt. Show loads the requested file and sets the two buttons to match what is actually on
 * screen. LoadFile decodes the bytes as UTF-8 or code page 1252 and resets the scroll position. No
 * layout is used; resizeEvent places every widget by hand.
 */
#include "ui/FileViewerDialog.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "engine/Codepage.h"
#include "ui/MessageDialog.h"
#include "ui/QtText.h"

namespace quirlbax::ui {

namespace {

constexpr int kBarHeight = 31;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 20;

const char* kStyle =
    "QPlainTextEdit { background: rgb(255,255,225); }"
    "QFrame#bottomBar { background: rgb(230,230,230); border: 1px solid rgb(170,170,170); }"
    "QPushButton { color: rgb(0,0,128); }"
    "QPushButton:checked { font-weight: bold; }";

// Help texts are UTF-8; a file saved in the old code page still reads right.
QString DecodeText(const QByteArray& bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // LooksLikeUtf8 decides the decoding; any other bytes are read as code page 1252.
    return LooksLikeUtf8(view) ? QString::fromUtf8(bytes) : FromCp1252(view);
}

}  // namespace

FileViewerDialog::FileViewerDialog(QString folder, QWidget* parent)
    : QDialog(parent), m_folder(std::move(folder))
{
    setObjectName(QStringLiteral("fileViewerDialog"));
    setWindowTitle(QStringLiteral("Quirlbax - Dateibetrachter"));
    setStyleSheet(QString::fromLatin1(kStyle));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setSizeGripEnabled(true);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("viewerText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    m_text->setFont(font);
    // Read-only text still takes the focus, so the keys scroll it.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    m_bottomBar = new QFrame(this);
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));

    m_readMe = new QPushButton(QStringLiteral("&ReadMe"), this);
    m_readMe->setObjectName(QStringLiteral("readMeButton"));
    m_manual = new QPushButton(QStringLiteral("&Anleitung"), this);
    m_manual->setObjectName(QStringLiteral("manualButton"));
    for (QPushButton* button : {m_readMe, m_manual}) {
        button->setCheckable(true);
        // Without auto-default, Enter does not press these buttons while the text has the focus.
        button->setAutoDefault(false);
    }
    // This matches README.txt, the file loaded at the end of the constructor.
    m_readMe->setChecked(true);
    m_close = new QPushButton(QStringLiteral("&Schließen"), this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAutoDefault(false);

    connect(m_readMe, &QPushButton::clicked, this, [this] { Show(m_readMe, QStringLiteral("README.txt")); });
    connect(m_manual, &QPushButton::clicked, this, [this] { Show(m_manual, QStringLiteral("Anleitung.txt")); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    setTabOrder(m_text, m_readMe);
    setTabOrder(m_readMe, m_manual);
    setTabOrder(m_manual, m_close);
    resize(760, 520);
    LoadFile(QStringLiteral("README.txt"));
}

bool FileViewerDialog::LoadFile(const QString& fileName)
{
    // The file name is taken relative to the viewer's folder.
    QFile file(QDir(m_folder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        // On failure the view keeps whatever text it showed before.
        ShowMessage(this, QStringLiteral("Datei konnte nicht geöffnet werden."), MessageKind::Error);
        return false;
    }
    m_text->setPlainText(DecodeText(file.readAll()));
    // A newly loaded file always starts at its top-left corner.
    m_text->verticalScrollBar()->setValue(0);
    m_text->horizontalScrollBar()->setValue(0);
    m_text->setFocus();
    return true;
}

// The pair behaves as radio buttons that follow what is really shown.
void FileViewerDialog::Show(QPushButton* pressed, const QString& fileName)
{
    // A checkable button has already toggled when clicked is emitted. On success the pressed
    // button is checked and the other unchecked. On failure the pressed one is unchecked if the
    // other file is on screen: README shown and Anleitung failing leaves only README checked. If
    // the pressed button's own file was on screen, the click unchecked it, so it is checked again.
    QPushButton* other = pressed == m_readMe ? m_manual : m_readMe;
    const bool otherWasShown = other->isChecked();
    if (LoadFile(fileName)) {
        pressed->setChecked(true);
        other->setChecked(false);
    } else {
        pressed->setChecked(!otherWasShown);
    }
}

void FileViewerDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    // With a height of 520, the text covers 0 to 490 and the bar starts at 489, overlapping it by
    // one pixel. The buttons sit from 495 to 515, and the close button's right edge is 6 pixels
    // from the right side.
    m_text->setGeometry(0, 0, w, h - 30);
    m_bottomBar->setGeometry(0, h - kBarHeight, w, kBarHeight);
    m_readMe->setGeometry(5, h - 25, kButtonWidth, kButtonHeight);
    m_manual->setGeometry(90, h - 25, kButtonWidth, kButtonHeight);
    m_close->setGeometry(w - 81, h - 25, kButtonWidth, kButtonHeight);
}

}  // namespace quirlbax::ui
