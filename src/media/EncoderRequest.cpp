/*
 * Marks each answer delivered and passes it on. Once a frame is refused, or there is no frame
 * sink, every later frame is refused too.
 */
#include "media/EncoderRequest.h"

void EncoderRequest::DeliverFrame(const QImage& frame) {
    delivered_ = true;
    if (!accepted_ || !frameSink_) {
        accepted_ = false;
        return;
    }
    accepted_ = frameSink_(frame);
}

void EncoderRequest::DeliverAudioSource(const QString& path) {
    delivered_ = true;
    if (sourceSink_) sourceSink_(path);
}
