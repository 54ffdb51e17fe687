// The history of turns as it is on disk: turns recorded and read back, the long run loaded from
// them, the files it finds at start (none, empty, no database, truncated, older, newer, a folder,
// a link) and what it makes of each, forgetting, two histories on one file, and a disk that
// stalls; and the data folder taken from the environment.

#include "history/DataFolder.h"
#include "history/HistoryDatabase.h"
#include "history/TurnHistory.h"
#include "support/HangBound.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
using Kind = HistoryState::Kind;
using Why = HistoryState::Why;

// Fixed and in UTC, so the text stored in the database can be compared literally, down to the
// milliseconds.
const QDateTime GameStart =
    QDateTime::fromString(QStringLiteral("2027-01-02T10:00:00.000Z"), Qt::ISODateWithMs);

// Settles every turn at the same instant, 10:00:05.000Z, so queries that need the order of play
// must sort by id and not by time. The score is taken as given and not checked against the prize.
KeptTurn turn(int player, const QString& name, int face0, int face1, std::int64_t score)
{
    // Unequal faces win 0, two ones win 5000 and any other pair wins 1000: (2, 3) gives 0, (1, 1)
    // gives 5000 and (4, 4) gives 1000.
    const std::int64_t prize = face0 != face1 ? 0 : face0 == 1 ? 5000 : 1000;
    return KeptTurn{GameStart.addSecs(5), player, name, {face0, face1}, prize, score};
}

// A connection of the test's own to the database, as another program would read it.
class Reader {
public:
    // Opens without SQLITE_OPEN_CREATE, so a database the history failed to make ends the test
    // program here instead of being created empty. Write access is needed for the lock that
    // stalledDisk() takes.
    explicit Reader(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
        // The history may be writing at the same moment. With the timeout a query waits up to 5 s
        // for a lock instead of failing at once.
        sqlite3_busy_timeout(db, 5000);
    }
    // sqlite3_close() refuses a connection with open statements, which is why rows() finalizes its
    // own before it returns.
    ~Reader() { sqlite3_close(db); }
    // The rows of a query, each as its columns' text joined with '|'.
    QStringList rows(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        QStringList out;
        // A query that cannot be prepared comes back as a single row with SQLite's message, so the
        // failing comparison shows the reason. The statement stays null then and needs no
        // finalizing.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db))};
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList columns;
            // Each text is copied at once because SQLite's pointer is valid only until the next
            // step. A NULL column becomes an empty string, so it looks the same as empty text.
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                columns << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            out << columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(statement);
        return out;
    }
    // A query without rows gives a null string here, not an out-of-range access.
    QString one(const char* sql) const { return rows(sql).value(0); }
    // A transaction begun here stays open between calls, since it belongs to the connection this
    // object holds.
    bool execute(const char* sql) const
    {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db = nullptr;
};

// Creates the file if it is missing and runs all the statements in one call. Closing leaves the
// content in the one file, so contents() can read it directly afterwards.
void makeDatabase(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A missing file or a folder reads as empty bytes, which lets whatItFinds() call this for every
// case without asking what lies at the path.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. A failing QVERIFY here marks the test as failed but returns
// only from this helper; the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs the event loop while it waits, up to the bound. A history that cannot be kept also has to
// report itself loaded, as whatItFinds() waits here in those cases too.
bool loaded(TurnHistory& history)
{
    return QTest::qWaitFor([&] { return history.loaded(); }, support::hangBoundMs(10000));
}

// A history of two turns in one game, written and closed again.
void keepTwoTurns(const QString& folder, const QString& name0, const QString& name1)
{
    // The inner lifetime matters: the history is finished and destroyed on return, so the caller's
    // next one starts from what is on disk.
    TurnHistory history(folder);
    QVERIFY(loaded(history));
    history.startGame(GameStart, name0, name1);
    history.record(turn(0, name0, 2, 2, 10700));
    history.record(turn(1, name1, 3, 4, 9700));
    QVERIFY(history.finish());
}

// What the test puts where the history is kept before the game starts.
enum class Found {
    // The history is given no folder at all, unlike Nothing, where a folder is named but does not
    // exist yet.
    NoDataFolder,
    Nothing,
    // SQLite takes a file of zero bytes as a new database, so this one is used as it is and not
    // set aside.
    EmptyFile,
    NoDatabase,
    Truncated,
    HeaderOnly,
    // A readable database whose version was never set: the history adds its tables to it and must
    // leave the table already there alone.
    VersionZero,
    NewerSchema,
    // Expected to be treated like a newer schema: a version the program does not know, so the file
    // is left untouched.
    NegativeVersion,
    FolderIsAFile,
    DatabaseIsAFolder,
    DatabaseIsALink,
};
} // namespace
// These let the enums be test columns for addColumn and QFETCH. They have to stand outside the
// unnamed namespace, because the macro specializes a Qt template.
Q_DECLARE_METATYPE(Found)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Why)

class TurnHistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the same three turns three ways: in memory as they are recorded, as raw rows through
    // a separate connection, and as loaded by a second history.
    void recordsAndReadsBack()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("korvello"));
        {
            TurnHistory history(folder);
            QVERIFY(loaded(history));
            QCOMPARE(history.state().kind, Kind::Keeping);
            QVERIFY(history.state().sentence().isEmpty());
            history.startGame(GameStart, QStringLiteral("山田"), QStringLiteral("Bob"));
            // Attached after loading and after startGame(), so it counts just the signals of the
            // three records below.
            QSignalSpy changes(&history, &TurnHistory::longRunChanged);
            history.record(turn(0, QStringLiteral("山田"), 1, 1, 14700));
            history.record(turn(1, QStringLiteral("Bob"), 2, 3, 9700));
            history.record(turn(0, QStringLiteral("山田"), 4, 4, 15400));
            // Counted at once, before anything is written.
            QCOMPARE(changes.count(), 3);
            QCOMPARE(history.longRun().everyone().turns.turns, 3);
            // 5000 for the pair of ones and 1000 for the pair of fours.
            QCOMPARE(history.longRun().find(QStringLiteral("山田"))->turns.won, 6000);
            QVERIFY(history.finish());
        }
        Reader db(HistoryDatabase::filePath(folder));
        QCOMPARE(db.one("PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(db.one("PRAGMA user_version"), QStringLiteral("1"));
        // WAL mode is stored in the database file, so a new connection sees what the history
        // chose.
        QCOMPARE(db.one("PRAGMA journal_mode"), QStringLiteral("wal"));
        QCOMPARE(db.rows("SELECT id, started_at, name0, name1 FROM games"),
                 QStringList{QStringLiteral("1|2027-01-02T10:00:00.000Z|山田|Bob")});
        QCOMPARE(db.rows("SELECT game, settled_at, player, name, face0, face1, prize, score_after "
                         "FROM turns ORDER BY id"),
                 (QStringList{QStringLiteral("1|2027-01-02T10:00:05.000Z|0|山田|1|1|5000|14700"),
                              QStringLiteral("1|2027-01-02T10:00:05.000Z|1|Bob|2|3|0|9700"),
                              QStringLiteral("1|2027-01-02T10:00:05.000Z|0|山田|4|4|1000|15400")}));

        TurnHistory again(folder);
        QVERIFY(loaded(again));
        // Kept as a reference across the later record, so the checks at the end also require the
        // long run to be updated in place.
        const LongRun& run = again.longRun();
        QCOMPARE(run.everyone().games, 1);
        QCOMPARE(run.everyone().turns.turns, 3);
        // The prizes come to 6000 and each of the three turns costs 300: 6000 - 900 = 5100. The
        // scores passed in agree: 14700 - 300 + 1000 = 15400.
        QCOMPARE(run.everyone().turns.net(), 5100);
        QCOMPARE(run.find(QStringLiteral("Bob"))->turns.turns, 1);
        QCOMPARE(run.averageNetPerTurn().size(), 3u);
        // This program's turns come on top of the loaded ones, in a game of their own.
        again.startGame(GameStart.addDays(1), QStringLiteral("Bob"), QStringLiteral("山田"));
        again.record(turn(0, QStringLiteral("Bob"), 5, 6, 9700));
        QCOMPARE(run.everyone().games, 2);
        // Bob sat second in the first game and first in this one, so figures go by name and not by
        // seat.
        QCOMPARE(run.find(QStringLiteral("Bob"))->games, 2);
        QCOMPARE(run.everyone().turns.turns, 4);
    }

    // A file is set aside only where its content is not a usable database. Where the version is
    // unknown or the place cannot be written, nothing is moved and the history is not kept.
    void whatItFinds_data()
    {
        QTest::addColumn<Found>("found");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Why>("why");
        QTest::addColumn<bool>("setAside");

        QTest::newRow("no data folder")
            << Found::NoDataFolder << Kind::NotKeeping << Why::NoDataFolder << false;
        QTest::newRow("nothing yet") << Found::Nothing << Kind::Keeping << Why::None << false;
        QTest::newRow("an empty file") << Found::EmptyFile << Kind::Keeping << Why::None << false;
        QTest::newRow("no database") << Found::NoDatabase << Kind::Keeping << Why::None << true;
        QTest::newRow("truncated") << Found::Truncated << Kind::Keeping << Why::None << true;
        QTest::newRow("header only") << Found::HeaderOnly << Kind::Keeping << Why::None << true;
        QTest::newRow("version 0") << Found::VersionZero << Kind::Keeping << Why::None << false;
        QTest::newRow("newer schema")
            << Found::NewerSchema << Kind::NotKeeping << Why::NewerSchema << false;
        QTest::newRow("negative version") << Found::NegativeVersion << Kind::NotKeeping
                                          << Why::NewerSchema << false;
        QTest::newRow("folder is a file")
            << Found::FolderIsAFile << Kind::NotKeeping << Why::CannotWrite << false;
        QTest::newRow("database is a folder")
            << Found::DatabaseIsAFolder << Kind::NotKeeping << Why::CannotWrite << false;
        QTest::newRow("database is a link")
            << Found::DatabaseIsALink << Kind::NotKeeping << Why::CannotWrite << false;
    }
    // Whatever it finds, the game plays on: its turns count in the long run; they are written
    // where it keeps them, and a file it cannot read is set aside unchanged.
    void whatItFinds()
    {
        QFETCH(Found, found);
        QFETCH(Kind, kind);
        QFETCH(Why, why);
        QFETCH(bool, setAside);

        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("korvello"));
        const QString path = HistoryDatabase::filePath(folder);
        const QString outside = home.filePath(QStringLiteral("elsewhere.sqlite3"));
        // Made for the cases that put something inside it; those that need it absent or replaced
        // remove it again below.
        QDir().mkpath(folder);
        switch (found) {
        case Found::NoDataFolder:
        case Found::Nothing:
            QDir(folder).removeRecursively();
            break;
        case Found::EmptyFile:
            writeFile(path, {});
            break;
        case Found::NoDatabase:
            // 45 bytes repeated 90 times make 4050, so the file is long enough for a database
            // header and fails by what it says, not by its length.
            writeFile(path,
                      QByteArray("These are not the turns you are looking for.\n").repeated(90));
            break;
        case Found::Truncated:
        case Found::HeaderOnly: {
            // 3000 rows of 200 random bytes make at least 600,000 bytes, so half the file still
            // holds many pages while others are missing. The version is 1, so it cannot be the
            // version that gets the file refused.
            makeDatabase(path, "CREATE TABLE padding (x); PRAGMA user_version = 1;"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 3000) INSERT INTO padding SELECT randomblob(200) FROM n");
            const QByteArray whole = contents(path);
            // 100 bytes is the length of SQLite's file header: the file introduces itself as a
            // database but has no content behind it.
            writeFile(path, whole.left(found == Found::Truncated ? whole.size() / 2 : 100));
            break;
        }
        case Found::VersionZero:
            makeDatabase(path, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('kept')");
            break;
        case Found::NewerSchema:
            makeDatabase(path, "CREATE TABLE games (id, what); PRAGMA user_version = 2");
            break;
        case Found::NegativeVersion:
            makeDatabase(path, "CREATE TABLE games (id); PRAGMA user_version = -1");
            break;
        case Found::FolderIsAFile:
            QDir(folder).removeRecursively();
            writeFile(folder, "a file where the folder should be");
            break;
        case Found::DatabaseIsAFolder:
            QDir().mkpath(path);
            break;
        case Found::DatabaseIsALink:
            writeFile(outside, "not ours");
            QVERIFY(QFile::link(outside, path));
            break;
        }
        // Taken before the history touches the path, for comparison with the set-aside file or the
        // file left in place.
        const QByteArray before = contents(path);

        TurnHistory history(found == Found::NoDataFolder ? std::nullopt
                                                         : std::optional<QString>(folder));
        QVERIFY(loaded(history));
        QCOMPARE(history.state().kind, kind);
        QCOMPARE(history.state().why, why);
        QCOMPARE(!history.state().setAsideAs.isEmpty(), setAside);
        // Both texts are empty only when there is nothing to tell. A file set aside gives a
        // sentence even though the history is being kept.
        QCOMPARE(history.state().sentence().isEmpty(), kind == Kind::Keeping && !setAside);
        QCOMPARE(history.state().errorLine().isEmpty(), kind == Kind::Keeping && !setAside);
        history.startGame(GameStart, QStringLiteral("Ann"), QStringLiteral("Bob"));
        history.record(turn(0, QStringLiteral("Ann"), 2, 2, 10700));
        history.record(turn(1, QStringLiteral("Bob"), 3, 4, 9700));
        QCOMPARE(history.longRun().everyone().turns.turns, 2);
        // Succeeds also where nothing is kept, since no turn is then waiting to be written.
        QVERIFY(history.finish());

        if (setAside) {
            const QString aside = history.state().setAsideAs;
            QVERIFY2(aside.startsWith(path + QStringLiteral(".unreadable-")), qPrintable(aside));
            QCOMPARE(contents(aside), before);
            QVERIFY(history.state().sentence().contains(aside));
        }
        switch (found) {
        case Found::NoDataFolder:
            QVERIFY(!QFile::exists(folder));
            break;
        case Found::NewerSchema:
        case Found::NegativeVersion:
            QCOMPARE(contents(path), before);
            QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
            // The exact listing also rules out a -shm file or a set-aside copy beside the
            // database.
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{TurnHistory::FileName});
            break;
        case Found::DatabaseIsALink:
            // The link must not be followed: writing through it would change a file outside the
            // data folder.
            QCOMPARE(contents(outside), QByteArray("not ours"));
            break;
        case Found::FolderIsAFile:
        case Found::DatabaseIsAFolder:
            break;
        // The cases in which the history is kept. After a file was set aside, a fresh database
        // stands under the original name and holds just the two new turns.
        default: {
            Reader db(path);
            QCOMPARE(db.one("PRAGMA integrity_check"), QStringLiteral("ok"));
            QCOMPARE(db.one("PRAGMA user_version"), QStringLiteral("1"));
            QCOMPARE(db.rows("SELECT name, prize FROM turns ORDER BY id"),
                     (QStringList{QStringLiteral("Ann|1000"), QStringLiteral("Bob|0")}));
            if (found == Found::VersionZero)
                QCOMPARE(db.one("SELECT text FROM notes"), QStringLiteral("kept"));
        }
        }
    }

    void forgetting()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("korvello"));
        keepTwoTurns(folder, QStringLiteral("Ann"), QStringLiteral("Bob"));
        {
            TurnHistory history(folder);
            QVERIFY(loaded(history));
            QCOMPARE(history.longRun().everyone().turns.turns, 2);
            history.startGame(GameStart, QStringLiteral("Cy"), QStringLiteral("Di"));
            history.record(turn(0, QStringLiteral("Cy"), 1, 1, 14700));
            // Called in the middle of a game, with a turn of that game already recorded. The game
            // goes on without another startGame() and counts as one again with its next turn.
            history.forget();
            QVERIFY(history.longRun().empty());
            history.record(turn(1, QStringLiteral("Di"), 6, 6, 10700));
            QCOMPARE(history.longRun().everyone().turns.turns, 1);
            QCOMPARE(history.longRun().everyone().games, 1);
            QVERIFY(history.finish());
        }
        Reader db(HistoryDatabase::filePath(folder));
        QCOMPARE(db.one("PRAGMA integrity_check"), QStringLiteral("ok"));
        // Cy's 5000 is gone with the older game, yet the row of the running game still names both
        // players.
        QCOMPARE(db.rows("SELECT games.name0, games.name1, turns.name, turns.prize FROM turns "
                         "JOIN games ON games.id = turns.game"),
                 QStringList{QStringLiteral("Cy|Di|Di|1000")});
        QCOMPARE(db.one("SELECT count(*) FROM games"), QStringLiteral("1"));
        TurnHistory again(folder);
        QVERIFY(loaded(again));
        QCOMPARE(again.longRun().everyone().turns.turns, 1);
        // The name has no turns left, so find() gives a null pointer.
        QVERIFY(!again.longRun().find(QStringLiteral("Ann")));
    }

    // Two programs on one file, their turns interleaved: each keeps every one, and neither game
    // takes the other's; a forget in one leaves the other's later turns in its own game.
    void twoHistoriesAtOnce()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("korvello"));
        // Both are open before either has written, so neither can have loaded the other's turns.
        TurnHistory first(folder), second(folder);
        QVERIFY(loaded(first));
        QVERIFY(loaded(second));
        first.startGame(GameStart, QStringLiteral("A"), QStringLiteral("B"));
        second.startGame(GameStart, QStringLiteral("C"), QStringLiteral("D"));
        // Each history records 60 turns, its two players alternating. The faces differ on purpose:
        // 1 and 2 win nothing, 3 and 3 win 1000, so a turn filed under the wrong game would show
        // in the sums.
        for (int i = 0; i < 60; ++i) {
            first.record(turn(i % 2, i % 2 ? QStringLiteral("B") : QStringLiteral("A"), 1, 2, 0));
            second.record(turn(i % 2, i % 2 ? QStringLiteral("D") : QStringLiteral("C"), 3, 3, 0));
        }
        Reader db(HistoryDatabase::filePath(folder));
        // Polls the database instead of calling finish(), because both histories have to stay in
        // use afterwards.
        const auto written = [&](const char* count) {
            return QTest::qWaitFor([&] { return db.one("SELECT count(*) FROM turns") == count; },
                                   support::hangBoundMs(10000));
        };
        QVERIFY(written("120"));
        QCOMPARE(db.one("PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(db.rows("SELECT games.name0, count(*), sum(turns.prize) FROM turns JOIN games "
                         "ON games.id = turns.game GROUP BY games.id ORDER BY games.name0"),
                 (QStringList{QStringLiteral("A|60|0"), QStringLiteral("C|60|60000")}));

        first.forget();
        // Waits until the deletion is on disk. Otherwise the turn recorded next could be written
        // first and be deleted with the rest.
        QVERIFY(written("0"));
        second.record(turn(0, QStringLiteral("C"), 6, 6, 0));
        QVERIFY(first.finish());
        QVERIFY(second.finish());
        // The forget in the first history also removed the second one's game row, so that row has
        // to be there again for the new turn to join to it.
        QCOMPARE(db.rows("SELECT games.name0, games.name1, turns.name FROM turns JOIN games "
                         "ON games.id = turns.game"),
                 QStringList{QStringLiteral("C|D|C")});
        QCOMPARE(db.one("SELECT count(*) FROM games"), QStringLiteral("1"));
    }

    // A disk that does not answer (here: another program holding the database) holds up
    // neither a turn nor the end beyond its bound.
    void stalledDisk()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("korvello"));
        TurnHistory history(folder);
        QVERIFY(loaded(history));
        Reader other(HistoryDatabase::filePath(folder));
        // Taken only after loading, so it is the writing of the turn that stalls and not the
        // opening of the database.
        QVERIFY(other.execute("BEGIN EXCLUSIVE"));
        history.startGame(GameStart, QStringLiteral("A"), QStringLiteral("B"));
        history.record(turn(0, QStringLiteral("A"), 2, 2, 10700));
        QCOMPARE(history.longRun().everyone().turns.turns, 1);
        QElapsedTimer ending;
        ending.start();
        // False says that the turn was not written within the 300 ms.
        QVERIFY(!history.finish(std::chrono::milliseconds(300)));
        // A loose limit that tells a bounded wait from a hang; it does not measure the 300 ms.
        QVERIFY(ending.elapsed() < support::hangBoundMs(5000));
        // Asked on the connection that holds the lock, so the query itself is not held up.
        QCOMPARE(other.one("SELECT count(*) FROM turns"), QStringLiteral("0"));
        QVERIFY(other.execute("ROLLBACK"));
    }

    // A null folder means that none is expected. Empty and relative values of XDG_DATA_HOME count
    // as unset and fall back to the home folder, which must be absolute itself.
    void dataFolder_data()
    {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("folder");
        const QByteArray unset; // a null QByteArray stands for an unset variable
        QTest::newRow("XDG_DATA_HOME")
            << QByteArray("/data") << QByteArray("/home/a") << QStringLiteral("/data/korvello");
        QTest::newRow("trailing slash")
            << QByteArray("/data/") << unset << QStringLiteral("/data/korvello");
        // The root must not yield a doubled slash.
        QTest::newRow("root") << QByteArray("/") << unset << QStringLiteral("/korvello");
        QTest::newRow("unset") << unset << QByteArray("/home/a")
                               << QStringLiteral("/home/a/.local/share/korvello");
        QTest::newRow("empty") << QByteArray("") << QByteArray("/home/a")
                               << QStringLiteral("/home/a/.local/share/korvello");
        QTest::newRow("relative") << QByteArray("data") << QByteArray("/home/a")
                                  << QStringLiteral("/home/a/.local/share/korvello");
        QTest::newRow("no home") << unset << unset << QString();
        QTest::newRow("empty home") << QByteArray("") << QByteArray("") << QString();
        QTest::newRow("relative home") << QByteArray("rel") << QByteArray("home") << QString();
        // The byte 0xff is not valid UTF-8, so the expected path is decoded the way Qt decodes
        // file names.
        QTest::newRow("not UTF-8")
            << QByteArray("/d\xff") << unset << QFile::decodeName("/d\xff/korvello");
    }
    void dataFolder()
    {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, folder);
        // Keeps unset and empty apart: a null array becomes no value, while QByteArray("") is
        // empty but not null and is passed on.
        const auto given = [](const QByteArray& value) {
            return value.isNull() ? std::nullopt : std::optional<QByteArray>(value);
        };
        const auto found = historyFolder(given(xdgDataHome), given(home));
        QCOMPARE(found.value_or(QString()), folder);
        // Needed beside the comparison above, where a null and an empty string are equal: it tells
        // no folder from an empty path.
        QCOMPARE(found.has_value(), !folder.isNull());
    }
};

// Runs without a display but still with an application object, whose event loop the waits above
// depend on.
QTEST_GUILESS_MAIN(TurnHistoryTest)
#include "test_turn_history.moc"
