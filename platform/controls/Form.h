#pragma once
// A top-level window in the design's terms: a client area of fixed size in twips, a fixed dialog
// frame, a title bar with or without close box (never minimise or maximise), a load event, and
// lines drawn on its client area. A form without close box is the main window, which task bars
// list so that the player finds the game again; the others have no task-bar entry.

#include "platform/controls/Lines.h"
#include "platform/window/WindowPlacement.h"

#include <functional>
#include <initializer_list>
#include <QPointer>
#include <QWidget>

namespace platform {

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

    // Outer geometry in twips, frame and title bar included as the window manager draws them,
    // left and top from the primary monitor's top-left. Before the manager has framed the form,
    // its frame is the manager's answer, or an estimate from earlier forms (WindowPlacement.h).
    // Reading never waits and never moves the form.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    // A fraction of a twip is passed on; the window lands on whole pixels. A form placed by an
    // estimate moves once when first shown where the manager then draws another frame, as soon as
    // it has drawn it.
    void setLeft(double twips);
    void setTop(double twips);
    // The share of that move's change in outer height that goes above the form: a half, which
    // keeps a centred form centred, unless its placement puts another share of the height
    // difference above it.
    void setShareAbove(double share) { placement.setShareAbove(share); }
    // Whether the form is shown by an estimate of its frame, which the frame drawn may still
    // correct; frameLearnt() follows then.
    bool isSettling() const { return placement.isSettling(); }

    void Show(); // never modal
    void Hide();
    // Shows this form in place of `previous` and hides that one, this form the program's active
    // window before the other goes: a screen reader then hears this form activated while it
    // still knows where the player was, and reads it whole. The window manager's activation
    // follows later, as after Show.
    void ShowInPlaceOf(Form& previous);
    bool isUnloaded() const { return unloaded; }

    LineLayer& lines() { return lineLayer; }
    // Sets the tab order of the controls that take the focus, first to last; the first one
    // has the focus when the window opens.
    void setFocusOrder(std::initializer_list<QWidget*> order);

    // The load event: runs once, when the form is created, before it is first shown.
    virtual void Load() {}

signals:
    // The frame drawn around a form shown by an estimate is known, and the form stands by it.
    void frameLearnt();

protected:
    // A close request on a form without close box: runs from the event loop after the request,
    // never nested in itself, so that it may run an event loop of its own; a request meanwhile,
    // or while a modal box is open, is dropped. Does nothing unless the form says otherwise.
    virtual void closeRequested() {}

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool hasCloseBox() const { return closeBox != CloseBox::None; }
    // A form that its close box unloads or hides is shown over the main window (the about box);
    // one whose close box ends the program stands alone.
    TitleBar titleBar() const;
    // Sets on the native window what Qt sets no property for (X11: it makes the window), and
    // follows what the window system says of it.
    void dressNativeWindow();

    CloseBox closeBox;
    QtPlacedWindow placedWindow;
    WindowPlacement placement;
    WId dressedWindow = 0;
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
