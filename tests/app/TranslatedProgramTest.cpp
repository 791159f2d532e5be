// The desktop program speaks the user's language from its first text on:
// its own translation (found beside it in the build tree) and Qt's for the
// texts Qt writes (here the command-line help), chosen by LANGUAGE.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

QString HelpIn(const char* language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", language);
    environment.insert("LC_ALL", "C.UTF-8");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QUENDRA_APP, {"--help"});
    EXPECT_TRUE(program.waitForFinished(60000));
    return QString::fromUtf8(program.readAllStandardOutput());
}

} // namespace

TEST(TranslatedProgram, HelpIsInTheLanguageWithQtsOwnTextsToo) {
    struct Case {
        const char* language;
        const char* ours; // the program's description
        const char* qts;  // Qt's own line for --help
    };
    const Case cases[] = {
        {"de", "Macht aus Fotos eine Video-DVD", "Zeigt Hilfe zu den Kommandozeilenoptionen an."},
        {"ru", "Превращает фотографии в видео-DVD", "Использование:"},
        {"C", "Turns photos into a video DVD", "Displays help on commandline options."},
    };
    for (const Case& c : cases) {
        const QString help = HelpIn(c.language);
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.ours))) << c.language << ":\n" << qPrintable(help);
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.qts))) << c.language << ":\n" << qPrintable(help);
    }
}
