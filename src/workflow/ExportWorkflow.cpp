#include "workflow/ExportWorkflow.h"
#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "core/Prompter.h"
#include "production/DiscPlanner.h"
#include "production/TDovodAZI.h"
#include "workflow/ExportChecks.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const char* const kBurnRow = QT_TRANSLATE_NOOP("ExportWorkflow", "Burn DVD Disk");
const char* const kNote = QT_TRANSLATE_NOOP("ExportWorkflow", "Note");

} // namespace

ExportWorkflow::ExportWorkflow(TDovodAZI& production, TCDDVDBurner& burner, Prompter& prompter, Post post)
    : production_(production), burner_(burner), prompter_(prompter), post_(std::move(post)) {}

ExportWorkflow::~ExportWorkflow() {
    cancelled_ = true;
    const bool producing = production_.Busy;
    if (producing) {
        production_.Cancel();
        production_.WaitUntilIdle();
    }
    burner_.Cancel();
    burner_.WaitForBackground();
    if (producing) RemoveOwnOutput();
    production_.OnDone = nullptr;
    production_.OnMenuProgress = nullptr;
    production_.OnAlbumProgress = nullptr;
    production_.OnFolderProgress = nullptr;
    burner_.OnGetBurnDone = nullptr;
}

QStringList ExportWorkflow::ExportTypeNames() {
    return {tr("  Burn Video DVD"), tr("  Make DVD Folder or ISO"), tr("  Make Mpeg File"),
            tr("  Burn DVD Folder or ISO"), tr("  Make HD Video File")};
}

bool ExportWorkflow::Start(ExportChoices& choices) {
    if (production_.Busy || burning_) {
        prompter_.message(tr("The last run is still working; wait until it has ended."), tr(kNote),
                          Prompter::Icon::Warning);
        return false;
    }
    production_.MakeISO = choices.saveIsoFile;
    production_.DiscName = choices.discName;
    production_.VideoBitRate = 0;
    InstallProductionHandlers();
    cancelled_ = false;
    ++runId_;
    run_ = {choices.type, production_.AlbumCount(), choices.copies, {}, {}};
    skippedPhotos_.clear();
    skippedMusic_.clear();
    dialog_.Reset();
    phase_ = RunPhase::None;

    const QString durationProblem = production_.DurationProblem();
    if (choices.type != ExportType::BurnFolderOrIso && !durationProblem.isEmpty()) {
        prompter_.message(durationProblem + tr("\nPlease change it in the settings."), tr(kNote),
                          Prompter::Icon::Warning);
        return false;
    }
    bool started = false;
    switch (choices.type) {
    case ExportType::BurnVideoDvd:
        started = StartBurnVideoDvd();
        break;
    case ExportType::MakeDvdFolder:
        started = StartMakeDvdFolder();
        break;
    case ExportType::MakeMpegFiles:
        started = StartMakeMpegFiles(choices);
        break;
    case ExportType::BurnFolderOrIso:
        started = StartBurnFolderOrIso(choices);
        break;
    case ExportType::MakeHdVideo:
        started = StartMakeHdVideo(choices);
        break;
    }
    if (started) dialog_.StartClock();
    return started;
}

bool ExportWorkflow::StartAfterDiscCheck(const ExportChoices& choices, Started then) {
    const bool burns =
        choices.type == ExportType::BurnVideoDvd || choices.type == ExportType::BurnFolderOrIso;
    if (!burns || burner_.Devices().isEmpty() || production_.Busy || burning_) {
        ExportChoices started = choices;
        const bool ok = Start(started);
        then(ok, started);
        return false;
    }
    std::weak_ptr<int> alive = alive_;
    discCheck_.Start([this, alive, choices, then = std::move(then)] {
        const QString problem = DiscProblemNow();
        post_([this, alive, choices, then, problem] {
            if (alive.expired()) return;
            checkedDiscProblem_ = problem;
            ExportChoices started = choices;
            const bool ok = Start(started);
            checkedDiscProblem_.reset();
            then(ok, started);
        });
    });
    return true;
}

bool ExportWorkflow::StartBurnVideoDvd() {
    if (!PlanDisc() || !CheckDriveAndDisc() || !MakeOutputFolder()) return false;
    dialog_.MakeRows(ProductionRowLabels(true));
    ResumeProduction(0);
    return true;
}

