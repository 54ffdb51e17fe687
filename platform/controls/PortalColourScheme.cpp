/*
 * Keeps the desktop's preference current over the session bus. The constructor subscribes to the
 * change signal and then sends one read without waiting; the reply reaches answered(), a later
 * announcement reaches settingChanged(), and both pass the bare value to take(), which alone
 * stores the scheme and emits changed(). Until a first value arrives, the scheme stays at no
 * preference.
 */
#include "platform/controls/PortalColourScheme.h"

#include <cstdio>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace platform {
namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Group = QStringLiteral("org.freedesktop.appearance");
const QString Key = QStringLiteral("color-scheme");

// Only a bus the desktop names: asking for one that is not named would have D-Bus start one.
bool sessionBusNamed()
{
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace

PortalColourScheme::PortalColourScheme(QObject* parent) : QObject(parent)
{
    if (!sessionBusNamed() || !QDBusConnection::sessionBus().isConnected())
        return;
    // Subscribed before the question is sent, so a change made while the reply is under way is not
    // missed.
    QDBusConnection::sessionBus().connect(Service, Path, Interface,
                                          QStringLiteral("SettingChanged"), this,
                                          SLOT(settingChanged(QDBusMessage)));
    ask(QStringLiteral("ReadOne"));
}

void PortalColourScheme::ask(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    call << Group << Key;
    // A child of this object, so a question still open at destruction goes with it; otherwise
    // answered() disposes of it.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* w) { answered(w, method); });
}

void PortalColourScheme::answered(QDBusPendingCallWatcher* call, const QString& method)
{
    // Deferred because this runs inside the watcher's own signal, and its reply is still read
    // below.
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    // Only a failed ReadOne leads to a second question, so a failing Read ends the exchange
    // instead of repeating it.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // Portals before version 2 of the interface answer Read only.
        if (method == QLatin1String("ReadOne") &&
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            ask(QStringLiteral("Read"));
        return; // no portal, or none that knows the setting: no preference
    }
    // A reply without arguments yields an invalid QVariant here, which take() treats as malformed.
    take(reply.arguments().value(0));
}

void PortalColourScheme::settingChanged(const QDBusMessage& signal)
{
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == Group &&
        arguments[1].toString() == Key)
        take(arguments[2]);
}

void PortalColourScheme::take(const QVariant& value)
{
    const std::optional<PortalScheme> stated = portalSchemeOf(value);
    if (!stated && !std::exchange(malformedSaid, true))
        std::fprintf(stderr,
                     "korvello: the desktop portal's colour scheme is not one it defines (%s); "
                     "taken as none\n",
                     value.metaType().name() ? value.metaType().name() : "no value");
    // With Dark held, a malformed value makes this NoPreference and changed() is emitted; a second
    // one finds nothing different and emits nothing.
    const PortalScheme now = stated.value_or(PortalScheme::NoPreference);
    if (std::exchange(scheme, now) != now)
        emit changed();
}

} // namespace platform
