// Korventa: natal charts computed, listed, drawn and interpreted.
#include <QApplication>

#include "shell/ui/mainwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Every window is ended by the main window's exit path.
    QApplication::setQuitOnLastWindowClosed(false);
    korventa::KORVENTA window;
    if (!window.Form_Load(QCoreApplication::applicationDirPath().toStdString())) return 1;
    return app.exec();
}
