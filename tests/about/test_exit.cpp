// The ways the game ends, and the answer that keeps it going. The Exit button and a close request
// from the desktop on the board (a task bar's Close, a key, a close box a manager draws anyway)
// open the same exit confirmation, one at a time. No (or any answer but Yes) leaves the board as
// it was, a running roll included; Yes ends the program at once with status 0, and so do the
// close boxes of the names and rules windows. Endings run in a child process, the real program
// driven by end_probe.

#include "app/Module.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <functional>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>
#include <utility>

using platform::CommandButton;
using platform::Label;

namespace {

// Everything on the board a player could see change, and the board's state.
QStringList snapshot(const BoardFixture& f)
{
    QStringList seen;
    for (const auto& [name, count] : {std::pair{"NameLabel", 2}, {"Score", 2}, {"Trial", 6}})
        for (int i = 0; i < count; ++i)
            seen << f.caption(name, i);
    seen << f.caption("Status") << f.caption("GetValueLabel");
    for (int i = 0; i < 4; ++i)
        seen << f.button(i).Caption() + (f.button(i).isEnabled() ? " on" : " off");
    QString lines;
    for (const char* name : {"Line1", "Line2", "Line3", "Line4"})
        for (int i = 0; i < 12; ++i)
            lines += f.line(name, i).Visible() ? u'1' : u'0';
    for (const char* name : {"Line5", "Line6", "Line7", "Line8"})
        for (int i = 0; i < 2; ++i)
            lines += f.line(name, i).Visible() ? u'1' : u'0';
    seen << lines;
    const Board& b = f.board();
    seen << QStringLiteral("rolling %1 die %2 player %3 values %4 %5")
                .arg(b.rolling())
                .arg(b.diceIndex())
                .arg(b.currentPlayer())
                .arg(b.diceValue(0))
                .arg(b.diceValue(1));
    seen << QString::number(f.sounds.size()) + " sounds";
    return seen;
}

// What the open confirmation showed.
struct Confirmation {
    bool found = false;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool yesIsDefault = false, focusOnYes = false, modal = false;
};

// The message boxes on the screen.
int boxesShown()
{
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<QMessageBox*>(window) && window->isVisible();
    return shown;
}

// Calls `open` with the exit confirmation once it is up, from inside its own event loop; a close
// request opens it a moment after the request. Gives up after a while (the test then fails on
// what it did not see).
void whenAsked(std::function<void(QMessageBox&)> open)
{
    auto* poll = new QTimer;
    QElapsedTimer since;
    since.start();
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, since, open = std::move(open)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && since.elapsed() < 10000)
            return;
        poll->stop();
        poll->deleteLater();
        if (box)
            open(*box);
    });
    poll->start();
}

// Asks to leave the board as the player does: its Exit button, or a close request from the
// desktop, which reaches the window through the window system.
void askToLeave(BoardFixture& f, const QString& request)
{
    if (request == QLatin1String("Exit"))
        QTest::mouseClick(&f.form.controls().get<CommandButton>("ExitButton"), Qt::LeftButton);
    else
        f.form.windowHandle()->close();
}

} // namespace

class ExitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")}; }

    void anAnswerButYesLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("inRoll");
        QTest::addColumn<QString>("answer");
        for (const char* request : {"Exit", "close request"}) {
            QTest::addRow("%s, No during a roll of die 0", request) << request << true << "No";
            QTest::addRow("%s, Escape during a roll of die 0", request)
                << request << true << "Escape";
            QTest::addRow("%s, box closed during a roll of die 0", request)
                << request << true << "close";
            QTest::addRow("%s, No between turns", request) << request << false << "No";
        }
    }
    void anAnswerButYesLeavesEverythingAsItWas()
    {
        QFETCH(QString, request);
        QFETCH(bool, inRoll);
        QFETCH(QString, answer);
        BoardFixture f;
        f.turn(3, 3); // a settled turn, so that scores and counters have moved

        QStringList before, after;
        Confirmation seen;
        int drawsAtRequest = -1, drawsAtOpen = -1, drawsAtAnswer = -1;
        bool answered = false, leftOpen = false;
        const auto askAndRefuse = [&] {
            before = snapshot(f);
            whenAsked([&](QMessageBox& box) {
                drawsAtOpen = f.draws;
                seen = {true,
                        box.text(),
                        box.windowTitle(),
                        box.icon(),
                        box.standardButtons(),
                        box.defaultButton() == box.button(QMessageBox::Yes),
                        box.focusWidget() == box.button(QMessageBox::Yes),
                        box.isModal()};
                QTest::qWait(50); // a roll left running would make passes meanwhile
                drawsAtAnswer = f.draws;
                if (answer == QLatin1String("No"))
                    QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
                else if (answer == QLatin1String("Escape"))
                    QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
                else
                    box.windowHandle()->close();
                after = snapshot(f); // nothing of the game has run since the answer
                answered = true;
                // An answer that did not close the box fails the test instead of hanging it.
                QTimer::singleShot(0, &box, [&leftOpen, &box] {
                    if (box.isVisible()) {
                        leftOpen = true;
                        box.reject();
                    }
                });
            });
            drawsAtRequest = f.draws;
            askToLeave(f, request);
            // A close request is answered by the next round of events: in a roll, the roll's own
            // pumping, which this stands in for before the Stop click.
            (void)QTest::qWaitFor([&] { return answered; }, 20000); // or fails on what it saw
        };
        if (inRoll)
            f.roll(1, {2, 5}, 1, askAndRefuse);
        else
            askAndRefuse();

        QVERIFY(seen.found);
        QVERIFY(!leftOpen);
        QCOMPARE(seen.text, QStringLiteral("終了してもよろしいですか ?"));
        QCOMPARE(seen.title, QStringLiteral("終了の確認"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(seen.yesIsDefault);
        QVERIFY(seen.focusOnYes); // the box's keys, Enter among them, go to Yes
        QVERIFY(seen.modal);

        QCOMPARE(after, before);
        QCOMPARE(drawsAtOpen, drawsAtRequest);
        QCOMPARE(drawsAtAnswer, drawsAtOpen); // the roll stood still while the box was open
        // After the answer the roll went on, to the face its Stop found.
        if (inRoll) {
            QCOMPARE(f.board().diceValue(0), 5);
            QCOMPARE(f.board().diceIndex(), 1);
            QCOMPARE(f.highlighted(0), std::vector<int>{5});
        }
        QVERIFY(f.form.isVisible());
        QCOMPARE(boxesShown(), 0);
    }

    // However the requests come, one confirmation is up at a time, and a request dropped while
    // it was up is not answered later.
    void oneConfirmationAtATime_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("secondAtOnce"); // in the same round of events as the first
        QTest::newRow("Exit, then a close request") << "Exit" << false;
        QTest::newRow("a close request, then another") << "close request" << false;
        QTest::newRow("two close requests at once") << "close request" << true;
    }
    void oneConfirmationAtATime()
    {
        QFETCH(QString, first);
        QFETCH(bool, secondAtOnce);
        BoardFixture f;
        const QStringList before = snapshot(f);
        int shownWhileOpen = -1;
        bool answered = false;
        whenAsked([&](QMessageBox& box) {
            if (!secondAtOnce)
                f.form.windowHandle()->close();
            QTest::qWait(100); // time for a second box to open
            shownWhileOpen = boxesShown();
            QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
            answered = true;
        });
        askToLeave(f, first);
        if (secondAtOnce)
            f.form.windowHandle()->close();
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 20000));
        QTest::qWait(100); // a request kept back would open its box now
        QCOMPARE(shownWhileOpen, 1);
        QCOMPARE(boxesShown(), 0);
        QCOMPARE(snapshot(f), before);
        QVERIFY(f.form.isVisible());
    }

    // A close request during a settlement is answered once the settlement is over: the
    // confirmation opens on the settled board, not one sound of the count-up later than asked.
    void aCloseRequestWaitsForTheSettlement()
    {
        BoardFixture f;
        bool requested = false;
        f.onSound = [&](const BoardFixture::SoundCall& call) {
            if (call.name == "Canbe.wav" && !std::exchange(requested, true))
                f.form.windowHandle()->close(); // the window system hands it over at once
        };
        QStringList atOpen;
        whenAsked([&](QMessageBox& box) {
            atOpen = snapshot(f);
            QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
        });
        f.turn(4, 4);
        const QStringList settled = snapshot(f);
        QVERIFY(requested);
        QVERIFY(QTest::qWaitFor([&] { return !atOpen.isEmpty(); }, 20000));
        QCOMPARE(atOpen, settled);
        QCOMPARE(f.board().currentPlayer(), 1); // the turn had passed
        QCOMPARE(boxesShown(), 0);
    }

    // In a child process: status 0, and nothing after the step that ends it; during a roll, the
    // roll had been running and nothing of it or of a settlement follows.
    void endsAtOnceWithStatusZero_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("inRoll");
        QTest::newRow("Yes during a roll") << "exit-yes"
                                           << "answer" << true;
        QTest::newRow("Enter during a roll") << "exit-enter"
                                             << "answer" << true;
        QTest::newRow("a close request during a roll, Yes") << "close-yes"
                                                            << "answer" << true;
        QTest::newRow("close box of the names window") << "close-names"
                                                       << "close" << false;
        QTest::newRow("close box of the rules window") << "close-rules"
                                                       << "close" << false;
    }
    void endsAtOnceWithStatusZero()
    {
        QFETCH(QString, way);
        QFETCH(QString, mark);
        QFETCH(bool, inRoll);
        QProcess child;
        child.start(QStringLiteral(KORVELLO_END_PROBE), {way});
        QVERIFY2(child.waitForFinished(60000), "the program did not end");
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
        QCOMPARE(lines.takeLast(), QString()); // every line ends
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(errors));
        QVERIFY2(child.exitCode() == 0, qPrintable(lines.join(u'|') + " / " + errors));

        QCOMPARE(lines.count(mark), 1);
        QCOMPARE(lines.last(), mark);
        lines.removeLast();
        if (!inRoll) {
            QCOMPARE(lines, QStringList());
            return;
        }
        QCOMPARE(lines.value(0), QStringLiteral("sound A_icon.wav 1")); // the roll's start cue
        lines.removeFirst();
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.count(QStringLiteral("pass")), lines.size()); // only passes of the roll
    }
};

KORVELLO_TEST_MAIN(ExitTest)
#include "test_exit.moc"
