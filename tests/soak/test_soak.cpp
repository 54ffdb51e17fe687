// Thousands of turns through the real board with the program's own dice and stray input mixed
// in: clicks on disabled buttons, About and OK, Exit answered No (in the middle of rolls too),
// and clicks made while a settlement holds the program. After every turn the board must add up.
// KORVELLO_SOAK_TURNS sets the number of turns (default 10000).

#include "app/Module.h"
#include "board/NumberText.h"
#include "forms/About.h"
#include "forms/MainForm.h"
#include "platform/sound/Sound.h"
#include "support/TestMain.h"

#include <malloc.h>
#include <QMessageBox>
#include <QPixmapCache>
#include <QtTest>
#include <random>

namespace {

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap the game holds: Qt's pixmap cache is emptied first. Qt keeps scaled icons there, up to
// QPixmapCache::cacheLimit() (10 MB by default); Qt 6.8 caches the icon of every exit
// confirmation anew, so over the soak the cache fills towards its limit. That share is Qt's and
// bounded by the limit; the rest is the game's.
std::size_t gameHeapInUse()
{
    const std::size_t withCache = heapInUse();
    QPixmapCache::clear();
    const std::size_t held = heapInUse();
    qInfo("Qt's pixmap cache held %.0f bytes",
          static_cast<double>(withCache) - static_cast<double>(held));
    return held;
}

// Answers No to every exit confirmation, as soon as it shows.
class ExitAnsweredNo : public QObject {
public:
    int asked = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++asked;
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::No)->click(); });
            }
        return false;
    }
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    MainForm* form = nullptr;
    std::mt19937 choices{20261220}; // the test's own choices, not the game's dice
    int strayInputs = 0;

    platform::CommandButton& startStop(int i) const
    {
        return form->controls().get<platform::CommandButton>("StartStopButton", i);
    }
    platform::CommandButton& button(const char* name) const
    {
        return form->controls().get<platform::CommandButton>(name);
    }
    QString caption(const char* name, int index = platform::NoIndex) const
    {
        return form->controls().get<platform::Label>(name, index).Caption();
    }
    int enabledStartStop() const
    {
        int enabled = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (startStop(i).isEnabled())
                enabled = i, ++count;
        return count == 1 ? enabled : -1;
    }
    bool chance(int percent)
    {
        return std::uniform_int_distribution<int>(0, 99)(choices) < percent;
    }

    // One piece of stray input, as a player might give it at any moment.
    void strayInput()
    {
        ++strayInputs;
        switch (std::uniform_int_distribution<int>(0, 2)(choices)) {
        case 0: // a disabled Start/Stop button does nothing
            for (int i = 0; i < 4; ++i)
                if (!startStop(i).isEnabled()) {
                    QTest::mouseClick(&startStop(i), Qt::LeftButton);
                    break;
                }
            break;
        case 1: // About, then OK on the box
            QTest::mouseClick(&button("Command1"), Qt::LeftButton);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* about = qobject_cast<About*>(w); about && about->isVisible())
                    QTest::mouseClick(&about->controls().get<platform::CommandButton>("Command1"),
                                      Qt::LeftButton);
            break;
        case 2: // Exit, answered No
            QTest::mouseClick(&button("ExitButton"), Qt::LeftButton);
            break;
        }
    }

    // A click that waits in the queue while the settlement holds the program.
    void queueClick(QWidget& target)
    {
        const QPoint centre = target.rect().center(), global = target.mapToGlobal(centre);
        QCoreApplication::postEvent(&target,
                                    new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                    Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(&target,
                                    new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                    Qt::LeftButton, Qt::NoButton, {}));
    }

    void checkTheBoardAddsUp(int turn)
    {
        double trials[2];
        for (int p = 0; p < 2; ++p) {
            const double t = readNumber(caption("Trial", p * 3));
            const double h = readNumber(caption("Trial", p * 3 + 1));
            const double b = readNumber(caption("Trial", p * 3 + 2));
            trials[p] = t;
            QVERIFY2(readNumber(caption("Score", p)) == 10000 - 300 * t + 1000 * h + 5000 * b,
                     qPrintable(QStringLiteral("turn %1, player %2: score %3 with %4 / %5 / %6")
                                    .arg(turn)
                                    .arg(p)
                                    .arg(caption("Score", p))
                                    .arg(t)
                                    .arg(h)
                                    .arg(b)));
        }
        QVERIFY(std::abs(trials[0] - trials[1]) <= 1);
        QVERIFY2(enabledStartStop() >= 0, qPrintable(QStringLiteral("turn %1").arg(turn)));
        const int current = form->boardState().currentPlayer();
        QCOMPARE(caption("Status"),
                 PlayerName[static_cast<std::size_t>(current)] + QStringLiteral(" さんの番です."));
    }

