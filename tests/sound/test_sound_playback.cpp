// sndPlaySoundA against a real sound server: the tests run under tools/with-pulse, whose null
// sink's monitor lets them hear what was played.

#include "platform/sound/DefaultTone.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WaveLoader.h"
#include "sound/SoundTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace soundtest;
using platform::SND_ASYNC;
using platform::SND_SYNC;
using platform::sndPlaySoundA;

class SoundPlaybackTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    fs::path startFolder;
    fs::path folder() const { return fs::path(temp.path().toStdString()); }
    fs::path tone(const std::string& name, const Tone& tone)
    {
        const fs::path file = folder() / name;
        if (!writeTone(file, tone))
            qFatal("cannot write %s", file.c_str());
        return file;
    }
    fs::path tone(const std::string& name, double seconds, double hz = Tone{}.hz)
    {
        Tone fixture;
        fixture.seconds = seconds;
        fixture.hz = hz;
        return tone(name, fixture);
    }

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void playedFileReachesTheSink_data();
    void playedFileReachesTheSink();
    void synchronousCallLastsTheSoundsLength_data();
    void synchronousCallLastsTheSoundsLength();
    void asynchronousCallReturnsAtOnceAndPlaysOn();
    void soundStartedAsTheIdleStreamIsCorkedIsHeard();
    void newCallCutsTheSoundStillPlaying_data();
    void newCallCutsTheSoundStillPlaying();
    void stopSoundSilences();
    void workingDirectoryComesBeforeTheSoundFolder();
    void unplayableFilesPlayTheDefaultTone_data();
    void unplayableFilesPlayTheDefaultTone();
    void namesThatAreNotBareAreRefused_data();
    void namesThatAreNotBareAreRefused();
    void sinkHearsTheCallsInsteadOfTheServer();
    void mixersSeeTheGameByItsDesktopId();
};

void SoundPlaybackTest::initTestCase()
{
    QVERIFY(qEnvironmentVariableIsSet("PULSE_SERVER")); // run under tools/with-pulse
    QVERIFY(temp.isValid());
    startFolder = fs::current_path();
    // The fixtures' folder is the working directory, the first place a name is looked up in.
    fs::current_path(folder());
}

void SoundPlaybackTest::cleanup()
{
    platform::stopSound();
}

void SoundPlaybackTest::cleanupTestCase()
{
    fs::current_path(startFolder);
}

void SoundPlaybackTest::playedFileReachesTheSink_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("seconds");
    // Each row needs another stream format than the one before.
    QTest::newRow("mono 44.1 kHz") << 44100 << 1 << 440.0 << 0.3;
    QTest::newRow("stereo 48 kHz") << 48000 << 2 << 660.0 << 0.3;
    // More than goes out in the first write: the rest follows as the server asks for it.
    QTest::newRow("eight channels, two seconds") << 48000 << 8 << 330.0 << 2.0;
    QTest::newRow("mono 44.1 kHz again") << 44100 << 1 << 550.0 << 0.3;
}

void SoundPlaybackTest::playedFileReachesTheSink()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, hz);
    QFETCH(double, seconds);
    Tone fixture;
    fixture.rate = rate;
    fixture.channels = channels;
    fixture.hz = hz;
    fixture.seconds = seconds;
    tone("reaches.wav", fixture);

    MonitorRecorder monitor;
    QVERIFY(monitor.recording());
    QVERIFY(sndPlaySoundA("reaches.wav", SND_SYNC));
    const Heard heard = monitor.stop();
    if (heard.silentInside > 0)
        qInfo("%.3f s of silence inside the sound: the stream ran short", heard.silentInside);
    QVERIFY2(std::abs(heard.peak - fixture.amplitude) < 0.1,
             qPrintable(QString::number(heard.peak)));
    QVERIFY2(std::abs(heard.seconds - fixture.seconds) < 0.05,
             qPrintable(QString::number(heard.seconds)));
    QVERIFY2(std::abs(heard.hz - hz) < 0.05 * hz, qPrintable(QString::number(heard.hz)));
}

void SoundPlaybackTest::synchronousCallLastsTheSoundsLength_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("a count-up click's length") << 0.06;
    QTest::newRow("a third of a second") << 0.3;
    QTest::newRow("a second") << 1.0;
}

void SoundPlaybackTest::synchronousCallLastsTheSoundsLength()
{
    QFETCH(double, seconds);
    tone("length.wav", seconds);
    for (int i = 0; i < 3; ++i) {
        const SyncPlay play = playSynchronously("length.wav");
        QVERIFY(play.reached);
        QVERIFY2(lastedTheSound(play.ms, seconds), qPrintable(QString::number(play.ms)));
    }
}

