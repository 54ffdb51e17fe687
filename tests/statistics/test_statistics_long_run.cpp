// The statistics window's long run of the kept turns, read as a player reads it: its page turned
// by its button; the figures per name of the two players and for everyone after a known history,
// against their exact values; what a screen reader reads of them and of its plot; the kept turns
// forgotten after the confirmation, and kept on No; and what the window says when turns are not
// being kept. Runs in the program's language (a second run in English), the history in a folder
// of its own.

#include "app/Module.h"
#include "forms/Statistics.h"
#include "forms/StatisticsLayout.h"
#include "history/TurnHistory.h"
#include "platform/program/Translations.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <functional>
#include <memory>
#include <QAccessible>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using platform::CommandButton;
using platform::Label;

namespace {

bool inEnglish()
{
    return platform::spokenLocale().language() == QLocale::English;
}

QString text(const char* japanese, const char* english)
{
    return QString::fromUtf8(inEnglish() ? english : japanese);
}

QString runFigure(const Statistics& window, int row, int column)
{
    return window.controls().get<Label>("RunFigure", row * FigureColumns + column).Caption();
}

CommandButton& button(const Statistics& window, const char* name)
{
    return window.controls().get<CommandButton>(name);
}

// Calls `answer` with the open confirmation from inside its own event loop, once it is up.
void whenAsked(std::function<void(QMessageBox&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        answer(*box);
    });
    poll->start();
}

// A history in a folder of its own, read in before the test goes on.
struct KeptHistory {
    QTemporaryDir folder;
    TurnHistory history{folder.path()};

    bool loaded()
    {
        return QTest::qWaitFor([this] { return history.loaded(); }, 10000);
    }

    void turn(int player, const QString& name, std::int64_t prize)
    {
        const std::array<int, 2> faces = prize == 5000   ? std::array{1, 1}
                                         : prize == 1000 ? std::array{3, 3}
                                                         : std::array{2, 5};
        history.record({QDateTime::currentDateTimeUtc(), player, name, faces, prize, 0});
    }

    // Two games: Alice and Bob, then Alice and Carol.
    void playTwoGames()
    {
        const QDateTime start = QDateTime::currentDateTimeUtc();
        history.startGame(start, QStringLiteral("Alice"), QStringLiteral("Bob"));
        turn(0, QStringLiteral("Alice"), 5000);
        turn(1, QStringLiteral("Bob"), 0);
        turn(0, QStringLiteral("Alice"), 1000);
        turn(1, QStringLiteral("Bob"), 0);
        history.startGame(start.addSecs(60), QStringLiteral("Alice"), QStringLiteral("Carol"));
        turn(0, QStringLiteral("Alice"), 0);
        turn(1, QStringLiteral("Carol"), 5000);
    }
};

std::unique_ptr<Statistics> open(const TurnStatistics& figures, TurnHistory* history)
{
    auto window = std::make_unique<Statistics>(figures, history);
    window->Load();
    window->Show();
    return window;
}

} // namespace

class StatisticsLongRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() { PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")}; }

    // The window opens on this game; its button turns to the long run and back, and only the
    // page shown is on the window.
    void thePageButtonTurnsThePage()
    {
        TurnStatistics figures;
        KeptHistory kept;
        auto window = open(figures, &kept.history);
        CommandButton& page = button(*window, "PageButton");
        const Label& gameFigure = window->controls().get<Label>("Figure", 0);
        const Label& runFigure = window->controls().get<Label>("RunFigure", 0);
        QCOMPARE(page.Caption(), text("これまでの記録", "All games"));
        QVERIFY(gameFigure.isVisible() && !runFigure.isVisible());
        QVERIFY(!window->longRunPlot().isVisible() && !button(*window, "ForgetButton").isVisible());

        QTest::mouseClick(&page, Qt::LeftButton);
        QCOMPARE(page.Caption(), text("このゲーム", "This game"));
        QVERIFY(!gameFigure.isVisible() && runFigure.isVisible());
        QVERIFY(window->longRunPlot().isVisible() && !window->plot().isVisible());
        QVERIFY(button(*window, "ForgetButton").isVisible());
        QCOMPARE(window->controls().get<Label>("RunHeader", EveryoneColumn).Caption(),
                 text("全員", "Everyone"));

        QTest::mouseClick(&page, Qt::LeftButton);
        QVERIFY(gameFigure.isVisible() && !runFigure.isVisible());
    }

