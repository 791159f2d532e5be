// The workflow's checks and the export dialog's rows and clock, without running anything.
#include "workflow/ExportChecks.h"
#include "workflow/ExportDialogModel.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Creates or truncates an empty file, and fails the test if it cannot be opened.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(ExportChecks, DiscProblemsNameTheRefusedType) {
    // An empty message means the type is accepted. The four DVD types are accepted, "none" asks
    // for a disc, and any other type is named in the message, so an empty type leaves two spaces.
    const std::pair<QString, QString> cases[] = {
        {"DVD-R", ""},
        {"DVD+R", ""},
        {"DVD-RW", ""},
        {"DVD+RW", ""},
        {"none", "Please insert a blank DVD disc."},
        {"CD-R", "Not Support CD-R Disc. Please insert a blank DVD disc."},
        {"", "Not Support  Disc. Please insert a blank DVD disc."},
    };
    for (const auto& [type, message] : cases)
        EXPECT_EQ(DiscProblem(type), message) << type.toStdString();
}

TEST(ExportChecks, VobFolderIsThePathOrItsVideoTsFolder) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("disc a/VIDEO_TS");
    Touch(root.filePath("disc a/VIDEO_TS/VTS_01_1.VOB"));
    QDir(root.path()).mkpath("disc b");
    Touch(root.filePath("disc b/title.vob"));
    QDir(root.path()).mkpath("empty/VIDEO_TS");
    Touch(root.filePath("empty/VIDEO_TS/VIDEO_TS.IFO"));
    // y.vob is a directory, so named/x holds no VOB file.
    QDir(root.path()).mkpath("named/x/y.vob"); // a folder, not a VOB file

    // A folder whose VIDEO_TS holds a VOB gives that VIDEO_TS; a folder holding a VOB itself, even
    // with a lower-case suffix, gives the folder; a VIDEO_TS with only an IFO, a missing path or
    // an empty path gives "".
    EXPECT_EQ(VobFolder(root.filePath("disc a")), root.filePath("disc a/VIDEO_TS"));
    EXPECT_EQ(VobFolder(root.filePath("disc a/VIDEO_TS")), root.filePath("disc a/VIDEO_TS"));
    EXPECT_EQ(VobFolder(root.filePath("disc b")), root.filePath("disc b"));
    EXPECT_EQ(VobFolder(root.filePath("empty")), "");
    EXPECT_EQ(VobFolder(root.filePath("named/x")), "");
    EXPECT_EQ(VobFolder(root.filePath("missing")), "");
    EXPECT_EQ(VobFolder(""), "");
}

