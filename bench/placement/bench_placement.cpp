// How soon each window stands where it belongs under each window manager: from the program's
// start to the window framed (through the windows before it, as a player reaches it), and from
// there to the one move a form makes where the manager told no frame before the first show
// (KWin). Run under a real X server (tools/with-xvfb); the bench starts each manager itself
// (tools/with-wm; KWin's Wayland form headless with tools/with-compositor, the game on its
// XWayland), and runs itself under it, once per manager.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "platform/program/Application.h"
#include "wm/Manager.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <vector>

namespace {

constexpr int Rounds = 5;
const char* const Managers[] = {"openbox", "xfwm4", "metacity", "i3", "kwin", "kwin-wayland"};
const char* const Windows[] = {"StartUp", "Orientation", "MainForm"};

struct Placement {
    double framedMs = -1; // from the start to the window viewable and framed, away from the corner
    double movedMs = -1;  // from the frame to its last move, if it moved
};

// Watches the window from the program's start for two seconds.
Placement watch(const QString& window)
{
    using namespace xclient;
    Program program;
    QElapsedTimer clock;
    clock.start();
    const platform::Form& form = look::openWindow(program, window);
    Placement placement;
    QPoint last;
    while (clock.elapsed() < 2000) {
        const QRect outer = outerFrame(wm::idOf(form));
        const auto extents = frameExtents(wm::idOf(form));
        const bool atCorner =
            extents.size() == 4 && outer.topLeft() == QPoint(-int(extents[0]), -int(extents[2]));
        if (!outer.isEmpty() && viewable(wm::idOf(form)) && !atCorner) {
            const double now = clock.nsecsElapsed() / 1e6;
            if (placement.framedMs < 0)
                placement.framedMs = now;
            else if (outer.topLeft() != last)
                placement.movedMs = now - placement.framedMs;
            last = outer.topLeft();
        }
        QTest::qWait(1);
    }
    return placement;
}

// The command that starts the manager named as the tests name it: a -wayland name is that
// desktop's compositor, as a Wayland session of its own.
QStringList managerCommand(const QString& manager)
{
    const QString wayland = QStringLiteral("-wayland");
    if (manager.endsWith(wayland))
        return {QStringLiteral(KORVELLO_WITH_COMPOSITOR), manager.chopped(wayland.size())};
    return {QStringLiteral(KORVELLO_WITH_WM), manager};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Under the manager tools/with-wm started: one line per window.
int benchUnderManager()
{
    for (const char* window : Windows) {
        std::vector<double> framed, moved;
        for (int round = 0; round < Rounds; ++round) {
            const Placement placement = watch(QString::fromLatin1(window));
            if (placement.framedMs >= 0)
                framed.push_back(placement.framedMs);
            if (placement.movedMs >= 0)
                moved.push_back(placement.movedMs);
        }
        const QByteArray moves = moved.empty()
                                     ? QByteArray("never moved")
                                     : QStringLiteral("moved %1 of %2 times, %3 ms after its frame")
                                           .arg(moved.size())
                                           .arg(Rounds)
                                           .arg(median(moved), 0, 'f', 1)
                                           .toLatin1();
        std::printf("%-12s %-12s framed %7.1f ms after the start, %s\n", qPrintable(wm::manager()),
                    window, median(framed), moves.constData());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--under-manager") {
        auto app = platform::startApplication(argc, argv);
        PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")};
        return benchUnderManager();
    }
    QCoreApplication app(argc, argv);
    std::printf("medians of %d rounds\n", Rounds);
    std::fflush(stdout);
    int status = 0;
    for (const char* manager : Managers) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        QStringList arguments = managerCommand(QString::fromLatin1(manager));
        const QString script = arguments.takeFirst();
        run.start(script, arguments << QString::fromLocal8Bit(argv[0])
                                    << QStringLiteral("--under-manager"));
        if (!run.waitForFinished(300000)) {
            run.kill();
            run.waitForFinished();
        }
        if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
            std::fprintf(stderr, "bench_placement: under %s it failed\n", manager);
            status = 1;
        }
    }
    return status;
}
