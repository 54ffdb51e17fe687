/*
 * Builds a window's controls from table rows and keeps them findable by name and index. Each row
 * is turned into a widget inside its container, then given its place, colours, font, texts and
 * picture before it is registered; lines are added after all the widgets. Controls whose colours
 * depend on the scheme are also remembered, and an event filter on the window colours them again
 * through the same function when the application's palette changes. Rows must list a container
 * before anything placed in it, because containers are looked up among the widgets already
 * registered.
 */
#include "platform/layout/Layout.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Pictures.h"
#include "platform/controls/Plot.h"
#include "platform/controls/Twips.h"

#include <functional>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace platform {
namespace {

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* create(const ControlRow& row, QWidget& parent)
{
    switch (row.kind) {
    case Kind::Label:
    case Kind::SelfSizingLabel: {
        auto* label = new Label(&parent, row.kind == Kind::SelfSizingLabel);
        label->setAlignment(alignmentOf(row.align));
        return label;
    }
    case Kind::CommandButton: {
        auto* button = new CommandButton(&parent);
        announceNameChanges(*button);
        return button;
    }
    case Kind::Frame:
        return new Frame(&parent);
    case Kind::PictureBox:
        return new PictureBox(&parent);
    case Kind::TextBox:
        return new TextBox(&parent);
    case Kind::Plot: {
        auto* plot = new Plot(&parent);
        readTextEquivalent(*plot);
        return plot;
    }
    }
    // Reached only by a kind without a case above. The constructor uses the result at once, so a
    // new kind needs its case here.
    return nullptr;
}

// Which palette roles a control's background and text colours go to.
std::pair<QPalette::ColorRole, QPalette::ColorRole> colourRoles(Kind kind)
{
    switch (kind) {
    case Kind::CommandButton:
        return {QPalette::Button, QPalette::ButtonText};
    case Kind::TextBox:
    case Kind::Plot:
        return {QPalette::Base, QPalette::Text};
    default:
        return {QPalette::Window, QPalette::WindowText};
    }
}

// Sets the control's colours for the scheme in force; roles its row leaves to the system follow
// the application's palette.
void applyColours(QWidget& widget, Kind kind, WrittenColours written)
{
    const auto [backgroundRole, textRole] = colourRoles(kind);
    DrawnColour drawn;
    // Only push buttons supply a drawn face; for other widgets the default value is passed on.
    if (auto* button = qobject_cast<QPushButton*>(&widget))
        drawn = drawnButtonFace(*button);
    const ShownColours shown =
        shownColours(written, QGuiApplication::palette(), backgroundRole, textRole, drawn);
    QPalette palette;
    // With the mask cleared, only the roles set below count as the widget's own; the rest stay
    // inherited and so keep following the palette.
    palette.setResolveMask(0);
    if (shown.background)
        palette.setColor(backgroundRole, *shown.background);
    if (shown.text)
        palette.setColor(textRole, *shown.text);
    // The highlight is worked out against the parent's window colour, so the parent must have its
    // colours before the button does. Row order sees to this, both at creation and on a scheme
    // change.
    if (kind == Kind::CommandButton && widget.parentWidget())
        if (const auto highlight =
                focusHighlight(QGuiApplication::palette(),
                               widget.parentWidget()->palette().color(QPalette::Window)))
            palette.setColor(QPalette::Highlight, *highlight);
    widget.setPalette(palette);
}

// A layout's text in the program's language; the window's class name is its translation context.
QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

void applyCaption(QWidget& widget, const ControlRow& row, const char* context)
{
    // A row without a caption leaves the widget's text and accessible name untouched.
    if (!row.caption)
        return;
    const QString caption = translated(context, row.caption);
    if (auto* label = qobject_cast<Label*>(&widget))
        label->setCaption(caption);
    else if (auto* button = qobject_cast<CommandButton*>(&widget))
        button->setCaption(caption);
    else if (auto* frame = qobject_cast<Frame*>(&widget))
        frame->setCaption(caption);
    else if (auto* textBox = qobject_cast<TextBox*>(&widget))
        textBox->setText(caption);
    else if (qobject_cast<PictureBox*>(&widget) || qobject_cast<Plot*>(&widget))
        widget.setAccessibleName(caption); // nothing else would be read for it
}

} // namespace

