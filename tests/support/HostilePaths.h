#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Names a project file may hold in place of a photo, a music or a picture
// file: a FIFO nobody writes to (an open blocks), a folder, a link to
// /dev/zero (never ends) and a file that keeps growing while it is read.
enum class HostileKind { Fifo, Folder, DevZero, Growing };

inline const char* HostileKindName(HostileKind kind) {
    switch (kind) {
    case HostileKind::Fifo:
        return "FIFO";
    case HostileKind::Folder:
        return "folder";
    case HostileKind::DevZero:
        return "/dev/zero";
    case HostileKind::Growing:
        return "growing file";
    }
    return "?";
}

// Each kind with the reason a reader gives for refusing it; a growing file
// is read (as it was when opened), so it has none.
struct HostileKindCase {
    HostileKind kind;
    const char* refusal;
    bool IsRead() const { return *refusal == '\0'; }
};
constexpr HostileKindCase kHostileKindCases[] = {
    {HostileKind::Fifo, "is a pipe, not a file"},
    {HostileKind::Folder, "is a folder, not a file"},
    {HostileKind::DevZero, "is a device, not a file"},
    {HostileKind::Growing, ""},
};

// A file that starts with real content and then grows by 4 KiB of zeros
// (sparse: no disk space is used) every millisecond until the object goes:
// a reader that reads "to the end" may never get there.
class GrowingFile {
public:
    GrowingFile(const QString& path, const QByteArray& start) : path_(path) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(start);
        file.close();
        fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        writer_ = std::thread([this, size = off_t(start.size())]() mutable {
            constexpr off_t kStep = 4096;
            while (!stop_) {
                size += kStep;
                if (::ftruncate(fd_, size) != 0) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~GrowingFile() {
        stop_ = true;
        writer_.join();
        ::close(fd_);
        QFile::remove(path_);
    }
    GrowingFile(const GrowingFile&) = delete;
    GrowingFile& operator=(const GrowingFile&) = delete;
    const QString& Path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

// Makes the hostile names inside `folder`; a growing file starts with the
// bytes of a real file of its kind (a photo, a music file).
class HostilePaths {
public:
    explicit HostilePaths(const QString& folder) : folder_(folder) {}

    QString Path(HostileKind kind, const QString& name, const QByteArray& growingStart) {
        const QString path = folder_ + "/" + name;
        switch (kind) {
        case HostileKind::Fifo:
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            return path;
        case HostileKind::Folder:
            QDir().mkpath(path);
            return path;
        case HostileKind::DevZero:
            QFile::link("/dev/zero", path);
            return path;
        case HostileKind::Growing:
            growing_.emplace_back(std::make_unique<GrowingFile>(path, growingStart));
            return path;
        }
        return {};
    }

private:
    QString folder_;
    std::vector<std::unique_ptr<GrowingFile>> growing_;
};

// Runs `work` on a thread of its own and waits at most `limit` for it. A
// reader stuck on a FIFO cannot be interrupted, so a work that overruns
// fails the test and ends the test program instead of hanging the suite.
inline void FinishesWithin(std::chrono::seconds limit, const QString& what,
                           const std::function<void()>& work) {
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread worker([&] {
        work();
        finished.set_value();
    });
    if (done.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << qPrintable(what) << " did not finish within " << limit.count() << " s";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    worker.join();
}
