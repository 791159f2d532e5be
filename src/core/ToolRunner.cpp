/*
 * Runs a tool by fork and execve, with its standard streams redirected to files or to non-blocking
 * pipes, then polls the pipes and reaps the child until both are done. StartChild forks under the
 * runner's mutex and learns of a failed exec through a close-on-exec pipe that carries the child's
 * errno. Captures append each stream's bytes to the result and cut lines for the callback;
 * WaitForChild drives them and ticks, so that a pending cancel sends SIGTERM and, after
 * kCancelGrace, SIGKILL to the child's process group. group_, termSent_, killSent_ and cancelTime_
 * are shared with cancel() from other threads and are read or written only under mutex_.
 */
#include "core/ToolRunner.h"
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// An OS file descriptor, closed when it goes out of scope.
class FileDescriptor {
public:
    FileDescriptor() = default;
    // Takes ownership: the descriptor is closed by this object, so the caller must not close it as
    // well.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // The source is left at -1, so exactly one of the two objects closes the descriptor.
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) reset(std::exchange(other.fd_, -1));
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes the held descriptor, if any, and then holds `fd`; -1 means nothing is held.
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    FileDescriptor read;
    FileDescriptor write;
};

// Both ends close on exec, so the child keeps only what dup2 puts on 0, 1 and 2; the read end is
// non-blocking so that a read in Capture never stalls the poll loop.
bool MakePipe(Pipe& pipe) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    pipe.read.reset(ends[0]);
    pipe.write.reset(ends[1]);
    ::fcntl(pipe.read.get(), F_SETFL, ::fcntl(pipe.read.get(), F_GETFL) | O_NONBLOCK);
    return true;
}

// Null-terminated array of C strings that owns its bytes, for execve.
class CStringArray {
public:
    // All texts are encoded first and the pointers taken in a second pass, once bytes_ no longer
    // grows.
    explicit CStringArray(const QStringList& texts) {
        for (const QString& text : texts)
            bytes_.push_back(QFile::encodeName(text));
        for (QByteArray& text : bytes_)
            pointers_.push_back(text.data());
        // execve needs a null pointer after the last string.
        pointers_.push_back(nullptr);
    }
    char* const* data() { return pointers_.data(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
};

// What the child does between fork and exec: only async-signal-safe calls,
// on values prepared before the fork.
struct ChildSetup {
    pid_t parent = 0;
    int input = -1;
    int output = -1;
    int errorOutput = -1;
    const char* workingFolder = nullptr; // null: ours
    const char* program = nullptr;
    char* const* arguments = nullptr;
    char* const* environment = nullptr;
    int execFailure = -1; // where errno goes when exec fails (closed on exec)
};

// Signals reset to default handling in the child; a signal ignored in this process would otherwise
// stay ignored across exec.
const int kDefaultSignals[] = {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGCHLD, SIGUSR1, SIGUSR2, SIGALRM};

// The child: a process group of its own, killed when the thread that started
// it ends (with this process, also after kill -9), default signal handling and
// an empty signal mask whatever this process has set up for itself, then the
// program. Never returns.
[[noreturn]] void BecomeTool(const ChildSetup& setup) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal only covers a parent that dies after the prctl call; if it died between
    // fork and here, getppid no longer matches and the child leaves at once.
    if (::getppid() != setup.parent) ::_exit(127); // we are gone already
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    for (int signal : kDefaultSignals)
        ::sigaction(signal, &defaultAction, nullptr);
    sigset_t empty;
    sigemptyset(&empty);
    ::sigprocmask(SIG_SETMASK, &empty, nullptr);
    // A failed dup2 or chdir is reported with its errno just like a failed exec, so the parent
    // sees either one as a start error.
    int error = 0;
    if (::dup2(setup.input, STDIN_FILENO) < 0 || ::dup2(setup.output, STDOUT_FILENO) < 0 ||
        ::dup2(setup.errorOutput, STDERR_FILENO) < 0 ||
        (setup.workingFolder && ::chdir(setup.workingFolder) != 0))
        error = errno;
    else {
        ::execve(setup.program, setup.arguments, setup.environment);
        error = errno;
    }
    // Reached only when something failed; the errno goes through the failure pipe, whose write end
    // a successful exec would have closed instead.
    [[maybe_unused]] const ssize_t written = ::write(setup.execFailure, &error, sizeof error);
    ::_exit(127);
}

// Starts the child; 0 with its pid in `child`, else the errno of what failed.
int StartChild(const ChildSetup& prepared, pid_t& child) {
    // The failure pipe tells the parent how the exec went: a successful exec closes the child's
    // write end and the parent's read returns 0, a failed one delivers the errno as sizeof(int)
    // bytes.
    Pipe failure;
    if (!MakePipe(failure)) return errno;
    ::fcntl(failure.read.get(), F_SETFL, ::fcntl(failure.read.get(), F_GETFL) & ~O_NONBLOCK);
    // Filled in before the fork, so the child only reads values that already exist; the caller's
    // setup stays unchanged.
    ChildSetup setup = prepared;
    setup.parent = ::getpid();
    setup.execFailure = failure.write.get();
    const pid_t pid = ::fork();
    if (pid < 0) return errno;
    if (pid == 0) BecomeTool(setup);
    ::setpgid(pid, pid); // also here: a cancel may come before the child has run
    // The parent must drop its own write end, or the read below would never see end of file.
    failure.write.reset();
    int error = 0;
    ssize_t count = 0;
    do
        count = ::read(failure.read.get(), &error, sizeof error);
    while (count < 0 && errno == EINTR);
    // A full errno means the child never became the tool; it exits at once with 127, so a blocking
    // waitpid reaps it here and the errno is returned.
    if (count == sizeof error) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return error;
    }
    child = pid;
    return 0;
}

