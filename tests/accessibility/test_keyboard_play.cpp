// The whole game with Tab and Space alone, keys going where the window system sends them (to
// the window, which hands them to its focus): names typed, Start, OK, then a full turn for each
// player, Stop pressed by Space while the die rolls. Every Tab lands where the windows' focus
// orders say, disabled buttons skipped.

#include "app/Module.h"
#include "app/Program.h"
#include "platform/program/Random.h"
#include "platform/sound/Sound.h"
#include "support/TestMain.h"

#include <QtTest>
#include <vector>

using platform::CommandButton;
using platform::Label;

namespace {

QWindow* focusWindow()
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        qFatal("no window has the keyboard");
    return window;
}

void key(Qt::Key code)
{
    QTest::keyClick(focusWindow(), code);
}

// One key per character, each carrying its text, as a keyboard or input method sends it.
void type(const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, focusWindow(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

QString nameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return widget->objectName();
}

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

    // The board's focus order; Tab goes to the next one that is enabled, after the last to the
    // first.
    static std::vector<QWidget*> boardOrder(MainForm& board)
    {
        const auto& c = board.controls();
        const auto picture = [&](int i) { return &c.get<QWidget>("DaisA", i); };
        const auto button = [&](int i) { return &c.get<QWidget>("StartStopButton", i); };
        return {&c.get<QWidget>("ExitButton"),
                picture(5),
                picture(4),
                picture(3),
                picture(2),
                picture(1),
                button(0),
                picture(0),
                button(1),
                button(3),
                button(2),
                picture(6),
                picture(7),
                picture(8),
                picture(9),
                picture(10),
                picture(11),
                &c.get<QWidget>("Command1")};
    }

    // Presses Tab until `target` has the focus, checking that every Tab lands on the next enabled
    // control of `order`.
    static void tabTo(const std::vector<QWidget*>& order, QWidget* target)
    {
        for (std::size_t presses = 0; presses <= order.size(); ++presses) {
            QWidget* at = QApplication::focusWidget();
            if (at == target)
                return;
            const auto here = std::find(order.begin(), order.end(), at);
            QVERIFY2(here != order.end(), qPrintable("focus on " + nameOf(at)));
            std::size_t next = static_cast<std::size_t>(here - order.begin());
            do
                next = (next + 1) % order.size();
            while (!order[next]->isEnabled());
            key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[next]);
        }
        QFAIL("Tab never reached the control");
    }

private slots:
    void init()
    {
        PlayerName = {};
        platform::setSoundSink([](std::string_view, unsigned) {});
    }
    void cleanup()
    {
        platform::setSoundSink({});
        platform::setRandomSource({});
    }

    void theWholeGameByTabAndSpace()
    {
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowActive(&*p.startUp));
        type(QStringLiteral("Ann"));
        key(Qt::Key_Tab);
        type(QStringLiteral("ベン"));
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &p.startUp->Start());
        key(Qt::Key_Space);

        QVERIFY(QTest::qWaitForWindowActive(&*p.orientation));
        QCOMPARE(QApplication::focusWidget(), &p.orientation->OK());
        key(Qt::Key_Space);

        MainForm& board = *p.mainForm;
        QVERIFY(QTest::qWaitForWindowActive(&board));
        const auto& c = board.controls();
        QCOMPARE(QApplication::focusWidget(), &c.get<QWidget>("ExitButton"));
        QCOMPARE(c.get<Label>("Status").Caption(), QStringLiteral("Ann さんの番です."));

        // Each die shows `face` from its first pass; at that pass Space is pressed once more.
        // Should the Space not stop the roll, the roll is ended by a click so that the test fails
        // at once.
        int face = 0;
        bool stopSent = false;
        QString spaceMissed;
        CommandButton* rolling = nullptr;
        platform::setRandomSource([&] {
            if (!std::exchange(stopSent, true))
                QTimer::singleShot(0, [&] {
                    key(Qt::Key_Space);
                    if (board.boardState().rolling()) {
                        spaceMissed = "the Space went to " + nameOf(QApplication::focusWidget());
                        rolling->click();
                    }
                });
            return (static_cast<float>(face) + 0.5f) / 6.0f;
        });
        const std::vector<QWidget*> order = boardOrder(board);
        const auto roll = [&](int d, int p, int value) {
            auto& button = c.get<CommandButton>("StartStopButton", d * 2 + p);
            tabTo(order, &button);
            face = value;
            stopSent = false;
            rolling = &button;
            key(Qt::Key_Space); // the roll runs inside this press, and Space stops it
            QVERIFY(stopSent);
            QVERIFY2(spaceMissed.isEmpty(), qPrintable(spaceMissed));
            QVERIFY(!board.boardState().rolling());
            QCOMPARE(board.boardState().diceValue(d), value);
        };

        roll(0, 0, 3);
        roll(1, 0, 3); // two fours
        QCOMPARE(c.get<Label>("Score", 0).Caption(), QStringLiteral(" 10700"));
        QCOMPARE(c.get<Label>("Trial", 1).Caption(), QStringLiteral(" 1"));
        QCOMPARE(c.get<Label>("Status").Caption(), QStringLiteral("ベン さんの番です."));

        roll(0, 1, 5);
        roll(1, 1, 1);
        QCOMPARE(c.get<Label>("Score", 1).Caption(), QStringLiteral(" 9700"));
        QCOMPARE(c.get<Label>("Trial", 3).Caption(), QStringLiteral(" 1"));
        QCOMPARE(c.get<Label>("Status").Caption(), QStringLiteral("Ann さんの番です."));
        QVERIFY(c.get<CommandButton>("StartStopButton", 0).isEnabled());
        if (QTest::currentTestFailed())
            return;
        tabTo(order, &c.get<QWidget>("StartStopButton", 0)); // the next turn is a Tab away
    }
};

KORVELLO_TEST_MAIN(KeyboardPlayTest)
#include "test_keyboard_play.moc"
