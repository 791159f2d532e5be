#include "cli/CliOptions.h"
#include "core/AppPaths.h"
#include "core/IntegerText.h"
#include "core/Settings.h"
#include "core/VideoFormat.h"
#include <QDir>
#include <cstdio>

bool ParseColorOption(const QString& text, int* color) {
    if (text.startsWith('#') && text.size() == 7) {
        bool ok = false;
        const uint rgb = text.mid(1).toUInt(&ok, 16);
        if (!ok) return false;
        *color = static_cast<int>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
        return true;
    }
    return IntegerText::TryParse(text, color);
}

int CliFail(const QString& message) {
    std::fprintf(stderr, "quendra-cli: %s\n", qPrintable(message));
    return 1;
}

bool CliOptions::Parse(QStringList& arguments, QString* error) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString option = arguments[i];
        auto takeValue = [&](QString* value) {
            if (i + 1 >= arguments.size()) {
                *error = option + " needs a value";
                return false;
            }
            *value = arguments[++i];
            return true;
        };
        auto takeInteger = [&](std::optional<int>& target) {
            QString value;
            int number = 0;
            if (!takeValue(&value)) return false;
            if (!IntegerText::TryParse(value, &number)) {
                *error = QString("%1: \"%2\" is not a whole number").arg(option, value);
                return false;
            }
            target = number;
            return true;
        };
        if (option == "--pal" || option == "--ntsc") {
            pal_ = option == "--pal";
        } else if (option == "--loop" || option == "--no-loop") {
            loop_ = option == "--loop";
        } else if (option == "--photo-duration") {
            if (!takeInteger(photoDuration_)) return false;
        } else if (option == "--trans-duration") {
            if (!takeInteger(transDuration_)) return false;
        } else if (option == "--cutting") {
            if (!takeInteger(cutting_)) return false;
        } else if (option == "--amplitude") {
            if (!takeInteger(amplitude_)) return false;
        } else if (option == "--back-color") {
            QString value;
            int color = 0;
            if (!takeValue(&value)) return false;
            if (!ParseColorOption(value, &color)) {
                *error = QString("--back-color: \"%1\" is not a colour (decimal or #RRGGBB)").arg(value);
                return false;
            }
            backColor_ = color;
        } else if (option == "--work") {
            QString value;
            if (!takeValue(&value)) return false;
            workFolder_ = QDir(value).absolutePath();
        } else {
            rest.append(option);
        }
    }
    arguments = rest;
    return true;
}

bool CliOptions::PrepareProject(TProject& project, QString* error) const {
    VideoFormat::SetNtsc();
    project.ApplyStartValues(AppPaths::DataFolder(), AppPaths::DefaultWorkFolder());
    if (!Settings::Load(project, AppPaths::ConfigFile(), error)) return false;
    ApplyTo(project);
    return true;
}

void CliOptions::ApplyTo(TProject& project) const {
    if (pal_) {
        if (*pal_)
            VideoFormat::SetPal();
        else
            VideoFormat::SetNtsc();
        project.FrameRate = *pal_ ? 25 : 30;
    }
    for (TSlideLists& album : project.Albums) {
        if (photoDuration_) album.PhotoDuration = *photoDuration_;
        if (transDuration_) album.TransDuration = *transDuration_;
    }
    if (cutting_) project.Cutting = *cutting_;
    if (amplitude_) project.Amplitude = *amplitude_;
    if (backColor_) project.BackColor = *backColor_;
    if (loop_) project.AudioLoop = *loop_;
    if (workFolder_) {
        QDir().mkpath(*workFolder_);
        project.SetWorkFolder(*workFolder_);
    }
}
