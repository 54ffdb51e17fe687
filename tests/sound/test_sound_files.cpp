// Finding and decoding the game's wave files, without a sound server: which names are looked
// up where, every encoding libsndfile reads, broken files, and the limit on what is held.

#include "platform/sound/SoundCache.h"
#include "platform/sound/SoundLookup.h"
#include "platform/sound/WaveLoader.h"
#include "sound/SoundTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace soundtest;

// Checks how wave files are looked up, decoded and cached by calling the platform functions
// directly, with nothing played. QtTest runs the private slots in the order declared, and a slot
// with a _data twin once for every row that twin adds. Fixtures go to disk first, then through
// findSoundFile, loadWave or SoundCache, and analyse measures the samples of the encoding test.
// The slots share one temporary folder, except lookupOrder, which makes two of its own, so a new
// test needs file names that no other uses.
class SoundFilesTest : public QObject {
    Q_OBJECT

public:
    enum class Holds { Nothing, File, Directory };
    // Registers the enum with Qt's meta-object system, so that addColumn and QFETCH can carry it
    // in a data row.
    Q_ENUM(Holds)

private:
    // Lives as long as the test object, so fixtures pile up across slots and rows and are removed
    // together at the end.
    QTemporaryDir temp;
    fs::path folder() const { return fs::path(temp.path().toStdString()); }

private slots:
    void bareNames_data();
    void bareNames();
    void lookupOrder_data();
    void lookupOrder();
    void pathsAreNeverLookedUp();
    void searchFoldersAreWorkingDirectoryThenProgramFolder();
    void decodesEveryEncoding_data();
    void decodesEveryEncoding();
    void brokenFiles_data();
    void brokenFiles();
    void hugeFileIsCutAtTheLimitWithoutBoundlessMemory();
    void cacheDecodesOnceAndNoticesChanges();
    void cacheStaysWithinItsBudget();
};

void SoundFilesTest::bareNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("bare");
    QTest::newRow("game sound") << QByteArray("A_icon.wav") << true;
    // Starts with two dots but is not the name "..", so a check on the prefix alone would refuse
    // it wrongly.
    QTest::newRow("leading dots") << QByteArray("..wav") << true;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("dot") << QByteArray(".") << false;
    QTest::newRow("dot dot") << QByteArray("..") << false;
    QTest::newRow("subfolder") << QByteArray("sounds/Tada.wav") << false;
    QTest::newRow("absolute") << QByteArray("/tmp/Tada.wav") << false;
    QTest::newRow("parent") << QByteArray("../Tada.wav") << false;
    QTest::newRow("trailing slash") << QByteArray("Tada.wav/") << false;
    QTest::newRow("backslash path") << QByteArray("sounds\\Tada.wav") << false;
    // The explicit length, 8 + 1 + 2 = 11, keeps what follows the NUL; without it QByteArray would
    // stop there and hold the bare name Tada.wav.
    QTest::newRow("embedded NUL") << QByteArray("Tada.wav\0/x", 11) << false;
}

void SoundFilesTest::bareNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, bare);
    QCOMPARE(platform::isBareFileName(std::string_view(name.constData(), name.size())), bare);
}

void SoundFilesTest::lookupOrder_data()
{
    QTest::addColumn<Holds>("first");  // what the first folder holds under the name
    QTest::addColumn<Holds>("second"); // what the second folder holds
    QTest::addColumn<int>("found");    // the folder it is found in, -1 for none
    QTest::newRow("only in the second") << Holds::Nothing << Holds::File << 1;
    QTest::newRow("in both: the first wins") << Holds::File << Holds::File << 0;
    QTest::newRow("a directory is no sound") << Holds::Directory << Holds::File << 1;
    QTest::newRow("in neither") << Holds::Nothing << Holds::Nothing << -1;
    QTest::newRow("only a directory") << Holds::Directory << Holds::Nothing << -1;
}

void SoundFilesTest::lookupOrder()
{
    QFETCH(Holds, first);
    QFETCH(Holds, second);
    QFETCH(int, found);
    // New folders for each row, so nothing an earlier row put under the name can be found by a
    // later one.
    QTemporaryDir a, b;
    const std::vector<fs::path> folders = {a.path().toStdString(), b.path().toStdString()};
    for (std::size_t i = 0; i < 2; ++i) {
        const Holds holds = i == 0 ? first : second;
        if (holds == Holds::File)
            QVERIFY(writeTone(folders[i] / "Tada.wav"));
        else if (holds == Holds::Directory)
            fs::create_directory(folders[i] / "Tada.wav");
    }
    const auto file = platform::findSoundFile("Tada.wav", folders);
    // Compared before the index is used: once this holds, a found file means that `found` is 0 or
    // 1, never -1.
    QCOMPARE(file.has_value(), found >= 0);
    if (file)
        QCOMPARE(*file, folders[std::size_t(found)] / "Tada.wav");
}

