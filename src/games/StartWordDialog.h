#pragma once
// The player types Silbenjagd's start word instead of letting the program
// choose one. Umlauts are spelled out as typed; the word need not be in the
// word list.

#include <QDialog>

#include <string>

#include "ui/Tooltips.h"

class QLineEdit;
class QPushButton;

namespace quirlbax::ui {

class StartWordDialog final : public QDialog {
    Q_OBJECT
public:
    explicit StartWordDialog(bool showTips, QWidget* parent = nullptr);

    // The word (Windows-1252, A-Z) once the dialog ended with OK.
    const std::string& StartWord() const { return m_word; }

    void accept() override;

private:
    void Normalize(const QString& typed);

    QLineEdit* m_field;
    QPushButton* m_start;
    std::string m_word;
    Tooltips m_tooltips;
};

}  // namespace quirlbax::ui
