#pragma once
#include "core/TAdjust.h"
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class Prompter;
class TProject;

// The "Adjust" dialog without widgets: the two lists and six sliders of one
// photo's slide record, the preview drawn through the same adjustment code as
// the video frames, OK copying the eight values to the selected photos, and
// "Reset All Photos", which neutralises every photo of the album at once.
// Texts are never touched here.
//
// Threads: the UI thread.
class AdjustEditor {
    Q_DECLARE_TR_FUNCTIONS(AdjustEditor)

public:
    enum class Control { Rotate, Flip, Brightness, Contrast, Gamma, Red, Green, Blue };
    static constexpr QSize kPreviewSize{273, 217};

    struct Range {
        int minimum;
        int maximum;
    };
    static Range RangeOf(Control control);
    // What a value box shows: the value, gamma as value / 10 with two decimals.
    static QString ValueText(Control control, int value);
    static QStringList RotateItems();
    static QStringList FlipItems();

    AdjustEditor(TProject& project, Prompter& prompter);

    // A photo of the current album whose record changed: its grid entry is
    // redrawn; the album's entry is redrawn when its thumbnail photo changed.
    std::function<void(int photo)> OnPhotoChanged;
    std::function<void(int album)> OnAlbumEntryChanged;

    // Opens on a photo: the picture is loaded and fitted to the preview box
    // (wider than tall to its width, otherwise to its height); the controls
    // take the record's values. A picture that does not load leaves the
    // preview empty; the values can still be edited and stored.
    void Open(int album, int photo);
    // Opens on a picture that is no photo of an album (the menu background):
    // OK copies the eight values into `record`, which must outlive the
    // editing; "Reset All Photos" does nothing then.
    void OpenRecord(const QString& picturePath, TAdjust& record);
    bool IsOpen() const { return album_ >= 0 || record_ != nullptr; }
    bool EditsRecord() const { return record_ != nullptr; }
    int Value(Control control) const;
    // A list or slider moved: the value is clamped to its range.
    void SetValue(Control control, int value);
    const TAdjust& Values() const { return values_; }
    // The preview source with the current values applied; null without one.
    QImage Preview() const;
    // "Reset": the controls go back to the neutral values.
    void Reset();
    // "Reset All Photos": after a Yes, the controls reset and every photo of
    // the album gets the neutral values at once (a later Cancel keeps them).
    void ResetAllPhotos();
    // "OK": the opened photo and every photo of `selection` take the eight
    // values. Both OK and Cancel then Close.
    void Accept(const QList<int>& selection);
    void Close();

private:
    void Changed(int album, int photo);
    void LoadSource(const QString& picturePath);

    TProject& project_;
    Prompter& prompter_;
    int album_ = -1;
    int photo_ = -1;
    TAdjust* record_ = nullptr;
    TAdjust values_;
    QImage source_;
};
