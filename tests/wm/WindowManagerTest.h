#pragma once
// The windows under a real window manager, one test program run once per manager: its cases are
// grouped by concern, each group in a file of its own (placement, title_bars, focus,
// desktop_entry, close_requests, statistics_window).

#include <QObject>

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void outerFrameCentred_data();
    void outerFrameCentred();
    void aboutBoxStandsOverTheBoard_data();
    void aboutBoxStandsOverTheBoard();
    void statisticsWindowLeavesTheBoardPlayable();

    void hintsAndAllowedActions_data();
    void hintsAndAllowedActions();
    void titleBarButtons_data();
    void titleBarButtons();
    void rightClickInTheTitleBar();

    void focusWhenOpened_data();
    void focusWhenOpened();
    void typingNeedsNoClick();

    void startedFromTheDesktopEntry();
    void userTimeWindowNamedBeforeMapping();

    void closeRequestsAskAsExitDoes_data();
    void closeRequestsAskAsExitDoes();
    void closeRequestsEndTheProgramOnYes_data();
    void closeRequestsEndTheProgramOnYes();
    void closeRequestsUnloadTheAboutBox_data();
    void closeRequestsUnloadTheAboutBox();
    void closeRequestsEndTheProgram_data();
    void closeRequestsEndTheProgram();
};
