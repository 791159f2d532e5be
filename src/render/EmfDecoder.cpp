#include "render/PictureDecoders.h"
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdlib>
#include <dlfcn.h>
#include <emf2svg.h>
#include <memory>
#include <mutex>

namespace PictureDecoders {

namespace {

constexpr quint32 kRecordHeader = 1;
constexpr quint32 kRecordEndOfFile = 14;

quint32 ReadWord(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// The converter trusts record sizes; walk them first so that a truncated or
// damaged file is refused here: a header record first, every record inside
// the file with a size that is a positive multiple of 4, an end record last.
bool HasSoundRecords(const QByteArray& bytes) {
    if (bytes.size() < 8) return false;
    qsizetype offset = 0;
    quint32 type = 0;
    while (offset + 8 <= bytes.size()) {
        type = ReadWord(bytes, offset);
        const quint32 size = ReadWord(bytes, offset + 4);
        if ((offset == 0 && type != kRecordHeader) || size < 8 || size % 4 != 0 ||
            size > bytes.size() - offset)
            return false;
        offset += size;
        if (type == kRecordEndOfFile) return true;
    }
    return false;
}

using ConvertFunction = decltype(&emf2svg);

// libemf2svg brings libuemf, which exports names (wmf_free ...) that also
// exist in libwmf, the WMF library ImageMagick loads. Linked normally, libwmf
// would call libuemf's functions and crash; opened with local binding, its
// names stay out of the global scope.
ConvertFunction LoadConverter() {
    static ConvertFunction convert = [] {
        void* library = dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<ConvertFunction>(dlsym(library, "emf2svg")) : nullptr;
    }();
    return convert;
}

struct FreeMemory {
    void operator()(char* pointer) const { std::free(pointer); }
};

} // namespace

bool DecodeEmf(const QByteArray& bytes, QImage& out, QString* error) {
    if (!HasSoundRecords(bytes)) {
        *error = "the metafile's records are damaged or cut short";
        return false;
    }
    const ConvertFunction convert = LoadConverter();
    if (!convert) {
        *error = "EMF support is missing (libemf2svg.so.1 cannot be opened)";
        return false;
    }
    QByteArray svg;
    {
        // The converter keeps no promise about running twice at once.
        static std::mutex converterMutex;
        std::lock_guard lock(converterMutex);
        QByteArray contents = bytes; // the converter takes a writable buffer
        generatorOptions options{};
        options.nameSpace = const_cast<char*>("svg");
        options.emfplus = true;
        options.svgDelimiter = true;
        char* output = nullptr;
        size_t outputLength = 0;
        const int status =
            convert(contents.data(), size_t(contents.size()), &output, &outputLength, &options);
        std::unique_ptr<char, FreeMemory> owned(output);
        if (status == 0 || !output) {
            *error = "the metafile cannot be converted";
            return false;
        }
        svg = QByteArray(output, qsizetype(outputLength));
    }
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        *error = "the metafile has no drawable frame";
        return false;
    }
    if (!IsAcceptableSize(size.width(), size.height())) {
        *error = TooLargeMessage(size.width(), size.height());
        return false;
    }
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull()) {
        *error = "not enough memory for the picture";
        return false;
    }
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    out = std::move(picture);
    return true;
}

} // namespace PictureDecoders
