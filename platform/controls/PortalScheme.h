#pragma once
// The colour scheme a desktop portal's value states (org.freedesktop.appearance color-scheme),
// read from the untrusted reply: one of the portal's three values, or nothing.

#include <optional>
#include <QVariant>

namespace platform {

enum class PortalScheme { NoPreference, Dark, Light }; // the portal's 0, 1 and 2

// A uint32 of 0, 1 or 2, as the portal's ReadOne and its SettingChanged signal give it (in a
// variant), or in a variant once more, as its older Read gives it. Anything else, a value out
// of range, another type or a deeper nesting, is nothing.
std::optional<PortalScheme> portalSchemeOf(const QVariant& value);

} // namespace platform
