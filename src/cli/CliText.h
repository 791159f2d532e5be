#pragma once
#include <QCoreApplication>

// The command line's texts in the user's language: CliText::tr("...") for
// messages, usage and option descriptions. Option names, file names and the
// JSON of "info --json" stay as they are.
class CliText {
    Q_DECLARE_TR_FUNCTIONS(CliText)
};
