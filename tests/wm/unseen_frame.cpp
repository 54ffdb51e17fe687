// Under a compositor that draws its title bars where X11 cannot see them (sway's XWayland: no
// frame window, no frame stated), each window stands with its client area centred, and the
// program reads it where it stands, with no frame.

#include "app/Module.h"
#include "look/OpenWindow.h"
#include "support/TestMain.h"
#include "wm/XClient.h"

#include <QScreen>
#include <QtTest>

using namespace xclient;
using platform::x11::idOf;

class UnseenFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(connection(), "the test needs the xcb platform"); }
    void init() { PlayerName = {QStringLiteral("Ann"), QStringLiteral("Ben")}; }

    void clientAreaCentred_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"StartUp", "Orientation", "MainForm"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void clientAreaCentred()
    {
        QFETCH(QString, window);
        Program program;
        platform::Form& form = look::openWindow(program, window);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const auto centred = [&] {
            const std::optional<QRect> client = clientOnRoot(idOf(form));
            return client && std::abs(client->x() - (screen.width() - client->width()) / 2.0) <= 1 &&
                   std::abs(client->y() - (screen.height() - client->height()) / 2.0) <= 1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            centred(), qPrintable(describe(clientOnRoot(idOf(form)).value_or(QRect()))),
            support::hangBoundMs(10000));
        QCOMPARE(parentOf(idOf(form)), root());
        QVERIFY(frameExtents(idOf(form)).empty());
        // The place and size the program reads are those of the client area.
        const QRect client = *clientOnRoot(idOf(form));
        QTRY_COMPARE(form.Left(), client.x() * 15.0);
        QTRY_COMPARE(form.Top(), client.y() * 15.0);
        QCOMPARE(form.Width(), client.width() * 15.0);
        QCOMPARE(form.Height(), client.height() * 15.0);
    }
};

KORVELLO_TEST_MAIN(UnseenFrameTest)
#include "unseen_frame.moc"
