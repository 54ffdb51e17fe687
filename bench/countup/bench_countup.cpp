// A count-up of 5000 with the real sound player: its length against 100 times the click's
// length. Run against a sound server (tools/with-pulse) on a display (tools/with-xvfb).

#include "app/Module.h"
#include "forms/MainForm.h"
#include "platform/program/Application.h"
#include "platform/program/Random.h"
#include "platform/sound/WaveLoader.h"

#include <chrono>
#include <cstdio>
#include <QTest>
#include <QTimer>

namespace {
using Clock = std::chrono::steady_clock;

// The first paint of the score: the count-up's first step.
class FirstPaint : public QObject {
public:
    Clock::time_point at{};
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The epoch value stands for no paint yet, so only the first paint is timed; returning
        // false lets the label still draw itself.
        if (event->type() == QEvent::Paint && at == Clock::time_point{})
            at = Clock::now();
        return false;
    }
};

// The click that starts the roll returns only once the roll has ended, so the stopping click is
// queued first and fires from the event pumping inside the roll.
void rollOnce(platform::CommandButton& button)
{
    QTimer::singleShot(0, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
    QTest::mouseClick(&button, Qt::LeftButton);
}
} // namespace

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    const auto click = platform::loadWave(
        (QCoreApplication::applicationDirPath() + "/../share/korvello/sounds/Chick.wav")
            .toStdString());
    if (!click)
        return 1;
    MainForm form;
    form.Load();
    form.Show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    platform::setRandomSource([] { return 0.0f; }); // two ones: 100 steps

    // A button's index is diceIndex * 2 + currentPlayer, so 0 and 2 are the first player's two
    // dice.
    rollOnce(form.controls().get<platform::CommandButton>("StartStopButton", 0));
    // Flushes paints left by the first roll, which the filter would otherwise take for the
    // count-up's first step.
    QCoreApplication::processEvents();
    FirstPaint first;
    form.controls().get<platform::Label>("Score", 0).installEventFilter(&first);
    rollOnce(form.controls().get<platform::CommandButton>("StartStopButton", 2));
    const Clock::time_point end = Clock::now();

    const double countUp = std::chrono::duration<double, std::milli>(end - first.at).count();
    // With a 60 ms click this is 6000 ms; a count-up of 6100 ms then prints ratio 1.017 and 1.00
    // ms over per step.
    const double clicks = 100 * std::chrono::duration<double, std::milli>(click->length()).count();
    std::printf("%-40s %12s\n", "figure", "value");
    std::printf("%-40s %12.1f\n", "count-up of 5000, ms", countUp);
    std::printf("%-40s %12.1f\n", "100 x the click's length, ms", clicks);
    std::printf("%-40s %12.3f\n", "ratio", countUp / clicks);
    std::printf("%-40s %12.2f\n", "over the clicks, per step, ms", (countUp - clicks) / 100);
    return 0;
}
