#include "platform/accessibility/Accessibility.h"

#include "platform/accessibility/QtInternals.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Form.h"
#include "platform/controls/Plot.h"

#include <deque>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QPointer>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr const char* DialogTextProperty = "korvelloDialogText";

// A form: a top-level window (AT-SPI frame), or a dialog whose description is its text.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, window->property(DialogTextProperty).isValid()
                                        ? QAccessible::Dialog
                                        : QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->windowTitle();
        case QAccessible::Description:
            return widget()->property(DialogTextProperty).toString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.active = widget()->isActiveWindow();
        return s;
    }
};

// A control named by its caption, in a role of its own: a frame groups the controls on it, and a
// line of a dialog's text is a paragraph read with the dialog, not a label of its own.
template <typename Captioned> class CaptionedAccessible : public QAccessibleWidget {
public:
    CaptionedAccessible(Captioned* control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Captioned*>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }
};

// An accessible object of no widget of its own that stands over a widget, inside it for a
// screen reader: it has no children and the widget's place, and is gone with the widget.
class PartOfWidget : public QAccessibleInterface {
public:
    explicit PartOfWidget(QWidget* owner) : owner(owner) {}

    bool isValid() const override { return !owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner ? owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return owner ? QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()) : QRect();
    }

protected:
    QPointer<QWidget> owner;
};

// What a plot shows, in words: a paragraph inside its chart, where a screen reader's review of
// the window finds it.
class TextEquivalentAccessible : public PartOfWidget {
public:
    explicit TextEquivalentAccessible(Plot* plot) : PartOfWidget(plot), plot(plot) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && plot ? plot->textEquivalent() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Paragraph; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !plot || !plot->isVisible();
        return s;
    }

private:
    QPointer<Plot> plot;
};

// A plot: a chart named by its caption, whose words are its one child and not its description.
// A screen reader may take the focus in a window that a key opened without presenting it (Orca 48
// does when it handles the key after the plot got the focus) and read the chart only on a later
// name change, which leaves descriptions out; so the words are announced when the plot gets the
// focus, and as a description they would be heard twice whenever the focus is presented.
class PlotAccessible : public QAccessibleWidget {
public:
    explicit PlotAccessible(Plot* plot)
        : QAccessibleWidget(plot, QAccessible::Chart),
          words(QAccessible::registerAccessibleInterface(new TextEquivalentAccessible(plot)))
    {
    }
    ~PlotAccessible() override { QAccessible::deleteAccessibleInterface(words); }
    PlotAccessible(const PlotAccessible&) = delete;
    PlotAccessible& operator=(const PlotAccessible&) = delete;

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::accessibleInterface(words) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == QAccessible::accessibleInterface(words) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return rect().contains(x, y) ? child(0) : nullptr;
    }

private:
    QAccessible::Id words;
};

// The question of a Yes/No box, which the box gives a screen reader as its description, as a
// dialog gives its text: a paragraph of the box, not a label read again after it.
class MessageTextAccessible : public QAccessibleWidget {
public:
    explicit MessageTextAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Paragraph)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

bool isMessageText(const QString& className, const QWidget* widget)
{
    return className == QLatin1String("QLabel") && qtinternals::isMessageBoxText(*widget);
}

bool inDialog(const QWidget* widget)
{
    return widget->window()->property(DialogTextProperty).isValid();
}

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new WindowAccessible(widget);
    if (className == QLatin1String(Frame::staticMetaObject.className()))
        return new CaptionedAccessible(static_cast<Frame*>(widget), QAccessible::Grouping);
    if (className == QLatin1String(Label::staticMetaObject.className()) && inDialog(widget))
        return new CaptionedAccessible(static_cast<Label*>(widget), QAccessible::Paragraph);
    if (isMessageText(className, widget))
        return new MessageTextAccessible(static_cast<QLabel*>(widget));
    if (className == QLatin1String(Plot::staticMetaObject.className()))
        return new PlotAccessible(static_cast<Plot*>(widget));
    // A screen reader would call a picture box a border, after the frame it is drawn with.
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

