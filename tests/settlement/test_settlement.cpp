// Settling a turn: the stake, the outcome table for both players, the order of sounds against
// the counters and the score, the count-up, and the number text the captions are kept in.

#include "app/Module.h"
#include "board/NumberText.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <QtTest>
#include <cmath>

using platform::SND_SYNC;

namespace {
// What the board showed at the moment of one sound call.
struct Moment {
    // record() fills a Moment by position, so the order of the fields must match its braces.
    std::string sound;
    unsigned flags;
    // Kept as caption text, not numbers, so that the tests can also tell a leading blank from
    // none. All but `status` and `pending` belong to the one player being recorded.
    QString status, score, trials, hits, bigHits, pending;
};

} // namespace

// The tests play turns through a BoardFixture and read the results from the captions. Where the
// order within a settlement matters, record() snapshots the captions at each sound, so that a
// moment shows what had already changed when that sound was asked for.
class SettlementTest : public QObject {
    Q_OBJECT

    std::vector<Moment> moments;

    // Starts an empty record and hooks the fixture's sound callback, which holds `f` by reference
    // and writes to `moments`. Call it after any preparing turn, or that turn's sounds come first.
    void record(BoardFixture& f, int p)
    {
        moments.clear();
        f.onSound = [this, &f, p](const BoardFixture::SoundCall& call) {
            // Left out so that the first moment is the result's sound and the rest are the clicks
            // of the count-up.
            if (call.name == "A_icon.wav")
                return;
            // Each player has three Trial labels in a row: 0 to 2 for player 0, 3 to 5 for player
            // 1, holding trials, hits and big hits.
            moments.push_back({call.name, call.flags, f.caption("Status"), f.caption("Score", p),
                               f.caption("Trial", p * 3), f.caption("Trial", p * 3 + 1),
                               f.caption("Trial", p * 3 + 2), f.caption("GetValueLabel")});
        };
    }

private slots:
    // Runs before each test and each data row, so the names are in place before a fixture is
    // built.
    void init() { PlayerName = {QStringLiteral("Alice"), QStringLiteral("Bob")}; }

