#include "platform/controls/Form.h"

#include "platform/controls/Events.h"
#include "platform/controls/Twips.h"
#include "platform/window/Monitors.h"
#include "platform/window/WindowHints.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QMetaObject>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>
#include <utility>

namespace platform {

namespace {
// The main window is a plain window; a side window a dialog, which Qt makes transient for the
// program, so that task bars list the main window alone.
Qt::WindowFlags flagsFor(CloseBox closeBox)
{
    Qt::WindowFlags flags = (closeBox == CloseBox::None ? Qt::Window : Qt::Dialog) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox != CloseBox::None)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

TitleBar titleBarFor(CloseBox closeBox)
{
    return closeBox == CloseBox::None          ? TitleBar::CaptionOnly
           : closeBox == CloseBox::EndsProgram ? TitleBar::CloseBox
                                               : TitleBar::CloseBoxOverMainWindow;
}

// A shown window that a monitor change left off every monitor comes back onto the primary one,
// centred where it fits and with its top-left on the monitor's where it does not.
void bringOntoPrimary(QWidget& window)
{
    if (auto* form = qobject_cast<Form*>(&window)) {
        form->setLeft(std::max(0.0, (ScreenWidth() - form->Width()) / 2));
        form->setTop(std::max(0.0, (ScreenHeight() - form->Height()) / 2));
    }
}
} // namespace

Form::Form(const QString& caption, double clientWidth, double clientHeight, CloseBox closeBox)
    : QWidget(nullptr, flagsFor(closeBox)), closeBox(closeBox),
      placedWindow(*this, titleBarFor(closeBox)),
      placement(placedWindow, hasCloseBox() ? FrameKind::WithCloseBox : FrameKind::WithoutCloseBox)
{
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    watchMonitors(&bringOntoPrimary);
    connect(&placement, &WindowPlacement::frameLearnt, this, &Form::frameLearnt);
    // Before the manager is asked for the frame, which depends on the title bar.
    dressNativeWindow();
    placement.learnFrameBeforeShow();
}

void Form::dressNativeWindow()
{
    askForTitleBar(*this, titleBar());
    tieToDesktopEntry(*this);
    heedWindowSystem(*this, placement);
    dressedWindow = internalWinId();
}

bool Form::event(QEvent* event)
{
    // Qt destroys the native window of a window whose close it accepts, and makes another for
    // the next show: what Qt does not keep is asked again.
    if (event->type() == QEvent::WinIdChange && dressedWindow && internalWinId() &&
        internalWinId() != dressedWindow)
        dressNativeWindow();
    return QWidget::event(event);
}

Form::~Form()
{
    stopNotices(*this);
}

TitleBar Form::titleBar() const
{
    return titleBarFor(closeBox);
}

// Left and top count from the primary monitor's top-left: a window on a monitor left of or
// above it has a negative left or top.
double Form::Left() const
{
    return pixelsToTwips(placement.clientPlace().x() - placement.frame().margins.left() -
                         primaryMonitor().x());
}
double Form::Top() const
{
    return pixelsToTwips(placement.clientPlace().y() - placement.frame().margins.top() -
                         primaryMonitor().y());
}
double Form::Width() const
{
    return pixelsToTwips(size().width() + placement.frame().width());
}
double Form::Height() const
{
    return pixelsToTwips(size().height() + placement.frame().height());
}

void Form::setLeft(double twips)
{
    placement.placeOuterLeft(primaryMonitor().x() + twipsToPixels(twips));
}
void Form::setTop(double twips)
{
    placement.placeOuterTop(primaryMonitor().y() + twipsToPixels(twips));
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placement.heardAt(event->pos());
}

void Form::Show()
{
    if (!isVisible() && hasCloseBox())
        keepOffTaskBar(*this);
    placement.beforeShow();
    show();
    raise();
    activateWindow();
    placement.afterShow();
}

void Form::Hide()
{
    hide();
}

void Form::ShowInPlaceOf(Form& previous)
{
    Show();
    if (previous.isActiveWindow()) {
        // The manager activates a window it has just mapped a moment later, after the other
        // one has gone and the program was left without an active window in between. Qt's own
        // activation at once (deprecated from Qt 6.5 on, still there in 6.8) announces the new
        // window first and the old one's deactivation after it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(this);
        QT_WARNING_POP
    }
    previous.Hide();
}

void Form::setFocusOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    if (order.size() > 0)
        (*order.begin())->setFocus();
}

void Form::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    lineLayer.paint(painter, event->rect());
}

void Form::closeEvent(QCloseEvent* event)
{
    switch (closeBox) {
    case CloseBox::None:
        event->ignore();
        // Dropped while a modal box waits for the player's answer: Qt may still hand a request
        // to a window the box blocks. Answered once Qt's close handling has returned, as the
        // answer may run an event loop of its own.
        if (!QApplication::activeModalWidget() && !std::exchange(answeringClose, true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    closeRequested();
                    answeringClose = false;
                },
                Qt::QueuedConnection);
        return;
    case CloseBox::Unloads:
        unloaded = true;
        event->accept();
        deleteLater();
        return;
    case CloseBox::Hides:
        event->accept();
        return;
    case CloseBox::EndsProgram:
        End();
    }
}

double ScreenWidth()
{
    return pixelsToTwips(primaryMonitor().width());
}
double ScreenHeight()
{
    return pixelsToTwips(primaryMonitor().height());
}

} // namespace platform
