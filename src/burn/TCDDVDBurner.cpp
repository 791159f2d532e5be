/*
 * Drives the recorder and the image maker through command chains. Background operations go through
 * RunCMD to a single TCMD, and its end handler CMDOnTerminate dispatches on state_ to the scan,
 * burn or text finish. Waited-for queries run through TCMDpro on the caller's thread. mutex_
 * guards settings and results and runnerMutex_ guards the runner; where both are held, mutex_ is
 * taken first. A burn also holds a per-drive lock file from its start until FinishBurn, so a
 * second burn on that drive is refused.
 */
#include "burn/TCDDVDBurner.h"
#include "burn/RecorderOutput.h"
#include "burn/TCMDpro.h"
#include "core/AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// These are the values of state_ that State() reports; any value other than DriveScan or Burn ends
// as a text query.
enum State { TextQuery = 0, DriveScan = 1, Burn = 9 };

// A path handed to a tool: whole, and absolute when it would otherwise start
// with "-" and be taken for an option.
QString PathArgument(const QString& path) {
    // Example: "-disc.iso" becomes "<current folder>/-disc.iso".
    return path.startsWith('-') ? QFileInfo(path).absoluteFilePath() : path;
}

} // namespace

TCDDVDBurner::TCDDVDBurner()
    : recorder_(AppPaths::Tool("xorrecord")), imageMaker_(AppPaths::Tool("genisoimage")) {}

TCDDVDBurner::~TCDDVDBurner() {
    // Cancelling first keeps the wait from lasting until a burn ends on its own.
    Cancel();
    WaitForBackground();
}

void TCDDVDBurner::SetExe(const QString& recorder, const QString& imageMaker) {
    std::lock_guard lock(mutex_);
    recorder_ = recorder;
    imageMaker_ = imageMaker;
}

void TCDDVDBurner::SetDriver(int index) {
    std::lock_guard lock(mutex_);
    driver_ = index;
}

int TCDDVDBurner::Driver() const {
    std::lock_guard lock(mutex_);
    return driver_;
}

void TCDDVDBurner::SetDevices(const QStringList& devices) {
    std::lock_guard lock(mutex_);
    devices_ = devices;
}

QStringList TCDDVDBurner::Devices() const {
    std::lock_guard lock(mutex_);
    return devices_;
}

void TCDDVDBurner::SetSystemDriveFolder(const QString& folder) {
    std::lock_guard lock(mutex_);
    systemDriveFolder_ = folder;
}

QStringList TCDDVDBurner::Output() const {
    std::lock_guard lock(mutex_);
    return output_;
}

QString TCDDVDBurner::LastBurnFailure() const {
    std::lock_guard lock(mutex_);
    return lastBurnFailure_;
}

QString TCDDVDBurner::LastDiscTypeFailure() const {
    std::lock_guard lock(mutex_);
    return lastDiscTypeFailure_;
}

QStringList TCDDVDBurner::SystemOpticalDrives(const QString& deviceFolder) {
    static const QRegularExpression driveName("^sr\\d+$");
    // QDir::System is needed because device nodes are not regular files.
    QStringList names = QDir(deviceFolder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    names = names.filter(driveName);
    // Sorting by number puts "sr10" after "sr2" rather than after "sr1".
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.mid(2).toInt() < b.mid(2).toInt(); });
    QStringList drives;
    for (const QString& name : names)
        drives.append(QDir(deviceFolder).filePath(name));
    return drives;
}

QString TCDDVDBurner::Recorder() const {
    std::lock_guard lock(mutex_);
    return recorder_;
}

QString TCDDVDBurner::SelectedDevice() const {
    std::lock_guard lock(mutex_);
    // An index outside the list gives an empty string, which the callers treat as no drive
    // selected.
    return devices_.value(driver_);
}

bool TCDDVDBurner::GetDriverID() {
    std::lock_guard lock(mutex_);
    return RunCMD({{{recorder_, "--devices"}}}, DriveScan);
}

QString TCDDVDBurner::GetDiscType() {
    // Device and recorder are read under short locks and the query runs without a lock, so other
    // callers are not blocked while the recorder answers.
    const QString device = SelectedDevice();
    CommandOutcome outcome;
    if (!device.isEmpty()) outcome = RunCMDpro({{{Recorder(), "dev=" + device, "-atip"}}});
    {
        std::lock_guard lock(mutex_);
        // This is also set when no drive is selected, which clears the previous failure.
        lastDiscTypeFailure_ = outcome.failure;
    }
    return DiscTypeFromAtip(outcome.lines);
}

bool TCDDVDBurner::Eject() {
    const QString device = SelectedDevice();
    if (device.isEmpty()) return false;
    return RunCMDpro({{{Recorder(), "dev=" + device, "-eject"}}}).ok;
}

QList<QStringList> TCDDVDBurner::BlankAndWriteSteps(const QString& device, const QString& image) const {
    return {{recorder_, "dev=" + device, "blank=fast"},
            {recorder_, "-eject", "-dao", "dev=" + device, PathArgument(image)}};
}

bool TCDDVDBurner::BurnFolder(const QString& folder, const QString& image) {
    // The device is read before locking because SelectedDevice takes mutex_ itself, and one thread
    // cannot lock a std::mutex twice.
    const QString device = SelectedDevice();
    std::lock_guard lock(mutex_);
    CommandChain command{
        {{imageMaker_, "-o", PathArgument(image), "-dvd-video", "-udf", PathArgument(folder)}}};
    command.steps += BlankAndWriteSteps(device, image);
    return StartBurn(device, std::move(command));
}

