#include "app/StartUp.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return StartUp::Run(QApplication::arguments().mid(1));
}
