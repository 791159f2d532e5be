#pragma once
#include "ui/BurnPage.h"
#include <QCoreApplication>
#include <QDialog>

class ProjectCommands;
class QCheckBox;
class QPushButton;
class QStackedWidget;

// The start wizard: page 1 offers a new project, opening one, or burning an
// existing DVD folder or ISO image; page 2 holds the burn options of a
// folder or image burn (drive, speed, disc name, the folder or image, and
// "Start") with "Previous". "Show this window in next time" writes
// ShowWizard at every click.
//
// Threads: UI thread only.
class TWizardForm : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TWizardForm)

public:
    static constexpr int kWidth = 529;
    static constexpr int kHeight = 324;

    TWizardForm(ProjectCommands& commands, const BurnPage::Services& burnServices, QWidget* parent = nullptr);

    // Shows page 1 and runs the wizard modally, centred on its parent.
    int Run();
    int CurrentPage() const;
    BurnPage& Burn() { return *burnPage_; }

private:
    QWidget* MakeStartPage();
    QWidget* MakeBurnPage(const BurnPage::Services& burnServices);
    void OpenProject();
    void ShowBurnPage();
    void ShowStartPage();

    ProjectCommands& commands_;
    Prompter& prompter_;
    QStackedWidget* pages_ = nullptr;
    QPushButton* newProject_ = nullptr;
    QCheckBox* showNextTime_ = nullptr;
    BurnPage* burnPage_ = nullptr;
};
