// Centring a window on the screen from its outer size, unrounded; a window larger than the screen
// keeps its top-left on the screen's, where its title bar can be reached.

#include "app/Module.h"
#include "platform/controls/Form.h"
#include "support/TestMain.h"

#include <algorithm>
#include <cmath>
#include <QScreen>
#include <QtTest>

class CenterFormTest : public QObject {
    Q_OBJECT
private slots:
    void centresFromTheOuterSize_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("the board") << 10200.0 << 6360.0;
        QTest::newRow("odd pixel difference") << 1515.0 << 435.0;
        QTest::newRow("larger than the screen") << 30000.0 << 24000.0;
        QTest::newRow("wider only") << 30000.0 << 6360.0;
        QTest::newRow("taller only") << 10200.0 << 24000.0;
    }
    void centresFromTheOuterSize()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        platform::Form form(QStringLiteral("Centred"), width, height, platform::CloseBox::Unloads);
        CenterForm(form);

        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // The window lands on the pixel nearest to half the difference, or on the edge when larger.
        const double left = std::max(0.0, (screen.width() * 15.0 - width) / 2 / 15);
        const double top = std::max(0.0, (screen.height() * 15.0 - height) / 2 / 15);
        QCOMPARE(form.pos(),
                 QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))));
        QCOMPARE(form.Left(), std::lround(left) * 15.0);
    }

    void leavesTheScreenSizeOnlyToTheScreen()
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(platform::ScreenWidth(), screen.width() * 15.0);
        QCOMPARE(platform::ScreenHeight(), screen.height() * 15.0);
    }
};

KORVELLO_TEST_MAIN(CenterFormTest)
#include "test_center_form.moc"
