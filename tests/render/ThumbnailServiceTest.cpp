/*
 * Tests a thumbnail service that decodes picture files on worker threads, fits each to a requested
 * box, and applies a record's rotation and flip. It keeps results in a disk cache under
 * XDG_CACHE_HOME and hands each result to a Delivery callback under the id that Request returned.
 * Receiver gathers those deliveries and can hold worker threads inside the callback, so a test can
 * keep every worker busy while further requests wait in the queue. Tests call WaitForDone before
 * reading results, or rely on destruction of the service.
 */
#include "render/ThumbnailService.h"
#include "RenderTestSupport.h"
#include "support/TempEnvironment.h"
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <array>
#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <set>

using namespace RenderTest;
using RequestId = ThumbnailService::RequestId;

namespace {

// Collects what a service delivers; optionally holds every delivery until
// opened, so that all workers can be kept busy.
class Receiver {
public:
    // Runs on worker threads: it counts itself as waiting, wakes WaitUntilWaiting, blocks until
    // open_ is true, then stores the picture. A repeated id would overwrite the earlier picture.
    ThumbnailService::Delivery Delivery() {
        return [this](RequestId requestId, const QImage& picture) {
            std::unique_lock lock(mutex_);
            ++waiting_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            --waiting_;
            pictures_[requestId] = picture;
        };
    }
    // Deliveries that start after this block inside the callback. No notification is needed
    // because no waiter is woken by closing.
    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    // Wakes every delivery blocked in the callback so that all of them can store their pictures.
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Waits up to 20 seconds for exactly count deliveries to be blocked, and returns false on
    // timeout.
    bool WaitUntilWaiting(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return waiting_ == count; });
    }
    std::map<RequestId, QImage> Pictures() {
        // Returns a copy taken under the lock, so callers can read it while workers keep
        // delivering.
        std::lock_guard lock(mutex_);
        return pictures_;
    }
    std::set<RequestId> Ids() {
        std::set<RequestId> ids;
        for (const auto& [id, picture] : Pictures())
            ids.insert(id);
        return ids;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Starts open, so deliveries pass straight through unless a test calls Close.
    bool open_ = true;
    int waiting_ = 0;
    std::map<RequestId, QImage> pictures_;
};

class ThumbnailServiceTest : public ::testing::Test {
protected:
    TempEnvironment env;
    Receiver receiver;

    QString Picture(const QString& name, QSize size) {
        const QString path = env.File(name);
        // Saved at quality 95 so that the quadrant colours survive JPEG compression; the test
        // fails here if the save fails.
        EXPECT_TRUE(QuadrantPicture(size.width(), size.height()).save(path, nullptr, 95));
        return path;
    }
    // Where the cache lives: under $XDG_CACHE_HOME, which the environment points here.
    QString CacheFolder() const { return env.Path() + "/cache/quendra-dvd-slideshow/thumbnails"; }
    // Hidden files are listed too, so a leftover temporary file would also be counted.
    QStringList CacheEntries() const { return QDir(CacheFolder()).entryList(QDir::Files | QDir::Hidden); }

    // One request on a service of its own, as a newly opened project makes it.
    QImage MakeOne(const QString& path, QSize box, const TAdjust& adjust = {}) {
        // A fresh Receiver and service per call; the service is destroyed on return. If nothing
        // was delivered, operator[] yields a null QImage.
        Receiver single;
        ThumbnailService service(single.Delivery());
        const RequestId requestId = service.Request(path, box, adjust);
        service.WaitForDone();
        return single.Pictures()[requestId];
    }
};

// The colour of each quadrant of a thumbnail, read in its middle:
// top-left, top-right, bottom-left, bottom-right.
std::array<QRgb, 4> Quadrants(const QImage& picture) {
    // Samples the middle of each quarter, away from the borders where scaling blends neighbouring
    // colours.
    const int left = picture.width() / 4, right = picture.width() * 3 / 4;
    const int top = picture.height() / 4, bottom = picture.height() * 3 / 4;
    return {picture.pixel(left, top), picture.pixel(right, top), picture.pixel(left, bottom),
            picture.pixel(right, bottom)};
}

void ExpectQuadrants(const QImage& picture, const std::array<QRgb, 4>& expected, const char* what) {
    const std::array<QRgb, 4> seen = Quadrants(picture);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(ChannelDistance(seen[i], expected[i]), 40) << what << " quadrant " << i;
}

struct SizeCase {
    const char* name;
    QSize picture;
    QSize box;
    int rotate;
    int flip;
    QSize expected;
    std::array<QRgb, 4> quadrants;
};

