// A window manager's word on a frame, and its frame window around a window, as the program reads
// them: only what can be a frame is one; anything else, from a manager or any client that wrote
// it, is none.

#include "platform/window/FrameReading.h"

#include <QtTest>
#include <vector>

using platform::FrameSides;
using platform::MaxFrameSide;
using platform::RootBox;

// QTest::addColumn and QFETCH carry these types through Qt's meta-type system, so each is declared
// here, at global scope, before the tables use it.
Q_DECLARE_METATYPE(std::vector<std::uint32_t>)
Q_DECLARE_METATYPE(std::optional<FrameSides>)
Q_DECLARE_METATYPE(RootBox)

namespace {
// Typed as the column is: a row's value must have exactly its column's type, which a bare
// std::nullopt would not.
const std::optional<FrameSides> None;
}

class FrameReadingTest : public QObject {
    Q_OBJECT
private slots:
    void fromExtents_data()
    {
        QTest::addColumn<std::vector<std::uint32_t>>("items");
        QTest::addColumn<std::optional<FrameSides>>("frame");
        // Left, right, top, bottom as stated; the frame's sides as left, top, right, bottom.
        QTest::newRow("a title bar and borders")
            << std::vector<std::uint32_t>{5, 5, 29, 5} << std::optional(FrameSides{5, 29, 5, 5});
        // Four zeros are an answer, a frame without sides, and must stay distinct from None.
        QTest::newRow("no frame") << std::vector<std::uint32_t>{0, 0, 0, 0}
                                  << std::optional(FrameSides{});
        // The limit itself still counts as a frame. The other sides all differ, so a mix-up of
        // right and top in the reordering would show.
        QTest::newRow("the widest side possible")
            << std::vector<std::uint32_t>{1, 2, std::uint32_t(MaxFrameSide), 3}
            << std::optional(FrameSides{1, MaxFrameSide, 2, 3});
        QTest::newRow("a side wider than any frame")
            << std::vector<std::uint32_t>{0, 0, 100000, 0} << None;
        // Taken as a signed number this is -1, which a check against the upper limit alone would
        // let through.
        QTest::newRow("a side below zero, as 32 bits")
            << std::vector<std::uint32_t>{0xffffffffu, 0, 20, 0} << None;
        QTest::newRow("three items") << std::vector<std::uint32_t>{1, 1, 20} << None;
        QTest::newRow("five items") << std::vector<std::uint32_t>{1, 1, 20, 1, 1} << None;
        // An empty vector's data() may be null, so the count has to settle the matter before an
        // item is read.
        QTest::newRow("none") << std::vector<std::uint32_t>{} << None;
    }
    void fromExtents()
    {
        QFETCH(std::vector<std::uint32_t>, items);
        QFETCH(std::optional<FrameSides>, frame);
        QCOMPARE(platform::frameFromExtents(items.data(), items.size()), frame);
    }

    void around_data()
    {
        QTest::addColumn<RootBox>("frame");
        QTest::addColumn<RootBox>("client");
        QTest::addColumn<std::optional<FrameSides>>("sides");
        const RootBox client{202, 168, 300, 200};
        // Boxes are x, y, width, height. Left is 202 - 200 = 2, top 168 - 150 = 18, right 304 - 2
        // - 300 = 2 and bottom 220 - 18 - 200 = 2.
        QTest::newRow("i3's title bar and borders")
            << RootBox{200, 150, 304, 220} << client << std::optional(FrameSides{2, 18, 2, 2});
        QTest::newRow("a frame window of the client's size")
            << client << client << std::optional(FrameSides{});
        // The left side would come to 202 - 600 = -398.
        QTest::newRow("the client beside its frame")
            << RootBox{600, 150, 304, 220} << client << None;
        // The corners coincide, so left and top are 0; only the right (100 - 300 = -200) and the
        // bottom (-100) rule it out.
        QTest::newRow("a frame smaller than the client")
            << RootBox{202, 168, 100, 100} << client << None;
        // The client lies well inside, so no side is negative; the size alone (left would be
        // 100202) refuses it.
        QTest::newRow("a frame far larger than any")
            << RootBox{-100000, -100000, 300000, 300000} << client << None;
        QTest::newRow("a frame of no size") << RootBox{200, 150, 0, 0} << client << None;
    }
    void around()
    {
        QFETCH(RootBox, frame);
        QFETCH(RootBox, client);
        QFETCH(std::optional<FrameSides>, sides);
        QCOMPARE(platform::frameAround(frame, client), sides);
    }
};

QTEST_GUILESS_MAIN(FrameReadingTest)
#include "test_frame_reading.moc"
