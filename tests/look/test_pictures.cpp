// The pictures the program draws from its pip tables: at 1x the committed XPM files pixel for
// pixel, and the window icon offered at every scale a desktop uses.

#include "platform/controls/Pictures.h"
#include "support/Faces.h"
#include "support/TestMain.h"

#include <QIcon>
#include <QtTest>

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void drawnAtOneAreTheFiles_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 7; ++i)
            QTest::addRow("%s", pictures::All[static_cast<std::size_t>(i)].name.data()) << i;
    }
    void drawnAtOneAreTheFiles()
    {
        QFETCH(int, index);
        const pictures::Picture& picture = pictures::All[static_cast<std::size_t>(index)];
        const QString file =
            QStringLiteral(":/pictures/%1.xpm").arg(QLatin1String(picture.name.data()));
        QCOMPARE(platform::pictureNamed(file), &picture);
        const QImage drawn = platform::drawPicture(picture, 1);
        QCOMPARE(drawn, QImage(file).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(drawn, faces::image(index));
    }

    // At a whole scale every picture pixel is a square block, as a magnified bitmap would be.
    void wholeScalesAreBlocks()
    {
        for (int scale : {2, 3})
            for (int i = 0; i < 7; ++i) {
                const QImage drawn =
                    platform::drawPicture(pictures::All[static_cast<std::size_t>(i)], scale);
                QCOMPARE(drawn, faces::image(i).scaled(32 * scale, 32 * scale));
            }
    }

    void windowIconAtEveryScale()
    {
        const QIcon icon = platform::windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes, (QList<QSize>{{32, 32}, {40, 40}, {48, 48}, {56, 56}, {64, 64}, {96, 96}}));
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32),
                 faces::image(6));
        QCOMPARE(icon.pixmap(QSize(40, 40)).toImage().convertToFormat(QImage::Format_RGB32),
                 platform::drawPicture(*platform::pictureNamed(u"icon"), 1.25));
    }
};

KORVELLO_TEST_MAIN(PicturesTest)
#include "test_pictures.moc"
