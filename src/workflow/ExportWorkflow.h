#pragma once
#include "core/WorkerPool.h"
#include "workflow/ExportDialogModel.h"
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Prompter;
class TCDDVDBurner;
class TDovodAZI;

// The export type, as the index of the burn page's "Export Type" choice.
enum class ExportType {
    BurnVideoDvd = 0,
    MakeDvdFolder = 1,
    MakeMpegFiles = 2,
    BurnFolderOrIso = 3,
    MakeHdVideo = 4
};

// What the burn page holds when Start is pressed.
struct ExportChoices {
    ExportType type = ExportType::BurnVideoDvd;
    bool saveIsoFile = true;  // "Save ISO file"
    QString mpegOutputFolder; // output folder of "Make Mpeg File"
    bool sourceIsIso = false; // "DVD ISO" chosen, else "DVD Folder" (type 3)
    QString source;           // the source field (type 3)
    QString copies = "1";     // the hidden "Copies" field
    QString discName;         // "Disc Name:", the image's volume label
    QString hdOutputFolder;   // output folder of "Make HD Video File"
    QSize hdSize{1920, 1080}; // its picture size: 1920x1080 or 1280x720
};

// Where a run stands. UI thread only.
enum class RunPhase {
    None,      // no run, or its dialog was closed
    Producing, // the production thread works
    Burning,   // the recorder works
    Stalled,   // the disc was refused after production; open until the dialog closes
    Succeeded, // "All Done!" was shown
    Failed,    // the reason was shown
    Cancelled,
};

// The Start command of the burn page and everything a run does after it:
// the checks and messages, the numbered output folder, the production run,
// the burn that follows it, the end of a run and its cancel. The window only
// wires it: it passes the burn page's choices to Start, shows the export
// dialog (Dialog()) while Start's run is open, and asks CancelRun() when the
// dialog is to close.
//
// Threads: Start, CancelRun and every call of the Prompter run on the UI
// thread. The production thread's callbacks and the burner's end event
// arrive on worker threads; they never touch the dialog or the Prompter
// themselves but hand the work to `post`, which must run it on the UI thread
// (in order, never inline on the calling worker). When production ends the
// disc check before a burn runs on the production thread.
//
// The workflow installs the production object's OnDone and progress
// callbacks at every Start and owns the burner's OnGetBurnDone. Both objects
// must outlive it.
class ExportWorkflow {
    Q_DECLARE_TR_FUNCTIONS(ExportWorkflow)

public:
    using Post = std::function<void(std::function<void()> work)>;

    ExportWorkflow(TDovodAZI& production, TCDDVDBurner& burner, Prompter& prompter, Post post);
    // Cancels a running production or burn and waits for it; a production
    // cut short leaves no folder or image of its own, as after CancelRun.
    ~ExportWorkflow();
    ExportWorkflow(const ExportWorkflow&) = delete;
    ExportWorkflow& operator=(const ExportWorkflow&) = delete;

    // A cancel the user confirmed has come to its end: the run's end event
    // arrived and what it left is cleared away; the dialog may close now.
    // UI thread. Unset: skipped.
    std::function<void()> OnCancelEnded;
    // A production run started, or a run came to its end (also after a
    // cancel): what may edit the project follows. UI thread. Unset: skipped.
    std::function<void()> OnRunChanged;
    // Opens a folder in the file manager ("Open Folder" after a run). Unset: no button.
    std::function<void(const QString& folder)> OpenFolder;

