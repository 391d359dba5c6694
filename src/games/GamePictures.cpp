/*
 * Loads numbered SVG pictures from the Qt resources, both for letter tile icons and for a widget
 * that paints one picture across its whole area.
 */
#include "games/GamePictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "games/SilbenjagdGame.h"

namespace quirlbax::ui {

namespace {

QString PicturePath(int number) { return QStringLiteral(":/pictures/%1.svg").arg(number); }

}  // namespace

QIcon LetterIcon(char letter)
{
    if (letter < 'A' || letter > 'Z')
        return {};
    // The SVG icon engine draws the icon afresh for every size and pixel ratio.
    return QIcon(PicturePath(TileIcon(letter)));
}

// The renderer is a child of the widget, so Qt deletes it along with the widget.
GamePicture::GamePicture(int number, QWidget* parent) : QWidget(parent), m_renderer(new QSvgRenderer(this))
{
    SetPicture(number);
}

void GamePicture::SetPicture(int number)
{
    // Setting the same number again neither reloads nor repaints.
    if (number == m_number)
        return;
    m_number = number;
    m_renderer->load(PicturePath(number));
    update();
}

void GamePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

}  // namespace quirlbax::ui
