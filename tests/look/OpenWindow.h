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
    program.start();
    platform::Form* shown = &*program.startUp;
    program.startUp->Player(0).setText(name0);
    program.startUp->Player(1).setText(name1);
    if (window != QLatin1String("StartUp")) {
        QTest::mouseClick(&program.startUp->Start(), Qt::LeftButton);
        shown = &*program.orientation;
    }
    const bool onTheBoard = window == QLatin1String("MainForm") ||
                            window == QLatin1String("About") ||
                            window == QLatin1String("Statistics");
    if (onTheBoard) {
        QTest::mouseClick(&program.orientation->OK(), Qt::LeftButton);
        shown = &*program.mainForm;
    }
    if (window == QLatin1String("About")) {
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
    if (!QTest::qWaitForWindowExposed(shown))
        qFatal("%s was not exposed", qPrintable(window));
    return *shown;
}

inline void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"StartUp", "Orientation", "MainForm", "About", "Statistics"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace look
