// The way into the game, driven by real typing and clicks: the names window, the rules window and
// the board; what each window shows, where the focus goes, and the names on the board.

#include "app/Module.h"
#include "app/Program.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QScreen>
#include <QtTest>

using platform::CommandButton;
using platform::Label;
using platform::TextBox;

namespace {

// One key press per character, each carrying its text (QTest::keyClicks takes Latin-1 only).
void typeKeys(QWidget& widget, const QString& text)
{
    // The text goes in by UTF-16 unit, so a character outside the basic plane would arrive as two
    // half characters; the names in these tests have none. Qt::Key_unknown leaves the box nothing
    // but the text to act on.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks into the box and types: by keys, or committed by an input method, the way Japanese text
// usually arrives.
void typeInto(TextBox& box, const QString& text, const QString& how)
{
    // The click moves the focus as a player's would. Later keys sent to
    // QApplication::focusWidget() depend on it when the box is Player(1), which does not have the
    // focus at the start.
    QTest::mouseClick(&box, Qt::LeftButton);
    // Any other value of how, not just "keys", falls through to typing.
    if (how == QLatin1String("input method")) {
        // The event carries a commit string and no preedit, so the box gets the whole text in one
        // insertion instead of one change per character.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        // sendEvent delivers before it returns, so the event may live on the stack and the box
        // holds the text when the caller goes on.
        QApplication::sendEvent(&box, &commit);
    } else {
        typeKeys(box, text);
    }
}

QString accessibleName(QWidget& widget)
{
    // The interface belongs to Qt's accessibility cache and is not deleted here. Where Qt has none
    // for the widget, the empty name makes the caller's comparison fail instead of crashing on
    // null.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The program's windows that a player can see.
QList<QWidget*> visibleWindows()
{
    QList<QWidget*> shown;
    // Qt promises no order for topLevelWidgets(), so the result suits comparison with a list of
    // one window, which is how the tests use it. A window covered by another still counts as
    // visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    return shown;
}

// The activations and deactivations of the program's windows, in the order they come, each as
// "+Caption" or "-Caption"; a deactivation that leaves the program without an active window is
// "-Caption alone".
class ActivationLog : public QObject {
public:
    // Installed on the application, the filter sees the events of every object, whichever window
    // is loaded later. Qt drops the filter when the log is destroyed.
    ActivationLog() { qApp->installEventFilter(this); }
    QStringList changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt passes activation events on to a window's child widgets too; without the isWindow()
        // test each label and button would add an entry of its own.
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        // Qt changes its active window before it sends these events, so during a deactivation
        // activeWindow() already names the successor, or is null when there is none.
        if (event->type() == QEvent::WindowActivate)
            changes << "+" + window->windowTitle();
        else if (event->type() == QEvent::WindowDeactivate)
            changes << "-" + window->windowTitle() +
                           (QApplication::activeWindow() ? "" : " alone");
        // The log only listens: returning true would keep the event from its receiver.
        return false;
    }
};

} // namespace

// Each test that opens windows builds its own Program on the stack and calls start() before
// touching a control, so windows never carry over from one test to the next. PlayerName does
// outlive a Program, and init() clears it.
class StartUpFlowTest : public QObject {
    Q_OBJECT

    static TextBox& player(Program& p, int i) { return p.startUp->Player(i); }

    // Names typed into the real boxes, then Start, then OK.
    static void goToTheBoard(Program& p, const QString& name0, const QString& name1,
                             const QString& how = QStringLiteral("keys"))
    {
        typeInto(player(p, 0), name0, how);
        typeInto(player(p, 1), name1, how);
        // Both names must be in the boxes by now, since Start is what copies them to PlayerName.
        // The click on OK follows without a wait: the rules window has to be up by the time the
        // click on Start returns.
        QTest::mouseClick(&p.startUp->Start(), Qt::LeftButton);
        QTest::mouseClick(&p.orientation->OK(), Qt::LeftButton);
    }

private slots:
    // Qt Test calls this before each test and each data row. Names left from an earlier row would
    // otherwise hide a Start that stored nothing, and would break the check that PlayerName is
    // still empty after Return in a box.
    void init() { PlayerName = {}; }

