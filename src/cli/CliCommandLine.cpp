/*
 * Wraps QCommandLineParser for one command. The constructor registers help, the common options and
 * the command's own options. Parse runs ReadArguments and turns its outcome into an exit code.
 * ReadArguments checks the positional count, then hands the parsed line to CliOptions::Read, which
 * reads values back through Integer, IsSet and Value. A false result with an empty error means
 * --help was given, so Parse prints the help and exits with 0.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliText.h"
#include "core/IntegerText.h"
#include <cstdio>

CliCommandLine::CliCommandLine(const QString& usage, qsizetype minimumPositional, qsizetype maximumPositional,
                               const QList<QCommandLineOption>& ownOptions)
    : usage_(usage), minimumPositional_(minimumPositional), maximumPositional_(maximumPositional) {
    parser_.addOption({{"h", "help"}, CliText::tr("Shows the command's usage and options.")});
    // Common options come first, then the command's own. Each name of an option that takes a value
    // is recorded as "--name", a one-letter name included.
    for (const QCommandLineOption& option : CliOptions::Definitions() + ownOptions) {
        parser_.addOption(option);
        if (option.valueName().isEmpty()) continue;
        for (const QString& name : option.names())
            valueOptions_.append("--" + name);
    }
}

bool CliCommandLine::Parse(const QStringList& arguments) {
    QString error;
    if (ReadArguments(arguments, &error)) return true;
    if (error.isEmpty()) { // --help
        PrintHelp();
        exitCode_ = 0;
    } else {
        exitCode_ = CliFail(error);
    }
    return false;
}

bool CliCommandLine::ReadArguments(const QStringList& arguments, QString* error) {
    // QCommandLineParser treats the first entry as the program name, so one is put in front of the
    // command's arguments.
    if (!parser_.parse(QStringList{"quendra-cli"} + arguments)) {
        // The parser only misses a value when its option ends the line.
        if (!arguments.isEmpty() && valueOptions_.contains(arguments.last()))
            *error = CliText::tr("%1 needs a value").arg(arguments.last());
        else
            *error = parser_.errorText() + "\n" + UsageText();
        return false;
    }
    if (parser_.isSet("help")) return false;
    const qsizetype count = parser_.positionalArguments().size();
    // kAnyCount (-1) turns off the upper bound. With limits 2 and 2, three positional arguments
    // fail with only the usage line as the error.
    if (count < minimumPositional_ || (maximumPositional_ != kAnyCount && count > maximumPositional_)) {
        *error = UsageText();
        return false;
    }
    // Common option values are checked only once the syntax and the count are good; Read sets
    // error itself.
    return options_.Read(*this, error);
}

bool CliCommandLine::Integer(const QString& name, std::optional<int>* value, QString* error) const {
    // An absent option leaves value untouched, so the caller's default survives.
    if (!parser_.isSet(name)) return true;
    int number = 0;
    if (!IntegerText::TryParse(parser_.value(name), &number)) {
        *error = CliText::tr("--%1: \"%2\" is not a whole number").arg(name, parser_.value(name));
        return false;
    }
    *value = number;
    return true;
}

void CliCommandLine::PrintHelp() const {
    // The parser's own text without its first line, which names the program
    // file instead of the command.
    const QString help = parser_.helpText();
    // Without a newline, indexOf gives -1 and +1 makes mid start at 0, so the whole text is
    // printed.
    std::printf("%s\n%s", qPrintable(CliText::tr("usage: quendra-cli %1").arg(usage_)),
                qPrintable(help.mid(help.indexOf('\n') + 1)));
}
