// The statistics window on the board, driven as a player drives it: opened by F2 and by the
// board's menu from the mouse and the keyboard, during a roll and during a settlement; its
// figures after played turns against what the board shows, kept up to date while it is open;
// how it is put away and found again; the rules shown again by F1; and what a screen reader
// reads of it. Runs in the program's language (a second run in English).

#include "app/Module.h"
#include "board/NumberText.h"
#include "forms/Orientation.h"
#include "forms/Statistics.h"
#include "forms/StatisticsLayout.h"
#include "platform/program/Translations.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QMenu>
#include <QtTest>

using platform::CommandButton;
using platform::Label;

namespace {

bool inEnglish()
{
    return platform::spokenLocale().language() == QLocale::English;
}

// The text in the language of this run.
QString text(const char* japanese, const char* english)
{
    return QString::fromUtf8(inEnglish() ? english : japanese);
}

template <class F> F* loaded()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<F*>(w); form && !form->isUnloaded())
            return form;
    return nullptr;
}

Statistics* statisticsWindow()
{
    return loaded<Statistics>();
}

bool statisticsShown()
{
    return statisticsWindow() && statisticsWindow()->isVisible();
}

QMenu& menuOf(const BoardFixture& f)
{
    return *f.form.boardMenu().popupMenu().menu();
}

QString figure(const Statistics& window, int row, int column)
{
    return window.controls().get<Label>("Figure", row * FigureColumns + column).Caption();
}

// A figure as a number, read as the player reads it in the program's language.
qint64 figureValue(const Statistics& window, int row, int column)
{
    bool ok = false;
    const qint64 v = platform::spokenLocale().toLongLong(figure(window, row, column), &ok);
    if (!ok)
        qWarning() << "not a whole number:" << figure(window, row, column);
    return v;
}

qint64 boardValue(const BoardFixture& f, const char* name, int index)
{
    return static_cast<qint64>(readNumber(f.caption(name, index)));
}

QAccessibleInterface* accessible(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget);
}

// Whether the outer frame of `box` stands over `board` as the about box does.
bool standsOver(const QWidget& box, const QWidget& board)
{
    const QRect b = board.frameGeometry(), a = box.frameGeometry();
    const double left = b.x() + (b.width() - a.width()) / 2.0;
    const double top = b.y() + (b.height() - a.height()) / 3.0;
    return std::abs(a.x() - left) <= 0.5 && std::abs(a.y() - top) <= 0.5;
}

// Whether the outer frame of `window` leaves the board's dice rows, Start buttons and status line
// in sight: it stands clear of the client area from its top to the foot of the status line.
bool leavesThePlayInSight(const QWidget& window, const BoardFixture& f)
{
    const QRect client = f.form.geometry();
    const QRect play(client.topLeft(),
                     QSize(client.width(), f.label("Status").geometry().bottom() + 1));
    return !window.frameGeometry().intersects(play);
}

void press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&widget, Qt::Key(key), modifiers);
}

// A right click at `at` in `widget`, through its window as the window system delivers it, which
// is where a context-menu request comes from.
void rightClick(QWidget& widget, QPoint at)
{
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget.mapTo(window, at));
}
void rightClick(QWidget& widget)
{
    rightClick(widget, widget.rect().center());
}

// Clicks the menu's item whose caption is `caption`.
bool choose(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions())
        if (action->text() == caption) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return true;
        }
    return false;
}

QString statisticsCaption()
{
    return text("統計", "Statistics");
}

} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

    // Opens the board's menu as `way` says; false where that way opens none.
    static void openMenu(BoardFixture& f, const QString& way)
    {
        QWidget* focus = QApplication::focusWidget();
        if (way == QLatin1String("right click on the ground"))
            rightClick(f.form, QPoint(8, 8));
        else if (way == QLatin1String("right click on a panel"))
            rightClick(f.label("Label1", 0));
        else if (way == QLatin1String("right click on a counter"))
            rightClick(f.label("Trial", 4));
        else if (way == QLatin1String("right click on a button"))
            rightClick(f.button(0));
        else if (way == QLatin1String("Menu key"))
            press(*focus, Qt::Key_Menu);
        else if (way == QLatin1String("Shift+F10"))
            press(*focus, Qt::Key_F10, Qt::ShiftModifier);
    }