TEST(ExportChecks, NumberedFolderSkipsNumbersWhoseFolderOrImageExistsWithinItsBound) {
    QTemporaryDir work;
    QDir(work.path()).mkdir("DVD4");
    Touch(work.filePath("DVD5")); // a file of the name is skipped as well
    const QByteArray image(1 << 20, 'i');
    QFile older(work.filePath("DVD6.iso"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(image);
    older.close();
    ASSERT_TRUE(QFile::link(work.filePath("elsewhere.iso"), work.filePath("DVD7.iso"))); // dangling
    // The search starts after 3: DVD4 (folder), DVD5 (file), DVD6.iso (image) and DVD7.iso
    // (dangling link) all count as taken, so 8 is the first free number.
    int32_t number = 3;
    QString error;
    EXPECT_EQ(MakeNumberedFolder(work.path(), number, &error), work.filePath("DVD8"));
    EXPECT_EQ(number, 8);
    EXPECT_TRUE(QFileInfo(work.filePath("DVD8")).isDir());
    EXPECT_TRUE(QFileInfo(work.filePath("DVD8.iso")).isFile());
    // An empty DVD8.iso is created next to the folder, and the counter is set to the number used.
    EXPECT_EQ(QFileInfo(work.filePath("DVD8.iso")).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(work.filePath("DVD6")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("DVD7")));
    older.open(QIODevice::ReadOnly);
    EXPECT_TRUE(older.readAll() == image) << "the older image is kept byte for byte";
    EXPECT_FALSE(QFileInfo::exists(work.filePath("elsewhere.iso"))) << "nothing is written through the link";
    // The next call starts after 8 and takes 9.
    EXPECT_EQ(MakeNumberedFolder(work.path(), number, &error), work.filePath("DVD9"));
    EXPECT_EQ(number, 9);

    // Folders are made for every number the search may try from 10 on, so the call gives up with
    // an error naming that range.
    for (int i = 10; i < 10 + kMaxNumberedFolderTries; ++i)
        QDir(work.path()).mkdir("DVD" + QString::number(i));
    EXPECT_EQ(MakeNumberedFolder(work.path(), number, &error), "");
    EXPECT_EQ(number, 9) << "nothing made, the counter stays";
    EXPECT_EQ(error, QString("Can't create the output folder: \"DVD10\" to \"DVD1009\" in \"%1\" all exist.")
                         .arg(work.path()));

    // From max - 1 the next number is max, which is still made; after that the counter is at max,
    // and the call refuses instead of wrapping to a negative.
    int32_t last = std::numeric_limits<int32_t>::max() - 1;
    EXPECT_EQ(MakeNumberedFolder(work.path(), last, &error), work.filePath("DVD2147483647"));
    EXPECT_EQ(MakeNumberedFolder(work.path(), last, &error), "") << "the counter does not wrap";
    EXPECT_EQ(error,
              "The output folder number (DVDNumber in the settings) is 2147483647; it must be from 0 to "
              "2147483646.");
    // A negative counter is refused before anything is created, so no DVD-4 appears.
    int32_t negative = -5;
    EXPECT_EQ(MakeNumberedFolder(work.path(), negative, &error), "");
    EXPECT_EQ(negative, -5);
    EXPECT_EQ(error,
              "The output folder number (DVDNumber in the settings) is -5; it must be from 0 to 2147483646.");
    EXPECT_FALSE(QFileInfo::exists(work.filePath("DVD-4")));

    int32_t missing = 0;
    // With a missing parent folder the first attempt, DVD1, fails, and the error names that path.
    EXPECT_EQ(MakeNumberedFolder(work.filePath("gone"), missing, &error), "");
    EXPECT_EQ(missing, 0);
    EXPECT_TRUE(error.startsWith("Can't create the output folder \"" + work.filePath("gone/DVD1") + "\": "))
        << error.toStdString();
}

TEST(ExportDialogModel, StageRowsCountToDoneAndStrayRowsAreIgnored) {
    ExportDialogModel dialog;
    int changes = 0;
    dialog.OnChanged = [&] { ++changes; };
    // Three rows; the updates for index 3 and -1 fall outside them and change no row.
    dialog.MakeRows({"Make Menu", "Make Album 1", "Make DVD Folder"});
    dialog.SetStageProgress(0, "Make Menu", 40);
    dialog.SetStageProgress(1, "Make Album 1", 100);
    dialog.SetStageProgress(3, "Make Album 3", 50);
    dialog.SetStageProgress(-1, "Make Album 0", 50);
    ASSERT_EQ(dialog.Rows().size(), 3);
    // A running stage shows "label... percent%", and 100 percent shows "Done"; a row never updated
    // keeps its plain label and 0.
    EXPECT_EQ(dialog.Rows()[0].label, "Make Menu... 40%");
    EXPECT_EQ(dialog.Rows()[0].percent, 40);
    EXPECT_EQ(dialog.Rows()[1].label, "Make Album 1... Done");
    EXPECT_EQ(dialog.Rows()[2].label, "Make DVD Folder");
    EXPECT_EQ(dialog.Rows()[2].percent, 0);
    EXPECT_EQ(changes, 3);

    QStringList many;
    for (int i = 0; i < 20; ++i)
        many.append("row");
    dialog.MakeRows(many);
    // A list longer than kMaxRows is cut to kMaxRows rows.
    EXPECT_EQ(dialog.Rows().size(), ExportDialogModel::kMaxRows);
}
