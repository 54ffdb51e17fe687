#include "history/HistoryDatabase.h"

#include "history/TurnHistory.h"

#include <array>
#include <chrono>
#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <string_view>
#include <thread>

namespace {
// The steps from each schema version to the next; step i takes version i to i + 1.
constexpr std::array<const char*, HistoryDatabase::SchemaVersion> MigrationSteps{
    // 0 to 1: games and their turns. A game's id is never used twice, not even after its rows
    // were forgotten, so that a game still being played elsewhere keeps its turns apart.
    R"sql(
    CREATE TABLE games (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        started_at TEXT NOT NULL,
        name0 TEXT NOT NULL,
        name1 TEXT NOT NULL
    );
    CREATE TABLE turns (
        id INTEGER PRIMARY KEY,
        game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,
        settled_at TEXT NOT NULL,
        player INTEGER NOT NULL CHECK (player IN (0, 1)),
        name TEXT NOT NULL,
        face0 INTEGER NOT NULL CHECK (face0 BETWEEN 1 AND 6),
        face1 INTEGER NOT NULL CHECK (face1 BETWEEN 1 AND 6),
        prize INTEGER NOT NULL CHECK (prize IN (0, 1000, 5000)),
        score_after INTEGER NOT NULL
    );
    )sql",
};

// Another instance holds the file for one turn at a time; waiting is the writer thread's alone.
constexpr int BusyMilliseconds = 10000;
// Where SQLite answers busy without waiting, the opening tries again this often, this long apart.
constexpr int BusyTries = 100;
constexpr std::chrono::milliseconds BusyPause{50};

