// Loads any bytes as the settings file, then works out what "info" and the
// album workspace show from the durations it set.
#include "FuzzFile.h"
#include "core/ProjectSummary.h"
#include "core/Settings.h"
#include "core/TProject.h"
#include "render/SlideFrameSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    const QString path = folder.Write("config.ini", data, size);
    TProject project;
    QString error;
    if (!Settings::Load(project, path, &error)) return 0;
    for (int photo = 0; photo < 3; ++photo)
        project.Albums[0].AddPhoto(QString("photo%1.jpg").arg(photo), 0);
    ProjectSummary::AlbumCaption(project.Albums[0]);
    ProjectSummary::EstimateText(project);
    ProjectSummary::EstimateMegabytes(project);
    const TSlideLists& album = project.Albums[0];
    SlideFrameSource::FrameCount(album.PhotoCount() + 2, album.PhotoDuration, album.TransDuration,
                                 project.FrameRate);
    return 0;
}
