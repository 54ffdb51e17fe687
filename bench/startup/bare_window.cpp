// The floor for the start-up figures: a bare Qt Widgets program showing one window of the given
// client size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(argc > 2 ? atoi(argv[1]) : 680, argc > 2 ? atoi(argv[2]) : 424);
    window.show();
    return app.exec();
}
