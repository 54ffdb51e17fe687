// The accessibility bus's socket as read from its address, and what the probe makes of a bus
// daemon that answers, hangs up, says nothing or is not there: a daemon of the test's own, in a
// thread of the test, on a socket in a folder of its own. The session bus named to the test is
// not there, so a launcher asked gives no address at once.

#include "platform/accessibility/BusAddress.h"
#include "platform/accessibility/BusProbe.h"
#include "support/HangBound.h"
#include "support/TestMain.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <fcntl.h>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using platform::atspi::BusProbe;

namespace {

enum class Manner { Answers, HangsUp, Silent, AnswersWhenReleased };

// A bus daemon that takes one connection, reads the client's first words and then behaves in its
// `Manner`; it ends, and closes its sockets, with the object.
class FakeDaemon {
public:
    // Listens at `address`, a "unix:path=" or "unix:abstract=" address.
    FakeDaemon(const QString& address, Manner manner) : busAddress(address), manner(manner)
    {
        const std::optional<platform::atspi::UnixSocket> at =
            platform::atspi::socketOf(address.toStdString());
        listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (!at || listening < 0 || pipe2(control, O_CLOEXEC) != 0 ||
            bind(listening, reinterpret_cast<const sockaddr*>(&at->address), at->length) != 0 ||
            listen(listening, 1) != 0)
            qFatal("the test's bus daemon cannot listen at %s", qPrintable(address));
        server = std::thread([this] { serve(); });
    }
    ~FakeDaemon()
    {
        tell('s');
        server.join();
        for (int fd : {listening, control[0], control[1]})
            close(fd);
    }
    FakeDaemon(const FakeDaemon&) = delete;
    FakeDaemon& operator=(const FakeDaemon&) = delete;

    QString address() const { return busAddress; }

    // Whether a client connected and spoke within `ms`.
    bool heardWithin(int ms)
    {
        std::unique_lock lock(mutex);
        return heardChanged.wait_for(lock, std::chrono::milliseconds(ms), [this] { return heard; });
    }

    // An AnswersWhenReleased daemon answers from now on.
    void release() { tell('r'); }

private:
    void tell(char what) { (void)!write(control[1], &what, 1); }

    // Waits for `fd` to be readable; false once the daemon is to stop.
    bool readable(int fd, char awaited = 0)
    {
        for (;;) {
            pollfd fds[2] = {{control[0], POLLIN, 0}, {fd, POLLIN, 0}};
            if (poll(fds, fd >= 0 ? 2 : 1, -1) < 0)
                continue;
            if (fds[0].revents) {
                char told = 0;
                (void)!read(control[0], &told, 1);
                if (told == 's')
                    return false;
                if (told == awaited)
                    return true;
            }
            if (fd >= 0 && fds[1].revents)
                return true;
        }
    }

    void serve()
    {
        if (!readable(listening))
            return;
        const int client = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        if (readable(client)) {
            char hello[256];
            (void)!recv(client, hello, sizeof hello, 0);
            {
                std::lock_guard lock(mutex);
                heard = true;
            }
            heardChanged.notify_all();
            behave(client);
        }
        close(client);
    }

    void behave(int client)
    {
        static const char ok[] = "OK 0123456789abcdef0123456789abcdef\r\n";
        switch (manner) {
        case Manner::Answers:
            (void)!send(client, ok, sizeof ok - 1, MSG_NOSIGNAL);
            break;
        case Manner::HangsUp:
            shutdown(client, SHUT_RDWR);
            break;
        case Manner::Silent:
            break;
        case Manner::AnswersWhenReleased:
            if (!readable(-1, 'r'))
                return;
            (void)!send(client, ok, sizeof ok - 1, MSG_NOSIGNAL);
            break;
        }
        readable(-1); // until the test ends the daemon
    }

    const QString busAddress;
    const Manner manner;
    int listening = -1;
    int control[2] = {-1, -1};
    std::mutex mutex;
    std::condition_variable heardChanged;
    bool heard = false;
    std::thread server;
};

QString nameOf(BusProbe::Answer answer)
{
    switch (answer) {
    case BusProbe::Answer::Pending:
        return QStringLiteral("pending");
    case BusProbe::Answer::Yes:
        return QStringLiteral("yes");
    case BusProbe::Answer::No:
        return QStringLiteral("no");
    }
    return {};
}

std::chrono::steady_clock::time_point inMs(int ms)
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

// An abstract socket's name that no other test run takes.
QString abstractName()
{
    static int made = 0;
    return QStringLiteral("/tmp/korvello-test-bus-%1-%2").arg(getpid()).arg(++made);
}

// Where a probe's address comes from in a row.
enum class Source { Environment, RootWindow, Nowhere };

} // namespace

