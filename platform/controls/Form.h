#pragma once
// A top-level window in the design's terms: a client area of fixed size in twips, a fixed dialog
// frame, a title bar with or without close box (never minimise or maximise), a load event, and
// lines drawn on its client area. A form without close box is the main window, which task bars
// list so that the player finds the game again; the others have no task-bar entry.

#include "platform/controls/Lines.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

enum class TitleBar : int;

enum class CloseBox {
    None,    // no system menu and no close box; a close request from the window system (a desktop
             // offers one for any window, from its task bar or by a key) goes to closeRequested()
    Unloads, // the close box unloads the form; the next use creates it anew
    Hides,   // the close box hides the form, which the next Show shows as it was, where it was
    EndsProgram // the close box ends the program
};

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& caption, double clientWidth, double clientHeight, CloseBox closeBox);
    ~Form() override;

    // Outer geometry in twips, frame and title bar included where the window system reports them,
    // left and top from the primary monitor's top-left;
    // a form not shown yet asks the window manager for its frame, waiting a moment at most, and
    // where none answers, or the answer proved wrong for an earlier form of its kind, it is
    // measured as the same manager framed an earlier form of its kind, or else as the last form
    // was framed.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    // A fraction of a twip is passed on; the window lands on whole pixels. A form placed by a
    // guessed frame, or by the manager's answer, moves once when first shown where the manager
    // then draws another frame, as soon as it has drawn it.
    void setLeft(double twips);
    void setTop(double twips);
    // The share of that move's change in outer height that goes above the form: a half, which
    // keeps a centred form centred, unless its placement puts another share of the height
    // difference above it.
    void setShareAbove(double share) { shareAbove = share; }

    void Show(); // never modal
    void Hide();
    bool isUnloaded() const { return unloaded; }

    LineLayer& lines() { return lineLayer; }
    // Sets the tab order of the controls that take the focus, first to last; the first one
    // has the focus when the window opens.
    void setFocusOrder(std::initializer_list<QWidget*> order);

    // The load event: runs once, when the form is created, before it is first shown.
    virtual void Load() {}

protected:
    // A close request on a form without close box: runs from the event loop after the request,
    // never nested in itself, so that it may run an event loop of its own; a request meanwhile,
    // or while a modal box is open, is dropped. Does nothing unless the form says otherwise.
    virtual void closeRequested() {}

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Frame and title bar around the client area: as the window system reports it once shown,
    // as the manager answered before, as it framed an earlier form of the kind, or else as the
    // last form was framed.
    QMargins frame() const;
    // The frame as the manager states it around the window it holds in a frame (X11:
    // _NET_FRAME_EXTENTS); nothing before it has framed the window.
    std::optional<QMargins> frameStated() const;
    // The manager's answer before the first show; nothing where none came. Asks once.
    std::optional<QMargins> frameAsked() const;
    bool hasCloseBox() const { return closeBox != CloseBox::None; }
    // A form that its close box unloads or hides is shown over the main window (the about box);
    // one whose close box ends the program stands alone.
    TitleBar titleBar() const;
    // Moves a form placed by a guessed frame or the manager's answer to where it was meant once
    // the manager has drawn another frame, a moment after the show; a form placed by a frame
    // seen drawn stays.
    void placeOnceFramed();
    // A form shown by a guessed frame, not yet framed: waits a moment at most until the manager
    // has drawn the frame, and moves the form as placeOnceFramed would. Where the form stands is
    // then what the next form is placed by.
    void awaitFrame() const;
    // One look at the frame drawn; moves the form where it differs from the guess. Says whether
    // the form is settled, as it is on the last look.
    bool settleFrame(bool lastLook);
    // Moves the client area; a shown form stands where it was moved, for the program, until the
    // manager tells where it is.
    void placeClient(const QPoint& client);
    // Where the client area stands: where it was moved, until the manager's word of the move.
    QPoint clientPlace() const;
    // The title-bar hints for the manager now running.
    void frameAnew();
    // A manager that went without a successor left the window where its own rule puts it (the
    // frame's corner, or the gravity's), or unmapped: the client area is put back where it stood,
    // and a shown form mapped again, for a while after, as long as no manager holds the window.
    void keepPlaceUnmanaged();

    CloseBox closeBox;
    mutable bool frameWasAsked = false;
    mutable std::optional<QMargins> askedFrame;
    mutable bool frameIsKnown = false; // seen drawn, not guessed or estimated
    bool placedByGuess = false;
    std::optional<QMargins> guessedFrame; // shown by it, until the frame drawn is seen
    QElapsedTimer guessedSince;
    std::optional<QMargins> settledFrame;   // the frame seen drawn once shown
    std::optional<int> outerLeft, outerTop; // where the frame was meant to stand, in pixels
    // A move of a shown form, until the manager reports the form there, and the places before it
    // (the one asked before, the one last reported): mutter 48 may report the form there again
    // first, as it stood before the manager took the move.
    struct AskedMove {
        QPoint to, fromAsked, fromReported;
    };
    std::optional<AskedMove> moveAsked;
    std::optional<QPoint> lastAsked;
    double shareAbove = 0.5;
    // Where the client area stood in the frame of the manager that framed it; a manager that
    // goes leaves the window at its frame's corner, or the next one puts it there.
    std::optional<QPoint> settledPlace;
    std::uint32_t settledUnder = 0;
    QPointer<QTimer> unmanagedWatch;
    bool unloaded = false;
    bool answeringClose = false;
    LineLayer lineLayer{*this};
};

// The screen in twips: the whole primary monitor, where left and top count from.
double ScreenWidth();
double ScreenHeight();

// A form by name, created and loaded on first use: the first show or property read. A form
// unloaded by its close box is created anew by the next use. Owns the form.
template <class F> class FormRef {
public:
    explicit FormRef(std::function<F*()> create) : create(std::move(create)) {}
    ~FormRef() { delete form.data(); }
    FormRef(const FormRef&) = delete;
    FormRef& operator=(const FormRef&) = delete;

    F& operator*() { return get(); }
    F* operator->() { return &get(); }
    bool isLoaded() const { return form && !form->isUnloaded(); }

    F& get()
    {
        if (!isLoaded()) {
            form = create();
            form->Load();
        }
        return *form;
    }

private:
    std::function<F*()> create;
    QPointer<F> form;
};

} // namespace platform
