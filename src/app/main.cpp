#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Kelvaro");
    window.setFixedSize(884, 753);
    window.show();
    return app.exec();
}
