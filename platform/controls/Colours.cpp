#include "platform/controls/Colours.h"

#include <cmath>
#include <QApplication>
#include <QStyleHints>

namespace platform {
namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The colour of `colour`'s hue and saturation at HSL lightness `lightness`.
QColor atLightness(const QColor& colour, double lightness)
{
    const QColor hsl = colour.toHsl();
    return QColor::fromHslF(hsl.hslHueF() < 0 ? 0 : hsl.hslHueF(), hsl.hslSaturationF(),
                            static_cast<float>(lightness));
}

// The colour nearest to `colour` along its lightness, towards white when `lighter` and towards
// black otherwise, that reads against `other` at ReadableContrast as `drawn` shows it; the far end
// where none does. Luminance grows with lightness at a fixed hue, so halving the interval finds
// it.
QColor readableAlongLightness(const QColor& colour, const QColor& other, bool lighter,
                              const DrawnColour& drawn)
{
    const auto reads = [&](double lightness) {
        const QColor candidate = atLightness(colour, lightness);
        return contrastRatio(drawn ? drawn(candidate) : candidate, other) >= ReadableContrast;
    };
    double near = colour.toHsl().lightnessF();
    double far = lighter ? 1.0 : 0.0;
    if (!reads(far))
        return atLightness(colour, far);
    for (int step = 0; step < 16; ++step) {
        const double middle = (near + far) / 2;
        if (reads(middle))
            far = middle;
        else
            near = middle;
    }
    return atLightness(colour, far);
}

QColor fromSpec(const char* spec)
{
    return QColor(QString::fromLatin1(spec));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkScheme(const QPalette& palette)
{
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

bool isDarkScheme()
{
    return isDarkScheme(QGuiApplication::palette());
}

ShownColours shownColours(const ColourSpec& spec, const QPalette& system,
                          QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole,
                          const DrawnColour& drawn)
{
    ShownColours shown;
    if (spec.background)
        shown.background = fromSpec(spec.background);
    if (spec.text)
        shown.text = fromSpec(spec.text);
    const bool ownPair = spec.background && spec.text, systemPair = !spec.background && !spec.text;
    if (!isDarkScheme(system) || ownPair || systemPair)
        return shown; // as written: a light scheme, the system's own pair, or a pair of its own
    if (shown.text) {
        const QColor ground = system.color(backgroundRole);
        if (contrastRatio(*shown.text, ground) >= ReadableContrast)
            return shown;
        if (shown.text->toHsl().hslSaturationF() <= 0)
            shown.text.reset(); // grey or black: the scheme's own text colour
        else
            shown.text = readableAlongLightness(*shown.text, ground, true, {});
        return shown;
    }
    const QColor ink = system.color(textRole);
    const QColor face = drawn ? drawn(*shown.background) : *shown.background;
    if (contrastRatio(ink, face) < ReadableContrast)
        shown.background = readableAlongLightness(*shown.background, ink, false, drawn);
    return shown;
}

std::optional<QColor> focusHighlight(const QPalette& system, const QColor& ground)
{
    const QColor highlight = system.color(QPalette::Highlight);
    if (!isDarkScheme(system) || contrastRatio(highlight, ground) >= 4.5)
        return std::nullopt;
    return readableAlongLightness(highlight, ground, luminance(ground) < 0.18, {});
}

QPalette darkPalette()
{
    const QColor window(0x2B, 0x2D, 0x30), text(0xEE, 0xEE, 0xEE), base(0x1D, 0x1E, 0x20),
        button(0x37, 0x39, 0x3D), disabledText(0x80, 0x82, 0x86);
    QPalette palette(button, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xFF, 0x80, 0x80));
    palette.setColor(QPalette::Light, button.lighter(150));
    palette.setColor(QPalette::Midlight, button.lighter(125));
    palette.setColor(QPalette::Mid, button.darker(125));
    palette.setColor(QPalette::Dark, button.darker(200));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x3D, 0x8E, 0xE6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB8, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0xC0, 0xA0, 0xFF));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x52, 0x56));
    return palette;
}

void followColourScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    struct Followed {
        bool ownPalette = false;
        QPalette before; // the application's palette from before the dark one
    };
    static Followed followed;
    const auto follow = [] {
        const bool darkStyle =
            QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
        if (darkStyle && !followed.ownPalette && !isDarkScheme()) {
            followed.before = QGuiApplication::palette();
            followed.ownPalette = true;
            QApplication::setPalette(darkPalette());
        } else if (!darkStyle && followed.ownPalette) {
            followed.ownPalette = false;
            QApplication::setPalette(followed.before);
        }
    };
    follow();
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow);
#endif
}

} // namespace platform
