// The language the game speaks for the desktop's locale settings: the real program started in a
// child process with LANGUAGE, LC_ALL, LC_MESSAGES and LANG set as a desktop sets them, and what
// its windows and the exit confirmation then read. Then the reading of those settings, malformed
// ones among them, the choice among the translations a build may carry, and a translation that
// has lost its place for the player's name.

#include "app/Module.h"
#include "forms/MainForm.h"
#include "platform/program/LocaleSettings.h"
#include "platform/program/Translations.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QTranslator>
#include <QtTest>

namespace {

// Checks the program's language at three depths. The outermost starts the probe as a child process
// for each row of settings and compares the lines it prints with a table of expected texts. Below
// it, the settings reader and the choice among translations are called directly, which allows
// inputs such as an embedded NUL or a list of translations the build does not carry. The last test
// installs a damaged translation in this process and reads a board built under it. These four
// variables are cleared before each child starts, so the settings of the machine running the suite
// cannot change a result.
const QStringList LocaleVariables = {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
                                     QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")};

// The probe's "what=text" lines.
QMap<QString, QString> readProbe(const QStringList& settings)
{
    // The rest of the environment is inherited, so the child still finds its libraries and paths;
    // only the locale variables are replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : LocaleVariables)
        env.remove(name);
    // Split at the first '=' only, so "LANG=" becomes a variable that is set but empty, which is a
    // different case from one that is absent.
    for (const QString& setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // With the offscreen platform the child opens its windows and takes its clicks without a
    // display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(KORVELLO_LANGUAGE_PROBE), {});
    // A child still running after a minute is killed. The second wait lets the kill take effect
    // before the output and exit status are read; a killed child then reports CrashExit and is
    // recorded under "failed".
    if (!probe.waitForFinished(60000))
        probe.kill();
    probe.waitForFinished();
    QMap<QString, QString> seen;
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The value is everything after the first '=', so a text may itself contain one. Lines without
    // '=' are dropped.
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('=')))
            seen.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    // The key "failed" exists only when the child crashed or returned non-zero, as the probe does
    // when no confirmation box appears. Its value is the child's error output, so callers test for
    // the key, not for a non-empty value.
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        seen.insert(QStringLiteral("failed"), errors);
    // What the program says of the locale settings (other lines are Qt's and the sound's).
    QStringList said;
    for (const QString& line : errors.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("counts as unset")))
            said.append(line);
    // Inserted even when there is nothing to say. The lines are joined by newlines, one for each
    // complaint, and the caller counts them that way.
    seen.insert(QStringLiteral("said"), said.join(QLatin1Char('\n')));
    return seen;
}

// What a player reads in one language, as UTF-8, with one field for each text the probe prints.
// The status line names Ann because the probe types that name first, and the buttons keep their
// '&' because the probe prints their raw text.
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
// The title and the buttons equal those of Source; the prompt, rules, status and confirmation
// texts tell the two apart.
const Reading English{
    "Welcome To Korvello", "Enter the names of the players.", "How to Play", "Ann's turn.",
    "Confirm Exit",        "Do you really want to quit?",     "&Yes",        "&No"};
const Reading German{"Willkommen bei Korvello",
                     "Namen der Spieler eingeben.",
                     "Spielregeln",
                     "Ann ist an der Reihe.",
                     "Beenden bestätigen",
                     "Wollen Sie das Spiel wirklich beenden?",
                     "&Ja",
                     "&Nein"};
const Reading BrazilianPortuguese{"Bem-vindos ao Korvello",
                                  "Digite os nomes dos jogadores.",
                                  "Como jogar",
                                  "Vez de Ann.",
                                  "Confirmar saída",
                                  "Deseja mesmo sair?",
                                  "&Sim",
                                  "&Não"};

// A LANGUAGE of `count` entries.
std::string longList(int count)
{
    // The separator goes before every entry but the first: 3 gives "de:de:de", and 5000 gives
    // 14999 characters.
    std::string list;
    for (int i = 0; i < count; ++i)
        list += i == 0 ? "de" : ":de";
    return list;
}

} // namespace

