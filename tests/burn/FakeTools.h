#pragma once
// Fake recorder and image-maker scripts in a temporary tool folder, for the
// drives and discs no machine here has.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

inline QString Fixture(const QString& name) {
    return QString(QUENDRA_FIXTURES) + "/xorrecord/" + name;
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteExecutable(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline QString ShellQuoted(const QString& text) {
    return "'" + QString(text).replace("'", "'\\''") + "'";
}

// What a fake tool does when its arguments, joined by blanks, contain `match`:
// print the fixture (if any), run the shell lines (if any; "$1" ... are the
// tool's arguments) and exit with `exitCode`.
struct FakeAnswer {
    QString match;
    QString fixture;
    int exitCode = 0;
    QString shell;
};

// A tool folder holding fake "xorrecord" and "genisoimage" scripts, which log
// every argument on a line of its own (a call ends with a line "--").
class FakeTools {
public:
    FakeTools() {
        qputenv("QUENDRA_TOOL_FOLDER", folder_.path().toUtf8());
        qputenv("XDG_STATE_HOME", folder_.filePath("state").toUtf8());
        QDir(folder_.path()).mkpath("dev");
        SetRecorder({});
        SetImageMaker({});
    }
    ~FakeTools() {
        qunsetenv("QUENDRA_TOOL_FOLDER");
        qunsetenv("XDG_STATE_HOME");
    }

    void SetRecorder(const std::vector<FakeAnswer>& answers) { WriteTool("xorrecord", answers); }
    void SetImageMaker(const std::vector<FakeAnswer>& answers) { WriteTool("genisoimage", answers); }
    // The calls of a tool so far, each as its argument list.
    QList<QStringList> Calls(const QString& tool) const {
        QList<QStringList> calls{{}};
        for (const QString& line : QString::fromUtf8(ReadAll(Log(tool))).split('\n', Qt::SkipEmptyParts)) {
            if (line == "--")
                calls.append(QStringList());
            else
                calls.back().append(line);
        }
        calls.removeLast();
        return calls;
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    QString DeviceFolder() const { return folder_.filePath("dev"); }

private:
    QString Log(const QString& tool) const { return folder_.filePath(tool + ".calls"); }
    void WriteTool(const QString& tool, const std::vector<FakeAnswer>& answers) {
        QString script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> " + ShellQuoted(Log(tool)) +
                         "; done\necho -- >> " + ShellQuoted(Log(tool)) + "\ncase \"$*\" in\n";
        for (const FakeAnswer& answer : answers) {
            script += "  *" + ShellQuoted(answer.match) + "*) ";
            if (!answer.fixture.isEmpty()) script += "cat " + ShellQuoted(Fixture(answer.fixture)) + "; ";
            if (!answer.shell.isEmpty()) script += answer.shell + "; ";
            script += QString("exit %1;;\n").arg(answer.exitCode);
        }
        WriteExecutable(folder_.filePath(tool), script + "esac\nexit 0\n");
    }

    QTemporaryDir folder_;
};
