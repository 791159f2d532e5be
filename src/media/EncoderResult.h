#pragma once
#include <QString>
#include <QtGlobal>

// How an encoder run ended. ok is true only when every delivered frame was
// written and the file was closed; an abort gives ok = false, aborted = true.
struct EncoderResult {
    bool ok = false;
    bool aborted = false;
    // Why the run failed, in words for the user; empty on success.
    QString error;
    // Video frames written to the file.
    qint64 frames = 0;
};
