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
#include <QPointer>
#include <QWidget>

namespace platform {

enum class TitleBar : int;

enum class CloseBox {
    None,    // no system menu and no close box; a close request from the window system is ignored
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
    // where none answers it is measured as the same manager framed an earlier form of its kind,
    // or else as the last form was framed.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    // A fraction of a twip is passed on; the window lands on whole pixels. A form placed by a
    // guessed frame moves once when first shown, as soon as the manager has drawn its frame.
    void setLeft(double twips);
    void setTop(double twips);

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
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Frame and title bar around the client area: as the window system reports it once shown,
    // as the manager answered before, or else as the last form was framed.
    QMargins frame() const;
    // The manager's answer before the first show; nothing where none came. Asks once.
    std::optional<QMargins> frameAsked() const;
    bool hasCloseBox() const { return closeBox != CloseBox::None; }
    // A form that its close box unloads or hides is shown over the main window (the about box);
    // one whose close box ends the program stands alone.
    TitleBar titleBar() const;
    // Moves a form placed by a guessed frame to where it was meant once the manager has drawn
    // the frame, a moment after the show; a form placed by a known frame stays.
    void placeOnceFramed();
    // The title-bar hints for the manager now running.
    void frameAnew();

    CloseBox closeBox;
    mutable bool frameWasAsked = false;
    mutable std::optional<QMargins> askedFrame;
    mutable bool frameIsKnown = false;
    bool placedByGuess = false;
    std::optional<int> outerLeft, outerTop; // where the frame was meant to stand, in pixels
    // Where the client area stood in the frame of the manager that framed it; a manager that
    // goes leaves the window at its frame's corner, or the next one puts it there.
    std::optional<QPoint> settledPlace;
    std::uint32_t settledUnder = 0;
    bool unloaded = false;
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
