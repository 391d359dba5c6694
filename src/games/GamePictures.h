#pragma once
// The games' pictures, drawn as SVG (src/res/pictures, by number) and
// rendered at the screen's own resolution, so they stay crisp at any scale.

#include <QIcon>
#include <QWidget>

class QSvgRenderer;

namespace quirlbax::ui {

// The letter tile of a character (A-Z), or a null icon for any other.
QIcon LetterIcon(char letter);

// Shows one picture by number, stretched to the widget.
class GamePicture : public QWidget {
    Q_OBJECT
public:
    explicit GamePicture(int number, QWidget* parent = nullptr);
    void SetPicture(int number);
    int Picture() const { return m_number; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_number = 0;
    QSvgRenderer* m_renderer;
};

}  // namespace quirlbax::ui