void SoundPlaybackTest::asynchronousCallReturnsAtOnceAndPlaysOn()
{
    tone("async.wav", 1.0);
    MonitorRecorder monitor;
    const double ms = millisecondsOf([] { sndPlaySoundA("async.wav", SND_ASYNC); });
    const Heard heard = monitor.stop(std::chrono::milliseconds(1300));
    // A call that played the sound through would last its second; how soon it returns is for the
    // sound benchmark.
    QVERIFY2(ms < 500, qPrintable(QString::number(ms)));
    QVERIFY2(std::abs(heard.seconds - 1.0) < 0.05, qPrintable(QString::number(heard.seconds)));
}

// A stream left idle for a second is corked; a sound started around that moment (a roll's cue a
// second after the settlement's last click) must still be heard. A sound started just after the
// cork goes out on a new stream, which a loaded machine can be slow to start: the recording
// waits well past that, for what is looked for is a stream left silent, not a late one (how
// late the latest cue was is told).
void SoundPlaybackTest::soundStartedAsTheIdleStreamIsCorkedIsHeard()
{
    tone("click.wav", 0.06);
    tone("cue.wav", 0.2, 660);
    MonitorRecorder::Clock::duration latest{};
    for (int pause = 994; pause <= 1030; pause += 3) {
        MonitorRecorder monitor;
        QVERIFY(monitor.recording());
        playSynchronously("click.wav");
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        const auto call = MonitorRecorder::Clock::now();
        sndPlaySoundA("cue.wav", SND_ASYNC);
        monitor.stop(std::chrono::milliseconds(2500));
        const auto heard = monitor.firstHeardAfter(call);
        QVERIFY2(heard.has_value(),
                 qPrintable(QStringLiteral("nothing heard after a pause of %1 ms").arg(pause)));
        latest = std::max(latest, *heard - call);
    }
    qInfo("the latest cue was heard %lld ms after its call",
          qlonglong(std::chrono::duration_cast<std::chrono::milliseconds>(latest).count()));
}

void SoundPlaybackTest::newCallCutsTheSoundStillPlaying_data()
{
    QTest::addColumn<unsigned>("secondFlags");
    QTest::newRow("synchronous after asynchronous") << SND_SYNC;
    QTest::newRow("asynchronous after asynchronous") << SND_ASYNC;
}

void SoundPlaybackTest::newCallCutsTheSoundStillPlaying()
{
    QFETCH(unsigned, secondFlags);
    tone("first.wav", 1.5, 440);
    tone("second.wav", 0.2, 880);

    MonitorRecorder monitor;
    sndPlaySoundA("first.wav", SND_ASYNC);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sndPlaySoundA("second.wav", secondFlags);
    const Heard heard = monitor.stop(std::chrono::milliseconds(1600));
    // Uncut, the first sound alone would be heard for 1.5 s.
    QVERIFY2(heard.seconds > 0.35 && heard.seconds < 0.55,
             qPrintable(QString::number(heard.seconds)));
    // Had both been mixed, the peak would rise above either tone's.
    QVERIFY2(heard.peak < 0.6, qPrintable(QString::number(heard.peak)));
}

void SoundPlaybackTest::stopSoundSilences()
{
    tone("stopped.wav", 1.5);
    MonitorRecorder monitor;
    sndPlaySoundA("stopped.wav", SND_ASYNC);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    platform::stopSound();
    const Heard heard = monitor.stop(std::chrono::milliseconds(1600));
    QVERIFY2(heard.seconds > 0.15 && heard.seconds < 0.35,
             qPrintable(QString::number(heard.seconds)));
}

void SoundPlaybackTest::workingDirectoryComesBeforeTheSoundFolder()
{
    // The fanfare is only in the program's sound folder: it plays from there, its full length.
    const auto fanfare = platform::loadWave(fs::path(KORVELLO_BUILD_SOUND_DIR) / "Tada.wav");
    QVERIFY(fanfare);
    SyncPlay play = playSynchronously("Tada.wav");
    QVERIFY(play.reached);
    QVERIFY2(lastedTheSound(play.ms, secondsOf(*fanfare)), qPrintable(QString::number(play.ms)));

    // A file of that name in the working directory is played in its place.
    constexpr double shorter = 0.4;
    const fs::path own = tone("Tada.wav", shorter);
    play = playSynchronously("Tada.wav");
    fs::remove(own);
    QVERIFY(play.reached);
    QVERIFY2(lastedTheSound(play.ms, shorter), qPrintable(QString::number(play.ms)));
}

