// The texts of the four windows as the X server shows them: drawn in the substitute faces with
// real glyphs (no missing-glyph boxes), and whole inside their controls.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "support/TestMain.h"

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

QImage onScreen(QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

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

// Where the label's text would put ink if nothing clipped it, in the label's coordinates: the
// text drawn as the label sets it (its font, its alignment, its contents rectangle) on a canvas
// with room all round.
QRect unclippedInk(const QLabel& label)
{
    const int room = 2 * QFontMetrics(label.font()).height();
    QImage canvas(label.size() + QSize(2 * room, 2 * room), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    painter.drawText(label.contentsRect().translated(room, room), int(label.alignment()), label.text());
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x - room, y - room, 1, 1);
    return ink;
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// The installed face a layout's face resolves to.
QString substituteOf(const QString& face)
{
    if (face == QString::fromUtf8(platform::JapaneseGothic))
        return QStringLiteral("IPAPGothic");
    if (face == QString::fromUtf8(platform::Arial))
        return QStringLiteral("Liberation Sans");
    return face;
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

QString where(const Text& t) { return t.widget->objectName() + " \"" + t.text + "\""; }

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
            const QRawFont face = QRawFont::fromFont(font);
            const QImage missing = glyph(font, QString::fromUcs4(&NoSuchCharacter, 1));
            QVERIFY(hasInk(missing)); // else the comparison below would tell nothing
            for (QChar c : t.text) {
                if (c.isSpace())
                    continue;
                const QString at = where(t) + " at " + c;
                QVERIFY2(face.supportsCharacter(c), qPrintable(at + ": not in " + face.familyName()));
                const QImage drawn = glyph(font, c);
                QVERIFY2(hasInk(drawn) && drawn != missing, qPrintable(at + ": drawn as a missing glyph"));
            }
            // And that is what reaches the screen, once the window has painted its latest state.
            QTRY_VERIFY2(onScreen(*t.widget) == drawnByWindow(*t.widget), qPrintable(where(t)));
        }
    }

    // A label holds its text's width and every pixel of its ink, and a self-sizing one is as wide
    // as its text; a button's text fits inside the button's frame.
    void textsFitTheirControls_data() { look::addWindowRows(); }
    void textsFitTheirControls()
    {
        QFETCH(QString, window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        for (const Text& t : textsOf(form)) {
            const int advance = QFontMetrics(t.widget->font()).horizontalAdvance(t.text);
            if (auto* button = qobject_cast<QPushButton*>(t.widget)) {
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect room =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                QVERIFY2(advance <= room.width(),
                         qPrintable(QStringLiteral("%1: %2 px of text in %3 px").arg(where(t)).arg(advance).arg(room.width())));
                continue;
            }
            auto* label = qobject_cast<QLabel*>(t.widget);
            QVERIFY2(advance <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 px of text in %3 px").arg(where(t)).arg(advance).arg(label->contentsRect().width())));
            const QRect ink = unclippedInk(*label);
            QVERIFY2(label->rect().contains(ink),
                     qPrintable(QStringLiteral("%1: ink from (%2, %3) to (%4, %5) in %6 x %7")
                                    .arg(where(t)).arg(ink.left()).arg(ink.top()).arg(ink.right())
                                    .arg(ink.bottom()).arg(label->width()).arg(label->height())));
            if (auto* own = qobject_cast<Label*>(label); own && own->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
                QCOMPARE(label->width(), advance);
        }
    }
};

KORVELLO_TEST_MAIN(LookTextsTest)
#include "test_look_texts.moc"
