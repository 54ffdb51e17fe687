#pragma once
// Where the accessibility bus's address comes from (the environment, the X root window, the bus
// launcher on the session bus), and the Unix socket an address names.

#include <chrono>
#include <optional>
#include <QString>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>

namespace platform::atspi {

// An address no bus is at: a connection to it goes nowhere, at once.
inline constexpr char NoBus[] = "unix:path=/nonexistent/korvello-a11y-held";

// The address the environment names (AT_SPI_BUS_ADDRESS); empty where it names none.
QString addressInEnvironment();

// The address the bus launcher puts on the X root window; empty off X11 or where none is there.
QString addressOnRootWindow();

// Whether the environment names a session bus, on which the launcher may be asked.
bool sessionBusNamed();

// The launcher's address, asked on the session bus and waited for `wait` at most: empty where no
// launcher runs (none is started for the question), nothing where it does not answer in time.
// Blocks; one thread at a time asks.
std::optional<QString> askLauncher(std::chrono::milliseconds wait);

// A socket address as connect() takes it.
struct UnixSocket {
    sockaddr_un address;
    socklen_t length;
};

// The first Unix socket of a D-Bus address ("unix:path=..." or "unix:abstract=..."); nothing for
// any other.
std::optional<UnixSocket> socketOf(const std::string& busAddress);

} // namespace platform::atspi