bool ExportWorkflow::StartMakeDvdFolder() {
    if (!PlanDisc() || !MakeOutputFolder()) return false;
    dialog_.MakeRows(ProductionRowLabels(false));
    ResumeProduction(0);
    return true;
}

// The output folder of an album export exists and holds none of the files
// the run would write (`existing`); else the user is told why not.
bool ExportWorkflow::CheckAlbumFolder(const QString& folder, const QStringList& existing) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        prompter_.message(tr("The output folder \"%1\" does not exist.").arg(folder), tr(kNote),
                          Prompter::Icon::Warning);
        return false;
    }
    if (!existing.isEmpty()) {
        prompter_.message(
            tr("\"%1\" already exists and is not overwritten. Please choose another output folder.")
                .arg(existing.front()),
            tr(kNote), Prompter::Icon::Warning);
        return false;
    }
    return true;
}

void ExportWorkflow::MakeAlbumRows() {
    QStringList labels;
    for (int album = 1; album <= run_.albumCount; ++album)
        labels.append(tr("Make Album %1").arg(album));
    dialog_.MakeRows(labels);
}

bool ExportWorkflow::StartMakeMpegFiles(const ExportChoices& choices) {
    const QString& folder = choices.mpegOutputFolder;
    if (!CheckAlbumFolder(folder, folder.isEmpty() ? QStringList() : production_.ExistingAlbumFiles(folder)))
        return false;
    MakeAlbumRows();
    // The album files follow the work folder; the DVD folder stays as it was.
    const QString dvdFolder = production_.DVDFolder;
    production_.SetWorkFolder(choices.mpegOutputFolder);
    production_.DVDFolder = dvdFolder;
    ResumeProduction(1);
    return true;
}

bool ExportWorkflow::StartMakeHdVideo(const ExportChoices& choices) {
    const QString folder = QDir::cleanPath(choices.hdOutputFolder);
    if (!CheckAlbumFolder(choices.hdOutputFolder,
                          folder.isEmpty() ? QStringList() : production_.ExistingHdAlbumFiles(folder)))
        return false;
    MakeAlbumRows();
    production_.HdFolder = QFileInfo(folder).absoluteFilePath();
    production_.HdSize = choices.hdSize;
    ResumeProduction(2);
    return true;
}

bool ExportWorkflow::StartBurnFolderOrIso(ExportChoices& choices) {
    QString dvdFolder;
    if (!choices.sourceIsIso) {
        const QString vobFolder = VobFolder(QDir::cleanPath(choices.source));
        // The image maker wants the folder that holds VIDEO_TS, so the VOB files
        // must lie in a folder of that name.
        if (vobFolder.isEmpty() ||
            QFileInfo(vobFolder).fileName().compare("VIDEO_TS", Qt::CaseInsensitive) != 0) {
            prompter_.message(tr("The DVD Folder is not usable\nPlease select VIDEO_TS directory"), tr(kNote),
                              Prompter::Icon::Warning);
            return false;
        }
        choices.source = vobFolder;
        dvdFolder = QFileInfo(vobFolder).path();
    } else if (!QFileInfo(choices.source).isFile() || QFileInfo(choices.source).size() == 0) {
        prompter_.message(tr("The DVD ISO is not usable\nPlease select a ISO file"), tr(kNote),
                          Prompter::Icon::Warning);
        return false;
    }
    if (!CheckDriveAndDisc()) return false;
    dialog_.MakeRows({tr(kBurnRow)});
    phase_ = RunPhase::Burning;
    if (choices.sourceIsIso) {
        BurnDispatcher(choices.source, true);
    } else {
        production_.DVDFolder = dvdFolder;
        BurnDispatcher(dvdFolder, false);
    }
    return true;
}

// The album videos' rate that makes the disc fit; a project too long for one
// disc even at the lowest rate is refused before anything is made.
bool ExportWorkflow::PlanDisc() {
    const DiscPlan plan = DiscPlanner::Plan(production_);
    if (!plan.Fits()) {
        prompter_.message(plan.RefusalMessage(), tr(kNote), Prompter::Icon::Warning);
        return false;
    }
    production_.VideoBitRate = plan.VideoBitRate();
    return true;
}

bool ExportWorkflow::CheckDriveAndDisc() {
    if (burner_.Devices().isEmpty()) {
        prompter_.message(tr("Can't find DVD Drive."));
        return false;
    }
    const QString problem = checkedDiscProblem_ ? *checkedDiscProblem_ : DiscProblemNow();
    if (problem.isEmpty()) return true;
    prompter_.message(problem);
    return false;
}

