#pragma once
// Silbenjagd's settings: the length limit of chosen start words, the least
// length of a sub-anagram and the time limit. Works on the game's settings
// and changes them only on OK.

#include <QDialog>

#include "settings/OptionValues.h"
#include "ui/Tooltips.h"

class QCheckBox;
class QSpinBox;

namespace quirlbax::ui {

class SilbenjagdSettingsDialog final : public QDialog {
    Q_OBJECT
public:
    SilbenjagdSettingsDialog(SilbenjagdSettings& settings, bool showTips, QWidget* parent = nullptr);

    void accept() override;

private:
    void UseDurationClicked(bool on);

    SilbenjagdSettings& m_settings;
    QSpinBox* m_wordLimit;
    QSpinBox* m_anagramLimit;
    QCheckBox* m_useDuration;
    QSpinBox* m_duration;
    Tooltips m_tooltips;
};

}  // namespace quirlbax::ui