// Sends an AT-SPI object event for `face`. The bridge's own events of a changed name carry an
// object where the name belongs, which a screen reader can neither speak nor cache.
void sendObjectEvent(QAccessibleInterface* face, const QString& member, const QString& kind,
                     int detail1, const QVariant& data)
{
    // Not connected while no screen reader runs.
    QDBusConnection bus = qtinternals::bridgeBus();
    if (!face || !bus.isConnected())
        return;
    QDBusMessage event = QDBusMessage::createSignal(
        qtinternals::bridgePathOf(face), QStringLiteral("org.a11y.atspi.Event.Object"), member);
    event << kind << detail1 << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariantMap();
    bus.send(event);
}

// One spoken announcement: a notification that keeps its text for good, so that a screen reader
// that asks about it late (the program may be in a settlement then, answering nothing) still
// reads what was announced, whatever the label shows by then.
class Announcement : public PartOfWidget {
public:
    Announcement(QWidget* source, QString text, QString context)
        : PartOfWidget(source), announced(std::move(text)), context(std::move(context))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return announced;
        case QAccessible::Description:
            return context;
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString announced;
    QString context;
};

// Announcements waiting for the event loop, and the latest ones sent, kept for late questions.
class Announcer {
public:
    // A value (`latestOnly`) is announced once for a burst of changes, with its last text and
    // what it is; other texts are announced each, in order.
    void announce(QWidget& source, const QString& text, bool latestOnly)
    {
        if (latestOnly)
            for (Waiting& w : waiting)
                if (w.latestOnly && w.source == &source) {
                    w.text = text;
                    return;
                }
        waiting.push_back({&source, text, latestOnly});
        if (waiting.size() == 1)
            // Sent once events are processed again: an event that reaches a screen reader while
            // the program answers nothing (a settlement) would be dropped unheard.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { sendWaiting(); }, Qt::QueuedConnection);
    }

private:
    struct Waiting {
        QPointer<QWidget> source;
        QString text;
        bool latestOnly;
    };

    void sendWaiting()
    {
        for (const Waiting& w : std::exchange(waiting, {})) {
            if (!w.source)
                continue;
            const QString context = w.latestOnly ? w.source->accessibleDescription() : QString();
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(
                new Announcement(w.source, w.text, context));
            sendObjectEvent(QAccessible::accessibleInterface(id), QStringLiteral("StateChanged"),
                            QStringLiteral("showing"), 1, 0);
            sent.push_back(id);
        }
        while (sent.size() > Kept) {
            QAccessible::deleteAccessibleInterface(sent.front());
            sent.pop_front();
        }
    }

    static constexpr std::size_t Kept = 16;
    std::vector<Waiting> waiting;
    std::deque<QAccessible::Id> sent;
};

Announcer& announcer()
{
    static Announcer instance;
    return instance;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

void readAsDialog(Form& form, const QString& text)
{
    form.setProperty(DialogTextProperty, text);
    // Made anew on the next question, as a dialog's parts.
    const auto forget = [](QObject* object) {
        if (QAccessible::isActive())
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    };
    forget(&form);
    for (Label* label : form.findChildren<Label*>())
        forget(label);
}

void announceCaptions(Label& label)
{
    QObject::connect(&label, &Label::captionChanged, &label, [&label] {
        if (QAccessible::isActive())
            announcer().announce(label, label.Caption(), false);
    });
}

void announceLatestCaption(Label& label)
{
    QObject::connect(&label, &Label::captionChanged, &label, [&label] {
        if (QAccessible::isActive())
            announcer().announce(label, label.Caption(), true);
    });
}

void readTextEquivalent(Plot& plot)
{
    QObject::connect(&plot, &Plot::textEquivalentChanged, &plot, [&plot] {
        if (!QAccessible::isActive())
            return;
        if (QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&plot))
            sendObjectEvent(chart->child(0), QStringLiteral("PropertyChange"),
                            QStringLiteral("accessible-name"), 0, plot.textEquivalent());
        if (plot.hasFocus())
            announcer().announce(plot, plot.textEquivalent(), true);
    });
    QObject::connect(&plot, &Plot::focusEntered, &plot, [&plot] {
        if (QAccessible::isActive())
            announcer().announce(plot, plot.textEquivalent(), true);
    });
}

void announceNameChanges(CommandButton& button)
{
    QObject::connect(&button, &CommandButton::captionChanged, &button, [&button] {
        if (QAccessible::isActive())
            sendObjectEvent(QAccessible::queryAccessibleInterface(&button),
                            QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                            button.text());
    });
}

} // namespace platform
