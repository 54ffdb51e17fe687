// Every window as a screen reader reads it through Qt's accessibility interface (what the AT-SPI
// bridge hands to Orca), in the language the program speaks: run once under each language's
// locale. Each window reads the texts its language's translation file gives (the design's texts
// under Japanese); under a translation nothing is read in Japanese but the names the players
// typed, and the exit confirmation's buttons read Qt's own translation.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "platform/program/Translations.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

// The language this run is for, as its locale names it ("ja", "en", "pt_BR").
QString testedLanguage()
{
    return qEnvironmentVariable("KORVELLO_TEST_LANGUAGE");
}

bool japanese()
{
    return testedLanguage() == QLatin1String(platform::SourceLanguage);
}

// The translation file of the tested language, read as its translator wrote it: context and
// source text to translation (the first plural form for a plural text).
using TranslationFile = QHash<QString, QString>;
TranslationFile readTranslationFile()
{
    TranslationFile texts;
    if (japanese())
        return texts;
    QFile file(QStringLiteral(KORVELLO_TRANSLATIONS_DIR "/korvello_") + testedLanguage() +
               QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 xml.attributes().value(QLatin1String("type")).isEmpty())
            texts.insert(context + QLatin1Char('|') + source,
                         xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    return texts;
}

// What the translator wrote for `source`, or the source itself under Japanese.
QString translated(const char* context, const char* source)
{
    static const TranslationFile file = readTranslationFile();
    if (japanese())
        return QString::fromUtf8(source);
    return file.value(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source),
                      QStringLiteral("<no translation of %1>").arg(QString::fromUtf8(source)));
}

// Each visible node under `root` as "name | description", in the order a reader walks the tree;
// a node with a text of its own (a dialog's) adds it as "name | description | text".
QStringList transcript(QAccessibleInterface* root)
{
    QStringList lines;
    // A std::function, because a lambda has no name by which to call itself. Each call adds its
    // node's line before it goes to the children, which gives the reader's order.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        // Returning here leaves out the node's whole subtree too, not just its own line.
        if (node->state().invisible)
            return;
        QString line = node->text(QAccessible::Name) + QStringLiteral(" | ") +
                       node->text(QAccessible::Description);
        // The third part is added only when there is a value, so a line has one separator or two.
        // heardLine allows for both.
        if (!node->text(QAccessible::Value).isEmpty())
            line += QStringLiteral(" | ") + node->text(QAccessible::Value);
        lines.append(line);
        // Qt may hand back a null interface for a child index, and such a child is passed over.
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                walk(child);
    };
    walk(root);
    return lines;
}

// Whether a reader heard `line`, or `line` with the node's value after it (a text box's text).
bool heardLine(const QStringList& heard, const QString& line)
{
    // The separator is part of the prefix, so "A | B" is found in "A | B | C" but not in "A | Bc".
    // An expected line that ends in " | " therefore asks for an empty description: "Score | " does
    // not match "Score | x".
    for (const QString& h : heard)
        if (h == line || h.startsWith(line + QStringLiteral(" | ")))
            return true;
    return false;
}

bool inRange(QChar c, char16_t first, char16_t last)
{
    return c.unicode() >= first && c.unicode() <= last;
}

// Kana and the full-width forms are Japanese alone; Chinese shares the ideographs.
bool hasJapanese(const QString& text)
{
    const bool chinese = testedLanguage().startsWith(QLatin1String("zh"));
    for (QChar c : text)
        if (inRange(c, 0x3040, 0x30FF) || inRange(c, 0xFF61, 0xFF9F) ||
            (!chinese && (inRange(c, 0x3000, 0x303F) || inRange(c, 0x4E00, 0x9FFF) ||
                          inRange(c, 0xFF00, 0xFF60))))
            return true;
    return false;
}

const char* const Rules[] = {
    "２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。",
    "プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。",
    "１の目が２つ同時に出た場合には５０００ポイントを獲得します。",
    "１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。",
    "ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。",
    "プレーヤーの最初の持ち金は１００００ポイントです。",
    "用意ができたら、ＯＫボタンをクリックして下さい。"};

// "name | description" of a node, each text as the translation gives it.
QString line(const char* context, const char* name, const char* description = nullptr)
{
    return translated(context, name) + QStringLiteral(" | ") +
           (description ? translated(context, description) : QString());
}

// A node whose name is not translated (a typed name, a number).
QString line(const QString& name, const char* context, const char* description)
{
    return name + QStringLiteral(" | ") + translated(context, description);
}

