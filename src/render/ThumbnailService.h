#pragma once
#include "core/TAdjust.h"
#include "core/VideoFormat.h"
#include "core/WorkerPool.h"
#include "render/ThumbnailCache.h"
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <unordered_set>

// Makes the small pictures of the album list, the photo grid, the effect
// picker and the menu picture list off the UI thread. A thumbnail is the
// picture scaled to fit its box (aspect kept; a quarter turn of the record
// is taken into account), then the record's adjustments and texts applied
// (AdjustThumbnail), as the thumbnail views show it.
//
// The unadjusted thumbnail is what the persistent cache keeps; adjustments
// are applied to it on every delivery. A changed adjustment therefore never
// meets a stale entry, moving a slider in the adjust dialog costs a few
// microseconds instead of a decode, and a photo has one entry per box
// whatever its adjustments. This is also the order the thumbnail views
// always used: adjustments on a copy of the thumbnail.
//
// JPEGs decode at the smallest DCT scale that covers the thumbnail
// (PictureLoader), so no full-size photo is held; the other formats are
// scaled down as soon as they are decoded.
//
// Threads: Request, Cancel, CancelAll and WaitForDone may be called from any
// thread. The work runs on at most QThread::idealThreadCount() workers of
// the service's own pool, and the delivery callback is invoked on one of
// those workers: a receiver that touches widgets hands the call to the UI
// thread with a queued call, and drops results of requests it no longer
// waits for. The service must not be destroyed from within a delivery.
class ThumbnailService {
public:
    using RequestId = quint64;
    // The thumbnail of a request, or a null picture when the file cannot be
    // loaded (or the box is empty). Once per request, unless the request was
    // cancelled first.
    using Delivery = std::function<void(RequestId requestId, const QImage& picture)>;

    static constexpr QSize kAlbumEntry{110, 80};
    static constexpr QSize kGridEntry{50, 50};
    static constexpr QSize kEffectIcon{32, 32};
    static constexpr QSize kMenuPicture{110, 80};

    explicit ThumbnailService(Delivery onThumbnail,
                              const QString& cacheFolder = ThumbnailCache::DefaultFolder());
    // Cancels what has not started and waits for the running work; no
    // delivery happens once it has returned.
    ~ThumbnailService();
    ThumbnailService(const ThumbnailService&) = delete;
    ThumbnailService& operator=(const ThumbnailService&) = delete;

    // Whether a request waits its turn or goes before every queued one (a
    // picture the user waits for, such as an album's entry while a folder of
    // photos is being added).
    enum class Order { InTurn, First };
    // Queues a thumbnail of `picturePath` for `box`; requests start in order,
    // those asked for First before the others (the latest first). The texts
    // are laid out on the working frame `textFrame` of the run's video format
    // and scaled down with the photo.
    RequestId Request(const QString& picturePath, QSize box, const TAdjust& adjust,
                      QSize textFrame = VideoFormat().FrameSize(), Order order = Order::InTurn);
    // A cancelled request is dropped wherever it is: queued, being decoded
    // or adjusted. Only one whose delivery is already under way may still
    // arrive.
    void Cancel(RequestId requestId);
    void CancelAll();
    // Blocks until every request has been delivered or dropped.
    void WaitForDone();
    int WorkerCount() const { return pool_.ThreadCount(); }

private:
    void Make(RequestId requestId, const QString& picturePath, QSize box, const TAdjust& adjust,
              QSize textFrame);
    QImage Unadjusted(const QString& picturePath, QSize box) const;
    bool IsPending(RequestId requestId);
    bool TakePending(RequestId requestId);

    const Delivery onThumbnail_;
    const ThumbnailCache cache_;
    std::atomic<RequestId> lastRequest_{0};
    std::mutex pendingMutex_;
    std::unordered_set<RequestId> pending_;
    WorkerPool pool_;
};