// Thumbnails fit their box with the photo's shape, quarter turns included,
// and show the record's adjustments.
TEST_F(ThumbnailServiceTest, FitsTheBoxAndAppliesTheAdjustments) {
    const std::array<QRgb, 4> upright{kTopLeft, kTopRight, kBottomLeft, kBottomRight};
    // Expected sizes keep the photo's shape: 107x80 is 1200x900 scaled by 80/900 (106.7 rounded
    // up), and 50x38 scales 900 by 50/1200 (37.5). Rotate 1 swaps the sides and moves the old
    // top-right to the top-left, a quarter turn counter-clockwise. Flip 1 mirrors left to right.
    // The 20x10 picture is enlarged to 50x25.
    const SizeCase cases[] = {
        {"album.jpg", {1200, 900}, ThumbnailService::kAlbumEntry, 0, 0, {107, 80}, upright},
        {"grid.jpg", {1200, 900}, ThumbnailService::kGridEntry, 0, 0, {50, 38}, upright},
        {"icon.jpg", {1200, 900}, ThumbnailService::kEffectIcon, 0, 0, {32, 24}, upright},
        {"turned.jpg",
         {1200, 900},
         ThumbnailService::kMenuPicture,
         1,
         0,
         {60, 80},
         {kTopRight, kBottomRight, kTopLeft, kBottomLeft}},
        {"mirrored.png",
         {600, 900},
         ThumbnailService::kGridEntry,
         0,
         1,
         {33, 50},
         {kTopRight, kTopLeft, kBottomRight, kBottomLeft}},
        {"tiny.png",
         {20, 10},
         ThumbnailService::kGridEntry,
         2,
         0,
         {50, 25},
         {kBottomRight, kBottomLeft, kTopRight, kTopLeft}},
    };
    ThumbnailService service(receiver.Delivery());
    std::map<RequestId, const SizeCase*> requests;
    for (const SizeCase& size : cases) {
        TAdjust adjust;
        adjust.Rotate = size.rotate;
        adjust.Flip = size.flip;
        // Each case gets its own file and its own request id, mapped back to the case to check the
        // result.
        requests[service.Request(Picture(size.name, size.picture), size.box, adjust)] = &size;
    }
    service.WaitForDone();
    const auto pictures = receiver.Pictures();
    // Every request is delivered exactly once, under a distinct id.
    ASSERT_EQ(pictures.size(), requests.size());
    for (const auto& [requestId, size] : requests) {
        const QImage& picture = pictures.at(requestId);
        EXPECT_EQ(picture.size(), size->expected) << size->name;
        ExpectQuadrants(picture, size->quadrants, size->name);
    }
}

// A file that is missing or not a picture, or a request for an empty box, is
// delivered as a null picture under its request id.
TEST_F(ThumbnailServiceTest, UnreadableFilesDeliverNullPictures) {
    ASSERT_TRUE(WriteFile(env.File("notes.jpg"), "not a picture"));
    ThumbnailService service(receiver.Delivery());
    const RequestId missing = service.Request(env.File("missing.jpg"), ThumbnailService::kGridEntry, {});
    const RequestId notPicture = service.Request(env.File("notes.jpg"), ThumbnailService::kGridEntry, {});
    // A box of zero width is empty, so the request gets a null picture even though the file is
    // readable.
    const RequestId emptyBox = service.Request(Picture("photo.jpg", {400, 300}), QSize(0, 50), {});
    service.WaitForDone();
    const auto pictures = receiver.Pictures();
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_TRUE(pictures.at(missing).isNull());
    EXPECT_TRUE(pictures.at(notPicture).isNull());
    EXPECT_TRUE(pictures.at(emptyBox).isNull());
    // Failed requests leave nothing in the cache.
    EXPECT_TRUE(CacheEntries().isEmpty());
}

