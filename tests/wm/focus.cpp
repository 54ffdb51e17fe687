// The keyboard focus of each window when the manager opens it.

#include "wm/WindowManagerTest.h"

#include "look/OpenWindow.h"
#include "wm/Manager.h"

#include <QApplication>
#include <QtTest>

using namespace wm;
using namespace xclient;

// The manager gives each new window the keyboard focus, and inside it the first control of
// its focus order has it.
void WindowManagerTest::focusWhenOpened_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("StartUp") << "StartUp"
                             << "Player(0)";
    QTest::newRow("Orientation") << "Orientation"
                                 << "OK";
    QTest::newRow("MainForm") << "MainForm"
                              << "ExitButton";
    QTest::newRow("About") << "About"
                           << "Command1";
}

void WindowManagerTest::focusWhenOpened()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    Program program;
    platform::Form& form = look::openWindow(program, window);
    QVERIFY2(waitUntilFramedAndFocused(idOf(form)), qPrintable(managedState(idOf(form))));
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->window(), &form);
    QCOMPARE(focus, &controlOf(form, control));
}

// Keys typed as soon as the names window opens land in the first name box, without a click.
void WindowManagerTest::typingNeedsNoClick()
{
    Program program;
    program.start();
    StartUp& names = *program.startUp;
    QVERIFY2(waitUntilFramedAndFocused(idOf(names)), qPrintable(managedState(idOf(names))));
    pressKeys({'k'});
    pressKeys({'o'});
    QTRY_COMPARE(names.Player(0).Text(), QStringLiteral("ko"));
    QCOMPARE(names.Player(1).Text(), QString());
}
