// quirlbax: the desktop program.

#include <QApplication>

#include <cstdio>
#include <cstring>

#include "app/MainWindow.h"
#include "engine/DataDirectory.h"
#include "settings/OptionValues.h"
#include "settings/QtSettingsStore.h"
#include "ui/QtTranslations.h"

namespace {

// The usage text is German and printed as it stands; it describes the QUIRLBAX_DATA_DIR and
// QUIRLBAX_SETTINGS variables but does not read them.
const char* kUsage =
    "Aufruf: quirlbax [--help] [--version]\n"
    "\n"
    "Quirlbax - Anagrammgenerator für die deutsche Sprache.\n"
    "\n"
    "  --help       diese Hilfe anzeigen\n"
    "  --version    die Programmversion anzeigen\n"
    "\n"
    "Umgebungsvariablen:\n"
    "  QUIRLBAX_DATA_DIR   Ordner mit wordlist.dat, README.txt und Anleitung.txt\n"
    "                      (sonst der Programmordner, wenn wordlist.dat dort liegt,\n"
    "                      oder der installierte Datenordner)\n"
    "  QUIRLBAX_SETTINGS   Einstellungsdatei (INI) anstelle der des Benutzers\n";

}  // namespace

int main(int argc, char** argv)
{
    // Answered before Qt starts, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        // The first of --help, -h or --version in any position decides and the program ends with
        // 0. For example, "quirlbax --version --help" prints only the version.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quirlbax %s\n", QUIRLBAX_VERSION);
            return 0;
        }
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quirlbax"));
    QApplication::setApplicationVersion(QStringLiteral(QUIRLBAX_VERSION));
    quirlbax::ui::InstallGermanQtTranslations();

    quirlbax::QtSettingsStore settings;
    quirlbax::OptionValues options;
    // The options are filled from the store before the window is built, because the window
    // receives them at construction.
    quirlbax::LoadStartupSettings(settings, options);

    quirlbax::ui::MainWindow window(options, settings, quirlbax::FindDataDirectory());
    window.ShowAtStart();
    const int result = QApplication::exec();
    // Flush runs after the event loop has ended, so settings changed while the window was open are
    // written before the program exits.
    settings.Flush();
    return result;
}
