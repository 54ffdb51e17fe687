#include "platform/accessibility/BusAddress.h"

#include "platform/window/XConnection.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <QDBusConnection>
#include <QDBusMessage>

namespace platform::atspi {
namespace {

const QString LauncherConnection = QStringLiteral("korvello-a11y-probe");
// The longest address read from the root window.
constexpr uint32_t RootAddressBytes = 4096;

} // namespace

QString addressInEnvironment()
{
    return qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
}

QString addressOnRootWindow()
{
    const std::optional<x11::Display> display = x11::display();
    if (!display)
        return {};
    const std::optional<QByteArray> address =
        x11::bytes(display->connection, display->root, x11::atom("AT_SPI_BUS"), XCB_ATOM_STRING,
                   RootAddressBytes);
    return address ? QString::fromLatin1(*address) : QString();
}

bool sessionBusNamed()
{
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

std::optional<QString> askLauncher(std::chrono::milliseconds wait)
{
    std::optional<QString> answer = QString();
    {
        QDBusConnection session =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, LauncherConnection);
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        call.setAutoStartService(false);
        const QDBusMessage reply = session.call(call, QDBus::Block, int(wait.count()));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            answer = reply.arguments().constFirst().toString();
        else if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
            answer.reset();
    }
    QDBusConnection::disconnectFromBus(LauncherConnection);
    return answer;
}

std::optional<UnixSocket> socketOf(const std::string& busAddress)
{
    const std::string first = busAddress.substr(0, busAddress.find(';'));
    if (first.rfind("unix:", 0) != 0)
        return std::nullopt;
    const std::string keys = first.substr(5);
    for (std::size_t at = 0; at < keys.size();) {
        const std::size_t end = std::min(keys.find(',', at), keys.size());
        const std::string pair = keys.substr(at, end - at);
        at = end + 1;
        const bool abstract = pair.rfind("abstract=", 0) == 0;
        if (!abstract && pair.rfind("path=", 0) != 0)
            continue;
        // D-Bus escapes bytes as %XX in addresses.
        std::string path;
        const std::string value = pair.substr(pair.find('=') + 1);
        for (std::size_t i = 0; i < value.size(); ++i)
            if (value[i] == '%' && i + 2 < value.size()) {
                path += char(std::stoi(value.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                path += value[i];
            }
        UnixSocket socket;
        std::memset(&socket.address, 0, sizeof socket.address);
        socket.address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
        if (path.size() + offset >= sizeof socket.address.sun_path)
            return std::nullopt;
        std::memcpy(socket.address.sun_path + offset, path.data(), path.size());
        socket.length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
        return socket;
    }
    return std::nullopt;
}

} // namespace platform::atspi
