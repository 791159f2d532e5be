#include "render/ThumbnailService.h"
#include "render/Adjustments.h"
#include "render/Lanczos.h"
#include "render/PictureLoader.h"
#include <QThread>
#include <algorithm>
#include <cmath>

namespace {

// The largest size of `picture`'s shape that fits the box, at least 1 x 1.
QSize FittedSize(QSize picture, QSize box) {
    if (picture.isEmpty() || box.isEmpty()) return {};
    const double scale =
        std::min(double(box.width()) / picture.width(), double(box.height()) / picture.height());
    return {std::clamp(int(std::lround(picture.width() * scale)), 1, box.width()),
            std::clamp(int(std::lround(picture.height() * scale)), 1, box.height())};
}

// The loader decodes a JPEG at the smallest DCT scale that keeps twice its
// target. A thumbnail only needs the scale that covers it (the DCT scaling
// already filters like a resampler), so the loader is asked for half.
QSize HalfRoundedUp(QSize size) {
    return {(size.width() + 1) / 2, (size.height() + 1) / 2};
}

// A quarter turn swaps the picture's sides, so it is scaled into the turned box.
QSize BoxBeforeTurn(QSize box, const TAdjust& adjust) {
    return adjust.Rotate == 1 || adjust.Rotate == 3 ? box.transposed() : box;
}

} // namespace

ThumbnailService::ThumbnailService(Delivery onThumbnail, const QString& cacheFolder)
    : onThumbnail_(std::move(onThumbnail)), cache_(cacheFolder), pool_(QThread::idealThreadCount()) {}

ThumbnailService::~ThumbnailService() {
    CancelAll();
    pool_.WaitForDone();
}

ThumbnailService::RequestId ThumbnailService::Request(const QString& picturePath, QSize box,
                                                      const TAdjust& adjust, QSize textFrame, Order order) {
    const RequestId requestId = ++lastRequest_;
    {
        std::lock_guard lock(pendingMutex_);
        pending_.insert(requestId);
    }
    // The worker gets a string of its own: a caller's string shares its data
    // with the project, whose next edit would otherwise meet the worker's
    // release of it in Qt's reference count, which the thread sanitizer
    // cannot follow.
    auto task = [this, requestId, path = QString(picturePath.constData(), picturePath.size()), box, adjust,
                 textFrame] { Make(requestId, path, box, adjust, textFrame); };
    if (order == Order::First)
        pool_.StartFirst(std::move(task));
    else
        pool_.Start(std::move(task));
    return requestId;
}

void ThumbnailService::Cancel(RequestId requestId) {
    std::lock_guard lock(pendingMutex_);
    pending_.erase(requestId);
}

void ThumbnailService::CancelAll() {
    {
        std::lock_guard lock(pendingMutex_);
        pending_.clear();
    }
    pool_.Clear();
}

void ThumbnailService::WaitForDone() {
    pool_.WaitForDone();
}

void ThumbnailService::Make(RequestId requestId, const QString& picturePath, QSize box, const TAdjust& adjust,
                            QSize textFrame) {
    if (!IsPending(requestId)) return;
    QImage picture = Unadjusted(picturePath, BoxBeforeTurn(box, adjust));
    if (!IsPending(requestId)) return;
    if (!picture.isNull()) AdjustThumbnail(picture, adjust, textFrame);
    if (!TakePending(requestId)) return;
    if (onThumbnail_) onThumbnail_(requestId, picture);
}

QImage ThumbnailService::Unadjusted(const QString& picturePath, QSize box) const {
    if (box.isEmpty()) return {};
    const ThumbnailCache::Entry entry = cache_.EntryFor(picturePath, box);
    QImage picture;
    if (cache_.Load(entry, picture)) return picture;
    // The fitted size comes from the full size when the decoder tells it, so
    // a reduced decode does not change it by rounding.
    QSize fitted;
    const auto decodeTarget = [&](QSize full) {
        fitted = FittedSize(full, box);
        return HalfRoundedUp(fitted);
    };
    if (!PictureLoader::LoadFitted(picturePath, picture, decodeTarget)) return {};
    if (fitted.isEmpty()) fitted = FittedSize(picture.size(), box);
    if (picture.size() != fitted) picture = ResampleLanczos(picture, fitted.width(), fitted.height());
    cache_.Store(entry, picture);
    return picture;
}

bool ThumbnailService::IsPending(RequestId requestId) {
    std::lock_guard lock(pendingMutex_);
    return pending_.count(requestId) != 0;
}

bool ThumbnailService::TakePending(RequestId requestId) {
    std::lock_guard lock(pendingMutex_);
    return pending_.erase(requestId) != 0;
}
