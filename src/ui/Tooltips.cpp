/*
 * Keeps each added widget's text so that SetShown can restore or clear every tooltip; Add applies
 * the current setting at once, and widgets already destroyed are skipped.
 */
#include "ui/Tooltips.h"

namespace quirlbax::ui {

void Tooltips::Add(QWidget* widget, const QString& text)
{
    m_entries.push_back({widget, text});
    widget->setToolTip(m_shown ? text : QString());
}

void Tooltips::SetShown(bool shown)
{
    m_shown = shown;
    for (const Entry& entry : m_entries)
        if (entry.widget)
            entry.widget->setToolTip(shown ? entry.text : QString());
}

}  // namespace quirlbax::ui