// What a failed open or read means for the file.
bool unreadableFile(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

QString utcText(const QDateTime& when)
{
    return when.toUTC().toString(Qt::ISODateWithMs);
}

bool bindText(sqlite3_stmt* statement, int place, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return sqlite3_bind_text(statement, place, bytes.constData(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

// Runs a statement that returns nothing, or one row that is read away.
int stepOnce(sqlite3_stmt* statement)
{
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        code = SQLITE_DONE;
    sqlite3_reset(statement);
    return code;
}

// One value of a pragma or query, with the code that came with it.
struct Answer {
    int code = SQLITE_OK;
    QString text;
};
Answer ask(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Answer answer;
    answer.code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (answer.code == SQLITE_OK) {
        answer.code = sqlite3_step(statement);
        if (answer.code == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            answer.text = text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
            answer.code = SQLITE_OK;
        } else if (answer.code == SQLITE_DONE) {
            answer.code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return answer;
}

QString errorOf(sqlite3* db, int code)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

// Renames the unreadable file, with its journal files, to a name of its own beside it.
std::optional<QString> setAside(const QString& path)
{
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFile::exists(aside) || QFile::exists(aside + QStringLiteral("-wal")); ++n)
        aside = path + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside))
        return std::nullopt;
    for (const auto* journal : {"-wal", "-shm"}) {
        const QString suffix = QString::fromLatin1(journal);
        if (QFile::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    }
    return aside;
}

// What one try at opening the file came to. Busy: another program held the file in a way that
// SQLite answers at once instead of waiting (both making the file, or one recovering its log).
enum class Try { Ready, Unreadable, NewerSchema, CannotWrite, Busy };

struct TryResult {
    Try result;
    QString detail;
};
} // namespace

QString HistoryDatabase::filePath(const QString& folder)
{
    return folder + QLatin1Char('/') + QString::fromLatin1(TurnHistory::FileName);
}

namespace {
// Brings the database to SchemaVersion, a step per transaction; another instance may be doing
// the same, so each step reads the version again inside its transaction.
TryResult migrate(sqlite3* db)
{
    for (int version = 0; version < HistoryDatabase::SchemaVersion; ++version) {
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return {Try::CannotWrite, errorOf(db, 0)};
        const Answer now = ask(db, "PRAGMA user_version");
        int code = now.code;
        if (code == SQLITE_OK && now.text.toInt() == version) {
            code = sqlite3_exec(db, MigrationSteps[static_cast<std::size_t>(version)], nullptr,
                                nullptr, nullptr);
            if (code == SQLITE_OK) {
                const QByteArray next = "PRAGMA user_version = " + QByteArray::number(version + 1);
                code = sqlite3_exec(db, next.constData(), nullptr, nullptr, nullptr);
            }
        }
        const QString detail = errorOf(db, code);
        if (code == SQLITE_OK)
            code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            const int primary = code & 0xff;
            const Try result = unreadableFile(code) ? Try::Unreadable
                               : primary == SQLITE_BUSY || primary == SQLITE_LOCKED
                                   ? Try::Busy
                                   : Try::CannotWrite;
            return {result, detail};
        }
    }
    return {Try::Ready, {}};
}

// Opens the file and checks it is a whole database of a schema this program knows.
TryResult tryOpen(const QString& path, sqlite3** out)
{
    sqlite3* db = nullptr;
    // A link at the file's place is not followed: nothing is written outside the folder.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    const auto fail = [&](Try result, int failure) {
        const int primary = failure & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            result = Try::Busy;
        TryResult outcome{result, errorOf(db, failure)};
        sqlite3_close_v2(db);
        return outcome;
    };
    if (code != SQLITE_OK)
        return fail(Try::CannotWrite, code);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyMilliseconds);

    const Answer version = ask(db, "PRAGMA user_version");
    if (version.code != SQLITE_OK)
        return fail(unreadableFile(version.code) ? Try::Unreadable : Try::CannotWrite,
                    version.code);
    // A version below zero is no version of this program's either: left as it is.
    const int found = version.text.toInt();
    if (found < 0 || found > HistoryDatabase::SchemaVersion)
        return fail(Try::NewerSchema, SQLITE_OK);
    if (found > 0) {
        const Answer check = ask(db, "PRAGMA quick_check");
        if (check.code != SQLITE_OK && !unreadableFile(check.code))
            return fail(Try::CannotWrite, check.code);
        if (check.code != SQLITE_OK || check.text != QLatin1String("ok"))
            return fail(Try::Unreadable, check.code);
    }
    // A kill loses no turn that was committed: the log is in the file system before the commit
    // returns. Deleted turns are overwritten, not left in the file's free pages. Nothing is
    // written outside the folder, not even a temporary file.
    const Answer journal = ask(db, "PRAGMA journal_mode = WAL");
    if (journal.code != SQLITE_OK)
        return fail(unreadableFile(journal.code) ? Try::Unreadable : Try::CannotWrite,
                    journal.code);
    if (journal.text != QLatin1String("wal")) {
        sqlite3_close_v2(db);
        return {Try::CannotWrite, QStringLiteral("cannot keep a write-ahead log beside it")};
    }
    code = sqlite3_exec(db,
                        "PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
                        "PRAGMA secure_delete = ON; PRAGMA temp_store = MEMORY",
                        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return fail(Try::CannotWrite, code);
    const TryResult migrated = migrate(db);
    if (migrated.result != Try::Ready) {
        sqlite3_close_v2(db);
        return migrated;
    }
    *out = db;
    return {Try::Ready, {}};
}
} // namespace

std::pair<std::unique_ptr<HistoryDatabase>, HistoryDatabase::Opening>
HistoryDatabase::open(const QString& folder)
{
    Opening opening;
    if (!QDir().mkpath(folder)) {
        opening.detail = QStringLiteral("cannot make the folder");
        return {nullptr, opening};
    }
    const QString path = filePath(folder);
    int busyTries = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        const TryResult tried = tryOpen(path, &db);
        opening.detail = tried.detail;
        switch (tried.result) {
        case Try::Busy:
            // Another program is at the same step; SQLite did not wait, so this thread does.
            if (++busyTries < BusyTries) {
                std::this_thread::sleep_for(BusyPause);
                --attempt;
                continue;
            }
            opening.outcome = Outcome::CannotWrite;
            return {nullptr, opening};
        case Try::Ready: {
            std::unique_ptr<HistoryDatabase> database(new HistoryDatabase(db));
            if (!database->prepareStatements()) {
                opening.detail = database->lastError();
                return {nullptr, opening};
            }
            opening.outcome = Outcome::Ready;
            return {std::move(database), opening};
        }
        case Try::NewerSchema:
            opening.outcome = Outcome::NewerSchema;
            return {nullptr, opening};
        case Try::CannotWrite:
            opening.outcome = Outcome::CannotWrite;
            return {nullptr, opening};
        case Try::Unreadable:
            // Only the file found at start is set aside; a new one that fails is not.
            if (attempt > 0 || !opening.setAsideAs.isEmpty())
                break;
            if (const auto aside = setAside(path)) {
                opening.setAsideAs = *aside;
                continue;
            }
            opening.detail = QStringLiteral("cannot rename the unreadable file");
            break;
        }
        break;
    }
    opening.outcome = Outcome::CannotWrite;
    return {nullptr, opening};
}