// QtTest stores row values in QVariant, which needs these types declared. The expected texts
// travel as a pointer to a constant of this file, which outlives every row.
Q_DECLARE_METATYPE(const Reading*)
Q_DECLARE_METATYPE(platform::LocaleSettings)

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void localeSettingsChooseTheLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<const Reading*>("expected");
        QTest::addColumn<int>("complaints");
        // Stores the address of `expected`, so a row must pass one of the named constants above; a
        // temporary would be gone before the test reads it.
        const auto row = [](const char* name, QStringList settings, const Reading& expected,
                            int complaints = 0) {
            QTest::newRow(name) << settings << &expected << complaints;
        };
        row("en_US", {"LANG=en_US.UTF-8"}, English);
        row("en_GB", {"LANG=en_GB.UTF-8"}, English);
        row("de_DE", {"LANG=de_DE.UTF-8"}, German);
        row("de_AT: German", {"LANG=de_AT.UTF-8"}, German);
        row("pt_BR", {"LANG=pt_BR.UTF-8"}, BrazilianPortuguese);
        row("pt_PT: Brazilian Portuguese", {"LANG=pt_PT.UTF-8"}, BrazilianPortuguese);
        // Chinese is not matched on the language alone: a traditional-script territory gets
        // English rather than simplified Chinese.
        row("zh_TW: no traditional Chinese, English", {"LANG=zh_TW.UTF-8"}, English);
        row("zh_HK: no traditional Chinese, English", {"LANG=zh_HK.UTF-8"}, English);
        row("sv_SE: no Swedish, English", {"LANG=sv_SE.UTF-8"}, English);
        // Swedish has no translation, so the next entry of LANGUAGE is tried before the fallback
        // to English.
        row("LANGUAGE=sv:de, sv_SE", {"LANGUAGE=sv:de", "LANG=sv_SE.UTF-8"}, German);
        row("LANGUAGE=en:de, de_DE", {"LANGUAGE=en:de", "LANG=de_DE.UTF-8"}, English);
        row("LANGUAGE=ja:de, de_DE", {"LANGUAGE=ja:de", "LANG=de_DE.UTF-8"}, Japanese);
        // A C locale switches LANGUAGE off, so the design's texts appear with Qt's built-in
        // English buttons. Source differs from Japanese only in those buttons, which shows whether
        // Qt's own translation was loaded.
        row("LANGUAGE=de, LANG=C: none", {"LANGUAGE=de", "LANG=C.UTF-8"}, Source);
        // The malformed LC_ALL does not block the lower settings: it is complained of once and
        // LANG decides.
        row("LC_ALL a path, LANG=de_DE", {"LC_ALL=/usr/lib/locale/de_DE", "LANG=de_DE.UTF-8"},
            German, 1);
        // An overlong list is dropped whole; had its first entries been kept, the result would be
        // German.
        row("LANGUAGE of 5000, LANG=pt_BR",
            {QStringLiteral("LANGUAGE=") + QString::fromStdString(longList(5000)),
             "LANG=pt_BR.UTF-8"},
            BrazilianPortuguese, 1);
        row("LANG malformed alone", {"LANG=de_DE.UTF-8;rm"}, Source, 1);
        row("LANGUAGE=ja:en, en_US", {"LANGUAGE=ja:en", "LANG=en_US.UTF-8"}, Japanese);
        row("ja_JP", {"LANG=ja_JP.UTF-8"}, Japanese);
        row("LC_ALL=ja_JP over LANG=en_US", {"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, Japanese);
        row("LC_ALL=en_US over LANG=ja_JP", {"LC_ALL=en_US.UTF-8", "LANG=ja_JP.UTF-8"}, English);
        row("LC_MESSAGES=en_US over LANG=ja_JP", {"LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"},
            English);
        row("LC_ALL=C over LANG=ja_JP", {"LC_ALL=C", "LANG=ja_JP.UTF-8"}, Source);
        row("C", {"LANG=C"}, Source);
        row("C.UTF-8", {"LANG=C.UTF-8"}, Source);
        row("POSIX", {"LANG=POSIX"}, Source);
        row("unset", {}, Source);
        // Variables that are set but empty must behave like the absent ones of the row before, and
        // without a complaint.
        row("all empty", {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="}, Source);
    }
    void localeSettingsChooseTheLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(const Reading*, expected);
        QFETCH(int, complaints);
        const QMap<QString, QString> seen = readProbe(settings);
        // Checked before the texts, so that a crashed child shows its error output instead of a
        // puzzling mismatch in the title.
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
        const QString said = seen.value(QStringLiteral("said"));
        // Newlines separate the complaints, so one complaint holds none and counts as 0 + 1; the
        // empty string needs its own case to count as 0.
        QCOMPARE(said.isEmpty() ? 0 : int(said.count(QLatin1Char('\n')) + 1), complaints);
    }

    // The settings as untrusted bytes: what the desktop's languages are, and how many settings
    // were plainly malformed (each counts as unset).
    void readingTheLocaleSettings_data()
    {
        using Setting = std::optional<std::string>;
        QTest::addColumn<platform::LocaleSettings>("settings");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("complaints");
        // An empty optional is a variable that is absent; "" is one that is set to nothing. The
        // rows need both.
        const Setting unset;
        const auto row = [](const char* name, Setting language, Setting lcAll, Setting lcMessages,
                            Setting lang, QStringList names, int complaints) {
            // The values are given by position, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
            QTest::newRow(name) << platform::LocaleSettings{language, lcAll, lcMessages, lang}
                                << names << complaints;
        };
        row("nothing set", unset, unset, unset, unset, {}, 0);
        row("LANG", unset, unset, unset, "de_DE.UTF-8", {"de_DE"}, 0);
        row("LC_ALL over LANG", unset, "fr_FR.UTF-8", unset, "de_DE.UTF-8", {"fr_FR"}, 0);
        row("LC_MESSAGES over LANG", unset, unset, "fr_FR", "de_DE", {"fr_FR"}, 0);
        // The entries of LANGUAGE come first, in their order, and the locale's own name follows as
        // the last resort.
        row("LANGUAGE first", "pt_BR:de", unset, unset, "it_IT.UTF-8", {"pt_BR", "de", "it_IT"}, 0);
        row("LANGUAGE under C", "de", unset, unset, "C.UTF-8", {"C"}, 0);
        // LANGUAGE only refines a locale: with no locale set it yields no names, and that is not a
        // complaint.
        row("LANGUAGE alone", "de", unset, unset, unset, {}, 0);
        row("POSIX", unset, "POSIX", unset, "de_DE", {"C"}, 0);
        row("empty settings", "", "", "", "", {}, 0);
        row("empty entries", "::de::en:", unset, unset, "de_DE", {"de", "en", "de_DE"}, 0);
        row("codeset and modifier", "sr_RS@latin", unset, unset, "de_DE.ISO-8859-15@euro",
            {"sr_RS", "de_DE"}, 0);
        row("a three-letter language", unset, unset, unset, "ast_ES.UTF-8", {"ast_ES"}, 0);
        row("a numeric region", unset, unset, unset, "es_419.UTF-8", {"es_419"}, 0);
        // The longest list accepted. Repeated entries are kept, so 64 times "de" and then "it"
        // make 65 names; one entry more, in the next row, discards the list.
        row("LANGUAGE of 64", longList(64).c_str(), unset, unset, "it",
            QStringList(64, "de") << "it", 0);
        row("LANGUAGE of 65", longList(65).c_str(), unset, unset, "it", {"it"}, 1);
        row("LANGUAGE of 5000", longList(5000), unset, unset, "it", {"it"}, 1);
        row("LC_ALL a path", unset, "/usr/lib/locale/de_DE", unset, "it_IT", {"it_IT"}, 1);
        row("LANG a relative path", unset, unset, unset, "../../de", {}, 1);
        // One bad entry spoils the whole of LANGUAGE, its valid "de" included. LC_MESSAGES is
        // malformed as well, which makes two complaints and leaves LANG.
        row("not UTF-8", "de:\xff\xfe", unset, "\xc3\x28", "it", {"it"}, 2);
        row("UTF-8, not ASCII", unset, unset, unset, "d\xc3\xa9_DE", {}, 1);
        row("a new line", unset, unset, unset, "de_DE\n", {}, 1);
        // The length is given because a string built from the bare literal would stop at the NUL
        // and read as a valid "de".
        row("a NUL inside", unset, unset, unset, std::string("de\0DE", 5), {}, 1);
        row("territory in lower case", unset, unset, unset, "de_de", {}, 1);
        row("one letter", unset, unset, unset, "d", {}, 1);
        row("an empty codeset", unset, unset, unset, "de_DE.", {}, 1);
        row("an empty modifier", unset, unset, unset, "de_DE@", {}, 1);
        row("too long", unset, unset, unset, "de_DE." + std::string(100, 'x'), {}, 1);
        row("all malformed", "de:/", "/", "x y", "\x80", {}, 4);
    }
    void readingTheLocaleSettings()
    {
        QFETCH(platform::LocaleSettings, settings);
        QFETCH(QStringList, names);
        QFETCH(int, complaints);
        const platform::DesktopLanguages read = platform::readDesktopLanguages(settings);
        QStringList readNames;
        for (const std::string& name : read.names)
            readNames.append(QString::fromStdString(name));
        QCOMPARE(readNames, names);
        QCOMPARE(int(read.complaints.size()), complaints);
        // A complaint stays on one short line even when the setting holds a newline or runs to 106
        // characters, as in the rows above.
        for (const std::string& complaint : read.complaints)
            QVERIFY2(complaint.find('\n') == std::string::npos && complaint.size() < 100,
                     complaint.c_str());
    }

    // A translator's new language is chosen by its name, with or without a territory.
    void choiceAmongTranslations_data()
    {
        QTest::addColumn<QStringList>("desktopLanguages");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");
        const QStringList some = {"en", "pt_BR", "de", "zh_CN"};
        QTest::newRow("pt_BR") << QStringList{"pt_BR"} << some << "pt_BR";
        // Names written with a hyphen match translations named with an underscore.
        QTest::newRow("pt-BR") << QStringList{"pt-BR", "pt"} << some << "pt_BR";
        QTest::newRow("pt_PT: Brazilian Portuguese") << QStringList{"pt_PT"} << some << "pt_BR";
        // An exact language match wins over a sibling territory: with "pt" added to the list,
        // pt_PT no longer takes pt_BR.
        QTest::newRow("pt_PT: its own where there is one")
            << QStringList{"pt_PT"} << (some + QStringList{"pt"}) << "pt";
        QTest::newRow("pt: Brazilian Portuguese") << QStringList{"pt"} << some << "pt_BR";
        QTest::newRow("de_AT: German") << QStringList{"de_AT"} << some << "de";
        QTest::newRow("de_CH: German") << QStringList{"de_CH"} << some << "de";
        QTest::newRow("zh_CN") << QStringList{"zh_CN"} << some << "zh_CN";
        QTest::newRow("zh_SG: simplified") << QStringList{"zh_SG"} << some << "zh_CN";
        QTest::newRow("zh: simplified") << QStringList{"zh"} << some << "zh_CN";
        QTest::newRow("zh_TW: traditional, English") << QStringList{"zh_TW"} << some << "en";
        QTest::newRow("zh_HK: traditional, English") << QStringList{"zh_HK"} << some << "en";
        // English is the fallback for the whole list, not for each entry, so an unmatched zh_TW
        // still lets "de" be found.
        QTest::newRow("zh_TW, then de") << QStringList{"zh_TW", "de"} << some << "de";
        QTest::newRow("fr, then de") << QStringList{"fr_FR", "fr", "de"} << some << "de";
        // "ja" is not among the available translations: it is the language of the source texts and
        // can be chosen without one.
        QTest::newRow("ja before de") << QStringList{"ja_JP", "de"} << some << "ja";
        QTest::newRow("an unknown language: English") << QStringList{"xx_YY"} << some << "en";
        // An empty result means that no translation is chosen. It is also the answer when English
        // would be the fallback but is not carried, as in the last row.
        QTest::newRow("C") << QStringList{"C"} << some << "";
        QTest::newRow("nothing asked") << QStringList{} << some << "";
        QTest::newRow("no English built in") << QStringList{"fr"} << QStringList{"de"} << "";
    }
    void choiceAmongTranslations()
    {
        QFETCH(QStringList, desktopLanguages);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        QCOMPARE(platform::chooseLanguage(desktopLanguages, available), chosen);
    }

    // Compares the list of names the build passes in with what the program really contains, so a
    // translation left out of the program, or an extra one, fails here. The source language needs
    // no translation and is removed from the expectation; both lists are sorted because their
    // order does not matter.
    void theProgramCarriesItsTranslations()
    {
        QStringList expected =
            QString::fromLatin1(KORVELLO_TRANSLATION_NAMES).split(QLatin1Char(','));
        expected.removeAll(QString::fromLatin1(platform::SourceLanguage));
        expected.sort();
        QStringList built = platform::builtInTranslations();
        built.sort();
        QCOMPARE(built, expected);
    }

    // A broken translation (here: the status line without its place for the name, and texts
    // left out) shows the design's texts rather than a line without the name.
    void brokenTranslationFallsBackToTheDesign()
    {
        QTranslator broken;
        QVERIFY(broken.load(QStringLiteral(KORVELLO_BROKEN_QM)));
        // Qt searches the translator installed last first, so the broken file takes precedence
        // over any translation loaded at startup.
        QVERIFY(QCoreApplication::installTranslator(&broken));
        // Set before the board is loaded, because the status line is expected to name the first
        // player.
        PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")};
        {
            // The inner scope destroys the board before the translator is removed, so the removal
            // does not reach a live window.
            MainForm board;
            board.Load();
            const auto& c = board.controls();
            QCOMPARE(c.get<platform::Label>("Status").Caption(),
                     QStringLiteral("Ann さんの番です."));
            // The source text is "Exit", so "Quit" proves that the broken file is in use and that
            // its sound entries still apply; only the damaged or absent ones fall back.
            QCOMPARE(c.get<platform::CommandButton>("ExitButton").Caption(),
                     QStringLiteral("Quit"));
            QCOMPARE(c.get<platform::CommandButton>("Command1").Caption(), QStringLiteral("About"));
        }
        QCoreApplication::removeTranslator(&broken);
    }
};

// The application must exist before the tests run, since the last one builds a real window in this
// process.
KORVELLO_TEST_MAIN(LanguageTest)
#include "test_language.moc"
