// Korventa: natal charts computed, listed, drawn and interpreted.
#include <QApplication>

#include "app/application.h"
#include "app/mainwindow.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    // Every window is ended by the main window's exit path.
    QApplication::setQuitOnLastWindowClosed(false);
    korventa::Application app;
    korventa::MainWindow window(app);
    if (!window.Load(QCoreApplication::applicationDirPath().toStdString())) return 1;
    return qtApp.exec();
}
