#pragma once
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One running program per user. The first start listens on a local socket;
// a later start connects, hands its command-line text over and ends. The
// socket lives in the user's runtime folder, so other users can neither
// reach nor take it.
//
// Threads: UI thread only; OnReceived fires from the event loop.
class SingleInstance {
public:
    explicit SingleInstance(QString serverName = DefaultServerName());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // $XDG_RUNTIME_DIR/quendra-dvd-slideshow.socket, else a name carrying the
    // user id in the temporary folder.
    static QString DefaultServerName();

    // True when a running instance answered: it has been given `text`
    // (nothing when `text` is empty) and this start should end.
    bool HandOver(const QString& text);
    // Becomes the running instance. A socket file left by a crashed
    // instance (nobody answered HandOver) is removed first.
    bool Listen();

    // Each text a later start handed over, whole, as it was sent; empty
    // hand-overs are not reported.
    std::function<void(const QString& text)> OnReceived;

private:
    void Accept();
    void Deliver(QLocalSocket* socket);

    QString name_;
    std::unique_ptr<QLocalServer> server_;
};
