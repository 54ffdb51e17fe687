#include "platform/controls/MessageBox.h"

#include "platform/window/PropertyReading.h"

#include <cstdio>
#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <utility>

namespace platform {
namespace {

// Qt sizes a message box to the screen's work area and keeps it within it, and any client can set
// the work area: one that leaves no room gives the box no size, and Qt hides it at once (the game
// would wait for an answer no one can give). Such a work area is taken as none: the box gets the
// size its contents ask and stands over its window within the whole screen.
class MessageBoxWithinScreen : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Sized before it is shown: Qt would otherwise size a window to the work area as it shows it.
    void setVisible(bool visible) override
    {
        if (visible && !roomInWorkArea())
            setFixedSize(layout()->totalSizeHint().boundedTo(screen()->geometry().size()));
        QMessageBox::setVisible(visible);
    }

protected:
    // QMessageBox sizes itself anew at every layout request, to the work area.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && !roomInWorkArea())
            return QDialog::event(event);
        return QMessageBox::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        if (roomInWorkArea()) {
            QMessageBox::showEvent(event);
            return;
        }
        static bool said = false;
        if (!std::exchange(said, true))
            std::fprintf(stderr, "korvello: the desktop's work area (_NET_WORKAREA) leaves no "
                                 "room on the screen; taken as none\n");
        const QRect whole = screen()->geometry();
        const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        QRect place(QPoint(), frameGeometry().size());
        place.moveCenter(over ? over->frameGeometry().center() : whole.center());
        place.moveLeft(qBound(whole.left(), place.left(), whole.right() + 1 - place.width()));
        place.moveTop(qBound(whole.top(), place.top(), whole.bottom() + 1 - place.height()));
        move(place.topLeft());
        // What QMessageBox's own does but its sizing to the work area: it tells a screen reader
        // that an alert shows.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        QDialog::showEvent(event);
    }

private:
    bool roomInWorkArea() const
    {
        const QScreen* shownOn = screen();
        if (!shownOn)
            return true;
        const QRect whole = shownOn->geometry(), work = shownOn->availableGeometry();
        return workAreaUsable(work.width(), work.height(), whole.width(), whole.height());
    }
};

QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MessageBoxWithinScreen box(iconOf(style), title, prompt, QMessageBox::NoButton,
                               QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A screen reader reads the question with the box, as it reads a dialog's text: a screen
    // reader that reads an alert's labels only where they have a few words (Orca 48) would
    // otherwise leave a short question unsaid.
    box.setAccessibleDescription(prompt);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    // Named rather than found as the box shows, which a box shown within the screen skips.
    box.setEscapeButton(box.addButton(QMessageBox::No));
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? vbYes : vbNo;
}

} // namespace platform
