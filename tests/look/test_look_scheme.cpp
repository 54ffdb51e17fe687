// Every text of every window read from the X server's pixels under the colour scheme the test
// runs in (KORVELLO_SCHEME, "light" or "dark", which tests/look/with-scheme sets up through the
// desktop's own means): the ink of each text against what it is drawn on, the colours that come
// with their own background kept, the enabled Start button told from the disabled ones by more
// than its colour, the keyboard focus visible, and a scheme changed while the board is up and
// while a die rolls.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "platform/controls/Colours.h"
#include "support/BoardFixture.h"
#include "support/OnScreen.h"
#include "support/TestMain.h"

#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QtTest>

using platform::CommandButton;
using platform::contrastRatio;

namespace {

bool darkExpected()
{
    return qEnvironmentVariable("KORVELLO_SCHEME") == QLatin1String("dark");
}

// Where a control draws its text, and the part of its box that is its ground: the inside of a
// button's or text box's frame, a label's whole box.
QRect textArea(const QWidget& control)
{
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? 1 : 0;
        return edit->style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
            .marginsRemoved(edit->textMargins());
    }
    return control.rect();
}

struct Reading {
    QString control, text;
    QColor ink, ground;
    double ratio = 0, needed = 4.5;
};

// The ground is the commonest colour of the control's box; the ink the glyphs' cores: the
// commonest of the pixels that stand out from the ground nearly as far as the text's most
// distant one.
Reading read(const QWidget& control, const QString& text)
{
    const QImage image = onScreen(control);
    const QRect area = textArea(control) & image.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        if (i.value() > most)
            std::tie(ground, most) = std::pair(i.key(), i.value());
    double farthest = 1;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        farthest = std::max(farthest, contrastRatio(QColor(i.key()), QColor(ground)));
    QRgb ink = ground;
    most = -1;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        if (contrastRatio(QColor(i.key()), QColor(ground)) >= 1 + 0.9 * (farthest - 1) &&
            i.value() > most)
            std::tie(ink, most) = std::pair(i.key(), i.value());
    const QFont font = control.font();
    const bool large = font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
    return {control.objectName(),
            text,
            QColor(ink),
            QColor(ground),
            contrastRatio(QColor(ink), QColor(ground)),
            large ? 3.0 : 4.5};
}

// Every enabled text a player reads in `window`: labels (frame captions among them), buttons and
// the text boxes' typed texts.
QList<Reading> readTexts(const QWidget& window)
{
    QList<Reading> readings;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->isEnabled() && !label->text().isEmpty())
            readings.append(read(*label, label->text()));
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled())
            readings.append(read(*button, button->text()));
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->isEnabled() && !edit->text().isEmpty())
            readings.append(read(*edit, edit->text()));
    return readings;
}

QString describe(const Reading& r)
{
    return QStringLiteral("%1 \"%2\": %3 on %4, %5:1 (needs %6:1)")
        .arg(r.control, r.text, r.ink.name(), r.ground.name())
        .arg(r.ratio, 0, 'f', 2)
        .arg(r.needed, 0, 'f', 1);
}

// Checks and prints the window's table of readings; false where a text falls short.
bool allRead(const QString& window, const QList<Reading>& readings)
{
    bool all = !readings.isEmpty();
    for (const Reading& r : readings) {
        qInfo().noquote() << window << describe(r);
        if (r.ratio < r.needed) {
            qWarning().noquote() << "short:" << window << describe(r);
            all = false;
        }
    }
    return all;
}

const platform::Controls& controlsOf(Program& program, const QString& window)
{
    if (window == QLatin1String("StartUp"))
        return program.startUp->controls();
    if (window == QLatin1String("Orientation"))
        return program.orientation->controls();
    if (window == QLatin1String("MainForm"))
        return program.mainForm->controls();
    return look::aboutBox()->controls();
}

// The pixels of everything on screen that the windows show, for comparing before and after.
QList<QImage> shots(const QList<QWidget*>& windows)
{
    QList<QImage> images;
    for (QWidget* w : windows)
        images.append(onScreen(*w));
    return images;
}

