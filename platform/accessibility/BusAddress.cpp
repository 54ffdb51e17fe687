/*
 * Gathers the accessibility bus's address from the environment, the X root window and the
 * launcher, and passes each text through usableAddress, so that a caller gets a well-formed
 * address or none. The first two are read directly, while askLauncher makes a blocking D-Bus call.
 * Refusals are told through sayOnce, whose record is shared between threads under a lock.
 * addressInEnvironment also changes the environment, so it has to run before anything that must
 * not see a malformed value there.
 */
#include "platform/accessibility/BusAddress.h"

#include "platform/window/XConnection.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <QDBusConnection>
#include <QDBusMessage>
#include <set>
#include <string>
#include <string_view>

namespace platform::atspi {
namespace {

// A name of its own lets askLauncher close its connection without touching the one that
// QDBusConnection::sessionBus() shares.
const QString LauncherConnection = QStringLiteral("korvello-a11y-probe");

// Each source is read once per program; a fault is told once all the same. The launcher is
// asked on a thread of its own.
void sayOnce(const char* source, const char* fault)
{
    static std::mutex mutex;
    static std::set<std::string> said;
    std::lock_guard lock(mutex);
    // The source alone is the key: a second, different fault from the same source stays unsaid.
    if (said.insert(source).second)
        std::fprintf(stderr, "korvello: the accessibility bus address from %s %s; taken as none\n",
                     source, fault);
}

} // namespace

QString usableAddress(const QString& address, const char* source)
{
    if (address.isEmpty())
        return address;
    // A well-formed address is ASCII: any other byte is told as a byte to be escaped.
    const QByteArray bytes = address.toUtf8();
    if (const std::optional<std::string> fault =
            addressFault(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        sayOnce(source, ("is malformed: " + *fault).c_str());
        return {};
    }
    return address;
}

QString addressInEnvironment()
{
    const QString address = usableAddress(qEnvironmentVariable("AT_SPI_BUS_ADDRESS"),
                                          "AT_SPI_BUS_ADDRESS in the environment");
    if (address.isEmpty())
        qunsetenv("AT_SPI_BUS_ADDRESS");
    return address;
}

QString addressOnRootWindow()
{
    const std::optional<x11::Display> display = x11::display();
    if (!display)
        return {};
    const char* const source = "the root window's AT_SPI_BUS";
    const x11::BytesRead address =
        x11::readBytes(display->connection, display->root, x11::atom("AT_SPI_BUS"), XCB_ATOM_STRING,
                       std::uint32_t(MaxAddressBytes));
    if (address.fit != PropertyFit::Fits) {
        // An absent property is an ordinary case and passes in silence; any other misfit is told.
        if (address.fit != PropertyFit::Absent)
            sayOnce(source, describe(address.fit));
        return {};
    }
    // Latin-1 turns each byte into one character, so a byte such as 0xE9 stays visible as
    // non-ASCII and usableAddress refuses it.
    return usableAddress(QString::fromLatin1(address.bytes), source);
}

bool sessionBusNamed()
{
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

std::optional<QString> askLauncher(std::chrono::milliseconds wait)
{
    // Empty stands for no launcher, and an error other than NoReply leaves it so. It is reset to
    // nothing when the reply times out or carries a malformed address.
    std::optional<QString> answer = QString();
    {
        QDBusConnection session =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, LauncherConnection);
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        call.setAutoStartService(false);
        const QDBusMessage reply = session.call(call, QDBus::Block, int(wait.count()));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QString launched = reply.arguments().constFirst().toString();
            answer = usableAddress(launched, "the accessibility bus launcher's reply");
            if (answer->isEmpty() && !launched.isEmpty())
                answer.reset();
        } else if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
            answer.reset();
        }
    }
    // `session` went out of scope with the block above, so it no longer holds the connection open
    // when its name is removed.
    QDBusConnection::disconnectFromBus(LauncherConnection);
    return answer;
}

} // namespace platform::atspi