void SoundFilesTest::pathsAreNeverLookedUp()
{
    fs::create_directories(folder() / "sub");
    QVERIFY(writeTone(folder() / "sub" / "Tada.wav"));
    // The file exists at exactly this place below the search folder, so simply joining folder and
    // name would find it; only refusing the name gives nothing.
    QVERIFY(!platform::findSoundFile("sub/Tada.wav", {folder()}));
    QVERIFY(!platform::findSoundFile("../" + folder().filename().string() + "/sub/Tada.wav",
                                     {folder() / "sub"}));
}

void SoundFilesTest::searchFoldersAreWorkingDirectoryThenProgramFolder()
{
    const fs::path before = fs::current_path();
    fs::current_path(folder());
    const auto folders = platform::soundSearchFolders();
    // The working directory belongs to the whole process, and a failing check returns from the
    // slot at once, so it is put back before anything is compared.
    fs::current_path(before);
    QCOMPARE(folders.size(), std::size_t(2));
    // The working directory is read at each call, not once.
    QCOMPARE(folders[0], folder());
    // This test runs from the build tree's bin/, beside its share/korvello/sounds.
    QVERIFY(fs::equivalent(folders[1], KORVELLO_BUILD_SOUND_DIR));
}

void SoundFilesTest::decodesEveryEncoding_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("tolerance"); // of the peak, for lossy encodings
    const int wav = SF_FORMAT_WAV;
    // One 8-bit step is 1/128 of full scale, about 0.008, so 0.02 leaves room for two steps of
    // rounding.
    QTest::newRow("8-bit unsigned PCM") << (wav | SF_FORMAT_PCM_U8) << 44100 << 1 << 0.02;
    QTest::newRow("16-bit PCM") << (wav | SF_FORMAT_PCM_16) << 44100 << 1 << 0.01;
    QTest::newRow("24-bit PCM") << (wav | SF_FORMAT_PCM_24) << 44100 << 1 << 0.01;
    QTest::newRow("32-bit PCM") << (wav | SF_FORMAT_PCM_32) << 44100 << 1 << 0.01;
    QTest::newRow("32-bit float") << (wav | SF_FORMAT_FLOAT) << 44100 << 1 << 0.01;
    QTest::newRow("64-bit float") << (wav | SF_FORMAT_DOUBLE) << 44100 << 1 << 0.01;
    QTest::newRow("mu-law") << (wav | SF_FORMAT_ULAW) << 8000 << 1 << 0.03;
    QTest::newRow("A-law") << (wav | SF_FORMAT_ALAW) << 8000 << 1 << 0.03;
    QTest::newRow("IMA ADPCM") << (wav | SF_FORMAT_IMA_ADPCM) << 22050 << 1 << 0.06;
    QTest::newRow("MS ADPCM") << (wav | SF_FORMAT_MS_ADPCM) << 22050 << 1 << 0.06;
    QTest::newRow("stereo 48 kHz extensible")
        << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 48000 << 2 << 0.01;
}

void SoundFilesTest::decodesEveryEncoding()
{
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, tolerance);
    const fs::path file = folder() / "encoded.wav";
    Tone tone;
    tone.format = format;
    tone.rate = rate;
    tone.channels = channels;
    QVERIFY(writeTone(file, tone));

    const auto pcm = platform::loadWave(file);
    QVERIFY(pcm);
    QCOMPARE(pcm->rate, rate);
    QCOMPARE(pcm->channels, channels);
    // ADPCM pads its last block, so the length is allowed a few milliseconds more.
    const double seconds = std::chrono::duration<double>(pcm->length()).count();
    // With the default tone of 0.3 s, lengths from 0.299 s up to just under 0.35 s pass.
    QVERIFY2(seconds >= tone.seconds - 0.001 && seconds < tone.seconds + 0.05,
             qPrintable(QString::number(seconds)));
    // analyse knows nothing of channels and takes one flat run of samples. Stereo at 48 kHz holds
    // 96000 of them per second, so the rate is multiplied by the channels to keep seconds and
    // pitch true.
    const Heard heard = analyse(pcm->samples, rate * channels);
    // The margin is absolute: at amplitude 0.5 and tolerance 0.02, peaks from 0.48 to 0.52 pass.
    QVERIFY2(std::abs(heard.peak - tone.amplitude) <= tolerance,
             qPrintable(QString::number(heard.peak)));
    // The channels carry the same tone and cross zero together, so the pitch shows as it is.
    QVERIFY2(std::abs(heard.hz - tone.hz) < 10, qPrintable(QString::number(heard.hz)));
}

void SoundFilesTest::brokenFiles_data()
{
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<int>("maxFrames"); // 0: refused
    QTest::newRow("empty file") << Broken::Empty << 0;
    QTest::newRow("not a wave at all") << Broken::NotAWave << 0;
    QTest::newRow("truncated header") << Broken::TruncatedHeader << 0;
    QTest::newRow("zero frames") << Broken::ZeroFrames << 0;
    QTest::newRow("header claims 2^31 frames, holds 100") << Broken::LyingHeader << 100;
    QTest::newRow("a directory with that name") << Broken::Directory << 0;
    QTest::newRow("a FIFO with that name") << Broken::Fifo << 0;
}