Q_DECLARE_METATYPE(Manner)
Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(BusProbe::Answer)

class BusProbeTest : public QObject {
    Q_OBJECT
private slots:
    // The socket a D-Bus address names, as the bytes of its name that connect() reads; a null
    // `socket` where the address names no Unix socket the probe can ask.
    void socketOfAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("socket");
        const auto named = [](const char* text, std::size_t size) {
            return QByteArray(text, size);
        };
        const QString longest = QStringLiteral("/") + QString(106, QLatin1Char('a'));
        QTest::newRow("path") << "unix:path=/run/user/1000/at-spi/bus"
                              << named("/run/user/1000/at-spi/bus\0", 26);
        QTest::newRow("abstract, then a guid")
            << "unix:abstract=/tmp/dbus-Xy12,guid=0123abcd" << named("\0/tmp/dbus-Xy12", 15);
        QTest::newRow("path after a guid")
            << "unix:guid=0123abcd,path=/tmp/bus" << named("/tmp/bus\0", 9);
        QTest::newRow("first of two addresses")
            << "unix:path=/tmp/one;unix:path=/tmp/two" << named("/tmp/one\0", 9);
        QTest::newRow("escaped bytes") << "unix:path=/tmp/a%20b%2c" << named("/tmp/a b,\0", 10);
        QTest::newRow("longest path that fits")
            << QStringLiteral("unix:path=") + longest << (longest.toLatin1() + '\0');
        QTest::newRow("path a byte too long")
            << QStringLiteral("unix:path=") + longest + QLatin1Char('a') << QByteArray();
        QTest::newRow("longest abstract name that fits")
            << QStringLiteral("unix:abstract=") + longest.chopped(1)
            << ('\0' + longest.chopped(1).toLatin1());
        QTest::newRow("abstract name a byte too long")
            << QStringLiteral("unix:abstract=") + longest << QByteArray();
        QTest::newRow("tcp") << "tcp:host=localhost,port=4711" << QByteArray();
        QTest::newRow("unix without a socket") << "unix:tmpdir=/tmp" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
        // A malformed address names no socket, whichever part of it is wrong.
        QTest::newRow("'%' before two letters") << "unix:path=/tmp/%zz" << QByteArray();
        QTest::newRow("'%' at the end") << "unix:path=%" << QByteArray();
        QTest::newRow("'%' before one digit") << "unix:abstract=%4" << QByteArray();
        QTest::newRow("a sign after '%'") << "unix:path=/tmp/%-1" << QByteArray();
        QTest::newRow("a blank not escaped") << "unix:path=/tmp/a b" << QByteArray();
        QTest::newRow("a zero byte in a path") << "unix:path=/tmp/a%00b" << QByteArray();
        QTest::newRow("a malformed second address")
            << "unix:path=/tmp/one;unix:path=%" << QByteArray();
    }
    void socketOfAddress()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, socket);
        const std::optional<platform::atspi::UnixSocket> found =
            platform::atspi::socketOf(address.toStdString());
        QCOMPARE(found.has_value(), !socket.isNull());
        if (!found)
            return;
        QCOMPARE(found->address.sun_family, sa_family_t(AF_UNIX));
        QCOMPARE(QByteArray(found->address.sun_path,
                            qsizetype(found->length) - qsizetype(offsetof(sockaddr_un, sun_path))),
                 socket);
    }

    // What the probe makes of the daemon at the address it finds, and whether the call waiting
    // for the daemon's answer runs: once the daemon answers, and only then.
    void daemonAnswer_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("address"); // "path", "abstract" or an address as it is
        QTest::addColumn<Manner>("manner");
        QTest::addColumn<BusProbe::Answer>("answer");
        using A = BusProbe::Answer;
        QTest::newRow("answers, named by the environment")
            << Source::Environment << "path" << Manner::Answers << A::Yes;
        QTest::newRow("answers, on the root window")
            << Source::RootWindow << "path" << Manner::Answers << A::Yes;
        QTest::newRow("answers on an abstract socket")
            << Source::Environment << "abstract" << Manner::Answers << A::Yes;
        QTest::newRow("hangs up") << Source::Environment << "path" << Manner::HangsUp << A::No;
        QTest::newRow("says nothing")
            << Source::Environment << "path" << Manner::Silent << A::Pending;
        QTest::newRow("no daemon at the socket")
            << Source::Environment << "unix:path=/nonexistent/korvello-test-bus" << Manner::Answers
            << A::No;
        // Qt's bridge knows more kinds of address than the probe; it is left to try them.
        QTest::newRow("not a Unix socket")
            << Source::Environment << "tcp:host=localhost,port=1" << Manner::Answers << A::Yes;
        QTest::newRow("no address anywhere") << Source::Nowhere << "" << Manner::Answers << A::No;
    }
    void daemonAnswer()
    {
        QFETCH(Source, source);
        QFETCH(QString, address);
        QFETCH(Manner, manner);
        QFETCH(BusProbe::Answer, answer);
        // Before the daemon, which ends first and so lets go of a probe that waits on it.
        std::atomic<bool> called = false;
        std::optional<BusProbe> probe;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::optional<FakeDaemon> daemon;
        if (address == QLatin1String("path"))
            daemon.emplace(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("bus")),
                           manner);
        else if (address == QLatin1String("abstract"))
            daemon.emplace(QStringLiteral("unix:abstract=") + abstractName(), manner);
        if (daemon)
            address = daemon->address();

        probe.emplace(source == Source::Environment ? address : QString(),
                      source == Source::RootWindow ? address : QString());
        probe->whenDaemonAnswers([&called] { called = true; });
        if (answer == BusProbe::Answer::Pending) {
            QVERIFY(daemon->heardWithin(support::hangBoundMs(5000)));
            probe->waitUntil(inMs(300));
        } else {
            probe->waitUntil(inMs(support::hangBoundMs(5000)));
        }
        QCOMPARE(nameOf(probe->daemonAnswer()), nameOf(answer));
        QCOMPARE(probe->busAddress(), address);
        QVERIFY(!probe->launcherDidNotAnswer());
        QCOMPARE(called.load(), answer == BusProbe::Answer::Yes);
    }

    // A daemon that answers after the wait still reaches the call waiting for it; a call made
    // after the answer runs at once.
    void lateAnswerRunsTheWaitingCall()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FakeDaemon daemon(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("bus")),
                          Manner::AnswersWhenReleased);
        BusProbe probe(daemon.address(), QString());
        std::mutex mutex;
        std::condition_variable answered;
        bool called = false;
        probe.whenDaemonAnswers([&] {
            std::lock_guard lock(mutex);
            called = true;
            answered.notify_all();
        });
        QVERIFY(daemon.heardWithin(support::hangBoundMs(5000)));
        probe.waitUntil(inMs(300));
        QCOMPARE(nameOf(probe.daemonAnswer()), nameOf(BusProbe::Answer::Pending));
        QVERIFY(!called);

        daemon.release();
        {
            std::unique_lock lock(mutex);
            QVERIFY(answered.wait_for(lock, std::chrono::milliseconds(support::hangBoundMs(5000)),
                                      [&] { return called; }));
        }
        QCOMPARE(nameOf(probe.daemonAnswer()), nameOf(BusProbe::Answer::Yes));
        bool calledAtOnce = false;
        probe.whenDaemonAnswers([&calledAtOnce] { calledAtOnce = true; });
        QVERIFY(calledAtOnce);
    }

    // A probe ended while the daemon says nothing ends at once, its threads with it, and the call
    // waiting for the answer never runs.
    void endingStopsAWaitForASilentDaemon()
    {
        // Before the daemon, which ends first and so lets go of a probe that does not end.
        std::unique_ptr<BusProbe> probe;
        std::future<void> ended;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        FakeDaemon daemon(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("bus")),
                          Manner::Silent);
        std::atomic<bool> called = false;
        probe = std::make_unique<BusProbe>(daemon.address(), QString());
        probe->whenDaemonAnswers([&called] { called = true; });
        QVERIFY(daemon.heardWithin(support::hangBoundMs(5000)));

        ended = std::async(std::launch::async, [&probe] { probe.reset(); });
        QVERIFY2(ended.wait_for(std::chrono::milliseconds(support::hangBoundMs(2000))) ==
                     std::future_status::ready,
                 "the probe did not end while the daemon said nothing");
        QVERIFY(!called);
    }
};

KORVELLO_TEST_MAIN(BusProbeTest)
#include "test_bus_probe.moc"
