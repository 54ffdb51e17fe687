#pragma once
// Opens one of the program's windows the way a player reaches it: the names window at start, the
// rules window by Start, the board by OK, the about box by the board's About and the statistics
// window by F2 on the board.

#include "app/Program.h"
#include "forms/About.h"
#include "forms/Statistics.h"

#include <QApplication>
#include <QTest>

namespace look {

inline About* aboutBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<About*>(w); box && !box->isUnloaded())
            return box;
    return nullptr;
}

inline Statistics* statisticsWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Statistics*>(w); window && !window->isUnloaded())
            return window;
    return nullptr;
}

// window: "StartUp", "Orientation", "MainForm", "About" or "Statistics"; the names are typed into
// the names window. Returns the window, shown and exposed.
inline platform::Form& openWindow(Program& program, const QString& window,
                                  const QString& name0 = QStringLiteral("山田"),
                                  const QString& name1 = QStringLiteral("Bob"))
{
    // A player presses a window's buttons once it is on the screen. Pressed sooner, the window
    // is hidden before the program has heard it mapped, and the activation Qt asks for then
    // reaches the manager for a window already gone: xfwm4 answers it by focusing a window of
    // its own choosing, not the one opened last.
    const auto onScreen = [](platform::Form& form) -> platform::Form& {
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("%s was not exposed", form.metaObject()->className());
        return form;
    };
    program.start();
    platform::Form* shown = &*program.startUp;
    program.startUp->Player(0).setText(name0);
    program.startUp->Player(1).setText(name1);
    if (window != QLatin1String("StartUp")) {
        onScreen(*program.startUp);
        QTest::mouseClick(&program.startUp->Start(), Qt::LeftButton);
        shown = &*program.orientation;
    }
    const bool onTheBoard = window == QLatin1String("MainForm") ||
                            window == QLatin1String("About") ||
                            window == QLatin1String("Statistics");
    if (onTheBoard) {
        onScreen(*program.orientation);
        QTest::mouseClick(&program.orientation->OK(), Qt::LeftButton);
        shown = &*program.mainForm;
    }
    if (window == QLatin1String("About")) {
        onScreen(*program.mainForm);
        QTest::mouseClick(&program.mainForm->controls().get<platform::CommandButton>("Command1"),
                          Qt::LeftButton);
        shown = aboutBox();
    }
    if (window == QLatin1String("Statistics")) {
        if (!QTest::qWaitForWindowActive(&*program.mainForm))
            qFatal("the board was not activated");
        QTest::keyClick(&*program.mainForm, Qt::Key_F2);
        shown = statisticsWindow();
    }
    return onScreen(*shown);
}

inline void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"StartUp", "Orientation", "MainForm", "About", "Statistics"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace look