// One captured stream of the child: its pipe, where the bytes go, and the
// line being assembled for the line callback.
class Capture {
public:
    // Keeps references to the result's buffer and to the options' callback; both must outlive the
    // Capture, which run() keeps within its own scope.
    Capture(FileDescriptor pipe, QByteArray& target, const std::function<void(const QString&)>& onLine)
        : pipe_(std::move(pipe)), target_(target), onLine_(onLine) {}

    int fd() const { return pipe_.get(); }
    bool open() const { return pipe_.valid(); }

    // Reads once; closes the pipe at its end.
    void readAvailable() {
        char buffer[65536];
        const ssize_t count = ::read(pipe_.get(), buffer, sizeof buffer);
        // A count of 0 is end of file and any other error ends the capture too; EAGAIN from the
        // non-blocking pipe only means that nothing more is ready.
        if (count > 0) return append(buffer, count);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
        // Closing sets open() to false, so WaitForChild stops polling this stream.
        pipe_.reset();
    }

    // Closes the pipe even if it is still open after the drain time and delivers a last line that
    // had no line end.
    void finish() {
        pipe_.reset();
        emitLine();
    }

private:
    static constexpr int kLongestLine = 65536;

    void append(const char* data, ssize_t count) {
        target_.append(data, count);
        // Trimmed only past twice the limit, then cut back to the last kCaptureLimitBytes: at 2
        // MiB plus 1 byte, the oldest 1 MiB plus 1 byte go, so trimming does not run on every
        // read.
        if (target_.size() > 2 * ToolRunner::kCaptureLimitBytes)
            target_.remove(0, target_.size() - ToolRunner::kCaptureLimitBytes);
        if (!onLine_) return;
        // Lines are cut byte by byte: "\r\n" counts as two ends, the second with an empty line
        // that emitLine skips, and a line reaching kLongestLine bytes is passed on in pieces of
        // that size.
        for (ssize_t i = 0; i < count; ++i) {
            if (data[i] == '\n' || data[i] == '\r')
                emitLine();
            else if (line_.append(data[i]).size() >= kLongestLine)
                emitLine();
        }
    }

    void emitLine() {
        // Decoded in the local 8-bit encoding; a blank line is dropped, but the buffer is cleared
        // in either case.
        if (onLine_ && !line_.trimmed().isEmpty()) onLine_(QString::fromLocal8Bit(line_));
        line_.clear();
    }

    FileDescriptor pipe_;
    QByteArray& target_;
    const std::function<void(const QString&)>& onLine_;
    QByteArray line_;
};

