// What a screen reader finds in the windows through Qt's accessibility interface, the one the
// AT-SPI bridge reads: every control by the text a sighted player reads and a description of
// which one it is, and a whole turn for each player played by its press actions alone.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QtTest>
#include <deque>

namespace {

// Looks up controls in the accessibility tree and checks, row by row, the name, description and
// role reported for them; the last test then plays the board through the same tree. The helpers
// build on each other: accessible() gives a widget's interface, findByDescription() searches below
// it, and canPress() and press() act on the node found. The player names are set before each test
// because expected captions contain them. In the turn test the replaced random source both fixes
// the face and signals that a roll is under way.
QAccessibleInterface* accessible(QWidget& widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (!face)
        qFatal("no accessible interface for %s", qPrintable(widget.objectName()));
    return face;
}

// The visible node under `root` whose description is `description`, found the way a screen
// reader walks the tree; nullptr if there is none or more than one.
QAccessibleInterface* findByDescription(QAccessibleInterface* root, const QString& description)
{
    QAccessibleInterface* found = nullptr;
    int matches = 0;
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        // Returning here prunes the whole subtree, so nothing inside a hidden container can match.
        if (node->state().invisible)
            return;
        // The walk goes on below a match and after it, so a parent and child that share a
        // description count as two.
        if (node->text(QAccessible::Description) == description) {
            found = node;
            ++matches;
        }
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                walk(child);
    };
    walk(root);
    // A duplicate description fails like a missing one: the caller gets nullptr either way.
    return matches == 1 ? found : nullptr;
}

