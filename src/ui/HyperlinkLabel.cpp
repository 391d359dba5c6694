/*
 * Makes a QLabel act as a link. Mouse enter and leave set the hover flag, and a left release
 * inside the label or Space, Return or Enter opens it. Each of these recolours the label through
 * ShowColour, which writes CurrentColour into the palette's WindowText entry. Once opened, the
 * label keeps the visited colour whatever the hover state.
 */
#include "ui/HyperlinkLabel.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

namespace quirlbax::ui {

HyperlinkLabel::HyperlinkLabel(const QString& text, QString target, QWidget* parent)
    : QLabel(text, parent), m_target(std::move(target))
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    // Reachable with Tab and opened with Space or Enter, like a button.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    ShowColour();
}

QColor HyperlinkLabel::CurrentColour() const
{
    if (m_visited)
        return kVisitedColour;
    return m_hovering ? kHoverColour : kNormalColour;
}

void HyperlinkLabel::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    ShowColour();
    QLabel::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event)
{
    m_hovering = false;
    ShowColour();
    QLabel::leaveEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release counts only while the pointer is still inside the label, so pressing and
    // dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Open();
    QLabel::mouseReleaseEvent(event);
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Open();
    else
        QLabel::keyPressEvent(event);
}

void HyperlinkLabel::Open()
{
    // In notify mode only the Activated signal goes out and the target is never opened, yet the
    // label still turns visited.
    if (m_notify)
        Q_EMIT Activated();
    else
        QDesktopServices::openUrl(QUrl(m_target));
    m_visited = true;
    ShowColour();
}

void HyperlinkLabel::ShowColour()
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, CurrentColour());
    setPalette(colours);
}

}  // namespace quirlbax::ui
