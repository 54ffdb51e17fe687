/*
 * Unwraps a portal value and maps the number inside to a scheme.
 */
#include "platform/controls/PortalScheme.h"

#include <QDBusVariant>
#include <QMetaType>

namespace platform {

std::optional<PortalScheme> portalSchemeOf(const QVariant& value)
{
    QVariant inner = value;
    // The reply's variant, and Read's second one around it.
    for (int depth = 0; depth < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    // The type must match exactly, because toUInt() also converts other types: the string "1" is
    // refused here rather than read as Dark.
    if (inner.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    switch (inner.toUInt()) {
    case 0:
        return PortalScheme::NoPreference;
    case 1:
        return PortalScheme::Dark;
    case 2:
        return PortalScheme::Light;
    default:
        return std::nullopt;
    }
}

} // namespace platform
