/*
 * Holds a working copy of the eight adjustment values while the Adjust dialog is open. The target
 * is either a photo of an album (Open) or a caller's TAdjust record (OpenRecord). SetValue clamps
 * edits into RangeOf, and Preview applies the values to a downscaled copy of the picture. Accept
 * and ResetAllPhotos turn the values into one SlideValuesCommand on the ProjectHistory, then
 * report each photo through OnPhotoChanged and OnAlbumEntryChanged. Close clears the target and
 * the picture, and every Open or OpenRecord calls it first.
 */
#include "workflow/AdjustEditor.h"
#include "core/Prompter.h"
#include "core/TProject.h"
#include "render/Adjustments.h"
#include "render/PictureLoader.h"
#include "workflow/PhotoLookup.h"
#include "workflow/ProjectHistory.h"
#include "workflow/SlideCommands.h"
#include <QLocale>
#include <algorithm>

namespace {
const char* const kResetAllQuestion =
    QT_TRANSLATE_NOOP("AdjustEditor", "All photos adjust will be using reset\nDo you want to continue?");

// Returns the TAdjust member a control edits by reference, so Value reads and SetValue writes the
// same field. The final return only covers values outside the enum.
int32_t& Field(TAdjust& adjust, AdjustEditor::Control control) {
    using C = AdjustEditor::Control;
    switch (control) {
    case C::Rotate:
        return adjust.Rotate;
    case C::Flip:
        return adjust.Flip;
    case C::Brightness:
        return adjust.Brightness;
    case C::Contrast:
        return adjust.Contrast;
    case C::Gamma:
        return adjust.Gamma;
    case C::Red:
        return adjust.Red;
    case C::Green:
        return adjust.Green;
    case C::Blue:
        return adjust.Blue;
    }
    return adjust.Rotate;
}

// The eight adjustment values; the texts stay.
void CopyValues(const TAdjust& from, TAdjust& to) {
    to.Rotate = from.Rotate;
    to.Flip = from.Flip;
    to.Brightness = from.Brightness;
    to.Contrast = from.Contrast;
    to.Gamma = from.Gamma;
    to.Red = from.Red;
    to.Green = from.Green;
    to.Blue = from.Blue;
}
} // namespace

// Rotate indexes the four RotateItems and Flip the three FlipItems, hence 0..3 and 0..2. Gamma
// starts at 1; every other slider runs from -100 to 100.
AdjustEditor::Range AdjustEditor::RangeOf(Control control) {
    switch (control) {
    case Control::Rotate:
        return {0, 3};
    case Control::Flip:
        return {0, 2};
    case Control::Gamma:
        return {1, 100};
    default:
        return {-100, 100};
    }
}

// As the user's locale writes numbers ("1,00" in German).
QString AdjustEditor::ValueText(Control control, int value) {
    // Gamma is stored in tenths: 10 shows as 1.00 and 25 as 2.50.
    if (control == Control::Gamma) return QLocale().toString(value / 10.0, 'f', 2);
    return QLocale().toString(value);
}

QStringList AdjustEditor::RotateItems() {
    return {tr("None"), tr("Rotate by 90°"), tr("Rotate by 180°"), tr("Rotate by 270°")};
}

QStringList AdjustEditor::FlipItems() {
    return {tr("None"), tr("Flip Horizontal"), tr("Flip Vertical")};
}

AdjustEditor::AdjustEditor(ProjectHistory& history, Prompter& prompter)
    : history_(history), project_(history.Project()), prompter_(prompter) {}

// A refused Push stops before any notification. When Records yields no command, nothing is pushed
// but the photos are still reported as changed.
void AdjustEditor::SetRecords(const QList<int>& photos, const QList<TAdjust>& records, const QString& name) {
    if (QUndoCommand* command = SlideValuesCommand::Records(history_, album_, photos, records, name)) {
        if (!history_.Push(command)) return;
    }
    for (int photo : photos)
        Changed(album_, photo);
}

void AdjustEditor::Open(int album, int photo) {
    // Closing first means a failed lookup leaves the editor closed, with no earlier target left
    // over.
    Close();
    const TSlideLists* found = AlbumWithPhoto(project_, album, photo);
    if (!found) return;
    const TSlideLists& slides = *found;
    album_ = album;
    photo_ = photo;
    // Edits go to this copy; the project changes only on Accept.
    values_ = slides.Slide(photo).Adjust;
    LoadSource(slides.Slide(photo).Path);
}

void AdjustEditor::OpenRecord(const QString& picturePath, TAdjust& record) {
    Close();
    // Only a pointer is kept, so the record must stay alive until Accept or Close.
    record_ = &record;
    values_ = record;
    LoadSource(picturePath);
}

