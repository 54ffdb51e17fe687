#pragma once
// Holds Qt's accessibility bridge off a bus that does not answer yet, and attaches it to the bus
// once the bus's daemon answers; lives as long as the application object, its parent.

#include <memory>
#include <QObject>
#include <QPointer>

namespace platform::atspi {

class BusProbe;

class BridgeGate : public QObject {
public:
    // Owns `probe`, which it asks for the bus's answer and address.
    explicit BridgeGate(std::unique_ptr<BusProbe> probe);
    ~BridgeGate() override;

    // Call before the bridge starts: the bridge then stays off the bus, and the launcher's address
    // is kept from it until the daemon answers.
    void close();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();

    std::unique_ptr<BusProbe> probe;
    bool closed = false;
    QPointer<QObject> bridgeConnection;
};

} // namespace platform::atspi
