#include "platform/window/PlacedWindow.h"

#include "platform/window/XConnection.h"

#include <QRect>
#include <QWidget>

namespace platform {

ManagerId QtPlacedWindow::manager() const
{
    return runningManager();
}

bool QtPlacedWindow::managerStatesFrames() const
{
    return platform::managerStatesFrames();
}

std::optional<QMargins> QtPlacedWindow::askFrame(std::chrono::milliseconds bound)
{
    return platform::askFrame(widget, bound);
}

std::optional<QMargins> QtPlacedWindow::statedFrame() const
{
    return platform::statedFrame(widget);
}

std::optional<QMargins> QtPlacedWindow::seenFrame() const
{
    return platform::seenFrame(widget);
}

bool QtPlacedWindow::isFramed() const
{
    return platform::isFramed(widget);
}

std::optional<QPoint> QtPlacedWindow::clientOnScreen() const
{
    return platform::clientOnScreen(widget);
}

bool QtPlacedWindow::framedByToolkit() const
{
    return !x11::display();
}

std::optional<QMargins> QtPlacedWindow::toolkitFrame() const
{
    if (!framedByToolkit() || !widget.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const QRect outer = widget.frameGeometry(), inner = widget.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

bool QtPlacedWindow::isShown() const
{
    return widget.isVisible();
}

QPoint QtPlacedWindow::reportedClient() const
{
    return widget.geometry().topLeft();
}

// Placed by the client area: Qt's frame-inclusive move() would count the frame it knows at the
// move (none before the first show) and again the one the manager has set by the show.
void QtPlacedWindow::moveClient(QPoint client)
{
    widget.setGeometry(QRect(client, widget.size()));
}

void QtPlacedWindow::restatePlace(QPoint client)
{
    platform::restatePlace(widget, client);
}

void QtPlacedWindow::mapIfLeftUnmapped()
{
    platform::mapIfLeftUnmapped(widget);
}

bool QtPlacedWindow::askTitleBarAnew()
{
    return askForTitleBar(widget, titleBar);
}

void QtPlacedWindow::withdraw()
{
    widget.hide();
}

void QtPlacedWindow::showAgain()
{
    // A manager may have marked the window iconic while it was off the screen (mutter 48), which
    // Qt takes for a minimise: it comes back as it was.
    widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
    widget.show();
}

bool QtPlacedWindow::isLetGo() const
{
    return platform::isLetGo(widget);
}

void QtPlacedWindow::forgetManagerState()
{
    platform::forgetManagerState(widget);
}

} // namespace platform
