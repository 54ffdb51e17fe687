#include "platform/accessibility/AccessibilityBus.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QPointer>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// Qt's bridge names its connection to the bus so; a connection of that name that exists already
// is the one it takes, without connecting anew.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ProbeConnection = QStringLiteral("korvello-a11y-probe");
constexpr auto AnswerWait = std::chrono::milliseconds(200);

// The bus address that the accessibility bus launcher puts on the X root window.
QString addressOnRootWindow()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const char name[] = "AT_SPI_BUS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return {};
    QString address;
    if (atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_STRING, 0, 1024),
            nullptr);
        if (property && property->format == 8)
            address =
                QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(property)),
                                    xcb_get_property_value_length(property));
        free(property);
    }
    free(atom);
    return address;
}

// The first Unix socket of a D-Bus address ("unix:path=..." or "unix:abstract=..."), as a
// socket address; false for any other.
bool socketOf(const std::string& busAddress, sockaddr_un& socket, socklen_t& length)
{
    const std::string first = busAddress.substr(0, busAddress.find(';'));
    if (first.rfind("unix:", 0) != 0)
        return false;
    const std::string keys = first.substr(5);
    for (std::size_t at = 0; at < keys.size();) {
        const std::size_t end = std::min(keys.find(',', at), keys.size());
        const std::string pair = keys.substr(at, end - at);
        at = end + 1;
        const bool abstract = pair.rfind("abstract=", 0) == 0;
        if (!abstract && pair.rfind("path=", 0) != 0)
            continue;
        // D-Bus escapes bytes as %XX in addresses.
        std::string path;
        const std::string value = pair.substr(pair.find('=') + 1);
        for (std::size_t i = 0; i < value.size(); ++i)
            if (value[i] == '%' && i + 2 < value.size()) {
                path += char(std::stoi(value.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                path += value[i];
            }
        std::memset(&socket, 0, sizeof socket);
        socket.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
        if (path.size() + offset >= sizeof socket.sun_path)
            return false;
        std::memcpy(socket.sun_path + offset, path.data(), path.size());
        length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
        return true;
    }
    return false;
}

// Asks the accessibility bus and its launcher, in threads of their own, whether they answer.
class BusProbe {
public:
    enum class Answer { Pending, Yes, No };

    BusProbe(QString launchedAddress, QString rootWindowAddress)
        : envAddress(std::move(launchedAddress)), rootAddress(std::move(rootWindowAddress))
    {
        if (pipe2(wake, O_CLOEXEC) != 0)
            wake[0] = wake[1] = -1;
        // The launcher and the bus daemon are asked side by side: either may be the one that
        // does not answer.
        launcherWorker = std::thread([this] { runLauncher(); });
        daemonWorker = std::thread([this] { runDaemon(); });
        pthread_setname_np(launcherWorker.native_handle(), "korvello-a11y");
        pthread_setname_np(daemonWorker.native_handle(), "korvello-a11y");
    }

    ~BusProbe()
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
    BusProbe(const BusProbe&) = delete;
    BusProbe& operator=(const BusProbe&) = delete;

    // Waits until both have answered or refused, or until `deadline`.
    void waitUntil(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(mutex);
        settled.wait_until(lock, deadline, [this] {
            return launcherSettled && (daemon != Answer::Pending || stopping);
        });
    }

    // Whether the launcher was asked and did not answer within the wait: a question still
    // under way at the end of the wait counts as unanswered, since Qt's bridge would then ask the
    // same launcher and wait for it.
    bool launcherDidNotAnswer()
    {
        std::lock_guard lock(mutex);
        return launcherSilent || (asksLauncher && !launcherSettled);
    }
    Answer daemonAnswer()
    {
        std::lock_guard lock(mutex);
        return daemon;
    }
    QString busAddress()
    {
        std::lock_guard lock(mutex);
        return address;
    }

    // `call` runs on the probe's thread once the bus daemon answers (at once if it has).
    void whenDaemonAnswers(std::function<void()> call)
    {
        std::lock_guard lock(mutex);
        if (daemon == Answer::Yes)
            call();
        else
            onDaemonAnswer = std::move(call);
    }

private:
    void runLauncher()
    {
        QString found = envAddress.isEmpty() ? rootAddress : envAddress;
        bool silent = false;
        if (asksLauncher) {
            const std::optional<QString> launched = askLauncher();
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

    // Asks the daemon at the address known first: the environment's or the root window's at
    // once, the launcher's once it has answered.
    void runDaemon()
    {
        QString found = envAddress.isEmpty() ? rootAddress : envAddress;
        if (found.isEmpty()) {
            std::unique_lock lock(mutex);
            settled.wait(lock, [this] { return launcherSettled || stopping; });
            found = address;
        }
        if (found.isEmpty())
            return;
        const Answer answered = askDaemon(found.toStdString());
        std::lock_guard lock(mutex);
        daemon = answered;
        settled.notify_all();
        if (answered == Answer::Yes && onDaemonAnswer)
            std::exchange(onDaemonAnswer, nullptr)();
    }

    // The launcher's bus address; empty where no launcher runs (none is started for the
    // question), none where it does not answer within the wait.
    std::optional<QString> askLauncher()
    {
        std::optional<QString> answer = QString();
        {
            QDBusConnection session =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, ProbeConnection);
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
            call.setAutoStartService(false);
            const QDBusMessage reply = session.call(call, QDBus::Block, int(AnswerWait.count()));
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                answer = reply.arguments().constFirst().toString();
            else if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
                answer.reset();
        }
        QDBusConnection::disconnectFromBus(ProbeConnection);
        return answer;
    }

    // Whether the bus daemon at `busAddress` takes a connection: it answers the first step of
    // authentication. Waits as long as it takes, or until the probe is stopped.
    Answer askDaemon(const std::string& busAddress)
    {
        sockaddr_un socketAddress;
        socklen_t length;
        if (!socketOf(busAddress, socketAddress, length))
            return Answer::Yes; // not a kind this probe knows: Qt's bridge may try it
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return Answer::No;
        Answer answer = Answer::No;
        if (connect(fd, reinterpret_cast<sockaddr*>(&socketAddress), length) == 0 ||
            errno == EINPROGRESS || errno == EAGAIN) {
            const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " +
                                      hexDigits(std::to_string(getuid())) + "\r\n";
            if (send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == ssize_t(hello.size()))
                answer = awaitReply(fd);
        }
        close(fd);
        return answer;
    }

    Answer awaitReply(int fd)
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
        for (;;) {
            if (poll(fds, wake[0] >= 0 ? 2 : 1, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return Answer::No;
            }
            if (fds[1].revents)
                return Answer::Pending;
            char reply[64];
            const ssize_t got = recv(fd, reply, sizeof reply, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return got > 0 ? Answer::Yes : Answer::No;
        }
    }

    static std::string hexDigits(const std::string& text)
    {
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned char c : text) {
            hex += digits[c >> 4];
            hex += digits[c & 15];
        }
        return hex;
    }

    const QString envAddress;
    const QString rootAddress;
    // The launcher is asked for the address where the environment names none.
    const bool asksLauncher =
        envAddress.isEmpty() && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    int wake[2] = {-1, -1};
    std::mutex mutex;
    std::condition_variable settled;
    bool launcherSettled = false;
    bool launcherSilent = false;
    Answer daemon = Answer::Pending;
    QString address;
    bool stopping = false;
    std::function<void()> onDaemonAnswer;
    std::thread launcherWorker;
    std::thread daemonWorker;
};

// Holds Qt's bridge off a bus that does not answer yet, and attaches it once the bus does.
class BridgeGate : public QObject {
public:
    explicit BridgeGate(BusProbe* probe) : QObject(QCoreApplication::instance()), probe(probe) {}
    ~BridgeGate() override { delete probe; }

    // The bridge finds a connection of its name that is already there, one that goes nowhere,
    // and stays idle; the address it asks the launcher for is kept back until the bus answers.
    void close()
    {
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/korvello-a11y-held"),
                                      BridgeConnection);
        closed = true;
        QCoreApplication::instance()->installEventFilter(this);
        probe->whenDaemonAnswers([this] {
            QMetaObject::invokeMethod(
                this, [this] { open(); }, Qt::QueuedConnection);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The launcher's answer, on its way to the bridge's connection object.
        if (closed && event->type() == QEvent::MetaCall && isBridgeConnection(watched)) {
            bridgeConnection = watched;
            return true;
        }
        return false;
    }

private:
    static bool isBridgeConnection(QObject* object)
    {
        const char* name = object->metaObject()->className();
        return std::strcmp(name, "DBusConnection") == 0 ||
               std::strcmp(name, "QAtSpiDBusConnection") == 0;
    }

    void open()
    {
        if (!closed)
            return;
        closed = false;
        QCoreApplication::instance()->removeEventFilter(this);
        QDBusConnection::disconnectFromBus(BridgeConnection);
        if (bridgeConnection)
            QMetaObject::invokeMethod(bridgeConnection, "connectA11yBus", Qt::DirectConnection,
                                      Q_ARG(QString, probe->busAddress()));
    }

    BusProbe* probe;
    bool closed = false;
    QPointer<QObject> bridgeConnection;
};

} // namespace

namespace {
// The probe asked ahead of the bridge's start, and how long the bridge may wait for its answer.
struct PendingProbe {
    BusProbe* probe = nullptr;
    QString launchedAddress; // the environment's, as the asking found it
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
    // Qt's bridge runs on X11 and on Wayland; other platforms have none.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    const QString launchedAddress = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    const QString rootAddress = addressOnRootWindow();
    if (launchedAddress.isEmpty() && rootAddress.isEmpty() &&
        !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return; // no bus to ask: the bridge finds none either, at once
    ask.probe = new BusProbe(launchedAddress, rootAddress);
    ask.launchedAddress = launchedAddress;
    ask.deadline = std::chrono::steady_clock::now() + AnswerWait + std::chrono::milliseconds(50);
}

void startAccessibilityBridge()
{
    askAccessibilityBus();
    BusProbe* probe = std::exchange(pending().probe, nullptr);
    if (!probe)
        return;
    probe->waitUntil(pending().deadline);
    const QString launchedAddress = pending().launchedAddress;
    auto* gate = new BridgeGate(probe);

    const bool launcherSilent = probe->launcherDidNotAnswer();
    const BusProbe::Answer daemon = probe->daemonAnswer();
    bool setAddress = false;
    if (launcherSilent) {
        // Qt's bridge would wait for the launcher's answers: it is given the bus address instead,
        // or held off where the bus does not answer either.
        qputenv("AT_SPI_BUS_ADDRESS", probe->busAddress().isEmpty()
                                          ? QByteArray("unix:path=/nonexistent/korvello-a11y-held")
                                          : probe->busAddress().toLocal8Bit());
        setAddress = launchedAddress.isEmpty();
    }
    if (daemon == BusProbe::Answer::Pending || (launcherSilent && daemon != BusProbe::Answer::Yes))
        gate->close();
    QAccessible::isActive(); // the bridge starts here
    if (setAddress)
        qunsetenv("AT_SPI_BUS_ADDRESS");
}

} // namespace platform
