#pragma once
// The controls room: forms, controls, lines, pictures, fonts, twips, the event pump, Yes/No box.
//
// The controls the windows are made of, in the design's terms. Positions and sizes are set by
// the layout builder (Layout.h); these classes give the run-time properties the game uses.

#include "platform/controls/Lines.h"
#include "platform/controls/PipTables.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace platform {

// A label showing plain text (never markup: captions may be player names). Opaque, no border.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, bool sizesItself);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    // Draws the label's current text on the screen now, together with whatever else of its window
    // is waiting to be painted; processes no event.
    void Refresh();

signals:
    void captionChanged(); // by setCaption, to a different text

private:
    // Keeps the ink of the text inside the label where the letters of the substitute faces reach
    // beyond the font's line: a self-sizing label grows to take a letter that rises above the
    // line; a fixed label lifts a line whose descenders it would cut into the blank rows above.
    void keepInkInside();

    bool sizesItself;
};

// A push button that is never a default or cancel button; Enter or Space press it only while it
// has the focus. Clicked() is its Click event.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    // The enabled flag. A button that has the focus keeps it while it is disabled and enabled
    // again before any event is handled, so that a key pressed on it next still reaches it and a
    // screen reader hears no focus leave and come back; one still disabled when events are
    // handled again hands the focus on to the next control.
    void setEnabled(bool enabled);

signals:
    void captionChanged(); // a new caption, not the same one set again

protected:
    bool focusNextPrevChild(bool next) override;

private:
    bool holdingFocus = false;
};

// A single-line text box with no length limit.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

    QString Text() const { return text(); }
};

// A 32 x 32 picture shown unscaled from the inside top-left of a 1-pixel sunken frame; the frame
// leaves 31 x 31 pixels inside, so the picture's last column and row are hidden. At any scale the
// picture is drawn from its pip table in the screen's own pixels, and box and frame stand on whole
// device pixels.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const pictures::Picture* picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const pictures::Picture* picture = nullptr;
    QImage drawn; // the picture at the scale it was last painted at
};

// A container with an etched border and an optional caption; it draws the lines placed on it.
class Frame : public QFrame {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);

    void setCaption(const QString& caption);
    QString Caption() const;
    LineLayer& lines() { return lineLayer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* caption = nullptr;
    LineLayer lineLayer{*this};
};

} // namespace platform
