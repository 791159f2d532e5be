#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

// Tiny metafiles written record by record: a 40 x 30 picture whose left half
// is red and whose right half is white.
namespace MetafileFixtures {

// Windows metafile with the placeable header, 96 units an inch.
inline QByteArray RedHalfWmf() {
    QByteArray records;
    QDataStream out(&records, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    auto record = [&](quint16 function, std::initializer_list<quint16> parameters) {
        out << quint32(3 + parameters.size()) << function;
        for (quint16 parameter : parameters)
            out << parameter;
    };
    record(0x020B, {0, 0});                 // SetWindowOrg y, x
    record(0x020C, {30, 40});               // SetWindowExt y, x
    record(0x02FA, {5, 0, 0, 0, 0});        // CreatePenIndirect PS_NULL: object 0
    record(0x012D, {0});                    // SelectObject
    record(0x02FC, {0, 0xFFFF, 0x00FF, 0}); // CreateBrushIndirect solid white: object 1
    record(0x012D, {1});
    record(0x041B, {31, 41, 0, 0});         // Rectangle bottom, right, top, left: the whole picture
    record(0x02FC, {0, 0x00FF, 0x0000, 0}); // CreateBrushIndirect solid red: object 2
    record(0x012D, {2});
    record(0x041B, {31, 21, 0, 0}); // the left half
    record(0x0000, {});             // EOF

    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    const quint16 placeable[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 40, 30, 96, 0, 0};
    quint16 checksum = 0;
    for (quint16 word : placeable) {
        header << word;
        checksum ^= word;
    }
    header << checksum;
    const quint32 totalWords = (18 + records.size()) / 2;
    header << quint16(1) << quint16(9) << quint16(0x0300) << totalWords << quint16(3) << quint32(7)
           << quint16(0);
    return file + records;
}

// Enhanced metafile in device pixels.
inline QByteArray RedHalfEmf() {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    auto record = [&](quint32 type, std::initializer_list<qint32> values) {
        out << type << quint32(8 + 4 * values.size());
        for (qint32 value : values)
            out << value;
    };
    record(39, {1, 0, 0x0000FF, 0});  // CreateBrushIndirect 1: solid red
    record(37, {1});                  // SelectObject 1
    record(37, {qint32(0x80000008)}); // SelectObject NULL_PEN
    record(43, {0, 0, 20, 30});       // Rectangle
    record(14, {0, 16, 20});          // EOF

    const int headerSize = 108;
    const int totalSize = headerSize + int(body.size());
    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header << quint32(1) << quint32(headerSize);
    header << qint32(0) << qint32(0) << qint32(39) << qint32(29);    // bounds, device units
    header << qint32(0) << qint32(0) << qint32(1058) << qint32(793); // frame, 0.01 mm
    header << quint32(0x464D4520) << quint32(0x10000) << quint32(totalSize) << quint32(6);
    header << quint16(2) << quint16(0) << quint32(0) << quint32(0) << quint32(0);
    header << qint32(1920) << qint32(1080) << qint32(508) << qint32(286); // device pixels, millimetres
    header << quint32(0) << quint32(0) << quint32(0) << qint32(508000) << qint32(285750);
    return file + body;
}

} // namespace MetafileFixtures
