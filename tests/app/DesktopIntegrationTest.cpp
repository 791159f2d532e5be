/*
 * Tests DesktopIntegration against the temporary home of AppTestEnvironment. The fixture calls
 * WriteWhenMissing with a fixed program path and, instead of starting processes, records each argv
 * it is handed, so one test checks the files written, the database tools asked for and that a
 * second call writes nothing. ExecArgument is checked on its own for the quoting of awkward paths.
 */
#include "app/DesktopIntegration.h"
#include "AppTestEnvironment.h"
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Gives an empty array for a file that cannot be opened, so a missing file fails the contains
// checks.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DesktopIntegrationTest : public ::testing::Test {
protected:
    QStringList Write() {
        return DesktopIntegration::WriteWhenMissing(
            "/opt/quendra/bin/quendra-dvd-slideshow",
            [this](const QStringList& argv) { started.append(argv); });
    }

    AppTestEnvironment env;
    QList<QStringList> started;
};

} // namespace

TEST_F(DesktopIntegrationTest, WritesTheFilesUnderTheUsersDataFolderOnce) {
    const QString data = env.File("data");
    // Expected in the order the call returns them: icon, MIME package, desktop entry.
    const QStringList expected = {data + "/icons/hicolor/scalable/apps/quendra-dvd-slideshow.svg",
                                  data + "/mime/packages/quendra-dvd-slideshow.xml",
                                  data + "/applications/quendra-dvd-slideshow.desktop"};
    EXPECT_EQ(Write(), expected);

    const QString entry = Read(expected[2]);
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/quendra/bin/quendra-dvd-slideshow\" %f\n"))
        << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nMimeType=" + DesktopIntegration::kMimeType + ";\n"));
    const QString mime = Read(expected[1]);
    EXPECT_TRUE(mime.contains("<mime-type type=\"" + DesktopIntegration::kMimeType + "\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.ids\"/>"));
    EXPECT_TRUE(Read(expected[0]).contains("<svg"));

    // The database tools run only when installed, from argv, on the folders written.
    QList<QStringList> expectedTools;
    // Looked up on the path of the machine running the test, so the expected commands match what
    // is installed there.
    const QString mimeTool = QStandardPaths::findExecutable("update-mime-database");
    const QString desktopTool = QStandardPaths::findExecutable("update-desktop-database");
    if (!mimeTool.isEmpty()) expectedTools.append({mimeTool, data + "/mime"});
    if (!desktopTool.isEmpty()) expectedTools.append({desktopTool, data + "/applications"});
    EXPECT_EQ(started, expectedTools);

    // A later start leaves the files alone, also one the user changed.
    QFile changed(expected[2]);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("[Desktop Entry]\nName=Mine\n");
    changed.close();
    started.clear();
    // The second call returns an empty list and starts no tool, so the user's file stays as
    // written.
    EXPECT_EQ(Write(), QStringList());
    EXPECT_EQ(Read(expected[2]), "[Desktop Entry]\nName=Mine\n");
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(DesktopIntegrationTest, ExecutablePathIsOneQuotedArgument) {
    struct Case {
        const char* path;
        const char* argument;
    };
    // Inside the quotes a quote, dollar, backtick or backslash gets a backslash, then every
    // backslash is doubled again and % becomes %%: one backslash in the path becomes four.
    const Case cases[] = {
        {"/usr/bin/quendra-dvd-slideshow", R"("/usr/bin/quendra-dvd-slideshow")"},
        {"/home/me/my apps/q", R"("/home/me/my apps/q")"},
        {"/x/\"q\"/$HOME/`id`", R"("/x/\\"q\\"/\\$HOME/\\`id\\`")"},
        {"/x/back\\slash", R"("/x/back\\\\slash")"},
        {"/x/100%/q", R"("/x/100%%/q")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopIntegration::ExecArgument(c.path), c.argument) << c.path;
}
