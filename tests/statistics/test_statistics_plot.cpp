#include <QtTest>
class P : public QObject {
    Q_OBJECT
};
QTEST_MAIN(P)
#include "test_statistics_plot.moc"
