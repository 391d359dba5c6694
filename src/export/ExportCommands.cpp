/*
 * Connects a result list's export commands to the file dialog, the clipboard and the writers of
 * ResultExport. Each list command first cuts the marked lines to lineLimit through FirstLines; a
 * cancelled dialog ends the export before anything is written.
 */
#include "export/ExportCommands.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

#include "export/ResultExport.h"
#include "ui/FileDialog.h"
#include "ui/QtText.h"

namespace quirlbax::ui {

namespace {

std::vector<std::string> FirstLines(const std::vector<std::string>& lines, int lineLimit)
{
    // A negative limit counts as zero, so nothing is taken; kNoLineLimit takes every line.
    const std::size_t n = std::min(lines.size(), static_cast<std::size_t>(std::max(lineLimit, 0)));
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

int ExportMarkedLines(QWidget* parent, const std::vector<std::string>& markedLines, int lineLimit,
                      const QString& proposedName, bool exportNumbers)
{
    if (markedLines.empty())
        return 0;
    QString path;
    if (!ChooseTextFile(parent, FileDialogMode::Save, proposedName, path))
        return 0;
    return WriteExportFile(path.toStdString(), FirstLines(markedLines, lineLimit), exportNumbers);
}

TextExport ExportText(QWidget* parent, const std::string& text, const QString& proposedName)
{
    QString path;
    if (!ChooseTextFile(parent, FileDialogMode::Save, proposedName, path))
        return TextExport::Cancelled;
    return WriteTextFile(path.toStdString(), text) ? TextExport::Written : TextExport::Failed;
}

int CopyMarkedLines(const std::vector<std::string>& markedLines, int lineLimit)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return -1;
    const std::vector<std::string> lines = FirstLines(markedLines, lineLimit);
    // Lines are held as Windows-1252 bytes and pass through FromCp1252 before reaching the
    // clipboard.
    clipboard->setText(FromCp1252(FormatClipboardText(lines)));
    return static_cast<int>(lines.size());
}

QString CountText(int count, const QString& noun, const QString& pluralEnding, const QString& verb)
{
    // CountText(1, "Zeile", "n", "kopiert") gives "1 Zeile kopiert.", a count of 3 gives "3 Zeilen
    // kopiert.".
    return QStringLiteral("%1 %2%3 %4.").arg(count).arg(noun, count == 1 ? QString() : pluralEnding, verb);
}

}  // namespace quirlbax::ui
