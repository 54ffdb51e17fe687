#include "platform/accessibility/BridgeGate.h"

#include "platform/accessibility/BusAddress.h"
#include "platform/accessibility/BusProbe.h"
#include "platform/accessibility/QtInternals.h"

#include <QCoreApplication>

namespace platform::atspi {

BridgeGate::BridgeGate(std::unique_ptr<BusProbe> probe)
    : QObject(QCoreApplication::instance()), probe(std::move(probe))
{
}

BridgeGate::~BridgeGate() = default;

// The bridge finds a connection of its name that is already there, one that goes nowhere, and
// stays idle; the address it asks the launcher for is kept back until the bus answers.
void BridgeGate::close()
{
    qtinternals::occupyBridgeConnection(QString::fromLatin1(NoBus));
    closed = true;
    QCoreApplication::instance()->installEventFilter(this);
    probe->whenDaemonAnswers([this] {
        QMetaObject::invokeMethod(
            this, [this] { open(); }, Qt::QueuedConnection);
    });
}

bool BridgeGate::eventFilter(QObject* watched, QEvent* event)
{
    // The launcher's answer, on its way to the bridge's connection object.
    if (closed && qtinternals::isCallToBridgeConnection(watched, event)) {
        bridgeConnection = watched;
        return true;
    }
    return false;
}

void BridgeGate::open()
{
    if (!closed)
        return;
    closed = false;
    QCoreApplication::instance()->removeEventFilter(this);
    qtinternals::freeBridgeConnection();
    if (bridgeConnection)
        qtinternals::connectBridge(bridgeConnection, probe->busAddress());
}

} // namespace platform::atspi
