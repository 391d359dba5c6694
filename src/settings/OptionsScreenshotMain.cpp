// quirlbax-options-screenshot: pictures each page of "Optionen" with fresh
// default settings, for the documentation.
//
//   quirlbax-options-screenshot FOLDER
//
// Writes FOLDER/options-general.png, options-generation.png,
// options-wordlists.png and options-standards.png.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "settings/OptionValues.h"
#include "settings/OptionsDialog.h"
#include "settings/QtSettingsStore.h"
#include "ui/QtTranslations.h"
#include "wordlist/WordStore.h"
#include "ui/WindowPicture.h"

using namespace quirlbax;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ui::InstallGermanQtTranslations();
    const QStringList arguments = QApplication::arguments().mid(1);
    // A lone --help argument also prints the usage line and exits with 2.
    if (arguments.size() != 1 || arguments.constFirst() == QStringLiteral("--help")) {
        std::fputs("usage: quirlbax-options-screenshot FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(arguments.constFirst());

    // The settings live in a new temporary folder, so LoadStartupSettings yields defaults and the
    // user's own store is never opened. The folder is removed when settingsFolder goes out of
    // scope.
    QTemporaryDir settingsFolder;
    QtSettingsStore settings(settingsFolder.filePath(QStringLiteral("settings.ini")));
    OptionValues options;
    LoadStartupSettings(settings, options);
    WordStore words(options);
    ui::OptionsDialog dialog(options, settings, words);
    dialog.show();
    // Pictures are taken only once the window is exposed; if it never is, the program exits with
    // 1.
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;

    const std::pair<ui::OptionsDialog::Page, const char*> pages[] = {
        {ui::OptionsDialog::General, "options-general.png"},
        {ui::OptionsDialog::Generation, "options-generation.png"},
        {ui::OptionsDialog::WordLists, "options-wordlists.png"},
        {ui::OptionsDialog::Standards, "options-standards.png"},
    };
    for (const auto& [page, name] : pages) {
        // Each page is selected before its picture is saved.
        dialog.ShowPage(page);
        // The first picture that cannot be saved ends the run with 1, and the later pages are not
        // written.
        if (!ui::SaveWindowPicture(dialog, folder.filePath(QString::fromLatin1(name)), 50))
            return 1;
    }
    // Nothing is confirmed: the temporary settings go with their folder.
    dialog.hide();
    return 0;
}
