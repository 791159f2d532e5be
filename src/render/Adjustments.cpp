/*
 * Applies one photo's adjustments to a picture and keeps them in an ini side file beside it.
 * ApplyAdjustments brings the picture to 32-bit RGB. It folds brightness, contrast, gamma and
 * colour balance into one lookup table per channel. A quarter turn is then done into a new
 * picture, with the colours mapped in the same pass. Otherwise the colours are mapped in place,
 * followed by the half turn and the flips. ReadRecord and WriteSideFile walk the same key tables,
 * so a written file reads back key for key.
 */
#include "render/Adjustments.h"
#include "core/IniFile.h"
#include "core/IntegerText.h"
#include "render/TextOverlay.h"
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Lut = std::array<uint8_t, 256>;
// Indexes into the per-channel tables, the means and the balance array.
constexpr int kRed = 0, kGreen = 1, kBlue = 2;

// Saturates rather than wraps, so 250 + 10 gives 255 and -5 gives 0.
uint8_t Clamp(qint64 value) {
    return uint8_t(std::clamp<qint64>(value, 0, 255));
}

Lut IdentityLut() {
    Lut lut;
    for (int v = 0; v < 256; ++v)
        lut[v] = uint8_t(v);
    return lut;
}

// Adds delta and saturates; delta 20 maps 240 to 255 and 0 to 20.
Lut ShiftLut(qint64 delta) {
    Lut lut;
    for (int v = 0; v < 256; ++v)
        lut[v] = Clamp(v + delta);
    return lut;
}

// Per channel: the sum of each row divided by the width, these summed and
// divided by the height, all truncated; values seen through `lut`.
std::array<qint64, 3> ChannelMeans(const QImage& picture, const Lut& lut) {
    // Row sums are truncated once per row and again per picture: a row of 1 and 2 adds 3 / 2 = 1.
    // qint64 sums keep wide rows from overflowing.
    std::array<qint64, 3> totals{};
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        qint64 red = 0, green = 0, blue = 0;
        for (int x = 0; x < width; ++x) {
            red += lut[qRed(row[x])];
            green += lut[qGreen(row[x])];
            blue += lut[qBlue(row[x])];
        }
        totals[kRed] += red / width;
        totals[kGreen] += green / width;
        totals[kBlue] += blue / width;
    }
    for (qint64& total : totals)
        total /= picture.height();
    return totals;
}

// 65536 x (1 + c / 10) for c >= 0, 65536 x (1 - sqrt(-c) / 10) below,
// truncated toward zero.
qint64 ContrastFactor(int32_t contrast) {
    const double c = contrast;
    return qint64(65536.0 * (c >= 0 ? 1.0 + c / 10.0 : 1.0 - std::sqrt(-c) / 10.0));
}

// Stretches each value away from the mean, truncating toward zero. With mean 100 and factor 98304,
// 140 becomes 100 + 60 = 160, and 20 becomes 100 - 120, clamped to 0.
Lut ContrastLut(qint64 mean, qint64 factor) {
    Lut lut;
    for (int v = 0; v < 256; ++v)
        lut[v] = Clamp(mean + ((v - mean) * factor) / 65536);
    return lut;
}

// Gamma is in tenths, so 20 gives exponent 0.5 and maps 64 to lround(255 x 0.501) = 128. Callers
// pass only positive values other than 10.
Lut GammaLut(int32_t gamma) {
    const double exponent = 1.0 / (gamma / 10.0);
    Lut lut;
    for (int v = 0; v < 256; ++v)
        lut[v] = Clamp(qint64(std::lround(255.0 * std::pow(v / 255.0, exponent))));
    return lut;
}

// The result applies first and then second, so chained tables run in the order they were added.
Lut Chain(const Lut& first, const Lut& second) {
    Lut lut;
    for (int v = 0; v < 256; ++v)
        lut[v] = second[first[v]];
    return lut;
}

