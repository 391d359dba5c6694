#include "ui/FileDialog.h"

#include <QDir>
#include <QFileDialog>

namespace quirlbax::ui {

namespace {

FileDialogRecorder* g_recorder = nullptr;
// The folder of the last confirmed choice, so the next dialog opens there.
QString g_lastFolder;

}  // namespace

bool ChooseTextFile(QWidget* parent, FileDialogMode mode, const QString& proposedName, QString& path)
{
    if (g_recorder) {
        g_recorder->m_proposedNames.append(proposedName);
        if (g_recorder->m_answers.isEmpty())
            return false;
        const std::optional<QString> answer = g_recorder->m_answers.takeFirst();
        if (!answer)
            return false;
        path = *answer;
        return true;
    }

    const bool save = mode == FileDialogMode::Save;
    QFileDialog dialog(parent, save ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"));
    // Qt's own dialog, not the desktop's: it speaks German like the rest of
    // the program whatever language the desktop has.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Alle Dateien (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(g_lastFolder.isEmpty() ? QDir::homePath() : g_lastFolder);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().constFirst();
    g_lastFolder = QFileInfo(path).absolutePath();
    return true;
}

FileDialogRecorder::FileDialogRecorder()
{
    g_recorder = this;
}

FileDialogRecorder::~FileDialogRecorder()
{
    if (g_recorder == this)
        g_recorder = nullptr;
}

}  // namespace quirlbax::ui
