#include "platform/accessibility/AccessibilityBus.h"

#include "platform/accessibility/BridgeGate.h"
#include "platform/accessibility/BusAddress.h"
#include "platform/accessibility/BusProbe.h"
#include "platform/accessibility/QtInternals.h"

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace platform {
namespace {

using atspi::BusProbe;

// The probe asked ahead of the bridge's start, and how long the bridge may wait for its answer.
struct PendingProbe {
    BusProbe* probe = nullptr;
    std::chrono::steady_clock::time_point deadline;
    bool asked = false;
};
PendingProbe& pending()
{
    static PendingProbe asked;
    return asked;
}

} // namespace

void askAccessibilityBus()
{
    PendingProbe& ask = pending();
    if (ask.asked)
        return;
    ask.asked = true;
    if (!qtinternals::platformHasBridge())
        return;
    const QString launchedAddress = atspi::addressInEnvironment();
    const QString rootAddress = atspi::addressOnRootWindow();
    if (launchedAddress.isEmpty() && rootAddress.isEmpty() && !atspi::sessionBusNamed())
        return; // no bus to ask: the bridge finds none either, at once
    ask.probe = new BusProbe(launchedAddress, rootAddress);
    ask.deadline =
        std::chrono::steady_clock::now() + BusProbe::AnswerWait + std::chrono::milliseconds(50);
}

void startAccessibilityBridge()
{
    askAccessibilityBus();
    BusProbe* probe = std::exchange(pending().probe, nullptr);
    if (!probe)
        return;
    probe->waitUntil(pending().deadline);
    auto* gate = new atspi::BridgeGate(std::unique_ptr<BusProbe>(probe));

    const bool launcherSilent = probe->launcherDidNotAnswer();
    const BusProbe::Answer daemon = probe->daemonAnswer();
    // Qt's bridge would wait for the launcher's answers: it is given the bus address instead, or
    // held off where the bus does not answer either. The launcher is asked only where the
    // environment names no bus.
    std::optional<QByteArray> address;
    if (launcherSilent)
        address = probe->busAddress().isEmpty() ? QByteArray(atspi::NoBus)
                                                : probe->busAddress().toLocal8Bit();
    if (daemon == BusProbe::Answer::Pending || (launcherSilent && daemon != BusProbe::Answer::Yes))
        gate->close();
    qtinternals::startBridge(address);
}

} // namespace platform
