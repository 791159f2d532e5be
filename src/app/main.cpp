#include "app/StartUp.h"
#include "core/ProcessMemory.h"
#include "ui/AppLook.h"
#include <QApplication>

int main(int argc, char** argv) {
    ProcessMemory::ReturnLargeBlocksToTheSystem();
    QApplication application(argc, argv);
    ApplyAppLook(application);
    return StartUp::Run(QApplication::arguments().mid(1));
}
