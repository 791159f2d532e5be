/*
 * HandOver is the client side and Listen the server side of one local socket name. On the server,
 * Accept ties each connection's hang-up to Deliver, which reads the whole text, detaches the
 * socket, schedules its deletion and passes non-empty text to OnReceived.
 */
#include "app/SingleInstance.h"
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace {
const int kConnectTimeoutMs = 1000;
const int kWriteTimeoutMs = 5000;
} // namespace

SingleInstance::SingleInstance(QString serverName) : name_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultServerName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Only an absolute, existing folder is used; otherwise, for example with uid 1000, the name
    // becomes quendra-dvd-slideshow-1000.socket in the temporary folder.
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime + "/quendra-dvd-slideshow.socket";
    return QDir::tempPath() + QString("/quendra-dvd-slideshow-%1.socket").arg(getuid());
}

bool SingleInstance::HandOver(const QString& text) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    // No answer within 1000 ms means no instance is running, and the caller goes on to Listen.
    if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
    if (!text.isEmpty()) {
        socket.write(text.toUtf8());
        socket.waitForBytesWritten(kWriteTimeoutMs);
    }
    socket.disconnectFromServer();
    // The disconnect may already have finished; waiting only happens while it is still in
    // progress.
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWriteTimeoutMs);
    return true;
}

bool SingleInstance::Listen() {
    // Run only after HandOver found no listener, so the file removed can only be a leftover.
    QLocalServer::removeServer(name_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { Accept(); });
    return server_->listen(name_);
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // The whole text has arrived once the sender hangs up.
        QObject::connect(socket, &QLocalSocket::disconnected, server_.get(),
                         [this, socket] { Deliver(socket); });
        // A sender that hung up before its connection was taken is already unconnected, and its
        // disconnected signal has passed; it is delivered at once.
        if (socket->state() == QLocalSocket::UnconnectedState) Deliver(socket);
    }
}

void SingleInstance::Deliver(QLocalSocket* socket) {
    const QString text = QString::fromUtf8(socket->readAll());
    // This drops the lambda connected with the server as context, so Deliver is not called again
    // for this socket.
    socket->disconnect(server_.get());
    socket->deleteLater();
    if (!text.isEmpty() && OnReceived) OnReceived(text);
}
