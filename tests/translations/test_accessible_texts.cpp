// Every window as a screen reader reads it through Qt's accessibility interface (what the AT-SPI
// bridge hands to Orca), in the language the program speaks: run once under an English and once
// under a Japanese locale. Under English nothing is read in Japanese but the names the players
// typed; under Japanese the windows read the design's texts, as they always have.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "platform/program/Translations.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// Anything but "en" counts as the design's Japanese: both "ja" and the empty answer that a C
// locale gets. The choice is worked out from the same locale and translations, so the test needs
// no setting of its own for the run it is in.
bool english()
{
    return platform::chooseLanguage(QLocale::system().uiLanguages(),
                                    platform::builtInTranslations()) == QLatin1String("en");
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

// Judged by code ranges: the first runs from CJK punctuation through kana to the common
// ideographs, the second holds the fullwidth and halfwidth forms. Without the second, a left-over
// "１" (U+FF11) or "ＯＫ" would pass as English.
bool hasJapanese(const QString& text)
{
    for (QChar c : text)
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) ||
            (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    return false;
}

// Expected whole as the rules window's description, so a changed line break or a halfwidth digit
// in place of a fullwidth one fails the row.
const char* const RulesJa =
    "２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。\n"
    "プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。\n"
    "１の目が２つ同時に出た場合には５０００ポイントを獲得します。\n"
    "１以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。\n"
    "ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。\n"
    "プレーヤーの最初の持ち金は１００００ポイントです。\n"
    "用意ができたら、ＯＫボタンをクリックして下さい。";
const char* const RulesEn =
    "In turn, two players throw dice and compete for points.\n"
    "A player throws two dice and wins a prize when both show the same face.\n"
    "A pair of ones wins 5000 points.\n"
    "A pair of equal faces other than ones wins 1000 points.\n"
    "But every turn costs the player 300 points.\n"
    "Each player starts with 10000 points.\n"
    "When you are ready, click the OK button.";

} // namespace

class AccessibleTextsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row, so each window is opened
    // with the same two names, which the expected lines repeat as literals.
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")}; }

    void everyWindowReadsInTheLanguage_data()
    {
        // Each row carries both languages, and the test picks one column by the locale it runs
        // under. Both runs thus share the same rows.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("japanese");
        QTest::addColumn<QStringList>("inEnglish");
        QTest::newRow("StartUp")
            << "StartUp"
            << QStringList{"Welcome To Korvello | ", "プレーヤーの名前を入力して下さい。 | ",
                           "プレーヤー １ | Name of player 1", "プレーヤー ２ | Name of player 2",
                           "ゲーム開始 | Starts the game with these names"}
            << QStringList{"Welcome To Korvello | ", "Enter the names of the players. | ",
                           "Player 1 | Name of player 1", "Player 2 | Name of player 2",
                           "Start Game | Starts the game with these names"};
        QTest::newRow("Orientation")
            << "Orientation"
            << QStringList{QStringLiteral("ゲームの説明 | ") + QString::fromUtf8(RulesJa),
                           "OK | Opens the board"}
            << QStringList{QStringLiteral("How to Play | ") + QString::fromUtf8(RulesEn),
                           "OK | Opens the board"};
        // Captions and descriptions that read the same in both languages, so one list serves both
        // columns. It is a selection of the board's nodes; their order is not compared.
        const QStringList board = {"Korvello | ",
                                   "Dice-1 | Row of die 1",
                                   "Dice-2 | Row of die 2",
                                   "Start | Die 1, player 1",
                                   "Face 1 | Face 1 of die 1",
                                   "Face 6 | Face 6 of die 2",
                                   "Ann | Name of player 1",
                                   "10000 | Score of player 1",
                                   "Score | ",
                                   "Trial | ",
                                   "Hit | ",
                                   "Big Hit | ",
                                   "0 | Big hits of player 2",
                                   "About | Shows the title and version of the game",
                                   "Exit | Ends the game, after asking"};
        // Only the status line differs by language, and it also shows where the player's name is
        // put: before "さんの番です." or before "'s turn.".
        QTest::newRow("MainForm") << "MainForm"
                                  << (board + QStringList{"Ann さんの番です. | Status line"})
                                  << (board + QStringList{"Ann's turn. | Status line"});
        const QStringList about = {
            QStringLiteral(
                "About | Korvello 1.1\nA game of expected value\nby the Korvello developers"),
            "OK | Closes this box"};
        // The same list twice: the about box is expected to read alike in both languages.
        QTest::newRow("About") << "About" << about << about;
    }
    void everyWindowReadsInTheLanguage()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, japanese);
        QFETCH(QStringList, inEnglish);
        Program program;
        platform::Form& form = look::openWindow(program, window, PlayerName[0], PlayerName[1]);
        const QStringList heard = transcript(QAccessible::queryAccessibleInterface(&form));
        // Asks only that each expected line is present. Extra lines in the transcript pass here,
        // which is why English gets the second check below.
        for (const QString& line : english() ? inEnglish : japanese)
            QVERIFY2(heardLine(heard, line),
                     qPrintable(line + QStringLiteral(" not in:\n") + heard.join('\n')));
        // Goes through all that was heard, not just the listed lines, so a text without a
        // translation is caught even if no row names it. "Ann" and "Ben" are in Latin letters and
        // need no exception.
        if (english())
            for (const QString& line : heard)
                QVERIFY2(!hasJapanese(line), qPrintable(line));
    }

    // The exit confirmation, its question as its description, its buttons among it: Qt's own
    // texts in the same language.
    void exitConfirmationReadsInTheLanguage()
    {
        Program program;
        look::openWindow(program, QStringLiteral("MainForm"), PlayerName[0], PlayerName[1]);
        QStringList heard;
        // Queued before the click, because the click does not return while the modal box is open;
        // the timer fires inside the box's own event loop. With no box, `heard` stays empty and
        // the first expected line fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            heard = transcript(QAccessible::queryAccessibleInterface(box));
            // Answering No closes the box and lets the mouseClick below return. The transcript has
            // to be taken before this.
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(&program.mainForm->controls().get<platform::CommandButton>("ExitButton"),
                          Qt::LeftButton);
        // The question comes twice, as the box's description and again as its value. The buttons
        // read "はい(Y)", not "はい(&Y)", since Qt takes the mnemonic's ampersand out of an accessible
        // name.
        const QStringList expected =
            english() ? QStringList{"Confirm Exit | Do you really want to quit? | Do you really "
                                    "want to quit?",
                                    "Yes | ", "No | "}
                      : QStringList{
                            "終了の確認 | 終了してもよろしいですか ? | 終了してもよろしいですか ?",
                            "はい(Y) | ", "いいえ(N) | "};
        for (const QString& line : expected)
            QVERIFY2(heardLine(heard, line),
                     qPrintable(line + QStringLiteral(" not in:\n") + heard.join('\n')));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it,
// below.
KORVELLO_TEST_MAIN(AccessibleTextsTest)
#include "test_accessible_texts.moc"
