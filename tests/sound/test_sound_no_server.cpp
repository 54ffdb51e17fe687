// The game without a sound server, and a server that goes away and comes back: synchronous
// calls keep their sound's length so the count-up keeps its pace, asynchronous calls return at
// once, a connection is tried at most about once a second, and stderr gets one line in all.
// Runs under tools/with-pulse, whose server (PulseAudio or PipeWire) stands for the one that is
// killed and comes back.

#include "platform/sound/DefaultTone.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WaveLoader.h"
#include "sound/SoundTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using namespace soundtest;
using platform::SND_ASYNC;
using platform::sndPlaySoundA;

namespace {
// A socket where something broken listens: it accepts every connection and either hangs up at
// once or never says a word. It counts the connections.
class BrokenServer {
public:
    enum Answer { HangsUp, NeverAnswers };
    BrokenServer(const fs::path& path, Answer answer)
    {
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0)
            qFatal("cannot listen on %s", path.c_str());
        worker = std::thread([this, answer] {
            for (int client; (client = ::accept(listener, nullptr, nullptr)) >= 0;) {
                ++connections;
                if (answer == HangsUp)
                    ::close(client);
                else
                    held.push_back(client);
            }
        });
    }
    ~BrokenServer()
    {
        ::shutdown(listener, SHUT_RDWR); // ends the blocking accept
        worker.join();
        ::close(listener);
        for (int client : held)
            ::close(client);
    }
    std::atomic<int> connections{0};

private:
    int listener = -1;
    std::vector<int> held;
    std::thread worker;
};

} // namespace

class SoundNoServerTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    fs::path startFolder;
    QByteArray liveServer;
    qint64 serverPid = 0;
    // Starts the killed server again (tools/with-pulse's restart) and learns its pid.
    bool restartServer();
    int savedStderr = -1;
    fs::path stderrFile;

    fs::path folder() const { return fs::path(temp.path().toStdString()); }
    // Plays `name` synchronously and checks that the call lasted the sound's `seconds`.
    bool playFor(const std::string& name, double seconds)
    {
        const SyncPlay play = playSynchronously(name);
        if (!lastedTheSound(play.ms, seconds))
            QTest::qFail(qPrintable(QString("%1 lasted %2 ms").arg(name.c_str()).arg(play.ms)),
                         __FILE__, __LINE__);
        return play.reached;
    }
    // Whether the beep, played synchronously for its length, reached the server's sink.
    bool beepIsHeard()
    {
        MonitorRecorder monitor;
        const bool reached = playFor("beep.wav", 0.1);
        return reached && monitor.stop().peak > 0.3;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void synchronousCallsKeepTheirLength_data();
    void synchronousCallsKeepTheirLength();
    void asynchronousCallsReturnAtOnce();
    void connectionIsTriedAtMostAboutOnceASecond();
    void serverThatNeverAnswersCostsNoTime();
    void reconnectsWhenTheServerIsBack();
    void keepsThePaceWhenTheServerGoesAway();
    void saidSoOnceOnStderr();
};

void SoundNoServerTest::initTestCase()
{
    liveServer = qgetenv("PULSE_SERVER");
    serverPid = qEnvironmentVariable("KORVELLO_PULSE_PID").toLongLong();
    QVERIFY(!liveServer.isEmpty() && serverPid > 0); // run under tools/with-pulse
    QVERIFY(temp.isValid());
    qputenv("PULSE_SERVER", "unix:" + QByteArray((folder() / "no-server").c_str()));
    startFolder = fs::current_path();
    fs::current_path(folder());
    Tone beep;
    beep.seconds = 0.1;
    QVERIFY(writeTone("beep.wav", beep));
    beep.seconds = 1.0;
    QVERIFY(writeTone("long.wav", beep));

    // Everything the player says goes to a file of its own, read at the end.
    std::fflush(stderr);
    stderrFile = folder() / "stderr.txt";
    savedStderr = ::dup(STDERR_FILENO);
    const int capture = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(capture >= 0);
    ::dup2(capture, STDERR_FILENO);
    ::close(capture);
}

