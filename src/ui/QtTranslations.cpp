/*
 * Tries Qt's translations folder, then "translations" beside the program, and installs the first
 * qtbase_de catalogue that loads. Each translator is parented to the application, so an installed
 * one lives as long as the application does.
 */
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quirlbax::ui {

bool InstallGermanQtTranslations()
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(application);
        if (translator->load(QStringLiteral("qtbase_de"), folder) && QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

}  // namespace quirlbax::ui
