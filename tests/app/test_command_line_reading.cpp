// What the program makes of its command line: start, help, the version, or a refusal naming the
// argument at fault. tests/app/command_line.sh runs the real program with it.

#include "platform/program/CommandLineReading.h"

#include <QtTest>
#include <string>
#include <vector>

using platform::CommandLineVerdict;
using Ask = CommandLineVerdict::Ask;

// Lets the test table hold an Ask: addColumn and QFETCH pass their values through Qt's meta-type
// system.
Q_DECLARE_METATYPE(Ask)

class CommandLineReadingTest : public QObject {
    Q_OBJECT
private slots:
    // In each row `fault` and `argument` stay empty unless the verdict is Refuse, so a row that
    // starts, helps or gives the version also checks that no fault is reported.
    void verdict_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("argument"); // the one at fault
        QTest::newRow("none") << QStringList{} << Ask::Start << "" << "";
        QTest::newRow("Qt's options") << QStringList{"-platform", "xcb", "--style", "Fusion",
                                                     "-style=Fusion", "-reverse"}
                                      << Ask::Start << "" << "";
        QTest::newRow("help") << QStringList{"--help"} << Ask::Help << "" << "";
        // "--bogus" alone is refused, yet a later "--version" wins, so the reading cannot settle
        // on a refusal at the first bad argument.
        QTest::newRow("version after an unknown option")
            << QStringList{"--bogus", "--version"} << Ask::Version << "" << "";
        QTest::newRow("help after '--' is an operand")
            << QStringList{"--", "--help"} << Ask::Refuse << "extra operand" << "--help";
        QTest::newRow("'--' alone") << QStringList{"--"} << Ask::Start << "" << "";
        QTest::newRow("an operand") << QStringList{"file.txt"} << Ask::Refuse << "extra operand"
                                    << "file.txt";
        QTest::newRow("a lone dash") << QStringList{"-"} << Ask::Refuse << "extra operand" << "-";
        // The expected argument is empty here too, so only the verdict and the fault tell this row
        // from a plain start.
        QTest::newRow("an empty argument") << QStringList{""} << Ask::Refuse << "extra operand"
                                           << "";
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << Ask::Refuse
                                           << "unknown option" << "--bogus";
        QTest::newRow("a value joined where Qt takes none")
            << QStringList{"-platform=xcb"} << Ask::Refuse << "unknown option" << "-platform=xcb";
        QTest::newRow("an option without its value")
            << QStringList{"-display"} << Ask::Refuse << "option needs a value" << "-display";
        // "-title" takes the next argument as its value whatever it looks like, so "--help-me" is
        // not read as an unknown option.
        QTest::newRow("a value that looks like an option")
            << QStringList{"-title", "--help-me"} << Ask::Start << "" << "";
        QTest::newRow("'-style=' without a value")
            << QStringList{"-style="} << Ask::Refuse << "unknown option" << "-style=";
        // The argument must come back whole, all 100002 characters of it, not shortened.
        QTest::newRow("a long argument")
            << QStringList{"--" + QString(100000, QLatin1Char('x'))} << Ask::Refuse
            << "unknown option" << "--" + QString(100000, QLatin1Char('x'));
    }
    void verdict()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Ask, ask);
        QFETCH(QString, fault);
        QFETCH(QString, argument);
        std::vector<std::string> kept;
        for (const QString& a : arguments)
            kept.push_back(a.toStdString());
        // Views are taken only once `kept` is full: a push_back that reallocates would leave
        // earlier views dangling. `kept` also has to outlive the reading.
        const std::vector<std::string_view> views(kept.begin(), kept.end());
        const CommandLineVerdict verdict = platform::readCommandLine(views);
        QCOMPARE(verdict.ask, ask);
        // A null `fault` means nothing was refused and is compared as the empty text of the table.
        QCOMPARE(QString::fromLatin1(verdict.fault ? verdict.fault : ""), fault);
        QCOMPARE(QString::fromStdString(std::string(verdict.argument)), argument);
    }
};

// Runs with a QCoreApplication, so no display is needed; "-platform" and the like are only data
// here.
QTEST_GUILESS_MAIN(CommandLineReadingTest)
#include "test_command_line_reading.moc"
