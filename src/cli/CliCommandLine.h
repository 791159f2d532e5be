#pragma once
#include "cli/CliOptions.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The command line of one quendra-cli command, read by QCommandLineParser:
// the options every command takes (CliOptions), the command's own options
// and its positional arguments. "--help" after a command shows its usage and
// options.
class CliCommandLine {
public:
    // No upper limit on the positional arguments.
    static constexpr qsizetype kAnyCount = -1;

    // `usage` is the command's usage line without "usage: ", beginning with
    // the command's name ("dvd PROJECT.ids OUTDIR [--iso]"); the command takes
    // `minimumPositional` to `maximumPositional` positional arguments.
    CliCommandLine(const QString& usage, qsizetype minimumPositional, qsizetype maximumPositional,
                   const QList<QCommandLineOption>& ownOptions = {});

    // Reads the arguments after the command name. False when the command
    // ends here, after printing its help or the error (an unknown option, a
    // missing or bad value of a common option, a wrong number of positional
    // arguments); ExitCode() is then the command's exit code.
    bool Parse(const QStringList& arguments);
    int ExitCode() const { return exitCode_; }

    const CliOptions& Options() const { return options_; }
    QStringList Positional() const { return parser_.positionalArguments(); }
    bool IsSet(const QString& name) const { return parser_.isSet(name); }
    // The option's last value, or all of them for a repeated option.
    QString Value(const QString& name) const { return parser_.value(name); }
    QStringList Values(const QString& name) const { return parser_.values(name); }
    // The options found, without dashes, in the order given.
    QStringList OptionNames() const { return parser_.optionNames(); }
    // The whole number given to option `name`, nothing when it is absent.
    // False with `error` set when the value is not a whole number.
    bool Integer(const QString& name, std::optional<int>* value, QString* error) const;
    // "usage: " and the usage line.
    QString UsageText() const { return "usage: " + usage_; }

private:
    bool ReadArguments(const QStringList& arguments, QString* error);
    void PrintHelp() const;

    QString usage_;
    qsizetype minimumPositional_;
    qsizetype maximumPositional_;
    QCommandLineParser parser_;
    QStringList valueOptions_; // "--name" of every option that takes a value
    CliOptions options_;
    int exitCode_ = 0;
};