    // After two games, each figure per name and for everyone, exactly; a name with no kept turn
    // shows noughts and dashes; the expected column; and the figures follow each new turn.
    void figuresOfTheKeptTurns()
    {
        TurnStatistics figures;
        KeptHistory kept;
        QVERIFY(kept.loaded());
        kept.playTwoGames();
        auto window = open(figures, &kept.history);
        window->showLongRun(true);
        const Statistics& w = *window;

        struct Column {
            int column;
            QStringList shown; // games, turns, staked, 5000s, 1000s, won, net, net per turn,
                               // shares of two ones and of other doubles, deviations
        };
        const Column columns[] = {
            {0,
             {"2", "3", "900", "1", "1", "6,000", "5,100", "1,700.00", "33.33 %", "33.33 %",
              "3.43"}},
            {1, {"1", "2", "600", "0", "0", "0", "-600", "-300.00", "0.00 %", "0.00 %", "-0.45"}},
            {EveryoneColumn,
             {"2", "6", "1,800", "2", "1", "11,000", "9,200", "1,533.33", "33.33 %", "16.67 %",
              "4.38"}},
            {ExpectedColumn, {"", "", "", "", "", "", "", "-22.22", "2.78 %", "13.89 %", "0.00"}},
        };
        for (const Column& c : columns)
            for (int r = 0; r < RunRows; ++r)
                QCOMPARE(runFigure(w, r, c.column), c.shown[r]);
        QCOMPARE(w.controls().get<Label>("RunHeader", 1).Caption(), QStringLiteral("Bob"));

        // A name the history does not know.
        PlayerName = {QStringLiteral("Dora"), QStringLiteral("Bob")};
        auto other = open(figures, &kept.history);
        QCOMPARE(runFigure(*other, RunTurnsRow, 0), QStringLiteral("0"));
        QCOMPARE(runFigure(*other, RunNetPerTurnRow, 0), QStringLiteral("-"));

        // A new turn shows at once.
        kept.turn(1, QStringLiteral("Bob"), 1000);
        QCOMPARE(runFigure(w, RunTurnsRow, 1), QStringLiteral("3"));
        QCOMPARE(runFigure(w, RunWonRow, EveryoneColumn), QStringLiteral("12,000"));
    }

