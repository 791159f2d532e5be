#include "ui/MenuPage.h"
#include "ui/TDVDMenuWidget.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

MenuPage::MenuPage(TDVDMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu) {
    auto* menuWidget = new TDVDMenuWidget(menu_, this);
    menuWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* hint = new QLabel("Drag the album buttons to where they belong on the disc menu.", this);
    hint->setAlignment(Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(menuWidget);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(hint);
    layout->addStretch(1);
}
