#include "platform/Form.h"

#include "platform/Events.h"
#include "platform/Monitors.h"
#include "platform/Twips.h"
#include "platform/WindowSystem.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <chrono>

namespace platform {

namespace {
Qt::WindowFlags flagsFor(CloseBox closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox != CloseBox::None)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// A form not shown yet asks the window manager for its frame; where no answer comes, it is
// measured with the last frame seen, every form having the same kind of frame.
QMargins lastFrame;

// Managers answer within milliseconds; a manager that does not answer delays a first show by this.
constexpr std::chrono::milliseconds FrameAnswerBound{1000};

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
    : QWidget(nullptr, flagsFor(closeBox)), closeBox(closeBox)
{
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    // Before anything asks the manager for the frame, which depends on the title bar.
    askForTitleBar(*this, closeBox != CloseBox::None);
    watchMonitors(&bringOntoPrimary);
}

// Left and top count from the primary monitor's top-left: a window on a monitor left of or
// above it has a negative left or top.
double Form::Left() const { return pixelsToTwips(geometry().x() - frame().left() - primaryMonitor().x()); }
double Form::Top() const { return pixelsToTwips(geometry().y() - frame().top() - primaryMonitor().y()); }
double Form::Width() const { return pixelsToTwips(size().width() + frame().left() + frame().right()); }
double Form::Height() const { return pixelsToTwips(size().height() + frame().top() + frame().bottom()); }

// Placed by the client area: Qt's frame-inclusive move() would count the frame it knows at the
// move (none before the first show) and again the one the manager has set by the show.
void Form::setLeft(double twips)
{
    const int x = primaryMonitor().x() + twipsToPixels(twips) + frame().left();
    setGeometry(QRect(QPoint(x, geometry().y()), size()));
}
void Form::setTop(double twips)
{
    const int y = primaryMonitor().y() + twipsToPixels(twips) + frame().top();
    setGeometry(QRect(QPoint(geometry().x(), y), size()));
}

QMargins Form::frame() const
{
    const QRect outer = frameGeometry(), inner = geometry();
    if (outer != inner)
        lastFrame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
    else if (const std::optional<QMargins> asked = frameAsked())
        lastFrame = *asked;
    return lastFrame;
}

std::optional<QMargins> Form::frameAsked() const
{
    if (!frameWasAsked && !testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        frameWasAsked = true;
        askedFrame = frameBeforeFirstShow(*this, FrameAnswerBound);
    }
    return askedFrame;
}

void Form::Show()
{
    if (!isVisible()) {
        keepOffTaskBar(*this);
        if (testAttribute(Qt::WA_WState_ExplicitShowHide))
            restatePlace(*this);
    }
    show();
    raise();
    activateWindow();
}

void Form::Hide() { hide(); }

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
        return;
    case CloseBox::Unloads:
        unloaded = true;
        event->accept();
        deleteLater();
        return;
    case CloseBox::EndsProgram:
        End();
    }
}

double ScreenWidth() { return pixelsToTwips(primaryMonitor().width()); }
double ScreenHeight() { return pixelsToTwips(primaryMonitor().height()); }

} // namespace platform
