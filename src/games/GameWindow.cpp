/*
 * Implements the shared game window: a dialog frame without a help button, an Escape key swallowed
 * before QDialog sees it, a factory for bold figure labels and a sound gate.
 */
#include "games/GameWindow.h"

#include <QKeyEvent>
#include <QLabel>

#include "games/GameSound.h"

namespace quirlbax::ui {

GameWindow::GameWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key here stops QDialog from treating Escape as reject(), so the window
        // stays open.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QLabel* GameWindow::FigureLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void GameWindow::PlayIf(bool soundOn, int number)
{
    if (soundOn)
        playGameSound(number);
}

}  // namespace quirlbax::ui