    // Starts a run of `choices`. True when the run began and the export
    // dialog is to be shown; false when a check stopped it (after its
    // message). For a "DVD Folder" source, `choices.source` becomes the
    // folder holding the VOB files.
    bool Start(ExportChoices& choices);
    // Start, with the disc check of a burn (`xorrecord -atip`, seconds on a
    // real drive) run first on a worker of the workflow. `then` receives
    // Start's result and the choices as Start left them, on the UI thread:
    // at once when no check is needed, else through `post` (never after the
    // workflow is gone). True when a check was started.
    using Started = std::function<void(bool started, const ExportChoices& choices)>;
    bool StartAfterDiscCheck(const ExportChoices& choices, Started then);
    // The export dialog asks to close: true when it may. While production or
    // a burn works the user is asked "Do you want to cancel?"; on Yes the work
    // is told to stop and false is returned: the dialog stays, with its wait
    // pointer, until the run's end event. Then, when production was still
    // working, the places the run kept for its DVD folder and image are freed
    // again, and OnCancelEnded says the dialog may close. Nothing waits on
    // the UI thread meanwhile.
    bool CancelRun();
    // A confirmed cancel waits for the run's end.
    bool Cancelling() const { return cancelling_; }

    ExportDialogModel& Dialog() { return dialog_; }
    RunPhase Phase() const { return phase_; }
    // Burn page: the texts of the "Export Type" choice, in index order.
    static QStringList ExportTypeNames();

private:
    struct Run {
        ExportType type = ExportType::BurnVideoDvd;
        int albumCount = 0;
        QString copies;
        // The numbered DVD folder and its image, kept free (empty) by this run
        // until production moves its results there; empty for runs that make
        // none. Only these are ever removed, and only while still empty.
        QString ownFolder;
        QString ownImage;
    };

    bool StartBurnVideoDvd();
    bool StartMakeDvdFolder();
    bool StartMakeMpegFiles(const ExportChoices& choices);
    bool StartMakeHdVideo(const ExportChoices& choices);
    bool CheckAlbumFolder(const QString& folder, const QStringList& existing);
    void MakeAlbumRows();
    bool StartBurnFolderOrIso(ExportChoices& choices);
    bool PlanDisc();
    bool CheckDriveAndDisc();
    QString DiscProblemNow();
    bool MakeOutputFolder();
    QStringList ProductionRowLabels(bool withBurnRow) const;
    void InstallProductionHandlers();
    void ResumeProduction(int runMode);

    void ProductionDone(TDovodAZI& sender);
    void ProductionEnded(TDovodAZI& sender);
    void BurnDispatcher(const QString& path, bool iso);
    void BurnDone(const QStringList& textList);
    void BurnEnd(bool ok, const QString& failure);
    void FinishRun(bool ok, const QString& failure);
    // Where the finished run put its result, as lines for the end message,
    // and the folder to open; both empty for a burn.
    QString ResultLines() const;
    QString ResultFolder() const;
    void ShowSkippedPhotos();
    void RemoveOwnOutput();
    bool StartFolderBurn(const QString& folder, QString* refusal);
    void RemoveBurnImage();
    // Posts CancelEnded to the UI thread, where it finishes a cancel whose
    // run has ended.
    void PostCancelEnd();
    void CancelEnded();
    // Hands `work` to the UI thread; it is dropped there when its run is over.
    void PostToRun(std::function<void()> work);

    TDovodAZI& production_;
    TCDDVDBurner& burner_;
    Prompter& prompter_;
    Post post_;
    ExportDialogModel dialog_;
    Run run_;
    RunPhase phase_ = RunPhase::None;
    QStringList skippedPhotos_; // UI thread: what the run's videos left out
    QStringList skippedMusic_;  // UI thread: music they left out, with the reasons
    std::atomic<uint64_t> runId_{0};
    std::atomic<bool> cancelled_{false}; // the production-done handler is removed
    std::atomic<bool> burning_{false};
    QString burnImage_; // temporary image of a folder burn; set before the burn starts
    bool cancelling_ = false;
    bool cancelledProduction_ = false; // the cancel found production working
    // Set by the production-done handler as it returns; cleared at each start.
    std::atomic<bool> productionEnded_{false};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // The disc check's answer for the Start that follows it.
    std::optional<QString> checkedDiscProblem_;
    // Last: a running disc check is waited for before the rest goes.
    WorkerPool discCheck_{1};
};
