#pragma once
// The accessibility room: how forms and their controls read to a screen reader, and its bus.
//
// How the windows read to a screen reader over AT-SPI. A screen reader takes the nearest
// ancestor of a control that reads as a window (a frame or a dialog) as the control's window,
// and presents the control only while that window is active; so each form reads as a window
// named by its caption, active while it has the focus, and a frame of controls reads as a group
// named by its caption, not as a window.

#include <QString>

namespace platform {

class Form;
class CommandButton;
class Label;
class Plot;

// Makes the program's forms, frames and picture boxes read as above. Called once at start-up.
void installAccessibility();

// `form` reads as a dialog whose text is `text`: a screen reader reads it when the dialog opens.
void readAsDialog(Form& form, const QString& text);

// Every new caption `label` gets from now on is announced to a screen reader, in order: at once
// while events are handled, and right after a stretch that handles none (a settlement, during
// which no screen reader gets an answer); each announcement keeps its caption for good, so that
// a later caption never replaces it before it is spoken. Nothing here handles an event.
void announceCaptions(Label& label);
// The same for a label that shows a value: a burst of captions set while no event is handled is
// announced once, with its last caption and the label's description.
void announceLatestCaption(Label& label);

// `plot` reads as a chart that holds its text equivalent as a paragraph; the text equivalent is
// announced when the plot gets the focus and with each change while it has it, and each change
// is told to a screen reader with the paragraph's new name.
void readTextEquivalent(Plot& plot);

// From now on tells a screen reader each new caption of `button` with the change itself, so that
// it can speak it without asking back.
void announceNameChanges(CommandButton& button);

} // namespace platform
