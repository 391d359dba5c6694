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
    // Reached with Tab and switched with Space like any other control; a
    // click does not take the focus from the field the user types in.
    setFocusPolicy(Qt::TabFocus);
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