void AdjustEditor::LoadSource(const QString& picturePath) {
    QImage picture;
    // Chooses the side to fit. A landscape picture gets the preview width 273 with a free height.
    // Anything else, square included, gets the height 217.
    const auto fitted = [](QSize full) {
        return full.width() > full.height() ? QSize(kPreviewSize.width(), 0)
                                            : QSize(0, kPreviewSize.height());
    };
    // Scales the full size while keeping its aspect. For example, 4000x3000 becomes 273x204
    // (273*3000/4000 rounded down), and 3000x4000 becomes 162x217.
    const auto target = [&](QSize full) {
        const QSize fit = fitted(full);
        return fit.width() ? full.scaled(fit.width(), INT_MAX, Qt::KeepAspectRatio)
                           : full.scaled(INT_MAX, fit.height(), Qt::KeepAspectRatio);
    };
    // The fitted size is handed to the loader as well. The loaded picture is then scaled to target
    // of its own size; IgnoreAspectRatio does no harm because target already keeps the aspect. A
    // failed or null load leaves source_ as Close cleared it.
    if (PictureLoader::LoadFitted(picturePath, picture, target) && !picture.isNull())
        source_ = picture.scaled(target(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int AdjustEditor::Value(Control control) const {
    // The const_cast only lets Field be shared; the reference is only read here.
    return Field(const_cast<TAdjust&>(values_), control);
}

void AdjustEditor::SetValue(Control control, int value) {
    const Range range = RangeOf(control);
    // For example, Rotate 5 is stored as 3 and Gamma 0 as 1.
    Field(values_, control) = std::clamp(value, range.minimum, range.maximum);
}

QImage AdjustEditor::Preview() const {
    if (source_.isNull()) return {};
    QImage preview = source_;
    ApplyAdjustments(preview, values_);
    // The source fits the preview as it lies; turned by 90 or 270 degrees a
    // landscape picture would stand out of it and be cut: it is shown whole.
    if (preview.width() > kPreviewSize.width() || preview.height() > kPreviewSize.height())
        preview = preview.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return preview;
}

void AdjustEditor::Reset() {
    // Only the eight values go back to a default TAdjust. The open target and the picture stay.
    CopyValues(TAdjust(), values_);
}

void AdjustEditor::ResetAllPhotos() {
    // Does nothing when no album photo is open (in OpenRecord mode album_ is -1) or when the user
    // says No.
    if (album_ < 0 || !prompter_.question(tr(kResetAllQuestion), tr("Note"), Prompter::Icon::Warning)) return;
    Reset();
    const TSlideLists& slides = project_.Albums[size_t(album_)];
    QList<int> photos;
    QList<TAdjust> records;
    // Each record keeps its members other than the eight values. All photos together make one undo
    // step.
    for (int photo = 0; photo < slides.PhotoCount(); ++photo) {
        TAdjust record = slides.Slide(photo).Adjust;
        CopyValues(TAdjust(), record);
        photos.append(photo);
        records.append(record);
    }
    SetRecords(photos, records, tr("Reset All Photos"));
}

void AdjustEditor::Accept(const QList<int>& selection) {
    // In record mode the values go straight into the caller's record, with no undo step and no
    // notifications.
    if (record_) {
        CopyValues(values_, *record_);
        Close();
        return;
    }
    if (!IsOpen()) return;
    const TSlideLists& slides = project_.Albums[size_t(album_)];
    QList<int> photos = selection;
    // The opened photo joins the selection, so OK always changes it, selected or not.
    if (!photos.contains(photo_)) photos.append(photo_);
    QList<int> changed;
    QList<TAdjust> records;
    // Walks backwards and skips indices outside the album and repeats. Selection {2,5,2} with
    // opened photo 7 becomes [2,5,2,7], and the loop changes 7, 2 and 5 in that order.
    for (int index = int(photos.size()) - 1; index >= 0; --index) {
        const int photo = photos[index];
        if (photo < 0 || photo >= slides.PhotoCount() || changed.contains(photo)) continue;
        TAdjust record = slides.Slide(photo).Adjust;
        CopyValues(values_, record);
        changed.append(photo);
        records.append(record);
    }
    SetRecords(changed, records, tr("Adjust"));
    Close();
}

void AdjustEditor::Close() {
    album_ = -1;
    photo_ = -1;
    record_ = nullptr;
    source_ = QImage();
}

void AdjustEditor::Changed(int album, int photo) {
    if (OnPhotoChanged) OnPhotoChanged(photo);
    // The album entry is redrawn only when this photo is the one EffectiveThumbIndex picks.
    if (photo == project_.Albums[size_t(album)].EffectiveThumbIndex() && OnAlbumEntryChanged)
        OnAlbumEntryChanged(album);
}
