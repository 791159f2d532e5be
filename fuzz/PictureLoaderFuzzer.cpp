// Loads any bytes as a picture file through PictureLoader. The content picks
// the decoder (TurboJPEG for JPEG, Magick++ for PNG, TIFF, HEIC, WebP and the
// others, LibRaw for camera raw); bytes without a known signature go by the
// file's extension, which alternates between ".tif" and ".dng" (a TIFF-built
// file named ".dng" is camera raw). Every other input asks for a reduced
// size, so that the scaled JPEG decoding and the raw previews run too.
#include "FuzzFile.h"
#include "render/PictureLoader.h"
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    static unsigned calls = 0;
    const bool reduced = calls % 2 == 0, raw = calls % 4 >= 2;
    ++calls;
    const QString path = folder.Write(raw ? "picture.dng" : "picture.tif", data, size);
    QImage picture;
    QString error;
    PictureLoader::Load(path, picture, reduced ? QSize(40, 30) : QSize(), &error);
    return 0;
}
