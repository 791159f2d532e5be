#include "ui/BurnPage.h"
#include <QVBoxLayout>

BurnPage::BurnPage(TForm1& window, QWidget* parent) : QWidget(parent), window_(window) {
    new QVBoxLayout(this);
}

void BurnPage::SelectExportType(int) {}
