/*
 * Paints the small pictures at run time into transparent, antialiased pixmaps. One Paint helper
 * takes the size and a lambda that draws with the prepared painter, and DrawTick, DrawDisc and
 * DrawSymbol share shapes between the pictures. Each public function switches on its enum to pick
 * a drawing, with coordinates in the pixmap's own pixels. The application icon is instead loaded
 * from a compiled-in resource, so ApplicationIcon first makes sure the resource registration has
 * run.
 */
#include "ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>

// Outside the namespace, as the resource registration requires.
static void InitPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace quirlbax::ui {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kOrange(250, 200, 100);
const QColor kDarkBlue(0, 0, 128);
const QColor kFrameGrey(120, 120, 120);

// A transparent pixmap of the given size with a painter set up for smooth drawing.
template <class Draw>
QPixmap Paint(int width, int height, Draw draw)
{
    // A new QPixmap holds undefined contents, so it is filled transparent first and everything
    // outside the drawn shapes shows the background.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

void DrawTick(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(6.5, 11.5), QPointF(12.5, 4.5)}));
}

void DrawDisc(QPainter& p, const QRectF& rect, const QColor& fill)
{
    // The outline is the fill darkened: darker(140) divides the colour's value by 1.4, so the blue
    // (60,120,200) gets an outline of value about 143 in the same hue.
    p.setPen(QPen(fill.darker(140), 1.2));
    p.setBrush(fill);
    p.drawEllipse(rect);
}

void DrawSymbol(QPainter& p, const QRectF& rect, const QString& symbol, int pixelSize)
{
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(rect, Qt::AlignCenter, symbol);
}

}  // namespace

QPixmap IndicatorPixmap(IndicatorState state)
{
    // Paint calls the lambda before returning, so capturing the state by value only copies the
    // enum into it.
    return Paint(16, 16, [state](QPainter& p) {
        // The half-pixel origin puts the 1-pixel frame on pixel centres, so the outline fills
        // exactly the columns and rows 1 and 14 instead of blurring across two.
        const QRectF box(1.5, 1.5, 13, 13);
        switch (state) {
        case IndicatorState::On:
            p.setPen(QPen(kGreen.darker(130), 1));
            p.setBrush(kGreen);
            p.drawRoundedRect(box, 3, 3);
            DrawTick(p, Qt::white);
            break;
        case IndicatorState::Off:
            p.setPen(QPen(kFrameGrey, 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(box, 3, 3);
            break;
        case IndicatorState::Mixed:
            p.setPen(QPen(kFrameGrey, 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(box, 3, 3);
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            // The bar spans x 4 to 12 and y 7 to 10, a short green stroke across the middle of the
            // white box.
            p.drawRoundedRect(QRectF(4, 7, 8, 3), 1, 1);
            break;
        case IndicatorState::Unavailable:
            p.setPen(QPen(QColor(190, 190, 190), 1));
            p.setBrush(QColor(235, 235, 235));
            p.drawRoundedRect(box, 3, 3);
            p.setPen(QPen(QColor(170, 170, 170), 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
            break;
        }
    });
}

QPixmap LimitPixmap()
{
    return Paint(12, 12, [](QPainter& p) {
        // A 10-pixel disc in the 12-pixel pixmap, with two white strokes that meet at its centre
        // (6,6): one goes up and one goes to the lower right.
        DrawDisc(p, QRectF(1, 1, 10, 10), kOrange.darker(115));
        p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 3.5), QPointF(6, 6));
        p.drawLine(QPointF(6, 6), QPointF(8, 7.5));
    });
}

QPixmap WarningPixmap()
{
    return Paint(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(160, 110, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 205, 40));
        // The apex sits at the top centre and the base runs along y 14.5; a black stroke and a dot
        // below it are drawn inside.
        p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(15, 14.5), QPointF(1, 14.5)}));
        p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10));
        p.drawPoint(QPointF(8, 12.5));
    });
}

