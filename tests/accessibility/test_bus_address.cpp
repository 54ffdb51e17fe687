// The accessibility bus's address as the program reads it from where it comes: well formed by the
// rules of D-Bus addresses, or malformed and taken as none, said once with where it came from.
// The launcher's reply comes from a launcher of the test's own on a session bus of its own.

#include "platform/accessibility/BusAddress.h"
#include "support/HangBound.h"
#include "support/TestMain.h"

#include <future>
#include <optional>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

using platform::atspi::addressFault;

namespace {

// A bus launcher that answers GetAddress with the address it is given.
class Launcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")
public:
    QString address;
public slots:
    QString GetAddress() { return address; }
};

// The launcher asked as the probe asks it, on a thread of its own while this one serves the
// launcher.
std::future<std::optional<QString>> askLauncher()
{
    return std::async(std::launch::async, [] {
        return platform::atspi::askLauncher(std::chrono::milliseconds(support::hangBoundMs(5000)));
    });
}

} // namespace

Q_DECLARE_METATYPE(std::optional<QString>)

class BusAddressTest : public QObject {
    Q_OBJECT
private slots:
    // Whether an address is well formed, and what is said of one that is not.
    void fault_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("fault"); // empty for a well-formed address
        QTest::newRow("the launcher's, with its guid")
            << QByteArray("unix:path=/run/user/1000/at-spi/bus_0,guid=0123abcd") << "";
        QTest::newRow("abstract") << QByteArray("unix:abstract=/tmp/dbus-Xy12") << "";
        QTest::newRow("escaped bytes, either case")
            << QByteArray("unix:path=/tmp/a%20b%2C%2c") << "";
        QTest::newRow("two addresses and a trailing ';'")
            << QByteArray("unix:path=/tmp/one;tcp:host=localhost,port=4711;") << "";
        QTest::newRow("a transport without keys") << QByteArray("autolaunch:") << "";
        const QString notHex = QStringLiteral("'%' not followed by two hex digits");
        QTest::newRow("'%' before two letters") << QByteArray("unix:path=/tmp/%zz") << notHex;
        QTest::newRow("'%' at the end") << QByteArray("unix:path=%") << notHex;
        QTest::newRow("'%' before one digit") << QByteArray("unix:abstract=%4") << notHex;
        QTest::newRow("'%' before a digit and a letter") << QByteArray("unix:path=%4g") << notHex;
        QTest::newRow("'%' before a sign") << QByteArray("unix:path=%-1") << notHex;
        QTest::newRow("'%' before a blank") << QByteArray("unix:path=% 1") << notHex;
        QTest::newRow("'%' in the second address")
            << QByteArray("unix:path=/tmp/one;unix:path=/tmp/%zz") << notHex;
        const QString escape = QStringLiteral("a byte that must be escaped");
        QTest::newRow("a blank") << QByteArray("unix:path=/tmp/a b") << escape;
        QTest::newRow("a byte past ASCII") << QByteArray("unix:path=/tmp/\xe3\x81\x82") << escape;
        QTest::newRow("a zero byte") << QByteArray("unix:path=/tmp/a\0b", 17) << escape;
        QTest::newRow("no transport") << QByteArray("/tmp/bus") << "an entry without a transport";
        QTest::newRow("an empty transport")
            << QByteArray(":path=/tmp/bus") << "an entry without a transport";
        QTest::newRow("a key without '='") << QByteArray("unix:path") << "a key without its value";
        QTest::newRow("an empty key") << QByteArray("unix:=/tmp/bus") << "a key without its value";
        QTest::newRow("only ';'") << QByteArray(";;") << "empty";
        QTest::newRow("200 kB") << "unix:path=/tmp/" + QByteArray(200 * 1024, 'a')
                                << "longer than 4096 bytes";
    }
    void fault()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, fault);
        const std::optional<std::string> found =
            addressFault(std::string_view(address.constData(), std::size_t(address.size())));
        QCOMPARE(found ? QString::fromStdString(*found) : QString(), fault);
    }

    // The environment's address, kept where it is well formed; a malformed one is taken out of
    // the environment as well, where Qt's bridge would read it.
    void environment_data()
    {
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QString>("read");
        QTest::newRow("well formed") << QByteArray("unix:path=/tmp/bus") << "unix:path=/tmp/bus";
        QTest::newRow("'%' before two letters") << QByteArray("unix:path=/tmp/%zz") << "";
        QTest::newRow("200 kB") << "unix:path=/tmp/" + QByteArray(200 * 1024, 'a') << "";
    }
    void environment()
    {
        QFETCH(QByteArray, set);
        QFETCH(QString, read);
        qputenv("AT_SPI_BUS_ADDRESS", set);
        QCOMPARE(platform::atspi::addressInEnvironment(), read);
        QCOMPARE(qEnvironmentVariable("AT_SPI_BUS_ADDRESS"), read);
        qunsetenv("AT_SPI_BUS_ADDRESS");
    }

    // The launcher's reply: a well-formed address is taken, no address is no bus, and a
    // malformed one is taken as no answer at all, so that Qt's bridge does not ask for it again.
    void launcherReply_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<std::optional<QString>>("taken");
        QTest::newRow("well formed") << "unix:path=/tmp/bus,guid=01ab"
                                     << std::optional<QString>("unix:path=/tmp/bus,guid=01ab");
        QTest::newRow("none") << "" << std::optional<QString>(QString());
        QTest::newRow("'%' before two letters") << "unix:path=/tmp/%zz" << std::optional<QString>();
        QTest::newRow("'%' at the end") << "unix:path=%" << std::optional<QString>();
    }
    void launcherReply()
    {
        QFETCH(QString, answer);
        QFETCH(std::optional<QString>, taken);
        QDBusConnection session = QDBusConnection::sessionBus();
        QVERIFY2(session.isConnected(), "the test runs on a session bus of its own");
        Launcher launcher;
        QVERIFY(session.registerObject(QStringLiteral("/org/a11y/bus"), &launcher,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(session.registerService(QStringLiteral("org.a11y.Bus")));
        launcher.address = answer;
        auto asked = askLauncher();
        QVERIFY(QTest::qWaitFor(
            [&asked] {
                return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            },
            support::hangBoundMs(10000)));
        session.unregisterService(QStringLiteral("org.a11y.Bus"));
        session.unregisterObject(QStringLiteral("/org/a11y/bus"));
        QCOMPARE(asked.get(), taken);
    }
};

KORVELLO_TEST_MAIN(BusAddressTest)
#include "test_bus_address.moc"
