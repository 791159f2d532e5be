// Loads any bytes as a picture file through PictureLoader. The content picks
// the decoder (TurboJPEG for JPEG, Magick++ for PNG, TIFF and the others);
// bytes without a known signature go to Magick++ as TIFF by the file's
// extension. Every other input asks for a reduced size, so that the scaled
// JPEG decoding runs too.
#include "FuzzFile.h"
#include "render/PictureLoader.h"
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFile folder;
    static bool reduced = false;
    reduced = !reduced;
    const QString path = folder.Write("picture.tif", data, size);
    QImage picture;
    QString error;
    PictureLoader::Load(path, picture, reduced ? QSize(40, 30) : QSize(), &error);
    return 0;
}
