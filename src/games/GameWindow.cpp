#include "games/GameWindow.h"

#include <QKeyEvent>

#include "games/GameSound.h"

namespace quirlbax::ui {

GameWindow::GameWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void GameWindow::PlayIf(bool soundOn, int number)
{
    if (soundOn)
        playGameSound(number);
}

}  // namespace quirlbax::ui