bool canPress(QAccessibleInterface* node)
{
    // A node without actions gives a null interface, hence the test before asking for its action
    // names.
    QAccessibleActionInterface* action = node->actionInterface();
    return action && action->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Does not check for an action interface, so the node must have one; roll() asks canPress() first.
void press(QAccessibleInterface* node)
{
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// Qt Test runs the private slots as tests, and each slot ending in _data supplies the rows for the
// slot it is named after.
class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("ベン")}; }

    void boardControlsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("role");
        const auto row = [](const char* control, int index, const QString& name,
                            const QString& description, QAccessible::Role role) {
            // The values must follow the order of the addColumn() calls. The tag joins control and
            // index, as in "DaisA(7)", and the role travels as an int to match its column.
            QTest::addRow("%s(%d)", control, index) << control << index << name << description << int(role);
        };
        for (int d = 0; d < 2; ++d) {
            // Buttons are numbered by die, then player: die 1, player 0 is index 2 and reads "Die
            // 2, player 1".
            for (int p = 0; p < 2; ++p)
                row("StartStopButton", d * 2 + p, "Start",
                    QStringLiteral("Die %1, player %2").arg(d + 1).arg(p + 1), QAccessible::Button);
            // Six faces per die, so index 7 is d = 1, v = 1: "Face 2 of die 2".
            for (int v = 0; v < 6; ++v)
                row("DaisA", d * 6 + v, QStringLiteral("Face %1").arg(v + 1),
                    QStringLiteral("Face %1 of die %2").arg(v + 1).arg(d + 1), QAccessible::Graphic);
        }
        const char* counters[] = {"Trials", "Hits", "Big hits"};
        for (int p = 0; p < 2; ++p) {
            const QString player = QStringLiteral(" of player %1").arg(p + 1);
            row("NameLabel", p, p == 0 ? "Ann" : "ベン", "Name" + player, QAccessible::StaticText);
            row("Score", p, "10000", "Score" + player, QAccessible::StaticText);
            // Three counters per player, so index 4 is p = 1, k = 1: "Hits of player 2".
            for (int k = 0; k < 3; ++k)
                row("Trial", p * 3 + k, "0", counters[k] + player, QAccessible::StaticText);
        }
        row("Status", platform::NoIndex, "Ann さんの番です.", "Status line", QAccessible::StaticText);
        row("Command1", platform::NoIndex, "About", "Shows the title and version of the game",
            QAccessible::Button);
        row("ExitButton", platform::NoIndex, "Exit", "Ends the game, after asking",
            QAccessible::Button);
    }
    void boardControlsSayWhatTheyAre()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(int, role);
        BoardFixture f;
        QAccessibleInterface* node = accessible(f.form.controls().get<QWidget>(qPrintable(control), index));
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Description), description);
        QCOMPARE(int(node->role()), role);
        // Comparing pointers works because Qt keeps one interface per object. It also shows that
        // the control is reachable from the window and that its description is unique there.
        QCOMPARE(findByDescription(accessible(f.form), description), node);
    }

    void sideWindowControlsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("first name box") << "StartUp" << "Player" << 0 << "プレーヤー １" << "Name of player 1";
        QTest::newRow("second name box") << "StartUp" << "Player" << 1 << "プレーヤー ２" << "Name of player 2";
        QTest::newRow("Start") << "StartUp" << "Start" << platform::NoIndex << "ゲーム開始"
                               << "Starts the game with these names";
        QTest::newRow("rules' OK") << "Orientation" << "OK" << platform::NoIndex << "OK" << "Opens the board";
        QTest::newRow("about box's OK") << "About" << "Command1" << platform::NoIndex << "OK"
                                        << "Closes this box";
    }
    void sideWindowControlsSayWhatTheyAre()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        // Any window name other than the first two falls through to the about box, so a row for
        // another window needs its own branch here.
        const platform::Controls& controls =
            window == QLatin1String("StartUp")       ? program.startUp->controls()
            : window == QLatin1String("Orientation") ? program.orientation->controls()
                                                     : look::aboutBox()->controls();
        QAccessibleInterface* node = accessible(controls.get<QWidget>(qPrintable(control), index));
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Description), description);
        QCOMPARE(findByDescription(accessible(form), description), node);
    }

    // A reader walking the tree finds the one enabled Start button, presses it, hears it read
    // "Stop" while the die rolls, presses it again; the scores and counters it reads afterwards
    // follow the captions.
    void aFullTurnForEachPlayerByPressActionsAlone()
    {
        BoardFixture f;
        QAccessibleInterface* board = accessible(f.form);
        const auto node = [&](const QString& description) {
            QAccessibleInterface* found = findByDescription(board, description);
            // qFatal rather than QVERIFY, whose bare return does not fit a lambda that returns a
            // value.
            if (!found)
                qFatal("nothing reads as %s", qPrintable(description));
            return found;
        };
        const auto button = [&](int d, int p) {
            return node(QStringLiteral("Die %1, player %2").arg(d + 1).arg(p + 1));
        };

        // The die shows `face` at once and keeps it; at the first draw the reader presses Stop.
        int face = 0;
        // Null until the first roll, so a draw made before then only yields a number and presses
        // nothing.
        QAccessibleInterface* rolling = nullptr;
        QString readWhileRolling;
        bool stopPressed = false;
        platform::setRandomSource([&] {
            if (rolling && !stopPressed) {
                stopPressed = true;
                // Posted to the event loop, so the draw in progress returns before Stop is
                // pressed. The name is read before the press, while it should still say "Stop".
                QTimer::singleShot(0, [&] {
                    readWhileRolling = rolling->text(QAccessible::Name);
                    press(rolling);
                });
            }
            // The middle of the face's sixth, away from rounding at the edges: face 2 gives 2.5 /
            // 6, and six times that has the integer part 2.
            return (static_cast<float>(face) + 0.5f) / 6.0f;
        });
        const auto roll = [&](int d, int p, int value) {
            for (int i = 0; i < 4; ++i) {
                // Undoes d * 2 + p: i = 3 is die 1, player 1.
                QAccessibleInterface* b = button(i / 2, i % 2);
                const bool enabled = i == d * 2 + p;
                QCOMPARE(b->state().disabled, !enabled);
                QCOMPARE(canPress(b), enabled);
            }
            // The face, the button and the cleared flag must be in place before the press, since
            // the random source reads them at the first draw.
            face = value;
            rolling = button(d, p);
            stopPressed = false;
            readWhileRolling.clear();
            press(rolling);
            // Both conditions are needed: stopPressed is set before the posted press runs, and
            // rolling() alone could be false before the roll begins. Waiting here also runs the
            // event loop that delivers that press.
            QTRY_VERIFY(stopPressed && !f.board().rolling());
            QCOMPARE(readWhileRolling, QStringLiteral("Stop"));
            QCOMPARE(rolling->text(QAccessible::Name), QStringLiteral("Start"));
            QCOMPARE(f.board().diceValue(d), value);
        };
        const auto reads = [&](const QString& description) { return node(description)->text(QAccessible::Name); };

        roll(0, 0, 2);
        roll(1, 0, 2); // two threes: 1000
        // 10000 + 1000 for the double - 300 for the turn. A rewritten number carries a leading
        // space, while an untouched counter still reads "0".
        QCOMPARE(reads("Score of player 1"), QStringLiteral(" 10700"));
        QCOMPARE(reads("Trials of player 1"), QStringLiteral(" 1"));
        QCOMPARE(reads("Hits of player 1"), QStringLiteral(" 1"));
        QCOMPARE(reads("Big hits of player 1"), QStringLiteral("0"));
        QCOMPARE(reads("Status line"), QStringLiteral("ベン さんの番です."));

        roll(0, 1, 0);
        roll(1, 1, 4); // no double
        // Without a double only the 300 comes off: 10000 - 300 = 9700.
        QCOMPARE(reads("Score of player 2"), QStringLiteral(" 9700"));
        QCOMPARE(reads("Trials of player 2"), QStringLiteral(" 1"));
        QCOMPARE(reads("Hits of player 2"), QStringLiteral("0"));
        QCOMPARE(reads("Big hits of player 2"), QStringLiteral("0"));
        // The second player's turn must leave the first player's score alone.
        QCOMPARE(reads("Score of player 1"), QStringLiteral(" 10700"));
        QCOMPARE(reads("Status line"), QStringLiteral("Ann さんの番です."));
        QCOMPARE(button(0, 0)->state().disabled, false);
    }
};

KORVELLO_TEST_MAIN(ScreenReaderTest)
#include "test_screen_reader.moc"
