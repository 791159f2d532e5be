#pragma once
#include "core/WorkerPool.h"
#include "workflow/ExportWorkflow.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class ExportForm;
class Prompter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QUrl;
class QVBoxLayout;
class TCDDVDBurner;
class TDovodAZI;
class TForm1;

// The "Burn Disk" page: the export type with "Start", one options page per
// type (drive, output folders, the source of a folder or image burn), and
// the export dialog of a run. The run itself is the ExportWorkflow the page
// owns; the page passes it what the user set and shows its dialog.
//
// Threads: UI thread only. The burner's drive scan reports on a runner
// thread and "Eject" runs the recorder on a worker of the page; their results
// are handed over through `post`. While the drive works the page shows it
// (busy pointer, the drive's choice and buttons disabled, a status line).
class BurnPage : public QWidget {
    Q_OBJECT
public:
    // What the page works with. `post` runs work on the UI thread, later and
    // in order. The production object and the burner must outlive the page.
    struct Services {
        TDovodAZI& production;
        TCDDVDBurner& burner;
        Prompter& prompter;
        ExportWorkflow::Post post;
    };

    BurnPage(TForm1& window, QWidget* parent);
    BurnPage(const Services& services, QWidget* parent);
    // Ends a run still working (and removes what it made) and waits for a
    // drive scan.
    ~BurnPage() override;

    // Selects an export type as if the user had chosen it (0 "Burn Video DVD").
    void SelectExportType(int type);
    // Rebuilds the drive list in the background, as "Refresh" does. The page
    // does it by itself the first time it is shown, unless it was done before.
    void RefreshDrives();

    ExportWorkflow& Workflow() { return workflow_; }

    // Opens folders in the file browser and the contact link in the mail
    // program; replaced in tests.
    std::function<bool(const QUrl&)> OpenUrl;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* MakeExportTypeBox();
    QWidget* MakeOptionsBox();
    QLabel* MakeContactLink();
    QWidget* MakeDrivePanel();
    // `option` goes below the folder, with `optionCaption` beside it when set.
    QWidget* MakeOutputFolderPage(QLineEdit*& field, const QString& note, QWidget* option,
                                  const QString& optionCaption = {});
    QWidget* MakeSourcePanel();
    QWidget* MakeBurnFolderPage();
    QLabel* MakeFieldLabel(const QString& caption, QWidget* field, QWidget* parent);
    QPushButton* MakeButton(const QString& caption, const QString& accessibleName, QWidget* parent);
    void AlignFirstColumn();

    void PlaceDrivePanel(int type);
    void ShowDrives(const QStringList& names);
    void Eject();
    void EjectDone(bool ejected, const QString& failure);
    // The drive is busy with `status` ("" when it is free again).
    void ShowDriveBusy(const QString& status);
    void BrowseOutputFolder(QLineEdit* field);
    void OpenFolder(const QString& folder);
    void ChooseSourceKind(bool iso);
    void BrowseSource();
    QString ChooserStartFolder() const;
    void RememberChosenFolder(const QString& folder);
    void Start();
    void Started(bool started, const ExportChoices& choices, int32_t numberBefore);
    ExportChoices Choices() const;
    void SaveSettings();

    TDovodAZI& production_;
    TCDDVDBurner& burner_;
    Prompter& prompter_;
    ExportWorkflow::Post post_;
    ExportWorkflow workflow_;
    QPointer<ExportForm> exportForm_;
    QString lastChosenFolder_;
    QString workFolderAtLastChoice_;
    bool drivesScanned_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    QVBoxLayout* layout_ = nullptr;
    QComboBox* exportType_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QStackedWidget* optionPages_ = nullptr;
    QWidget* drivePanel_ = nullptr;
    QComboBox* drives_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* eject_ = nullptr;
    QLabel* driveStatus_ = nullptr;
    QComboBox* speed_ = nullptr;
    QLineEdit* discName_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QLineEdit* folderOutput_ = nullptr;
    QCheckBox* saveIsoFile_ = nullptr;
    QLineEdit* mpegOutput_ = nullptr;
    QLineEdit* hdOutput_ = nullptr;
    QComboBox* hdSize_ = nullptr;
    QVBoxLayout* burnVideoLayout_ = nullptr;
    QVBoxLayout* burnFolderLayout_ = nullptr;
    QGridLayout* sourceGrid_ = nullptr;
    QRadioButton* sourceFolder_ = nullptr;
    QRadioButton* sourceIso_ = nullptr;
    QWidget* sourceRow_ = nullptr;
    QLineEdit* source_ = nullptr;
    QLabel* sourceHint_ = nullptr;
    QList<QWidget*> firstColumn_; // captions and choices that start the rows of the options
    // Last: the recorder's waiting commands ("Eject") run here, and a running
    // one is waited for before the rest of the page goes.
    WorkerPool driveWork_{1};
};