// The disc check's message for the selected drive, with the recorder's own
// words when it could not answer; empty for a burnable disc.
QString ExportWorkflow::DiscProblemNow() {
    const QString problem = DiscProblem(burner_.GetDiscType());
    const QString failure = burner_.LastDiscTypeFailure();
    return problem.isEmpty() || failure.isEmpty() ? problem : problem + "\n" + failure;
}

bool ExportWorkflow::MakeOutputFolder() {
    // The work folder is made again when it was deleted since the last run.
    QDir().mkpath(production_.WorkFolder);
    QString error;
    const QString folder = MakeNumberedFolder(production_.WorkFolder, production_.DVDNumber, &error);
    if (folder.isEmpty()) {
        prompter_.message(error, tr(kNote), Prompter::Icon::Warning);
        return false;
    }
    production_.DVDFolder = folder;
    production_.ISOFile = folder + ".iso";
    run_.ownFolder = folder;
    run_.ownImage = production_.ISOFile;
    // The empty image only kept the number free of images; without one to
    // make, it goes at once (the folder still holds the number).
    if (!production_.MakeISO) {
        QFile::remove(run_.ownImage);
        run_.ownImage.clear();
    }
    return true;
}

QStringList ExportWorkflow::ProductionRowLabels(bool withBurnRow) const {
    QStringList labels{tr("Make Menu")};
    for (int album = 1; album <= run_.albumCount; ++album)
        labels.append(tr("Make Album %1").arg(album));
    labels.append(tr("Make DVD Folder"));
    if (withBurnRow) labels.append(tr(kBurnRow));
    return labels;
}

void ExportWorkflow::InstallProductionHandlers() {
    production_.OnDone = [this](TDovodAZI& sender) { ProductionDone(sender); };
    production_.OnMenuProgress = [this](TDovodAZI&, int percent) {
        PostToRun([this, percent] { dialog_.SetStageProgress(0, tr("Make Menu"), percent); });
    };
    production_.OnAlbumProgress = [this](TDovodAZI&, int album, int percent) {
        PostToRun([this, album, percent] {
            const bool albumsOnly =
                run_.type == ExportType::MakeMpegFiles || run_.type == ExportType::MakeHdVideo;
            const int row = albumsOnly ? album : album + 1;
            dialog_.SetStageProgress(row, tr("Make Album %1").arg(album + 1), percent);
        });
    };
    production_.OnFolderProgress = [this](TDovodAZI&, int percent) {
        PostToRun([this, percent] {
            dialog_.SetStageProgress(run_.albumCount + 1, tr("Make DVD Folder"), percent);
        });
    };
}

void ExportWorkflow::ResumeProduction(int runMode) {
    production_.RunMode = runMode;
    productionEnded_ = false;
    phase_ = RunPhase::Producing;
    production_.Resume();
    if (OnRunChanged) OnRunChanged();
}

// Production thread, while Busy is still true. A cancel ends here, or at
// the end of the burn this handler started.
void ExportWorkflow::ProductionDone(TDovodAZI& sender) {
    ProductionEnded(sender);
    // Set before the cancel flag is read, as CancelRun sets that flag before
    // posting its own check: one of the two sees the other.
    productionEnded_ = true;
    if (cancelled_) PostCancelEnd();
}

void ExportWorkflow::ProductionEnded(TDovodAZI& sender) {
    if (cancelled_) return;
    if (!sender.LastRunSucceeded()) {
        // The stages are over: nothing half made by this run is left behind.
        RemoveOwnOutput();
        const QString reason = sender.LastRunError();
        PostToRun([this, reason] { FinishRun(false, reason); });
        return;
    }
    PostToRun([this, skipped = sender.LastRunSkippedPhotos(), music = sender.LastRunSkippedMusic()] {
        skippedPhotos_ = skipped;
        skippedMusic_ = music;
    });
    // A "Burn Video DVD" run burns the folder it has just made.
    BurnDispatcher(sender.DVDFolder, false);
}

