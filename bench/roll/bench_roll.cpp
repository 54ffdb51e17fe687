// Roll loop against a bare event-pump loop on the same window, and paints per second during a
// roll. Run under a real X server (tools/with-xvfb).

#include "app/Module.h"
#include "forms/MainForm.h"
#include "platform/program/Application.h"
#include "platform/program/Random.h"
#include "platform/sound/Sound.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <QTimer>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {
constexpr int Seconds = 2;

// Counts paints while `counting`: the middle of the roll, away from the Start and Stop clicks,
// which repaint the row for their own captions.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool counting = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += counting && event->type() == QEvent::Paint;
        return false;
    }
};

using Clock = std::chrono::steady_clock;

// A real button click made by the X server (XTest) at the centre of `widget`.
void xClick(const QWidget& widget)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                        static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}

// Milliseconds from a Stop click made by the X server to the end of the roll, over `rolls`.
std::vector<double> stopLatencies(MainForm& form, int rolls)
{
    std::vector<double> latencies;
    for (int i = 0; i < rolls; ++i) {
        const Board& board = form.boardState();
        auto& button = form.controls().get<platform::CommandButton>(
            "StartStopButton", board.diceIndex() * 2 + board.currentPlayer());
        Clock::time_point clicked;
        // Rolls at least 300 ms apart, so that no two X clicks make a double click.
        QTimer::singleShot(300, Qt::PreciseTimer, [&] {
            xClick(button);
            clicked = Clock::now();
        });
        QTest::mouseClick(&button, Qt::LeftButton); // returns when the roll has ended
        latencies.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - clicked).count());
    }
    std::sort(latencies.begin(), latencies.end());
    return latencies;
}

// The floor for the figure above: the same X click on a plain button of a plain window, while
// a bare loop pumps events until the button reports it.
std::vector<double> bareClickLatencies(int clicks)
{
    QWidget window;
    window.setGeometry(40, 40, 200, 100);
    QPushButton button(QStringLiteral("Plain"), &window);
    button.setGeometry(50, 30, 100, 30);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {0};
    std::vector<double> latencies;
    for (int i = 0; i < clicks; ++i) {
        bool done = false;
        auto connection = QObject::connect(&button, &QPushButton::clicked, [&] { done = true; });
        QTest::qWait(300);
        xClick(button);
        const Clock::time_point clicked = Clock::now();
        while (!done)
            QCoreApplication::processEvents();
        latencies.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - clicked).count());
        QObject::disconnect(connection);
    }
    std::sort(latencies.begin(), latencies.end());
    return latencies;
}

double barePassesPerSecond()
{
    QElapsedTimer t;
    long passes = 0;
    t.start();
    while (t.elapsed() < Seconds * 1000) {
        QCoreApplication::processEvents();
        ++passes;
    }
    return passes * 1000.0 / static_cast<double>(t.elapsed());
}
} // namespace

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    platform::setSoundSink([](std::string_view, unsigned) {});
    MainForm form;
    form.Load();
    form.Show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    long draws = 0;
    platform::setRandomSource([&draws] { return static_cast<float>(++draws % 6) / 6.0f; });

    const double bare = barePassesPerSecond();

    auto& start = form.controls().get<platform::CommandButton>("StartStopButton", 0);
    PaintCounter counter;
    form.controls().get<platform::Frame>("Frame1", 0).installEventFilter(&counter);
    QTimer::singleShot(250, Qt::PreciseTimer, [&] { counter.counting = true; });
    QTimer::singleShot(Seconds * 1000 - 250, Qt::PreciseTimer, [&] { counter.counting = false; });
    QElapsedTimer rollTime;
    QTimer::singleShot(Seconds * 1000, Qt::PreciseTimer,
                       [&] { QTest::mouseClick(&start, Qt::LeftButton); });
    rollTime.start();
    QTest::mouseClick(&start, Qt::LeftButton); // returns when the roll has been stopped
    const double seconds = static_cast<double>(rollTime.elapsed()) / 1000.0;
    const double roll = static_cast<double>(draws) / seconds;

    const std::vector<double> stops = stopLatencies(form, 30);
    form.hide();
    const std::vector<double> plainClicks = bareClickLatencies(30);

    std::printf("%-34s %14s %10s\n", "figure", "value", "goal");
    std::printf("%-34s %14.0f %10s\n", "bare pump loop, passes/s", bare, "");
    std::printf("%-34s %14.0f %10s\n", "roll loop, passes/s", roll, "");
    std::printf("%-34s %14.2f %10s\n", "roll / bare", roll / bare, ">= 0.5");
    std::printf("%-34s %14.1f %10s\n", "paints/s of the rolling row",
                counter.paints / (Seconds - 0.5), "");
    std::printf("%-34s %14.1f %10s\n", "display rate, Hz",
                QGuiApplication::primaryScreen()->refreshRate(), "");
    std::printf("%-34s %14.3f %10s\n", "Stop click to end of roll, median ms",
                stops[stops.size() / 2], "");
    std::printf("%-34s %14.3f %10s\n", "same click, bare loop, median ms",
                plainClicks[plainClicks.size() / 2], "(floor)");
    std::printf("%-34s %14.3f %10s\n", "Stop click over the floor, ms",
                stops[stops.size() / 2] - plainClicks[plainClicks.size() / 2], "<= 1");
    return 0;
}