    void opensTheNamesWindowAloneWithFocusInTheFirstBox()
    {
        Program p;
        p.start();
        // Focus is settled only once the window is active, so the wait comes before the
        // focusWidget() check.
        QVERIFY(QTest::qWaitForWindowActive(&*p.startUp));
        QCOMPARE(visibleWindows(), QList<QWidget*>{&*p.startUp});
        // Not loaded is a stronger demand than hidden: a hidden form would also be missing from
        // visibleWindows().
        QVERIFY(!p.orientation.isLoaded());
        QVERIFY(!p.mainForm.isLoaded());
        QCOMPARE(QApplication::focusWidget(), &player(p, 0));
        QCOMPARE(player(p, 0).Text(), QString());
        QCOMPARE(player(p, 1).Text(), QString());
    }

    void namesReachTheBoardExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("name0");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("status"); // the board's status line at the first turn
        const QString keys = QStringLiteral("keys"), ime = QStringLiteral("input method");
        // The status line is the first player's name followed by " さんの番です.", whose leading blank
        // belongs to the sentence. The second name never shows in it.
        QTest::newRow("ASCII") << "Alice" << "Bob" << keys << "Alice さんの番です.";
        QTest::newRow("Japanese by keys")
            << "山田太郎" << "さくら" << keys << "山田太郎 さんの番です.";
        QTest::newRow("Japanese by input method")
            << "鈴木" << "ｶﾀｶﾅ" << ime << "鈴木 さんの番です.";
        // With an empty name only the sentence is left, so the expected text begins with its
        // blank.
        QTest::newRow("both empty") << "" << "" << keys << " さんの番です.";
        // The name's own trailing blank and the sentence's blank both stay: "  Ann " gives two
        // blanks between "Ann" and "さん". Trimming anywhere on the way would leave fewer.
        QTest::newRow("leading and trailing blanks kept")
            << "  Ann " << " " << keys << "  Ann  さんの番です.";
        QTest::newRow("full-width blanks kept")
            << "　花子　" << "太郎" << ime << "　花子　 さんの番です.";
        QTest::newRow("equal names") << "Ann" << "Ann" << keys << "Ann さんの番です.";
        QTest::newRow("markup is text") << "<b>Bo</b>" << "&amp;" << keys
                                        << "<b>Bo</b> さんの番です.";
        // Twelve characters repeated 40 times make 480, enough to show up a length limit in the
        // box, the array or the labels.
        const QString longName = QStringLiteral("Bartholomew-").repeated(40);
        QTest::newRow("very long") << longName << "x" << keys << longName + " さんの番です.";
    }
    void namesReachTheBoardExactlyAsTyped()
    {
        QFETCH(QString, name0);
        QFETCH(QString, name1);
        QFETCH(QString, how);
        QFETCH(QString, status);
        Program p;
        p.start();
        goToTheBoard(p, name0, name1, how);

        // The name is checked at each station: the shared array that Start fills, the board's two
        // name labels, then the status line made from the first name. A failure thus shows how far
        // the name got intact.
        QCOMPARE(PlayerName[0], name0);
        QCOMPARE(PlayerName[1], name1);
        QCOMPARE(visibleWindows(), QList<QWidget*>{&*p.mainForm});
        const auto& board = p.mainForm->controls();
        QCOMPARE(board.get<Label>("NameLabel", 0).Caption(), name0);
        QCOMPARE(board.get<Label>("NameLabel", 1).Caption(), name1);
        QCOMPARE(board.get<Label>("Status").Caption(), status);
        // Caption() gives back "<b>Bo</b>" even if the label draws it as bold "Bo", so the caption
        // comparison cannot catch that; the text format must be checked by itself.
        QCOMPARE(board.get<Label>("NameLabel", 0).textFormat(), Qt::PlainText);
    }

