#pragma once
// Pictures of the screen as the player sees it, from the X server or from a Wayland compositor's
// own screenshot interface, and the buttons a title bar shows in them.

#include "wm/Manager.h"

#include <algorithm>
#include <map>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <vector>

namespace wm {

using namespace xclient;

// GNOME Shell's picture of an area of its screen, from its screenshot interface, which answers
// the desktop's screenshot tool: the test takes that tool's name on the bus for the call.
inline QImage gnomeShellScreenArea(const QRect& area)
{
    const QString tool = QStringLiteral("org.gnome.Screenshot");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerService(tool))
        return {};
    const auto giveBack = qScopeGuard([&] { bus.unregisterService(tool); });
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("area.png"));
    const QString shell = QStringLiteral("org.gnome.Shell.Screenshot");
    const QDBusMessage answer =
        callOnTheBus(shell, QStringLiteral("/org/gnome/Shell/Screenshot"), shell,
                     QStringLiteral("ScreenshotArea"),
                     {area.x(), area.y(), area.width(), area.height(), false, file});
    if (!answered(answer) || !answer.arguments().value(0).toBool()) {
        qWarning("GNOME Shell gave no picture: %s", qPrintable(answer.errorMessage()));
        return {};
    }
    return QImage(answer.arguments().value(1).toString());
}

// A picture of an area of the screen as the player sees it: from the X server, or where the game
// runs on XWayland, from the compositor; null where the compositor offers no picture. mutter alone
// has no screenshot interface; KWin's, opened to a program by its desktop entry, stopped answering
// after a few pictures of a still screen.
inline QImage screenArea(const QRect& area)
{
    QImage picture;
    if (manager() == QLatin1String("gnome-shell-wayland"))
        picture = gnomeShellScreenArea(area);
    else if (!onXWayland())
        picture = QGuiApplication::primaryScreen()
                      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                      .toImage();
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

inline bool picturesOfTheScreen()
{
    return !onXWayland() || manager() == QLatin1String("gnome-shell-wayland");
}

// The buttons drawn at the two ends of a title bar, from a grab of the screen. A column holds ink
// where a pixel stands out from its row's commonest colour, which is the bar's own shading, so the
// bar's gradient and its lines across are no ink. Neighbouring ink columns form one shape; the
// caption is the chain of shapes, close together, around the bar's middle; every other shape is a
// button (or the window-menu icon).
struct Buttons {
    int left = 0, right = 0;
};

inline Buttons buttonsOf(xcb_window_t window)
{
    // A manager paints a new frame a moment after mapping it, and KWin may show a window at the
    // screen's corner before it places it: the grab counts once the frame stands still, drawn
    // (not one flat colour) and the same for five grabs in a row. mutter, compositing, and KWin
    // on a busy machine draw a frame's buttons a moment late.
    QRect outer = xclient::outerFrame(window);
    std::vector<uint32_t> extents = xclient::frameExtents(window);
    if (extents.size() != 4)
        return {};
    const auto grab = [&] {
        return screenArea(QRect(outer.x(), outer.y(), outer.width(), int(extents[2])));
    };
    const auto drawn = [](const QImage& image) {
        const QRgb first = image.pixel(0, image.height() / 2);
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, image.height() / 2) != first)
                return true;
        return false;
    };
    QImage bar = grab();
    for (int i = 0, same = 0; i < 60 && same < 5; ++i) {
        QTest::qWait(100);
        const QRect nowOuter = xclient::outerFrame(window);
        const std::vector<uint32_t> nowExtents = xclient::frameExtents(window);
        const bool stood = nowOuter == outer && nowExtents == extents;
        outer = nowOuter;
        extents = nowExtents;
        if (extents.size() != 4)
            return {};
        QImage next = grab();
        if (next.isNull())
            return {};
        same = stood && next == bar && drawn(next) ? same + 1 : 0;
        bar = std::move(next);
    }
    const int border = int(extents[0]);
    const int x0 = border + 2, x1 = bar.width() - int(extents[1]) - 2;
    std::vector<bool> ink(bar.width(), false);
    for (int y = 3; y < bar.height() - 3; ++y) {
        std::map<QRgb, int> counts;
        for (int x = x0; x < x1; ++x)
            ++counts[bar.pixel(x, y)];
        const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
        for (int x = x0; x < x1; ++x) {
            const QRgb p = bar.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(ground)), std::abs(qGreen(p) - qGreen(ground)),
                          std::abs(qBlue(p) - qBlue(ground))});
            if (d > 48)
                ink[x] = true;
        }
    }
    std::vector<std::pair<int, int>> shapes; // first and last column
    for (int x = x0; x < x1; ++x) {
        if (!ink[x])
            continue;
        if (!shapes.empty() && x - shapes.back().second <= 2)
            shapes.back().second = x;
        else
            shapes.push_back({x, x});
    }
    if (shapes.empty())
        return {};
    const int middle = bar.width() / 2;
    std::size_t nearest = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto distance = [middle](auto s) {
            return std::max({0, s.first - middle, middle - s.second});
        };
        if (distance(shapes[i]) < distance(shapes[nearest]))
            nearest = i;
    }
    std::size_t first = nearest, last = nearest;
    // Wider than a blank between words, narrower than the gap from the caption to a button.
    constexpr int CaptionGap = 12;
    while (first > 0 && shapes[first].first - shapes[first - 1].second <= CaptionGap)
        --first;
    while (last + 1 < shapes.size() && shapes[last + 1].first - shapes[last].second <= CaptionGap)
        ++last;
    QString seen;
    for (auto [a, b] : shapes)
        seen += QStringLiteral(" %1-%2").arg(a).arg(b);
    qInfo("title bar shapes (columns):%s; caption %d-%d", qPrintable(seen), shapes[first].first,
          shapes[last].second);
    return {int(first), int(shapes.size() - 1 - last)};
}

// A window of the window system's own kind, every button asked for: the manager's drawing of the
// buttons the program's windows must not have.
class PlainWindow : public QWidget {
public:
    explicit PlainWindow(const QString& caption, QSize size)
    {
        setWindowTitle(caption);
        resize(size);
        move(20, 20);
    }
};

} // namespace wm
