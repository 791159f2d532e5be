/*
 * Runs the steps of a burner command one after another on one ToolRunner and stops at the first
 * one that fails. RunCommandChain gathers the output of every step run, splits it into stored
 * lines and logs each command. DescribeToolFailure turns a failed run into a one-line reason.
 */
#include "burn/CommandChain.h"
#include "burn/DebugLog.h"
#include "burn/RecorderOutput.h"
#include <QFileInfo>
#include <QRegularExpression>

QString DescribeToolFailure(const QString& program, const ToolResult& result) {
    static const QRegularExpression telling(R"(FAILURE|FATAL|SORRY|error|cannot|can't)",
                                            QRegularExpression::CaseInsensitiveOption);
    QString text = QFileInfo(program).fileName() + " " + result.describe();
    QStringList lines = result.lastErrorLines(1000) + result.lastOutputLines(1000);
    const QStringList tellingLines = lines.filter(telling);
    // The first line that names a failure, for example one holding "FATAL" or "cannot", becomes
    // the reason; when there is none, the last line of output is used.
    const QString reason = tellingLines.isEmpty() ? result.lastLines(1).join("") : tellingLines.front();
    if (!reason.trimmed().isEmpty()) text += ": " + reason.trimmed();
    return text;
}

CommandOutcome RunCommandChain(ToolRunner& runner, const CommandChain& command, bool waitedFor) {
    CommandOutcome outcome;
    QByteArray output;
    QStringList commandTexts;
    for (const QStringList& step : command.steps) {
        commandTexts.append(ToolRunner::commandText(step));
        const ToolResult result = runner.run(step, {.mergeErrorOutput = true});
        output += result.output;
        // This is overwritten on each step, so it describes the last step run, including a failing
        // one; an empty chain leaves it false and ok true.
        outcome.lastStepSilent = result.output.trimmed().isEmpty();
        if (!result.ok()) {
            outcome.ok = false;
            outcome.failure = DescribeToolFailure(step.value(0), result);
            break;
        }
    }
    outcome.lines = SplitStoredLines(output);
    DebugLog::Append(commandTexts, outcome.lines, waitedFor);
    return outcome;
}
