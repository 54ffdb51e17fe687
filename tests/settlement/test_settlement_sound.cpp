// A settlement with real sound, against a private PulseAudio server that is killed in the middle
// of the count-up: the count-up keeps the pace of its click, and the game goes on, silent.

#include "app/Module.h"
#include "board/NumberText.h"
#include "platform/sound/WaveLoader.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <QtTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

using Clock = std::chrono::steady_clock;

namespace {
// Times at which a label was painted: the count-up repaints the score before every click.
class PaintTimes : public QObject {
public:
    std::vector<Clock::time_point> times;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(Clock::now());
        return false;
    }
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
} // namespace

class SettlementSoundTest : public QObject {
    Q_OBJECT
private slots:
    void countUpKeepsItsPaceWhenTheServerDies()
    {
        const QByteArray pid = qgetenv("KORVELLO_PULSE_PID");
        QVERIFY2(!pid.isEmpty(), "run under tools/with-pulse");
        const auto click = platform::loadWave(
            (QCoreApplication::applicationDirPath() + "/../share/korvello/sounds/Chick.wav").toStdString());
        QVERIFY(click);
        const double clickMs = ms(click->length());

        PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")};
        BoardFixture f;
        platform::setSoundSink({}); // the real player from here on
        PaintTimes paints;

        // Two fives pay 1000: the chime, then 20 clicks. The server goes halfway through them.
        const auto chime = platform::loadWave(
            (QCoreApplication::applicationDirPath() + "/../share/korvello/sounds/Canbe.wav").toStdString());
        QVERIFY(chime);
        const auto killAfter = chime->length() + std::chrono::milliseconds(static_cast<int>(clickMs * 10));
        f.roll(0, {4});
        f.label("Score", 0).installEventFilter(&paints); // after the stake has been shown
        std::thread killer;
        f.roll(2, {4}, 2, [&] {
            killer = std::thread([&] {
                std::this_thread::sleep_for(killAfter);
                ::kill(pid.toInt(), SIGKILL);
            });
        });
        killer.join();

        QCOMPARE(f.caption("Score", 0), QStringLiteral(" 10700"));
        QCOMPARE(f.caption("Trial", 1), QStringLiteral(" 1"));
        QCOMPARE(paints.times.size(), std::size_t(20));
        std::vector<double> gaps;
        for (std::size_t i = 1; i < paints.times.size(); ++i)
            gaps.push_back(ms(paints.times[i] - paints.times[i - 1]));
        // Before and after the kill every click takes about its length: no gap is much shorter,
        // and the count-up as a whole is not faster.
        const double shortest = *std::min_element(gaps.begin(), gaps.end());
        QVERIFY2(shortest > clickMs * 0.8, qPrintable(QStringLiteral("a click of %1 ms").arg(shortest)));
        std::vector<double> late(gaps.end() - 8, gaps.end());
        std::sort(late.begin(), late.end());
        QVERIFY2(late[late.size() / 2] < clickMs * 2, qPrintable(QStringLiteral("clicks of %1 ms after the server went").arg(late[late.size() / 2])));

        // The game goes on, silent, at the same pace.
        const Clock::time_point before = Clock::now();
        f.turn(1, 1);
        const double took = ms(Clock::now() - before);
        QCOMPARE(f.caption("Score", 1), QStringLiteral(" 10700"));
        QVERIFY2(took > ms(chime->length()) + 20 * clickMs * 0.8, qPrintable(QString::number(took)));
    }
};

KORVELLO_TEST_MAIN(SettlementSoundTest)
#include "test_settlement_sound.moc"
