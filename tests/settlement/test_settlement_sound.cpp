// A settlement with real sound, against a private sound server (tools/with-pulse, PulseAudio or
// PipeWire) that is killed or frozen while the settlement plays: the count-up keeps the pace of
// its click, the settlement its length, and once the server is back (started again, or thawed)
// the next turn is heard on the sink.

#include "app/Module.h"
#include "platform/sound/WaveLoader.h"
#include "sound/SoundTestSupport.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <QtTest>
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

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double lengthMs(const char* name)
{
    const auto sound = platform::loadWave(
        (QCoreApplication::applicationDirPath() + "/../share/korvello/sounds/" + name)
            .toStdString());
    return sound ? ms(sound->length()) : 0;
}

enum class Trouble { Killed, Frozen };
} // namespace

Q_DECLARE_METATYPE(Trouble)

class SettlementSoundTest : public QObject {
    Q_OBJECT

    qint64 serverPid = 0;
    // Starts the killed server again and learns its pid; false when it did not come back.
    bool restartServer()
    {
        serverPid = soundtest::restartSoundServer();
        return serverPid > 0;
    }

private slots:
    void initTestCase()
    {
        serverPid = qEnvironmentVariable("KORVELLO_PULSE_PID").toLongLong();
        QVERIFY2(serverPid > 0, "run under tools/with-pulse");
        QVERIFY(lengthMs("Chick.wav") > 0 && lengthMs("Canbe.wav") > 0);
        PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")};
    }

    void settlementKeepsItsPaceWhileTheServerFails_data()
    {
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<int>("afterClicks"); // -1: as die 1 stops, before the chime
        QTest::newRow("killed mid count-up") << Trouble::Killed << 10;
        QTest::newRow("frozen mid count-up") << Trouble::Frozen << 10;
        QTest::newRow("frozen before the chime") << Trouble::Frozen << -1;
    }

    void settlementKeepsItsPaceWhileTheServerFails()
    {
        QFETCH(Trouble, trouble);
        QFETCH(int, afterClicks);
        const double clickMs = lengthMs("Chick.wav");
        const double settlementMs = lengthMs("Canbe.wav") + 20 * clickMs;
        const int signal = trouble == Trouble::Killed ? SIGKILL : SIGSTOP;

        BoardFixture f;
        platform::setSoundSink({}); // the real player from here on
        PaintTimes paints;

        // Two fives pay 1000: the chime, then 20 clicks.
        f.roll(f.board().currentPlayer(), {4});
        f.label("Score", f.board().currentPlayer()).installEventFilter(&paints);
        const auto troubleAfter =
            afterClicks < 0
                ? std::chrono::milliseconds(0)
                : std::chrono::milliseconds(int(lengthMs("Canbe.wav") + afterClicks * clickMs));
        std::thread troubleMaker;
        Clock::time_point settling;
        f.roll(2 + f.board().currentPlayer(), {4}, -1, [&] {
            settling = Clock::now();
            if (afterClicks < 0)
                ::kill(pid_t(serverPid), signal);
            else
                troubleMaker = std::thread([&] {
                    std::this_thread::sleep_for(troubleAfter);
                    ::kill(pid_t(serverPid), signal);
                });
        });
        const double took = ms(Clock::now() - settling);
        if (troubleMaker.joinable())
            troubleMaker.join();

        QCOMPARE(paints.times.size(), std::size_t(20));
        std::vector<double> gaps;
        for (std::size_t i = 1; i < paints.times.size(); ++i)
            gaps.push_back(ms(paints.times[i] - paints.times[i - 1]));
        // Before and after the trouble every click takes about its length: no gap is much
        // shorter, the clicks after it are not much longer, and the whole settlement is not.
        const double shortest = *std::min_element(gaps.begin(), gaps.end());
        QVERIFY2(shortest > clickMs * 0.8,
                 qPrintable(QStringLiteral("a click of %1 ms").arg(shortest)));
        std::vector<double> late(gaps.end() - 8, gaps.end());
        std::sort(late.begin(), late.end());
        QVERIFY2(
            late[late.size() / 2] < clickMs * 2,
            qPrintable(
                QStringLiteral("clicks of %1 ms after the trouble").arg(late[late.size() / 2])));
        QVERIFY2(took >= settlementMs * 0.95 && took <= settlementMs * 1.25 + 600,
                 qPrintable(QStringLiteral("the settlement took %1 ms for %2 ms of sound")
                                .arg(took)
                                .arg(settlementMs)));

        // The server comes back, and the next turn is heard, at its pace.
        if (trouble == Trouble::Killed) {
            QVERIFY(restartServer());
            std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // the player's retry
        } else {
            ::kill(pid_t(serverPid), SIGCONT);
            // What the frozen server was last given is stale: it must not play once it thaws.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            soundtest::MonitorRecorder quiet;
            QVERIFY(quiet.recording());
            const double stalePeak = quiet.stop(std::chrono::milliseconds(400)).peak;
            QVERIFY2(stalePeak < 0.05,
                     qPrintable(QStringLiteral("stale sound at %1").arg(stalePeak)));
        }
        soundtest::MonitorRecorder monitor;
        QVERIFY(monitor.recording());
        const Clock::time_point before = Clock::now();
        f.turn(2, 2);
        const double nextTook = ms(Clock::now() - before);
        const soundtest::Heard heard = monitor.stop();
        QVERIFY2(heard.peak > 0.3, qPrintable(QString::number(heard.peak)));
        QVERIFY2(nextTook >= settlementMs * 0.95 && nextTook <= settlementMs * 1.25 + 600,
                 qPrintable(QString::number(nextTook)));
    }
};

KORVELLO_TEST_MAIN(SettlementSoundTest)
#include "test_settlement_sound.moc"
