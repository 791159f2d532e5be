/*
 * Tests SingleInstance over a Unix socket in the temporary runtime folder. The fixture's first
 * instance appends each text it receives; later instances hand text over, and the test runs the
 * event loop until it arrives, since delivery goes through events. Further cases cover a start
 * with no running instance, a socket file left by a crashed instance, and the built program
 * started as a later instance.
 */
#include "app/SingleInstance.h"
#include "AppTestEnvironment.h"
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Leaves a socket file nobody listens on, as a crashed instance does.
void LeaveStaleSocket(const QString& path) {
    // Binding creates the socket file; closing without listening leaves a file that no one accepts
    // on.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(fd);
    ASSERT_TRUE(QFile::exists(path));
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any test calls Listen, so no received text is missed.
        first.OnReceived = [this](const QString& text) { received.append(text); };
    }

    AppTestEnvironment env;
    SingleInstance first;
    QStringList received;
};

} // namespace

TEST_F(SingleInstanceTest, SocketLivesInTheUsersRuntimeFolder) {
    EXPECT_EQ(SingleInstance::DefaultServerName(), env.File("runtime") + "/quendra-dvd-slideshow.socket");
}

TEST_F(SingleInstanceTest, LaterStartHandsItsTextOverWhole) {
    ASSERT_TRUE(first.Listen());
    // A quoted path with spaces and non-ASCII letters, an unquoted one, and a 70000 character text
    // that must arrive whole rather than cut.
    const QString texts[] = {"\"/home/me/My Shows/Sommer ä €.ids\"", "unquoted.ids", QString(70000, 'x')};
    for (const QString& text : texts) {
        SingleInstance later;
        EXPECT_TRUE(later.HandOver(text));
        ASSERT_TRUE(ProcessEventsUntil([&] { return !received.isEmpty(); })) << text.left(40).toStdString();
        EXPECT_EQ(received.takeFirst(), text);
    }
}

TEST_F(SingleInstanceTest, WithoutRunningInstanceNothingAnswers) {
    SingleInstance later;
    EXPECT_FALSE(later.HandOver("\"/a.ids\""));
}

TEST_F(SingleInstanceTest, StaleSocketOfACrashedInstanceDoesNotBlockTheStart) {
    LeaveStaleSocket(SingleInstance::DefaultServerName());
    // With only a stale file, the hand-over fails, and Listen must then still succeed over that
    // file.
    EXPECT_FALSE(first.HandOver("\"/a.ids\""));
    ASSERT_TRUE(first.Listen());
    SingleInstance later;
    EXPECT_TRUE(later.HandOver("\"/b.ids\""));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList{"\"/b.ids\""});
}

// The program itself as the later start: with or without a project, it ends
// at once with 0 and prints nothing; without arguments the running instance
// receives nothing.
TEST_F(SingleInstanceTest, LaterProgramStartEndsWithZero) {
    ASSERT_TRUE(first.Listen());
    struct Case {
        QStringList arguments;
        QStringList expected;
    };
    const QString project = env.File("show.ids");
    // No arguments must deliver nothing; a project path is delivered in double quotes.
    const Case cases[] = {{{}, {}}, {{project}, {'"' + project + '"'}}};
    for (const Case& c : cases) {
        QProcess later;
        later.start(QUENDRA_APP, c.arguments);
        ASSERT_TRUE(later.waitForFinished(30000));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_EQ(later.readAllStandardOutput(), "");
        EXPECT_EQ(later.readAllStandardError(), "");
        // Waits up to two seconds for the expected count, then 100 ms more, so an unexpected extra
        // text would still show in the comparison.
        ProcessEventsUntil([&] { return received.size() == c.expected.size(); }, 2000);
        ProcessEventsFor(100);
        EXPECT_EQ(received, c.expected);
        received.clear();
    }
}
