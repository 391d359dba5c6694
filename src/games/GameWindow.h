#pragma once
// What both game windows share: a fixed dialog frame, an Escape key that does
// nothing (a game is left only by "&Abbrechen" or the close box, which reach
// reject()), and sounds that follow the game's own sound switch.

#include <QDialog>

class QLabel;

namespace quirlbax::ui {

class GameWindow : public QDialog {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A figure of the game (a count, points, the time), in bold; name is
    // its object name.
    QLabel* FigureLabel(const char* name);
    // Plays number when soundOn; stopping is left to the caller.
    static void PlayIf(bool soundOn, int number);
};

}  // namespace quirlbax::ui
