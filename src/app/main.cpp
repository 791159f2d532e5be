#include "ui/TForm1.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quendra DVD Slideshow");
    TForm1 window;
    window.show();
    return QApplication::exec();
}
