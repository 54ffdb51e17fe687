// The board at every scale a desktop offers, set by QT_SCALE_FACTOR or by Xft.dpi as GNOME and
// KDE set it: each row starts the board in a process of its own on this test's X server and
// reads what the server holds. Every pip of a face is one pixel pattern of the design's size times
// the scale, the same face is pixel for pixel the same in both rows, the highlight lines and the
// pictures stand on whole device pixels at the same distance on every face, and no label cuts
// its text.

#include "support/Faces.h"

#include <cmath>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

namespace {

constexpr QRgb Yellow = 0xFFFFFF00;

struct Report {
    double scale = 0;
    std::vector<QRect> boxes; // logical, in the window
    struct Text {
        QString name;
        QRect place;
        QRect ink; // device pixels in the window
    };
    std::vector<Text> texts;
};

Report readReport(const QString& path)
{
    Report r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    while (!file.atEnd()) {
        const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split(' ');
        if (f.value(0) == QLatin1String("scale"))
            r.scale = f.value(1).toDouble();
        else if (f.value(0) == QLatin1String("box") && f.size() == 6)
            r.boxes.push_back(QRect(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()));
        else if (f.value(0) == QLatin1String("text") && f.size() == 10)
            r.texts.push_back({f[1], QRect(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()),
                               QRect(f[6].toInt(), f[7].toInt(), f[8].toInt(), f[9].toInt())});
    }
    return r;
}

int nearest(double v)
{
    return static_cast<int>(std::lround(v));
}

// A logical rectangle in device pixels, each edge to the nearest.
QRect device(const QRect& r, double s)
{
    return QRect(
        QPoint(nearest(r.left() * s), nearest(r.top() * s)),
        QPoint(nearest((r.left() + r.width()) * s) - 1, nearest((r.top() + r.height()) * s) - 1));
}

// The pips inside `area`: connected pixels of `colour`, each as its own mask and bounding box.
struct Pip {
    QRect box;
    QImage mask;
};
std::vector<Pip> pipsIn(const QImage& image, const QRect& area, QRgb colour)
{
    std::vector<Pip> pips;
    std::vector<bool> seen(static_cast<std::size_t>(area.width() * area.height()));
    const auto index = [&](QPoint p) {
        return static_cast<std::size_t>((p.y() - area.top()) * area.width() + p.x() - area.left());
    };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index({x, y})] || image.pixel(x, y) != colour)
                continue;
            std::vector<QPoint> todo{{x, y}}, all;
            seen[index({x, y})] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                all.push_back(p);
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (area.contains(q) && !seen[index(q)] && image.pixel(q) == colour) {
                        seen[index(q)] = true;
                        todo.push_back(q);
                    }
                }
            }
            QRect box;
            for (QPoint p : all)
                box |= QRect(p, QSize(1, 1));
            QImage mask(box.size(), QImage::Format_RGB32);
            mask.fill(0);
            for (QPoint p : all)
                mask.setPixel(p - box.topLeft(), 0xFFFFFFFF);
            pips.push_back({box, mask});
        }
    return pips;
}

// The ink of the text in `area`: pixels that are not the label's ground (its top-left pixel).
QRect inkIn(const QImage& image, const QRect& area)
{
    const QRgb ground = image.pixel(area.topLeft());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != ground)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class LookScalesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QImage shown;
    Report report;

    // The scale from Qt's own factor, and from the desktop's font resolution.
    static void scales()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("scale");
        for (const char* factor : {"1", "1.25", "1.5", "1.75", "2", "3"})
            QTest::addRow("QT_SCALE_FACTOR %s", factor)
                << "QT_SCALE_FACTOR" << factor << QString::fromLatin1(factor).toDouble();
        for (int dpi : {120, 144, 168, 192})
            QTest::addRow("Xft.dpi %d", dpi) << "Xft.dpi" << QString::number(dpi) << dpi / 96.0;
    }