// Qt's own text for a button in the tested language, as a screen reader reads it (without the
// mnemonic's ampersand).
QString toolkitText(const char* source)
{
    QTranslator toolkit;
    QString text = QString::fromUtf8(source);
    if (testedLanguage() != QLatin1String("en") &&
        toolkit.load(QStringLiteral("qtbase_") + testedLanguage(),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        text = toolkit.translate("QPlatformTheme", source);
    return text.remove(QLatin1Char('&'));
}

} // namespace

class AccessibleTextsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row, so each window is opened
    // with the same two names, which the expected lines repeat as literals.
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")}; }

    // The locale of the run chooses its language: else every row below would read the fallback.
    void theLocaleChoosesTheLanguage()
    {
        QCOMPARE(platform::spokenLocale().name().section(QLatin1Char('_'), 0, 0),
                 testedLanguage().section(QLatin1Char('_'), 0, 0));
        if (!japanese())
            QVERIFY(platform::builtInTranslations().contains(testedLanguage()));
    }

    void everyWindowReadsInTheLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("StartUp")
            << "StartUp"
            << QStringList{line("StartUp", "Welcome To Korvello"),
                           line("StartUp", "プレーヤーの名前を入力して下さい。"),
                           line("StartUp", "プレーヤー １", "Name of player 1"),
                           line("StartUp", "プレーヤー ２", "Name of player 2"),
                           line("StartUp", "ゲーム開始", "Starts the game with these names")};
        QStringList rules;
        for (const char* rule : Rules)
            rules.append(translated("Orientation", rule));
        QTest::newRow("Orientation")
            << "Orientation"
            << QStringList{line("Orientation", "ゲームの説明") + rules.join(QLatin1Char('\n')),
                           line("Orientation", "OK", "Opens the board")};
        QTest::newRow("MainForm")
            << "MainForm"
            << QStringList{line("MainForm", "Korvello"),
                           line("MainForm", "Dice-1", "Row of die 1"),
                           line("MainForm", "Dice-2", "Row of die 2"),
                           line("MainForm", "Start", "Die 1, player 1"),
                           line("MainForm", "Face 1", "Face 1 of die 1"),
                           line("MainForm", "Face 6", "Face 6 of die 2"),
                           line(QStringLiteral("Ann"), "MainForm", "Name of player 1"),
                           line(QStringLiteral("10000"), "MainForm", "Score of player 1"),
                           line("MainForm", "Score"),
                           line("MainForm", "Trial"),
                           line("MainForm", "Hit"),
                           line("MainForm", "Big Hit"),
                           line(QStringLiteral("0"), "MainForm", "Big hits of player 2"),
                           line("MainForm", "About", "Shows the title and version of the game"),
                           line("MainForm", "Exit", "Ends the game, after asking"),
                           translated("Board", "%1 さんの番です.").arg(QStringLiteral("Ann")) +
                               QStringLiteral(" | ") + translated("MainForm", "Status line")};
        QTest::newRow("About")
            << "About"
            << QStringList{line("About", "About") +
                               QStringList{translated("About", "Korvello 1.1"),
                                           translated("About", "A game of expected value"),
                                           translated("About", "by the Korvello developers")}
                                   .join(QLatin1Char('\n')),
                           line("About", "OK", "Closes this box")};
    }
    void everyWindowReadsInTheLanguage()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, lines);
        Program program;
        platform::Form& form = look::openWindow(program, window, PlayerName[0], PlayerName[1]);
        const QStringList heard = transcript(QAccessible::queryAccessibleInterface(&form));
        for (const QString& line : lines)
            QVERIFY2(heardLine(heard, line),
                     qPrintable(line + QStringLiteral(" not in:\n") + heard.join('\n')));
        if (!japanese())
            for (const QString& line : heard)
                QVERIFY2(!hasJapanese(line), qPrintable(line));
    }

    // The exit confirmation, its question as its description, its buttons among it: Qt's own
    // texts in the same language, from Qt's translation of it wherever the language is not
    // English (the design's "はい(Y)" and "いいえ(N)" under Japanese).
    void exitConfirmationReadsInTheLanguage()
    {
        Program program;
        look::openWindow(program, QStringLiteral("MainForm"), PlayerName[0], PlayerName[1]);
        QStringList heard;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            heard = transcript(QAccessible::queryAccessibleInterface(box));
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(&program.mainForm->controls().get<platform::CommandButton>("ExitButton"),
                          Qt::LeftButton);
        const QString question = translated("MainForm", "終了してもよろしいですか ?");
        const QString yes = toolkitText("&Yes"), no = toolkitText("&No");
        if (japanese()) {
            QCOMPARE(yes, QStringLiteral("はい(Y)"));
            QCOMPARE(no, QStringLiteral("いいえ(N)"));
        } else if (testedLanguage() != QLatin1String("en")) {
            // "No" is Spanish and Italian too.
            QVERIFY2(yes != QLatin1String("Yes"), "Qt has no translation of its Yes");
        }
        const QStringList expected = {translated("MainForm", "終了の確認") + QStringLiteral(" | ") +
                                          question + QStringLiteral(" | ") + question,
                                      yes + QStringLiteral(" | "), no + QStringLiteral(" | ")};
        for (const QString& line : expected)
            QVERIFY2(heardLine(heard, line),
                     qPrintable(line + QStringLiteral(" not in:\n") + heard.join('\n')));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it,
// below.
KORVELLO_TEST_MAIN(AccessibleTextsTest)
#include "test_accessible_texts.moc"
