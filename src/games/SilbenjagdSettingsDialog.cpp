/*
 * Shows and edits a SilbenjagdSettings held by reference: the start word length, the minimum
 * sub-anagram length and the minutes in read-only spin boxes, plus a check box that enables the
 * minutes. The constructor copies the settings into the widgets. accept is the only place that
 * writes them back, so Abbrechen or the close box leaves the struct unchanged. UseDurationClicked
 * keeps the minutes field's enabled state in step with the check box.
 */
#include "games/SilbenjagdSettingsDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "games/GameSettings.h"
#include "games/GameTexts.h"
#include "ui/QtText.h"

namespace quirlbax::ui {

namespace t = texts::games;
using namespace game_limits;

namespace {

// A number that changes only through its arrows, within its range.
QSpinBox* NumberField(QWidget* parent, const char* name, int minimum, int maximum, int step, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    // The spin box's inner line edit is made read-only, so typing is blocked while the arrows and
    // arrow keys still change the value within its range.
    box->findChild<QLineEdit*>()->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QGroupBox* Group(QWidget* parent, const char* title, std::initializer_list<QWidget*> row)
{
    auto* group = new QGroupBox(FromUtf8(title), parent);
    auto* layout = new QHBoxLayout(group);
    for (QWidget* widget : row)
        layout->addWidget(widget);
    // The trailing stretch keeps each row's widgets packed to the left.
    layout->addStretch(1);
    return group;
}

}  // namespace

SilbenjagdSettingsDialog::SilbenjagdSettingsDialog(SilbenjagdSettings& settings, bool showTips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_settings(settings)
{
    setObjectName(QStringLiteral("silbenjagdSettingsDialog"));
    setWindowTitle(FromUtf8(t::kSettingsTitle));
    m_wordLimit = NumberField(this, "wordLimit", kMinWordLimit, kMaxWordLimit, 1, settings.WordLimit);
    m_anagramLimit = NumberField(this, "anagramLimit", kMinAnagramLimit, kMaxAnagramLimit, 1, settings.AnagramLimit);
    m_duration = NumberField(this, "duration", kMinDuration, kMaxDuration, kDurationStep, settings.Duration);
    m_useDuration = new QCheckBox(FromUtf8(t::kLimitTo), this);
    m_useDuration->setObjectName(QStringLiteral("useDuration"));
    // Only a stored 1 counts as on; any other value shows unchecked with the minutes disabled.
    m_useDuration->setChecked(settings.UseDuration == 1);
    // clicked fires only on user action, not on setChecked, so the initial enabled state has to be
    // set here.
    m_duration->setEnabled(settings.UseDuration == 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(this, t::kStartWordLengthGroup,
                            {new QLabel(FromUtf8(t::kBetweenSixAnd), this), m_wordLimit, new QLabel(FromUtf8(t::kLetters), this)}));
    layout->addWidget(Group(this, t::kSubAnagramLengthGroup,
                            {new QLabel(FromUtf8(t::kAtLeast), this), m_anagramLimit, new QLabel(FromUtf8(t::kLetters), this)}));
    layout->addWidget(Group(this, t::kDurationGroup,
                            {m_useDuration, m_duration, new QLabel(FromUtf8(t::kMinutesLabel), this)}));
    layout->addWidget(new QLabel(FromUtf8(t::kAutomaticOnly), this));

    auto* ok = new QPushButton(FromUtf8(t::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    // As the default button, OK is triggered by Enter.
    ok->setDefault(true);
    auto* cancel = new QPushButton(FromUtf8(t::kCancel), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_useDuration, &QCheckBox::clicked, this, &SilbenjagdSettingsDialog::UseDurationClicked);

    const std::pair<QWidget*, const char*> tips[] = {
        {m_wordLimit, t::kTipWordLimit}, {m_anagramLimit, t::kTipAnagramLimit}, {m_useDuration, t::kTipUseDuration},
        {m_duration, t::kTipDuration},   {ok, t::kTipSettingsOk},               {cancel, t::kTipSettingsCancel},
    };
    for (const auto& [widget, text] : tips)
        m_tooltips.Add(widget, FromUtf8(text));
    // The tooltips are registered first and then shown or hidden as a whole.
    m_tooltips.SetShown(showTips);
}

void SilbenjagdSettingsDialog::UseDurationClicked(bool on)
{
    m_duration->setEnabled(on);
    if (on) {
        // Focus and selection let the arrow keys change the minutes at once.
        m_duration->setFocus();
        m_duration->selectAll();
    }
}

void SilbenjagdSettingsDialog::accept()
{
    m_settings.UseDuration = m_useDuration->isChecked() ? 1 : 0;
    m_settings.WordLimit = m_wordLimit->value();
    m_settings.AnagramLimit = m_anagramLimit->value();
    // The minutes are written back even when the check box is off, so the value is kept for later.
    m_settings.Duration = m_duration->value();
    QDialog::accept();
}

}  // namespace quirlbax::ui
