#pragma once
// One window as its placement sees it: what the window manager tells of it, what the toolkit
// holds, and what can be asked of either. QtPlacedWindow is the real one; a test stands a
// scripted manager in its place.

#include "platform/window/WindowHints.h"
#include "platform/window/WindowManager.h"

#include <chrono>
#include <optional>
#include <QMargins>
#include <QPoint>

class QWidget;

namespace platform {

class PlacedWindow {
public:
    virtual ~PlacedWindow() = default;

    // The manager running now, and what it says of the window (WindowManager.h).
    virtual ManagerId manager() const = 0;
    virtual bool managerStatesFrames() const = 0;
    virtual std::optional<QMargins> askFrame(std::chrono::milliseconds bound) = 0;
    virtual std::optional<QMargins> statedFrame() const = 0;
    virtual std::optional<QMargins> seenFrame() const = 0;
    virtual bool isFramed() const = 0;
    virtual std::optional<QPoint> clientOnScreen() const = 0;
    // Off X11 no manager is asked: the frame is what the toolkit reports, once it has made the
    // native window (its own decorations, or the offscreen platform's).
    virtual bool framedByToolkit() const = 0;
    virtual std::optional<QMargins> toolkitFrame() const = 0;

    // The window as the toolkit holds it: shown or not, where it last heard the client area
    // stands (its own moves at once, the manager's as they are reported), and a move of it.
    virtual bool isShown() const = 0;
    virtual QPoint reportedClient() const = 0;
    virtual void moveClient(QPoint client) = 0;

    // Asked of the window system past the toolkit (WindowManager.h, WindowHints.h).
    virtual void restatePlace(QPoint client) = 0;
    virtual void mapIfLeftUnmapped() = 0;
    // The title bar asked anew for the manager now running; whether anything changed.
    virtual bool askTitleBarAnew() = 0;
    // Takes the shown window off the screen, and shows it again, for a manager to take it on anew.
    virtual void withdraw() = 0;
    virtual void showAgain() = 0;
    virtual bool isLetGo() const = 0;
    virtual void forgetManagerState() = 0;
};

// A widget's window on the window system Qt runs on; the widget outlives it.
class QtPlacedWindow : public PlacedWindow {
public:
    QtPlacedWindow(QWidget& widget, TitleBar titleBar) : widget(widget), titleBar(titleBar) {}

    ManagerId manager() const override;
    bool managerStatesFrames() const override;
    std::optional<QMargins> askFrame(std::chrono::milliseconds bound) override;
    std::optional<QMargins> statedFrame() const override;
    std::optional<QMargins> seenFrame() const override;
    bool isFramed() const override;
    std::optional<QPoint> clientOnScreen() const override;
    bool framedByToolkit() const override;
    std::optional<QMargins> toolkitFrame() const override;

    bool isShown() const override;
    QPoint reportedClient() const override;
    void moveClient(QPoint client) override;

    void restatePlace(QPoint client) override;
    void mapIfLeftUnmapped() override;
    bool askTitleBarAnew() override;
    void withdraw() override;
    void showAgain() override;
    bool isLetGo() const override;
    void forgetManagerState() override;

private:
    QWidget& widget;
    TitleBar titleBar;
};

} // namespace platform
