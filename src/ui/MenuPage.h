#pragma once
#include <QWidget>

class MenuEditor;
class PlayerPanel;
class PreviewPlayer;
class PreviewScreen;
class Prompter;
class QListView;
class QPushButton;
class QVBoxLayout;
class TAdjustForm;
class TAudioForm;
class TDVDMenu;
class TDVDMenuWidget;
class TProject;
class TTextForm;
class TTextsForm;

// The "Edit Menu" page: the menu at half scale in its preview area (the
// buttons are dragged into place, a double click edits a caption), the menu
// picture list with "<<", "Add Picture" and "Delete Picture", the commands
// "Music", "Text", "Adjust" and "Reset", and a place for the preview
// player's panel. A view over MenuEditor; the slide dialogs of the "Add
// Photos" page are reused for the menu background.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    // The dialogs this page opens, owned by the main window.
    struct Dialogs {
        TAudioForm& audio;
        TTextsForm& texts;
        TAdjustForm& adjust;
    };
    static constexpr QSize kPreviewArea{364, 274};

    MenuPage(MenuEditor& editor, TDVDMenu& menu, TProject& project, Prompter& prompter, Dialogs dialogs,
             QWidget* dialogParent, QWidget* parent);
    ~MenuPage() override;

    TDVDMenuWidget* MenuWidget() const { return menuWidget_; }
    QListView* PictureList() const { return pictureList_; }
    TTextForm& CaptionForm() { return *captionForm_; }
    // The list's selected picture, or -1.
    int SelectedPicture() const;
    // The preview player's panel goes under the menu picture list.
    void setPlayerPanel(QWidget* panel);
    // Adds the player's panel and the album screen, which takes the menu's
    // place while an album plays; the page follows the player's state.
    void AttachPlayer(PreviewPlayer& player);
    // Switched off while the preview player is powered on: every command
    // that edits the menu (the list and its buttons, "Music", "Text",
    // "Adjust", "Reset").
    void setEditingEnabled(bool enabled);

    // The page commands, as their buttons run them.
    void Music();
    void Text();
    void Adjust();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* CommandButton(const QString& caption, const QString& hint);
    QWidget* MakePreviewArea();
    QWidget* MakePictureColumn();
    void SelectPicture(int row);
    void ShowPlayerState();
    void FitPreviewArea();
    bool eventFilter(QObject* watched, QEvent* event) override;

    MenuEditor& editor_;
    TDVDMenu& menu_;
    TProject& project_;
    Dialogs dialogs_;
    TTextForm* captionForm_;
    QWidget* previewArea_ = nullptr;
    TDVDMenuWidget* menuWidget_ = nullptr;
    QListView* pictureList_ = nullptr;
    QVBoxLayout* playerSlot_ = nullptr;
    QList<QWidget*> editingControls_;
    PreviewPlayer* player_ = nullptr;
    PlayerPanel* playerPanel_ = nullptr;
    PreviewScreen* screen_ = nullptr;
};
