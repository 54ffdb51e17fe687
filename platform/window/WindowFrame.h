#pragma once
// The frame a window manager draws around a window, and how the program knows it: one value, one
// field saying where it comes from.

#include <QMargins>

namespace platform {

struct WindowFrame {
    enum class Source {
        Unknown,  // nothing told of it yet: taken as none
        Asked,    // the manager's answer before the window was first shown
        Borrowed, // as the manager framed an earlier window of its kind, or the last window
        Stated,   // the manager's word once it framed the window
        Seen,     // measured from the frame of a manager that states none
        Unframed, // no manager runs: no frame
        Toolkit,  // off X11, as the toolkit reports it (its own decorations, or none)
    };

    QMargins margins;
    Source source = Source::Unknown;

    // An estimate is checked against the frame the manager then draws.
    bool isEstimate() const
    {
        return source == Source::Unknown || source == Source::Asked || source == Source::Borrowed;
    }
    int width() const { return margins.left() + margins.right(); }
    int height() const { return margins.top() + margins.bottom(); }
};

} // namespace platform
