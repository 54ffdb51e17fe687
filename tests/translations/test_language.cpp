// The language the game speaks for the desktop's locale settings: the real program started in a
// child process with LANGUAGE, LC_ALL, LC_MESSAGES and LANG set as a desktop sets them, and what
// its windows and the exit confirmation then read. Then the choice among the translations a
// build may carry, and a translation that has lost its place for the player's name.

#include "app/Module.h"
#include "forms/MainForm.h"
#include "platform/program/Translations.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QTranslator>
#include <QtTest>

namespace {

// readProbe clears all four before it applies a row's settings, so a variable that a row does not
// name is unset in the child, whatever the machine running the test has.
const QStringList LocaleVariables = {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
                                     QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")};

// The probe's "what=text" lines.
QMap<QString, QString> readProbe(const QStringList& settings)
{
    // The child keeps the rest of this process's environment. Removing comes before inserting, or
    // the row's own settings would be lost.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : LocaleVariables)
        env.remove(name);
    // Split at the first '=' only: "LANGUAGE=de:en" gives the name LANGUAGE and the value "de:en".
    // "LANG=" gives an empty value, which is set but empty and so a different case from the
    // "unset" row.
    for (const QString& setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The offscreen platform lets the child open its windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(KORVELLO_LANGUAGE_PROBE), {});
    // A probe still running after 60 s is killed. The second wait lets the kill take effect, so
    // that the exit status read below is final; a killed probe does not count as a normal exit.
    if (!probe.waitForFinished(60000))
        probe.kill();
    probe.waitForFinished();
    QMap<QString, QString> seen;
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Lines without '=' are skipped, among them the empty piece after the last newline. A text
    // that itself holds '=' is kept whole.
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('=')))
            seen.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    // The key is added even when the error output is empty, so callers must test for the key, not
    // for its text. The probe exits with 1 when it finds no confirmation box.
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        seen.insert(QStringLiteral("failed"), QString::fromUtf8(probe.readAllStandardError()));
    return seen;
}

// One field for each key the probe prints. The texts are UTF-8, so they must go through
// QString::fromUtf8 before they are compared.
struct Reading {
    const char* title;
    const char* prompt;
    const char* rules;
    const char* status;
    const char* confirmation;
    const char* question;
    const char* yes;
    const char* no;
};
// The design's texts, with the toolkit's buttons as Qt has them built in.
const Reading Source{"Welcome To Korvello",
                     "プレーヤーの名前を入力して下さい。",
                     "ゲームの説明",
                     "Ann さんの番です.",
                     "終了の確認",
                     "終了してもよろしいですか ?",
                     "&Yes",
                     "&No"};
// The design's texts, with the toolkit's buttons from Qt's Japanese translation.
const Reading Japanese{Source.title,        Source.prompt,   Source.rules, Source.status,
                       Source.confirmation, Source.question, "はい(&Y)",   "いいえ(&N)"};
// The title is the same in all three readings and the buttons are the same as in Source, so the
// other five texts tell English from the design. The ampersands stay because the probe prints the
// buttons' raw text.
const Reading English{
    "Welcome To Korvello", "Enter the names of the players.", "How to Play", "Ann's turn.",
    "Confirm Exit",        "Do you really want to quit?",     "&Yes",        "&No"};

} // namespace