// Production thread after a run, else UI thread (the folder or image burn).
void ExportWorkflow::BurnDispatcher(const QString& path, bool iso) {
    if (run_.type == ExportType::MakeDvdFolder || run_.type == ExportType::MakeMpegFiles ||
        run_.type == ExportType::MakeHdVideo) {
        PostToRun([this] { FinishRun(true, {}); });
        return;
    }
    const QString problem = DiscProblemNow();
    if (!problem.isEmpty()) {
        PostToRun([this, problem] {
            phase_ = RunPhase::Stalled;
            prompter_.message(problem);
        });
        return;
    }
    if (cancelled_) return;
    burning_ = true;
    PostToRun([this] { phase_ = RunPhase::Burning; });
    QString refusal;
    // Installed for each burn, as the production's handlers are for each run:
    // the burner may serve more than one burn page (the wizard has its own).
    burner_.OnGetBurnDone = [this](TCMD&, const QStringList& textList) { BurnDone(textList); };
    const bool started = iso ? burner_.BurnISO(path) : StartFolderBurn(path, &refusal);
    // A cancel that came before the burn began could not stop it.
    if (started && cancelled_) burner_.Cancel();
    if (started) return;
    if (refusal.isEmpty()) refusal = burner_.LastBurnFailure();
    burning_ = false;
    PostToRun([this, refusal] { FinishRun(false, refusal); });
}

// The folder goes to the disc through an image made under a new name beside
// it, so that no file of the user's is replaced; BurnDone removes it.
bool ExportWorkflow::StartFolderBurn(const QString& folder, QString* refusal) {
    QTemporaryFile image(folder + "-burn-XXXXXX.iso");
    image.setAutoRemove(false);
    if (!image.open()) {
        *refusal = tr("Can't create the disc image beside \"%1\": %2").arg(folder, image.errorString());
        return false;
    }
    burnImage_ = image.fileName();
    image.close();
    if (burner_.BurnFolder(folder, burnImage_)) return true;
    RemoveBurnImage();
    return false;
}

void ExportWorkflow::RemoveBurnImage() {
    if (!burnImage_.isEmpty()) QFile::remove(burnImage_);
    burnImage_.clear();
}

// Runner thread of the burn.
void ExportWorkflow::BurnDone(const QStringList& textList) {
    const bool ok = textList.value(0) == "Done.";
    const QString failure = burner_.LastBurnFailure();
    RemoveBurnImage();
    // Cleared first, so that the dialog closes without a question once the end is shown.
    burning_ = false;
    PostToRun([this, ok, failure] { BurnEnd(ok, failure); });
    if (cancelled_) PostCancelEnd();
}

void ExportWorkflow::BurnEnd(bool ok, const QString& failure) {
    const QString finalLog = AppPaths::StateFile("dvddebugfinal.txt");
    QFile::remove(finalLog);
    QFile::copy(DebugLog::Path(), finalLog);
    const int row = dialog_.Rows().size() - 1;
    const QString label = tr(kBurnRow) + " " + "1/" + run_.copies + " ... ";
    if (ok)
        dialog_.SetRow(row, label + ExportDialogModel::tr("Done"), 100);
    else
        dialog_.SetRow(row, label + ExportDialogModel::tr("Failed"), dialog_.Rows().value(row).percent);
    FinishRun(ok, ok ? QString() : tr("The disc was not burned.\n") + failure);
}

void ExportWorkflow::FinishRun(bool ok, const QString& failure) {
    dialog_.StopClock();
    dialog_.SetCloseCaption(tr("Close"));
    dialog_.SetWorkFolderEnabled(true);
    phase_ = ok ? RunPhase::Succeeded : RunPhase::Failed;
    if (OnRunChanged) OnRunChanged();
    if (!ok) dialog_.MarkUnfinishedStage(ExportDialogModel::tr("Failed"));
    if (ok) {
        const QString text = tr("All Done!") + ResultLines();
        const QString folder = ResultFolder();
        if (folder.isEmpty() || !OpenFolder)
            prompter_.message(text, tr("Congratulation"), Prompter::Icon::Information);
        else if (prompter_.messageWithAction(text, tr("Congratulation"), Prompter::Icon::Information,
                                             tr("Open Folder")))
            OpenFolder(folder);
        ShowSkippedPhotos();
    } else {
        prompter_.message(failure, tr(kNote), Prompter::Icon::Warning);
    }
}

QString ExportWorkflow::ResultLines() const {
    switch (run_.type) {
    case ExportType::MakeDvdFolder: {
        QString lines = tr("\n\nDVD folder: ") + QDir::toNativeSeparators(production_.DVDFolder);
        if (production_.MakeISO && QFileInfo(production_.ISOFile).isFile())
            lines += tr("\nISO image: ") + QDir::toNativeSeparators(production_.ISOFile);
        return lines;
    }
    case ExportType::MakeMpegFiles:
        return tr("\n\nAlbum files in: ") + QDir::toNativeSeparators(production_.WorkFolder);
    case ExportType::MakeHdVideo:
        return tr("\n\nVideo files in: ") + QDir::toNativeSeparators(production_.HdFolder);
    default:
        return {};
    }
}

