/*
 * Copies fields between the project and a plain Settings::DialogFields. Show fills them from the
 * project, Reset from fixed defaults. Accept validates the two durations before writing every
 * field back, rebuilding the menu and saving the settings file. A change that Accept makes without
 * a history step is caught by comparing the project's bytes before and after.
 */
#include "workflow/SettingFormModel.h"
#include "core/AppPaths.h"
#include "core/ProjectFile.h"
#include "core/Prompter.h"
#include "core/TProject.h"
#include "production/MenuPictures.h"
#include "production/TDVDMenu.h"
#include "workflow/ProjectHistory.h"
#include <QRegularExpression>

SettingFormModel::SettingFormModel(TProject& project, TDVDMenu& menu, Prompter& prompter,
                                   const QString& settingsFile)
    : project_(project), menu_(menu), prompter_(prompter), settingsFile_(settingsFile) {}

void SettingFormModel::Show() {
    // Durations are read from the first album, so the project must hold at least one.
    Fields.photoDuration = QString::number(project_.Albums[0].PhotoDuration);
    Fields.transDuration = QString::number(project_.Albums[0].TransDuration);
    Fields.backColor = project_.BackColor;
    Fields.cutting = project_.Cutting;
    Fields.amplitude = project_.Amplitude;
    Fields.audioLoop = project_.AudioLoop;
    Fields.pal = project_.Format.IsPal();
    Fields.wide = project_.Format.IsWide();
    Fields.workFolder = project_.WorkFolder;
}

void SettingFormModel::Reset() {
    Fields.cutting = 20;
    Fields.amplitude = 50;
    Fields.photoDuration = "3";
    Fields.transDuration = "1";
    Fields.backColor = 0;
    Fields.audioLoop = true;
    Fields.workFolder = AppPaths::SaveFallbackWorkFolder();
}

void SettingFormModel::ChooseWorkFolder() {
    const QString folder = prompter_.chooseFolder(tr("Please choose directory"), Fields.workFolder);
    if (!folder.isEmpty()) Fields.workFolder = folder;
}

bool SettingFormModel::CheckDuration(const QString& text, const QString& name, int* seconds) {
    // At most nine digits keeps toInt within int: " 12 " gives 12, "0" is out of range, and "1.5"
    // or "-3" do not match, giving 0.
    static const QRegularExpression wholeNumber("^\\d{1,9}$");
    const QString trimmed = text.trimmed();
    const bool number = wholeNumber.match(trimmed).hasMatch();
    *seconds = number ? trimmed.toInt() : 0;
    if (number && *seconds >= kMinDuration && *seconds <= kMaxDuration) return true;
    prompter_.message(tr("%1 must be a whole number of seconds from %2 to %3.")
                          .arg(name)
                          .arg(kMinDuration)
                          .arg(kMaxDuration),
                      tr("Note"), Prompter::Icon::Warning);
    return false;
}

bool SettingFormModel::Accept() {
    int photoDuration = 0;
    int transDuration = 0;
    if (!CheckDuration(Fields.photoDuration, tr("Photo Duration"), &photoDuration) ||
        !CheckDuration(Fields.transDuration, tr("Trans Duration"), &transDuration))
        return false;
    // The before-bytes are taken only when there is a history to tell.
    const QByteArray saved = History ? ProjectFile::ToBytes(project_) : QByteArray();
    project_.SetDurations(photoDuration, transDuration);
    project_.AudioLoop = Fields.audioLoop;
    project_.BackColor = Fields.backColor;
    project_.Cutting = Fields.cutting;
    project_.Amplitude = Fields.amplitude;
    project_.ChangeFormat(
        VideoFormat(Fields.pal ? VideoFormat::System::Pal : VideoFormat::System::Ntsc,
                    Fields.wide ? VideoFormat::Aspect::Wide : VideoFormat::Aspect::Standard));
    // PAL runs at 25 frames a second, NTSC here at 30.
    project_.FrameRate = Fields.pal ? 25 : 30;
    // The menu video and album files follow the folder at once, so that the
    // next run writes where the user just asked.
    project_.SetWorkFolder(Fields.workFolder);
    // When the bytes differ, no undo step covers the change, so the saved state is dropped and the
    // project counts as changed.
    if (History && ProjectFile::ToBytes(project_) != saved) History->ForgetSavedState();
    QString error;
    RebuildMenu(project_, menu_, &error);
    Settings::DialogFields written = Fields;
    // The durations go to the file trimmed, as they were checked; a failed write is only reported,
    // since the project already took the fields.
    written.photoDuration = Fields.photoDuration.trimmed();
    written.transDuration = Fields.transDuration.trimmed();
    if (!Settings::SaveFromDialog(written, settingsFile_, &error)) prompter_.message(error);
    if (OnApplied) OnApplied();
    return true;
}
