/*
 * Implements the compose command, which renders one photo as a slide and saves it as a PNG.
 * ReadRequest reads the command line into a ComposeRequest and leaves size, margin and colour
 * unset when they are not given. A project prepared from the settings and common options supplies
 * those defaults. ComposeSlide draws the picture and QSaveFile writes it. Repeated --set
 * FIELD=NUMBER options map onto TAdjust fields.
 */
#include "cli/CliCommandLine.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "core/IntegerText.h"
#include "core/RegularFile.h"
#include "render/SlideComposer.h"
#include <QSaveFile>

namespace {

// Width and height stay 0, and the optionals stay empty, when their option is absent; the
// project's value is used then.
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
    // Only the first '=' splits, so "Red=5" yields field "Red" and value text "5". Without any
    // '=', left(-1) returns the whole text and the check below rejects it.
    const qsizetype equals = assignment.indexOf('=');
    const QString field = assignment.left(equals);
    int value = 0;
    if (equals < 0 || !IntegerText::TryParse(assignment.mid(equals + 1), &value)) {
        *error = CliText::tr("--set needs FIELD=NUMBER, not \"%1\"").arg(assignment);
        return false;
    }
    // Names map to pointers into the TAdjust being filled. The first case-insensitive match is
    // set, so "rotate=1" sets Rotate.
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
    *error = CliText::tr("--set: unknown field \"%1\" (Rotate Flip Brightness Contrast Gamma Red Green Blue)")
                 .arg(field);
    return false;
}

bool ParseSize(const QString& text, int* width, int* height) {
    // Splits on x or X. "640x480" gives two parts, "640x480x2" has three and fails, and "0x480"
    // fails the positive check.
    const QStringList parts = text.split('x', Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return parts.size() == 2 && IntegerText::TryParse(parts[0], width) &&
           IntegerText::TryParse(parts[1], height) && *width > 0 && *height > 0;
}

bool ReadRequest(const CliCommandLine& commandLine, ComposeRequest& request, QString* error) {
    if (commandLine.IsSet("size") && !ParseSize(commandLine.Value("size"), &request.width, &request.height)) {
        *error = CliText::tr("--size: \"%1\" is not WIDTHxHEIGHT").arg(commandLine.Value("size"));
        return false;
    }
    if (!commandLine.Integer("margin", &request.margin, error)) return false;
    if (commandLine.IsSet("back")) {
        int color = 0;
        if (!ParseColorOption(commandLine.Value("back"), &color)) {
            *error =
                QString("--back: \"%1\" is not a colour (decimal or #RRGGBB)").arg(commandLine.Value("back"));
            return false;
        }
        request.backColor = color;
    }
    // The --set values are applied in the order given, so a field set twice keeps its last value.
    for (const QString& assignment : commandLine.Values("set"))
        if (!SetAdjustField(request.adjust, assignment, error)) return false;
    // Exactly two positional arguments are guaranteed by the limits of 2 and 2 given to
    // CliCommandLine.
    request.photo = commandLine.Positional()[0];
    request.output = commandLine.Positional()[1];
    return true;
}

} // namespace

int RunComposeCommand(const QStringList& arguments) {
    CliCommandLine commandLine(
        "compose PHOTO OUT.png [--size WxH] [--margin N] [--back COLOR] [--set FIELD=VALUE]...", 2, 2,
        {{"size", CliText::tr("Size of the slide (default: the frame size)."), "WxH"},
         {"margin", CliText::tr("Margin in pixels (default: the cutting)."), "N"},
         {"back", CliText::tr("Colour behind the photo (default: the back colour)."), "COLOR"},
         {"set",
          CliText::tr(
              "Sets an adjustment of the photo: Rotate Flip Brightness Contrast Gamma Red Green Blue. "
              "Repeatable."),
          "FIELD=VALUE"}});
    if (!commandLine.Parse(arguments)) return commandLine.ExitCode();
    ComposeRequest request;
    QString error;
    if (!ReadRequest(commandLine, request, &error)) return CliFail(error);
    TProject project;
    // The project only supplies defaults. Because PrepareProject also applies the common options,
    // --cutting and --back-color change compose's defaults as well.
    if (!commandLine.Options().PrepareProject(project, &error)) return CliFail(error);
    // A size of 0 means --size was absent, since ParseSize accepts only positive numbers.
    const int width = request.width > 0 ? request.width : project.Format.FrameWidth();
    const int height = request.height > 0 ? request.height : project.Format.FrameHeight();
    const int margin = request.margin.value_or(project.Cutting);
    const int backColor = request.backColor.value_or(project.BackColor);

    QImage slide;
    // ComposeSlide takes the height before the width.
    if (!ComposeSlide(request.photo, slide, backColor, margin, request.adjust, height, width, &error))
        return CliFail(error);
    // Checked after composing, so a bad photo is reported first; the refusal text completes the
    // sentence "it ...".
    const QString refusal = RegularFile::WriteRefusal(request.output);
    if (!refusal.isEmpty())
        return CliFail(CliText::tr("cannot write \"%1\": it %2").arg(request.output, refusal));
    // QSaveFile replaces the target only on commit, so a failed save leaves any earlier file as it
    // was.
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly) || !slide.save(&file, "PNG") || !file.commit())
        return CliFail(CliText::tr("cannot write \"%1\": %2").arg(request.output, file.errorString()));
    return 0;
}