QPixmap MessagePixmap(MessageKind kind)
{
    return Paint(32, 32, [kind](QPainter& p) {
        const QRectF disc(2, 2, 28, 28);
        switch (kind) {
        case MessageKind::Information:
            DrawDisc(p, disc, QColor(60, 120, 200));
            DrawSymbol(p, disc, QStringLiteral("i"), 20);
            break;
        case MessageKind::Question:
            DrawDisc(p, disc, QColor(60, 120, 200));
            DrawSymbol(p, disc, QStringLiteral("?"), 20);
            break;
        case MessageKind::Error:
            DrawDisc(p, disc, QColor(200, 50, 40));
            p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
            // The error icon draws a white cross on a red disc, where the other two kinds draw a
            // text glyph at pixel size 20 inside the 28-pixel disc.
            p.drawLine(QPointF(11, 11), QPointF(21, 21));
            p.drawLine(QPointF(21, 11), QPointF(11, 21));
            break;
        }
    });
}

QIcon ButtonIcon(ButtonPicture picture)
{
    return QIcon(Paint(16, 16, [picture](QPainter& p) {
        switch (picture) {
        case ButtonPicture::Start:
            p.setPen(QPen(kGreen.darker(130), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)}));
            break;
        case ButtonPicture::Stop:
            p.setPen(QPen(QColor(150, 30, 20), 1));
            p.setBrush(QColor(205, 55, 40));
            p.drawRoundedRect(QRectF(3, 3, 10, 10), 2, 2);
            break;
        case ButtonPicture::Reset: {
            p.setPen(QPen(kDarkBlue, 2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Arc angles are in sixteenths of a degree: the arc starts at 100 degrees and runs 280
            // degrees counter-clockwise to 20 degrees, leaving a gap at the upper right. The
            // filled triangle near the top points right as an arrowhead.
            p.drawArc(QRectF(3, 3, 10, 10), 100 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kDarkBlue);
            p.drawPolygon(QPolygonF({QPointF(5, 0.5), QPointF(9.5, 3.5), QPointF(5, 6.5)}));
            break;
        }
        case ButtonPicture::Options:
            p.setPen(QPen(kDarkBlue, 1.6, Qt::SolidLine, Qt::RoundCap));
            // Rows lie at y 3.5, 8 and 12.5, and the three orange knobs below sit on those same
            // heights at x 10, 5 and 9.
            for (int row = 0; row < 3; ++row) {
                const qreal y = 3.5 + row * 4.5;
                p.drawLine(QPointF(2, y), QPointF(14, y));
            }
            p.setBrush(kOrange);
            p.setPen(QPen(kDarkBlue, 1));
            p.drawEllipse(QPointF(10, 3.5), 2, 2);
            p.drawEllipse(QPointF(5, 8), 2, 2);
            p.drawEllipse(QPointF(9, 12.5), 2, 2);
            break;
        case ButtonPicture::Quit:
            p.setPen(QPen(kDarkBlue, 1.4));
            p.setBrush(QColor(210, 150, 100));
            p.drawRect(QRectF(3, 2, 8, 12));
            p.setPen(QPen(QColor(150, 30, 20), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 8), QPointF(15, 8));
            p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
            p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
            break;
        case ButtonPicture::Find:
            p.setPen(QPen(kDarkBlue, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(QColor(215, 235, 255));
            p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
            p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
            break;
        case ButtonPicture::Export:
            p.setPen(QPen(kDarkBlue, 1.2));
            p.setBrush(QColor(215, 235, 255));
            p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 2, 7, 5));
            p.setBrush(kDarkBlue);
            p.drawRect(QRectF(5, 10, 6, 4));
            break;
        case ButtonPicture::Copy:
            p.setPen(QPen(kDarkBlue, 1.2));
            p.setBrush(QColor(230, 230, 230));
            p.drawRect(QRectF(2, 2, 8, 10));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 5, 8, 10));
            break;
        }
    }));
}

// The same vector picture as the desktop icon, so the window and the menus
// of the desktop show one face.
QIcon ApplicationIcon()
{
    // The resource path only resolves once the resources are registered, so registration must come
    // before the icon is built.
    LoadPictureResources();
    return QIcon(QStringLiteral(":/pictures/quirlbax.svg"));
}

void LoadPictureResources()
{
    // A function-local static is initialised once, and C++ makes that thread-safe, so
    // InitPictureResources runs on the first call only.
    static const bool loaded = [] {
        InitPictureResources();
        return true;
    }();
    (void)loaded;
}

}  // namespace quirlbax::ui
