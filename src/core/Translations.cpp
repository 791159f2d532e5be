/*
 * Installs Qt's and the program's translators for the system locale, looking for the program's
 * files beside the executable first and in the installed share folder otherwise.
 */
#include "core/Translations.h"
#include "core/AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool InstallTranslator(QCoreApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    // A translator that found no file is deleted at once instead of being left as a child of the
    // application.
    if (!translator->load(QLocale::system(), name, "_", folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString Translations::Folder() {
    const QString beside = AppPaths::ApplicationFolder() + "/translations";
    if (QFileInfo(beside).isDir()) return beside;
    return QDir::cleanPath(AppPaths::ApplicationFolder() + "/../share/quendra-dvd-slideshow/translations");
}

bool Translations::Install(QCoreApplication& application) {
    // Qt's own result is ignored; only whether the program's translation was found is reported.
    InstallTranslator(application, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return InstallTranslator(application, "quendra-dvd-slideshow", Folder());
}
