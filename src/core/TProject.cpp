/*
 * Keeps the nine albums and one project's production values consistent: folder paths, durations
 * and menu button places. Several methods act only on the leading albums with photos, as
 * AlbumCount counts them. Button places are pixels of Format's frame, and layout, rescaling and
 * clamping all read the current frame size.
 */
#include "core/TProject.h"
#include "core/AppPaths.h"
#include "core/IMenuButtons.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <utility>

TProject::TProject() {
    for (int i = 0; i < kAlbumSlots; ++i)
        Albums[i].ThumbText = QString("Album%1").arg(i + 1);
    LayOutMenuButtons();
}

int TProject::AlbumCount() const {
    int count = 0;
    // Stops at the first album without photos: with photos in albums 1, 2 and 4, the count is 2.
    while (count < kAlbumSlots && Albums[count].PhotoCount() > 0)
        ++count;
    return count;
}

void TProject::SetDurations(int photoDuration, int transDuration) {
    for (TSlideLists& album : Albums) {
        album.PhotoDuration = photoDuration;
        album.TransDuration = transDuration;
    }
}

QString TProject::DurationProblem() const {
    // Only the counted albums are checked, and the first value out of range returns its message.
    for (int i = 0; i < AlbumCount(); ++i) {
        const TSlideLists& album = Albums[i];
        // The names are only marked for translation here; they are translated when the message is
        // built.
        for (const auto& [name, seconds] :
             {std::pair{QT_TRANSLATE_NOOP("TProject", "Photo Duration"), album.PhotoDuration},
              std::pair{QT_TRANSLATE_NOOP("TProject", "Trans Duration"), album.TransDuration}})
            if (seconds < kMinDuration || seconds > kMaxDuration)
                return QCoreApplication::translate(
                           "TProject", "%1 is %2 s; it must be a whole number of seconds from %3 to %4.")
                    .arg(QCoreApplication::translate("TProject", name))
                    .arg(seconds)
                    .arg(kMinDuration)
                    .arg(kMaxDuration);
    }
    return {};
}

void TProject::SetWorkFolder(const QString& folder) {
    WorkFolder = folder;
    DVDFolder = folder;
    MenuMpegFile = folder + "/menu.mpg";
    // Album outputs are numbered from 0 (album0.mpg..album8.mpg), whereas HdAlbumFile numbers from
    // 1.
    for (int i = 0; i < kAlbumSlots; ++i)
        Albums[i].OutputFile = folder + QString("/album%1.mpg").arg(i);
}

QStringList TProject::ExistingAlbumFiles(const QString& folder) const {
    QStringList paths;
    for (int i = 0; i < AlbumCount(); ++i)
        paths.append(folder + QString("/album%1.mpg").arg(i));
    return ExistingFiles(paths);
}

QString TProject::HdAlbumFile(const QString& folder, int index) {
    return folder + QString("/album%1.mp4").arg(index + 1);
}

QStringList TProject::ExistingHdAlbumFiles(const QString& folder) const {
    QStringList paths;
    for (int i = 0; i < AlbumCount(); ++i)
        paths.append(HdAlbumFile(folder, i));
    return ExistingFiles(paths);
}

// A dangling link counts: writing through it would create its target.
QStringList TProject::ExistingFiles(const QStringList& paths) const {
    QStringList existing;
    for (const QString& path : paths)
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) existing.append(path);
    return existing;
}

void TProject::ApplyStartValues(const QString& dataFolder, const QString& workFolder) {
    AudioLoop = true;
    MenuImage = AppPaths::StartMenuPicture(); // writable: its side file is saved beside it
    MenuAudios = {dataFolder + "/Music/m1.mp3"};
    Cutting = 20;
    Amplitude = 50;
    FrameRate = 30;
    BackColor = 0;
    SetWorkFolder(workFolder);
    for (TSlideLists& album : Albums) {
        album.Musics = {dataFolder + "/Music/a1.mp3"};
        album.PhotoDuration = 3;
        album.TransDuration = 2;
    }
}

