// The floors for the start-up figures: a bare Qt Widgets program showing one window of the given
// client size, empty or with one line of Japanese text (a window with no text never loads a font,
// which no window with text can avoid).
//   startup_bare_window WIDTH HEIGHT [TEXT]

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(argc > 2 ? atoi(argv[1]) : 680, argc > 2 ? atoi(argv[2]) : 424);
    if (argc > 3) {
        auto* label = new QLabel(QString::fromUtf8(argv[3]), &window);
        label->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    }
    window.show();
    return app.exec();
}
