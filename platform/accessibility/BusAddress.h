#pragma once
// Where the accessibility bus's address comes from (the environment, the X root window, the bus
// launcher on the session bus). Each is another program's word: a malformed address is said once
// on standard error, with where it came from, and taken as none.

#include "platform/accessibility/BusAddressSyntax.h"

#include <chrono>
#include <optional>
#include <QString>

namespace platform::atspi {

// An address no bus is at: a connection to it goes nowhere, at once.
inline constexpr char NoBus[] = "unix:path=/nonexistent/korvello-a11y-held";

// The address the environment names (AT_SPI_BUS_ADDRESS); empty where it names none or a
// malformed one, which is then taken out of the environment, where Qt's bridge would read it.
QString addressInEnvironment();

// The address the bus launcher puts on the X root window; empty off X11 or where none is there,
// or none of use (not a string, too long, malformed).
QString addressOnRootWindow();

// Whether the environment names a session bus, on which the launcher may be asked.
bool sessionBusNamed();

// The launcher's address, asked on the session bus and waited for `wait` at most: empty where no
// launcher runs (none is started for the question), nothing where it does not answer in time or
// answers with no address of use, as then Qt's bridge must not be let ask it. Blocks; one thread
// at a time asks.
std::optional<QString> askLauncher(std::chrono::milliseconds wait);

// `address` where it is well formed; otherwise says once on standard error what is wrong with it
// and where it came from (`source`, "the root window's AT_SPI_BUS"), and gives an empty one.
QString usableAddress(const QString& address, const char* source);

} // namespace platform::atspi