    // Each figure is read with its caption and its column; the plot reads as a chart whose words
    // give everyone's turns, average, expected value and band.
    void aScreenReaderReadsTheLongRun()
    {
        TurnStatistics figures;
        KeptHistory kept;
        QVERIFY(kept.loaded());
        auto window = open(figures, &kept.history);
        window->showLongRun(true);
        QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(&window->longRunPlot());
        QCOMPARE(plot->role(), QAccessible::Chart);
        QCOMPARE(plot->text(QAccessible::Name), text("全員の１ターンあたりの差し引きの推移",
                                                     "Everyone's net per turn over turns"));
        QCOMPARE(plot->child(0)->text(QAccessible::Name),
                 text("全員: まだ記録がありません", "Everyone: no turns kept yet"));

        kept.playTwoGames();
        QCOMPARE(plot->child(0)->text(QAccessible::Name),
                 text("全員: 6 ターン、１ターンあたりの差し引きの平均 1,533.33、期待値 -22.22、"
                      "95 % の範囲 -718.03 から 673.59",
                      "Everyone: 6 turns, mean net per turn 1,533.33, expected -22.22, 95 % "
                      "band -718.03 to 673.59"));
        Label& games = window->controls().get<Label>("RunFigure", RunGamesRow * FigureColumns);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&games);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("2"));
        QCOMPARE(read->text(QAccessible::Description),
                 text("ゲーム数、Alice", "Games played, Alice"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&button(*window, "ForgetButton"))
                     ->text(QAccessible::Name),
                 text("記録を消す...", "Forget All..."));
    }

    // The plot: everyone's average after each kept turn on a logarithmic scale of turns that
    // shows thousands of them, with the expected −22.22 and the band inside its range.
    void thePlotShowsThousandsOfTurns()
    {
        TurnStatistics figures;
        KeptHistory kept;
        QVERIFY(kept.loaded());
        kept.history.startGame(QDateTime::currentDateTimeUtc(), QStringLiteral("Alice"),
                               QStringLiteral("Bob"));
        for (int n = 0; n < 3000; ++n)
            kept.turn(n % 2, n % 2 ? QStringLiteral("Bob") : QStringLiteral("Alice"),
                      n % 36 == 0  ? 5000
                      : n % 36 < 6 ? 1000
                                   : 0);
        auto window = open(figures, &kept.history);
        const platform::Plot& plot = window->longRunPlot();
        QVERIFY(plot.logarithmicSteps());
        QCOMPARE(plot.lastStep(), 10000.0);
        // The band at ten turns, ±539, lies within the value axis; the expected value in it.
        QVERIFY(plot.lowest() <= -22.22 - 539 && plot.highest() >= -22.22 + 539);
        QVERIFY(plot.lowest() > -5000 && plot.highest() < 5000);
        const auto tick = [&](int i) {
            return window->controls().get<Label>("RunStepTick", i).Caption();
        };
        QCOMPARE(tick(0), QStringLiteral("1"));
        QCOMPARE(tick(1), QStringLiteral("100"));
        QCOMPARE(tick(2), QStringLiteral("10,000"));
        const auto& averages = kept.history.longRun().averageNetPerTurn();
        QVERIFY(!averages.empty());
        QCOMPARE(averages.back().turns, std::int64_t(3000));
        QCOMPARE(runFigure(*window, RunTurnsRow, EveryoneColumn), QStringLiteral("3,000"));
    }

    // Forget asks first, as Exit does: No keeps every figure; Yes empties the long run.
    void forgetAsksThenEmptiesTheLongRun()
    {
        TurnStatistics figures;
        KeptHistory kept;
        QVERIFY(kept.loaded());
        kept.playTwoGames();
        auto window = open(figures, &kept.history);
        window->showLongRun(true);
        CommandButton& forget = button(*window, "ForgetButton");
        QVERIFY(forget.isEnabled());

        QString asked, title;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenAsked([&](QMessageBox& box) {
            asked = box.text();
            title = box.windowTitle();
            buttons = box.standardButtons();
            icon = box.icon();
            QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::mouseClick(&forget, Qt::LeftButton);
        QCOMPARE(asked, text("これまでに記録したすべてのゲームとターンを消します。よろしいですか ?",
                             "Forget every game and turn kept on this computer?"));
        QCOMPARE(title, text("記録を消す", "Forget All"));
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(runFigure(*window, RunTurnsRow, EveryoneColumn), QStringLiteral("6"));

        whenAsked([](QMessageBox& box) {
            QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(&forget, Qt::LeftButton);
        QTRY_COMPARE(runFigure(*window, RunTurnsRow, EveryoneColumn), QStringLiteral("0"));
        QCOMPARE(runFigure(*window, RunGamesRow, 0), QStringLiteral("0"));
        QCOMPARE(runFigure(*window, RunNetPerTurnRow, EveryoneColumn), QStringLiteral("-"));
        QVERIFY(kept.history.longRun().empty());
    }

    // F2 on a board that keeps its turns opens the window on that history, and a settled turn
    // reaches the long run's figures at once.
    void theBoardsHistoryIsTheWindows()
    {
        KeptHistory kept;
        QVERIFY(kept.loaded());
        kept.playTwoGames();
        BoardFixture f;
        f.form.keepTurnsIn(kept.history);
        kept.history.startGame(QDateTime::currentDateTimeUtc(), PlayerName[0], PlayerName[1]);
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QTest::keyClick(&f.form, Qt::Key_F2);
        Statistics* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Statistics*>(w); s && s->isVisible())
                window = s;
        QVERIFY(window);
        QCOMPARE(runFigure(*window, RunTurnsRow, 0), QStringLiteral("3"));
        f.turn(0, 0);
        QCOMPARE(runFigure(*window, RunTurnsRow, 0), QStringLiteral("4"));
        QCOMPARE(runFigure(*window, RunBigPrizesRow, 0), QStringLiteral("2"));
        QCOMPARE(runFigure(*window, RunGamesRow, 0), QStringLiteral("3"));
    }

    // While the turns are kept the window says where; without a data folder it says they are
    // not, on either page, and nothing can be forgotten.
    void whatIsSaidOfTheKeeping()
    {
        TurnStatistics figures;
        KeptHistory kept;
        QVERIFY(kept.loaded());
        auto window = open(figures, &kept.history);
        const Label& state = window->controls().get<Label>("HistoryState");
        QTRY_VERIFY(kept.history.state().kind == HistoryState::Kind::Keeping);
        QVERIFY(state.isVisible());
        const QString file = kept.folder.filePath(QStringLiteral("turns.sqlite3"));
        QCOMPARE(state.Caption(), text("ターンを %1 に記録しています。", "Turns are kept in %1.")
                                      .arg(QDir::toNativeSeparators(file)));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<Label*>(&state))
                     ->text(QAccessible::Name),
                 state.Caption());

        TurnHistory nowhere(std::nullopt);
        auto alone = open(figures, &nowhere);
        const Label& said = alone->controls().get<Label>("HistoryState");
        QTRY_VERIFY(nowhere.state().kind == HistoryState::Kind::NotKeeping);
        QTRY_VERIFY(said.isVisible());
        QVERIFY(!said.Caption().isEmpty());
        QCOMPARE(said.Caption(), nowhere.state().sentence());
        alone->showLongRun(true);
        QVERIFY(said.isVisible());
        QVERIFY(!button(*alone, "ForgetButton").isEnabled());
    }
};

KORVELLO_TEST_MAIN(StatisticsLongRunTest)
#include "test_statistics_long_run.moc"