void SoundFilesTest::brokenFiles()
{
    QFETCH(Broken, broken);
    QFETCH(int, maxFrames);
    // The row's tag is part of the name, so a directory or FIFO left by one row is not in the way
    // of the next.
    const fs::path file = folder() / ("broken-" + std::string(QTest::currentDataTag()) + ".wav");
    QVERIFY(makeBroken(file, broken));

    // A FIFO would block an open that waits for a writer; this must return at once.
    const auto pcm = platform::loadWave(file);
    // A limit of 0 demands a refusal. For the lying header both outcomes pass: no sound at all, or
    // one of no more than the 100 frames really there.
    if (maxFrames == 0)
        QVERIFY(!pcm);
    else if (pcm)
        QVERIFY(pcm->frames() <= maxFrames);
}

void SoundFilesTest::hugeFileIsCutAtTheLimitWithoutBoundlessMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#endif
    // A sparse file that really is as long as its header says: 2^31 frames, 4 GiB of zeros.
    const fs::path file = folder() / "huge.wav";
    // The largest even 32-bit number, so it holds whole 2-byte frames: 4294967294 / 2 =
    // 2147483647.
    const unsigned dataBytes = 0xFFFFFFFEu;
    writeBytes(file, waveHeader(dataBytes));
    // The sum needs the wider type: in 32 bits, 44 + 0xFFFFFFFE would wrap round to 42 and cut
    // into the header.
    fs::resize_file(file, 44 + std::uintmax_t(dataBytes));

    // The memory limit is set in a child process, so that neither the limit nor a death under it
    // touches the remaining tests.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child has to leave through _exit. Returning would run the remaining tests a second time,
    // and a normal end could remove the temporary folder the parent still uses.
    if (child == 0) {
        // Room for the cut sound (30 s: 5 MiB) and much more, but not for what the header claims.
        long pages = 0;
        // The first field of statm is the process's whole address space in pages. The limit counts
        // from there, since what is already mapped counts against RLIMIT_AS too.
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20);
        const rlimit cap{limit, limit};
        ::setrlimit(RLIMIT_AS, &cap);
        const auto pcm = platform::loadWave(file);
        // For 30 s this is 30 * 44100 = 1323000 frames; the cut must fall exactly there.
        const long expected = long(platform::kMaxSoundLength.count()) * 44100;
        ::_exit(pcm && pcm->frames() == expected ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // An exit status means something only after a normal exit, so death by a signal is ruled out
    // first.
    QVERIFY2(WIFEXITED(status), "the loader died under the memory limit");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void SoundFilesTest::cacheDecodesOnceAndNoticesChanges()
{
    // 4 MiB holds both versions of the sound easily, 35280 and 88200 bytes as floats, so running
    // out of budget plays no part here.
    platform::SoundCache cache(std::size_t(4) << 20);
    const fs::path file = folder() / "changing.wav";
    Tone tone;
    tone.seconds = 0.2;
    QVERIFY(writeTone(file, tone));
    const auto first = cache.get(file);
    QVERIFY(first);
    // The same address means the same decoded object. `first` still holds it, so a second decoding
    // could not land at that address by chance.
    QCOMPARE(cache.get(file).get(), first.get());

    // The new tone differs in length, so the file changes in size as well as in content.
    tone.seconds = 0.5;
    QVERIFY(writeTone(file, tone));
    const auto changed = cache.get(file);
    QVERIFY(changed);
    QCOMPARE(changed->frames(), long(0.5 * 44100));

    fs::remove(file);
    // The sound was decoded a moment ago, yet a file that is gone must give nothing rather than
    // the copy held.
    QVERIFY(!cache.get(file));
}

void SoundFilesTest::cacheStaysWithinItsBudget()
{
    // 22050 mono samples of 4 bytes make 88200 bytes, so the budget below is 264600 bytes, room
    // for three such sounds.
    const std::size_t oneSound = std::size_t(0.5 * 44100) * sizeof(float);
    platform::SoundCache cache(3 * oneSound);
    Tone tone;
    tone.seconds = 0.5;
    // Six sounds are twice the budget, so from the fourth on the cache cannot keep them all.
    for (int i = 0; i < 6; ++i) {
        const fs::path file = folder() / ("budget-" + std::to_string(i) + ".wav");
        QVERIFY(writeTone(file, tone));
        const auto pcm = cache.get(file);
        QVERIFY(pcm);
        QVERIFY(cache.bytesHeld() <= 3 * oneSound);
        QCOMPARE(cache.get(file).get(), pcm.get()); // the newest is kept
    }
    // A sound larger than the whole budget is played but not kept.
    const fs::path big = folder() / "big.wav";
    // Two seconds take 352800 bytes, more than the 264600 allowed in all.
    tone.seconds = 2;
    QVERIFY(writeTone(big, tone));
    QVERIFY(cache.get(big));
    QVERIFY(cache.bytesHeld() <= 3 * oneSound);
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(SoundFilesTest)
#include "test_sound_files.moc"
