#pragma once
// The modal message box, in the style words of the design.

#include <QString>

namespace platform {

inline constexpr int vbYesNo = 4;
inline constexpr int vbExclamation = 48;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Shows a modal box with the prompt, title and style (buttons + icon; no default-button bits:
// the first button is the default) and returns the answer: vbYes or vbNo for a Yes/No box.
// Dismissing it without Yes answers No. It runs the box's own event loop meanwhile.
int MsgBox(const QString& prompt, int style, const QString& title);

} // namespace platform
