#include "ui/SplashWindow.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include "ui/Pictures.h"

namespace quirlbax::ui {

namespace {
const QSize kSize(520, 300);
}

SplashWindow::SplashWindow(QWidget* owner)
    // The tool-tip kind of window is never activated by any window system,
    // so the splash cannot take the focus from the window it introduces.
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splashWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kSize);
}

SplashWindow* SplashWindow::ShowOver(QWidget* owner, std::chrono::milliseconds showTime)
{
    auto* splash = new SplashWindow(owner);
    const QRect area = owner ? owner->frameGeometry() : QRect(QPoint(0, 0), kSize);
    splash->move(area.center() - QPoint(kSize.width() / 2, kSize.height() / 2));
    splash->show();
    QTimer::singleShot(showTime, splash, &QWidget::close);
    return splash;
}

// Drawn from the vector picture each time, so it stays sharp at any scale.
void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    LoadPictureResources();
    QSvgRenderer picture(QStringLiteral(":/pictures/splash.svg"));
    picture.render(&painter, rect());
}

}  // namespace quirlbax::ui
