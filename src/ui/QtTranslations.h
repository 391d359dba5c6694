#pragma once
// Qt's own texts (standard buttons, the file dialog, the edit menus of text
// fields, key names) in German, like every other text of the program.

namespace quirlbax::ui {

// Installs Qt's German translations into the running application. Looks in
// Qt's translations folder and in "translations" beside the program (a
// portable copy). False when none was found; Qt then speaks English.
bool InstallGermanQtTranslations();

}  // namespace quirlbax::ui
