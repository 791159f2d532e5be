#include "workflow/MenuPictureFeed.h"
#include "production/TDVDMenu.h"
#include "render/TextOverlay.h"
#include "render/WindowsColor.h"
#include <QPainter>

namespace {
// The path of a picture of the background colour alone.
const QString kBlankSlide = QStringLiteral("0");
} // namespace

MenuPictureFeed::MenuPictureFeed(TDVDMenu& menu, Post post, const QString& cacheFolder)
    : menu_(menu), post_(std::move(post)) {
    thumbnails_ = std::make_unique<ThumbnailService>(
        [this](RequestId request, const QImage& thumbnail) { Compose(request, thumbnail); }, cacheFolder);
    menu_.PictureSource = this;
}

MenuPictureFeed::~MenuPictureFeed() {
    if (menu_.PictureSource == this) menu_.PictureSource = nullptr;
    thumbnails_.reset(); // waits for the running work: no delivery after this
}

void MenuPictureFeed::RequestButton(int index, const QString& photo, QSize size, int32_t backColor,
                                    const TAdjust& adjust, QSize textFrame) {
    Ask(photo, {.place = index,
                .size = size,
                .backColor = backColor,
                .adjust = adjust,
                .blank = photo == kBlankSlide,
                .texts = true,
                .textFrame = textFrame});
}

void MenuPictureFeed::RequestBackground(const QString& picture, QSize size, int32_t backColor,
                                        const TAdjust& adjust, bool withTexts) {
    Ask(picture, {.place = kBackground,
                  .size = size,
                  .backColor = backColor,
                  .adjust = adjust,
                  .blank = picture == kBlankSlide,
                  .texts = withTexts});
}

void MenuPictureFeed::Ask(const QString& path, const Order& order) {
    if (const auto earlier = current_.find(order.place); earlier != current_.end()) {
        thumbnails_->Cancel(earlier->second);
        std::lock_guard lock(ordersMutex_);
        orders_.erase(earlier->second);
    }
    // The texts are drawn on the composed picture, not on the thumbnail.
    TAdjust withoutTexts = order.adjust;
    withoutTexts.Texts = {};
    // Held while asking, so that a quick worker finds the order.
    std::lock_guard lock(ordersMutex_);
    const RequestId request = thumbnails_->Request(order.blank ? QString() : path, order.size, withoutTexts);
    orders_[request] = order;
    current_[order.place] = request;
}

void MenuPictureFeed::Compose(RequestId request, const QImage& thumbnail) {
    Order order;
    {
        std::lock_guard lock(ordersMutex_);
        const auto found = orders_.find(request);
        if (found == orders_.end()) return;
        order = found->second;
        orders_.erase(found);
    }
    // As the slide composer lays a picture out with no margin: fitted and
    // centred on the background colour; black when it cannot be loaded.
    QImage picture(order.size, QImage::Format_RGB32);
    if (thumbnail.isNull() && !order.blank) {
        picture.fill(Qt::black);
    } else {
        picture.fill(WindowsColorToRgb(order.backColor));
        QPainter painter(&picture);
        painter.drawImage((order.size.width() - thumbnail.width()) / 2,
                          (order.size.height() - thumbnail.height()) / 2, thumbnail);
    }
    if (order.texts) {
        if (order.place == kBackground)
            DrawTexts(picture, picture.width(), picture.height(), true, order.adjust);
        else
            DrawTexts(picture, order.textFrame.width(), order.textFrame.height(), false, order.adjust);
    }
    std::weak_ptr<bool> alive = alive_;
    post_([this, alive, request, place = order.place, picture] {
        if (alive.lock()) Arrived(request, place, picture);
    });
}

void MenuPictureFeed::Arrived(RequestId request, int place, const QImage& picture) {
    const auto waiting = current_.find(place);
    if (waiting == current_.end() || waiting->second != request) return; // a newer one is on its way
    current_.erase(waiting);
    if (place == kBackground)
        menu_.SetBackground(picture);
    else
        menu_.SetPicture(place, picture);
    menu_.RefreshMenu();
}
