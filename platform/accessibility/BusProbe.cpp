#include "platform/accessibility/BusProbe.h"

#include "platform/accessibility/BusAddress.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace platform::atspi {
namespace {

std::string hexDigits(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// The daemon's first reply on `fd`; Pending where `wakeFd` is written first.
BusProbe::Answer awaitReply(int fd, int wakeFd)
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        if (poll(fds, wakeFd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return BusProbe::Answer::No;
        }
        if (fds[1].revents)
            return BusProbe::Answer::Pending;
        char reply[64];
        const ssize_t got = recv(fd, reply, sizeof reply, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return got > 0 ? BusProbe::Answer::Yes : BusProbe::Answer::No;
    }
}

// Whether the bus daemon at `busAddress` takes a connection: it answers the first step of
// authentication. Waits as long as it takes, or until `wakeFd` is written.
BusProbe::Answer askDaemon(const std::string& busAddress, int wakeFd)
{
    const std::optional<UnixSocket> socketAddress = socketOf(busAddress);
    if (!socketAddress)
        return BusProbe::Answer::Yes; // not a kind this probe knows: Qt's bridge may try it
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return BusProbe::Answer::No;
    BusProbe::Answer answer = BusProbe::Answer::No;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&socketAddress->address),
                socketAddress->length) == 0 ||
        errno == EINPROGRESS || errno == EAGAIN) {
        const std::string hello =
            std::string(1, '\0') + "AUTH EXTERNAL " + hexDigits(std::to_string(getuid())) + "\r\n";
        if (send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == ssize_t(hello.size()))
            answer = awaitReply(fd, wakeFd);
    }
    close(fd);
    return answer;
}

} // namespace

BusProbe::BusProbe(QString launchedAddress, QString rootWindowAddress)
    : envAddress(std::move(launchedAddress)), rootAddress(std::move(rootWindowAddress)),
      asksLauncher(envAddress.isEmpty() && sessionBusNamed())
{
    if (pipe2(wake, O_CLOEXEC) != 0)
        wake[0] = wake[1] = -1;
    // The launcher and the bus daemon are asked side by side: either may be the one that does not
    // answer.
    launcherWorker = std::thread([this] { runLauncher(); });
    daemonWorker = std::thread([this] { runDaemon(); });
    pthread_setname_np(launcherWorker.native_handle(), "korvello-a11y");
    pthread_setname_np(daemonWorker.native_handle(), "korvello-a11y");
}

BusProbe::~BusProbe()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
        onDaemonAnswer = nullptr;
    }
    if (wake[1] >= 0)
        (void)!write(wake[1], "x", 1);
    settled.notify_all();
    launcherWorker.join();
    daemonWorker.join();
    for (int fd : wake)
        if (fd >= 0)
            close(fd);
}

void BusProbe::waitUntil(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(mutex);
    settled.wait_until(lock, deadline, [this] {
        return launcherSettled && (daemon != Answer::Pending || stopping);
    });
}

bool BusProbe::launcherDidNotAnswer()
{
    std::lock_guard lock(mutex);
    return launcherSilent || (asksLauncher && !launcherSettled);
}

BusProbe::Answer BusProbe::daemonAnswer()
{
    std::lock_guard lock(mutex);
    return daemon;
}

QString BusProbe::busAddress()
{
    std::lock_guard lock(mutex);
    return address;
}

void BusProbe::whenDaemonAnswers(std::function<void()> call)
{
    std::lock_guard lock(mutex);
    if (daemon == Answer::Yes)
        call();
    else
        onDaemonAnswer = std::move(call);
}

void BusProbe::runLauncher()
{
    QString found = envAddress.isEmpty() ? rootAddress : envAddress;
    bool silent = false;
    if (asksLauncher) {
        const std::optional<QString> launched = askLauncher(AnswerWait);
        silent = !launched;
        if (found.isEmpty() && launched)
            found = *launched;
    }
    std::lock_guard lock(mutex);
    launcherSettled = true;
    launcherSilent = silent;
    address = found;
    if (found.isEmpty())
        daemon = Answer::No;
    settled.notify_all();
}

// Asks the daemon at the address known first: the environment's or the root window's at once,
// the launcher's once it has answered.
void BusProbe::runDaemon()
{
    QString found = envAddress.isEmpty() ? rootAddress : envAddress;
    if (found.isEmpty()) {
        std::unique_lock lock(mutex);
        settled.wait(lock, [this] { return launcherSettled || stopping; });
        found = address;
    }
    if (found.isEmpty())
        return;
    const Answer answered = askDaemon(found.toStdString(), wake[0]);
    std::lock_guard lock(mutex);
    daemon = answered;
    settled.notify_all();
    if (answered == Answer::Yes && onDaemonAnswer)
        std::exchange(onDaemonAnswer, nullptr)();
}

} // namespace platform::atspi
