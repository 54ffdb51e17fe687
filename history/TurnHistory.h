#pragma once
// Every turn settled on this computer, kept in an SQLite database in the user's data folder: a
// writer thread of its own opens, reads and writes it, so no call here waits for the disk; the
// long run it holds is loaded in the background and kept up to date on the caller's thread.

#include "board/LongRun.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <thread>
#include <vector>

// One settled turn as it is kept.
struct KeptTurn {
    QDateTime settledAt;
    int player = 0;                 // the panel it was played from, 0 or 1
    QString name;                   // as typed
    std::array<int, 2> faces{1, 1}; // the pips of die 0 and die 1, 1 to 6
    std::int64_t prize = 0;         // 0, 1000 or 5000
    std::int64_t scoreAfter = 0;    // the player's score once the prize was counted in
};

// Whether the turns are being kept, and if not why; what the statistics window says of it.
struct HistoryState {
    enum class Kind {
        Opening,    // the database is being opened and read
        Keeping,    // every turn is written
        NotKeeping, // nothing is written, for `why`
    };
    enum class Why {
        None,
        NoDataFolder, // neither XDG_DATA_HOME nor HOME names a usable folder
        CannotWrite,  // the folder or the database cannot be made or written
        NewerSchema,  // a later version of the game (or none) made the database: left as it is
        WriteFailed,  // a write failed while playing (a full disk, the file taken away)
    };
    Kind kind = Kind::Opening;
    Why why = Why::None;
    QString folder;     // where the history is kept, or would be
    QString setAsideAs; // a file found unreadable at start, renamed to this; empty when none
    QString detail;     // what SQLite or the file system said, for stderr only

    // One sentence for the window in the player's language; empty while all is well.
    QString sentence() const;
    // The same in one line for standard error, in English, beginning "korvello: ".
    QString errorLine() const;
    bool operator==(const HistoryState&) const = default;
};

class TurnHistory : public QObject {
    Q_OBJECT
public:
    // The database's file name inside the folder.
    static constexpr const char* FileName = "turns.sqlite3";
    // How long the end of the program waits for queued turns to be written.
    static constexpr std::chrono::milliseconds FlushBound{2000};

    // $XDG_DATA_HOME/korvello, or $HOME/.local/share/korvello when XDG_DATA_HOME is unset, empty
    // or relative; none when HOME is unset, empty or relative too.
    static std::optional<QString> defaultFolder();

    // Starts the writer, which makes `folder` if need be, opens or creates the database in it
    // (setting aside a file that is no database, migrating an older one) and loads the long run.
    // With no folder nothing is kept. Returns at once.
    explicit TurnHistory(std::optional<QString> folder, QObject* parent = nullptr);
    // finish() with FlushBound, unless it ran.
    ~TurnHistory() override;

    // A new game of the two names as typed; the turns recorded after it belong to it.
    void startGame(const QDateTime& startedAt, const QString& name0, const QString& name1);
    // Queues the turn for the writer and counts it into the long run; returns at once. Turns
    // before the first startGame() are not kept.
    void record(const KeptTurn& turn);
    // Deletes every kept game and turn, of this game and of others, and empties the long run;
    // the turns after it are kept as before, with this game.
    void forget();

    // Writes what is queued, then stops the writer; waits at most `bound`, then gives the rest up
    // with a line on stderr. Returns whether all was written. Nothing is kept after it.
    bool finish(std::chrono::milliseconds bound = FlushBound);

    // Whether the long run of the turns kept before this program started has been read; before
    // that, longRun() holds only this program's turns.
    bool loaded() const { return isLoaded; }
    const LongRun& longRun() const { return run; }
    const HistoryState& state() const { return current; }

signals:
    // The long run was loaded, took a turn or was forgotten.
    void longRunChanged();
    // state() changed; its sentence has been written to stderr once.
    void stateChanged();

private:
    struct Writer;
    void takeLoaded(std::shared_ptr<LongRun> loadedRun);
    void takeState(const HistoryState& state);
    void countLive(const KeptTurn& turn);

    std::shared_ptr<Writer> writer; // shared with its thread, which may outlive this
    std::thread thread;
    LongRun run;
    HistoryState current;
    bool isLoaded = false;
    bool forgottenBeforeLoad = false;
    bool gameStarted = false;
    LongRun::GameKey liveGame = 0;
    // This program's turns as the long run counts them, counted again on top of the load.
    struct LiveTurn {
        LongRun::GameKey game;
        QString name;
        std::int64_t prize;
    };
    std::vector<LiveTurn> liveTurns;
    bool finished = false;
};
