/*
 * Entry point of the command-line tool. It sets up a headless Qt application with translations and
 * answers --help and --version itself. Any other first argument is matched against kCommands and
 * the rest of the arguments go to that command. The exit status is 2 for no arguments or an
 * unknown command, and otherwise it is the command's own.
 */
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "core/ProcessMemory.h"
#include "core/Translations.h"
#include <QGuiApplication>
#include <cstdio>

namespace {

struct Command {
    const char* name;
    int (*run)(const QStringList& arguments);
    const char* usage;
};

// The entries appear in the usage listing in this order. These usage strings are used only by
// PrintUsage, because each command passes its own string to CliCommandLine.
const Command kCommands[] = {
    {"info", RunInfoCommand, "info PROJECT.ids [--json]"},
    {"convert", RunConvertCommand, "convert IN.ids OUT.ids"},
    {"mpeg", RunMpegCommand, "mpeg PROJECT.ids OUTDIR"},
    {"frames", RunFramesCommand, "frames PROJECT.ids --album N --first K --count C OUTDIR"},
    {"dvd", RunDvdCommand, "dvd PROJECT.ids OUTDIR [--iso]"},
    {"video", RunVideoCommand, "video PROJECT.ids OUTDIR [--size 1920x1080|1280x720]"},
    {"drives", RunDrivesCommand, "drives"},
    {"burn", RunBurnCommand, "burn (FOLDER|IMAGE) [--drive N|--device DEV]"},
    {"new", RunNewCommand, "new OUT.ids DIR [DIR...]"},
    {"compose", RunComposeCommand,
     "compose PHOTO OUT.png [--size WxH] [--margin N] [--back COLOR] [--set FIELD=VALUE]..."},
};

void PrintUsage(FILE* stream) {
    std::fprintf(stream, "%s\n", qPrintable(CliText::tr("usage: quendra-cli COMMAND [OPTIONS]\ncommands:")));
    for (const Command& command : kCommands)
        std::fprintf(stream, "  %s\n", command.usage);
    std::fprintf(
        stream, "%s\n",
        qPrintable(CliText::tr(
            "options for every command: --pal | --ntsc, --aspect 4:3|16:9, --photo-duration S, "
            "--trans-duration S,\n"
            "  --cutting N, --amplitude N, --back-color COLOR, --loop | --no-loop, --work DIR\n"
            "quendra-cli COMMAND --help shows a command's options; quendra-cli --version the version")));
}

} // namespace

int main(int argc, char** argv) {
    ProcessMemory::ReturnLargeBlocksToTheSystem();
    // Headless: pictures and text are drawn off-screen, no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Translations::Install(app);
    // mid(1) drops the program name.
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        PrintUsage(stderr);
        return 2;
    }
    // Only the first argument is checked here, so "info --help" reaches the command instead.
    if (arguments.front() == "--help" || arguments.front() == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    if (arguments.front() == "--version" || arguments.front() == "-v") {
        std::printf("quendra-cli %s\n", QUENDRA_VERSION);
        return 0;
    }
    const QString name = arguments.takeFirst();
    for (const Command& command : kCommands)
        if (name == command.name) return command.run(arguments);
    std::fprintf(stderr, "quendra-cli: %s\n", qPrintable(CliText::tr("unknown command \"%1\"").arg(name)));
    PrintUsage(stderr);
    return 2;
}