    // The die columns hold the pips less one: "two sixes" is 5 and 5. The prefix with the player
    // keeps the row names distinct.
    void outcomes_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("die0");
        QTest::addColumn<int>("die1");
        QTest::addColumn<int>("prize");
        QTest::addColumn<QString>("announcement");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("counter"); // 1 hits, 2 big hits, 0 none
        for (int p = 0; p < 2; ++p) {
            const QByteArray who = p == 0 ? "player 0: " : "player 1: ";
            QTest::newRow(who + "two ones") << p << 0 << 0 << 5000
                << QStringLiteral("おめでとうございます！  5000 ポイント獲得です！") << "Tada.wav" << 2;
            QTest::newRow(who + "two threes") << p << 2 << 2 << 1000
                << QStringLiteral("おめでとうございます！  1000 ポイント獲得です！") << "Canbe.wav" << 1;
            QTest::newRow(who + "two sixes") << p << 5 << 5 << 1000
                << QStringLiteral("おめでとうございます！  1000 ポイント獲得です！") << "Canbe.wav" << 1;
            QTest::newRow(who + "one and six") << p << 0 << 5 << 0 << QStringLiteral("残念でした。")
                << "Down.wav" << 0;
        }
    }
    // Follows one turn three ways: the captions at the result's sound, at each click of the
    // count-up, and after the turn has ended.
    void outcomes()
    {
        QFETCH(int, player);
        QFETCH(int, die0);
        QFETCH(int, die1);
        QFETCH(int, prize);
        QFETCH(QString, announcement);
        QFETCH(QString, sound);
        QFETCH(int, counter);

        BoardFixture f;
        // Player 1 only gets a turn once player 0 has had one; the unequal dice leave player 0 at
        // 9700, which the check of the other score below relies on.
        if (player == 1)
            f.turn(1, 4); // player 0 loses a turn first
        const double before = readNumber(f.caption("Score", player));
        record(f, player);
        f.turn(die0, die1);

        // One click for each 50 points: 100 for a prize of 5000, 20 for 1000 and none for a loss,
        // which leaves the result's sound alone.
        const std::size_t clicks = static_cast<std::size_t>(prize / 50);
        QCOMPARE(moments.size(), 1 + clicks);
        const Moment& result = moments[0];
        QCOMPARE(QString::fromStdString(result.sound), sound);
        QCOMPARE(result.flags, SND_SYNC);
        QCOMPARE(result.status, announcement);
        QCOMPARE(result.trials, QStringLiteral(" 1"));     // counted before the dice are compared
        // "0" without a blank is the design-time caption, not yet written to; a number the program
        // writes has a blank in front, as in " 1".
        QCOMPARE(result.hits, QStringLiteral("0"));        // hit counters move after the sound
        QCOMPARE(result.bigHits, QStringLiteral("0"));
        QCOMPARE(result.score, numberText(before - 300));  // the stake, nothing paid yet

        // k starts at 1 because moment 0 is the result. From 10000 with a prize of 1000, the first
        // click finds a score of 9750 and 950 pending, the twentieth 10700 and 0: the captions
        // move before the click sounds.
        for (std::size_t k = 1; k <= clicks; ++k) {
            const Moment& m = moments[k];
            QCOMPARE(m.sound, std::string("Chick.wav"));
            QCOMPARE(m.flags, SND_SYNC);
            QCOMPARE(m.status, announcement); // the message stays until the last click
            QCOMPARE(m.score, numberText(before - 300 + 50.0 * static_cast<double>(k)));
            QCOMPARE(m.pending, numberText(prize - 50.0 * static_cast<double>(k)));
            QCOMPARE(m.hits, counter == 1 ? QStringLiteral(" 1") : QStringLiteral("0"));
            QCOMPARE(m.bigHits, counter == 2 ? QStringLiteral(" 1") : QStringLiteral("0"));
        }

        QCOMPARE(f.caption("Score", player), numberText(before - 300 + prize));
        QCOMPARE(f.caption("GetValueLabel"), QStringLiteral(" 0"));
        QCOMPARE(f.caption("Trial", player * 3 + 1), counter == 1 ? QStringLiteral(" 1") : QStringLiteral("0"));
        QCOMPARE(f.caption("Trial", player * 3 + 2), counter == 2 ? QStringLiteral(" 1") : QStringLiteral("0"));
        // The player who did not roll is unaffected: player 0 still shows the loss of the
        // preparing turn, player 1 the untouched design-time score.
        QCOMPARE(f.caption("Score", 1 - player), player == 1 ? QStringLiteral(" 9700") : QStringLiteral("10000"));
        // The turn passes to the other player after a hit as well as after a loss.
        QCOMPARE(f.caption("Status"), PlayerName[static_cast<std::size_t>(1 - player)] + QStringLiteral(" さんの番です."));
    }

    // The two dice differ, so no prize hides a second charge: the score must read 9700 in both
    // callbacks, and only the trial counter may have moved at the end.
    void firstTurnChargesTheStakeWhenDieZeroStarts()
    {
        BoardFixture f;
        QString duringDie0, duringDie1;
        f.roll(0, {3}, 0, [&] { duringDie0 = f.caption("Score", 0); });
        QCOMPARE(duringDie0, QStringLiteral(" 9700"));
        f.roll(2, {1}, 2, [&] { duringDie1 = f.caption("Score", 0); });
        QCOMPARE(duringDie1, QStringLiteral(" 9700")); // die 1 costs nothing more
        QCOMPARE(f.caption("Trial", 0), QStringLiteral(" 1"));
        QCOMPARE(f.caption("Trial", 1), QStringLiteral("0"));
        QCOMPARE(f.caption("Trial", 2), QStringLiteral("0"));
        QCOMPARE(f.caption("GetValueLabel"), QStringLiteral(" 0"));
        QCOMPARE(f.caption("Score", 1), QStringLiteral("10000"));
    }

    void countUpCrossesZeroFromBelow()
    {
        BoardFixture f;
        // The board takes the score from the caption, so setting the caption is enough to start
        // the player at zero.
        f.label("Score", 0).setCaption(QStringLiteral(" 0"));
        record(f, 0);
        f.turn(3, 3);
        QStringList scores;
        // The first entry is the result's sound at -300; the fifth click shows -50, the sixth 0
        // and the seventh 50. The twentieth ends at 700.
        for (const Moment& m : moments)
            scores << m.score;
        QCOMPARE(scores.first(), QStringLiteral("-300"));
        QVERIFY(scores.contains(QStringLiteral("-50")));
        QVERIFY(scores.contains(QStringLiteral(" 0")));
        QVERIFY(scores.contains(QStringLiteral(" 50")));
        QCOMPARE(f.caption("Score", 0), QStringLiteral(" 700"));
    }

    // 32767 is the largest signed 16-bit value, and two ones raise both the trials and the big
    // hits past it. One caption is set without the leading blank and one with it; both must be
    // read as the same number.
    void countersHaveNoSixteenBitLimit()
    {
        BoardFixture f;
        f.label("Trial", 0).setCaption(QStringLiteral("32767"));
        f.label("Trial", 2).setCaption(QStringLiteral(" 32767"));
        f.turn(0, 0);
        QCOMPARE(f.caption("Trial", 0), QStringLiteral(" 32768"));
        QCOMPARE(f.caption("Trial", 2), QStringLiteral(" 32768"));
    }

    // Nothing is handled while the settlement's sounds play; the click waits until it is over.
    void clicksWaitUntilTheSettlementEnds()
    {
        BoardFixture f;
        auto& about = f.form.controls().get<platform::CommandButton>("Command1");
        bool settling = false;
        int clicksDuringSettlement = 0, clicks = 0;
        QObject::connect(&about, &QPushButton::clicked, [&] {
            ++clicks;
            // The flag adds 1 only while the settlement is running.
            clicksDuringSettlement += settling;
        });
        f.onSound = [&](const BoardFixture::SoundCall& call) {
            if (call.name == "Canbe.wav") {
                settling = true;
                const QPoint centre = about.rect().center();
                // Posted, because QTest::mouseClick would deliver the click at once. A posted
                // event waits in the queue until events are handled, and Qt deletes it after
                // delivery.
                QCoreApplication::postEvent(&about, new QMouseEvent(QEvent::MouseButtonPress, centre, about.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, {}));
                QCoreApplication::postEvent(&about, new QMouseEvent(QEvent::MouseButtonRelease, centre, about.mapToGlobal(centre), Qt::LeftButton, Qt::NoButton, {}));
            }
            // The last click is known by its pending amount, which has reached 0 by then.
            if (call.name == "Chick.wav" && f.caption("GetValueLabel") == QStringLiteral(" 0"))
                settling = false; // the last click of the count-up
        };
        f.turn(4, 4);
        QCOMPARE(clicksDuringSettlement, 0);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 1);
    }

    // Many turns with the program's own dice: the mean change of a score per turn is
    // 5000/36 + 5 * 1000/36 - 300, about -22.2, within a few standard errors.
    void scoresDriftByTheExpectedValue()
    {
        BoardFixture f;
        // Emptied after the fixture is built, so that the program's own dice are what the turns
        // below use.
        platform::setRandomSource({});
        const auto rollOnce = [&](int button) {
            // Queued before the click that starts the roll, since that click returns only when the
            // roll has been stopped.
            QTimer::singleShot(0, [&, button] { QTest::mouseClick(&f.button(button), Qt::LeftButton); });
            QTest::mouseClick(&f.button(button), Qt::LeftButton);
        };
        constexpr int turns = 20000;
        for (int t = 0; t < turns; ++t) {
            // Asked anew for each turn, as the players alternate; button p is that player's first
            // die and 2 + p the second.
            const int p = f.board().currentPlayer();
            rollOnce(p);
            rollOnce(2 + p);
        }
        // Both scores start at 10000, so what their sum has moved from 20000 is the change over
        // all turns.
        const double change = readNumber(f.caption("Score", 0)) + readNumber(f.caption("Score", 1)) - 20000;
        const double mean = change / turns;
        const double expected = 5000.0 / 36 + 5 * 1000.0 / 36 - 300;
        // The mean square of the prize is (5000² + 5 * 1000²) / 36 = 833333; less the square of
        // its mean, 277.8, that leaves 756173, whose root is 869.6. The fixed stake adds no
        // spread.
        const double sd = 869.6; // of one turn's change
        const double standardError = sd / std::sqrt(turns);
        // The standard error is 869.6 / 141.4, about 6.15, so the mean may lie about 24.6 either
        // side of -22.2. Correct dice miss that roughly once in 16000 runs.
        QVERIFY2(std::abs(mean - expected) < 4 * standardError,
                 qPrintable(QStringLiteral("mean %1 per turn").arg(mean)));
        // Each turn counts as one trial for one player, so the two counters add up to the turns
        // played.
        QCOMPARE(readNumber(f.caption("Trial", 0)) + readNumber(f.caption("Trial", 3)), double(turns));
    }

    // Reading skips leading blanks, takes the digits up to the first other character and gives 0
    // where there are none, so no caption is an error.
    void numberTextReads_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("value");
        QTest::newRow("design-time score") << "10000" << 10000.0;
        QTest::newRow("design-time counter") << "0" << 0.0;
        QTest::newRow("leading blank") << " 9700" << 9700.0;
        QTest::newRow("several blanks") << "   42" << 42.0;
        QTest::newRow("negative") << "-300" << -300.0;
        QTest::newRow("digits then text") << " 12ab3" << 12.0;
        QTest::newRow("no number") << "Score" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("beyond 32 bits") << " 12345678901" << 12345678901.0;
    }
    void numberTextReads()
    {
        QFETCH(QString, caption);
        QFETCH(double, value);
        QCOMPARE(readNumber(caption), value);
    }

    // A number of zero or more gets a leading blank; a negative one has its minus in that place.
    void numberTextWrites_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("score") << 9700.0 << " 9700";
        QTest::newRow("prize") << 5000.0 << " 5000";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative") << -300.0 << "-300";
        QTest::newRow("past 16 bits") << 32768.0 << " 32768";
        QTest::newRow("past 32 bits") << 4294967296.0 << " 4294967296";
        // Eight digits, because a default conversion to six significant ones would give an
        // exponent here.
        QTest::newRow("far below zero") << -12345678.0 << "-12345678";
    }
    void numberTextWrites()
    {
        QFETCH(double, value);
        QFETCH(QString, caption);
        QCOMPARE(numberText(value), caption);
        // Scores and counters live in their captions between turns, so what is written must read
        // back as the same value.
        QCOMPARE(readNumber(numberText(value)), value);
    }
};

KORVELLO_TEST_MAIN(SettlementTest)
#include "test_settlement.moc"