// Goes by the rows alone, so no widgets need to exist, and labels marked as not visible are
// included too. The captions come in row order, one after another on new lines; without any the
// result is empty.
QString labelTexts(const char* context, std::span<const ControlRow> rows)
{
    QStringList lines;
    for (const ControlRow& row : rows)
        if ((row.kind == Kind::Label || row.kind == Kind::SelfSizingLabel) && row.caption)
            lines.append(translated(context, row.caption));
    return lines.join(QLatin1Char('\n'));
}

Controls::Controls(Form& form, std::span<const ControlRow> rows, std::span<const LineRow> lineRows)
{
    // The call is virtual, so the name is that of the class whose constructor has been reached.
    // Built from a base class's constructor, the controls would look up their translations under
    // the base's name.
    const char* context = form.metaObject()->className();
    for (const ControlRow& row : rows) {
        QWidget* widget = create(row, containerOf(form, row.container));
        widget->setObjectName(QString::fromLatin1(row.control.name));
        // Position and size are rounded separately, so a right edge can be a pixel off its own
        // rounding: left 100 and width 100 give 7 + 7 = 14, while 200 twips alone give 13.
        widget->setGeometry(twipsToPixels(row.left), twipsToPixels(row.top),
                            twipsToPixels(row.width), twipsToPixels(row.height));
        const WrittenColours colours{row.background, row.foreground};
        applyColours(*widget, row.kind, colours);
        if (row.font.face)
            widget->setFont(makeFont(row.font));
        // Buttons are remembered even without written colours, as their highlight is computed from
        // the palette in force. Other controls without colours follow the palette by themselves.
        if (colours.background || colours.text || row.kind == Kind::CommandButton)
            coloured.push_back({widget, row.kind, colours});
        applyCaption(*widget, row, context);
        if (row.description)
            widget->setAccessibleDescription(translated(context, row.description));
        // Only a PictureBox row may name a picture: the cast yields null for another widget and is
        // not checked.
        if (row.picture)
            qobject_cast<PictureBox*>(widget)->setPicture(
                pictureNamed(QString::fromLatin1(row.picture)));
        widget->setVisible(row.visible);
        // Name and index together make the key, so controls may share a name; a repeated pair
        // would replace the earlier entry.
        widgets[key(row.control.name, row.control.index)] = widget;
    }
    recolourOnSchemeChange(form);
    // Lines come after all the widgets, so a line's container may stand anywhere in the rows.
    for (const LineRow& row : lineRows) {
        Line& line = lineLayerOf(form, row.container)
                         .add(row.x1, row.y1, row.x2, row.y2,
                              QColor(QString::fromLatin1(row.colour)), row.width, row.visible);
        lines[key(row.control.name, row.control.index)] = &line;
    }
}

namespace {
// Hands each change of the application's palette (a new colour scheme) to `recolour`: the event
// reaches every window, shown or not.
class SchemeChanges : public QObject {
public:
    SchemeChanges(QWidget& window, std::function<void()> recolour)
        : QObject(&window), recolour(std::move(recolour))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Setting a widget's palette sends it PaletteChange, a different event, so recolouring
        // does not set itself off again.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == parent())
            recolour();
        // The event is not consumed; the window still handles it as usual.
        return false;
    }

private:
    std::function<void()> recolour;
};
} // namespace

void Controls::recolourOnSchemeChange(Form& form)
{
    if (coloured.empty())
        return;
    // The window owns the filter and deletes it with its other children. The filter holds a
    // pointer to this object, which must therefore stay at its address as long as the window can
    // receive palette changes.
    new SchemeChanges(form, [this] {
        for (const Coloured& c : coloured)
            applyColours(*c.widget, c.kind, c.colours);
    });
}

QWidget& Controls::containerOf(Form& form, ControlName container) const
{
    return container.name ? *widgets.at(key(container.name, container.index)) : form;
}

LineLayer& Controls::lineLayerOf(Form& form, ControlName container) const
{
    // A line's container must be a Frame or the window itself, since the line is drawn in that
    // container's own layer.
    return container.name ? get<Frame>(container.name, container.index).lines() : form.lines();
}

} // namespace platform
