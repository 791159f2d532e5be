#include "app/StartUp.h"
#include "core/ProcessMemory.h"
#include "core/Translations.h"
#include "ui/AppLook.h"
#include <QApplication>
#include <QCommandLineParser>
#include <string_view>

namespace {

// The options every Qt program answers (--help, --version) and the project to
// open. An unknown option ends the program with Qt's message.
QStringList ParseCommandLine(QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Turns photos into a video DVD: albums of photos with motion, cross-fades, "
                "texts and music, and a disc menu with one button per album."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        "project", QCoreApplication::translate("main", "A project file (.ids) to open."), "[PROJECT.ids]");
    parser.process(application);
    return parser.positionalArguments();
}

// --help and --version are answered without opening a window, so they work
// without a display too.
bool AsksOnlyForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h" || argument == "-?" || argument == "--help-all" ||
            argument == "--version" || argument == "-v")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    ProcessMemory::ReturnLargeBlocksToTheSystem();
    QCoreApplication::setApplicationVersion(QUENDRA_VERSION);
    if (AsksOnlyForHelpOrVersion(argc, argv)) {
        QCoreApplication application(argc, argv);
        Translations::Install(application);
        ParseCommandLine(application); // prints and ends the program
        return 0;
    }
    QApplication application(argc, argv);
    Translations::Install(application);
    ApplyAppLook(application);
    return StartUp::Run(ParseCommandLine(application));
}