// A name with a slash is used as given; a relative one is resolved by execve after the child's
// chdir, so against the working folder. Otherwise PATH is searched, and an empty result means not
// found.
QString ResolveProgram(const QString& program) {
    if (program.contains('/')) return program;
    return QStandardPaths::findExecutable(program);
}

// Starts from this process's environment; insert replaces a name that is already there, so the
// additions win.
QStringList EnvironmentFor(const std::vector<std::pair<QString, QString>>& additions) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : additions)
        environment.insert(name, value);
    return environment.toStringList();
}

FileDescriptor OpenFile(const QString& path, int flags) {
    // The mode applies only when O_CREAT makes the file, narrowed by the umask; O_CLOEXEC keeps
    // the descriptor from other children, and this child gets it only as a dup2 copy.
    return FileDescriptor(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0666));
}

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// "\r" and "\n" split separately, so "\r\n" leaves an empty piece that the blank test drops.
QStringList NonBlankLines(const QByteArray& bytes) {
    static const QRegularExpression lineEnd("[\r\n]");
    QStringList lines;
    for (const QString& line : QString::fromLocal8Bit(bytes).split(lineEnd))
        if (!line.trimmed().isEmpty()) lines.append(line);
    return lines;
}

QStringList LastOf(const QStringList& lines, int count) {
    // Example: five lines with count 3 gives mid(2), the last three; a count above the size gives
    // all, a negative one none.
    return lines.mid(std::max<qsizetype>(0, lines.size() - std::max(count, 0)));
}

// Reads the child's captured streams until it has exited and they are closed
// (or have stayed open too long after its exit); returns its wait status.
// `onTick` runs every 50 ms at most.
int WaitForChild(pid_t child, std::vector<Capture>& captures, const std::function<void()>& onTick) {
    int status = 0;
    bool exited = false;
    Clock::time_point exitTime;
    for (;;) {
        // Rebuilt every round, since a capture that reached end of file has closed its pipe.
        std::vector<pollfd> polled;
        for (const Capture& capture : captures)
            if (capture.open()) polled.push_back({capture.fd(), POLLIN, 0});
        // After the reap, the loop waits for every pipe to close, but no longer than
        // kDrainAfterExit, as something the tool started may hold the pipe open.
        if (exited && (polled.empty() || Clock::now() - exitTime > ToolRunner::kDrainAfterExit)) break;
        // With no pipe left (output to a file and error output merged), poll just sleeps the 50
        // ms, so the loop still reaps and ticks.
        if (::poll(polled.data(), polled.size(), 50) > 0) {
            // Each ready entry is matched back to its capture by descriptor; revents also carries
            // POLLHUP, on which the read returns end of file.
            for (const pollfd& entry : polled) {
                if (entry.revents == 0) continue;
                for (Capture& capture : captures)
                    if (capture.open() && capture.fd() == entry.fd) capture.readAvailable();
            }
        }
        if (!exited) {
            // A non-blocking reap, so reading goes on while the tool runs; a tool that filled a
            // pipe nobody read would block.
            const pid_t reaped = ::waitpid(child, &status, WNOHANG);
            if (reaped == child || (reaped < 0 && errno != EINTR)) {
                if (reaped < 0) status = W_EXITCODE(255, 0); // reaped elsewhere: status unknown
                exited = true;
                exitTime = Clock::now();
            }
        }
        // Runs on every round, before and after the exit, so a cancel is acted on within about one
        // poll timeout.
        onTick();
    }
    return status;
}

} // namespace

QStringList ToolResult::lastOutputLines(int count) const {
    return LastOf(NonBlankLines(output), count);
}

QStringList ToolResult::lastErrorLines(int count) const {
    return LastOf(NonBlankLines(errorOutput), count);
}

QStringList ToolResult::lastLines(int count) const {
    const QStringList errorLines = lastErrorLines(count);
    return errorLines.isEmpty() ? lastOutputLines(count) : errorLines;
}

// Checked in this order because a refused run sets both cancelled and startError; "was cancelled"
// wins.
QString ToolResult::describe() const {
    if (cancelled) return "was cancelled";
    if (!started) return "could not be started: " + startError;
    if (termSignal != 0) return QString("was ended by signal %1").arg(termSignal);
    if (exitCode != 0) return QString("exited with status %1").arg(exitCode);
    return "finished";
}

