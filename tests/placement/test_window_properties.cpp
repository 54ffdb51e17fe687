// What other clients write where the program reads it, as the program reads it: a property of
// another type, size or length than asked is none; the manager's check window only where the root
// and the window itself name it; a WM_STATE only of a state the ICCCM has; a start-up id only
// where it can be one.

#include "platform/window/PropertyReading.h"

#include <QtTest>
#include <vector>

using namespace platform;

using Items = std::vector<std::uint32_t>;
// QtTest passes table values through QMetaType, so column types of the program's own are declared
// before a table uses them.
Q_DECLARE_METATYPE(Items)
Q_DECLARE_METATYPE(PropertyFit)
Q_DECLARE_METATYPE(std::optional<WmState>)

namespace {
// Types as the X server numbers them.
constexpr std::uint32_t Cardinal = 6, String = 31, Window = 33;
} // namespace

// QtTest runs each test slot once per row of the slot with the same name plus _data. The functions
// under test get plain numbers and strings, so no X server is asked.
class WindowPropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void fit_data()
    {
        // Rows must stream their values in the order and exact types of these columns, hence 0u
        // and 4u: QtTest stops the run on a mismatch.
        QTest::addColumn<std::uint32_t>("type");
        QTest::addColumn<int>("format");
        QTest::addColumn<std::uint32_t>("bytesAfter");
        QTest::addColumn<std::uint32_t>("units");
        QTest::addColumn<std::uint32_t>("asked"); // the type asked, of 32-bit items, 4 at most
        QTest::addColumn<PropertyFit>("fit");
        QTest::newRow("as asked") << Cardinal << 32 << 0u << 4u << Cardinal << PropertyFit::Fits;
        // The 4 asked for is an upper limit, not an exact count, so one item fits.
        QTest::newRow("fewer items") << Cardinal << 32 << 0u << 1u << Cardinal << PropertyFit::Fits;
        QTest::newRow("any type") << String << 32 << 0u << 4u << AnyPropertyType
                                  << PropertyFit::Fits;
        // Type 0 differs from Cardinal too, yet the answer is Absent: absence is told before a
        // wrong type.
        QTest::newRow("not set") << 0u << 0 << 0u << 0u << Cardinal << PropertyFit::Absent;
        // Type, format and length are all wrong here (8-bit, 5 units against 4); the type is the
        // one reported.
        QTest::newRow("a string for a window")
            << String << 8 << 0u << 5u << Window << PropertyFit::OtherType;
        QTest::newRow("8-bit items") << Cardinal << 8 << 0u << 4u << Cardinal
                                     << PropertyFit::OtherFormat;
        QTest::newRow("16-bit items") << Cardinal << 16 << 0u << 4u << Cardinal
                                      << PropertyFit::OtherFormat;
        QTest::newRow("an item too many") << Cardinal << 32 << 0u << 5u << Cardinal
                                          << PropertyFit::TooLong;
        // The 4 units read are within the limit, but 196000 bytes remain behind them, so the
        // beginning of a longer property is not taken for the whole.
        QTest::newRow("more left unread") << Cardinal << 32 << 196000u << 4u << Cardinal
                                          << PropertyFit::TooLong;
    }
    void fit()
    {
        QFETCH(std::uint32_t, type);
        QFETCH(int, format);
        QFETCH(std::uint32_t, bytesAfter);
        QFETCH(std::uint32_t, units);
        QFETCH(std::uint32_t, asked);
        QFETCH(PropertyFit, fit);
        QCOMPARE(fitOf({type, std::uint8_t(format), bytesAfter, units}, asked, 32, 4), fit);
        // The text is empty for Fits alone, so every other result in the table must have a
        // description. The pointer is dereferenced and must not be null.
        QCOMPARE(*describe(fit) == '\0', fit == PropertyFit::Fits);
    }

    void managerCheck_data()
    {
        QTest::addColumn<PropertyFit>("onRootFit");
        QTest::addColumn<Items>("onRoot");
        QTest::addColumn<Items>("onItself");
        QTest::addColumn<std::uint32_t>("manager");
        QTest::addColumn<bool>("fault");
        QTest::newRow("a manager's") << PropertyFit::Fits << Items{0x400001} << Items{0x400001}
                                     << 0x400001u << false;
        // A missing property is no fault, only no manager.
        QTest::newRow("none named") << PropertyFit::Absent << Items{} << Items{} << 0u << false;
        QTest::newRow("naming a window that is gone")
            << PropertyFit::Fits << Items{0x12345} << Items{} << 0u << true;
        QTest::newRow("naming a window that names another")
            << PropertyFit::Fits << Items{0x12345} << Items{0x400001} << 0u << true;
        // Both values agree, so equality alone would accept them; 0 is no window in X and has to
        // be refused separately.
        QTest::newRow("naming no window, which names itself")
            << PropertyFit::Fits << Items{0} << Items{0} << 0u << true;
        // The items are as empty as in the row for none named; only the fit makes this a fault.
        QTest::newRow("set as a string") << PropertyFit::OtherType << Items{} << Items{} << 0u
                                         << true;
        QTest::newRow("two windows") << PropertyFit::TooLong << Items{} << Items{} << 0u << true;
    }
    void managerCheck()
    {
        QFETCH(PropertyFit, onRootFit);
        QFETCH(Items, onRoot);
        QFETCH(Items, onItself);
        QFETCH(std::uint32_t, manager);
        QFETCH(bool, fault);
        const ManagerCheck check = managerCheckFrom(onRootFit, onRoot, onItself);
        QCOMPARE(check.window, manager);
        QCOMPARE(check.fault != nullptr, fault);
    }

    void wmState_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<std::optional<WmState>>("state");
        // The second item is the icon window, 0 for none; it has no say in the state.
        QTest::newRow("normal, with its icon") << Items{1, 0} << std::optional(WmState::Normal);
        QTest::newRow("iconic") << Items{3, 0} << std::optional(WmState::Iconic);
        QTest::newRow("withdrawn") << Items{0, 0} << std::optional(WmState::Withdrawn);
        QTest::newRow("the state alone") << Items{1} << std::optional(WmState::Normal);
        QTest::newRow("none") << Items{} << std::optional<WmState>();
        // ICCCM defines 0, 1 and 3, so a plain range check from 0 to 3 would wrongly let this
        // through.
        QTest::newRow("the unused 2") << Items{2, 0} << std::optional<WmState>();
        QTest::newRow("a state no one has") << Items{0xffffffffu, 0} << std::optional<WmState>();
    }
    void wmState()
    {
        QFETCH(Items, items);
        QFETCH(std::optional<WmState>, state);
        QCOMPARE(wmStateFrom(items), state);
    }

    // The work area as Qt keeps it, within a screen of 1280 x 1024.
    void workArea_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("usable");
        QTest::newRow("the whole screen") << QSize(1280, 1024) << true;
        QTest::newRow("less a panel") << QSize(1280, 992) << true;
        // Exactly half of each side still counts: 640 of 1280 and 512 of 1024.
        QTest::newRow("half of it") << QSize(640, 512) << true;
        // One pixel under the 512 limit fails, although the width is full: each side is judged by
        // itself.
        QTest::newRow("under half its height") << QSize(1280, 511) << false;
        QTest::newRow("empty") << QSize(0, 0) << false;
        QTest::newRow("a pixel") << QSize(1, 1) << false;
        QTest::newRow("below zero") << QSize(-100, -100) << false;
        QTest::newRow("larger than the screen") << QSize(100000, 100000) << false;
    }
    void workArea()
    {
        QFETCH(QSize, area);
        QFETCH(bool, usable);
        QCOMPARE(workAreaUsable(area.width(), area.height(), 1280, 1024), usable);
    }

    void startupId_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("usable");
        QTest::newRow("a launcher's") << QByteArray("gnome-shell-1234-host-korvello-0_TIME42")
                                      << true;
        // An empty id is no fault.
        QTest::newRow("none") << QByteArray() << true;
        // Bytes above 0x7f pass, so a check for control characters must not see them as negative
        // chars below the space.
        QTest::newRow("UTF-8") << QByteArray("起動-1_TIME7") << true;
        // The limit is 512 bytes, not characters, and 512 itself is allowed.
        QTest::newRow("the longest") << QByteArray(512, 'a') << true;
        QTest::newRow("a byte too long") << QByteArray(513, 'a') << false;
        QTest::newRow("200 kB") << QByteArray(200 * 1024, 'a') << false;
        QTest::newRow("a tab") << QByteArray("id\t1") << false;
        QTest::newRow("a line break") << QByteArray("id\n1") << false;
        // Printed to a terminal, this sequence would clear the screen.
        QTest::newRow("an escape") << QByteArray("id\x1b[2J") << false;
    }
    void startupId()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, usable);
        // A null result means no fault, hence usable. The view borrows the bytes of id, which
        // outlives the call.
        QCOMPARE(startupIdFault(std::string_view(id.constData(), std::size_t(id.size()))) ==
                     nullptr,
                 usable);
    }
};

// This main makes a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(WindowPropertiesTest)
#include "test_window_properties.moc"
