// The game's own sounds, as the build synthesises them into the build tree's sound folder:
// there, of the lengths the game's pace needs, audible, and free of clicks at their ends.

#include "platform/sound/WaveLoader.h"
#include "sound/SoundTestSupport.h"

#include <QTest>

#include <algorithm>

namespace fs = std::filesystem;

class SoundAssetsTest : public QObject {
    Q_OBJECT

private slots:
    void gameSound_data();
    void gameSound();
};

void SoundAssetsTest::gameSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("roll cue") << "A_icon.wav" << 0.15 << 0.25;
    QTest::newRow("fanfare for two ones") << "Tada.wav" << 1.3 << 1.7;
    QTest::newRow("chime for a double") << "Canbe.wav" << 0.8 << 1.2;
    QTest::newRow("falling tone for no prize") << "Down.wav" << 0.8 << 1.2;
    // 100 of them make the count-up of the big prize: 5 to 8 seconds.
    QTest::newRow("count-up click") << "Chick.wav" << 0.05 << 0.08;
}

void SoundAssetsTest::gameSound()
{
    QFETCH(QString, name);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const fs::path file = fs::path(KORVELLO_BUILD_SOUND_DIR) / name.toStdString();
    QVERIFY2(fs::is_regular_file(file), file.c_str());

    SF_INFO info{};
    SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
    QVERIFY(opened);
    sf_close(opened);
    QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);

    const auto pcm = platform::loadWave(file);
    QVERIFY(pcm);
    const double seconds = std::chrono::duration<double>(pcm->length()).count();
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));
    const auto heard = soundtest::analyse(pcm->samples, pcm->rate);
    QVERIFY2(heard.peak > 0.3 && heard.peak < 0.99, qPrintable(QString::number(heard.peak)));
    // Loud for most of its length, not a blip followed by silence...
    QVERIFY(heard.seconds > 0.4 * seconds);
    // ...and starting from and fading to silence, where a jump would click.
    auto quiet = [](auto begin, auto end) {
        return std::all_of(begin, end, [](float s) { return std::abs(s) < 0.02f; });
    };
    QCOMPARE(pcm->samples.front(), 0.0f);
    QVERIFY(quiet(pcm->samples.begin(), pcm->samples.begin() + pcm->rate / 10000));
    QVERIFY(quiet(pcm->samples.end() - pcm->rate / 1000, pcm->samples.end()));
}

QTEST_GUILESS_MAIN(SoundAssetsTest)
#include "test_sound_assets.moc"
