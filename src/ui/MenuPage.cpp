#include "ui/MenuPage.h"
#include "ui/TDVDMenuWidget.h"
#include <QHBoxLayout>

MenuPage::MenuPage(TDVDMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu) {
    auto* layout = new QHBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(new TDVDMenuWidget(menu_, this));
    layout->addStretch(1);
}
