// The texts of the windows as the X server shows them: drawn in the substitute faces with
// real glyphs (no missing-glyph boxes), and whole inside their controls, at the size they are
// shown and at twice it. The same test runs once more in English.

#include "app/Module.h"
#include "forms/Statistics.h"
#include "history/TurnHistory.h"
#include "look/OpenWindow.h"
#include "platform/controls/Font.h"
#include "platform/program/Translations.h"
#include "support/OnScreen.h"
#include "support/TestMain.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QStyleOptionButton>
#include <QtTest>

using platform::CommandButton;
using platform::Label;

namespace {

// A character no font has: Qt draws it as the face's missing-glyph box.
constexpr char32_t NoSuchCharacter = 0x0378;

// What the window draws where the widget is.
QImage drawnByWindow(QWidget& widget)
{
    QWidget* window = widget.window();
    const QRect area(widget.mapTo(window, QPoint(0, 0)), widget.size());
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// One character drawn in `font` (Qt's fallback faces included), black on white.
QImage glyph(const QFont& font, const QString& character)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.height() * 2, metrics.height() * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(metrics.height() / 2, metrics.ascent() + metrics.height() / 2, character);
    return image;
}

// Where a text would put ink if nothing clipped it, in device pixels of its control at `scale`
// device pixels per pixel: the text drawn in the control's font and alignment into `area` (in the
// control's coordinates) on a canvas with room all round, as the window paints it at that scale.
QRect unclippedInk(const QWidget& control, const QString& text, const QRect& area, int alignment,
                   int scale = 1)
{
    const int room = 2 * QFontMetrics(control.font()).height();
    QImage canvas((control.size() + QSize(2 * room, 2 * room)) * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(control.font());
    painter.setPen(Qt::black);
    painter.drawText(area.translated(room, room), alignment, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x - room * scale, y - room * scale, 1, 1);
    return ink;
}

QRect unclippedInk(const QLabel& label, int scale = 1)
{
    return unclippedInk(label, label.text(), label.contentsRect(), int(label.alignment()), scale);
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// The installed face a layout's face resolves to: the spoken language's own face where it has
// one (the tests' machine has them installed), else the design face's substitute.
QString substituteOf(const QString& face)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& own : platform::languageFaces(platform::spokenLanguage()).faces)
        if (installed.contains(own))
            return own;
    if (face == QString::fromUtf8(platform::JapaneseGothic))
        return QStringLiteral("IPAPGothic");
    if (face == QString::fromUtf8(platform::Arial))
        return QStringLiteral("Liberation Sans");
    return face;
}

// The faces Qt draws `font`'s characters in, in its order.
QList<QRawFont> facesOf(const QFont& font)
{
    QList<QRawFont> faces;
    for (const QString& family : font.families()) {
        QFont one = font;
        one.setFamilies({family});
        faces.append(QRawFont::fromFont(one));
    }
    return faces;
}

struct Text {
    QWidget* widget;
    QString text;
};

// Every text a player reads in the window: labels (frame captions among them) and buttons.
QList<Text> textsOf(QWidget& window)
{
    QList<Text> texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts.append({label, label->text()});
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible())
            texts.append({button, button->text()});
    return texts;
}

QString where(const Text& t)
{
    return t.widget->objectName() + " \"" + t.text + "\"";
}

} // namespace

class LookTextsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { PlayerName = {QStringLiteral("山田"), QStringLiteral("Bob")}; }

    void everyCharacterHasARealGlyph_data() { look::addWindowRows(); }
    void everyCharacterHasARealGlyph()
    {
        QFETCH(QString, window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        const QList<Text> texts = textsOf(form);
        QVERIFY(texts.size() >= 2);
        for (const Text& t : texts) {
            const QFont font = t.widget->font();
            QCOMPARE(QFontInfo(font).family(), substituteOf(font.family()));
            const QList<QRawFont> faces = facesOf(font);
            const QImage missing = glyph(font, QString::fromUcs4(&NoSuchCharacter, 1));
            // A face whose missing glyph is blank draws a missing character as nothing: the ink
            // of each character tells that, the comparison the box of the others.
            for (QChar c : t.text) {
                if (c.isSpace())
                    continue;
                const QString at = where(t) + " at " + c;
                QVERIFY2(
                    std::any_of(faces.begin(), faces.end(),
                                [c](const QRawFont& face) { return face.supportsCharacter(c); }),
                    qPrintable(at + ": not in " + font.families().join(", ")));
                const QImage drawn = glyph(font, c);
                QVERIFY2(hasInk(drawn) && drawn != missing,
                         qPrintable(at + ": drawn as a missing glyph"));
            }
            // And that is what reaches the screen, once the window has painted its latest state.
            QTRY_VERIFY2(onScreen(*t.widget) == drawnByWindow(*t.widget), qPrintable(where(t)));
        }
    }

    // A label holds its text's width and every pixel of its ink at the scale it is shown at; a
    // self-sizing one is as wide as its text and stays clear of the window's edge and of the
    // controls beside it; a button's text fits inside the button's frame, also drawn at twice the
    // size.
    void textsFitTheirControls_data() { look::addWindowRows(); }
    void textsFitTheirControls()
    {
        QFETCH(QString, window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        for (const Text& t : textsOf(form))
            checkFits(t);
    }

    // The texts the board shows later in the game fit the controls that show them: the status
    // line's three messages, with the longest prize and with the names typed, and Stop.
    void laterTextsFitTheirControls()
    {
        Program program;
        platform::Form& form = look::openWindow(program, QStringLiteral("MainForm"));
        const auto& c = program.mainForm->controls();
        auto& status = c.get<Label>("Status");
        const QString prize = QStringLiteral(" 5000");
        for (const QString& text :
             {platform::translateWithPlace("Board", "おめでとうございます！ %1 ポイント獲得です！",
                                           prize),
              QCoreApplication::translate("Board", "残念でした。"),
              platform::translateWithPlace("Board", "%1 さんの番です.", PlayerName[0]),
              platform::translateWithPlace("Board", "%1 さんの番です.", PlayerName[1])}) {
            status.setCaption(text);
            checkFits({&status, text});
        }
        auto& button = c.get<CommandButton>("StartStopButton", 0);
        button.setCaption(QCoreApplication::translate("Board", "Stop"));
        checkFits({&button, button.text()});
        QVERIFY(form.isVisible());
    }

    // The statistics window's figures after ten thousand turns of each player, an unlucky one
    // and a lucky one: the widest numbers of a long game fit their columns too.
    void statisticsFiguresFitAfterALongGame()
    {
        TurnStatistics figures;
        for (int i = 0; i < 20000; ++i)
            figures.record(i % 2, i % 2 == 0 ? 0 : (i % 12 == 1 ? 5000 : 1000));
        Statistics window(figures);
        window.Load();
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<Text> texts = textsOf(window);
        QVERIFY(texts.size() > 50);
        for (const Text& t : texts)
            checkFits(t);
    }

    // A self-sizing label keeps the letters that fall below the line (g, j, ą) and those that
    // rise above it (Ć) inside, whatever the language: a translation is never bent around them.
    void selfSizingLabelHoldsLettersBelowAndAboveTheLine()
    {
        QWidget window;
        window.resize(400, 100);
        platform::Label label(&window, true);
        label.setFont(platform::makeFont({platform::JapaneseGothic, 9.75}));
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop); // as the layouts place a label's line
        label.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString& text : {QStringLiteral("gjpqy"), QStringLiteral("Ćwiczę grę ją"),
                                    QStringLiteral("ジョッキー gj")}) {
            label.setCaption(text);
            checkFits({&label, text});
        }
    }

    // The long run's figures after a million kept turns with the game's odds fit their columns,
    // and what is said of the keeping fits its two lines.
    void statisticsLongRunFitsAfterAMillionTurns()
    {
        TurnHistory history(std::nullopt);
        history.startGame(QDateTime::currentDateTimeUtc(), PlayerName[0], PlayerName[1]);
        for (int i = 0; i < 1000000; ++i)
            history.record({QDateTime::currentDateTimeUtc(),
                            i % 2,
                            PlayerName[static_cast<std::size_t>(i % 2)],
                            {1, 2},
                            i % 36 == 0   ? 5000
                            : i % 36 <= 5 ? 1000
                                          : 0,
                            0});
        TurnStatistics figures;
        Statistics window(figures, &history);
        window.Load();
        window.showLongRun(true);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<Text> texts = textsOf(window);
        QVERIFY(texts.size() > 50);
        for (const Text& t : texts)
            checkFits(t);
        QVERIFY(!window.controls().get<platform::Label>("HistoryState").Caption().isEmpty());
    }

private:
    static void checkFits(const Text& t)
    {
        const int advance = QFontMetrics(t.widget->font()).horizontalAdvance(t.text);
        const auto inkOutside = [&](const QRect& ink, const QRect& room, int scale) {
            return qPrintable(
                QStringLiteral("%1 at %2x: ink from (%3, %4) to (%5, %6) in (%7, %8) to (%9, %10)")
                    .arg(where(t))
                    .arg(scale)
                    .arg(ink.left())
                    .arg(ink.top())
                    .arg(ink.right())
                    .arg(ink.bottom())
                    .arg(room.left())
                    .arg(room.top())
                    .arg(room.right())
                    .arg(room.bottom()));
        };
        if (auto* button = qobject_cast<QPushButton*>(t.widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(advance <= room.width(),
                     qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                    .arg(where(t))
                                    .arg(advance)
                                    .arg(room.width())));
            const QRect ink =
                unclippedInk(*button, t.text, room, Qt::AlignCenter | Qt::TextShowMnemonic, 2);
            const QRect roomAtTwice(room.topLeft() * 2, room.size() * 2);
            QVERIFY2(roomAtTwice.contains(ink), inkOutside(ink, roomAtTwice, 2));
            return;
        }
        auto* label = qobject_cast<QLabel*>(t.widget);
        if (label->wordWrap()) { // fits where its lines fit its height
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(where(t) + QStringLiteral(": too many lines")));
            return;
        }
        QVERIFY2(advance <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                .arg(where(t))
                                .arg(advance)
                                .arg(label->contentsRect().width())));
        // A label places its line for the scale it is shown at, so it is measured at that scale
        // alone; the suite runs this test at 1x and at 2x.
        const int scale = qRound(label->devicePixelRatioF());
        const QRect ink = unclippedInk(*label, scale);
        const QRect room(QPoint(0, 0), label->size() * scale);
        QVERIFY2(room.contains(ink), inkOutside(ink, room, scale));
        auto* own = qobject_cast<Label*>(label);
        if (!own || own->sizePolicy().horizontalPolicy() != QSizePolicy::Fixed)
            return;
        QCOMPARE(label->width(), advance);
        QWidget* container = label->parentWidget();
        QVERIFY2(container->rect().contains(label->geometry()),
                 qPrintable(where(t) + QStringLiteral(": runs out of its window")));
        for (QWidget* other : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(other == label || !other->isVisible() ||
                         !other->geometry().intersects(label->geometry()),
                     qPrintable(where(t) + QStringLiteral(": runs into ") + other->objectName()));
    }
};

KORVELLO_TEST_MAIN(LookTextsTest)
#include "test_look_texts.moc"
