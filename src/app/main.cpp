#include "app/StartUp.h"
#include "ui/AppLook.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ApplyAppLook(application);
    return StartUp::Run(QApplication::arguments().mid(1));
}
