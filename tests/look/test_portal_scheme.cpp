// The desktop portal's colour scheme read from its reply: the portal's three values in the forms
// its methods and its signal give them, and every other value, which states no scheme.

#include "platform/controls/PortalScheme.h"

#include <QDBusVariant>
#include <QtTest>

using platform::PortalScheme;
using platform::portalSchemeOf;

// Runs a table of hand-built replies through portalSchemeOf and compares each result with an
// expected optional, so no bus or portal takes part. The accepted rows vary the value and the
// wrapping depth; the rejected ones vary depth, number, type or presence. Registering the optional
// as a metatype lets it travel as a test data column.
Q_DECLARE_METATYPE(std::optional<PortalScheme>)

namespace {
// Each pass wraps the previous result once more: inVariants(1u, 2) is a variant holding a variant
// holding 1u.
QVariant inVariants(QVariant value, int variants)
{
    for (int i = 0; i < variants; ++i)
        value = QVariant::fromValue(QDBusVariant(value));
    return value;
}
} // namespace

class PortalSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void readFromTheReply_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<PortalScheme>>("scheme");
        // An empty optional, distinct from NoPreference, which is a scheme the portal states with
        // 0.
        const std::optional<PortalScheme> none;
        // ReadOne and SettingChanged: the value in one variant; Read: in two.
        QTest::newRow("no preference") << inVariants(0u, 1) << std::optional(PortalScheme::NoPreference);
        QTest::newRow("dark") << inVariants(1u, 1) << std::optional(PortalScheme::Dark);
        QTest::newRow("light") << inVariants(2u, 1) << std::optional(PortalScheme::Light);
        QTest::newRow("dark by Read") << inVariants(1u, 2) << std::optional(PortalScheme::Dark);
        QTest::newRow("dark unwrapped") << QVariant(1u) << std::optional(PortalScheme::Dark);
        // Two wrappers are the most that are accepted, so a valid 1u under three yields none.
        QTest::newRow("three variants deep") << inVariants(1u, 3) << none;
        QTest::newRow("beyond the three values") << inVariants(3u, 1) << none;
        QTest::newRow("the largest uint32") << inVariants(0xFFFFFFFFu, 1) << none;
        // Without the u suffix the literal is a signed int: the number matches dark, and the type
        // alone rules it out.
        QTest::newRow("int32") << inVariants(1, 1) << none;
        QTest::newRow("uint64") << inVariants(QVariant::fromValue(quint64(1)), 1) << none;
        QTest::newRow("byte") << inVariants(QVariant::fromValue(uchar(1)), 1) << none;
        QTest::newRow("double") << inVariants(1.0, 1) << none;
        QTest::newRow("boolean") << inVariants(true, 1) << none;
        QTest::newRow("GNOME's own string") << inVariants(QStringLiteral("prefer-dark"), 1) << none;
        QTest::newRow("digit as text") << inVariants(QStringLiteral("1"), 1) << none;
        QTest::newRow("list") << inVariants(QVariantList{1u}, 1) << none;
        // Here a wrapper exists but holds an invalid QVariant; the next row has no wrapper either.
        QTest::newRow("empty variant") << inVariants(QVariant(), 1) << none;
        QTest::newRow("no value") << QVariant() << none;
    }
    void readFromTheReply()
    {
        QFETCH(QVariant, value);
        QFETCH(std::optional<PortalScheme>, scheme);
        QCOMPARE(portalSchemeOf(value), scheme);
    }
};

QTEST_GUILESS_MAIN(PortalSchemeTest)
#include "test_portal_scheme.moc"