private slots:
    void boardAddsUpAfterEveryTurn()
    {
        const int turns = qEnvironmentVariableIsSet("KORVELLO_SOAK_TURNS")
                              ? qEnvironmentVariableIntValue("KORVELLO_SOAK_TURNS")
                              : 10000;
        PlayerName = {QStringLiteral("Alice"), QStringLiteral("ボブ")};
        MainForm board;
        form = &board;
        board.Load();
        board.Show();

        ExitAnsweredNo answerNo;
        qApp->installEventFilter(&answerNo);

        // The player: while a die rolls, waits a few passes, sometimes fumbles, then presses Stop.
        int pumps = 0, stopAfter = 1;
        QTimer player;
        player.setInterval(0);
        QObject::connect(&player, &QTimer::timeout, [&] {
            if (!form->boardState().rolling() || QApplication::activeModalWidget()) {
                pumps = 0;
                return;
            }
            if (++pumps < stopAfter)
                return;
            if (chance(5))
                strayInput();
            const int rolling = enabledStartStop();
            if (rolling >= 0 && form->boardState().rolling())
                QTest::mouseClick(&startStop(rolling), Qt::LeftButton);
            pumps = 0;
            stopAfter = std::uniform_int_distribution<int>(1, 6)(choices);
        });
        player.start();

        // Clicks while a settlement's sounds play, on any of the board's buttons.
        platform::setSoundSink([&](std::string_view name, unsigned flags) {
            if (flags == platform::SND_SYNC && name != "Chick.wav" && chance(20)) {
                const int target = std::uniform_int_distribution<int>(0, 5)(choices);
                queueClick(target < 4 ? static_cast<QWidget&>(startStop(target))
                                      : static_cast<QWidget&>(
                                            button(target == 4 ? "Command1" : "ExitButton")));
            }
        });

        std::size_t heapAfterWarmUp = 0;
        int settled = 0;
        while (settled < turns) {
            if (chance(3))
                strayInput();
            const int next = enabledStartStop();
            QVERIFY2(next >= 0, "exactly one Start/Stop button is enabled between rolls");
            const double before = readNumber(caption("Trial", 0)) + readNumber(caption("Trial", 3));
            QTest::mouseClick(&startStop(next), Qt::LeftButton);
            QCoreApplication::processEvents(); // clicks queued during a settlement land now
            const double after = readNumber(caption("Trial", 0)) + readNumber(caption("Trial", 3));
            if (after == before || form->boardState().diceIndex() != 0 ||
                form->boardState().rolling())
                continue;
            settled = static_cast<int>(after);
            checkTheBoardAddsUp(settled);
            if (QTest::currentTestFailed())
                return;
            if (settled == 1000)
                heapAfterWarmUp = gameHeapInUse();
        }
        player.stop();
        platform::setSoundSink({});
        qApp->removeEventFilter(&answerNo);

        qInfo("%d turns, %d stray inputs, %d exit confirmations answered No", settled, strayInputs,
              answerNo.asked);
        QVERIFY(strayInputs > turns / 50);
        QVERIFY(answerNo.asked > 0);
#if !defined(__SANITIZE_ADDRESS__)
        if (turns >= 1000) {
            const double grown =
                static_cast<double>(gameHeapInUse()) - static_cast<double>(heapAfterWarmUp);
            qInfo("the game's heap grew by %.0f bytes after turn 1000", grown);
            QVERIFY2(grown < 1024 * 1024,
                     qPrintable(QStringLiteral("heap grew by %1 bytes").arg(grown)));
        }
#endif
    }
};

KORVELLO_TEST_MAIN(SoakTest)
#include "test_soak.moc"
