#pragma once
// The real program in a child process, the close probe, for what a test cannot watch from inside
// the program: its start from a desktop entry, and its end.

#include "wm/XClient.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

namespace wm {

using namespace xclient;

// The real program in a child (the close probe), run to its names or rules window framed and
// focused. Left running at the end, it is ended as a player ends it, by closing that window.
struct Probe {
    QProcess child;
    xcb_window_t window = XCB_WINDOW_NONE;

    // Starts the probe with its arguments ("names" or "rules", then "watched" to have it wait for
    // a line on its input once the names window is made); its first line.
    QString start(const QStringList& arguments)
    {
        child.start(QStringLiteral(KORVELLO_CLOSE_PROBE), arguments);
        return nextLine();
    }
    // The probe's next line, or what it said instead; "ready WINDOW-ID" sets `window`.
    QString nextLine()
    {
        if (!QTest::qWaitFor(
                [&] { return child.canReadLine() || child.state() == QProcess::NotRunning; },
                20000))
            return QStringLiteral("no answer");
        if (!child.canReadLine())
            return QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        const QString line = QString::fromUtf8(child.readLine()).trimmed();
        if (line.startsWith(QLatin1String("ready ")))
            window = idIn(line);
        return line;
    }
    static xcb_window_t idIn(const QString& line)
    {
        return static_cast<xcb_window_t>(line.section(u' ', 1, 1).toUInt());
    }
    ~Probe()
    {
        if (child.state() == QProcess::NotRunning)
            return;
        if (window != XCB_WINDOW_NONE)
            sendDeleteWindow(window);
        if (!child.waitForFinished(10000)) {
            child.kill();
            child.waitForFinished();
        }
    }
};

} // namespace wm
