// Drawing a die's value: the mapping of the random number to a face, the row it shows in, and
// the uniformity of the program's own generator.

#include "app/Module.h"
#include "support/BoardFixture.h"
#include "support/TestMain.h"

#include <QtTest>
#include <array>

class DiceTest : public QObject {
    Q_OBJECT
private slots:
    void valueIsTheIntegerPartOfSixTimesTheDraw_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("just below 1/6") << 0.1666f << 0;
        QTest::newRow("1/6 in single precision") << 1.0f / 6.0f << 1;
        QTest::newRow("one half") << 0.5f << 3;
        QTest::newRow("just below 5/6") << 0.8333f << 4;
        QTest::newRow("largest float below one") << 0.99999994f << 5;
    }
    void valueIsTheIntegerPartOfSixTimesTheDraw()
    {
        QFETCH(float, draw);
        QFETCH(int, value);
        BoardFixture f;
        platform::setRandomSource([draw] { return draw; });
        f.form.ChangeDiceValue(0);
        QCOMPARE(f.board().diceValue(0), value);
        QCOMPARE(f.highlighted(0), std::vector<int>{value});
    }

    // The face shows in the row of the die that is rolling now, whichever die is drawn for.
    void faceShowsInTheRowOfTheCurrentDie()
    {
        BoardFixture f;
        platform::setRandomSource([] { return 0.9f; });
        f.form.ChangeDiceValue(1);
        QCOMPARE(f.board().diceValue(1), 5);
        QCOMPARE(f.highlighted(0), std::vector<int>{5});
        QCOMPARE(f.highlighted(1), std::vector<int>{});
    }

    void programGeneratorIsUniformOverTheSixFaces()
    {
        BoardFixture f;
        platform::setRandomSource({});
        constexpr int draws = 60000;
        std::array<int, 6> counts{};
        for (int i = 0; i < draws; ++i) {
            const float r = platform::Rnd();
            QVERIFY(r >= 0.0f && r < 1.0f);
            f.form.ChangeDiceValue(0);
            const int v = f.board().diceValue(0);
            QVERIFY(v >= 0 && v <= 5);
            ++counts[static_cast<std::size_t>(v)];
        }
        // Chi-square with 5 degrees of freedom; 20.5 is exceeded by chance once in a thousand.
        const double expected = draws / 6.0;
        double chi2 = 0;
        for (int c : counts)
            chi2 += (c - expected) * (c - expected) / expected;
        QVERIFY2(chi2 < 20.5, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
    }
};

KORVELLO_TEST_MAIN(DiceTest)
#include "test_dice.moc"
