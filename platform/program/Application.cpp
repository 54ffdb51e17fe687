#include "platform/program/Application.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/AccessibilityBus.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Font.h"
#include "platform/controls/Pictures.h"
#include "platform/program/Translations.h"
#include "platform/window/PlatformChoice.h"
#include "platform/window/WindowHints.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <QIcon>
#include <QStyleFactory>
#include <string_view>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void noDisplay(const char* why)
{
    std::fprintf(stderr, "korvello: cannot open a display (%s)\n", why);
    std::exit(1);
}

QtMessageHandler defaultHandler = nullptr;
bool openingDisplay = false;
QStringList heldBack; // Qt's warnings while the display opens: the first one says why it failed

// A platform plugin that cannot start ends in qFatal, which would abort with a core dump.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (openingDisplay && type == QtFatalMsg)
        noDisplay(qPrintable(heldBack.value(0, message.section(QLatin1Char('\n'), 0, 0))));
    if (openingDisplay)
        heldBack.append(message);
    else
        defaultHandler(type, context, message);
}

// A display named in the environment, or on the command line with Qt's -platform or -display.
bool displayNamed(int argc, char** argv)
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option(argv[i]);
        if (option.substr(0, 2) == "--")
            option.remove_prefix(1);
        if (option == "-platform" || option == "-display")
            return true;
    }
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    if (!displayNamed(argc, argv))
        noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    applyPlatformChoice();
    defaultHandler = qInstallMessageHandler(messageHandler);
    keepStartupId(); // before Qt takes it from the environment
    openingDisplay = true;
    auto app = std::make_unique<QApplication>(argc, argv);
    openingDisplay = false;
    for (const QString& message : std::exchange(heldBack, {}))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    // The bus is asked while the program sets itself up; the bridge starts before any widget.
    askAccessibilityBus();
    // The X server answers within milliseconds.
    learnServerTime(std::chrono::milliseconds(200));

    QApplication::setApplicationName(QStringLiteral("korvello"));
    const QString language = installTranslations();
    // Desktops tie the windows to the program's menu entry by this name (Wayland's app id), as
    // they do on X11 by the windows' properties (platform/window/WindowHints).
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVELLO_APP_ID));
    const VersionRecord record = versionRecord();
    QApplication::setApplicationVersion(record.version);
    app->setProperty("description", record.description);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    followColourScheme();
    installFontSubstitutes(language);
    reportMissingFonts(language);
    // Windows and controls that set no font of their own show Japanese text: give them the
    // proportional gothic face rather than a Latin face with a fixed-width Japanese fallback.
    QApplication::setFont(makeFont({JapaneseGothic, 9}));
    QApplication::setWindowIcon(programIcon());
    startAccessibilityBridge();
    installAccessibility();
    return app;
}

VersionRecord versionRecord()
{
    return {QString::fromUtf8(KORVELLO_DESCRIPTION), QString::fromUtf8(KORVELLO_VERSION)};
}

QIcon programIcon()
{
    return windowIcon();
}

} // namespace platform
