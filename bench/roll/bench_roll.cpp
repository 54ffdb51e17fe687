// Roll loop against a bare event-pump loop on the same window, and paints per second during a
// roll. Run under a real X server (tools/with-xvfb).

#include "app/Module.h"
#include "forms/MainForm.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/sound/Sound.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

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
    QTimer::singleShot(Seconds * 1000, Qt::PreciseTimer, [&] { QTest::mouseClick(&start, Qt::LeftButton); });
    rollTime.start();
    QTest::mouseClick(&start, Qt::LeftButton); // returns when the roll has been stopped
    const double seconds = static_cast<double>(rollTime.elapsed()) / 1000.0;
    const double roll = static_cast<double>(draws) / seconds;

    std::printf("%-34s %14s %10s\n", "figure", "value", "goal");
    std::printf("%-34s %14.0f %10s\n", "bare pump loop, passes/s", bare, "");
    std::printf("%-34s %14.0f %10s\n", "roll loop, passes/s", roll, "");
    std::printf("%-34s %14.2f %10s\n", "roll / bare", roll / bare, ">= 0.5");
    std::printf("%-34s %14.1f %10s\n", "paints/s of the rolling row", counter.paints / (Seconds - 0.5), "");
    std::printf("%-34s %14.1f %10s\n", "display rate, Hz", QGuiApplication::primaryScreen()->refreshRate(), "");
    return 0;
}