// The palette of the other scheme than the one the test started in: a plain light one, or the
// dark one the game takes where a desktop gives only a dark style.
QPalette otherPalette()
{
    if (!darkExpected())
        return platform::darkPalette();
    QPalette light(QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    return light;
}

double hueDistance(const QColor& a, const QColor& b)
{
    const double d = std::abs(a.toHsl().hslHueF() - b.toHsl().hslHueF()) * 360;
    return std::min(d, 360 - d);
}

// Where two lists of pictures differ: the bounding box of the pixels that differ in each.
QString differences(const QList<QImage>& a, const QList<QImage>& b)
{
    QStringList found;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        QRect box;
        int count = 0;
        for (int y = 0; y < std::min(a[i].height(), b[i].height()); ++y)
            for (int x = 0; x < std::min(a[i].width(), b[i].width()); ++x)
                if (a[i].pixel(x, y) != b[i].pixel(x, y)) {
                    box |= QRect(x, y, 1, 1);
                    if (++count == 1)
                        found << QStringList{QStringLiteral("window %1 at %2,%3: %4 then %5")
                                                 .arg(i)
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(QColor(a[i].pixel(x, y)).name(),
                                                      QColor(b[i].pixel(x, y)).name())};
                }
        if (count)
            found << QStringLiteral("window %1: %2 pixels in %3,%4 %5x%6")
                         .arg(i)
                         .arg(count)
                         .arg(box.x())
                         .arg(box.y())
                         .arg(box.width())
                         .arg(box.height());
    }
    return found.join(QStringLiteral("; "));
}

// Gives the application back the palette it had, however the test ends.
struct PaletteKept {
    QPalette palette = QGuiApplication::palette();
    ~PaletteKept() { QApplication::setPalette(palette); }
};

} // namespace

class LookSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { PlayerName = {QStringLiteral("山田"), QStringLiteral("Bob")}; }

    // A desktop portal's answer may come in a moment after start.
    void theSchemeIsTheDesktops() { QTRY_COMPARE(platform::isDarkScheme(), darkExpected()); }

    // Every window and the exit confirmation, with the names typed in the names window.
    void everyTextReads_data()
    {
        look::addWindowRows();
        QTest::newRow("exit confirmation") << QStringLiteral("Exit");
    }
    void everyTextReads()
    {
        QFETCH(QString, window);
        Program program;
        if (window != QLatin1String("Exit")) {
            platform::Form& form = look::openWindow(program, window);
            if (window == QLatin1String("StartUp")) { // a name being typed, the box focused
                QTest::mouseClick(&program.startUp->Player(1), Qt::LeftButton);
                QTest::keyClicks(&program.startUp->Player(1), QStringLiteral(" Lee"));
                QTRY_VERIFY(program.startUp->Player(1).hasFocus());
                QTest::qWait(200);
            }
            QVERIFY(allRead(window, readTexts(form)));
            return;
        }
        look::openWindow(program, QStringLiteral("MainForm"));
        QList<Reading> readings;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QTest::qWaitForWindowExposed(box)) {
                QTest::qWait(200); // the box's first paint
                readings = readTexts(*box);
            }
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::mouseClick(&program.mainForm->controls().get<CommandButton>("ExitButton"),
                          Qt::LeftButton);
        QVERIFY(allRead(window, readings));
    }

    // The layouts' colours as they are shown: as written under a light scheme; under a dark one
    // as written where they come with their own ground, and otherwise a counterpart of the same
    // hue (black: the scheme's text colour, grey faces: a darker grey) that reads.
    void layoutColours_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ink");    // empty: the system's
        QTest::addColumn<QString>("ground"); // empty: the system's
        const auto row = [](const char* tag, const char* window, const char* control, int index,
                            const char* ink, const char* ground) {
            QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control)
                               << index << QString::fromLatin1(ink) << QString::fromLatin1(ground);
        };
        row("names prompt", "StartUp", "Label1", -1, "#000080", "");
        row("player label", "StartUp", "Label2", 0, "#000000", "");
        row("typed name", "StartUp", "Player", 1, "#000000", "");
        row("die row caption", "MainForm", "Frame1", 0, "#000080", "");
        row("Start face", "MainForm", "StartStopButton", 0, "", "#c0c0c0");
        row("status line", "MainForm", "Status", -1, "#800000", "#c0c0c0");
        row("score", "MainForm", "Score", 0, "#ffff00", "#000000");
        row("counter", "MainForm", "Trial", 4, "#00ff00", "#000000");
        row("title", "About", "Label1", -1, "#c00000", "#ffffff");
        row("credit", "About", "Label4", 1, "#000080", "#ffffff");
        row("OK face", "About", "Command1", -1, "", "#ffffff");
    }
    void layoutColours()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, ink);
        QFETCH(QString, ground);
        Program program;
        look::openWindow(program, window, QStringLiteral("MMM"), QStringLiteral("MMM"));
        QWidget* widget = &controlsOf(program, window).get<QWidget>(qPrintable(control), index);
        if (auto* frame = qobject_cast<platform::Frame*>(widget))
            widget = frame->findChild<QLabel*>(); // its caption
        const Reading r = read(*widget, control);
        qInfo().noquote() << (darkExpected() ? "dark:" : "light:") << describe(r);
        QVERIFY2(r.ratio >= r.needed, qPrintable(describe(r)));
        const bool ownPair = !ink.isEmpty() && !ground.isEmpty();
        // A button's face is shaded by the style from the colour it is given.
        auto* button = qobject_cast<QPushButton*>(widget);
        const QColor groundGiven = button ? button->palette().color(QPalette::Button) : r.ground;
        if (!darkExpected() || ownPair) {
            if (!ink.isEmpty()) // thin strokes of small text reach their colour nowhere
                QVERIFY2(contrastRatio(r.ink, QColor(ink)) < 1.25, qPrintable(r.ink.name()));
            if (!ground.isEmpty())
                QCOMPARE(groundGiven.name(), ground);
            return;
        }
        const QColor written(!ink.isEmpty() ? ink : ground);
        const QColor shown = !ink.isEmpty() ? r.ink : groundGiven;
        if (written.hslSaturationF() > 0) {
            QVERIFY2(shown.hslSaturationF() > 0.3 && hueDistance(shown, written) < 10,
                     qPrintable(shown.name() + " is no " + written.name() + " of its hue"));
        } else if (!ink.isEmpty()) {
            const QPalette::ColorRole role =
                qobject_cast<QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
            QCOMPARE(r.ink.name(), QGuiApplication::palette().color(role).name());
        } else {
            QVERIFY2(shown.hslSaturation() < 10 && shown.lightness() < written.lightness(),
                     qPrintable(shown.name() + " is no darker grey"));
        }
        qInfo().noquote() << "counterpart of" << written.name() << "is" << shown.name();
    }

    // The one enabled Start button reads; the three disabled ones visibly less.
    void enabledStartStandsOut()
    {
        Program program;
        look::openWindow(program, QStringLiteral("MainForm"));
        const auto& c = program.mainForm->controls();
        QList<Reading> enabled, disabled;
        for (int i = 0; i < 4; ++i) {
            auto& button = c.get<CommandButton>("StartStopButton", i);
            (button.isEnabled() ? enabled : disabled).append(read(button, button.text()));
        }
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(disabled.size(), 3);
        qInfo().noquote() << "enabled:" << describe(enabled[0]);
        QVERIFY2(enabled[0].ratio >= 4.5, qPrintable(describe(enabled[0])));
        for (const Reading& r : disabled) {
            qInfo().noquote() << "disabled:" << describe(r);
            // The same face, as near as the style draws a disabled one.
            QVERIFY2(contrastRatio(r.ground, enabled[0].ground) < 1.25, qPrintable(describe(r)));
            QVERIFY2(r.ratio <= enabled[0].ratio / 1.5, qPrintable(describe(r)));
        }
    }

    // Each button read as a player first sees it in its window: the window active, the button
    // with the keyboard focus shown (the focused button is also the one Enter presses, which
    // styles draw as the default button).
    void everyButtonReadsFocused_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"StartUp", "Orientation", "MainForm", "About"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void everyButtonReadsFocused()
    {
        QFETCH(QString, window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        QTRY_VERIFY(form.isActiveWindow());
        QList<Reading> readings;
        for (QPushButton* button : form.findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            // A Tab first: only a focus that the keyboard moves is shown.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                            Qt::Key_Tab);
            button->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(button->hasFocus());
            QTest::qWait(100);
            readings.append(read(*button, button->text()));
        }
        QVERIFY(allRead(window, readings));
    }

    // The control with the keyboard focus shows it: pixels change from its unfocused look, along
    // as many pixels as its width, each by a quarter of a colour channel's range at least (the
    // style's ring changes hue more than lightness: blue for grey).
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::newRow("name box") << "StartUp"
                                  << "Player" << 0;
        QTest::newRow("game start") << "StartUp"
                                    << "Start" << -1;
        QTest::newRow("rules OK") << "Orientation"
                                  << "OK" << -1;
        QTest::newRow("Start") << "MainForm"
                               << "StartStopButton" << 0;
        QTest::newRow("About") << "MainForm"
                               << "Command1" << -1;
        QTest::newRow("about OK") << "About"
                                  << "Command1" << -1;
    }
    void focusIsVisible()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, index);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        auto& widget = controlsOf(program, window).get<QWidget>(qPrintable(control), index);
        QTRY_VERIFY(form.isActiveWindow());
        // A Tab first: only a focus that the keyboard moves is shown.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                        Qt::Key_Tab);
        widget.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(widget.hasFocus());
        QTest::qWait(200);
        const QImage focused = onScreen(widget);
        widget.clearFocus();
        QTRY_VERIFY(!widget.hasFocus());
        QTest::qWait(200);
        const QImage unfocused = onScreen(widget);
        const auto seen = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))}) >= 64;
        };
        int shown = 0, changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                shown += seen(focused.pixel(x, y), unfocused.pixel(x, y));
                changed += focused.pixel(x, y) != unfocused.pixel(x, y);
            }
        QVERIFY2(shown >= widget.width(),
                 qPrintable(QStringLiteral("%1 pixels show the focus, %2 change at all")
                                .arg(shown)
                                .arg(changed)));
    }

    // A scheme changed while the board and the about box are up recolours both at once: every
    // text reads in the other scheme, and the first scheme back brings every pixel back.
    void schemeChangedWhileTheBoardIsUp()
    {
        Program program;
        look::openWindow(program, QStringLiteral("About"));
        const QList<QWidget*> windows{&*program.mainForm, look::aboutBox()};
        windows[1]->move(windows[0]->frameGeometry().bottomLeft() + QPoint(0, 40)); // uncovered
        QTest::qWait(200);
        const QList<QImage> before = shots(windows);
        const PaletteKept first;
        QApplication::setPalette(otherPalette());
        QCOMPARE(platform::isDarkScheme(), !darkExpected());
        QTRY_VERIFY(shots(windows) != before);
        QTest::qWait(200);
        QVERIFY(allRead("MainForm", readTexts(*windows[0])));
        QVERIFY(allRead("About", readTexts(*windows[1])));
        QApplication::setPalette(first.palette);
        QTRY_VERIFY2(shots(windows) == before, qPrintable(differences(before, shots(windows))));
    }

    // The desktop's own switch of its scheme, and back, while the board and the about box are up:
    // every text reads in the other scheme, and the colours as written come back with the first.
    void schemeSwitchedByTheDesktop()
    {
        const QString there = qEnvironmentVariable("KORVELLO_SCHEME_SWITCH"),
                      back = qEnvironmentVariable("KORVELLO_SCHEME_SWITCH_BACK");
        if (there.isEmpty() || back.isEmpty())
            QSKIP("this desktop's scheme is switched here by no means of its own");
        Program program;
        look::openWindow(program, QStringLiteral("About"));
        const QList<QWidget*> windows{&*program.mainForm, look::aboutBox()};
        windows[1]->move(windows[0]->frameGeometry().bottomLeft() + QPoint(0, 40));
        QTest::qWait(200);
        const auto caption = [&] {
            auto& frame = program.mainForm->controls().get<platform::Frame>("Frame1", 0);
            return read(*frame.findChild<QLabel*>(), frame.Caption());
        };
        const Reading first = caption();
        QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), there}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(platform::isDarkScheme(), !darkExpected(), 15000);
        QTRY_VERIFY(caption().ink != first.ink);
        QTest::qWait(200);
        QVERIFY(allRead("MainForm", readTexts(*windows[0])));
        QVERIFY(allRead("About", readTexts(*windows[1])));
        QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), back}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(platform::isDarkScheme(), darkExpected(), 15000);
        QTRY_COMPARE(caption().ink, first.ink);
    }

    // A die rolling goes on while the scheme changes, and the board shows the new scheme before
    // the roll ends.
    void schemeChangedWhileADieRolls()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.form));
        const PaletteKept first;
        auto& caption = *f.form.controls().get<platform::Frame>("Frame1", 0).findChild<QLabel*>();
        const Reading written = read(caption, caption.text());
        bool recolouredWhileRolling = false;
        QTimer::singleShot(0, [] { QApplication::setPalette(otherPalette()); });
        QTimer watch;
        QElapsedTimer since;
        since.start();
        watch.callOnTimeout([&] {
            const Reading now = read(caption, caption.text());
            const bool recoloured = now.ink != written.ink && now.ratio >= now.needed;
            if (!recoloured && since.elapsed() < 20000)
                return;
            watch.stop();
            qInfo().noquote() << "while rolling:" << describe(now) << f.button(0).text();
            recolouredWhileRolling =
                recoloured && f.button(0).text() == QCoreApplication::translate("Board", "Stop");
            QTest::mouseClick(&f.button(0), Qt::LeftButton);
        });
        watch.start(20);
        f.roll(0, std::vector<int>(90000, 2));
        qInfo() << "draws" << f.draws << "caption" << f.button(0).text();
        QVERIFY(recolouredWhileRolling);
        QVERIFY(f.draws > 1);
    }
};

KORVELLO_TEST_MAIN(LookSchemeTest)
#include "test_look_scheme.moc"