// Lets QtTest carry the pointer in a data column. It has to come before addColumn and QFETCH use
// the type.
Q_DECLARE_METATYPE(const Reading*)

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void localeSettingsChooseTheLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<const Reading*>("expected");
        // Stores the address of `expected`, not a copy. Pass only the constants above: a temporary
        // would be gone by the time the row runs.
        const auto row = [](const char* name, QStringList settings, const Reading& expected) {
            QTest::newRow(name) << settings << &expected;
        };
        row("en_US", {"LANG=en_US.UTF-8"}, English);
        row("en_GB", {"LANG=en_GB.UTF-8"}, English);
        row("de_DE: no German, English", {"LANG=de_DE.UTF-8"}, English);
        row("fr_FR: no French, English", {"LANG=fr_FR.UTF-8"}, English);
        row("LANGUAGE=de:en, de_DE", {"LANGUAGE=de:en", "LANG=de_DE.UTF-8"}, English);
        // The list is followed in order before English is fallen back on: there is no German, so
        // Japanese, asked for next, is taken. In the row above, the same step leads to English.
        row("LANGUAGE=de:ja, de_DE", {"LANGUAGE=de:ja", "LANG=de_DE.UTF-8"}, Japanese);
        row("LANGUAGE=ja:en, en_US", {"LANGUAGE=ja:en", "LANG=en_US.UTF-8"}, Japanese);
        row("ja_JP", {"LANG=ja_JP.UTF-8"}, Japanese);
        row("LC_ALL=ja_JP over LANG=en_US", {"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, Japanese);
        row("LC_ALL=en_US over LANG=ja_JP", {"LC_ALL=en_US.UTF-8", "LANG=ja_JP.UTF-8"}, English);
        row("LC_MESSAGES=en_US over LANG=ja_JP", {"LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"},
            English);
        // C asks for no language, so the design's texts stay and no English is put in. "&Yes" in
        // place of "はい(&Y)" tells this from a Japanese locale, where Qt's own translation is
        // loaded as well.
        row("LC_ALL=C over LANG=ja_JP", {"LC_ALL=C", "LANG=ja_JP.UTF-8"}, Source);
        row("C", {"LANG=C"}, Source);
        row("C.UTF-8", {"LANG=C.UTF-8"}, Source);
        row("POSIX", {"LANG=POSIX"}, Source);
        row("unset", {}, Source);
        // Variables that are set but empty must act as if they were unset, giving the same reading
        // as the row above.
        row("all empty", {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="}, Source);
    }
    void localeSettingsChooseTheLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(const Reading*, expected);
        const QMap<QString, QString> seen = readProbe(settings);
        // Checked first, so that a probe that broke down shows its error output instead of a
        // puzzling mismatch with an empty text.
        QVERIFY2(!seen.contains(QStringLiteral("failed")),
                 qPrintable(seen.value(QStringLiteral("failed"))));
        QCOMPARE(seen.value(QStringLiteral("title")), QString::fromUtf8(expected->title));
        QCOMPARE(seen.value(QStringLiteral("prompt")), QString::fromUtf8(expected->prompt));
        QCOMPARE(seen.value(QStringLiteral("rules")), QString::fromUtf8(expected->rules));
        QCOMPARE(seen.value(QStringLiteral("status")), QString::fromUtf8(expected->status));
        QCOMPARE(seen.value(QStringLiteral("confirmation")),
                 QString::fromUtf8(expected->confirmation));
        QCOMPARE(seen.value(QStringLiteral("question")), QString::fromUtf8(expected->question));
        QCOMPARE(seen.value(QStringLiteral("yes")), QString::fromUtf8(expected->yes));
        QCOMPARE(seen.value(QStringLiteral("no")), QString::fromUtf8(expected->no));
    }

    // A translator's new language is chosen by its name, with or without a territory.
    void choiceAmongTranslations_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");
        // Files are named with an underscore ("pt_BR") while Qt's list uses hyphens ("pt-BR"), so
        // a match has to bridge the two.
        const QStringList enPt = {"en", "pt_BR", "de"};
        QTest::newRow("pt-BR") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << enPt << "pt_BR";
        // Neither "pt-PT" nor the bare "pt" may take "pt_BR", so the choice falls to English.
        QTest::newRow("pt-PT: no European Portuguese")
            << QStringList{"pt-PT", "pt"} << enPt << "en";
        QTest::newRow("de-AT: German") << QStringList{"de-AT", "de"} << enPt << "de";
        // French is missing, but German is asked for further on, and a language that was asked for
        // goes before the English fallback.
        QTest::newRow("fr, then de") << QStringList{"fr-FR", "fr", "de"} << enPt << "de";
        // "ja" is chosen though it is not among the available translations, since the design
        // itself is in Japanese.
        QTest::newRow("ja before de") << QStringList{"ja-JP", "de"} << enPt << "ja";
        QTest::newRow("C") << QStringList{"C"} << enPt << "";
        QTest::newRow("nothing asked") << QStringList{} << enPt << "";
        // With neither the asked language nor English available, the answer is empty. German is
        // not taken merely because it is there.
        QTest::newRow("no English built in") << QStringList{"fr"} << QStringList{"de"} << "";
    }
    void choiceAmongTranslations()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        QCOMPARE(platform::chooseLanguage(uiLanguages, available), chosen);
    }

    void theProgramCarriesItsTranslations()
    {
        // Compares the whole list, so a newly built-in translation has to be added here. The
        // locale rows above that expect English for want of German or French rest on this list
        // too.
        QCOMPARE(platform::builtInTranslations(), QStringList{QStringLiteral("en")});
    }

    // A broken translation (here: the status line without its place for the name, and texts
    // left out) shows the design's texts rather than a line without the name.
    void brokenTranslationFallsBackToTheDesign()
    {
        QTranslator broken;
        QVERIFY(broken.load(QStringLiteral(KORVELLO_BROKEN_QM)));
        QVERIFY(QCoreApplication::installTranslator(&broken));
        // The board's status line takes the first player's name from here, so it is set before the
        // board loads.
        PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")};
        {
            // The block destroys the board before the translator is removed, so the board exists
            // only while the broken texts are installed.
            MainForm board;
            board.Load();
            const auto& c = board.controls();
            QCOMPARE(c.get<platform::Label>("Status").Caption(),
                     QStringLiteral("Ann さんの番です."));
            // "Quit" comes from the broken file, as the button otherwise reads "Exit". It proves
            // that the translation is in use and that the status line alone was turned down, not
            // the whole file.
            QCOMPARE(c.get<platform::CommandButton>("ExitButton").Caption(),
                     QStringLiteral("Quit"));
            QCOMPARE(c.get<platform::CommandButton>("Command1").Caption(), QStringLiteral("About"));
        }
        QCoreApplication::removeTranslator(&broken);
    }
};

KORVELLO_TEST_MAIN(LanguageTest)
#include "test_language.moc"
