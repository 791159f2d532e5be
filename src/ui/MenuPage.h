#pragma once
#include <QWidget>

class TDVDMenu;

// The "Edit Menu" page: the menu control at half scale, where the buttons
// are dragged into place.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    MenuPage(TDVDMenu& menu, QWidget* parent);

private:
    TDVDMenu& menu_;
};
