#pragma once
#include "burn/TCMD.h"
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// The way to the disc drives: lists drives, reads the type of the loaded
// disc, ejects, and burns a DVD-Video folder or an ISO image with the
// recorder (xorrecord) and the image maker (genisoimage), run from argv
// arrays by the runners TCMD (background) and TCMDpro (waited for).
//
// Threads: the background operations (GetDriverID, BurnFolder, BurnISO,
// GetText) return at once; their events fire on the runner's thread, after
// the drive queries of a scan have run there too. Receivers that touch
// windows hand the call to the UI thread. One background command runs at a
// time; a start while one runs, or from inside an event, is refused. The
// waiting operations block their caller. Destroy the burner on a thread other
// than a runner's.
class TCDDVDBurner {
public:
    // Receives the runner thread that ended and a text list.
    using TextEvent = std::function<void(TCMD& sender, const QStringList& textList)>;

    // The recorder and the image maker from the tool folder.
    TCDDVDBurner();
    // Cancels a running background command and waits for it.
    ~TCDDVDBurner();

    void SetExe(const QString& recorder, const QString& imageMaker);
    void SetDriver(int index);
    int Driver() const;
    // Replaces the device identifiers as a scan would, e.g. by
    // "stdio:/path/file" for a file pseudo-drive.
    void SetDevices(const QStringList& devices);
    QStringList Devices() const;
    // The folder whose "sr<n>" entries are the system's optical drives, added
    // to the recorder's list; "/dev" unless changed.
    void SetSystemDriveFolder(const QString& folder);
    // The output lines of the last command (the verdict line after a burn).
    QStringList Output() const;
    // Why the last burn failed, in the tool's own words; empty after success.
    QString LastBurnFailure() const;
    // Why the recorder could not answer the last GetDiscType, in its own
    // words; empty when it answered.
    QString LastDiscTypeFailure() const;
    // What the running background command is: 0 text, 1 drive scan, 9 burn.
    int State() const { return state_; }

    // Scan: `xorrecord --devices` plus the system's optical drives, then a
    // `-checkdrive` query of each; OnGetDeviceDone receives the names of the
    // drives that answered with a vendor. The first drive of the new list is
    // selected, as the drive choice shows it. False when refused.
    bool GetDriverID();
    // The type of the disc in the selected drive (see DiscTypeFromAtip);
    // empty when no drive is selected or the recorder names no type.
    QString GetDiscType();
    // Ejects the selected drive's disc; false when the recorder failed.
    bool Eject();
    // Makes `image` from the DVD-Video `folder` (the folder holding VIDEO_TS),
    // fast-blanks the disc and writes the image disc-at-once, ejecting at the
    // end. OnGetBurnDone receives the verdict line. False when refused: also
    // when another burn (of any program run) is using the drive, which
    // LastBurnFailure() then says.
    bool BurnFolder(const QString& folder, const QString& image);
    // The last two steps of BurnFolder for an existing image.
    bool BurnISO(const QString& image);
    // Runs `command` in the background; OnGetTextDone receives its output lines.
    bool GetText(const QStringList& command);
    // Ends the running background command (its tool and the tool's children).
    void Cancel();
    // Waits until the running background command has ended and its event
    // has been raised. Not from inside an event.
    void WaitForBackground();

    TextEvent OnGetTextDone;
    TextEvent OnGetDeviceDone;
    TextEvent OnGetBurnDone;

    // The system's optical drives: "<folder>/sr<n>" entries, in order.
    static QStringList SystemOpticalDrives(const QString& deviceFolder);

private:
    bool RunCMD(CommandChain command, int state);
    bool StartBurn(const QString& device, CommandChain command);
    CommandOutcome RunCMDpro(CommandChain command);
    void CMDOnTerminate(TCMD& sender);
    void FinishScan(TCMD& sender, const QStringList& scanLines);
    void FinishBurn(TCMD& sender, const CommandOutcome& outcome);
    QString Recorder() const;
    QString SelectedDevice() const;
    QList<QStringList> BlankAndWriteSteps(const QString& device, const QString& image) const;

    mutable std::mutex mutex_; // guards the fields below up to state_
    QString recorder_;
    QString imageMaker_;
    QString systemDriveFolder_ = "/dev";
    QStringList devices_;
    QStringList output_;
    QString lastBurnFailure_;
    QString lastDiscTypeFailure_;
    int driver_ = 0;
    std::atomic<int> state_{0};

    std::mutex runnerMutex_;
    std::shared_ptr<TCMD> cmd_; // the last background runner
    // Held from the start of a burn to its end: one burn per drive, whichever
    // run or program starts it.
    std::unique_ptr<QLockFile> driveLock_; // guarded by mutex_
};
