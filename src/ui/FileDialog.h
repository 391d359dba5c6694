#pragma once
// The file dialog for text files: saving exports, choosing an own word list.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace quirlbax::ui {

enum class FileDialogMode { Open, Save };

// Shows Qt's file dialog with the filter for text files and the
// default extension "txt", proposing proposedName. True and the full path in
// path when the user confirms.
bool ChooseTextFile(QWidget* parent, FileDialogMode mode, const QString& proposedName, QString& path);

// Test seam: while a recorder exists, ChooseTextFile opens no window. It
// records the proposed names and answers from the queue (cancel when empty).
class FileDialogRecorder {
public:
    FileDialogRecorder();
    ~FileDialogRecorder();
    FileDialogRecorder(const FileDialogRecorder&) = delete;
    FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

    void QueueFile(const QString& path) { m_answers.append(path); }
    void QueueCancel() { m_answers.append(std::nullopt); }
    const QStringList& ProposedNames() const { return m_proposedNames; }

private:
    friend bool ChooseTextFile(QWidget*, FileDialogMode, const QString&, QString&);
    QList<std::optional<QString>> m_answers;
    QStringList m_proposedNames;
};

}  // namespace quirlbax::ui