// Steps 1 to 4 folded into one table per channel.
std::array<Lut, 3> ColourTables(const QImage& picture, const TAdjust& adjust) {
    // The three channels start from one shared brightness table. The contrast means are measured
    // through it, so contrast centres on the brightened values.
    const Lut brightness = adjust.Brightness != 0 ? ShiftLut(adjust.Brightness) : IdentityLut();
    std::array<Lut, 3> tables{brightness, brightness, brightness};
    if (adjust.Contrast != 0) {
        const std::array<qint64, 3> means = ChannelMeans(picture, brightness);
        const qint64 factor = ContrastFactor(adjust.Contrast);
        for (int channel = 0; channel < 3; ++channel)
            tables[channel] = Chain(tables[channel], ContrastLut(means[channel], factor));
    }
    // 10 is the identity exponent. Zero and negative values are skipped, which keeps 1 / (gamma /
    // 10) finite.
    if (adjust.Gamma != 10 && adjust.Gamma > 0) {
        const Lut gamma = GammaLut(adjust.Gamma);
        for (Lut& table : tables)
            table = Chain(table, gamma);
    }
    // Colour balance is the last step, one shift per channel.
    const int32_t balance[3] = {adjust.Red, adjust.Green, adjust.Blue};
    if (balance[kRed] != 0 || balance[kGreen] != 0 || balance[kBlue] != 0)
        for (int channel = 0; channel < 3; ++channel)
            tables[channel] = Chain(tables[channel], ShiftLut(balance[channel]));
    return tables;
}

// qRgb writes an opaque pixel whatever alpha the source had.
QRgb MapPixel(QRgb pixel, const std::array<Lut, 3>& tables) {
    return qRgb(tables[kRed][qRed(pixel)], tables[kGreen][qGreen(pixel)], tables[kBlue][qBlue(pixel)]);
}

void MapColours(QImage& picture, const std::array<Lut, 3>& tables) {
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = MapPixel(row[x], tables);
    }
}

// A quarter turn counter-clockwise (rotate 1) or clockwise (rotate 3) and
// then the flip, into a new picture, mapping the colours on the way when
// `tables` is given: one pass over the pixels. Source (x, y) lands on row x
// and column y, each counted from the far end where turn and flip say so.
// Square tiles keep the reads and the writes in cache.
QImage TurnQuarter(const QImage& picture, int rotate, int flip, const std::array<Lut, 3>* tables) {
    // Width and height swap in the result. A null result means the allocation failed, and the
    // caller keeps its picture.
    const int width = picture.width(), height = picture.height();
    QImage turned(height, width, QImage::Format_RGB32);
    if (turned.isNull()) return turned;
    // With rotate 1 and no flip, rows count from the end, so source (x, y) lands on row width-1-x
    // and column y. A matching flip cancels that reversal.
    const bool rowFromEnd = (rotate == 1) != (flip == 2);
    const bool columnFromEnd = (rotate == 3) != (flip == 1);
    // Stride is counted in pixels so it can be added to QRgb pointers.
    const qsizetype stride = turned.bytesPerLine() / qsizetype(sizeof(QRgb));
    // Each step in x moves one output row, upward when rows count from the end.
    const qsizetype rowStep = rowFromEnd ? -stride : stride;
    auto* target = reinterpret_cast<QRgb*>(turned.bits());
    constexpr int kTile = 32;
    for (int top = 0; top < height; top += kTile)
        for (int left = 0; left < width; left += kTile) {
            const int right = std::min(left + kTile, width);
            for (int y = top; y < std::min(top + kTile, height); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                // Output position of the tile's first pixel (left, y); the inner loop then walks
                // down or up the output column.
                QRgb* out = target + (rowFromEnd ? width - 1 - left : left) * stride +
                            (columnFromEnd ? height - 1 - y : y);
                if (tables)
                    for (int x = left; x < right; ++x, out += rowStep)
                        *out = MapPixel(row[x], *tables);
                else
                    for (int x = left; x < right; ++x, out += rowStep)
                        *out = row[x];
            }
        }
    return turned;
}

// The flips and the half turn work in place: no second picture to allocate.
QRgb* Pixels(QImage& picture, int row) {
    return reinterpret_cast<QRgb*>(picture.scanLine(row));
}

