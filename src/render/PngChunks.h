#pragma once
#include <QByteArray>

// Whether every chunk of a PNG ends inside the file. libpng allocates the
// length a chunk header claims before it reads the chunk, so a damaged
// header would have a file of a few hundred bytes allocate gigabytes.
bool PngChunksFitInFile(const QByteArray& bytes);
