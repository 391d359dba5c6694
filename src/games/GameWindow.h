#pragma once
// What both game windows share: a fixed dialog frame, an Escape key that does
// nothing (a game is left only by "&Abbrechen" or the close box, which reach
// reject()), and sounds that follow the game's own sound switch.

#include <QDialog>

namespace quirlbax::ui {

class GameWindow : public QDialog {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Plays number when soundOn; stopping is left to the caller.
    static void PlayIf(bool soundOn, int number);
};

}  // namespace quirlbax::ui
