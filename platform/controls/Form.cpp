#include "platform/controls/Form.h"

#include "platform/controls/Events.h"
#include "platform/controls/Twips.h"
#include "platform/window/Monitors.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <set>
#include <thread>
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
// The manager, and whether the form has a close box.
using FormKind = std::pair<std::uint32_t, bool>;
std::map<FormKind, QMargins> framesSeen;
QMargins lastFrame;
// Where the manager's answer proved wrong once the frame was drawn: a manager that draws its
// frames in a client of its own answers with no frame at all (mutter 48, whose title bar comes a
// moment after the window is mapped). Forms of that kind are measured by the frame seen instead.
std::set<FormKind> answersMissed;

void remember(std::uint32_t manager, bool closeBox, const QMargins& frame)
{
    framesSeen[{manager, closeBox}] = frame;
    lastFrame = frame;
}

// Managers answer within milliseconds; a manager that does not answer delays a first show by this.
constexpr std::chrono::milliseconds FrameAnswerBound{1000};

// How long a form placed by a guessed frame watches for the frame the manager then draws, and
// how often it looks. Managers draw it within milliseconds, on a loaded machine seconds later; a
// form that moves late still stands where it belongs, and the watch is a timer that keeps nothing
// waiting.
constexpr std::chrono::milliseconds FrameDrawnBound{10000};
constexpr std::chrono::milliseconds FrameDrawnPoll{4};
// How long reading a shown form's place waits for that frame; past it the frame as guessed
// stands.
constexpr std::chrono::milliseconds FrameAwaitBound{1000};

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
// The frame first: settling a guessed frame may move the form, and its place must be read after.
double Form::Left() const
{
    const int frameLeft = frame().left();
    return pixelsToTwips(clientPlace().x() - frameLeft - primaryMonitor().x());
}
double Form::Top() const
{
    const int frameTop = frame().top();
    return pixelsToTwips(clientPlace().y() - frameTop - primaryMonitor().y());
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
// A form hidden before its frame was drawn still holds the guess it was shown by (a shown one
// settles it in frame()): the new place is by the frame known now, and the old guess must not
// move the form once it is shown again.
void Form::setLeft(double twips)
{
    outerLeft = primaryMonitor().x() + twipsToPixels(twips);
    const int frameLeft = frame().left();
    placeClient(QPoint(*outerLeft + frameLeft, clientPlace().y()));
    placedByGuess = !frameIsKnown;
    guessedFrame.reset();
}
void Form::setTop(double twips)
{
    outerTop = primaryMonitor().y() + twipsToPixels(twips);
    const int frameTop = frame().top();
    placeClient(QPoint(clientPlace().x(), *outerTop + frameTop));
    placedByGuess = !frameIsKnown;
    guessedFrame.reset();
}

QMargins Form::frame() const
{
    awaitFrame();
    const std::uint32_t manager = windowManager(*this);
    frameIsKnown = true;
    const QRect outer = frameGeometry(), inner = geometry();
    const QMargins read(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Qt reads a frame the manager is taking away as well: KWin shrinks it to 1 x 1 px as it
    // withdraws a window, and a box hidden then keeps that reading. A frame smaller than the
    // window it holds is none.
    const bool readsAFrame = outer != inner && read.left() >= 0 && read.top() >= 0 &&
                             read.right() >= 0 && read.bottom() >= 0;
    if (readsAFrame) {
        QMargins drawn = read;
        // The manager's own word wins over what Qt reads from the frame window, which mutter
        // 48's frames client has at times at a size of its own (a board read 29 x 69 px outside).
        if (const std::optional<QMargins> stated = frameStated())
            drawn = *stated;
        remember(manager, hasCloseBox(), drawn);
        return drawn;
    }
    // Drawn, where Qt has not heard of it yet.
    if (settledFrame && isVisible())
        return *settledFrame;
    const FormKind kind{manager, hasCloseBox()};
    const auto seen = framesSeen.find(kind);
    // The manager's answer is an estimate: the frame it then draws is checked against it.
    if (seen == framesSeen.end() || !answersMissed.contains(kind)) {
        if (const std::optional<QMargins> asked = frameAsked()) {
            frameIsKnown = false;
            return *asked;
        }
    }
    // Another form's frame is an estimate too: mutter 48 frames the first about box other than
    // the windows of its kind before it.
    frameIsKnown = false;
    return seen != framesSeen.end() ? seen->second : lastFrame;
}

std::optional<QMargins> Form::frameStated() const
{
    if (!isFramed(*this))
        return std::nullopt;
    const std::optional<QMargins> stated = frameDrawn(*this);
    // An answer of no frame before the first show may stand a moment after the window is framed.
    if (stated && askedFrame && *stated == *askedFrame && askedFrame->isNull())
        return std::nullopt;
    return stated;
}

void Form::placeOnceFramed()
{
    if (!placedByGuess)
        return;
    placedByGuess = false;
    guessedFrame = frame();
    guessedSince.start();
    auto* poll = new QTimer(this);
    poll->setInterval(FrameDrawnPoll);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (!guessedFrame || settleFrame(guessedSince.elapsed() >= FrameDrawnBound.count())) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

void Form::awaitFrame() const
{
    if (!guessedFrame || !isVisible())
        return;
    // Reads the manager's properties alone: no event of the program's runs meanwhile.
    auto* self = const_cast<Form*>(this);
    while (!self->settleFrame(guessedSince.elapsed() >= FrameAwaitBound.count()))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool Form::settleFrame(bool lastLook)
{
    // The window's frame extents hold the manager's answer until it has framed the window. An
    // answer of no frame at all may stand there for a moment after (a manager that draws its
    // frames in a client of its own sets them once that client has drawn): only another frame
    // counts then. Any other answer still standing once the window is framed is the frame drawn.
    std::optional<QMargins> drawn;
    if (!askedFrame || isFramed(*this))
        drawn = frameDrawn(*this);
    if (drawn && askedFrame == drawn && askedFrame->isNull())
        drawn.reset();
    const std::uint32_t manager = windowManager(*this);
    // At once, for the forms placed next, while this one may still move.
    if (drawn)
        remember(manager, hasCloseBox(), *drawn);
    const QMargins guessed = *guessedFrame;
    if (!drawn && !lastLook)
        return false;
    guessedFrame.reset();
    settledFrame = drawn;
    if (!drawn || *drawn == guessed)
        return true;
    if (askedFrame)
        answersMissed.insert({manager, hasCloseBox()});
    // Once: across, the frame as drawn keeps the middle of the frame as guessed, which is where
    // a centred form belongs whatever its frame; down, the share of the change its placement
    // puts above it.
    const auto moved = [](std::optional<int> outer, int at, int guessedFrame, int drawnFrame,
                          int before, double share) {
        return outer ? qRound(*outer + (guessedFrame - drawnFrame) * share) + before : at;
    };
    const QPoint client(moved(outerLeft, geometry().x(), guessed.left() + guessed.right(),
                              drawn->left() + drawn->right(), drawn->left(), 0.5),
                        moved(outerTop, geometry().y(), guessed.top() + guessed.bottom(),
                              drawn->top() + drawn->bottom(), drawn->top(), shareAbove));
    placeClient(client);
    return true;
}

void Form::placeClient(const QPoint& client)
{
    const QPoint reported = geometry().topLeft();
    const QPoint asked = lastAsked.value_or(reported);
    setGeometry(QRect(client, size()));
    lastAsked = client;
    // After the move: Qt reports it to the form at once, before the manager has taken it.
    if (isVisible() && (client != reported || client != asked))
        moveAsked = AskedMove{client, asked, reported};
}

QPoint Form::clientPlace() const
{
    return moveAsked ? moveAsked->to : geometry().topLeft();
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A place from before the move asked, reported again, is the manager's word from before it
    // took the move; any other place is where the form now stands (a player may have dragged it).
    if (moveAsked && event->pos() != moveAsked->fromAsked &&
        event->pos() != moveAsked->fromReported)
        moveAsked.reset();
    // A manager frames a window when it is mapped: one never shown has no frame to settle in.
    if (!testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    const std::uint32_t manager = windowManager(*this);
    if (manager == 0 || !isFramed(*this))
        return;
    if (manager == settledUnder)
        settledPlace = geometry().topLeft();
}

void Form::frameAnew()
{
    settledFrame.reset();
    if (!isVisible())
        return;
    const std::uint32_t manager = windowManager(*this);
    // A frame may outlast the manager that drew it: mutter 48's frames client holds the window
    // until the session stops that client too, and the window leaves the frame only then.
    if (manager == 0 || !isFramed(*this))
        keepPlaceUnmanaged();
    if (manager == 0)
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

void Form::keepPlaceUnmanaged()
{
    if (!settledPlace)
        return;
    // A watch begun before (when a manager came and the window was not yet framed) holds the
    // place of then: the place now counts, for a while from now.
    delete unmanagedWatch;
    const QPoint place = *settledPlace;
    const std::uint32_t going = settledUnder;
    unmanagedWatch = new QTimer(this);
    QElapsedTimer since;
    since.start();
    unmanagedWatch->setInterval(ReplacedPoll);
    // The manager that let go may hold the screen a moment longer, and what is asked of the
    // window meanwhile goes to it; a new one that comes places the window itself.
    connect(unmanagedWatch, &QTimer::timeout, this, [this, since, place, going] {
        const std::uint32_t manager = windowManager(*this);
        if (since.elapsed() > ReplacedBound.count() || (manager != 0 && manager != going)) {
            unmanagedWatch->stop();
            unmanagedWatch->deleteLater();
        } else if (manager == 0 && !isFramed(*this)) {
            // Still shown, as the program has it.
            if (isVisible())
                mapIfLeftUnmapped(*this);
            if (placeOnScreen(*this) != place)
                restatePlace(*this, place);
        }
    });
    unmanagedWatch->start();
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