    // Each click leads one window on: the one before stays loaded with what was typed, hidden.
    void theFlowRunsOnlyForward()
    {
        Program p;
        p.start();
        typeInto(player(p, 0), QStringLiteral("Alice"), QStringLiteral("keys"));
        QTest::mouseClick(&p.startUp->Start(), Qt::LeftButton);
        // There is no wait after the click: the change of windows is expected to be complete when
        // the click handler returns.
        QCOMPARE(visibleWindows(), QList<QWidget*>{&*p.orientation});
        QVERIFY(!p.mainForm.isLoaded());
        QCOMPARE(PlayerName[0], QStringLiteral("Alice"));
        QVERIFY(QTest::qWaitForWindowActive(&*p.orientation));
        QCOMPARE(QApplication::focusWidget(), &p.orientation->OK());

        QTest::mouseClick(&p.orientation->OK(), Qt::LeftButton);
        QCOMPARE(visibleWindows(), QList<QWidget*>{&*p.mainForm});
        // This complements the visibility check above: both earlier windows are gone from view,
        // yet still loaded, so the text of the first box can be read again below.
        QVERIFY(p.startUp.isLoaded() && p.orientation.isLoaded());
        QCOMPARE(player(p, 0).Text(), QStringLiteral("Alice"));
        QVERIFY(QTest::qWaitForWindowActive(&*p.mainForm));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ExitButton"));
    }

