/*
 * Brings stranded windows back after a monitor change. Screen signals only restart a zero-delay
 * timer, so several arriving together end in one pass, run from the event loop. That pass hands
 * bringBack the visible top-level windows whose frame overlaps no screen.
 */
#include "platform/window/Monitors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace platform {

QRect primaryMonitor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

namespace {

bool onSomeMonitor(const QRect& outer)
{
    // One shared pixel is enough; a window merely bordering a screen does not count.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(outer))
            return true;
    return false;
}

// Checks once the window system has told all of a change: a primary moved is often a monitor
// removed and added again.
class MonitorWatch : public QObject {
public:
    explicit MonitorWatch(void (*bringBack)(QWidget&)) : QObject(qApp), bringBack(bringBack)
    {
        check.setSingleShot(true);
        connect(&check, &QTimer::timeout, this, &MonitorWatch::bringWindowsBack);
        connect(qApp, &QGuiApplication::screenAdded, this, &MonitorWatch::follow);
        connect(qApp, &QGuiApplication::screenRemoved, this, [this] { check.start(0); });
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { check.start(0); });
        // Following the screens already present also schedules a first check, without waiting for
        // a change.
        for (QScreen* screen : QGuiApplication::screens())
            follow(screen);
    }

private:
    void follow(QScreen* screen)
    {
        connect(screen, &QScreen::geometryChanged, this, [this] { check.start(0); });
        check.start(0);
    }

    void bringWindowsBack()
    {
        if (QGuiApplication::screens().isEmpty())
            return; // nowhere to bring them yet; the next monitor added checks again
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !onSomeMonitor(window->frameGeometry()))
                bringBack(*window);
    }

    void (*bringBack)(QWidget&);
    QTimer check;
};

} // namespace

void watchMonitors(void (*bringBack)(QWidget& window))
{
    // The application owns the watch, so this pointer turns null with it and a later application
    // can get its own. Until then further calls change nothing, and their bringBack is ignored.
    static QPointer<MonitorWatch> watch;
    if (!watch && qApp)
        watch = new MonitorWatch(bringBack);
}

} // namespace platform
