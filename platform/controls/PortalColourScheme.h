#pragma once
// The desktop's light or dark style as its desktop portal states it, asked once at start without
// waiting and followed through the portal's announcements of a change. A reply that states no
// scheme counts as none and is said once on standard error; no portal, or no session bus, is no
// preference.

#include "platform/controls/PortalScheme.h"

#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;
class QDBusMessage;

namespace platform {

class PortalColourScheme : public QObject {
    Q_OBJECT
public:
    explicit PortalColourScheme(QObject* parent = nullptr);

    bool prefersDark() const { return scheme == PortalScheme::Dark; }

signals:
    void changed();

private slots:
    // The portal's SettingChanged(namespace, key, value), for any of its settings.
    void settingChanged(const QDBusMessage& signal);

private:
    // Asks by `method` (ReadOne, or the older Read where the portal lacks it).
    void ask(const QString& method);
    void answered(QDBusPendingCallWatcher* call, const QString& method);
    void take(const QVariant& value);

    PortalScheme scheme = PortalScheme::NoPreference;
    bool malformedSaid = false;
};

} // namespace platform