// Every return before the spawn leaves started false; descriptors already opened are closed by
// their FileDescriptor owners.
ToolResult ToolRunner::run(const QStringList& argv, const ToolOptions& options) {
    ToolResult result;
    if (argv.isEmpty() || argv.front().isEmpty()) {
        result.startError = "no program given";
        return result;
    }
    if (cancelRequested()) {
        // Refused before anything is opened: no output file is emptied either.
        result.cancelled = true;
        result.startError = "the run was cancelled";
        return result;
    }
    const QString program = ResolveProgram(argv.front());
    if (program.isEmpty()) {
        result.startError = "program not found: " + argv.front();
        return result;
    }

    const QString inputPath = options.stdinFile.isEmpty() ? QString("/dev/null") : options.stdinFile;
    FileDescriptor input = OpenFile(inputPath, O_RDONLY);
    if (!input.valid()) {
        result.startError = QString("cannot open %1: %2").arg(inputPath, ErrnoText(errno));
        return result;
    }
    FileDescriptor outputFile;
    if (!options.stdoutFile.isEmpty()) {
        // Truncated in the parent before the child exists, so a run that then fails to start still
        // leaves the file emptied.
        outputFile = OpenFile(options.stdoutFile, O_WRONLY | O_CREAT | O_TRUNC);
        if (!outputFile.valid()) {
            result.startError = QString("cannot create %1: %2").arg(options.stdoutFile, ErrnoText(errno));
            return result;
        }
    }
    Pipe outputPipe;
    Pipe errorPipe;
    // A pipe is made only for a captured stream: none for standard output going to a file, none
    // for standard error when it is merged.
    if ((!outputFile.valid() && !MakePipe(outputPipe)) ||
        (!options.mergeErrorOutput && !MakePipe(errorPipe))) {
        result.startError = "cannot make a pipe: " + ErrnoText(errno);
        return result;
    }

    const int childOutput = outputFile.valid() ? outputFile.get() : outputPipe.write.get();
    // These byte arrays and argument arrays must live until StartChild returns, because setup only
    // points into them.
    const QByteArray workingFolder = QFile::encodeName(options.workingFolder);
    CStringArray arguments(argv);
    CStringArray environment(EnvironmentFor(options.env));
    const QByteArray programPath = QFile::encodeName(program);
    ChildSetup setup;
    setup.input = input.get();
    setup.output = childOutput;
    // Merged, the child's descriptors 1 and 2 are copies of the same file or pipe, so both streams
    // land in writing order.
    setup.errorOutput = options.mergeErrorOutput ? childOutput : errorPipe.write.get();
    setup.workingFolder = options.workingFolder.isEmpty() ? nullptr : workingFolder.constData();
    setup.program = programPath.constData();
    setup.arguments = arguments.data();
    setup.environment = environment.data();

    pid_t child = 0;
    {
        std::lock_guard lock(mutex_);
        // Checked under the same lock as the spawn: a cancel either sees the
        // child's group or keeps the child from starting.
        if (stopRequestedLocked()) {
            result.cancelled = true;
            result.startError = "the run was cancelled";
            return result;
        }
        const int error = StartChild(setup, child);
        if (error != 0) {
            result.startError = ErrnoText(error);
            return result;
        }
        // Set under the lock that covered the spawn, so a cancel from now on finds the group; both
        // flags start afresh for this run.
        group_ = child;
        termSent_ = false;
        killSent_ = false;
    }
    result.started = true;
    // The parent drops its copies of the child's ends; with a write end still open here, a pipe
    // would never report end of file.
    input.reset();
    outputFile.reset();
    outputPipe.write.reset();
    errorPipe.write.reset();

    std::vector<Capture> captures;
    // Room for both captures, so adding them never reallocates and moves a Capture already in
    // place.
    captures.reserve(2);
    if (outputPipe.read.valid())
        captures.emplace_back(std::move(outputPipe.read), result.output, options.onLine);
    if (errorPipe.read.valid())
        captures.emplace_back(std::move(errorPipe.read), result.errorOutput, options.onLine);
    int status = 0;
    {
        // A stop request on the owner's token ends the tool as cancel() does.
        std::stop_callback onStop(runStopToken(), [this] { terminateIfCancelled(); });
        // Each tick sends SIGTERM once a stop is seen and SIGKILL once the grace after it is over.
        status = WaitForChild(child, captures, [this] {
            terminateIfCancelled();
            killIfGraceOver();
        });
    }
    for (Capture& capture : captures)
        capture.finish();
    // Acts only after this run sent SIGTERM: it keeps probing the group until the group is gone or
    // SIGKILL has gone out.
    KillGroupLeftAfterCancel(child);

    {
        std::lock_guard lock(mutex_);
        // True exactly when this run sent SIGTERM to the group, whether the tool ended by it or
        // not.
        result.cancelled = termSent_;
        // Zero means no tool runs, so a later cancel() only latches its request for the next
        // run().
        group_ = 0;
    }
    // A status of W_EXITCODE(255, 0), set when the child was reaped elsewhere, reads here as exit
    // code 255.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.termSignal = WTERMSIG(status);
    return result;
}