void TProject::ApplyStartMenu(const QString& dataFolder) {
    // A default-constructed album supplies the default caption, font and button size.
    const TSlideLists fresh;
    for (TSlideLists& album : Albums) {
        album.ThumbText = fresh.ThumbText;
        album.ThumbFont = fresh.ThumbFont;
        album.ThumbW = fresh.ThumbW;
        album.ThumbH = fresh.ThumbH;
        album.ThumbIndex = 0;
    }
    // Runs after the sizes are reset, because the layout reads album 1's button size.
    LayOutMenuButtons();
    MenuImage = AppPaths::StartMenuPicture();
    MenuAudios = {dataFolder + "/Music/m1.mp3"};
}

void TProject::LayOutMenuButtons() {
    const int frameWidth = Format.FrameWidth();
    const int frameHeight = Format.FrameHeight();
    // Every button is laid out with album 1's size. Example, frame 720×480 and button 100×60: the
    // columns are 140, 310 and 480, and the rows are 75, 220 and 365.
    const int width = Albums[0].ThumbW;
    const int height = Albums[0].ThumbH;
    const int third = frameHeight / 3;
    const int spare = third - height;
    const int columns[3] = {frameWidth / 3 - width, frameWidth / 2 - width / 2, 2 * frameWidth / 3};
    const int rows[3] = {spare - spare / 2 + 25, 2 * frameHeight / 3 - height - spare / 2 + 10,
                         frameHeight - height - spare / 2 - 5};
    for (int i = 0; i < kAlbumSlots; ++i) {
        // Album i goes to column i%3 and row i/3, so albums 1 to 3 form the top row.
        Albums[i].ThumbX = columns[i % 3];
        Albums[i].ThumbY = rows[i / 3];
    }
}

void TProject::StoreMenuIntoAlbums(const IMenuButtons& menu) {
    const int count = AlbumCount();
    for (int i = 0; i < count; ++i) {
        // Menu control coordinates are doubled into frame coordinates.
        Albums[i].ThumbX = menu.ButtonX(i) * 2;
        Albums[i].ThumbY = menu.ButtonY(i) * 2;
        Albums[i].ThumbText = menu.Caption(i);
        Albums[i].ThumbFont = menu.Font(i);
    }
}

QPoint TProject::MenuButtonInside(int index) const {
    const TSlideLists& album = Albums[index];
    // The 64-bit subtraction cannot overflow, and the floor of 0 keeps clamp's lower bound no
    // higher than its upper bound, so a button larger than the frame lands at 0.
    const int64_t right = std::max<int64_t>(0, int64_t{Format.FrameWidth()} - album.ThumbW);
    const int64_t bottom = std::max<int64_t>(0, int64_t{Format.FrameHeight()} - album.ThumbH);
    return {static_cast<int>(std::clamp<int64_t>(album.ThumbX, 0, right)),
            static_cast<int>(std::clamp<int64_t>(album.ThumbY, 0, bottom))};
}

void TProject::ChangeFormat(const VideoFormat& format) {
    const QSize before = Format.FrameSize();
    // Only a change of aspect rescales the buttons; a new format with the same aspect leaves every
    // place as it is.
    const bool aspectChanges = format.IsWide() != Format.IsWide();
    Format = format;
    if (!aspectChanges) return;
    const QSize after = Format.FrameSize();
    for (TSlideLists& album : Albums) {
        // The product is computed in 64 bits before the division: if the width went from 720 to
        // 960, X 300 would become 400. All nine albums are rescaled, but only the counted ones are
        // clamped next.
        album.ThumbX = static_cast<int32_t>(int64_t{album.ThumbX} * after.width() / before.width());
        album.ThumbY = static_cast<int32_t>(int64_t{album.ThumbY} * after.height() / before.height());
    }
    KeepMenuButtonsInside();
}

void TProject::KeepMenuButtonsInside() {
    const int count = AlbumCount();
    for (int i = 0; i < count; ++i) {
        const QPoint place = MenuButtonInside(i);
        if (place == QPoint(Albums[i].ThumbX, Albums[i].ThumbY)) continue; // written only when moved
        Albums[i].ThumbX = place.x();
        Albums[i].ThumbY = place.y();
    }
}
