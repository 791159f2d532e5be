// The command line speaks the user's language: the translations compiled by
// the build are found beside the program in the build tree and chosen by
// LANGUAGE; without a translation the texts are the English ones.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* language;
    QStringList arguments;
    const char* expected; // in the program's output or its messages
};

QString RunCli(const char* language, const QStringList& arguments) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", language);
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(QUENDRA_CLI, arguments);
    EXPECT_TRUE(cli.waitForFinished(60000));
    return QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
}

} // namespace

TEST(TranslatedCli, UsageOptionsAndMessagesFollowTheLanguage) {
    const Case cases[] = {
        {"de", {"--help"}, "Aufruf: quendra-cli BEFEHL [OPTIONEN]\nBefehle:"},
        {"fr", {"dvd", "--help"}, "Créer aussi l'image disque OUTDIR.iso."},
        {"es", {"info", "--help"}, "Mostrar el proyecto en formato JSON."},
        {"ru", {"frobnicate"}, "неизвестная команда «frobnicate»"},
        {"ru", {"frames", "a.ids", "out", "--album", "x"}, "--album: «x» — не целое число"},
        // No translation for the language: the English texts, unchanged.
        {"C", {"--help"}, "usage: quendra-cli COMMAND [OPTIONS]\ncommands:"},
        {"pt", {"frobnicate"}, "quendra-cli: unknown command \"frobnicate\""},
    };
    for (const Case& c : cases) {
        const QString output = RunCli(c.language, c.arguments);
        EXPECT_TRUE(output.contains(QString::fromUtf8(c.expected)))
            << c.language << " " << qPrintable(c.arguments.join(' ')) << ":\n"
            << qPrintable(output);
    }
}
