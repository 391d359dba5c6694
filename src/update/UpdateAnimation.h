#pragma once
// The busy picture of the update dialog: a word list page with two arrows
// turning around it, painted frame by frame. Stopping keeps the frame shown.

#include <QTimer>
#include <QWidget>

namespace quirlbax::update {

class UpdateAnimation final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrames = 36;

    explicit UpdateAnimation(QWidget* parent = nullptr);

    // Plays in a loop from the first frame.
    void Start();
    void Stop();
    bool IsRunning() const { return m_timer.isActive(); }
    int Frame() const { return m_frame; }

    QSize sizeHint() const override { return {64, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_frame = 0;
};

}  // namespace quirlbax::update