void SoundPlaybackTest::unplayableFilesPlayTheDefaultTone_data()
{
    QTest::addColumn<Broken>("broken");
    QTest::newRow("missing") << Broken::Missing;
    QTest::newRow("corrupt: not a wave") << Broken::NotAWave;
    QTest::newRow("corrupt: truncated header") << Broken::TruncatedHeader;
    QTest::newRow("no frames") << Broken::ZeroFrames;
    QTest::newRow("a directory with that name") << Broken::Directory;
}

void SoundPlaybackTest::unplayableFilesPlayTheDefaultTone()
{
    QFETCH(Broken, broken);
    const std::string name = "unplayable-" + std::string(QTest::currentDataTag()) + ".wav";
    QVERIFY(makeBroken(folder() / name, broken));

    MonitorRecorder monitor;
    const SyncPlay play = playSynchronously(name);
    const Heard heard = monitor.stop();
    QVERIFY(play.reached);
    QVERIFY2(lastedTheSound(play.ms, secondsOf(*platform::defaultTone())),
             qPrintable(QString::number(play.ms)));
    QVERIFY2(heard.peak > 0.2, qPrintable(QString::number(heard.peak)));
}

void SoundPlaybackTest::namesThatAreNotBareAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // Each would reach a real sound if it were looked up as a path.
    QTest::newRow("subfolder") << "sub/refused.wav";
    QTest::newRow("parent") << "../" + QString::fromStdString(folder().filename()) + "/refused.wav";
    QTest::newRow("absolute") << QString::fromStdString(folder() / "refused.wav");
    QTest::newRow("empty") << "";
    QTest::newRow("dot dot") << "..";
}

void SoundPlaybackTest::namesThatAreNotBareAreRefused()
{
    QFETCH(QString, name);
    Tone fixture;
    tone("refused.wav", fixture);
    fs::create_directories(folder() / "sub");
    tone("sub/refused.wav", fixture);

    MonitorRecorder monitor;
    const SyncPlay play = playSynchronously(name.toStdString());
    const Heard heard = monitor.stop();
    QVERIFY(!play.reached);
    QVERIFY2(play.ms < 50, qPrintable(QString::number(play.ms)));
    QVERIFY2(heard.peak < 0.01, qPrintable(QString::number(heard.peak)));
}

void SoundPlaybackTest::sinkHearsTheCallsInsteadOfTheServer()
{
    std::vector<std::pair<std::string, unsigned>> calls;
    platform::setSoundSink([&](std::string_view name, unsigned flags) {
        calls.emplace_back(std::string(name), flags);
    });
    MonitorRecorder monitor;
    const double ms = millisecondsOf([] {
        sndPlaySoundA("Tada.wav", SND_SYNC);
        sndPlaySoundA("A_icon.wav", SND_ASYNC);
    });
    platform::setSoundSink({});
    const Heard heard = monitor.stop();
    const std::vector<std::pair<std::string, unsigned>> expected = {{"Tada.wav", SND_SYNC},
                                                                    {"A_icon.wav", SND_ASYNC}};
    QCOMPARE(calls, expected);
    QVERIFY2(ms < 50, qPrintable(QString::number(ms)));
    QVERIFY2(heard.peak < 0.01, qPrintable(QString::number(heard.peak)));
}

void SoundPlaybackTest::mixersSeeTheGameByItsDesktopId()
{
    tone("mixer.wav", 1.0);
    sndPlaySoundA("mixer.wav", SND_ASYNC);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // What a desktop's sound settings read: the server's own list of playing streams.
    QProcess pactl;
    pactl.start("pactl", {"list", "sink-inputs"});
    QVERIFY(pactl.waitForFinished(5000) && pactl.exitCode() == 0);
    const QString listed = QString::fromUtf8(pactl.readAllStandardOutput());
    QString game;
    for (const QString& input : listed.split("Sink Input #"))
        if (input.contains(QStringLiteral("application.name = \"Korvello\"")))
            game = input;
    QVERIFY2(!game.isEmpty(), qPrintable(listed));
    auto property = [&](const char* key) {
        const QRegularExpression line(QStringLiteral("\\b%1 = \"([^\"]*)\"").arg(key));
        return line.match(game).captured(1);
    };
    QCOMPARE(property("application.id"), QStringLiteral(KORVELLO_APP_ID));
    QCOMPARE(property("application.icon_name"), QStringLiteral(KORVELLO_APP_ID));
    QCOMPARE(property("media.role"), QStringLiteral("game"));
}

QTEST_GUILESS_MAIN(SoundPlaybackTest)
#include "test_sound_playback.moc"