private slots:
    void init() { PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")}; }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(w))
                w->hide();
    }

    // The window is made when first opened, not with the board, and leaves the board playable.
    void f2OpensTheWindowBesideThePlayNotModal()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QVERIFY(!statisticsWindow());
        press(f.form, Qt::Key_F2);
        Statistics* window = statisticsWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), statisticsCaption());
        QVERIFY(leavesThePlayInSight(*window, f));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(figure(*window, TurnsRow, 0), QStringLiteral("0"));
        QCOMPARE(figure(*window, PrizePerTurnRow, 0), QStringLiteral("-"));
        QCOMPARE(figure(*window, PrizePerTurnRow, ExpectedColumn), QStringLiteral("277.78"));
        QCOMPARE(figure(*window, NetPerTurnRow, ExpectedColumn), QStringLiteral("-22.22"));
        QCOMPARE(figure(*window, BigShareRow, ExpectedColumn), QStringLiteral("2.78 %"));
        QCOMPARE(figure(*window, SmallShareRow, ExpectedColumn), QStringLiteral("13.89 %"));
        QCOMPARE(figure(*window, ScoreRow, BothColumn), QStringLiteral("20,000"));
        QCOMPARE(window->controls().get<Label>("Header", 1).Caption(), QStringLiteral("Bob"));
        QCOMPARE(window->controls().get<Label>("Legend", 0).Caption(), QStringLiteral("Alice"));

        // The board plays on beside it.
        f.turn(0, 0);
        QCOMPARE(f.caption("Score", 0), QStringLiteral(" 14700"));
        QVERIFY(window->isVisible());
    }

    void theMenuOpensFromMouseAndKeyboard_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right click on the ground") << "right click on the ground" << true;
        QTest::newRow("right click on a panel") << "right click on a panel" << true;
        QTest::newRow("right click on a counter") << "right click on a counter" << true;
        QTest::newRow("Menu key") << "Menu key" << true;
        QTest::newRow("Shift+F10") << "Shift+F10" << true;
        // A button keeps its right click; its menu would hide what it does.
        QTest::newRow("right click on a button") << "right click on a button" << false;
    }
    void theMenuOpensFromMouseAndKeyboard()
    {
        QFETCH(QString, way);
        QFETCH(bool, opens);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        openMenu(f, way);
        QMenu& menu = menuOf(f);
        QCOMPARE(menu.isVisible(), opens);
        if (!opens)
            return;
        const QList<QAction*> items = menu.actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), statisticsCaption());
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(items[1]->text(), text("ゲームの説明", "How to Play"));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::Key_F1));
        // Read as a menu with its items by their captions.
        QCOMPARE(accessible(menu)->role(), QAccessible::PopupMenu);
        QCOMPARE(accessible(menu)->child(0)->text(QAccessible::Name), statisticsCaption());

        QVERIFY(choose(menu, statisticsCaption()));
        QVERIFY(!menu.isVisible());
        QVERIFY(statisticsShown());
    }

    // As About is: the window opens at once and the roll runs on to its Stop.
    void keysAndMenuDuringARollLetTheRollGoOn_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("F2") << false;
        QTest::newRow("menu") << true;
    }
    void keysAndMenuDuringARollLetTheRollGoOn()
    {
        QFETCH(bool, byMenu);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        bool shownInRoll = false, stillRolling = false, menuInRoll = false;
        f.roll(0, {1, 4}, 0, [&] {
            if (byMenu) {
                rightClick(f.form, QPoint(8, 8));
                menuInRoll = menuOf(f).isVisible() && f.board().rolling();
                choose(menuOf(f), statisticsCaption());
            } else {
                press(f.form, Qt::Key_F2);
            }
            shownInRoll = statisticsShown();
            stillRolling = f.board().rolling();
        });
        QCOMPARE(menuInRoll, byMenu);
        QVERIFY(shownInRoll);
        QVERIFY(stillRolling);
        QCOMPARE(f.board().diceValue(0), 4);
        QCOMPARE(f.board().diceIndex(), 1);
        QCOMPARE(f.highlighted(0), std::vector<int>{4});
    }

    // A settlement handles no events: F2 or a menu request made during it is handled after it,
    // and the window then shows the turn it settled.
    void keysAndMenuDuringASettlementWaitForItsEnd_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("F2") << false;
        QTest::newRow("menu") << true;
    }
    void keysAndMenuDuringASettlementWaitForItsEnd()
    {
        QFETCH(bool, byMenu);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        bool loadedInSettlement = false, menuInSettlement = false;
        int steps = 0;
        f.onSound = [&](const BoardFixture::SoundCall& call) {
            if (call.name != "Chick.wav")
                return;
            if (steps++ > 0) { // the rest of the count-up, after the request
                loadedInSettlement |= statisticsWindow() != nullptr;
                menuInSettlement |= menuOf(f).isVisible();
                return;
            }
            if (byMenu) {
                QCoreApplication::postEvent(
                    &f.form, new QContextMenuEvent(QContextMenuEvent::Keyboard, QPoint(8, 8),
                                                   f.form.mapToGlobal(QPoint(8, 8))));
            } else {
                QCoreApplication::postEvent(&f.form,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, {}));
                QCoreApplication::postEvent(&f.form,
                                            new QKeyEvent(QEvent::KeyRelease, Qt::Key_F2, {}));
            }
        };
        f.roll(0, {2});
        f.roll(2, {2}); // 1000: twenty steps of the count-up
        QCOMPARE(steps, 20);
        QVERIFY(!loadedInSettlement);
        QVERIFY(!menuInSettlement);
        QCoreApplication::processEvents();
        if (byMenu) {
            QVERIFY(menuOf(f).isVisible());
            QVERIFY(choose(menuOf(f), statisticsCaption()));
        }
        QVERIFY(statisticsShown());
        QCOMPARE(figure(*statisticsWindow(), TurnsRow, 0), QStringLiteral("1"));
        QCOMPARE(figure(*statisticsWindow(), WonRow, 0), QStringLiteral("1,000"));
    }

    // Played turns, one of each kind for each player, with the window open from the start and
    // with it opened only after them: its figures are the board's, settlement by settlement.
    void figuresAreWhatTheBoardShows_data()
    {
        QTest::addColumn<bool>("openFirst");
        QTest::newRow("open while playing") << true;
        QTest::newRow("opened after the turns") << false;
    }
    void figuresAreWhatTheBoardShows()
    {
        QFETCH(bool, openFirst);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        if (openFirst)
            press(f.form, Qt::Key_F2);
        const std::vector<std::pair<int, int>> turns{{0, 0}, {2, 3}, {4, 4}, {0, 0},
                                                     {1, 2}, {5, 5}, {3, 3}, {1, 0}};
        const auto check = [&] {
            Statistics& w = *statisticsWindow();
            for (int p = 0; p < 2; ++p) {
                QCOMPARE(figureValue(w, TurnsRow, p), boardValue(f, "Trial", p * 3));
                QCOMPARE(figureValue(w, SmallPrizesRow, p), boardValue(f, "Trial", p * 3 + 1));
                QCOMPARE(figureValue(w, BigPrizesRow, p), boardValue(f, "Trial", p * 3 + 2));
                QCOMPARE(figureValue(w, ScoreRow, p), boardValue(f, "Score", p));
                QCOMPARE(figureValue(w, StakedRow, p), 300 * boardValue(f, "Trial", p * 3));
                QCOMPARE(figureValue(w, NetRow, p), boardValue(f, "Score", p) - 10000);
            }
            QCOMPARE(figureValue(w, ScoreRow, BothColumn),
                     boardValue(f, "Score", 0) + boardValue(f, "Score", 1));
            QCOMPARE(figureValue(w, TurnsRow, BothColumn),
                     boardValue(f, "Trial", 0) + boardValue(f, "Trial", 3));
        };
        for (const auto& [first, second] : turns) {
            f.turn(first, second);
            if (openFirst)
                check();
        }
        if (!openFirst)
            press(f.form, Qt::Key_F2);
        check();
        // Player 0: 5000, 1000, nothing, 1000: 7000 won in 4 turns.
        const Statistics& w = *statisticsWindow();
        QCOMPARE(figure(w, PrizePerTurnRow, 0), QStringLiteral("1,750.00"));
        QCOMPARE(figure(w, NetPerTurnRow, 0), QStringLiteral("1,450.00"));
        QCOMPARE(figure(w, BigShareRow, 0), QStringLiteral("25.00 %"));
        QCOMPARE(figure(w, SmallShareRow, 0), QStringLiteral("50.00 %"));
        QCOMPARE(figure(w, ExpectedScoreRow, 0), QStringLiteral("9,911.11"));
        // (7000 − 4 × 10000/36) / (869.58 × 2)
        QCOMPARE(figure(w, DeviationsRow, 0), QStringLiteral("3.39"));
        // Player 1: nothing, 5000, 1000, nothing: 6000 in 4; both: 13000 in 8.
        QCOMPARE(figure(w, WonRow, 1), QStringLiteral("6,000"));
        QCOMPARE(figure(w, WonRow, BothColumn), QStringLiteral("13,000"));
        QCOMPARE(figure(w, ExpectedScoreRow, BothColumn), QStringLiteral("19,822.22"));
        QCOMPARE(w.plot().lastStep(), 20.0);
    }

    // While a turn is in play the window shows the last settled state.
    void aTurnInPlayIsNotCounted()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        press(f.form, Qt::Key_F2);
        f.roll(0, {0});
        QCOMPARE(f.caption("Score", 0), QStringLiteral(" 9700")); // charged already
        QCOMPARE(figure(*statisticsWindow(), TurnsRow, 0), QStringLiteral("0"));
        QCOMPARE(figure(*statisticsWindow(), ScoreRow, 0), QStringLiteral("10,000"));
    }

    // The close box and Escape hide the window; F2 shows it again where it was left, with the
    // figures as they stand.
    void putAwayAndFoundAgainWhereItWasLeft_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }
    void putAwayAndFoundAgainWhereItWasLeft()
    {
        QFETCH(bool, byEscape);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        press(f.form, Qt::Key_F2);
        QPointer<Statistics> window = statisticsWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->move(window->pos() + QPoint(37, -21));
        const QPoint left = window->pos();
        if (byEscape)
            press(*QApplication::focusWidget(), Qt::Key_Escape);
        else
            window->windowHandle()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window && !window->isVisible() && !window->isUnloaded());
        QVERIFY(f.form.isVisible());

        f.form.activateWindow(); // as the window manager does once the window has gone
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.turn(0, 0);
        press(f.form, Qt::Key_F2);
        QCOMPARE(statisticsWindow(), window.data());
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), left);
        QCOMPARE(figure(*window, BigPrizesRow, 0), QStringLiteral("1"));
    }

    // F1 shows the rules over the board; their OK only hides them, their close box puts them
    // away, and the game goes on either way.
    void rulesShownAgainOverTheBoard_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void rulesShownAgainOverTheBoard()
    {
        QFETCH(bool, byCloseBox);
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        press(f.form, Qt::Key_F1);
        QPointer<Orientation> rules = loaded<Orientation>();
        QVERIFY(rules && rules->isVisible());
        QCOMPARE(rules->windowTitle(), text("ゲームの説明", "How to Play"));
        QVERIFY(standsOver(*rules, f.form));
        QVERIFY(QTest::qWaitForWindowActive(rules));
        QCOMPARE(QApplication::focusWidget(), &rules->OK());
        if (byCloseBox) {
            rules->windowHandle()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!loaded<Orientation>());
        } else {
            QTest::mouseClick(&rules->OK(), Qt::LeftButton);
            QVERIFY(!rules->isVisible());
        }
        QVERIFY(f.form.isVisible());
        f.turn(2, 3);
        QCOMPARE(f.caption("Score", 0), QStringLiteral(" 9700"));

        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        press(f.form, Qt::Key_F1);
        QVERIFY(loaded<Orientation>() && loaded<Orientation>()->isVisible());
    }

    // Every figure is read with its caption and its column; the plot reads as a chart whose
    // text says, for each player, turns, score, expected score and the distance from it, and
    // changes with each settlement.
    void aScreenReaderReadsEveryFigureWithItsLabel()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        press(f.form, Qt::Key_F2);
        Statistics& w = *statisticsWindow();
        f.turn(0, 0);

        struct Read {
            int row, column;
            const char *japanese, *english;
        };
        const Read reads[] = {
            {TurnsRow, 0, "ターン数、Alice", "Turns played, Alice"},
            {ScoreRow, 1, "得点、Bob", "Score, Bob"},
            {WonRow, BothColumn, "獲得ポイント、２人の合計", "Points won, Both"},
            {PrizePerTurnRow, ExpectedColumn, "１ターンあたりの賞金、期待値",
             "Prize per turn, Expected"},
            {DeviationsRow, 0, "期待値からのずれ (標準偏差)、Alice",
             "Distance from expected (SD), Alice"},
        };
        for (const Read& r : reads) {
            Label& label = w.controls().get<Label>("Figure", r.row * FigureColumns + r.column);
            QCOMPARE(accessible(label)->text(QAccessible::Name), label.Caption());
            QCOMPARE(accessible(label)->text(QAccessible::Description),
                     text(r.japanese, r.english));
        }
        QCOMPARE(accessible(w.controls().get<Label>("Figure", TurnsRow * FigureColumns))
                     ->text(QAccessible::Name),
                 QStringLiteral("1"));

        // The chart holds its words as a paragraph, found from the chart and back; they are
        // announced when it gets the focus, so they are not its description as well, which a
        // screen reader would read with the focus a second time.
        QAccessibleInterface* plot = accessible(w.plot());
        QCOMPARE(plot->role(), QAccessible::Chart);
        QCOMPARE(plot->text(QAccessible::Name), text("得点の推移", "Scores over turns"));
        QCOMPARE(plot->text(QAccessible::Description), QString());
        QCOMPARE(plot->childCount(), 1);
        QAccessibleInterface* words = plot->child(0);
        QVERIFY(words);
        QCOMPARE(words->role(), QAccessible::Paragraph);
        QCOMPARE(words->parent(), plot);
        QCOMPARE(plot->indexOfChild(words), 0);
        QCOMPARE(plot->childAt(plot->rect().center().x(), plot->rect().center().y()), words);
        QCOMPARE(words->text(QAccessible::Name),
                 text("Alice: 1 ターン、得点 14,700、期待値 9,977.78、期待値からのずれは標準偏差の "
                      "5.43 倍\nBob: まだターンがありません",
                      "Alice: 1 turn, score 14,700, expected 9,977.78, 5.43 standard "
                      "deviations from it\nBob: no turns yet"));
        f.turn(1, 2);
        QCOMPARE(words->text(QAccessible::Name).section('\n', 1),
                 text("Bob: 1 ターン、得点 9,700、期待値 9,977.78、期待値からのずれは標準偏差の "
                      "-0.32 倍",
                      "Bob: 1 turn, score 9,700, expected 9,977.78, -0.32 standard deviations "
                      "from it"));
        // The plot is reached by Tab, so that a screen reader gets to it.
        QCOMPARE(w.plot().focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }
};

KORVELLO_TEST_MAIN(StatisticsWindowTest)
#include "test_statistics_window.moc"
