#pragma once
#include "workflow/AlbumWorkspaceView.h"
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class AddPhotoForm;
class AddPhotosPage;
class AlbumWorkspace;
class BurnPage;
class MenuEditor;
class MenuPictureFeed;
class MenuPage;
class PreviewPlayer;
class Prompter;
class QLabel;
class SlideEditCommands;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class TBassPlay;
class TCDDVDBurner;
class TDovodAZI;
class TDVDMenu;

// The main window: the pages "Add Photos", "Edit Menu" and "Burn Disk", the
// three step buttons below them (the only way to change page) and the
// disc-size bar. It owns the production object, the burner, the menu
// control and the album workspace, and is the workspace's view.
//
// Threads: everything here runs on the UI thread; Post() is how workers'
// callbacks reach it.
class TForm1 : public QMainWindow, private AlbumWorkspaceView {
    Q_OBJECT
public:
    // The caption every instance's window carries (with the trailing blank).
    static const QString kCaption;

    explicit TForm1(QWidget* parent = nullptr);
    // With another prompter than the message boxes (tests), kept by the caller.
    explicit TForm1(Prompter& prompter, QWidget* parent = nullptr);
    ~TForm1() override;

    TDovodAZI& Production() { return *production_; }
    TCDDVDBurner& Burner() { return *burner_; }
    TDVDMenu& Menu() { return *menu_; }
    AlbumWorkspace& Workspace() { return *workspace_; }
    Prompter& Prompts() { return *prompter_; }
    BurnPage& Burn() { return *burnPage_; }
    PreviewPlayer& Player() { return *player_; }
    MenuPage& MenuEditing() { return *menuPage_; }
    MenuEditor& MenuPictures() { return *menuEditor_; }
    // Where the menu control's button pictures and background come from.
    MenuPictureFeed& MenuFeed() { return *menuFeed_; }

    // Runs `work` on the UI thread, later and in order; dropped once the
    // window is gone. Any thread.
    void Post(std::function<void()> work);
    int ActivePage() const;
    // Asked when the window is to close: false keeps it open. Unset: it closes.
    std::function<bool()> OnCloseRequest;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AddingStarted(bool cancellable) override;
    void AddingProgress(int percent) override;
    void AddingFinished() override;
    void CurrentAlbumChanged(int album) override;
    void FocusPhoto(int row) override;
    void SelectPhotos(const QList<int>& rows) override;
    void SizeEstimateChanged(const QString& hint, int megabytes) override;
    void PageChanged(int page) override;

    QWidget* MakeStepButtons();
    QWidget* MakeSizeBar();

    TForm1(std::unique_ptr<Prompter> ownPrompter, Prompter* prompter, QWidget* parent);

    std::unique_ptr<Prompter> ownPrompter_;
    Prompter* prompter_;
    std::unique_ptr<TDovodAZI> production_;
    std::unique_ptr<TCDDVDBurner> burner_;
    std::unique_ptr<TDVDMenu> menu_;
    std::unique_ptr<AlbumWorkspace> workspace_;
    std::unique_ptr<TBassPlay> menuMusic_;
    std::unique_ptr<PreviewPlayer> player_;
    std::unique_ptr<MenuEditor> menuEditor_;
    std::unique_ptr<MenuPictureFeed> menuFeed_; // before the menu control goes
    QStackedWidget* pages_ = nullptr;
    AddPhotosPage* addPhotosPage_ = nullptr;
    SlideEditCommands* slideEditCommands_ = nullptr;
    MenuPage* menuPage_ = nullptr;
    BurnPage* burnPage_ = nullptr;
    std::array<QPushButton*, 3> stepButtons_{};
    QWidget* sizeRow_ = nullptr;
    QProgressBar* sizeBar_ = nullptr;
    AddPhotoForm* addPhotoForm_ = nullptr;
};
