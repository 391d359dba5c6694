#pragma once
// A text that works as a link: blue, red while the mouse is over it, dark
// blue once visited; a click opens its target through the desktop (or, in
// notify mode, only tells its owner).

#include <QColor>
#include <QLabel>
#include <QString>

namespace quirlbax::ui {

class HyperlinkLabel final : public QLabel {
    Q_OBJECT
public:
    static inline const QColor kNormalColour{0, 0, 255};
    static inline const QColor kHoverColour{255, 0, 0};
    static inline const QColor kVisitedColour{5, 34, 143};

    HyperlinkLabel(const QString& text, QString target, QWidget* parent);

    void SetNotifyMode(bool notify) { m_notify = notify; }
    bool IsHovering() const { return m_hovering; }
    bool IsVisited() const { return m_visited; }
    QColor CurrentColour() const;

Q_SIGNALS:
    // Sent instead of opening the target in notify mode.
    void Activated();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Open();
    void ShowColour();

    QString m_target;
    bool m_notify = false;
    bool m_hovering = false;
    bool m_visited = false;
};

}  // namespace quirlbax::ui
