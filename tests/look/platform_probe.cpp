// A helper for test_platform_choice: starts the application as the program does and prints the
// window-system platform it got, then the QT_QPA_PLATFORM it left (or "unset").

#include "platform/program/Application.h"

#include <cstdio>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    auto app = platform::startApplication(argc, argv);
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    std::printf("%s %s\n", qPrintable(QGuiApplication::platformName()),
                asked.isEmpty() ? "unset" : asked.constData());
    std::fflush(stdout);
    return 0;
}
