// Loads any bytes as a ".ids" project file, then saves the project again.
#include "FuzzFile.h"
#include "core/ProjectFile.h"
#include "core/TProject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    const QString path = folder.Write("project.ids", data, size);
    TProject project;
    QString error;
    QStringList missing;
    if (ProjectFile::Load(project, path, &error, &missing))
        ProjectFile::Save(project, folder.Path("saved.ids"), nullptr, &error);
    return 0;
}
