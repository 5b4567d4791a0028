// The yardstick of the start-up benchmark: an empty Qt window of the main
// window's size, reporting its first paint the way Quotano does.
#include <QApplication>
#include <QWidget>

#include "app/Startmarke.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(690, 478);
    meldeErstesBild(window);
    window.show();
    return application.exec();
}
