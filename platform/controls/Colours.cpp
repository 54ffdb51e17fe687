#include "platform/controls/Colours.h"

#include "platform/controls/PortalColourScheme.h"

#include <cmath>
#include <map>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>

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

QColor fromName(const char* written)
{
    return QColor(QString::fromLatin1(written));
}

// The face of a button as its style draws it with face colour `face` and `state`: styles shade
// the face they are given.
QColor drawnFace(const QPushButton& button, const QColor& face, QStyle::State state,
                 QStyleOptionButton::ButtonFeatures features)
{
    // From the application's palette alone, so that a scheme gives the same face every time.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.palette = QGuiApplication::palette();
    option.state = state;
    option.features = features;
    option.rect = QRect(QPoint(0, 0), button.size().expandedTo(QSize(16, 16)));
    option.palette.setColor(QPalette::Button, face);
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(face);
    {
        QPainter painter(&image);
        button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
    }
    const QRect inside =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button) &
        image.rect();
    // Of a shaded face, its lightest band as wide as the face: under light text the part that
    // reads least.
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    QColor lightest = face;
    bool found = false;
    for (const auto& [rgb, count] : counts)
        if (count >= inside.width() / 2 && (!found || qGray(rgb) > qGray(lightest.rgb()))) {
            lightest = QColor(rgb);
            found = true;
        }
    return lightest;
}

// The lighter of a button's faces, plain and with the keyboard focus (which also makes it the
// default button): under a dark scheme's light text the one that reads less.
QColor lighterFace(const QPushButton& button, const QColor& face)
{
    const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active;
    const QColor a = drawnFace(button, face, plain, QStyleOptionButton::None);
    // Styles show the focus only once the keyboard has moved it, as a player's Tab does.
    const QColor b = drawnFace(
        button, face, plain | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange,
        QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
    return a.lightnessF() >= b.lightnessF() ? a : b;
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

ShownColours shownColours(const WrittenColours& written, const QPalette& system,
                          QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole,
                          const DrawnColour& drawn)
{
    ShownColours shown;
    if (written.background)
        shown.background = fromName(written.background);
    if (written.text)
        shown.text = fromName(written.text);
    const bool ownPair = written.background && written.text,
               systemPair = !written.background && !written.text;
    if (!isDarkScheme(system) || ownPair)
        return shown; // as written: a light scheme, or a pair of its own
    if (systemPair) {
        // The system's own pair reads, but for a face the style shades lighter, as some draw a
        // focused button's: that face is darkened under the scheme's text.
        if (drawn && contrastRatio(system.color(textRole),
                                   drawn(system.color(backgroundRole))) < ReadableContrast)
            shown.background =
                readableAlongLightness(system.color(backgroundRole), system.color(textRole),
                                       false, drawn);
        return shown;
    }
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

DrawnColour drawnButtonFace(const QPushButton& button)
{
    return [&button](const QColor& face) { return lighterFace(button, face); };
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
    struct Followed {
        bool ownPalette = false;
        QPalette before; // the application's palette from before the dark one
        PortalColourScheme* portal = nullptr;
    };
    static Followed followed;
    // The portal is asked beside Qt: Qt 6.4 reads no scheme at all, and Qt 6.8 on GNOME follows
    // the portal's dark style only through its GTK 3 theme, which GNOME does not install.
    const auto darkStyle = [] {
        if (followed.portal && followed.portal->prefersDark())
            return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
        return false;
#endif
    };
    const auto follow = [darkStyle] {
        const bool dark = darkStyle();
        if (dark && !followed.ownPalette && !isDarkScheme()) {
            followed.before = QGuiApplication::palette();
            followed.ownPalette = true;
            QApplication::setPalette(darkPalette());
        } else if (!dark && followed.ownPalette) {
            followed.ownPalette = false;
            QApplication::setPalette(followed.before);
        }
    };
    followed.portal = new PortalColourScheme(qApp);
    QObject::connect(followed.portal, &PortalColourScheme::changed, qApp, follow);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow);
#endif
    follow();
}

} // namespace platform
