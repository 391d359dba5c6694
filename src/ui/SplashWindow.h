#pragma once
// The picture shown while the main window first appears. It closes by itself
// and never takes the focus or holds up anything behind it.

#include <QWidget>

#include <chrono>

namespace quirlbax::ui {

class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShowTime{2000};

    // Shown centred over owner; deletes itself after showTime.
    static SplashWindow* ShowOver(QWidget* owner, std::chrono::milliseconds showTime = kShowTime);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit SplashWindow(QWidget* owner);
};

}  // namespace quirlbax::ui
