// The turn cycle driven by real clicks: buttons, captions, highlights, frames, status and the
// start cue through every phase, for both players.

#include "app/Module.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <QtTest>

class TurnCycleTest : public QObject {
    Q_OBJECT

    // Enabled state of the four Start/Stop buttons, as "1000" for only button 0.
    static QString enabledButtons(const BoardFixture& f)
    {
        QString s;
        for (int i = 0; i < 4; ++i)
            s += f.button(i).isEnabled() ? u'1' : u'0';
        return s;
    }
    static bool frameShows(const BoardFixture& f, int p)
    {
        const bool top = f.line("Line5", p).Visible();
        Q_ASSERT(top == f.line("Line6", p).Visible() && top == f.line("Line7", p).Visible() &&
                 top == f.line("Line8", p).Visible());
        return top;
    }

private slots:
    void init() { PlayerName = {QStringLiteral("Alice"), QStringLiteral("ボブ")}; }

    void loadStateIsTheFirstTurnOfPlayerZero()
    {
        BoardFixture f;
        QCOMPARE(enabledButtons(f), QStringLiteral("1000"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.button(i).Caption(), QStringLiteral("Start"));
        QVERIFY(frameShows(f, 0));
        QVERIFY(!frameShows(f, 1));
        QCOMPARE(f.caption("Status"), QStringLiteral("Alice さんの番です."));
        QCOMPARE(f.caption("NameLabel", 0), QStringLiteral("Alice"));
        QCOMPARE(f.caption("NameLabel", 1), QStringLiteral("ボブ"));
        QCOMPARE(f.visibleHighlightLines(), 0);
        QCOMPARE(f.caption("Score", 0), QStringLiteral("10000"));
        QCOMPARE(f.caption("Trial", 5), QStringLiteral("0"));
        QVERIFY(f.sounds.empty());

        platform::Label& pending = f.label("GetValueLabel");
        QVERIFY(!pending.isVisible());
        QCOMPARE(pending.Caption(), QStringLiteral("0"));
        QVERIFY(!f.form.rect().contains(pending.geometry())); // off the client area
    }

    void emptyNameGivesBareStatusLine()
    {
        PlayerName = {QString(), QString()};
        BoardFixture f;
        QCOMPARE(f.caption("Status"), QStringLiteral(" さんの番です."));
        QCOMPARE(f.caption("NameLabel", 0), QString());
    }

    void namesAreShownAsPlainText()
    {
        PlayerName = {QStringLiteral("<b>x</b>"), QStringLiteral("&amp;")};
        BoardFixture f;
        QCOMPARE(f.label("NameLabel", 0).textFormat(), Qt::PlainText);
        QCOMPARE(f.label("Status").textFormat(), Qt::PlainText);
        QCOMPARE(f.caption("Status"), QStringLiteral("<b>x</b> さんの番です."));
    }

    // Every phase of two full turns: what is enabled, what each button says, whose frame and
    // status show, and which highlights stand.
    void phasesOfTwoTurns()
    {
        BoardFixture f;
        struct Seen {
            QString enabled, caption;
            bool rolling;
        };
        for (int p = 0; p < 2; ++p) {
            Seen during{};
            f.roll(p, {1, 2, 3}, p, [&] {
                during = {enabledButtons(f), f.button(p).Caption(), f.board().rolling()};
                QCOMPARE(f.highlighted(1), std::vector<int>{}); // die 1's row was cleared
            });
            QCOMPARE(during.enabled, p == 0 ? QStringLiteral("1000") : QStringLiteral("0100"));
            QCOMPARE(during.caption, QStringLiteral("Stop"));
            QVERIFY(during.rolling);

            // Waiting for die 1: the same player, button 2 + p.
            QCOMPARE(enabledButtons(f), p == 0 ? QStringLiteral("0010") : QStringLiteral("0001"));
            QCOMPARE(f.button(p).Caption(), QStringLiteral("Start"));
            QCOMPARE(f.button(2 + p).Caption(), QStringLiteral("Start"));
            QCOMPARE(f.board().diceIndex(), 1);
            QCOMPARE(f.highlighted(0), std::vector<int>{3});
            QVERIFY(frameShows(f, p));

            f.roll(2 + p, {4, 0}, 2 + p, [&] {
                during = {enabledButtons(f), f.button(2 + p).Caption(), f.board().rolling()};
                QCOMPARE(f.highlighted(0), std::vector<int>{3}); // die 1 leaves row 0 alone
            });
            QCOMPARE(during.enabled, p == 0 ? QStringLiteral("0010") : QStringLiteral("0001"));
            QCOMPARE(during.caption, QStringLiteral("Stop"));

            // The turn has passed to the other player; both rows keep their faces.
            const int next = 1 - p;
            QCOMPARE(f.board().currentPlayer(), next);
            QCOMPARE(f.board().diceIndex(), 0);
            QCOMPARE(enabledButtons(f), next == 0 ? QStringLiteral("1000") : QStringLiteral("0100"));
            QVERIFY(frameShows(f, next));
            QVERIFY(!frameShows(f, p));
            QCOMPARE(f.caption("Status"),
                     PlayerName[static_cast<std::size_t>(next)] + QStringLiteral(" さんの番です."));
            QCOMPARE(f.highlighted(0), std::vector<int>{3});
            QCOMPARE(f.highlighted(1), std::vector<int>{0});
            for (int i = 0; i < 4; ++i)
                QCOMPARE(f.button(i).Caption(), QStringLiteral("Start"));
        }
    }

    // The value stored for a die is the face highlighted when Stop is handled: no pass follows.
    void stopKeepsTheFaceShownAtTheClick()
    {
        BoardFixture f;
        std::vector<int> atStop;
        f.roll(0, {5, 1, 4, 2}, 0, [&] { atStop = f.highlighted(0); });
        QCOMPARE(atStop, std::vector<int>{2});
        QCOMPARE(f.board().diceValue(0), 2);
        QCOMPARE(f.highlighted(0), std::vector<int>{2});
        QCOMPARE(f.draws, 4);
        QCOMPARE(f.visibleHighlightLines(), 4);
    }

    void startOfDieZeroClearsBothRowsButDieOneClearsNone()
    {
        BoardFixture f;
        f.turn(2, 5);
        QCOMPARE(f.visibleHighlightLines(), 8);

        std::vector<int> row0, row1;
        f.roll(1, {0}, 1, [&] { row0 = f.highlighted(0), row1 = f.highlighted(1); });
        QCOMPARE(row0, std::vector<int>{0}); // the new roll's face only
        QCOMPARE(row1, std::vector<int>{});  // last turn's die 1 cleared

        f.roll(3, {4}, 3, [&] { row0 = f.highlighted(0), row1 = f.highlighted(1); });
        QCOMPARE(row0, std::vector<int>{0}); // die 0 of this turn still shows
        QCOMPARE(row1, std::vector<int>{4});
    }

    // The handler follows the turn, not the button: a click that reaches a button other than the
    // current one (enabled here by the test) still rolls the current die, stopped by its button.
    void clickedIndexPlaysNoPart()
    {
        BoardFixture f;
        f.button(3).setEnabled(true);
        f.roll(3, {4}, 0);
        QCOMPARE(f.board().diceIndex(), 1);
        QCOMPARE(f.board().currentPlayer(), 0);
        QCOMPARE(f.highlighted(0), std::vector<int>{4});
        QCOMPARE(f.highlighted(1), std::vector<int>{});
        QCOMPARE(f.button(2).isEnabled(), true);
        QCOMPARE(f.button(2).Caption(), QStringLiteral("Start"));
    }

    void startCuePlaysAtEveryStartAndAfterDieZeroOnly()
    {
        BoardFixture f;
        std::vector<std::string> log;
        f.onSound = [&](const BoardFixture::SoundCall& call) {
            log.push_back(call.name + "/" + std::to_string(call.flags) + " die " +
                          std::to_string(f.board().diceIndex()) +
                          (f.board().rolling() ? " rolling" : " stopped"));
        };
        f.roll(0, {1}); // Start die 0, Stop die 0
        QCOMPARE(log, (std::vector<std::string>{"A_icon.wav/1 die 0 rolling",
                                                "A_icon.wav/1 die 1 stopped"}));
        log.clear();
        f.roll(2, {3}); // Start die 1, Stop die 1: the settlement's sound only
        QCOMPARE(log, (std::vector<std::string>{"A_icon.wav/1 die 1 rolling",
                                                "Down.wav/0 die 1 stopped"}));
    }

    void turnsAlternateForEver()
    {
        BoardFixture f;
        for (int t = 0; t < 6; ++t) {
            QCOMPARE(f.board().currentPlayer(), t % 2);
            f.turn(t % 6, (t + 1) % 6);
        }
        QCOMPARE(f.board().currentPlayer(), 0);
        QCOMPARE(f.caption("Trial", 0), QStringLiteral(" 3"));
        QCOMPARE(f.caption("Trial", 3), QStringLiteral(" 3"));
    }

    // A roll that is never stopped keeps the window answering other clicks.
    void otherButtonsWorkDuringARoll()
    {
        BoardFixture f;
        int aboutClicks = 0;
        QObject::connect(&f.form.controls().get<platform::CommandButton>("Command1"),
                         &QPushButton::clicked, [&] { ++aboutClicks; });
        f.roll(0, {1, 2, 3, 4, 5, 0, 1}, 0, [&] {
            QTest::mouseClick(&f.form.controls().get<platform::CommandButton>("Command1"),
                              Qt::LeftButton);
            QVERIFY(f.board().rolling());
        });
        QCOMPARE(aboutClicks, 1);
        QCOMPARE(f.board().diceValue(0), 1);
    }

    void focusStartsOnExitAndFollowsTheTabOrder()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        const auto& c = f.form.controls();
        QCOMPARE(QApplication::focusWidget(), &c.get<platform::CommandButton>("ExitButton"));

        // Disabled buttons are skipped: at the first turn only StartStopButton(0) is enabled.
        const QStringList expected = {"DaisA5", "DaisA4", "DaisA3", "DaisA2", "DaisA1",
                                      "StartStopButton0", "DaisA0", "DaisA6", "DaisA7",
                                      "DaisA8", "DaisA9", "DaisA10", "DaisA11", "Command1",
                                      "ExitButton"};
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            int index = -1;
            for (int k = 0; k < 12 && index < 0; ++k)
                if (w == &c.get<platform::PictureBox>("DaisA", k))
                    index = k;
            for (int k = 0; k < 4 && index < 0; ++k)
                if (w == &c.get<platform::CommandButton>("StartStopButton", k))
                    index = k;
            seen << w->objectName() + (index >= 0 ? QString::number(index) : QString());
        }
        QCOMPARE(seen, expected);
    }

    // Enter on the focused Start button presses it; no button is the default for others.
    void enterPressesOnlyTheFocusedButton()
    {
        BoardFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        int exitClicks = 0;
        QObject::connect(&f.form.controls().get<platform::CommandButton>("ExitButton"),
                         &QPushButton::clicked, [&] { ++exitClicks; });
        f.form.controls().get<platform::PictureBox>("DaisA", 3).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(exitClicks, 0);
        QVERIFY(!f.board().rolling());
        QCOMPARE(f.board().diceIndex(), 0);
    }
};

KORVELLO_TEST_MAIN(TurnCycleTest)
#include "test_turn_cycle.moc"
