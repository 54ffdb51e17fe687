#include "platform/controls/Form.h"

#include "platform/controls/Events.h"
#include "platform/controls/Twips.h"
#include "platform/window/Monitors.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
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

// A form not shown yet asks the window manager for its frame; where no answer comes, it is
// measured with the frame the same manager drew around an earlier form of its kind (with or
// without close box), or else around any earlier form.
std::map<std::pair<std::uint32_t, bool>, QMargins> framesSeen;
QMargins lastFrame;

void remember(std::uint32_t manager, bool closeBox, const QMargins& frame)
{
    framesSeen[{manager, closeBox}] = frame;
    lastFrame = frame;
}

// Managers answer within milliseconds; a manager that does not answer delays a first show by this.
constexpr std::chrono::milliseconds FrameAnswerBound{1000};

// How long a form placed by a guessed frame watches for the frame the manager then draws, and
// how often it looks.
constexpr std::chrono::milliseconds FrameDrawnBound{1000};
constexpr std::chrono::milliseconds FrameDrawnPoll{4};

// How long a form mapped anew waits for the manager to let go of it; managers answer within
// milliseconds.
constexpr std::chrono::milliseconds WithdrawnBound{250};

// How long a first show waits for the X server's time; the server answers within milliseconds.
constexpr std::chrono::milliseconds ServerTimeBound{200};

// How long a form restates its place to a manager that took over, and how often.
constexpr std::chrono::milliseconds ReplacedBound{3000};
constexpr std::chrono::milliseconds ReplacedPoll{50};

