#pragma once
#include "core/TSlideLists.h"
#include "core/VideoFormat.h"
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>

class IMenuButtons;

// The project and the production settings: nine albums, the menu background
// with its slide record, the menu music and the values every run uses.
// The production thread owns one of these for the life of the program.
class TProject {
public:
    static constexpr int kAlbumSlots = 9;

    TProject();

    std::array<TSlideLists, kAlbumSlots> Albums;
    QString MenuImage;
    TAdjust MenuAdjust;
    QStringList MenuAudios;

    // Settings held by the production object.
    int32_t BackColor = 0;
    bool AudioLoop = true;
    int32_t Cutting = 20;
    int32_t Amplitude = 50;
    int32_t FrameRate = 30;
    // The picture format of this project's runs (from the settings).
    VideoFormat Format;
    int32_t DVDNumber = 0;
    QString WorkFolder;
    QString DVDFolder;
    QString MenuMpegFile;
    QString ToolFolder;

    // Number of leading albums with at least one photo (0..9).
    int AlbumCount() const;
    // Gives every album the same durations.
    void SetDurations(int photoDuration, int transDuration);
    // The durations a video can be made with, in seconds (the settings
    // dialog's range).
    static constexpr int kMinDuration = 1;
    static constexpr int kMaxDuration = 3600;
    // Why the durations of albums 1..count make no video (a value out of
    // range, from an option or a settings file edited by hand); empty when
    // they are usable.
    QString DurationProblem() const;
    // Work folder and DVD folder become `folder`; the menu video and the nine
    // album output paths follow it.
    void SetWorkFolder(const QString& folder);
    // The album video files of albums 1..count that already exist in
    // `folder`: a run that writes its album files there would replace them.
    QStringList ExistingAlbumFiles(const QString& folder) const;
    // The HD video file of album `index` (0-based) in `folder`: "album1.mp4" ...
    static QString HdAlbumFile(const QString& folder, int index);
    // The HD video files of albums 1..count that already exist in `folder`.
    QStringList ExistingHdAlbumFiles(const QString& folder) const;
    // Start values of a fresh program: default music from `dataFolder`, the
    // first picture of the writable menu picture folder (seeded from the
    // built-in pictures when empty), folders.
    void ApplyStartValues(const QString& dataFolder, const QString& workFolder);
    // Default button positions for the current rendering frame.
    void LayOutMenuButtons();
    // The disc menu of a fresh program, for "New": no button captions, the
    // default caption font, button size and positions, the first menu
    // picture (whose side file holds the menu title) and the default menu
    // music from `dataFolder`.
    void ApplyStartMenu(const QString& dataFolder);
    // Copies the menu control's buttons (half scale) into albums 1..count.
    void StoreMenuIntoAlbums(const IMenuButtons& menu);
    // Album `index`'s button place (ThumbX, ThumbY) moved wholly inside the
    // current rendering frame: a button dragged or stored over an edge would
    // be cut on the disc, down to nothing. A button larger than the frame
    // sits at its top left corner.
    QPoint MenuButtonInside(int index) const;
    // Moves the buttons of albums 1..count to MenuButtonInside.
    void KeepMenuButtonsInside();
    // Takes `format` for the next runs. When the display aspect changes, the
    // menu buttons move in proportion to the new frame (the user's layout
    // keeps its look) and stay inside it.
    void ChangeFormat(const VideoFormat& format);

private:
    QStringList ExistingFiles(const QStringList& paths) const;
};
