#include "platform/layout/Layout.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/controls/Pictures.h"
#include "platform/controls/Plot.h"
#include "platform/controls/Twips.h"

#include <QCoreApplication>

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

void applyLook(QWidget& widget, const ControlRow& row)
{
    QPalette palette = widget.palette();
    const auto [backgroundRole, textRole] = colourRoles(row.kind);
    if (row.background)
        palette.setColor(backgroundRole, QColor(QString::fromLatin1(row.background)));
    if (row.foreground)
        palette.setColor(textRole, QColor(QString::fromLatin1(row.foreground)));
    widget.setPalette(palette);
    if (row.font.face)
        widget.setFont(makeFont(row.font));
}

// A layout's text in the program's language; the window's class name is its translation context.
QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

void applyCaption(QWidget& widget, const ControlRow& row, const char* context)
{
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
    const char* context = form.metaObject()->className();
    for (const ControlRow& row : rows) {
        QWidget* widget = create(row, containerOf(form, row.container));
        widget->setObjectName(QString::fromLatin1(row.control.name));
        widget->setGeometry(twipsToPixels(row.left), twipsToPixels(row.top),
                            twipsToPixels(row.width), twipsToPixels(row.height));
        applyLook(*widget, row);
        applyCaption(*widget, row, context);
        if (row.description)
            widget->setAccessibleDescription(translated(context, row.description));
        if (row.picture)
            qobject_cast<PictureBox*>(widget)->setPicture(
                pictureNamed(QString::fromLatin1(row.picture)));
        widget->setVisible(row.visible);
        widgets[key(row.control.name, row.control.index)] = widget;
    }
    for (const LineRow& row : lineRows) {
        Line& line = lineLayerOf(form, row.container)
                         .add(row.x1, row.y1, row.x2, row.y2,
                              QColor(QString::fromLatin1(row.colour)), row.width, row.visible);
        lines[key(row.control.name, row.control.index)] = &line;
    }
}

QWidget& Controls::containerOf(Form& form, ControlName container) const
{
    return container.name ? *widgets.at(key(container.name, container.index)) : form;
}

LineLayer& Controls::lineLayerOf(Form& form, ControlName container) const
{
    return container.name ? get<Frame>(container.name, container.index).lines() : form.lines();
}

} // namespace platform
