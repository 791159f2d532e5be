#pragma once
#include "production/MenuPictureSource.h"
#include "render/ThumbnailCache.h"
#include "render/ThumbnailService.h"
#include <QImage>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

class TDVDMenu;

// The menu control's pictures from the thumbnail service and its cache, at
// the size the control draws them: the window installs it as the control's
// PictureSource, so that leaving "Add Photos", a save or a settings change
// never decodes a photo on the UI thread. The production run composes its
// own full-size menu picture and does not use this.
//
// A button's or the background's picture is fitted, adjusted and given its
// texts on a worker of the service, then handed to the UI thread through
// `post`, where it replaces the placeholder in the control, unless a newer
// request for the same place came in the meantime.
//
// Threads: the requests and the deliveries into the control run on the UI
// thread; the composing runs on the service's workers.
class MenuPictureFeed : public MenuPictureSource {
public:
    using Post = std::function<void(std::function<void()> work)>;

    MenuPictureFeed(TDVDMenu& menu, Post post, const QString& cacheFolder = ThumbnailCache::DefaultFolder());
    // Leaves the control without a source and waits for the running work.
    ~MenuPictureFeed() override;
    MenuPictureFeed(const MenuPictureFeed&) = delete;
    MenuPictureFeed& operator=(const MenuPictureFeed&) = delete;

    void RequestButton(int index, const QString& photo, QSize size, int32_t backColor, const TAdjust& adjust,
                       QSize textFrame) override;
    void RequestBackground(const QString& picture, QSize size, int32_t backColor, const TAdjust& adjust,
                           bool withTexts) override;
    // Pictures asked for that are not in the control yet.
    int Pending() const { return int(current_.size()); }

private:
    using RequestId = ThumbnailService::RequestId;
    static constexpr int kBackground = -1;

    // What a request is for and how its thumbnail becomes the picture.
    struct Order {
        int place = kBackground; // a button index, or kBackground
        QSize size;
        int32_t backColor = 0;
        TAdjust adjust; // adjustments and texts
        bool blank = false;
        bool texts = false;
        QSize textFrame; // the working frame a button's texts are laid out on
    };

    void Ask(const QString& path, const Order& order);
    // On a worker: the thumbnail into the picture of its order.
    void Compose(RequestId request, const QImage& thumbnail);
    // On the UI thread.
    void Arrived(RequestId request, int place, const QImage& picture);

    TDVDMenu& menu_;
    Post post_;
    std::mutex ordersMutex_; // the orders are read by the workers
    std::unordered_map<RequestId, Order> orders_;
    std::unordered_map<int, RequestId> current_; // UI thread: the request each place waits for
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last: destroyed first, so that no delivery outlives the rest.
    std::unique_ptr<ThumbnailService> thumbnails_;
};
