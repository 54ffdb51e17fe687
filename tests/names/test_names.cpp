// Awkward names, put into the real text boxes of the names window, reach the board exactly as
// typed and as plain text, in the panels and the status line, through a played turn.

#include "app/Module.h"
#include "app/Program.h"
#include "platform/program/Random.h"
#include "platform/sound/Sound.h"
#include "support/TestMain.h"

#include <QtTest>

// Each data row gets a Program of its own and goes through the names window, the rules and the
// board by mouse clicks. The captions expected later are built from what the text box returned,
// once that has been matched with the row's name.
class NamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Set once before the rows; the turn played in each of them then makes no sound.
        platform::setSoundSink([](std::string_view, unsigned) {});
    }

    void shownExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("bold markup") << QStringLiteral("<b>x</b>");
        QTest::newRow("image markup") << QStringLiteral("<img src=\"file:///etc/passwd\">");
        QTest::newRow("entity") << QStringLiteral("&lt;&amp;");
        QTest::newRow("control characters") << QStringLiteral("a\tb\u0001c\u001bd");
        QTest::newRow("right to left") << QStringLiteral("مرحبا بالعالم");
        QTest::newRow("mixed direction") << QStringLiteral("Ann \u202eevil\u202c");
        QTest::newRow("emoji") << QStringLiteral("🎲😀👩‍👩‍👧");
        // 1 << 20 is 1048576 characters.
        QTest::newRow("one megabyte") << QString(1 << 20, QLatin1Char('W'));
    }
    void shownExactlyAsTyped()
    {
        QFETCH(QString, name);
        Program p;
        p.start();
        p.startUp->Player(0).insert(name);
        p.startUp->Player(1).insert(QStringLiteral("Bob"));
        const QString typed = p.startUp->Player(0).Text();
        QCOMPARE(typed, name); // the box keeps every character
        QTest::mouseClick(&p.startUp->Start(), Qt::LeftButton);
        QTest::mouseClick(&p.orientation->OK(), Qt::LeftButton);

        const auto& board = p.mainForm->controls();
        auto& nameLabel = board.get<platform::Label>("NameLabel", 0);
        auto& status = board.get<platform::Label>("Status");
        QCOMPARE(PlayerName[0], typed);
        QCOMPARE(nameLabel.Caption(), typed);
        // The caption reads the same however the label draws it, so the format is checked too: a
        // label left to detect rich text would show the bold markup row as a bold x.
        QCOMPARE(nameLabel.textFormat(), Qt::PlainText);
        QCOMPARE(status.Caption(), typed + QStringLiteral(" さんの番です."));
        QCOMPARE(status.textFormat(), Qt::PlainText);
        QVERIFY(!p.mainForm->grab().isNull()); // draws, whatever the name

        // A turn of each player: the status line names them again, exactly.
        platform::setRandomSource([] { return 0.1f; });
        // Buttons 0 and 2 roll the first player's two dice; the later loop takes 1 and 3, the
        // second player's.
        for (int die = 0; die < 2; ++die) {
            auto& button = board.get<platform::CommandButton>("StartStopButton", die * 2);
            // The second click must be queued before the first is made: the roll runs inside the
            // first and handles events until it is stopped.
            QTimer::singleShot(0, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
            QTest::mouseClick(&button, Qt::LeftButton);
        }
        QCOMPARE(status.Caption(), QStringLiteral("Bob さんの番です."));
        for (int die = 0; die < 2; ++die) {
            auto& button = board.get<platform::CommandButton>("StartStopButton", die * 2 + 1);
            QTimer::singleShot(0, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
            QTest::mouseClick(&button, Qt::LeftButton);
        }
        // An empty source brings back the program's own dice; the setting is not part of this
        // Program and would outlast it.
        platform::setRandomSource({});
        QCOMPARE(status.Caption(), typed + QStringLiteral(" さんの番です."));
        QCOMPARE(nameLabel.Caption(), typed);
    }
};

KORVELLO_TEST_MAIN(NamesTest)
#include "test_names.moc"
