/*
 * Decides whether a path can be read or written as a regular file, and reads such a file whole.
 * Refusal and WriteRefusal call stat on the path (following links), and KindRefusal turns the
 * file's type into a reason. Read opens the file first and then checks the type with fstat, so the
 * check and the read concern the same open file. Descriptor closes that file on every return.
 */
#include "core/RegularFile.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString KindRefusal(const struct stat& status) {
    // An empty reason means the file is regular, and callers treat that as acceptable.
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return "is a folder, not a file";
    if (S_ISFIFO(status.st_mode)) return "is a pipe, not a file";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "is a device, not a file";
    return "is not a regular file";
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor when the read ends, whichever way.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QString RegularFile::WriteRefusal(const QString& path) {
    struct stat status {};
    // Any stat failure, not only a missing file, gives no refusal here.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return KindRefusal(status);
}

QString RegularFile::Refusal(const QString& path, qint64* size) {
    if (path.isEmpty()) return "does not exist";
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? "does not exist" : "cannot be read: " + ErrorText(errno);
    if (size) *size = status.st_size;
    return KindRefusal(status);
}

bool RegularFile::Read(const QString& path, qint64 maxBytes, QByteArray& bytes, QString* why) {
    auto fail = [&](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.isEmpty()) return fail("does not exist");
    // O_NONBLOCK: opening a FIFO that nobody writes to returns at once; the
    // kind is then checked on what was really opened.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return fail(errno == ENOENT ? "does not exist" : "cannot be read: " + ErrorText(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return fail("cannot be read: " + ErrorText(errno));
    if (const QString refusal = KindRefusal(status); !refusal.isEmpty()) return fail(refusal);
    // The size taken at open bounds the whole read, so data appended later is never read.
    const qint64 size = status.st_size;
    if (size > maxBytes) return fail("is too large");
    QByteArray contents(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.get(), contents.data() + done, size_t(size - done));
        // A read interrupted by a signal is retried from the same offset.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail("cannot be read: " + ErrorText(errno));
        if (got == 0) break; // cut short while being read: what is there
        done += got;
    }
    // If the file shrank while being read, only the bytes actually read are kept. For example, a
    // size of 100 with 60 bytes read gives 60 bytes.
    contents.truncate(qsizetype(done));
    bytes = std::move(contents);
    return true;
}
