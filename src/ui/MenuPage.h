#pragma once
#include <QWidget>

class PlayerPanel;
class PreviewPlayer;
class PreviewScreen;
class QStackedLayout;
class TDVDMenu;
class TDVDMenuWidget;

// The "Edit Menu" page: the menu control at half scale, where the buttons
// are dragged into place, and the preview player's panel with the screen
// that takes the menu's place while an album plays.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    MenuPage(TDVDMenu& menu, QWidget* parent);

    // Adds the player's panel and album screen; the page follows its state.
    void AttachPlayer(PreviewPlayer& player);
    // The page's editing commands (everything but the menu and the player).
    void setEditingEnabled(bool enabled);

private:
    void ShowPlayerState();

    TDVDMenu& menu_;
    TDVDMenuWidget* menuWidget_ = nullptr;
    PreviewPlayer* player_ = nullptr;
    PlayerPanel* playerPanel_ = nullptr;
    QWidget* menuArea_ = nullptr;
    QStackedLayout* areaPages_ = nullptr;
    PreviewScreen* screen_ = nullptr;
};
