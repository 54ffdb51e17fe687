// The about box, opened by real clicks on the board's About button: what it shows, where it lands
// over the board, how OK and its close box put it away, and that the game goes on meanwhile.

#include "app/Module.h"
#include "forms/About.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QScreen>
#include <QtTest>

using platform::CommandButton;
using platform::Label;

namespace {

// The loaded about box, if there is one.
About* aboutBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<About*>(w); box && !box->isUnloaded())
            return box;
    return nullptr;
}

int loadedAboutBoxes()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<About*>(w); box && !box->isUnloaded())
            ++n;
    return n;
}

QString accessibleName(QWidget& widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Whether the outer frame of `box` stands over `board` by the rule: centred across, a third of
// the height difference above it; to the nearest pixel, since windows stand on whole pixels.
bool standsOver(const QWidget& box, const QWidget& board)
{
    const QRect b = board.frameGeometry(), a = box.frameGeometry();
    const double left = b.x() + (b.width() - a.width()) / 2.0;
    const double top = b.y() + (b.height() - a.height()) / 3.0;
    return std::abs(a.x() - left) <= 0.5 && std::abs(a.y() - top) <= 0.5;
}

bool hasPixelOf(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

    static CommandButton& aboutButton(const BoardFixture& f)
    {
        return f.form.controls().get<CommandButton>("Command1");
    }
    static CommandButton& ok(const About& box)
    {
        return box.controls().get<CommandButton>("Command1");
    }
    static void clickAbout(const BoardFixture& f)
    {
        QTest::mouseClick(&aboutButton(f), Qt::LeftButton);
    }

    // The box's designed texts, each shown whole inside the box and read out as shown.
    static void checkTexts(About& box)
    {
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        struct Text {
            const char* name;
            int index;
            QString text;
        };
        const Text labels[] = {{"Label1", platform::NoIndex, QStringLiteral("Korvello 1.1")},
                               {"Label4", 0, QStringLiteral("A game of expected value")},
                               {"Label4", 1, QStringLiteral("by the Korvello developers")}};
        for (const Text& t : labels) {
            Label& label = box.controls().get<Label>(t.name, t.index);
            QCOMPARE(label.Caption(), t.text);
            QVERIFY(label.isVisible());
            QVERIFY(label.fontMetrics().horizontalAdvance(t.text) <= label.contentsRect().width());
            QVERIFY2(box.rect().contains(label.geometry()), t.name);
            QCOMPARE(accessibleName(label), t.text);
        }
        QCOMPARE(ok(box).Caption(), QStringLiteral("OK"));
        QCOMPARE(accessibleName(ok(box)), QStringLiteral("OK"));
    }

private slots:
    void init() { PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")}; }

    void opensWithItsTextsNotModalWithFocusOnOK()
    {
        BoardFixture f;
        QVERIFY(!aboutBox()); // nothing is loaded before the first click
        clickAbout(f);
        About* box = aboutBox();
        QVERIFY(box && box->isVisible());
        checkTexts(*box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        QCOMPARE(QApplication::focusWidget(), &ok(*box));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(f.form.isVisible());

        // The board plays on while the box is open.
        f.turn(2, 2);
        QCOMPARE(f.caption("Trial", 1), QStringLiteral(" 1"));
        QVERIFY(box->isVisible());
    }

    // White ground, the title in red and the credits in dark blue, as a player sees them.
    void showsItsColours()
    {
        BoardFixture f;
        clickAbout(f);
        About* box = aboutBox();
        QVERIFY(box);
        const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixel(2, image.height() - 3), qRgb(0xFF, 0xFF, 0xFF));
        auto picture = [&](const char* name, int index) {
            const QRect at = box->controls().get<Label>(name, index).geometry();
            return image.copy(at);
        };
        QVERIFY(hasPixelOf(picture("Label1", platform::NoIndex), qRgb(0xC0, 0x00, 0x00)));
        QVERIFY(hasPixelOf(picture("Label4", 0), qRgb(0x00, 0x00, 0x80)));
        QVERIFY(hasPixelOf(picture("Label4", 1), qRgb(0x00, 0x00, 0x80)));
        QVERIFY(!hasPixelOf(picture("Label4", 0), qRgb(0xC0, 0x00, 0x00)));
    }

    void placedOverTheBoardWhereverItStands_data()
    {
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<QPoint>("boardMove"); // from where the board opened, in pixels
        QTest::addColumn<bool>("boxOffScreen");
        QTest::newRow("first showing") << false << QPoint() << false;
        QTest::newRow("board where it opened") << true << QPoint() << false;
        QTest::newRow("board moved left and up") << true << QPoint(-61, -47) << false;
        QTest::newRow("board moved right and down") << true << QPoint(53, 38) << false;
        // Not moved back: the box hangs over the screen's right and bottom edges.
        QTest::newRow("board near the screen's corner") << true << QPoint(400, 450) << true;
    }
    void placedOverTheBoardWhereverItStands()
    {
        QFETCH(bool, shownBefore);
        QFETCH(QPoint, boardMove);
        QFETCH(bool, boxOffScreen);
        BoardFixture f;
        if (shownBefore) {
            clickAbout(f);
            QTest::mouseClick(&ok(*aboutBox()), Qt::LeftButton);
        }
        f.form.move(f.form.pos() + boardMove);
        QCoreApplication::processEvents();

        clickAbout(f);
        About* box = aboutBox();
        QVERIFY(box && box->isVisible());
        // Before its first showing the box is measured with the board's frame, which is the same
        // kind of frame.
        QVERIFY(standsOver(*box, f.form));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(!screen.contains(box->frameGeometry()), boxOffScreen);
    }

    void anOpenBoxMovesOnlyOnTheNextClick()
    {
        BoardFixture f;
        clickAbout(f);
        QPointer<About> box = aboutBox();
        const QPoint opened = box->pos();
        f.form.move(f.form.pos() + QPoint(40, 30));
        QCoreApplication::processEvents();
        QCOMPARE(box->pos(), opened);

        clickAbout(f);
        QCOMPARE(aboutBox(), box.data());
        QCOMPARE(loadedAboutBoxes(), 1);
        QVERIFY(box->isVisible());
        QVERIFY(standsOver(*box, f.form));
    }

    // OK puts the box away, by click or by the keys that press a focused button; Escape is no
    // key of the box. The next About shows the same box again.
    void okHidesTheBoxForTheNextAbout_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on OK
        QTest::addColumn<bool>("hides");
        QTest::newRow("click") << 0 << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void okHidesTheBoxForTheNextAbout()
    {
        QFETCH(int, key);
        QFETCH(bool, hides);
        BoardFixture f;
        clickAbout(f);
        QPointer<About> box = aboutBox();
        QVERIFY(QTest::qWaitForWindowActive(box));
        if (key == 0)
            QTest::mouseClick(&ok(*box), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(box->isVisible(), !hides);
        QVERIFY(!box->isUnloaded());

        clickAbout(f);
        QCOMPARE(aboutBox(), box.data());
        QVERIFY(box->isVisible());
        QVERIFY(standsOver(*box, f.form));
    }

    void closeBoxUnloadsAndTheNextAboutMakesANewBox()
    {
        BoardFixture f;
        f.turn(0, 0);
        clickAbout(f);
        QPointer<About> first = aboutBox();
        first->windowHandle()->close(); // as the window system's close box does
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(!aboutBox());
        QVERIFY(f.form.isVisible());
        QCOMPARE(f.caption("Score", 0), QStringLiteral(" 14700"));

        clickAbout(f);
        About* second = aboutBox();
        QVERIFY(second && second->isVisible());
        checkTexts(*second);
        // A new window, placed as at a first showing.
        QVERIFY(standsOver(*second, f.form));
        QVERIFY(QTest::qWaitForWindowActive(second));
        QCOMPARE(QApplication::focusWidget(), &ok(*second));
    }

    // About during a roll returns at once: the roll goes on and stops where its Stop finds it.
    void aboutDuringARollLetsTheRollGoOn()
    {
        BoardFixture f;
        bool shownInRoll = false, stillRolling = false;
        f.roll(0, {1, 4}, 0, [&] {
            clickAbout(f);
            shownInRoll = aboutBox() && aboutBox()->isVisible();
            stillRolling = f.board().rolling();
        });
        QVERIFY(shownInRoll);
        QVERIFY(stillRolling);
        QCOMPARE(f.board().diceValue(0), 4);
        QCOMPARE(f.board().diceIndex(), 1);
        QCOMPARE(f.highlighted(0), std::vector<int>{4});
    }
};

KORVELLO_TEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
