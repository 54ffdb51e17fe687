/*
 * Wraps the points where the program touches Qt's accessibility bridge. The functions share no
 * state but one D-Bus connection name, which QtDBus resolves process-wide, so they act on the very
 * connection the bridge uses. An occupied name must be freed before connectBridge can reach a
 * different address.
 */
#include "platform/accessibility/QtInternals.h"

#include <cstring>
#include <QAccessible>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>

namespace platform::qtinternals {
namespace {

const QString BridgeConnectionName = QStringLiteral("a11y");

} // namespace

bool platformHasBridge()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

void startBridge(const std::optional<QByteArray>& address)
{
    if (address)
        qputenv("AT_SPI_BUS_ADDRESS", *address);
    // Called for its side effect; the result does not matter.
    QAccessible::isActive();
    if (address)
        qunsetenv("AT_SPI_BUS_ADDRESS");
}

void occupyBridgeConnection(const QString& address)
{
    QDBusConnection::connectToBus(address, BridgeConnectionName);
}

void freeBridgeConnection()
{
    QDBusConnection::disconnectFromBus(BridgeConnectionName);
}

bool isCallToBridgeConnection(const QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::MetaCall)
        return false;
    // Compared as text and exactly, so a subclass with its own meta-object would not match.
    const char* name = receiver->metaObject()->className();
    return std::strcmp(name, "DBusConnection") == 0 ||
           std::strcmp(name, "QAtSpiDBusConnection") == 0;
}

void connectBridge(QObject* bridgeConnection, const QString& address)
{
    // Direct, so the slot has run by the time this returns; invoking by name reaches it although
    // it is private.
    QMetaObject::invokeMethod(bridgeConnection, "connectA11yBus", Qt::DirectConnection,
                              Q_ARG(QString, address));
}

QDBusConnection bridgeBus()
{
    return QDBusConnection(BridgeConnectionName);
}

QString bridgePathOf(QAccessibleInterface* face)
{
    return QStringLiteral("/org/a11y/atspi/accessible/") +
           QString::number(QAccessible::uniqueId(face));
}

bool isMessageBoxText(const QWidget& widget)
{
    // The name alone could belong to another widget, so the top-level window must be a message box
    // too.
    return widget.objectName() == QLatin1String("qt_msgbox_label") &&
           qobject_cast<const QMessageBox*>(widget.window());
}

} // namespace platform::qtinternals
