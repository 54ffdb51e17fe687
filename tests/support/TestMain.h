#pragma once
// main() for the game's QtTest programs: the application is set up as the game sets it up
// (style, fonts, icon), so that what the tests see is what a player sees.

#include "platform/program/Application.h"

#include <QTest>

#define KORVELLO_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        auto app = platform::startApplication(argc, argv);                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
