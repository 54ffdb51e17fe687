// Shows the board at whatever scale its environment sets (QT_SCALE_FACTOR, Xft.dpi), with every
// highlight line shown, and writes what the X server holds of it and where its controls stand:
//   look_probe DIR  ->  DIR/board.png (the window's client area, device pixels) and DIR/report.txt:
//   "scale S", then "box I X Y W H" for each picture box and "text NAME X Y W H INK" for
//   each label (logical pixels in the window; INK X Y W H: where its text has ink when nothing
//   cuts it, device pixels in the window).

#include "app/Module.h"
#include "platform/program/Application.h"
#include "support/BoardFixture.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextStream>

namespace {

// Where the label's text has ink in the window, in device pixels, when it is drawn as the label
// draws it but with nothing around to cut it.
QRect unclippedInk(const QLabel& label, const QWidget& window, qreal scale)
{
    QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        const QRect inside = label.contentsRect();
        painter.translate(label.mapTo(&window, inside.topLeft()));
        painter.drawText(QRect(QPoint(0, 0), inside.size()),
                         static_cast<int>(label.alignment()) | Qt::TextDontClip, label.text());
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFFFFFFFF)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    if (argc != 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    PlayerName = {QStringLiteral("Ann"), QStringLiteral("ぼぶ")};
    BoardFixture f;
    if (!QTest::qWaitForWindowExposed(&f.form))
        return 3;
    for (const char* name : {"Line1", "Line2", "Line3", "Line4"})
        for (int i = 0; i < 12; ++i)
            f.line(name, i).setVisible(true);
    platform::PaintThrottle::of(f.form).flushNow();
    f.form.repaint();
    QTest::qWait(200);

    const QImage shown =
        f.form.screen()->grabWindow(f.form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    if (!shown.save(dir + QStringLiteral("/board.png")))
        return 4;
    QFile file(dir + QStringLiteral("/report.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 5;
    QTextStream out(&file);
    const qreal scale = f.form.devicePixelRatioF();
    out << "scale " << scale << "\n";
    for (int i = 0; i < 12; ++i) {
        const QWidget& box = f.form.controls().get<QWidget>("DaisA", i);
        const QPoint at = box.mapTo(&f.form, QPoint(0, 0));
        out << "box " << i << ' ' << at.x() << ' ' << at.y() << ' ' << box.width() << ' '
            << box.height() << "\n";
    }
    for (const QLabel* label : f.form.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&f.form) || label->text().isEmpty())
            continue;
        const QPoint at = label->mapTo(&f.form, QPoint(0, 0));
        const QRect ink = unclippedInk(*label, f.form, scale);
        const QString name = label->objectName().isEmpty() ? label->text() : label->objectName();
        out << "text " << QString(name).replace(' ', '_') << ' ' << at.x() << ' ' << at.y() << ' '
            << label->width() << ' ' << label->height() << ' ' << ink.x() << ' ' << ink.y() << ' '
            << ink.width() << ' ' << ink.height() << "\n";
    }
    return 0;
}
