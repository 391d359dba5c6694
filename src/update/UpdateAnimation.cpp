/*
 * Paints the update dialog's busy picture: a fixed page in the middle, and two arcs with arrow
 * heads on opposite sides that move one step per timer tick. The timer only advances m_frame
 * modulo kFrames and asks for a repaint, and paintEvent turns the frame into an angle. Start, Stop
 * and painting share nothing but the frame number.
 */
#include "update/UpdateAnimation.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace quirlbax::update {

namespace {

constexpr int kFrameInterval = 40;  // ms: 25 frames a second, one turn in about 1.4 s

void PaintPage(QPainter& painter, const QRectF& page)
{
    painter.setPen(QPen(QColor(120, 120, 120), 1.2));
    painter.setBrush(Qt::white);
    // The top-right corner is cut off by 30 percent of the width, and the two lines below draw its
    // crease. For the 24 by 30 page, fold is 7.2.
    const qreal fold = page.width() * 0.3;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    painter.drawPath(outline);
    painter.drawLine(QPointF(page.right() - fold, page.top()), QPointF(page.right() - fold, page.top() + fold));
    painter.drawLine(QPointF(page.right() - fold, page.top() + fold), QPointF(page.right(), page.top() + fold));
    // The lines of words, longest first as in the list.
    painter.setPen(QPen(QColor(0, 0, 128), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Five lines at 1.6 to 5.6 steps down, each 12 percent of the full length shorter than the one
    // before. For the 30 px page, step is about 4.3, and the lengths run 16, 14.08, 12.16, 10.24
    // and 8.32.
    const qreal step = page.height() / 7;
    for (int line = 0; line < 5; ++line) {
        const qreal y = page.top() + step * (line + 1.6);
        const qreal length = (page.width() - 8) * (1.0 - line * 0.12);
        painter.drawLine(QPointF(page.left() + 4, y), QPointF(page.left() + 4 + length, y));
    }
}

// One arrow along a third of a circle, starting at angle degrees.
void PaintArrow(QPainter& painter, const QRectF& circle, qreal angle, const QColor& colour)
{
    constexpr qreal kSpan = 120;
    painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, with positive values going
    // counter-clockwise.
    painter.drawArc(circle, static_cast<int>(angle * 16), static_cast<int>(kSpan * 16));
    // The head at the arc's end, pointing along the turn.
    const qreal end = qDegreesToRadians(angle + kSpan);
    const QPointF centre = circle.center();
    const qreal radius = circle.width() / 2;
    // The y term is subtracted because screen y grows downward. along is the direction of
    // increasing angle at the arc's end, and outward points away from the centre, so the head's
    // base spans 6 px on each side of the circle line.
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const QPointF along(-std::sin(end), -std::cos(end));
    const QPointF outward(std::cos(end), -std::sin(end));
    QPolygonF head;
    head << tip + along * 7 << tip + outward * 6 << tip - outward * 6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(head);
}

}  // namespace

UpdateAnimation::UpdateAnimation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("updateAnimation"));
    // The widget is fixed at sizeHint, 64 by 64.
    setFixedSize(sizeHint());
    m_timer.setInterval(kFrameInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The wrap keeps m_frame in 0..kFrames-1.
        m_frame = (m_frame + 1) % kFrames;
        update();
    });
}

void UpdateAnimation::Start()
{
    m_frame = 0;
    m_timer.start();
    update();
}

void UpdateAnimation::Stop()
{
    m_timer.stop();
}

void UpdateAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 4 px margin: in the 64 px widget the arrows run on a 56 px circle of radius 28 around the
    // centred page.
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    PaintPage(painter, QRectF(area.center().x() - 12, area.center().y() - 15, 24, 30));
    // Turning the other way round than a clock, as the arc angles count.
    const qreal angle = -360.0 * m_frame / kFrames;
    PaintArrow(painter, area, angle, QColor(30, 110, 200));
    PaintArrow(painter, area, angle + 180, QColor(40, 160, 90));
}

}  // namespace quirlbax::update
