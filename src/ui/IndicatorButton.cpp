#include "ui/IndicatorButton.h"

namespace quirlbax::ui {

namespace {

const char* StateName(IndicatorState state)
{
    switch (state) {
    case IndicatorState::On: return "on";
    case IndicatorState::Off: return "off";
    case IndicatorState::Mixed: return "mixed";
    case IndicatorState::Unavailable: return "unavailable";
    }
    return "off";
}

}  // namespace

IndicatorButton::IndicatorButton(const QString& text, QWidget* parent) : QToolButton(parent)
{
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(16, 16));
    SetState(IndicatorState::Off);
}

void IndicatorButton::SetState(IndicatorState state)
{
    m_state = state;
    setIcon(QIcon(IndicatorPixmap(state)));
    setProperty("indicatorState", QString::fromLatin1(StateName(state)));
}

}  // namespace quirlbax::ui
