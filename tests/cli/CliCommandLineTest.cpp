/*
 * Tests the option parsing of CliCommandLine and how Options().ApplyTo changes a TProject.
 * ApplyOptions parses one positional argument plus the options, applies them to a new project, and
 * reads the settings back into Applied for field-by-field comparison. Separate tests cover
 * --aspect, options standing among positionals, and the exit codes for help and errors.
 */
#include "cli/CliCommandLine.h"
#include "core/VideoFormat.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings a project holds after the options are applied.
struct Applied {
    // The defaults are what an untouched project reports after SetDurations(3, 2), so {} in a case
    // means no option changed anything.
    bool pal = false;
    int frameRate = 30;
    int photoDuration = 3;
    int transDuration = 2;
    int cutting = 20;
    int amplitude = 50;
    int backColor = 0;
    bool loop = true;
    // The defaulted == compares every field, which EXPECT_EQ on whole Applied values needs.
    bool operator==(const Applied&) const = default;
};

Applied ApplyOptions(const QStringList& arguments) {
    // Usage text, then the least and most positional arguments: here exactly one.
    CliCommandLine commandLine("test FILE", 1, 1);
    EXPECT_TRUE(commandLine.Parse(QStringList{"file"} + arguments)) << qPrintable(arguments.join(' '));
    TProject project;
    project.SetDurations(3, 2);
    commandLine.Options().ApplyTo(project);
    // Durations are read from the last album slot only.
    const TSlideLists& last = project.Albums[TProject::kAlbumSlots - 1];
    Applied applied{project.Format.IsPal(), project.FrameRate, last.PhotoDuration, last.TransDuration,
                    project.Cutting,        project.Amplitude, project.BackColor,  project.AudioLoop};
    return applied;
}

} // namespace

TEST(CliCommandLine, CommonOptionsOverrideTheSettingsForTheRun) {
    struct Case {
        QStringList arguments;
        Applied expected;
    };
    // The later option wins, as in --pal --ntsc and in two --cutting values. --pal also sets 25
    // frames. "#102030" is stored as 0x302010, and a decimal number is taken as it stands.
    const Case cases[] = {
        {{}, {}},
        {{"--pal"}, {.pal = true, .frameRate = 25}},
        {{"--pal", "--ntsc"}, {}},
        {{"--ntsc", "--pal"}, {.pal = true, .frameRate = 25}},
        {{"--photo-duration", "7", "--trans-duration=1"}, {.photoDuration = 7, .transDuration = 1}},
        {{"--cutting", "-30", "--amplitude", "120"}, {.cutting = -30, .amplitude = 120}},
        {{"--back-color", "#102030"}, {.backColor = 0x302010}},
        {{"--back-color", "-16777216"}, {.backColor = -16777216}},
        {{"--no-loop"}, {.loop = false}},
        {{"--no-loop", "--loop"}, {}},
        {{"--cutting", "1", "--cutting", "2"}, {.cutting = 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyOptions(c.arguments), c.expected) << qPrintable(c.arguments.join(' '));
}

// --aspect chooses 16:9 or 4:3 for the run, with --pal or --ntsc in any
// order; anything else is refused before the command runs.
TEST(CliCommandLine, AspectOptionChoosesTheFrameForTheRun) {
    struct Case {
        QStringList arguments;
        bool pal;
        bool wide;
        QSize frame;
    };
    // The last --aspect wins; the frames are 854x480 for 16:9 NTSC, 1024x576 for 16:9 PAL, 720x540
    // for 4:3 PAL and 640x480 for the default.
    const Case cases[] = {
        {{"--aspect", "16:9"}, false, true, {854, 480}},
        {{"--aspect=16:9", "--pal"}, true, true, {1024, 576}},
        {{"--pal", "--aspect", "16:9", "--aspect", "4:3"}, true, false, {720, 540}},
        {{}, false, false, {640, 480}},
    };
    for (const Case& c : cases) {
        CliCommandLine commandLine("test FILE", 1, 1);
        ASSERT_TRUE(commandLine.Parse(QStringList{"file"} + c.arguments))
            << qPrintable(c.arguments.join(' '));
        TProject project;
        commandLine.Options().ApplyTo(project);
        EXPECT_EQ(project.Format.IsPal(), c.pal) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(project.Format.FrameSize(), c.frame) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(project.Format.IsWide(), c.wide) << qPrintable(c.arguments.join(' '));
    }
    CliCommandLine refused("test FILE", 1, 1);
    // An aspect other than 16:9 or 4:3 makes Parse fail with a non-zero exit code.
    EXPECT_FALSE(refused.Parse({"file", "--aspect", "wide"}));
    EXPECT_NE(refused.ExitCode(), 0);
}

TEST(CliCommandLine, OptionsMayStandBetweenThePositionalArguments) {
    QTemporaryDir work;
    // Two positionals exactly. count takes a value named C; flag takes none.
    CliCommandLine commandLine("test A B", 2, 2, {{"count", "How many.", "C"}, {"flag", "A flag."}});
    // "-4" after --count is read as its value, not as an option. --work is a common option, and
    // its folder exists by the time ApplyTo has returned.
    ASSERT_TRUE(commandLine.Parse({"a", "--count", "-4", "--work", work.filePath("w"), "b", "--flag"}));
    EXPECT_EQ(commandLine.Positional(), QStringList({"a", "b"}));
    std::optional<int> count;
    QString error;
    ASSERT_TRUE(commandLine.Integer("count", &count, &error));
    EXPECT_EQ(count, -4);
    EXPECT_TRUE(commandLine.IsSet("flag"));
    TProject project;
    commandLine.Options().ApplyTo(project);
    EXPECT_EQ(project.WorkFolder, work.filePath("w"));
    EXPECT_TRUE(QDir(work.filePath("w")).exists());
}

TEST(CliCommandLine, HelpEndsTheCommandWithSuccessAndErrorsWithFailure) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // --help and -h stop the command with code 0. A wrong number of positionals, an unknown
    // option, a missing value, "3s" as an integer or a five-digit colour give 1.
    const Case cases[] = {
        {{"--help"}, 0},
        {{"-h"}, 0},
        {{}, 1},
        {{"a", "b", "c"}, 1},
        {{"a", "--frobnicate"}, 1},
        {{"a", "--cutting"}, 1},
        {{"a", "--photo-duration", "3s"}, 1},
        {{"a", "--back-color", "#12345"}, 1},
    };
    for (const Case& c : cases) {
        CliCommandLine commandLine("test A [B]", 1, 2);
        EXPECT_FALSE(commandLine.Parse(c.arguments)) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(commandLine.ExitCode(), c.exitCode) << qPrintable(c.arguments.join(' '));
    }
}
