#pragma once
// The database of kept games and turns, one connection to it: opened, brought up to this
// program's schema, read into a long run and written one turn per transaction. Blocking: only
// the history's writer thread, or a test, uses it.

#include "board/LongRun.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct KeptTurn;

// A game as it is kept: its row, when it started and the two names as typed.
struct KeptGame {
    std::int64_t id = 0;
    QDateTime startedAt;
    QString name0, name1;
};

class HistoryDatabase {
public:
    // The schema this program writes, kept in PRAGMA user_version.
    static constexpr int SchemaVersion = 1;

    enum class Outcome {
        Ready,       // open, at this program's schema
        NewerSchema, // made by a later program: closed again, untouched
        CannotWrite, // the folder or the file cannot be made, opened or written
    };
    struct Opening {
        Outcome outcome = Outcome::CannotWrite;
        QString setAsideAs; // a file that was no readable database, renamed to this
        QString detail;     // SQLite's or the file system's words, for stderr
    };

    // Makes `folder` if need be and opens or creates its database. A file there that is no
    // database, or a damaged one, is renamed unchanged beside it and a new one made.
    static std::pair<std::unique_ptr<HistoryDatabase>, Opening> open(const QString& folder);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // Every kept turn counted into a long run, games keyed by their row; none on a read error.
    std::optional<LongRun> readLongRun();

    // Writes a new game and gives it its row; whether it was written.
    bool addGame(KeptGame& game);
    // One turn of `game`, in one transaction; the game is written again if a forget took it
    // away meanwhile. Whether it was written.
    bool addTurn(const KeptGame& game, const KeptTurn& turn);
    // Many turns of `game` in one transaction, as a filled history for the benchmarks is made.
    bool addTurns(const KeptGame& game, const std::vector<KeptTurn>& turns);
    // Deletes every game and turn, in one transaction. Whether it was done.
    bool forgetAll();

    // What SQLite said of the last failure.
    QString lastError() const;
    // The path of the database file in `folder`.
    static QString filePath(const QString& folder);

private:
    explicit HistoryDatabase(sqlite3* connection) : db(connection) {}
    bool prepareStatements();
    bool execute(const char* sql);
    bool bindGame(sqlite3_stmt* statement, const KeptGame& game);
    bool writeTurn(const KeptGame& game, const KeptTurn& turn);
    bool rollBack(); // after a failed step, keeping what SQLite said of it; false

    sqlite3* db;
    sqlite3_stmt* insertGame = nullptr;
    sqlite3_stmt* keepGame = nullptr;
    sqlite3_stmt* insertTurn = nullptr;
    QString failure;
};