QString ExportWorkflow::ResultFolder() const {
    switch (run_.type) {
    case ExportType::MakeDvdFolder:
        return QFileInfo(production_.DVDFolder).absolutePath(); // the DVD folder and its image
    case ExportType::MakeMpegFiles:
        return production_.WorkFolder;
    case ExportType::MakeHdVideo:
        return production_.HdFolder;
    default:
        return {};
    }
}

// After a run that made its videos: the photos they left out, the first
// ten by file name (whole paths wrap in a message box and become hard to
// read; the photos stay in their albums).
void ExportWorkflow::ShowSkippedPhotos() {
    if (!skippedMusic_.isEmpty())
        prompter_.message(tr("%n music files could not be decoded and were left out of the videos:\n",
                             nullptr, int(skippedMusic_.size())) +
                              skippedMusic_.join('\n'),
                          tr(kNote), Prompter::Icon::Warning);
    if (skippedPhotos_.isEmpty()) return;
    constexpr int kNamed = 10;
    QString text = tr("%n photos could not be read and were left out of the videos:\n", nullptr,
                      int(skippedPhotos_.size()));
    QStringList names;
    for (const QString& photo : skippedPhotos_.mid(0, kNamed))
        names.append(QFileInfo(photo).fileName());
    text += names.join('\n');
    if (skippedPhotos_.size() > kNamed) text += tr("\n... and %1 more").arg(skippedPhotos_.size() - kNamed);
    prompter_.message(text, tr(kNote), Prompter::Icon::Warning);
}

bool ExportWorkflow::CancelRun() {
    if (cancelling_) return false;
    if (!production_.Busy && !burning_) {
        phase_ = RunPhase::None;
        return true;
    }
    if (!prompter_.question(tr("Do you want to cancel?"), tr(kNote))) return false;
    cancelling_ = true;
    cancelled_ = true;
    dialog_.StopClock();
    dialog_.SetCloseCaption(tr("Close"));
    dialog_.SetWaitCursor(true);
    cancelledProduction_ = production_.Busy;
    if (cancelledProduction_) production_.Cancel();
    // The production-done handler may start a burn before it sees the cancel:
    // it cancels that burn itself (BurnDispatcher).
    burner_.Cancel();
    // In case the end event came before the cancel was seen.
    PostCancelEnd();
    return false;
}

void ExportWorkflow::PostCancelEnd() {
    std::weak_ptr<int> alive = alive_;
    post_([this, alive] {
        if (!alive.expired()) CancelEnded();
    });
}

// UI thread: the end of a cancelled run, once the production-done handler
// has returned and no burn works.
void ExportWorkflow::CancelEnded() {
    if (!cancelling_ || burning_ || (cancelledProduction_ && !productionEnded_)) return;
    if (cancelledProduction_) {
        production_.WaitUntilIdle(); // its end handler has returned: only Busy is left to clear
        RemoveOwnOutput();
    }
    dialog_.MarkUnfinishedStage(ExportDialogModel::tr("Cancelled"));
    dialog_.SetWaitCursor(false);
    cancelling_ = false;
    phase_ = RunPhase::None;
    if (OnRunChanged) OnRunChanged();
    if (OnCancelEnded) OnCancelEnded();
}

// The places this run kept for its folder and image, while they are still
// empty: production builds both under other names and moves them here only
// when it has succeeded, so a finished DVD, an older one or whatever the user
// put there meanwhile stays.
void ExportWorkflow::RemoveOwnOutput() {
    const QString folder = run_.ownFolder;
    if (!folder.isEmpty() && !QFileInfo(folder).isSymLink()) QDir().rmdir(folder);
    const QFileInfo image(run_.ownImage);
    if (!run_.ownImage.isEmpty() && image.isFile() && !image.isSymLink() && image.size() == 0)
        QFile::remove(run_.ownImage);
}

void ExportWorkflow::PostToRun(std::function<void()> work) {
    const uint64_t run = runId_;
    std::weak_ptr<int> alive = alive_;
    post_([this, run, alive, work = std::move(work)] {
        if (alive.expired() || run != runId_ || cancelled_ || phase_ == RunPhase::None) return;
        work();
    });
}
