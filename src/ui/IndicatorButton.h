#pragma once
// A flat button that shows an on/off (or mixed, or unavailable) picture with
// its label beside it: the switches and the category indicators. A click
// only reports; the owner decides the new state. The state is also kept in
// the dynamic property "indicatorState" ("on", "off", "mixed", "unavailable").

#include <QToolButton>

#include "ui/Pictures.h"

namespace quirlbax::ui {

class IndicatorButton final : public QToolButton {
public:
    IndicatorButton(const QString& text, QWidget* parent);

    void SetState(IndicatorState state);
    void SetOn(bool on) { SetState(on ? IndicatorState::On : IndicatorState::Off); }
    IndicatorState State() const { return m_state; }

private:
    IndicatorState m_state = IndicatorState::Off;
};

}  // namespace quirlbax::ui
