// Korventa: natal charts computed, listed, drawn and interpreted.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Korventa - "));
    window.resize(640, 80);
    window.show();
    return app.exec();
}
