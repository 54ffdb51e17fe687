#pragma once
// Everything the accessibility room takes from Qt's private workings, and nothing else: how Qt's
// AT-SPI bridge starts, what it names its bus connection and objects, how the launcher's answer
// reaches it; and the name of a message box's text label.
//
// Checked against the sources of Qt 6.4.2 (Debian 12) and Qt 6.8.2 (Debian 13), qtbase and, for
// its platform, qtwayland. None of it is promised by Qt: an upgrade can change any of it without
// a word. tests/accessibility/frozen_bus.sh and the Orca tests are the ones that fail then.
// What each is, and where Qt has it (files of qtbase unless said):
//
// - The bridge, QSpiAccessibleBridge, is made by the first QAccessible::isActive(): it asks the
//   platform plugin's accessibility(), which makes it then. Two plugins make one, xcb's
//   (QXcbIntegration::accessibility(), src/plugins/platforms/xcb/qxcbintegration.cpp) and
//   qtwayland's (QWaylandIntegration::accessibility(), src/client/qwaylandintegration.cpp).
// - The bridge's constructor makes its connection object on the main thread, with no parent
//   (src/gui/accessible/linux/qspiaccessiblebridge.cpp). Its class is `DBusConnection` in 6.4.2
//   and `QAtSpiDBusConnection` in 6.8.2 (src/gui/accessible/linux/dbusconnection_p.h).
// - That object's constructor reads AT_SPI_BUS_ADDRESS: where it is set, the object connects
//   there at once and asks the launcher nothing (src/gui/accessible/linux/dbusconnection.cpp).
// - Otherwise it asks the launcher with callWithCallback (in serviceRegistered() in 6.4.2,
//   checkEnabledState() in 6.8.2, dbusconnection.cpp), whose reply QtDBus posts to the object as
//   a QEvent::MetaCall (QDBusConnectionPrivate::processFinishedCall() posts a
//   QDBusCallDeliveryEvent, a QAbstractMetaCallEvent: src/dbus/qdbusintegrator.cpp,
//   qdbusintegrator_p.h).
// - The reply calls the object's private slot `connectA11yBus(const QString&)`
//   (dbusconnection_p.h), which opens QDBusConnection::connectToBus(address, "a11y")
//   (dbusconnection.cpp). A connection of that name that is open already is taken as it is,
//   connecting nothing (executeConnectionRequest() in 6.4.2's src/dbus/qdbusconnection.cpp,
//   doConnectToBus() in 6.8.2's src/dbus/qdbusconnectionmanager.cpp).
// - The bridge puts an object on the bus at "/org/a11y/atspi/accessible/" and its
//   QAccessible::uniqueId (AtSpiAdaptor::pathForInterface(),
//   src/gui/accessible/linux/atspiadaptor.cpp; QSPI_OBJECT_PATH_PREFIX in
//   qspi_constant_mappings_p.h).
// - A message box's text is a QLabel named "qt_msgbox_label" (QMessageBoxPrivate::init(),
//   src/widgets/dialogs/qmessagebox.cpp).

#include <optional>
#include <QByteArray>
#include <QDBusConnection>
#include <QString>

class QAccessibleInterface;
class QEvent;
class QObject;
class QWidget;

namespace platform::qtinternals {

// Whether the platform in use has Qt's bridge.
bool platformHasBridge();

// Starts Qt's bridge. Where `address` is given (for an environment that names no bus), the bridge
// connects to the bus there at once and asks no launcher; the environment names none again after.
void startBridge(const std::optional<QByteArray>& address);

// Opens the connection of the bridge's name to `address` before the bridge does: the bridge,
// finding it open, takes it and connects nowhere else.
void occupyBridgeConnection(const QString& address);
// Closes that connection, so that the bridge's next connecting opens its own.
void freeBridgeConnection();

// Whether `event`, on its way to `receiver`, is a call queued to the bridge's connection object:
// the way the launcher's address reaches it.
bool isCallToBridgeConnection(const QObject* receiver, const QEvent* event);
// Has the bridge's connection object connect to the bus at `address`.
void connectBridge(QObject* bridgeConnection, const QString& address);

// The bridge's connection to the AT-SPI bus; not connected while it has none.
QDBusConnection bridgeBus();
// The path of `face`'s object on the AT-SPI bus, as the bridge puts it there.
QString bridgePathOf(QAccessibleInterface* face);

// Whether `widget` is a message box's text.
bool isMessageBoxText(const QWidget& widget);

} // namespace platform::qtinternals