// The forms alive, to be framed anew by a manager that takes over.
std::vector<Form*>& forms()
{
    static std::vector<Form*> all;
    return all;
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
    : QWidget(nullptr, flagsFor(closeBox)), closeBox(closeBox)
{
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    // Before anything asks the manager for the frame, which depends on the title bar.
    askForTitleBar(*this, titleBar());
    tieToDesktopEntry(*this);
    watchMonitors(&bringOntoPrimary);
    static const bool watching = [] {
        whenWindowManagerChanges([] {
            for (Form* form : forms())
                form->frameAnew();
        });
        return true;
    }();
    (void)watching;
    forms().push_back(this);
}

Form::~Form()
{
    std::erase(forms(), this);
}

TitleBar Form::titleBar() const
{
    return closeBox == CloseBox::None          ? TitleBar::CaptionOnly
           : closeBox == CloseBox::EndsProgram ? TitleBar::CloseBox
                                               : TitleBar::CloseBoxOverMainWindow;
}

// Left and top count from the primary monitor's top-left: a window on a monitor left of or
// above it has a negative left or top.
double Form::Left() const
{
    return pixelsToTwips(geometry().x() - frame().left() - primaryMonitor().x());
}
double Form::Top() const
{
    return pixelsToTwips(geometry().y() - frame().top() - primaryMonitor().y());
}
double Form::Width() const
{
    return pixelsToTwips(size().width() + frame().left() + frame().right());
}
double Form::Height() const
{
    return pixelsToTwips(size().height() + frame().top() + frame().bottom());
}

// Placed by the client area: Qt's frame-inclusive move() would count the frame it knows at the
// move (none before the first show) and again the one the manager has set by the show.
void Form::setLeft(double twips)
{
    outerLeft = primaryMonitor().x() + twipsToPixels(twips);
    setGeometry(QRect(QPoint(*outerLeft + frame().left(), geometry().y()), size()));
    placedByGuess = !frameIsKnown;
}
void Form::setTop(double twips)
{
    outerTop = primaryMonitor().y() + twipsToPixels(twips);
    setGeometry(QRect(QPoint(geometry().x(), *outerTop + frame().top()), size()));
    placedByGuess = !frameIsKnown;
}

QMargins Form::frame() const
{
    const std::uint32_t manager = windowManager(*this);
    const QRect outer = frameGeometry(), inner = geometry();
    frameIsKnown = true;
    if (outer != inner) {
        const QMargins drawn(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        remember(manager, hasCloseBox(), drawn);
        return drawn;
    }
    if (const std::optional<QMargins> asked = frameAsked()) {
        remember(manager, hasCloseBox(), *asked);
        return *asked;
    }
    if (const auto seen = framesSeen.find({manager, hasCloseBox()}); seen != framesSeen.end())
        return seen->second;
    frameIsKnown = false;
    return lastFrame;
}

void Form::placeOnceFramed()
{
    if (!placedByGuess)
        return;
    placedByGuess = false;
    const QMargins guessed = frame();
    auto* poll = new QTimer(this);
    QElapsedTimer since;
    since.start();
    poll->setInterval(FrameDrawnPoll);
    connect(poll, &QTimer::timeout, this, [this, poll, since, guessed] {
        const std::optional<QMargins> drawn = frameDrawn(*this);
        if (!drawn && since.elapsed() < FrameDrawnBound.count())
            return;
        poll->stop();
        poll->deleteLater();
        if (!drawn || *drawn == guessed)
            return;
        remember(windowManager(*this), hasCloseBox(), *drawn);
        // Once: the frame as drawn keeps the middle of the frame as guessed, which is where a
        // centred form belongs whatever its frame.
        const auto moved = [](std::optional<int> outer, int at, int guessedFrame, int drawnFrame,
                              int before) {
            return outer ? qRound(*outer + (guessedFrame - drawnFrame) / 2.0) + before : at;
        };
        const QPoint client(moved(outerLeft, geometry().x(), guessed.left() + guessed.right(),
                                  drawn->left() + drawn->right(), drawn->left()),
                            moved(outerTop, geometry().y(), guessed.top() + guessed.bottom(),
                                  drawn->top() + drawn->bottom(), drawn->top()));
        setGeometry(QRect(client, size()));
    });
    poll->start();
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const std::uint32_t manager = windowManager(*this);
    if (manager == 0 || !isFramed(*this))
        return;
    if (manager == settledUnder)
        settledPlace = geometry().topLeft();
}

void Form::frameAnew()
{
    const std::uint32_t manager = windowManager(*this);
    if (manager == 0 || !isVisible())
        return;
    const bool changed = askForTitleBar(*this, titleBar());
    // A manager reads a window's type and hints when it takes the window on: one that took over
    // before the hints were rewritten gets them by the window mapped anew.
    if (changed) {
        withdraw(*this, WithdrawnBound);
        show();
    }
    // The manager that went left the window at its frame's corner, or the new one took it on
    // there, or both, a moment after it announced itself: the place is restated until the new
    // manager holds the window.
    if (!settledPlace || manager == settledUnder)
        return;
    settledUnder = manager;
    const QPoint place = *settledPlace;
    auto* poll = new QTimer(this);
    QElapsedTimer since;
    since.start();
    poll->setInterval(ReplacedPoll);
    // For a while, however it stands meanwhile: a busy new manager may take the window on late,
    // or, mapped anew, place it by its own rule.
    connect(poll, &QTimer::timeout, this, [this, poll, since, place] {
        if (since.elapsed() > ReplacedBound.count()) {
            poll->stop();
            poll->deleteLater();
        } else if (!(isFramed(*this) && frameDrawn(*this) && placeOnScreen(*this) == place)) {
            restatePlace(*this, place);
        }
    });
    poll->start();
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
    if (!testAttribute(Qt::WA_WState_ExplicitShowHide))
        knowServerTimeBeforeFirstShow(*this, ServerTimeBound);
    if (!isVisible() && hasCloseBox()) {
        keepOffTaskBar(*this);
        if (testAttribute(Qt::WA_WState_ExplicitShowHide))
            restatePlace(*this);
    }
    show();
    raise();
    activateWindow();
    placeOnceFramed();
    settledPlace = geometry().topLeft();
    settledUnder = windowManager(*this);
}

void Form::Hide()
{
    hide();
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
