#include "platform/Form.h"

#include "platform/Events.h"
#include "platform/Twips.h"
#include "platform/WindowSystem.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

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

// Some window systems tell a window's frame only once the window is shown. Every form has the
// same kind of frame, so a form whose frame is unknown is measured with the last frame seen.
QSize lastFrameExtra(0, 0);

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
}

double Form::Left() const { return pixelsToTwips(frameGeometry().x()); }
double Form::Top() const { return pixelsToTwips(frameGeometry().y()); }
QSize Form::outerSize() const
{
    const QSize extra = frameGeometry().size() - size();
    if (extra.isEmpty())
        return size() + lastFrameExtra;
    lastFrameExtra = extra;
    return size() + extra;
}

double Form::Width() const { return pixelsToTwips(outerSize().width()); }
double Form::Height() const { return pixelsToTwips(outerSize().height()); }

void Form::setLeft(double twips) { move(twipsToPixels(twips), pos().y()); }
void Form::setTop(double twips) { move(pos().x(), twipsToPixels(twips)); }

void Form::Show()
{
    if (!isVisible())
        keepOffTaskBar(*this);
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