HistoryDatabase::~HistoryDatabase()
{
    for (sqlite3_stmt* statement : {insertGame, keepGame, insertTurn})
        sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

bool HistoryDatabase::prepareStatements()
{
    const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) ==
               SQLITE_OK;
    };
    return prepare("INSERT INTO games (started_at, name0, name1) VALUES (?2, ?3, ?4)",
                   &insertGame) &&
           prepare("INSERT OR IGNORE INTO games (id, started_at, name0, name1) "
                   "VALUES (?1, ?2, ?3, ?4)",
                   &keepGame) &&
           prepare("INSERT INTO turns (game, settled_at, player, name, face0, face1, prize, "
                   "score_after) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   &insertTurn);
}

bool HistoryDatabase::execute(const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString HistoryDatabase::lastError() const
{
    return failure.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db)) : failure;
}

std::optional<LongRun> HistoryDatabase::readLongRun()
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT game, name, prize FROM turns ORDER BY id", -1, &statement,
                           nullptr) != SQLITE_OK)
        return std::nullopt;
    LongRun run;
    // Most turns alternate between two names: those are made into text once.
    std::array<std::pair<std::string, QString>, 2> recent;
    std::size_t older = 0;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const std::string_view name(bytes ? bytes : "",
                                    static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
        const QString* text = nullptr;
        for (const auto& [key, value] : recent)
            if (key == name)
                text = &value;
        if (!text) {
            recent[older] = {std::string(name),
                             QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))};
            text = &recent[older].second;
            older = 1 - older;
        }
        run.record(sqlite3_column_int64(statement, 0), *text, sqlite3_column_int64(statement, 2));
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE)
        return std::nullopt;
    return run;
}

bool HistoryDatabase::bindGame(sqlite3_stmt* statement, const KeptGame& game)
{
    if (sqlite3_bind_parameter_index(statement, "?1") > 0 &&
        sqlite3_bind_int64(statement, 1, game.id) != SQLITE_OK)
        return false;
    return bindText(statement, 2, utcText(game.startedAt)) && bindText(statement, 3, game.name0) &&
           bindText(statement, 4, game.name1);
}

bool HistoryDatabase::addGame(KeptGame& game)
{
    const bool written = bindGame(insertGame, game) && stepOnce(insertGame) == SQLITE_DONE;
    if (!written)
        failure = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_clear_bindings(insertGame);
    if (written)
        game.id = sqlite3_last_insert_rowid(db);
    return written;
}

bool HistoryDatabase::writeTurn(const KeptGame& game, const KeptTurn& turn)
{
    sqlite3_stmt* s = insertTurn;
    const bool written =
        sqlite3_bind_int64(s, 1, game.id) == SQLITE_OK && bindText(s, 2, utcText(turn.settledAt)) &&
        sqlite3_bind_int(s, 3, turn.player) == SQLITE_OK && bindText(s, 4, turn.name) &&
        sqlite3_bind_int(s, 5, turn.faces[0]) == SQLITE_OK &&
        sqlite3_bind_int(s, 6, turn.faces[1]) == SQLITE_OK &&
        sqlite3_bind_int64(s, 7, turn.prize) == SQLITE_OK &&
        sqlite3_bind_int64(s, 8, turn.scoreAfter) == SQLITE_OK && stepOnce(s) == SQLITE_DONE;
    sqlite3_clear_bindings(s);
    return written;
}

bool HistoryDatabase::addTurn(const KeptGame& game, const KeptTurn& turn)
{
    return addTurns(game, {turn});
}

bool HistoryDatabase::addTurns(const KeptGame& game, const std::vector<KeptTurn>& turns)
{
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    bool written = bindGame(keepGame, game) && stepOnce(keepGame) == SQLITE_DONE;
    sqlite3_clear_bindings(keepGame);
    for (auto turn = turns.begin(); written && turn != turns.end(); ++turn)
        written = writeTurn(game, *turn);
    if (written && execute("COMMIT"))
        return true;
    return rollBack();
}

bool HistoryDatabase::rollBack()
{
    failure = QString::fromUtf8(sqlite3_errmsg(db));
    execute("ROLLBACK");
    return false;
}

bool HistoryDatabase::forgetAll()
{
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    if (execute("DELETE FROM turns; DELETE FROM games") && execute("COMMIT")) {
        // The log would hold the deleted turns until its next checkpoint.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        return true;
    }
    return rollBack();
}
