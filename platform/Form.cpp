#include "platform/Form.h"

#include "platform/Events.h"
#include "platform/Twips.h"
#include "platform/WindowSystem.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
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

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}
} // namespace

Form::Form(const QString& caption, double clientWidth, double clientHeight, CloseBox closeBox)
    : QWidget(nullptr, flagsFor(closeBox)), closeBox(closeBox)
{
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    // Before anything asks the manager for the frame, which depends on the title bar.
    askForTitleBar(*this, closeBox != CloseBox::None);
}

double Form::Left() const { return pixelsToTwips(geometry().x() - frame().left()); }
double Form::Top() const { return pixelsToTwips(geometry().y() - frame().top()); }
double Form::Width() const { return pixelsToTwips(size().width() + frame().left() + frame().right()); }
double Form::Height() const { return pixelsToTwips(size().height() + frame().top() + frame().bottom()); }

// Placed by the client area: Qt's frame-inclusive move() would count the frame it knows at the
// move (none before the first show) and again the one the manager has set by the show.
void Form::setLeft(double twips)
{
    setGeometry(QRect(QPoint(twipsToPixels(twips) + frame().left(), geometry().y()), size()));
}
void Form::setTop(double twips)
{
    setGeometry(QRect(QPoint(geometry().x(), twipsToPixels(twips) + frame().top()), size()));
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

double ScreenWidth() { return pixelsToTwips(screenSize().width()); }
double ScreenHeight() { return pixelsToTwips(screenSize().height()); }

} // namespace platform
