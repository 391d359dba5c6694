#pragma once
// The help texts of a window's controls, shown as multi-line tooltips while
// the option ShowTips is on and silent while it is off.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace quirlbax::ui {

class Tooltips {
public:
    void Add(QWidget* widget, const QString& text);
    void SetShown(bool shown);
    bool Shown() const { return m_shown; }

private:
    struct Entry {
        QPointer<QWidget> widget;
        QString text;
    };
    std::vector<Entry> m_entries;
    bool m_shown = true;
};

}  // namespace quirlbax::ui
