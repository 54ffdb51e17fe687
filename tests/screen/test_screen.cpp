// What reaches a real X server: the die's face right after Stop, and the labels that a
// settlement repaints at once while its sounds hold the program.

#include "app/Module.h"
#include "support/BoardFixture.h"
#include "support/HangBound.h"
#include "support/OnScreen.h"
#include "support/TestMain.h"

#include <QScreen>
#include <QtTest>

namespace {
// What the widget draws now.
QImage rendered(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Handles events for one display frame and a little more, as the roll's pumping would.
void pumpForAFrame()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 40)
        QCoreApplication::processEvents();
}
} // namespace

class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init() { PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")}; }

    void faceOnScreenAfterStopIsTheStoredValue()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        auto& row = f.form.controls().get<platform::Frame>("Frame1", 0);
        for (int face : {2, 5, 0}) {
            f.roll(f.board().currentPlayer(), {4, 1, face});
            QCOMPARE(f.board().diceValue(0), face);
            // The last change reaches the screen, within a frame when the machine has time;
            // a loaded one may take longer.
            QVERIFY(QTest::qWaitFor([&row] { return onScreen(row) == rendered(row); },
                                    support::hangBoundMs(10000)));
            f.roll(2 + f.board().currentPlayer(), {3});
        }
    }

    // While the settlement holds the program in its sounds, the screen shows the message, the
    // stopped face of die 1 and the score grown by 50 before each click.
    void settlementRepaintsShowWhileItsSoundsPlay()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        auto& status = f.label("Status");
        auto& score = f.label("Score", 0);
        auto& row1 = f.form.controls().get<platform::Frame>("Frame2");
        int checked = 0;
        f.onSound = [&](const BoardFixture::SoundCall& call) {
            if (call.name == "Canbe.wav") {
                QCOMPARE(onScreen(status), rendered(status));
                QCOMPARE(onScreen(row1), rendered(row1));
                ++checked;
            }
            if (call.name == "Chick.wav") {
                QCOMPARE(onScreen(score), rendered(score));
                QCOMPARE(onScreen(status), rendered(status));
                ++checked;
            }
        };
        f.roll(0, {3});
        pumpForAFrame();
        f.roll(2, {5, 1, 3}); // two fours: 20 clicks
        QCOMPARE(checked, 21);
    }
};

KORVELLO_TEST_MAIN(ScreenTest)
#include "test_screen.moc"
