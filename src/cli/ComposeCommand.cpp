#include "cli/CliCommands.h"
#include "cli/CliOptions.h"
#include "core/IntegerText.h"
#include "core/VideoFormat.h"
#include "render/SlideComposer.h"
#include <QSaveFile>

namespace {

struct ComposeRequest {
    QString photo;
    QString output;
    int width = 0;
    int height = 0;
    std::optional<int> margin;
    std::optional<int> backColor;
    TAdjust adjust;
};

// "Rotate=1" and the like; field names compare without regard to case.
bool SetAdjustField(TAdjust& adjust, const QString& assignment, QString* error) {
    const qsizetype equals = assignment.indexOf('=');
    const QString field = assignment.left(equals);
    int value = 0;
    if (equals < 0 || !IntegerText::TryParse(assignment.mid(equals + 1), &value)) {
        *error = QString("--set needs FIELD=NUMBER, not \"%1\"").arg(assignment);
        return false;
    }
    const std::pair<const char*, int32_t*> fields[] = {
        {"Rotate", &adjust.Rotate},     {"Flip", &adjust.Flip},   {"Brightness", &adjust.Brightness},
        {"Contrast", &adjust.Contrast}, {"Gamma", &adjust.Gamma}, {"Red", &adjust.Red},
        {"Green", &adjust.Green},       {"Blue", &adjust.Blue},
    };
    for (const auto& [name, target] : fields)
        if (field.compare(name, Qt::CaseInsensitive) == 0) {
            *target = value;
            return true;
        }
    *error = QString("--set: unknown field \"%1\" (Rotate Flip Brightness Contrast Gamma Red Green Blue)")
                 .arg(field);
    return false;
}

bool ParseSize(const QString& text, int* width, int* height) {
    const QStringList parts = text.split('x', Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return parts.size() == 2 && IntegerText::TryParse(parts[0], width) &&
           IntegerText::TryParse(parts[1], height) && *width > 0 && *height > 0;
}

bool ParseRequest(const QStringList& arguments, ComposeRequest& request, QString* error) {
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--size" || argument == "--margin" || argument == "--back" || argument == "--set") {
            if (!hasValue) {
                *error = argument + " needs a value";
                return false;
            }
            const QString value = arguments[++i];
            int number = 0;
            if (argument == "--size" && !ParseSize(value, &request.width, &request.height)) {
                *error = QString("--size: \"%1\" is not WIDTHxHEIGHT").arg(value);
                return false;
            }
            if (argument == "--margin") {
                if (!IntegerText::TryParse(value, &number)) {
                    *error = QString("--margin: \"%1\" is not a whole number").arg(value);
                    return false;
                }
                request.margin = number;
            }
            if (argument == "--back") {
                if (!ParseColorOption(value, &number)) {
                    *error = QString("--back: \"%1\" is not a colour (decimal or #RRGGBB)").arg(value);
                    return false;
                }
                request.backColor = number;
            }
            if (argument == "--set" && !SetAdjustField(request.adjust, value, error)) return false;
        } else if (argument.startsWith("--")) {
            *error = QString("unknown option \"%1\"").arg(argument);
            return false;
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() != 2) {
        *error =
            "usage: compose PHOTO OUT.png [--size WxH] [--margin N] [--back COLOR] [--set FIELD=VALUE]...";
        return false;
    }
    request.photo = positional[0];
    request.output = positional[1];
    return true;
}

} // namespace

int RunComposeCommand(const QStringList& arguments) {
    QStringList rest = arguments;
    CliOptions options;
    QString error;
    if (!options.Parse(rest, &error)) return CliFail(error);
    ComposeRequest request;
    if (!ParseRequest(rest, request, &error)) return CliFail(error);
    TProject project;
    if (!options.PrepareProject(project, &error)) return CliFail(error);
    const int width = request.width > 0 ? request.width : VideoFormat::FrameWidth();
    const int height = request.height > 0 ? request.height : VideoFormat::FrameHeight();
    const int margin = request.margin.value_or(project.Cutting);
    const int backColor = request.backColor.value_or(project.BackColor);

    QImage slide;
    if (!ComposeSlide(request.photo, slide, backColor, margin, request.adjust, height, width, &error))
        return CliFail(error);
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly) || !slide.save(&file, "PNG") || !file.commit())
        return CliFail(QString("cannot write \"%1\": %2").arg(request.output, file.errorString()));
    return 0;
}
