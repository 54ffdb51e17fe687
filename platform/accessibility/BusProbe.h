#pragma once
// Asks the accessibility bus's daemon and its launcher, in threads of their own, whether they
// answer, and finds the bus's address on the way. Destroying the probe stops both threads.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <QString>
#include <thread>

namespace platform::atspi {

class BusProbe {
public:
    enum class Answer { Pending, Yes, No };

    // How long the launcher is given to answer.
    static constexpr std::chrono::milliseconds AnswerWait{200};

    // `launchedAddress` is the environment's, `rootWindowAddress` the X root window's; either may
    // be empty. The launcher is asked where the environment names none and a session bus is
    // named.
    BusProbe(QString launchedAddress, QString rootWindowAddress);
    ~BusProbe();
    BusProbe(const BusProbe&) = delete;
    BusProbe& operator=(const BusProbe&) = delete;

    // Waits until both have answered or refused, or until `deadline`.
    void waitUntil(std::chrono::steady_clock::time_point deadline);

    // Whether the launcher was asked and did not answer within the wait: a question still under
    // way at the end of the wait counts as unanswered, since Qt's bridge would then ask the same
    // launcher and wait for it.
    bool launcherDidNotAnswer();
    Answer daemonAnswer();
    // The environment's address, else the root window's, else the launcher's; empty until the
    // launcher has answered or been passed over.
    QString busAddress();

    // `call` runs on the probe's thread once the bus daemon answers (at once if it has); it must
    // not call back into the probe.
    void whenDaemonAnswers(std::function<void()> call);

private:
    void runLauncher();
    void runDaemon();

    const QString envAddress;
    const QString rootAddress;
    const bool asksLauncher;
    int wake[2] = {-1, -1}; // written once, on stopping, to end a wait for the daemon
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

} // namespace platform::atspi
