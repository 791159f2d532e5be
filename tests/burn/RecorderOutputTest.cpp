/*
 * Tests the parsers of recorder output: line splitting, both forms of FindStr, drive addresses and
 * names, disc type from -atip output, and the burn verdict. Fixtures are split by SplitStoredLines
 * just like live output, so each parser sees lines in the form it gets during a run.
 */
#include "burn/RecorderOutput.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A missing fixture fails the test; readAll on the unopened file then gives empty data and no
// lines.
QStringList FixtureLines(const QString& name) {
    QFile file(QString(QUENDRA_FIXTURES) + "/xorrecord/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
    return SplitStoredLines(file.readAll());
}

} // namespace

// A line ends before its line feed, every line after the first keeps the line feed in front of it,
// and text after the last line feed is dropped. "one\ntwo\nthree" gives "one" and "\ntwo"; "\r"
// stays in the line.
TEST(RecorderOutput, SplitsIntoStoredLinesKeepingTheLeadingLineFeed) {
    struct Case {
        QByteArray output;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"no line feed at all", {}},
        {"one\n", {"one"}},
        {"one\ntwo\nthree", {"one", "\ntwo"}},
        {"\n\nx\n", {"", "\n", "\nx"}},
        {"crlf\r\nnext\r\n", {"crlf\r", "\nnext\r"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitStoredLines(c.output), c.lines) << c.output.constData();
}

TEST(RecorderOutput, FindStrIdentifierSearchTakesCharactersFromTheLineStart) {
    const QStringList lines = SplitStoredLines("scsibus0:\n\t0,0,0\t  0) 'HL-DT-ST' 'DVD' CD-ROM\n"
                                               "\t1,2,3\t  1) 'X' 'Y' CD-ROM CD-ROM\n"
                                               "\t10,0,0\t 2) 'Z' CD-ROM\n"
                                               "\t0,0,0\t 3) 'Q' Disk\n");
    QStringList found;
    // For each occurrence of the text, 5 characters from position 3 are appended, counting the
    // stored leading line feed as position 1. "\n\t1,2,3..." gives "1,2,3" twice, once per CD-ROM.
    // "10,0," is not kept.
    FindStr("CD-ROM", lines, found, 3, 5);
    EXPECT_EQ(found, (QStringList{"0,0,0", "1,2,3", "1,2,3"}))
        << "once per occurrence; \"10,0,\" is no identifier";
    QStringList none;
    // This search form matches exact case only.
    FindStr("cd-rom", lines, none, 3, 5);
    EXPECT_TRUE(none.isEmpty()) << "exact case";
}

// The field form takes the first line that contains the text, ignoring case, and counts positions
// from 1 including the leading line feed. "\nCurrent: DVD-R" from 11 gives "DVD-R". A start past
// the line end gives "". The two-argument form only reports whether the text is present.
TEST(RecorderOutput, FindStrFieldAndContainsIgnoreCase) {
    const QStringList lines = SplitStoredLines("first\nVENDOR_INFO    : 'ACME'\nCurrent: DVD-R\nshort\n");
    EXPECT_EQ(FindStr("vendor_info", lines, 19, 20), "'ACME'");
    EXPECT_EQ(FindStr("Current:", lines, 11, 6), "DVD-R") << "a short line gives a shorter text";
    EXPECT_EQ(FindStr("Revision", lines, 19, 20), "");
    EXPECT_EQ(FindStr("first", lines, 50, 3), "");
    EXPECT_TRUE(FindStr("SHORT", lines));
    EXPECT_FALSE(FindStr("error", lines));
}

TEST(RecorderOutput, ReadsDriveAddressesAndNames) {
    EXPECT_EQ(DriveAddresses(FixtureLines("devices-two-drives.txt")), (QStringList{"/dev/sr0", "/dev/sr1"}));
    EXPECT_TRUE(DriveAddresses(FixtureLines("devices-none.txt")).isEmpty());

    EXPECT_EQ(DriveName(FixtureLines("checkdrive-dvd-writer.txt")), "HL-DT-ST DVDRAM GH24NSD1 LG00");
    EXPECT_EQ(DriveName(FixtureLines("checkdrive-stdio.txt")), "YOYODYNE WARP DRIVE FX01");
    // A -checkdrive output without a Vendor_info line gives an empty name.
    EXPECT_EQ(DriveName(FixtureLines("checkdrive-no-drive.txt")), "") << "no Vendor_info line";
}

// The Current profile maps to a bare type, dropping /DL and the recording mode: "DVD+R/DL" becomes
// DVD+R. An empty Current gives "none", and output with no Current line gives "". A "(current)"
// Profile line alone does not count.
TEST(RecorderOutput, MapsTheCurrentProfileToTheDiscTypesTheWorkflowKnows) {
    struct Case {
        const char* fixture;
        QString type;
    };
    const Case fixtures[] = {
        {"atip-dvd-r-blank.txt", "DVD-R"}, {"atip-dvd+rw.txt", "DVD+RW"}, {"atip-cd-r.txt", "CD-R"},
        {"atip-no-disc.txt", "none"},      {"atip-stdio.txt", "DVD+RW"},  {"checkdrive-no-drive.txt", ""},
    };
    for (const Case& c : fixtures)
        EXPECT_EQ(DiscTypeFromAtip(FixtureLines(c.fixture)), c.type) << c.fixture;

    const Case profiles[] = {
        {"Current: DVD-RW sequential recording\n", "DVD-RW"},
        {"Current: DVD-RW restricted overwrite\n", "DVD-RW"},
        {"Current: DVD+R\n", "DVD+R"},
        {"Current: DVD+R/DL\n", "DVD+R"},
        {"Current: DVD-R/DL sequential recording\n", "DVD-R"},
        {"Current: DVD-RAM\n", "DVD-RAM"},
        {"Current: DVD-ROM\n", "DVD-ROM"},
        {"Current: BD-R sequential recording, Pseudo Overwrite formatted\n", "BD-R"},
        {"Current: \n", "none"},
        {"Profile: 0x0011 (DVD-R sequential recording) (current)\n", ""},
    };
    for (const Case& c : profiles)
        EXPECT_EQ(DiscTypeFromAtip(SplitStoredLines(QByteArray("banner\n") + c.fixture)), c.type)
            << c.fixture;
}

// A burn fails when any line contains "error" in any letter case, or when the step failed. The
// reason is then the error line or the step's reason, and line holds the message meant for the
// user.
TEST(RecorderOutput, BurnVerdictReadsExitStatusesAndTheWordError) {
    const BurnVerdict done = JudgeBurn(FixtureLines("burn-stdio.txt"), true, "");
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(done.line, "Done.");
    EXPECT_TRUE(done.reason.isEmpty());

    const BurnVerdict writeError = JudgeBurn(FixtureLines("burn-write-error.txt"), true, "");
    EXPECT_FALSE(writeError.ok) << "the write went on, but a line says error";
    EXPECT_EQ(writeError.line, "Please Insert a blank DVD disc.");
    EXPECT_TRUE(writeError.reason.contains("SCSI error on write"));

    EXPECT_FALSE(JudgeBurn(SplitStoredLines("x\nSome ERROR here\n"), true, "").ok) << "any letter case";

    const BurnVerdict failedStep =
        JudgeBurn(FixtureLines("burn-missing-image.txt"), false, "xorrecord failed");
    EXPECT_FALSE(failedStep.ok) << "no line says error, the exit status does";
    EXPECT_EQ(failedStep.line, "Please Insert a blank DVD disc.");
    EXPECT_EQ(failedStep.reason, "xorrecord failed");
}