    // A screen reader that hears a window go before the next one comes loses its place, and
    // then reads the next one without its text: the next is active before the one before goes.
    void eachWindowIsActiveBeforeTheOneBeforeGoes()
    {
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowActive(&*p.startUp));
        // The log starts after the names window has become active, so that window's own "+" entry
        // is not in it.
        ActivationLog log;
        QTest::mouseClick(&p.startUp->Start(), Qt::LeftButton);
        // Checked straight after the click, before the event loop runs again, so the program
        // itself must have activated the window instead of leaving it to the platform.
        QCOMPARE(QApplication::activeWindow(), &*p.orientation);
        // The platform's own activation, which comes later, changes nothing.
        QTest::qWait(50);
        QTest::mouseClick(&p.orientation->OK(), Qt::LeftButton);
        QCOMPARE(QApplication::activeWindow(), &*p.mainForm);
        QTest::qWait(50);
        // The whole list is compared, so a repeated activation, a wrong order or an " alone" entry
        // fails. Start yields the first pair, the new window's "+" before the old one's "-", and
        // OK yields the second pair.
        QCOMPARE(log.changes, (QStringList{"+ゲームの説明", "-Welcome To Korvello", "+Korvello",
                                           "-ゲームの説明"}));
    }

    void tabCyclesThroughBothBoxesAndStart()
    {
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowActive(&*p.startUp));
        QWidget* start = &p.startUp->Start();
        // Focus begins in Player(0). Three Tabs go once round and back to it; the fourth proves
        // that the cycle goes on and leaves the focus in Player(1), where the backward list
        // begins.
        const QList<QWidget*> forward = {&player(p, 1), start, &player(p, 0), &player(p, 1)};
        for (QWidget* next : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        const QList<QWidget*> backward = {&player(p, 0), start, &player(p, 1)};
        for (QWidget* next : backward) {
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
            // set.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void keysInATextBoxPressNothing_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("key");
        // Two boxes by three keys make six rows. Qt has separate codes for the main Return key and
        // the keypad's Enter, so a default button could answer to either one.
        for (int box = 0; box < 2; ++box) {
            const QByteArray where = box == 0 ? "Player(0): " : "Player(1): ";
            QTest::newRow(where + "Return") << box << int(Qt::Key_Return);
            QTest::newRow(where + "keypad Enter") << box << int(Qt::Key_Enter);
            QTest::newRow(where + "Escape") << box << int(Qt::Key_Escape);
        }
    }
    void keysInATextBoxPressNothing()
    {
        QFETCH(int, box);
        QFETCH(int, key);
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowActive(&*p.startUp));
        typeInto(player(p, box), QStringLiteral("Ann"), QStringLiteral("keys"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(visibleWindows(), QList<QWidget*>{&*p.startUp});
        QVERIFY(!p.orientation.isLoaded());
        QCOMPARE(QApplication::focusWidget(), &player(p, box));
        QCOMPARE(player(p, box).Text(), QStringLiteral("Ann"));
        // Typing alone leaves PlayerName empty, so a name here would mean that the key had set off
        // Start. The cast gives the array the unsigned index it takes.
        QCOMPARE(PlayerName[static_cast<std::size_t>(box)], QString());
    }

    // A player with the keyboard alone: names, Tab to Start, Space; then Enter on OK.
    void theKeyboardAloneLeadsToTheBoard()
    {
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowActive(&*p.startUp));
        // Nothing is clicked in this test: the text goes to whatever has the focus, so it reaches
        // the first box only if the window opened with the focus there.
        typeKeys(*QApplication::focusWidget(), QStringLiteral("Ann"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        typeKeys(*QApplication::focusWidget(), QStringLiteral("ベン"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        // The next key goes to focusWidget() as well, so the rules window must be active first or
        // the Return could land elsewhere.
        QVERIFY(QTest::qWaitForWindowActive(&*p.orientation));
        QCOMPARE(QApplication::focusWidget(), &p.orientation->OK());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(visibleWindows(), QList<QWidget*>{&*p.mainForm});
        QCOMPARE(p.mainForm->controls().get<Label>("Status").Caption(),
                 QStringLiteral("Ann さんの番です."));
        QCOMPARE(p.mainForm->controls().get<Label>("NameLabel", 1).Caption(),
                 QStringLiteral("ベン"));
    }

    // Every text as a player reads it, and as a screen reader says it.
    void windowsShowTheirTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty: the window's caption
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        const QString names = QStringLiteral("StartUp"), rules = QStringLiteral("Orientation");
        // Single controls are looked up with NoIndex, members of a control array with their number
        // from 0.
        const int single = platform::NoIndex;
        QTest::newRow("names: caption") << names << "" << single << "Welcome To Korvello";
        QTest::newRow("names: Label1") << names << "Label1" << single
                                       << "プレーヤーの名前を入力して下さい。";
        QTest::newRow("names: Label2(0)") << names << "Label2" << 0 << "プレーヤー １";
        QTest::newRow("names: Label2(1)") << names << "Label2" << 1 << "プレーヤー ２";
        QTest::newRow("names: Start") << names << "Start" << single << "ゲーム開始";
        QTest::newRow("rules: caption") << rules << "" << single << "ゲームの説明";
        QTest::newRow("rules: Label1(6)")
            << rules << "Label1" << 6
            << "２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。";
        QTest::newRow("rules: Label1(0)")
            << rules << "Label1" << 0
            << "プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。";
        QTest::newRow("rules: Label1(1)")
            << rules << "Label1" << 1 << "１の目が２つ同時に出た場合には５０００ポイントを獲得します。";
        QTest::newRow("rules: Label1(2)")
            << rules << "Label1" << 2
            << "１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。";
        QTest::newRow("rules: Label1(3)")
            << rules << "Label1" << 3
            << "ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。";
        QTest::newRow("rules: Label1(4)")
            << rules << "Label1" << 4 << "プレーヤーの最初の持ち金は１００００ポイントです。";
        QTest::newRow("rules: Label1(5)")
            << rules << "Label1" << 5 << "用意ができたら、ＯＫボタンをクリックして下さい。";
        QTest::newRow("rules: OK") << rules << "OK" << single << "OK";
    }
    void windowsShowTheirTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, text);
        Program p;
        p.start();
        // The rules window is loaded by the click on Start, so its rows must pass through the
        // names window before the form is dereferenced below.
        if (window == QLatin1String("Orientation"))
            QTest::mouseClick(&p.startUp->Start(), Qt::LeftButton);
        // The two windows are of different classes, and the conditional operator needs one common
        // type, hence the casts to Form.
        platform::Form& form = window == QLatin1String("StartUp")
                                   ? static_cast<platform::Form&>(*p.startUp)
                                   : static_cast<platform::Form&>(*p.orientation);
        QVERIFY(form.isVisible());
        if (control.isEmpty()) {
            QCOMPARE(form.windowTitle(), text);
            return;
        }
        const platform::Controls& controls = window == QLatin1String("StartUp")
                                                 ? p.startUp->controls()
                                                 : p.orientation->controls();
        // The byte array is kept in a variable because constData() points into it and is used in
        // both lookups below.
        const QByteArray name = control.toLatin1();
        QWidget* widget = nullptr;
        // The control is fetched as a plain QWidget first, and the cast then decides the branch: a
        // label gets the checks on fit and format, anything else must be a CommandButton.
        if (auto* label = qobject_cast<Label*>(&controls.get<QWidget>(name.constData(), index))) {
            QCOMPARE(label->Caption(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // All of it shows: the label holds its whole text and lies inside the window.
            const QRect inWindow(label->mapTo(&form, QPoint(0, 0)), label->size());
            // The text's width is measured on one line in the label's own font, against the room
            // inside its frame and margins. A cut-off text would still pass the Caption() check.
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 px of text in %2 px")
                                    .arg(label->fontMetrics().horizontalAdvance(text))
                                    .arg(label->contentsRect().width())));
            QVERIFY(form.rect().contains(inWindow));
            widget = label;
        } else {
            auto& button = controls.get<CommandButton>(name.constData(), index);
            QCOMPARE(button.Caption(), text);
            widget = &button;
        }
        QVERIFY(widget->isVisible());
        QCOMPARE(accessibleName(*widget), text);
    }

    // The last rule line stands to the left of OK, and no rule line runs into another control.
    void ruleLinesKeepClearOfEachOtherAndOfOK()
    {
        Program p;
        p.start();
        QTest::mouseClick(&p.startUp->Start(), Qt::LeftButton);
        const auto& c = p.orientation->controls();
        // OK and the seven rule lines, Label1(0) to Label1(6), make eight controls.
        QList<QWidget*> controls{&p.orientation->OK()};
        for (int i = 0; i < 7; ++i)
            controls << &c.get<Label>("Label1", i);
        // Every pair is met in both orders, which is harmless; a == b skips a control against
        // itself, which would otherwise always overlap. Rectangles that merely touch do not
        // intersect.
        for (QWidget* a : controls)
            for (QWidget* b : controls)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " meets " + b->objectName()));
    }

    // Centred from the outer size, before the window first shows.
    void bothWindowsOpenCentred_data()
    {
        QTest::addColumn<bool>("rules");
        QTest::newRow("names window") << false;
        QTest::newRow("rules window") << true;
    }
    void bothWindowsOpenCentred()
    {
        QFETCH(bool, rules);
        Program p;
        p.start();
        if (rules)
            QTest::mouseClick(&p.startUp->Start(), Qt::LeftButton);
        QWidget& window = rules ? static_cast<QWidget&>(*p.orientation)
                                : static_cast<QWidget&>(*p.startUp);
        // The outer size includes the frame, so it is read only after the window has been exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect outer = window.frameGeometry();
        // Dividing by 2.0 keeps the half pixel. A window 401 px wide on a screen of 1280 px has
        // its ideal left edge at 439.5, so 439 and 440 both pass; one 400 px wide must stand at
        // exactly 440.
        QVERIFY(std::abs(outer.x() - (screen.width() - outer.width()) / 2.0) <= 0.5 &&
                std::abs(outer.y() - (screen.height() - outer.height()) / 2.0) <= 0.5);
    }

    void theProgramReportsItsVersionRecord()
    {
        // Both values are read from the application object and not from a window. A property that
        // was never set would convert to an empty string and fail the comparison.
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00.0006"));
        QCOMPARE(qApp->property("description").toString(), QStringLiteral("期待値の導入"));
    }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
KORVELLO_TEST_MAIN(StartUpFlowTest)
#include "test_startup_flow.moc"
