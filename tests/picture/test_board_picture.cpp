// The picture of the board in doc/board.png is what the program draws: taken anew after the same
// turn (tools/picture-board), it matches the committed one to the pixel outside the texts, and
// within what font rendering varies between releases inside them. The comparison itself is tried
// on doctored copies of the picture: what a font may change passes, what a fault changes does not.

#include "PictureMatch.h"
#include "support/TestMain.h"

#include <csignal>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

struct Taken {
    QImage picture;
    QList<QRect> areas;
};

// Takes the picture with the project's tool, as `make picture` does.
Taken takePicture(const QTemporaryDir& dir, const QString& name)
{
    const QString picture = dir.filePath(name + QStringLiteral(".png"));
    const QString areas = dir.filePath(name + QStringLiteral(".txt"));
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    // In a process group of its own, so that a hang ends with its X server and the probe.
    tool.setChildProcessModifier([] { ::setpgid(0, 0); });
    tool.start(QStringLiteral(KORVELLO_PICTURE_BOARD),
               {QStringLiteral(KORVELLO_PICTURE_PROBE), picture, areas});
    Taken taken;
    if (!tool.waitForStarted()) {
        qWarning("picture-board could not be started");
        return taken;
    }
    const auto group = -static_cast<pid_t>(tool.processId());
    if (!tool.waitForFinished(60000)) {
        ::kill(group, SIGTERM);
        if (!tool.waitForFinished(5000))
            ::kill(group, SIGKILL);
        tool.waitForFinished();
        qWarning("picture-board did not finish");
        return taken;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("picture-board failed with status %d", tool.exitCode());
        return taken;
    }
    if (taken.picture.load(picture))
        taken.picture = taken.picture.convertToFormat(QImage::Format_RGB32);
    if (!picture::readAreas(areas, taken.areas))
        taken.areas.clear();
    return taken;
}

bool inAnyArea(const QList<QRect>& areas, const QPoint& p)
{
    return std::any_of(areas.cbegin(), areas.cend(), [&](const QRect& r) { return r.contains(p); });
}

// Ways to doctor a copy of the picture: what fonts of another release might do to a text, and
// what a fault would do.
enum class Doctor {
    LineShaded,
    TextShiftedAPixel,
    TextShaded,
    TextGone,
    TextMoved,
    TextRecoloured,
    TextThinned
};

} // namespace

Q_DECLARE_METATYPE(Doctor)

class BoardPictureTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QImage committed;
    Taken now;

    // The widest text area: the status line.
    QRect statusArea() const
    {
        return *std::max_element(
            now.areas.cbegin(), now.areas.cend(),
            [](const QRect& a, const QRect& b) { return a.width() < b.width(); });
    }

    // The first pixel of `colour` outside every text area.
    QPoint firstOutsideText(QRgb colour) const
    {
        for (int y = 0; y < committed.height(); ++y)
            for (int x = 0; x < committed.width(); ++x)
                if (committed.pixel(x, y) == colour && !inAnyArea(now.areas, {x, y}))
                    return {x, y};
        return {-1, -1};
    }

    QImage doctored(Doctor doctor) const
    {
        QImage image = committed.copy();
        const QRect area = statusArea();
        const picture::Text text = picture::textIn(committed, area);
        auto eachInk = [&](auto&& change) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (text.ink.contains(x, y) && committed.pixel(x, y) != text.background)
                        change(x, y, committed.pixel(x, y));
        };
        auto shifted = [&](int by) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int from = x - by;
                    image.setPixel(x, y,
                                   from < area.left() ? text.background : committed.pixel(from, y));
                }
        };
        switch (doctor) {
        case Doctor::LineShaded: // one pixel of a highlight a shade off
            image.setPixel(firstOutsideText(qRgb(0xFF, 0xFF, 0x00)), qRgb(0xFF, 0xFF, 0xFE));
            break;
        case Doctor::TextShiftedAPixel:
            shifted(1);
            break;
        case Doctor::TextShaded:
            eachInk([&](int x, int y, QRgb c) {
                image.setPixel(x, y,
                               qRgb(std::min(255, qRed(c) + 12), std::min(255, qGreen(c) + 12),
                                    std::min(255, qBlue(c) + 12)));
            });
            break;
        case Doctor::TextGone:
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    image.setPixel(x, y, text.background);
            break;
        case Doctor::TextMoved:
            shifted(area.width() / 8);
            break;
        case Doctor::TextThinned: { // every stroke one dark pixel wide, as bold lost
            const auto dark = [&](int x, int y) {
                return x >= area.left() &&
                       qGray(committed.pixel(x, y)) < qGray(text.background) / 2;
            };
            eachInk([&](int x, int y, QRgb) {
                if (dark(x, y) && dark(x - 1, y))
                    image.setPixel(x, y, text.background);
            });
            break;
        }
        case Doctor::TextRecoloured:
            eachInk([&](int x, int y, QRgb) { image.setPixel(x, y, qRgb(0x00, 0x00, 0xFF)); });
            break;
        }
        return image;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(committed.load(QStringLiteral(KORVELLO_BOARD_PICTURE)), KORVELLO_BOARD_PICTURE);
        committed = committed.convertToFormat(QImage::Format_RGB32);
        now = takePicture(dir, QStringLiteral("now"));
        QVERIFY2(!now.picture.isNull(), "no picture was taken");
        QVERIFY2(now.areas.size() > 10, "the text areas were not written");
    }

    void theBoardLooksAsPictured()
    {
        const QString kept = QDir::current().filePath(QStringLiteral("board-now.png"));
        QFile::remove(kept); // a failed run's picture
        const QStringList faults = picture::differences(committed, now.picture, now.areas);
        if (!faults.isEmpty()) {
            now.picture.save(kept);
            qWarning("the board as drawn now is in %s; `make picture` refreshes doc/board.png",
                     qPrintable(kept));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The tool's promise, on which the committed picture rests: the same turn, the same pixels.
    void theSameTurnGivesTheSamePicture()
    {
        const Taken again = takePicture(dir, QStringLiteral("again"));
        QVERIFY(!again.picture.isNull());
        QCOMPARE(again.areas, now.areas);
        QVERIFY(again.picture == now.picture);
    }

    void theComparisonTellsFontsFromFaults_data()
    {
        QTest::addColumn<Doctor>("doctor");
        QTest::addColumn<bool>("fault");
        QTest::newRow("a highlight's pixel a shade off") << Doctor::LineShaded << true;
        QTest::newRow("text a pixel to the right") << Doctor::TextShiftedAPixel << false;
        QTest::newRow("text a shade lighter") << Doctor::TextShaded << false;
        QTest::newRow("text gone") << Doctor::TextGone << true;
        QTest::newRow("text moved by an eighth of its place") << Doctor::TextMoved << true;
        QTest::newRow("text in another colour") << Doctor::TextRecoloured << true;
        QTest::newRow("text of a lighter weight") << Doctor::TextThinned << true;
    }
    void theComparisonTellsFontsFromFaults()
    {
        QFETCH(Doctor, doctor);
        QFETCH(bool, fault);
        const QStringList faults = picture::differences(committed, doctored(doctor), now.areas);
        QVERIFY2(faults.isEmpty() != fault, qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

KORVELLO_TEST_MAIN(BoardPictureTest)
#include "test_board_picture.moc"