private slots:
    void init()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(double, scale);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (variable == QLatin1String("Xft.dpi")) {
            QProcess xrdb;
            xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-merge")});
            xrdb.waitForStarted();
            xrdb.write(QStringLiteral("Xft.dpi: %1\n").arg(value).toLatin1());
            xrdb.closeWriteChannel();
            QVERIFY(xrdb.waitForFinished(10000) && xrdb.exitCode() == 0);
        } else {
            env.insert(variable, value);
        }
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::ForwardedChannels);
        probe.start(QStringLiteral(KORVELLO_LOOK_PROBE), {dir.path()});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        if (variable == QLatin1String("Xft.dpi"))
            QProcess::execute(QStringLiteral("xrdb"), {QStringLiteral("-remove")});
        shown =
            QImage(dir.filePath(QStringLiteral("board.png"))).convertToFormat(QImage::Format_RGB32);
        report = readReport(dir.filePath(QStringLiteral("report.txt")));
        QCOMPARE(report.scale, scale);
        QCOMPARE(report.boxes.size(), std::size_t{12});
        QCOMPARE(shown.size(), QSize(nearest(680 * scale), nearest(424 * scale)));
    }

    void pipsAreOnePatternOfTheScaledSize_data() { scales(); }
    void pipsAreOnePatternOfTheScaledSize()
    {
        QFETCH(double, scale);
        for (int i = 0; i < 12; ++i) {
            const int v = i % 6;
            const faces::Picture design = faces::picture(v);
            const std::vector<Pip> pips =
                pipsIn(shown, device(report.boxes[i], scale), design.colour);
            const QString what = QStringLiteral("die %1 face %2").arg(i / 6 + 1).arg(v + 1);
            QCOMPARE(pips.size(), design.boxes.size());
            int designWidth = 0;
            for (auto [first, last] : *design.pip)
                designWidth = std::max(designWidth, last + 1);
            const int designHeight = static_cast<int>(design.pip->size());
            for (const Pip& pip : pips) {
                QVERIFY2(pip.mask == pips[0].mask, qPrintable(what + ": pips drawn differently"));
                QVERIFY2(std::abs(pip.box.width() - designWidth * scale) <= 1 &&
                             std::abs(pip.box.height() - designHeight * scale) <= 1,
                         qPrintable(what + QStringLiteral(": pip %1 x %2")
                                               .arg(pip.box.width())
                                               .arg(pip.box.height())));
                if (designWidth > designHeight) // the large pip stays wider than high
                    QVERIFY2(pip.box.width() > pip.box.height(), qPrintable(what + ": not oval"));
            }
        }
    }

    // Pixel for pixel, the boxes of one face in the two rows, frame included.
    void sameFaceAlikeOnBothDice_data() { scales(); }
    void sameFaceAlikeOnBothDice()
    {
        QFETCH(double, scale);
        for (int v = 0; v < 6; ++v) {
            const QRect top = device(report.boxes[v], scale),
                        bottom = device(report.boxes[6 + v], scale);
            QCOMPARE(top.size(), bottom.size());
            QVERIFY2(shown.copy(top) == shown.copy(bottom),
                     qPrintable(QStringLiteral("face %1").arg(v + 1)));
        }
    }

    // The highlight's bands are solid and of one thickness, and lie as far from every box on every
    // side; between band and box only the ground shows, nothing blended.
    void highlightLinesMeetThePicturesAtWholePixels_data() { scales(); }
    void highlightLinesMeetThePicturesAtWholePixels()
    {
        QFETCH(double, scale);
        std::set<std::vector<int>> layouts;
        for (int i = 0; i < 12; ++i) {
            const QRect box = device(report.boxes[i], scale);
            const QRect around = box.adjusted(-nearest(8 * scale), -nearest(8 * scale),
                                              nearest(8 * scale), nearest(8 * scale));
            QRect ring;
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    if (shown.pixel(x, y) == Yellow)
                        ring |= QRect(x, y, 1, 1);
            const QString what = QStringLiteral("box %1").arg(i);
            QVERIFY2(!ring.isEmpty(), qPrintable(what));
            // Band thickness along each side, at the side's middle.
            const auto run = [&](QPoint from, QPoint step) {
                int n = 0;
                for (QPoint p = from; shown.pixel(p) == Yellow; p += step)
                    ++n;
                return n;
            };
            const int midX = box.center().x(), midY = box.center().y();
            const int top = run({midX, ring.top()}, {0, 1}),
                      bottom = run({midX, ring.bottom()}, {0, -1});
            const int left = run({ring.left(), midY}, {1, 0}),
                      right = run({ring.right(), midY}, {-1, 0});
            for (int band : {top, bottom, left, right})
                QVERIFY2(std::abs(band - 3 * scale) <= 1,
                         qPrintable(what + QStringLiteral(": band %1").arg(band)));
            QCOMPARE(top, bottom);
            QCOMPARE(left, right);
            // Solid: every pixel of each band yellow.
            for (int x = ring.left(); x <= ring.right(); ++x)
                for (int d = 0; d < top; ++d)
                    QVERIFY(shown.pixel(x, ring.top() + d) == Yellow &&
                            shown.pixel(x, ring.bottom() - d) == Yellow);
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int d = 0; d < left; ++d)
                    QVERIFY(shown.pixel(ring.left() + d, y) == Yellow &&
                            shown.pixel(ring.right() - d, y) == Yellow);
            // Between the band and the box, the ground alone.
            const QRgb ground = shown.pixel(ring.left() + left, midY);
            const QRect inner = ring.adjusted(left, top, -right, -bottom);
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x)
                    if (!box.contains(x, y))
                        QVERIFY2(
                            shown.pixel(x, y) == ground,
                            qPrintable(
                                what +
                                QStringLiteral(": (%1, %2) between band and box").arg(x).arg(y)));
            layouts.insert({box.left() - ring.left(), box.top() - ring.top(),
                            ring.right() - box.right(), ring.bottom() - box.bottom(), box.width(),
                            box.height()});
        }
        QCOMPARE(layouts.size(), std::size_t{1});
    }

    // Each label shows all the ink its text has when nothing cuts it, and where it has it.
    void noTextIsClipped_data() { scales(); }
    void noTextIsClipped()
    {
        QFETCH(double, scale);
        QVERIFY(report.texts.size() >= 20);
        for (const Report::Text& text : report.texts) {
            const QRect area = device(text.place, scale) & shown.rect();
            const QRect ink = inkIn(shown, area);
            const auto show = [](const QRect& r) {
                return QStringLiteral("(%1, %2) %3 x %4")
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height());
            };
            QVERIFY2(ink == text.ink,
                     qPrintable(text.name + ": " + show(ink) + " of " + show(text.ink)));
        }
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    LookScalesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_look_scales.moc"