// Reopening finds the thumbnail in the cache as long as the file keeps its
// size and modification time; a touched file is decoded again, and a
// changed adjustment shows on the cached thumbnail.
TEST_F(ThumbnailServiceTest, CacheServesUnchangedFilesOnly) {
    const QString path = env.File("photo.jpg");
    // Pads the JPEG with zero bytes to 300000, so two different pictures give files of the same
    // size; the padding follows the end marker, so the file still decodes.
    const auto writePadded = [&](const QImage& picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 90);
        bytes.append(QByteArray(300000 - bytes.size(), '\0')); // after the end marker: same size
        ASSERT_TRUE(WriteFile(path, bytes));
    };
    writePadded(QuadrantPicture(1200, 900));
    const QImage first = MakeOne(path, ThumbnailService::kGridEntry);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(CacheEntries().size(), 1) << "one whole entry, no temporary file left";

    // Another picture of the same size and time: the cached one comes back.
    const QDateTime modified = QFileInfo(path).lastModified();
    QImage green(1200, 900, QImage::Format_RGB32);
    green.fill(kTopRight);
    writePadded(green);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(MakeOne(path, ThumbnailService::kGridEntry), first);

    // The mirrored result shows quadrants rather than solid green, so the flip is applied to the
    // cached thumbnail after the lookup.
    TAdjust mirrored;
    mirrored.Flip = 1;
    ExpectQuadrants(MakeOne(path, ThumbnailService::kGridEntry, mirrored),
                    {kTopRight, kTopLeft, kBottomRight, kBottomLeft}, "mirrored from the cache");

    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moving the time by 10 seconds is a miss, and the green content is decoded.
    ASSERT_TRUE(file.setFileTime(modified.addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    ExpectQuadrants(MakeOne(path, ThumbnailService::kGridEntry), {kTopRight, kTopRight, kTopRight, kTopRight},
                    "touched file");
}

// A damaged cache entry is a miss: the thumbnail is made again from the
// photo and the entry rewritten.
TEST_F(ThumbnailServiceTest, DamagedCacheEntriesAreMisses) {
    const QString photo = Picture("photo.jpg", {1200, 900});
    const QString other = Picture("other.png", {300, 300});
    const QImage expected = MakeOne(photo, ThumbnailService::kGridEntry);
    ASSERT_FALSE(expected.isNull());
    // After one request the cache holds just this photo's entry; the other picture's entry is then
    // found by elimination.
    const QString entry = CacheFolder() + "/" + CacheEntries().first();
    const QByteArray whole = ReadFile(entry);
    ASSERT_FALSE(MakeOne(other, ThumbnailService::kGridEntry).isNull());
    QString otherEntry;
    for (const QString& name : CacheEntries())
        if (CacheFolder() + "/" + name != entry) otherEntry = CacheFolder() + "/" + name;

    QByteArray flipped = whole;
    // Inverts 8 bytes in the middle of the entry.
    for (qsizetype i = whole.size() / 2; i < whole.size() / 2 + 8; ++i)
        flipped[i] = char(~flipped[i]);
    const struct {
        const char* name;
        QByteArray content;
    } damages[] = {
        {"truncated", whole.left(whole.size() / 2)},       {"bytes flipped", flipped},   {"empty", {}},
        {"another picture's entry", ReadFile(otherEntry)}, {"not a picture", "garbage"},
    };
    for (const auto& damage : damages) {
        ASSERT_TRUE(WriteFile(entry, damage.content)) << damage.name;
        const QImage picture = MakeOne(photo, ThumbnailService::kGridEntry);
        EXPECT_EQ(picture, expected) << damage.name;
        // The rewritten entry must equal the original byte for byte, so making an entry is
        // deterministic.
        EXPECT_EQ(ReadFile(entry), whole) << damage.name << ": the entry is made again";
    }
}

// Cancelled requests are never delivered, whether one by one or all at once;
// requests already being delivered finish.
TEST_F(ThumbnailServiceTest, CancelledRequestsAreNotDelivered) {
    const QString photo = Picture("photo.jpg", {800, 600});
    ThumbnailService service(receiver.Delivery());
    // The number of workers lies between one and the ideal thread count.
    const int workers = service.WorkerCount();
    ASSERT_GE(workers, 1);
    ASSERT_LE(workers, QThread::idealThreadCount());

    for (bool all : {false, true}) {
        // Closing the receiver makes the first workers requests block inside Delivery, occupying
        // every worker, so the six requests that follow stay queued.
        receiver.Close();
        std::set<RequestId> expected;
        for (int i = 0; i < workers; ++i)
            expected.insert(service.Request(photo, ThumbnailService::kGridEntry, {}));
        ASSERT_TRUE(receiver.WaitUntilWaiting(workers)) << "every worker busy delivering";
        std::vector<RequestId> queued;
        for (int i = 0; i < 6; ++i)
            queued.push_back(service.Request(photo, ThumbnailService::kGridEntry, {}));
        if (all) {
            service.CancelAll();
        } else {
            for (int i = 0; i < 4; ++i)
                service.Cancel(queued[i]);
            // One by one, four of the six queued requests are cancelled and the last two must
            // arrive. With CancelAll, only the requests already in Delivery arrive.
            expected.insert(queued.begin() + 4, queued.end());
        }
        receiver.Open();
        service.WaitForDone();
        std::set<RequestId> delivered;
        for (RequestId requestId : receiver.Ids())
            if (requestId >= *expected.begin()) delivered.insert(requestId);
        EXPECT_EQ(delivered, expected) << (all ? "CancelAll" : "Cancel");
    }
}

// Destroying the service with work queued and running waits for the running
// work and delivers nothing afterwards.
TEST_F(ThumbnailServiceTest, DestructionWithWorkInFlightIsSafe) {
    // A large photo and 40 requests ensure there is queued and running work when the service goes
    // out of scope.
    const QString photo = Picture("photo.jpg", {2400, 1800});
    std::atomic<int> delivered{0};
    {
        ThumbnailService service([&](RequestId, const QImage&) { ++delivered; });
        for (int i = 0; i < 40; ++i)
            service.Request(photo, ThumbnailService::kAlbumEntry, {});
    }
    // Once the destructor has returned, the count must stay fixed, even 100 ms later.
    const int afterDestruction = delivered;
    QThread::msleep(100);
    EXPECT_EQ(delivered, afterDestruction);
}

} // namespace
