#pragma once
#include <QString>

class QCoreApplication;

// The program's texts in the user's language: the compiled translations
// (quendra-dvd-slideshow_<lang>.qm) and Qt's own (qtbase_<lang>.qm, for the
// standard dialogs), chosen by QLocale::system(), which honours LANGUAGE,
// LC_ALL and LANG. English needs no file: the texts in the code are English.
class Translations {
public:
    // "translations" beside the executable in the build tree,
    // <prefix>/share/quendra-dvd-slideshow/translations once installed.
    static QString Folder();
    // Installs the translators for the system locale into the application
    // (they live as long as it). Returns whether the program's own was found.
    static bool Install(QCoreApplication& application);
};