bool TCDDVDBurner::BurnISO(const QString& image) {
    const QString device = SelectedDevice();
    std::lock_guard lock(mutex_);
    return StartBurn(device, {BlankAndWriteSteps(device, image)});
}

// Under mutex_.
bool TCDDVDBurner::StartBurn(const QString& device, CommandChain command) {
    QDir().mkpath(AppPaths::StateFolder());
    QString name = device;
    // Example: "/dev/sr0" gives the lock file "recorder-_dev_sr0.lock", and "stdio:/tmp/x" gives
    // "recorder-stdio__tmp_x.lock".
    name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    auto driveLock = std::make_unique<QLockFile>(AppPaths::StateFile("recorder-" + name + ".lock"));
    driveLock->setStaleLockTime(0); // a burn takes long; only a dead owner frees the drive
    // A zero wait refuses the burn at once when another holder has the lock, instead of blocking.
    if (!driveLock->tryLock(0)) {
        lastBurnFailure_ =
            QCoreApplication::translate("TCDDVDBurner", "Another run is using the recorder %1.").arg(device);
        return false;
    }
    // On refusal the lock file is released when the local driveLock goes out of scope.
    if (!RunCMD(std::move(command), Burn)) {
        lastBurnFailure_ = QCoreApplication::translate(
            "TCDDVDBurner", "The recorder is busy with another command; try again when it has ended.");
        return false;
    }
    // The lock is stored while mutex_ is still held, so FinishBurn, which resets it under mutex_,
    // cannot run before this assignment.
    driveLock_ = std::move(driveLock);
    return true;
}

bool TCDDVDBurner::GetText(const QStringList& command) {
    return RunCMD({{command}}, TextQuery);
}

bool TCDDVDBurner::RunCMD(CommandChain command, int state) {
    std::lock_guard lock(runnerMutex_);
    // Finished() turns true only after OnTerminate has returned, so a start from inside an event
    // is refused as well.
    if (cmd_ && !cmd_->Finished()) return false;
    // Replacing cmd_ destroys the previous, already finished runner unless WaitForBackground still
    // holds a copy.
    cmd_ = std::make_shared<TCMD>(std::move(command));
    state_ = state;
    cmd_->OnTerminate = [this](TCMD& sender) { CMDOnTerminate(sender); };
    cmd_->Start();
    return true;
}

CommandOutcome TCDDVDBurner::RunCMDpro(CommandChain command) {
    return TCMDpro(std::move(command)).Run();
}

void TCDDVDBurner::Cancel() {
    std::lock_guard lock(runnerMutex_);
    if (cmd_) cmd_->Cancel();
}

void TCDDVDBurner::WaitForBackground() {
    std::shared_ptr<TCMD> running;
    {
        std::lock_guard lock(runnerMutex_);
        // The copy keeps the runner alive and lets the wait run outside runnerMutex_, so Cancel
        // can still take that mutex meanwhile.
        running = cmd_;
    }
    if (running) running->Wait();
}

void TCDDVDBurner::CMDOnTerminate(TCMD& sender) {
    const CommandOutcome& outcome = sender.Outcome();
    {
        std::lock_guard lock(mutex_);
        output_ = outcome.lines;
    }
    // This runs on the runner thread; state_ holds the value RunCMD set for this command.
    switch (state_) {
    case DriveScan:
        return FinishScan(sender, outcome.lines);
    case Burn:
        return FinishBurn(sender, outcome);
    default:
        if (OnGetTextDone) OnGetTextDone(sender, outcome.lines);
    }
}

void TCDDVDBurner::FinishScan(TCMD& sender, const QStringList& scanLines) {
    std::unique_lock lock(mutex_);
    // Copies are taken under the lock, and the lock is released during the -checkdrive queries so
    // that getters and setters are not blocked while they run.
    const QString recorder = recorder_;
    QStringList candidates = DriveAddresses(scanLines);
    // Drives found only in the system folder are appended after the recorder's; an address on both
    // lists appears once.
    for (const QString& drive : SystemOpticalDrives(systemDriveFolder_))
        if (!candidates.contains(drive)) candidates.append(drive);
    lock.unlock();

    QStringList identifiers;
    QStringList names;
    for (const QString& candidate : candidates) {
        const QString name = DriveName(RunCMDpro({{{recorder, "dev=" + candidate, "-checkdrive"}}}).lines);
        if (name.isEmpty()) continue; // name i belongs to identifier i
        identifiers.append(candidate);
        names.append(name);
    }
    lock.lock();
    devices_ = identifiers;
    driver_ = 0; // an index into the old list would name another drive or none
    lock.unlock();
    if (OnGetDeviceDone) OnGetDeviceDone(sender, names);
}

void TCDDVDBurner::FinishBurn(TCMD& sender, const CommandOutcome& outcome) {
    // The recorder tells how the write went; one that ends without a word has
    // not shown that anything reached the disc.
    const bool unconfirmed = outcome.ok && outcome.lastStepSilent;
    const QString failure = unconfirmed
                                ? QFileInfo(Recorder()).fileName() + " reported nothing about the write"
                                : outcome.failure;
    const BurnVerdict verdict = JudgeBurn(outcome.lines, outcome.ok && !unconfirmed, failure);
    {
        std::lock_guard lock(mutex_);
        lastBurnFailure_ = verdict.reason;
        // This releases the drive for the next burn, also after a failure or a cancel.
        driveLock_.reset();
    }
    // Without a receiver, output_ keeps the raw lines stored by CMDOnTerminate.
    if (!OnGetBurnDone) return;
    {
        std::lock_guard lock(mutex_);
        output_ = {verdict.line};
    }
    OnGetBurnDone(sender, {verdict.line});
}