// Either source counts as a cancel; the caller must hold mutex_.
bool ToolRunner::stopRequestedLocked() const {
    return ownStop_.stop_requested() || runStop_.stop_requested();
}

std::stop_token ToolRunner::runStopToken() const {
    std::lock_guard lock(mutex_);
    // Copied under the lock, as beginRun assigns runStop_.
    return runStop_;
}

void ToolRunner::terminateIfCancelled() {
    std::lock_guard lock(mutex_);
    // The negative pid addresses the whole process group; termSent_ makes SIGTERM and the grace's
    // start happen once per run.
    if (group_ == 0 || termSent_ || !stopRequestedLocked()) return;
    termSent_ = true;
    cancelTime_ = Clock::now();
    ::kill(-group_, SIGTERM);
}

void ToolRunner::killIfGraceOver() {
    std::lock_guard lock(mutex_);
    // Example: cancel at time t; the first tick at or after t plus 1000 ms sends SIGKILL, and
    // killSent_ stops any repeat.
    if (!termSent_ || killSent_ || Clock::now() - cancelTime_ < kCancelGrace) return;
    ::kill(-group_, SIGKILL);
    killSent_ = true;
}

// The tool has ended after a cancel; what it started and that ignores SIGTERM
// gets SIGKILL with the group when the grace is over.
void ToolRunner::KillGroupLeftAfterCancel(pid_t group) {
    // Signal 0 only probes: kill succeeds while any process of the group is still there. The loop
    // returns when no SIGTERM was sent or once SIGKILL is out, without waiting for the group to
    // vanish.
    while (::kill(-group, 0) == 0) {
        {
            std::lock_guard lock(mutex_);
            if (!termSent_ || killSent_) return;
        }
        killIfGraceOver();
        // Probes every 20 ms until the grace is over.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void ToolRunner::beginRun(std::stop_token stop) {
    std::lock_guard lock(mutex_);
    // A fresh stop_source, because a stop once requested cannot be undone.
    ownStop_ = std::stop_source();
    runStop_ = std::move(stop);
}

void ToolRunner::cancel() {
    {
        std::lock_guard lock(mutex_);
        // The request is stored first and the signal sent afterwards, each under its own lock;
        // with no tool running, run() finds the request at its check or at the spawn.
        ownStop_.request_stop();
    }
    terminateIfCancelled();
}

bool ToolRunner::cancelRequested() const {
    std::lock_guard lock(mutex_);
    return stopRequestedLocked();
}

bool ToolRunner::running() const {
    std::lock_guard lock(mutex_);
    return group_ != 0;
}

// Example: ffmpeg, -i, my file.jpg and an empty argument show as: ffmpeg -i "my file.jpg" "". An
// inner quote is escaped: a"b shows as "a\"b".
QString ToolRunner::commandText(const QStringList& argv) {
    static const QRegularExpression needsQuotes("[\\s\"']");
    QStringList shown;
    for (const QString& argument : argv) {
        if (!argument.isEmpty() && !argument.contains(needsQuotes))
            shown.append(argument);
        else
            shown.append('"' + QString(argument).replace('"', "\\\"") + '"');
    }
    return shown.join(' ');
}
