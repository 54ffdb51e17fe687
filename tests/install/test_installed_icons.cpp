// The installed theme icons are the program's window icon, pixel for pixel: the 32 x 32 one
// equal to it, the larger ones with every pixel enlarged to a square block of its one colour.
// KORVELLO_TEST_SHARE names the share/ folder of the installed tree.

#include "support/TestMain.h"

#include <QImage>
#include <QString>
#include <QTest>

namespace {

QImage loadArgb(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QString hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0'));
}

// The first pixel of `scaled` that differs from the `icon` pixel whose block it lies in, or "".
QString firstStrayPixel(const QImage& scaled, const QImage& icon)
{
    const int block = scaled.width() / icon.width();
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb wanted = icon.pixel(x / block, y / block);
            if (scaled.pixel(x, y) != wanted)
                return QStringLiteral("pixel (%1, %2) is %3, not %4 as icon pixel (%5, %6)")
                    .arg(x)
                    .arg(y)
                    .arg(hex(scaled.pixel(x, y)), hex(wanted))
                    .arg(x / block)
                    .arg(y / block);
        }
    return {};
}

} // namespace

class InstalledIcons : public QObject {
    Q_OBJECT

private slots:
    void blocksOfTheWindowIcon_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {32, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }

    void blocksOfTheWindowIcon()
    {
        QFETCH(int, size);
        const QImage icon = loadArgb(QStringLiteral(":/pictures/icon.xpm"));
        QCOMPARE(icon.size(), QSize(32, 32));

        const QString share = qEnvironmentVariable("KORVELLO_TEST_SHARE");
        QVERIFY2(!share.isEmpty(), "KORVELLO_TEST_SHARE names no installed share/ folder");
        const QString path =
            QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png")
                .arg(share, QString::number(size), QStringLiteral(KORVELLO_APP_ID));
        const QImage installed = loadArgb(path);
        QVERIFY2(!installed.isNull(), qPrintable(path + QStringLiteral(" does not load")));
        QCOMPARE(installed.size(), QSize(size, size));
        const QString stray = firstStrayPixel(installed, icon);
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
    }
};

KORVELLO_TEST_MAIN(InstalledIcons)
#include "test_installed_icons.moc"
