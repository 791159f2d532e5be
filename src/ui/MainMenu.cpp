#include "ui/MainMenu.h"
#include "production/TDovodAZI.h"
#include "ui/BurnPage.h"
#include "ui/TForm1.h"
#include "workflow/ExportWorkflow.h"
#include "workflow/HelpLinks.h"
#include "workflow/PreviewPlayer.h"
#include "workflow/ProjectCommands.h"
#include "workflow/ProjectHistory.h"
#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace {

QAction* AddAction(QMenu* menu, const QString& caption, const std::function<void()>& run,
                   const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    // Seen by the window before its controls.
    action->setShortcutContext(Qt::WindowShortcut);
    // Run from the event loop once the menu has closed: the dialogs these
    // commands open wait for the user, the click, key or accessibility
    // action that chose them does not.
    QObject::connect(
        action, &QAction::triggered, menu, [run] { run(); }, Qt::QueuedConnection);
    return action;
}

} // namespace

MainMenu::MainMenu(TForm1& window, ProjectCommands& commands)
    : QObject(&window), OpenUrl(&QDesktopServices::openUrl), window_(window), commands_(commands) {
    QMenuBar* bar = window.menuBar();
    bar->setAccessibleName(tr("Main menu"));
    QMenu* file = bar->addMenu(tr("&File"));
    AddAction(
        file, tr("&New Slideshow"), [this] { commands_.New(); }, QKeySequence("Ctrl+N"));
    AddAction(
        file, tr("&Load Slideshow"), [this] { commands_.Open(); }, QKeySequence("Ctrl+O"));
    AddAction(
        file, tr("&Save Slideshow"), [this] { commands_.Save(); }, QKeySequence("Ctrl+S"));
    AddAction(file, tr("Save &as..."), [this] { commands_.SaveAs(); });
    recentMenu_ = file->addMenu(tr("&Recent Slideshows"));
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    file->addSeparator();
    AddAction(file, tr("E&xit"), [this] { window_.close(); });

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setToolTipsVisible(true); // says why a command waits for the player
    undo_ = AddAction(
        edit, tr("&Undo"), [this] { commands_.History().Undo(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = AddAction(edit, tr("&Redo"), [this] { commands_.History().Redo(); });
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    connect(edit, &QMenu::aboutToShow, this, [this] { FollowHistory(); });
    QUndoStack& stack = commands_.History().Stack();
    connect(&stack, &QUndoStack::indexChanged, this, [this] { FollowHistory(); });
    connect(&stack, &QUndoStack::cleanChanged, this, [this] { Refresh(); });
    options_ = AddAction(edit, tr("&Options..."), [this] {
        if (OpenSettings) OpenSettings();
    });
    wizard_ = AddAction(edit, tr("&Wizard..."), [this] {
        if (OpenWizard) OpenWizard();
    });

    QMenu* help = bar->addMenu(tr("&Help"));
    AddAction(help, tr("&Help"), [this] { OpenUrl(HelpLinks::Help()); });
    AddAction(help, tr("Submit &Question or Bug"), [this] { OpenUrl(HelpLinks::Contact()); });
    AddAction(help, tr("Home &page"), [this] { OpenUrl(HelpLinks::HomePage()); });

    // F10 opens the menu bar at "File", as on other desktops; Alt and the
    // underlined letters open each menu.
    auto* openBar = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    openBar->setContext(Qt::WindowShortcut);
    connect(openBar, &QShortcut::activated, bar, [bar, file] {
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(file->menuAction());
    });

    commands_.OnFileChanged = [this] { Refresh(); };
    // A production run holds the project: Undo and Redo are off from its
    // start to its end.
    window.Burn().Workflow().OnRunChanged = [menu = QPointer<MainMenu>(this)] {
        if (menu) menu->FollowRun();
    };
    // This menu can go before the player (the start-up object deletes it).
    window.Player().OnPowerChanged = [menu = QPointer<MainMenu>(this)] {
        if (menu) menu->FollowPlayer();
    };
    Refresh();
    FollowPlayer();
}

void MainMenu::FollowRun() {
    FollowHistory();
    // The run's end arrives as its thread lets the project go: looked at
    // again until it has.
    if (window_.Production().Busy && window_.Burn().Workflow().Phase() != RunPhase::Producing)
        QTimer::singleShot(100, this, [this] { FollowRun(); });
}

void MainMenu::FollowHistory() {
    const ProjectHistory& history = commands_.History();
    const QUndoStack& stack = const_cast<ProjectHistory&>(history).Stack();
    const bool open = !history.Locked();
    undo_->setText(stack.canUndo() ? tr("&Undo %1").arg(stack.undoText()) : tr("&Undo"));
    redo_->setText(stack.canRedo() ? tr("&Redo %1").arg(stack.redoText()) : tr("&Redo"));
    undo_->setEnabled(open && stack.canUndo());
    redo_->setEnabled(open && stack.canRedo());
    Refresh();
}

// While the preview player is on, the page is a disc being watched: the
// settings (video format, durations, the menu rebuilt from the albums) and
// the wizard (another project, another page) wait until it is switched off.
// New and Open stay: they switch it off first.
void MainMenu::FollowPlayer() {
    const bool enabled = window_.Player().EditingEnabled();
    const QString tip = enabled ? QString() : tr("Switch the player off (\"Power OFF\") first");
    for (QAction* action : {options_, wizard_}) {
        action->setEnabled(enabled);
        action->setToolTip(tip); // empty: the caption, which the menu does not show
    }
    FollowHistory();
}

void MainMenu::Refresh() {
    const QString file = commands_.CurrentFile();
    // The mark of a project with steps since it was opened or saved.
    const QString changed = commands_.History().IsClean() ? QString() : QStringLiteral(" *");
    if (commands_.Recovered() && file.isEmpty())
        window_.setWindowTitle(TForm1::kCaption + tr("- recovered, not saved"));
    else
        window_.setWindowTitle(
            (file.isEmpty() ? TForm1::kCaption : TForm1::kCaption + "- " + QFileInfo(file).fileName()) +
            changed);
    recentMenu_->setEnabled(!commands_.RecentFiles().isEmpty());
}

void MainMenu::FillRecentMenu() {
    recentMenu_->clear();
    const QStringList files = commands_.RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* action =
            recentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(path);
        connect(
            action, &QAction::triggered, this, [this, path] { commands_.OpenPath(path); },
            Qt::QueuedConnection);
    }
}
