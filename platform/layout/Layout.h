#pragma once
// The layout room: windows built from their layout tables, over controls and accessibility.
//
// Builds a window's controls from its layout table: one row per control, in twips, the way the
// window's design writes it. Rows of a container come after the container's own row. Captions
// and descriptions are shown in the program's language: the window's class name is their
// translation context, and the tables mark them with QT_TRANSLATE_NOOP under that name.

#include "platform/controls/Colours.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Font.h"
#include "platform/controls/Form.h"

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class Kind { Label, SelfSizingLabel, CommandButton, Frame, PictureBox, TextBox, Plot };
enum class Align { Left, Right, Center };

// A control's name with its index in its array, or NoIndex for a single control.
inline constexpr int NoIndex = -1;
struct ControlName {
    const char* name = nullptr; // nullptr: the window itself
    int index = NoIndex;
};

struct ControlRow {
    ControlName control;
    Kind kind;
    ControlName container;
    double left, top, width, height;
    // nullptr: none. A picture box or a plot shows no caption: its caption is the name a screen
    // reader reads in its place.
    const char* caption = nullptr;
    // "#RRGGBB"; nullptr: the system colour. Shown for the colour scheme in force (Colours.h).
    const char* background = nullptr;
    const char* foreground = nullptr;
    Align align = Align::Left;
    FontSpec font = {};
    // What a screen reader says the control is, beside the caption it reads; nullptr: nothing.
    const char* description = nullptr;
    bool visible = true;
    const char* picture = nullptr; // resource path of a picture box's picture
};

struct LineRow {
    ControlName control;
    ControlName container;
    double x1, y1, x2, y2;
    const char* colour;
    int width;
    bool visible;
};

// The captions of the labels among `rows`, one per line, in the order of the rows and in the
// program's language (`context`: the window's translation context): the text a window's reader
// reads.
QString labelTexts(const char* context, std::span<const ControlRow> rows);

// The controls of one window, found by name and index.
class Controls {
public:
    Controls(Form& form, std::span<const ControlRow> rows, std::span<const LineRow> lineRows = {});
    Controls(const Controls&) = delete; // the form recolours its controls through this object
    Controls& operator=(const Controls&) = delete;

    template <class C> C& get(const char* name, int index = NoIndex) const
    {
        auto* control = qobject_cast<C*>(widgets.at(key(name, index)));
        Q_ASSERT(control);
        return *control;
    }
    template <class C> ControlArray<C> array(const char* name, int count) const
    {
        return collect<C>(count, [&](int i) { return &get<C>(name, i); });
    }
    Line& line(const char* name, int index) const { return *lines.at(key(name, index)); }
    ControlArray<Line> lineArray(const char* name, int count) const
    {
        return collect<Line>(count, [&](int i) { return &line(name, i); });
    }

private:
    template <class C, class Member> static ControlArray<C> collect(int count, Member member)
    {
        std::vector<C*> members;
        for (int i = 0; i < count; ++i)
            members.push_back(member(i));
        return ControlArray<C>(std::move(members));
    }

    using Key = std::pair<std::string, int>;
    static Key key(const char* name, int index) { return {name, index}; }
    QWidget& containerOf(Form& form, ControlName container) const;
    LineLayer& lineLayerOf(Form& form, ControlName container) const;
    // Sets the colours of the controls whose rows give colours, and of the buttons (their focus),
    // again whenever the colour scheme changes, so that each keeps reading against its ground.
    void recolourOnSchemeChange(Form& form);

    struct Coloured {
        QWidget* widget; // a child of the form, which outlives its Controls
        Kind kind;
        WrittenColours colours;
    };
    std::vector<Coloured> coloured;

    std::map<Key, QWidget*> widgets;
    std::map<Key, Line*> lines;
};

} // namespace platform