// Reverses the pixel order of rows first..last-1 taken as one run (RGB32
// rows have no padding): the whole picture gives a half turn.
void ReversePixels(QImage& picture, int first, int last) {
    // Treats the rows as one contiguous array of width x rows pixels, which 32-bit rows allow.
    QRgb* begin = Pixels(picture, 0) + qsizetype(first) * picture.width();
    std::reverse(begin, begin + qsizetype(last - first) * picture.width());
}

void MirrorRows(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        ReversePixels(picture, y, y + 1);
}

void SwapRows(QImage& picture) {
    // Flips top to bottom by swapping row pairs inward; the middle row of an odd height stays put.
    for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(Pixels(picture, top), Pixels(picture, top) + picture.width(),
                         Pixels(picture, bottom));
}

// Must mirror the conditions in ColourTables. When it is false the tables stay zero-filled and are
// never used.
bool ChangesColours(const TAdjust& adjust) {
    return adjust.Brightness != 0 || adjust.Contrast != 0 || (adjust.Gamma != 10 && adjust.Gamma > 0) ||
           adjust.Red != 0 || adjust.Green != 0 || adjust.Blue != 0;
}

// Same order as AdjustFields: index i pairs a key with its field.
const char* const kAdjustKeys[] = {"Rotate", "Flip", "Brightness", "Contrast",
                                   "Gamma",  "Red",  "Green",      "Blue"};

std::array<int32_t*, 8> AdjustFields(TAdjust& adjust) {
    return {&adjust.Rotate, &adjust.Flip, &adjust.Brightness, &adjust.Contrast,
            &adjust.Gamma,  &adjust.Red,  &adjust.Green,      &adjust.Blue};
}

// The text keys in file order; captions and font names are texts, the rest numbers.
enum class TextField { Caption, X, Y, Trans, Rotate, bX, bY, FName, FSize, bColor, FColor, FStyle };
// Caption and FName are strings and the rest are numbers; NumberField and StringField split the
// entries between them.
const std::pair<const char*, TextField> kTextKeys[] = {
    {"TextCaption", TextField::Caption}, {"TextX", TextField::X},           {"TextY", TextField::Y},
    {"TextTrans", TextField::Trans},     {"TextRotate", TextField::Rotate}, {"TextbX", TextField::bX},
    {"TextbY", TextField::bY},           {"TextFName", TextField::FName},   {"TextFSize", TextField::FSize},
    {"TextbColor", TextField::bColor},   {"TextFColor", TextField::FColor}, {"TextFStyle", TextField::FStyle},
};

int32_t* NumberField(TText& text, TextField field) {
    switch (field) {
    case TextField::X:
        return &text.X;
    case TextField::Y:
        return &text.Y;
    case TextField::Trans:
        return &text.Trans;
    case TextField::Rotate:
        return &text.Rotate;
    case TextField::bX:
        return &text.bX;
    case TextField::bY:
        return &text.bY;
    case TextField::FSize:
        return &text.FSize;
    case TextField::bColor:
        return &text.bColor;
    case TextField::FColor:
        return &text.FColor;
    case TextField::FStyle:
        return &text.FStyle;
    default:
        return nullptr;
    }
}

QString* StringField(TText& text, TextField field) {
    if (field == TextField::Caption) return &text.Caption;
    if (field == TextField::FName) return &text.FName;
    return nullptr;
}

// Sections are named Text0, Text1 and so on, one per text slot.
QString TextSection(int index) {
    return QString("Text%1").arg(index);
}

// Fills `adjust` key by key; throws ConversionError naming the section and key.
void ReadRecord(const IniFile& ini, TAdjust& adjust) {
    // A missing key reads as "0". A parse error is thrown again with its place, such as "[Adjust]
    // Gamma: ...".
    auto readNumber = [&](const QString& section, const QString& key) {
        try {
            return IntegerText::Parse(ini.ReadString(section, key, "0"));
        } catch (const ConversionError& conversion) {
            throw ConversionError(QString("[%1] %2: %3").arg(section, key, conversion.Message()));
        }
    };
    const std::array<int32_t*, 8> fields = AdjustFields(adjust);
    for (int i = 0; i < 8; ++i)
        *fields[i] = readNumber("Adjust", kAdjustKeys[i]);
    for (int index = 0; index < TAdjust::kTextSlots; ++index) {
        TText& text = adjust.Texts[index];
        const QString section = TextSection(index);
        for (const auto& [key, field] : kTextKeys) {
            // Strings are stored as read, with "0" when the key is absent.
            if (QString* value = StringField(text, field))
                *value = ini.ReadString(section, key, "0");
            else
                *NumberField(text, field) = readNumber(section, key);
        }
    }
}

} // namespace

