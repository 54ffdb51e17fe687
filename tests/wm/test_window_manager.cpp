// The four windows under a real window manager (openbox, xfwm4, metacity, KWin, mutter or GNOME
// Shell, named by KORVELLO_WM; tools/with-wm starts it on the test's own X server, or
// tools/with-compositor one of the last three as a Wayland compositor with XWayland), read back
// from the X server: each window centred by its outer frame, the about box over the board, the
// hints and the actions the manager allows, the task-bar entry, the buttons it draws in each
// title bar (in a picture from the X server, or from a Wayland compositor's own screenshot
// interface), the keyboard focus, the ties to the desktop entry, and what the manager's close
// requests do. The cases stand in files by concern (WindowManagerTest.h lists them); this one
// sets each case up and runs them.

#include "wm/WindowManagerTest.h"

#include "app/Module.h"
#include "support/TestMain.h"
#include "wm/Manager.h"

#include <QtTest>

using namespace wm;
using namespace xclient;

void WindowManagerTest::initTestCase()
{
    QVERIFY2(connection(), "the test needs the xcb platform");
    QVERIFY2(policies.count(manager()),
             "run under tools/with-wm MANAGER or tools/with-compositor COMPOSITOR");
    QVERIFY2(!items(root(), "_NET_SUPPORTING_WM_CHECK").empty(), "no window manager runs");
}

void WindowManagerTest::init()
{
    PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")};
}

KORVELLO_TEST_MAIN(WindowManagerTest)
