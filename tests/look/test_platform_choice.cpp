// The window-system platform the program asks Qt for: X11 wherever a Wayland session offers it
// (so that the windows land where the program places them), Qt's own default otherwise, and
// always the user's QT_QPA_PLATFORM when set.

#include "platform/window/PlatformChoice.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QtTest>
#include <string>

using platform::PlatformChoice;

// Checks the choice of window-system platform at two levels. The first test feeds a table of four
// environment values straight to the chooser and compares the enum it returns, so it needs no
// display of its own. The second builds an environment from a smaller table, starts a probe
// program in it and compares what the probe prints. In both, the data function fills the rows and
// the test body of the same name runs once per row, fetching the columns by name.
Q_DECLARE_METATYPE(PlatformChoice)

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private slots:
    // Each row streams its values in the order the columns are added: three settings, the session
    // type, then the expected choice. Xcb is expected just where the user's setting is empty, an X
    // display is named, and either a Wayland socket or the session type "wayland" is present.
    void choice_data()
    {
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<PlatformChoice>("choice");
        const auto Xcb = PlatformChoice::Xcb, Default = PlatformChoice::QtDefault;
        QTest::newRow("X11 session") << ""
                                     << ":0"
                                     << ""
                                     << "x11" << Default;
        QTest::newRow("X11, no session type") << ""
                                              << ":0"
                                              << ""
                                              << "" << Default;
        // The display need not be local, and "tty" is no sign of Wayland, so the choice stays with
        // Qt.
        QTest::newRow("remote X11 from a text session") << ""
                                                        << "localhost:10.0"
                                                        << ""
                                                        << "tty" << Default;
        QTest::newRow("Wayland with XWayland") << ""
                                               << ":0"
                                               << "wayland-0"
                                               << "wayland" << Xcb;
        QTest::newRow("Wayland socket and X11, no session type") << ""
                                                                 << ":1"
                                                                 << "wayland-1"
                                                                 << "" << Xcb;
        // The session type is enough by itself when no socket is named.
        QTest::newRow("Wayland session type and X11, no socket") << ""
                                                                 << ":0"
                                                                 << ""
                                                                 << "wayland" << Xcb;
        // The socket outweighs a session type that says otherwise.
        QTest::newRow("Wayland socket in an X11 session") << ""
                                                          << ":0"
                                                          << "wayland-0"
                                                          << "x11" << Xcb;
        // Without an X display there is nothing for xcb to connect to, so Wayland alone must not
        // lead to Xcb.
        QTest::newRow("Wayland without XWayland") << ""
                                                  << ""
                                                  << "wayland-0"
                                                  << "wayland" << Default;
        QTest::newRow("Wayland session type alone") << ""
                                                    << ""
                                                    << ""
                                                    << "wayland" << Default;
        QTest::newRow("user asks for Wayland") << "wayland"
                                               << ":0"
                                               << "wayland-0"
                                               << "wayland" << Default;
        // Still QtDefault, not Xcb: the result says whether the program makes a request of its
        // own, not which platform ends up running.
        QTest::newRow("user asks for xcb") << "xcb"
                                           << ":0"
                                           << "wayland-0"
                                           << "wayland" << Default;
        QTest::newRow("user asks for offscreen") << "offscreen"
                                                 << ""
                                                 << ""
                                                 << "" << Default;
        QTest::newRow("no display at all") << ""
                                           << ""
                                           << ""
                                           << "" << Default;
    }
    void choice()
    {
        QFETCH(QString, qtPlatform);
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(PlatformChoice, choice);
        const std::string values[] = {qtPlatform.toStdString(), display.toStdString(),
                                      waylandDisplay.toStdString(), sessionType.toStdString()};
        // The braces fill the argument by position, so the order of values must stay qtPlatform,
        // display, waylandDisplay, sessionType. For example "", ":0", "", "wayland" must give Xcb.
        QCOMPARE(platform::choosePlatform({values[0], values[1], values[2], values[3]}), choice);
    }

    // The real start-up in a child process on this test's X server, with a Wayland socket named
    // that is not there: the program asks for xcb itself where the choice says so, and starts.
    void theProgramStartsOnTheChosenPlatform_data()
    {
        QTest::addColumn<QString>("qtPlatform"); // empty: unset
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<bool>("waylandSocket");
        QTest::addColumn<QString>("seen"); // the platform it got, and the QT_QPA_PLATFORM it left
        QTest::newRow("Wayland session with XWayland") << ""
                                                       << "wayland" << true << "xcb xcb";
        QTest::newRow("X11 session") << ""
                                     << "x11" << false << "xcb unset";
        QTest::newRow("the user's choice") << "offscreen"
                                           << "wayland" << true << "offscreen offscreen";
    }
    void theProgramStartsOnTheChosenPlatform()
    {
        QFETCH(QString, qtPlatform);
        QFETCH(QString, sessionType);
        QFETCH(bool, waylandSocket);
        QFETCH(QString, seen);
        // DISPLAY is passed on to the child unchanged, so without it the xcb rows could not start.
        // The skip covers the offscreen row too.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child inherits this test's environment, where the variable may already be set; it
        // has to go first so that an empty column really means unset.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!qtPlatform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), qtPlatform);
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
        // Removed for the same reason: a socket inherited from the desktop would turn the X11 row
        // into a Wayland one.
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (waylandSocket)
            env.insert(QStringLiteral("WAYLAND_DISPLAY"),
                       QStringLiteral("korvello-no-such-socket"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(KORVELLO_PLATFORM_PROBE), {});
        // False both when the probe cannot be started and when it runs past 30 seconds.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // Only standard output is compared, so messages on standard error do not matter; trimming
        // drops the line end.
        QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed(), seen);
    }
};

KORVELLO_TEST_MAIN(PlatformChoiceTest)
#include "test_platform_choice.moc"
