#pragma once
// "Quirlbax - Dateibetrachter": shows the two help texts read-only. A file
// that cannot be read leaves the text shown before.

#include <QDialog>
#include <QString>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace quirlbax::ui {

class FileViewerDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 698;
    static constexpr int kMinimumHeight = 411;

    // folder: where README.txt and Anleitung.txt are found.
    FileViewerDialog(QString folder, QWidget* parent);

    // Shows the file from the help folder; false (after the message) when it
    // cannot be read.
    bool LoadFile(const QString& fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(QPushButton* pressed, const QString& fileName);

    QString m_folder;
    QPlainTextEdit* m_text;
    QFrame* m_bottomBar;
    QPushButton* m_readMe;
    QPushButton* m_manual;
    QPushButton* m_close;
};

}  // namespace quirlbax::ui