void ApplyAdjustments(QImage& picture, const TAdjust& adjust) {
    // A null picture is left untouched.
    if (picture.isNull()) return;
    // All the pixel code below assumes 32-bit RGB pixels.
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    const bool changesColours = ChangesColours(adjust);
    // The tables are built from the picture before any turn. The means do not depend on
    // orientation.
    const std::array<Lut, 3> tables = changesColours ? ColourTables(picture, adjust) : std::array<Lut, 3>{};
    // The quarter turn handles the flip itself, so it returns without the in-place steps.
    if (adjust.Rotate == 1 || adjust.Rotate == 3) {
        QImage turned = TurnQuarter(picture, adjust.Rotate, adjust.Flip, changesColours ? &tables : nullptr);
        if (turned.isNull()) return; // out of memory: the picture stays as it was
        picture = std::move(turned);
        return;
    }
    if (changesColours) MapColours(picture, tables);
    // Rotate 2 reverses every pixel, which is a half turn. Flip 1 then mirrors each row and flip 2
    // swaps the rows.
    if (adjust.Rotate == 2) ReversePixels(picture, 0, picture.height());
    if (adjust.Flip == 1)
        MirrorRows(picture);
    else if (adjust.Flip == 2)
        SwapRows(picture);
}

// Texts are drawn after the turn and flip, against the given frame size.
void AdjustThumbnail(QImage& picture, const TAdjust& adjust, QSize frameSize) {
    ApplyAdjustments(picture, adjust);
    DrawTexts(picture, frameSize.width(), frameSize.height(), false, adjust);
}

// Replaces the last extension of the file name only: "a/b/photo.jpg" becomes "a/b/photo.ini", and
// a name without a dot just gains ".ini". The folder part is kept as written in the path.
QString SideFilePath(const QString& picturePath) {
    const QFileInfo info(picturePath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf('.');
    const QString base = dot >= 0 ? name.left(dot) : name;
    const QString folder = picturePath.left(picturePath.size() - name.size());
    return folder + base + ".ini";
}

// Returns false when there is no side file or it will not load. A bad number still returns true
// with error set: keys read before it keep their new values, and later ones keep their old ones.
bool ReadSideFile(TAdjust& adjust, const QString& picturePath, QString* error) {
    const QString path = SideFilePath(picturePath);
    if (!QFileInfo(path).isFile()) return false;
    IniFile ini;
    if (!ini.Load(path, error)) return false;
    try {
        ReadRecord(ini, adjust);
    } catch (const ConversionError& conversion) {
        if (error) *error = QString("\"%1\": %2").arg(path, conversion.Message());
    }
    return true;
}

// Loads the existing file first and fails if that load fails, so keys it does not write are kept.
// Adjust is copied because the field helpers take non-const references.
bool WriteSideFile(const TAdjust& adjust, const QString& picturePath, QString* error) {
    const QString path = SideFilePath(picturePath);
    IniFile ini;
    if (!ini.Load(path, error)) return false;
    TAdjust record = adjust;
    const std::array<int32_t*, 8> fields = AdjustFields(record);
    for (int i = 0; i < 8; ++i)
        ini.WriteInteger("Adjust", kAdjustKeys[i], *fields[i]);
    for (int index = 0; index < TAdjust::kTextSlots; ++index) {
        TText& text = record.Texts[index];
        const QString section = TextSection(index);
        for (const auto& [key, field] : kTextKeys) {
            if (const QString* value = StringField(text, field))
                ini.WriteString(section, key, *value);
            else
                ini.WriteInteger(section, key, *NumberField(text, field));
        }
    }
    return ini.Save(path, error);
}