void SoundNoServerTest::cleanupTestCase()
{
    platform::stopSound();
    std::fflush(stderr);
    if (savedStderr >= 0)
        ::dup2(savedStderr, STDERR_FILENO);
    fs::current_path(startFolder);
}

void SoundNoServerTest::synchronousCallsKeepTheirLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");
    const auto click = platform::loadWave(fs::path(KORVELLO_BUILD_SOUND_DIR) / "Chick.wav");
    QVERIFY(click);
    QTest::newRow("a tenth of a second") << QStringLiteral("beep.wav") << 0.1;
    QTest::newRow("the count-up click") << QStringLiteral("Chick.wav") << secondsOf(*click);
    QTest::newRow("a missing file: the default tone")
        << QStringLiteral("missing.wav") << secondsOf(*platform::defaultTone());
}

void SoundNoServerTest::synchronousCallsKeepTheirLength()
{
    QFETCH(QString, name);
    QFETCH(double, seconds);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(!playFor(name.toStdString(), seconds));
        if (QTest::currentTestFailed())
            return;
    }
}

void SoundNoServerTest::asynchronousCallsReturnAtOnce()
{
    for (int i = 0; i < 20; ++i) {
        const double ms = millisecondsOf([] { QVERIFY(!sndPlaySoundA("long.wav", SND_ASYNC)); });
        QVERIFY2(ms < 50, qPrintable(QString::number(ms)));
    }
}

void SoundNoServerTest::connectionIsTriedAtMostAboutOnceASecond()
{
    BrokenServer server(folder() / "hangs-up", BrokenServer::HangsUp);
    qputenv("PULSE_SERVER", "unix:" + QByteArray((folder() / "hangs-up").c_str()));
    // Twenty clicks of a count-up: 2 s of sound, where one attempt per click would make 20.
    for (int i = 0; i < 20 && !QTest::currentTestFailed(); ++i)
        QVERIFY(!playFor("beep.wav", 0.1));
    QVERIFY2(server.connections >= 1 && server.connections <= 3,
             qPrintable(QString::number(server.connections)));
}

void SoundNoServerTest::serverThatNeverAnswersCostsNoTime()
{
    BrokenServer server(folder() / "silent", BrokenServer::NeverAnswers);
    qputenv("PULSE_SERVER", "unix:" + QByteArray((folder() / "silent").c_str()));
    for (int i = 0; i < 20 && !QTest::currentTestFailed(); ++i)
        QVERIFY(!playFor("beep.wav", 0.1));
    QVERIFY(server.connections >= 1);
}

bool SoundNoServerTest::restartServer()
{
    serverPid = restartSoundServer();
    return serverPid > 0;
}

void SoundNoServerTest::reconnectsWhenTheServerIsBack()
{
    qputenv("PULSE_SERVER", liveServer);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    QVERIFY(beepIsHeard());
}

void SoundNoServerTest::keepsThePaceWhenTheServerGoesAway()
{
    // The server is killed in the middle of a synchronous second.
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(pid_t(serverPid), SIGKILL);
    });
    playFor("long.wav", 1.0);
    killer.join();
    for (int i = 0; i < 5 && !QTest::currentTestFailed(); ++i)
        QVERIFY(!playFor("beep.wav", 0.1));

    // Started again: within a second or so the player is on it.
    QVERIFY(restartServer());
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    QVERIFY(beepIsHeard());
}

void SoundNoServerTest::saidSoOnceOnStderr()
{
    std::fflush(stderr);
    std::ostringstream said;
    said << std::ifstream(stderrFile).rdbuf();
    QCOMPARE(QString::fromStdString(said.str()),
             QStringLiteral("korvello: no sound server; playing silently\n"));
}

QTEST_GUILESS_MAIN(SoundNoServerTest)
#include "test_sound_no_server.moc"
