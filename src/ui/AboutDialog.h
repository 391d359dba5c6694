#pragma once
// "Info über Quirlbax": program and word list versions, where to reach us,
// and the work of others the program stands on.

#include <QDialog>
#include <QString>

namespace quirlbax::ui {

class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    // wordListVersion: the loaded list's version, "benutzerdefiniert" or
    // "nicht verfügbar" (UTF-8 as the word store reports it).
    AboutDialog(const QString& wordListVersion, QWidget* parent);
};

}  // namespace quirlbax::ui
