// Reads any bytes as the side file of a picture ("photo.ini" beside
// "photo.jpg"), then applies the record to a small picture.
#include "FuzzFile.h"
#include "core/TAdjust.h"
#include "render/Adjustments.h"
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    folder.Write("photo.ini", data, size);
    TAdjust adjust;
    QString error;
    if (!ReadSideFile(adjust, folder.Path("photo.jpg"), &error)) return 0;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ApplyAdjustments(picture, adjust);
    return 0;
}
