// The desktop portal's colour scheme as the game follows it, against a portal of the test's own
// on a session bus of its own: the scheme it answers at start, by ReadOne or by the older Read,
// and its announcements of a change; a malformed value is no preference, said once on standard
// error however often it comes.

#include "platform/controls/PortalColourScheme.h"

#include <cstdio>
#include <fcntl.h>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTemporaryFile>
#include <QtTest>
#include <unistd.h>

using platform::PortalColourScheme;

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's Settings interface, answering the colour scheme with `value`; a portal before
// version 2 of the interface knows Read only, which wraps the value in one more variant.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    QVariant value;
    bool knowsReadOne = true;

public slots:
    QDBusVariant ReadOne(const QString&, const QString&)
    {
        if (!knowsReadOne)
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne here"));
        return QDBusVariant(value);
    }
    QDBusVariant Read(const QString&, const QString&)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }
};

// What is written on standard error while the object lives.
class StandardErrorKept {
public:
    StandardErrorKept()
    {
        file.open();
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(file.handle(), STDERR_FILENO);
    }
    ~StandardErrorKept() { restore(); }
    QString text()
    {
        restore();
        file.seek(0);
        return QString::fromUtf8(file.readAll());
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }
    QTemporaryFile file;
    int saved = -1;
};

} // namespace

class PortalColourSchemeTest : public QObject {
    Q_OBJECT

    FakePortal portal;
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));

    void announce(const QString& group, const QVariant& value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(Path, Interface,
                                                         QStringLiteral("SettingChanged"));
        signal << group << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(portalBus.send(signal));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(portalBus.isConnected(), "the test needs a session bus (tools/with-session-bus)");
        QVERIFY(portalBus.registerObject(Path, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(portalBus.registerService(Service));
    }

    void init()
    {
        portal.value = 0u;
        portal.knowsReadOne = true;
    }

    void theSchemeAtStart_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("readOne");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("said");
        QTest::newRow("dark") << QVariant(1u) << true << true << false;
        QTest::newRow("dark by Read") << QVariant(1u) << false << true << false;
        QTest::newRow("light") << QVariant(2u) << true << false << false;
        QTest::newRow("no preference") << QVariant(0u) << true << false << false;
        QTest::newRow("GNOME's own string") << QVariant(QStringLiteral("prefer-dark")) << true
                                            << false << true;
        QTest::newRow("out of range") << QVariant(7u) << true << false << true;
    }
    void theSchemeAtStart()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, readOne);
        QFETCH(bool, dark);
        QFETCH(bool, said);
        portal.value = value;
        portal.knowsReadOne = readOne;
        StandardErrorKept errors;
        PortalColourScheme scheme;
        QSignalSpy changed(&scheme, &PortalColourScheme::changed);
        // The answer comes without waiting; a dark one announces itself.
        if (dark)
            QVERIFY(changed.wait(5000));
        else
            QTest::qWait(300);
        QCOMPARE(scheme.prefersDark(), dark);
        const QString text = errors.text();
        QCOMPARE(text.count(QStringLiteral("colour scheme")), said ? 1 : 0);
    }

    // A change is followed; another setting's is not; malformed values, however many, are said
    // once and count as none.
    void changesAreFollowed()
    {
        StandardErrorKept errors;
        PortalColourScheme scheme;
        QTest::qWait(300);
        QVERIFY(!scheme.prefersDark());
        QSignalSpy changed(&scheme, &PortalColourScheme::changed);
        announce(QStringLiteral("org.gnome.desktop.interface"), 1u);
        QTest::qWait(300);
        QVERIFY(!scheme.prefersDark());
        announce(QStringLiteral("org.freedesktop.appearance"), 1u);
        QTRY_VERIFY(scheme.prefersDark());
        announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("dark"));
        QTRY_VERIFY(!scheme.prefersDark());
        announce(QStringLiteral("org.freedesktop.appearance"), -1);
        announce(QStringLiteral("org.freedesktop.appearance"), 1u);
        QTRY_VERIFY(scheme.prefersDark());
        QCOMPARE(changed.count(), 3);
        QCOMPARE(errors.text().count(QStringLiteral("colour scheme")), 1);
    }
};

QTEST_GUILESS_MAIN(PortalColourSchemeTest)
#include "test_portal_colour_scheme.moc"
