// The floor of any Qt Widgets program: one empty 184 x 184 window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(184, 184);
    window.show();
    return app.exec();
}
