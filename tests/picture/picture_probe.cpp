// Plays one turn of the real program and writes what the X server shows of the board:
//   picture_probe PICTURE AREAS
// The names "山田" and "Bob" are typed into the names window, the rules are passed with OK, and
// 山田, the first player, rolls two threes (a hit of 1000); the sounds go nowhere. PICTURE gets the
// board's client area as the screen holds it (PNG), AREAS one line "x y width height" for each
// place where the board draws text (the shown labels, the inside of each button), in pixels of
// the picture. Run on an X server of its own without a window manager (tools/picture-board).

#include "app/Module.h"
#include "app/Program.h"
#include "platform/controls/Lines.h"
#include "platform/program/Application.h"
#include "platform/program/Random.h"
#include "platform/sound/Sound.h"

#include <cstdio>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int Three = 2; // a die value is the face with one pip more

platform::CommandButton& startStop(MainForm& board, int index)
{
    return board.controls().get<platform::CommandButton>("StartStopButton", index);
}

// A roll by real clicks on `button`: the face drawn at its first pass is `value`, and the Stop
// click follows in the events that pass pumps.
void roll(MainForm& board, int button, int value)
{
    bool stopped = false;
    platform::setRandomSource([&, value] {
        if (!std::exchange(stopped, true))
            QTimer::singleShot(
                0, [&] { QTest::mouseClick(&startStop(board, button), Qt::LeftButton); });
        return (static_cast<float>(value) + 0.5f) / 6.0f;
    });
    QTest::mouseClick(&startStop(board, button), Qt::LeftButton);
    platform::setRandomSource({});
}

QRect inWindow(const QWidget& widget, const QWidget& window, const QRect& rect)
{
    return QRect(widget.mapTo(&window, rect.topLeft()), rect.size()) & window.rect();
}

// Where the window draws text: every shown label with a caption (the frames' captions among
// them), and each button inside its bevel.
QList<QRect> textAreas(const QWidget& window)
{
    QList<QRect> areas;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty())
            areas.append(inWindow(*label, window, label->rect()));
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        areas.append(inWindow(*button, window, inside));
    }
    return areas;
}

bool writeAreas(const QString& path, const QList<QRect>& areas)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const QRect& r : areas)
        out << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
    return out.status() == QTextStream::Ok;
}

int fail(const char* why)
{
    std::fprintf(stderr, "picture_probe: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    if (argc != 3)
        return fail("usage: picture_probe PICTURE AREAS");
    platform::setSoundSink([](std::string_view, unsigned) {});
    QCursor::setPos(0, 0); // the pointer rests on no control

    Program program;
    program.start();
    program.startUp->Player(0).setText(QStringLiteral("山田"));
    program.startUp->Player(1).setText(QStringLiteral("Bob"));
    QTest::mouseClick(&program.startUp->Start(), Qt::LeftButton);
    QTest::mouseClick(&program.orientation->OK(), Qt::LeftButton);
    MainForm& board = *program.mainForm;
    if (!QTest::qWaitForWindowExposed(&board))
        return fail("the board was not shown");
    if (board.devicePixelRatio() != 1)
        return fail("the board is not at 1x");
    roll(board, 0, Three);
    roll(board, 2, Three);

    platform::PaintThrottle::of(board).flushNow();
    board.repaint();
    QTest::qWait(200);
    const QPoint at = board.mapToGlobal(QPoint(0, 0));
    const QImage shown = board.screen()
                             ->grabWindow(0, at.x(), at.y(), board.width(), board.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (!shown.save(QString::fromLocal8Bit(argv[1]), "PNG"))
        return fail("the picture could not be written");
    if (!writeAreas(QString::fromLocal8Bit(argv[2]), textAreas(board)))
        return fail("the text areas could not be written");
    return 0;
}
