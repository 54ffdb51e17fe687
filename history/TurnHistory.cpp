/*
 * Takes settled turns on the caller's thread, counts them into a long run in memory and hands them
 * through a locked queue to one writer thread, which alone touches the database. The writer first
 * opens and reads the kept history, then works through the queue in order, and posts its state and
 * the loaded run back as queued calls on the owner's thread. Turns recorded before that load
 * arrives are counted at once and again on top of it. finish() lets the queue drain for a bounded
 * time, then cuts the tie between the two sides.
 */
#include "history/TurnHistory.h"

#include "history/DataFolder.h"
#include "history/HistoryDatabase.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <QCoreApplication>
#include <thread>
#include <variant>

namespace {
struct StartGame {
    KeptGame game;
};
struct Forget {};
using Job = std::variant<StartGame, KeptTurn, Forget>;

} // namespace

// The queue between the program and its writer thread, and the writer's own state. Shared by
// both: the thread keeps it alive when the program gives it up at the end.
struct TurnHistory::Writer {
    // Guards the queue, the two flags and `owner`. The private members below go without it, since
    // the writer thread alone uses them; `folder` is set before that thread starts.
    std::mutex lock;
    std::condition_variable wake;    // a job or the end is there
    std::condition_variable drained; // the thread is done
    std::deque<Job> queue;
    bool ending = false;
    bool done = false;
    TurnHistory* owner; // null once the program no longer listens
    std::optional<QString> folder;

    // Runs `step` on the program's thread, unless it no longer listens.
    template <typename Step> void tell(Step step)
    {
        // Held across both the test and the post: finish() clears `owner` under the same lock, so
        // the history cannot go away between them.
        const std::lock_guard held(lock);
        if (owner)
            QMetaObject::invokeMethod(
                owner, [o = owner, step] { step(*o); }, Qt::QueuedConnection);
    }

    // The thread's body: opens and reads the history, then does each job in turn until the end.
    void run();

private:
    std::shared_ptr<LongRun> open();
    bool perform(const Job& job);

    // The writer thread's own.
    HistoryState state;
    std::unique_ptr<HistoryDatabase> database; // none while nothing is kept
    KeptGame game;
    bool gameKept = false; // the game has its row
};

void TurnHistory::Writer::run()
{
    const std::shared_ptr<LongRun> loaded = open();
    // `state` is copied into the step because this thread may change its own later, while the step
    // still waits in the other thread's event queue.
    tell([opened = state, loaded](TurnHistory& history) {
        history.takeState(opened);
        history.takeLoaded(loaded);
    });
    std::unique_lock held(lock);
    for (;;) {
        // The end does not cut the queue short: with `ending` set and jobs left the loop goes on,
        // and it stops only once the queue is empty.
        wake.wait(held, [this] { return ending || !queue.empty(); });
        if (queue.empty())
            break;
        const Job job = std::move(queue.front());
        queue.pop_front();
        // Released while the job runs, so that record(), startGame() and forget() never wait for a
        // disk write.
        held.unlock();
        // Without a database, jobs are still taken off and dropped, so the queue does not grow.
        // One failed write ends the keeping for good: the failed job is not tried again.
        if (database && !perform(job)) {
            state.kind = HistoryState::Kind::NotKeeping;
            state.why = HistoryState::Why::WriteFailed;
            // Read before the reset below, which destroys the object holding the message.
            state.detail = database->lastError();
            database.reset();
            tell([failed = state](TurnHistory& history) { history.takeState(failed); });
        }
        held.lock();
    }
    // Closed before `done` is set, so a finish() that returns after seeing `done` leaves no open
    // connection behind.
    database.reset();
    done = true;
    drained.notify_all();
}

// Sets the state as the opening came out; the long run kept so far, empty when none is.
std::shared_ptr<LongRun> TurnHistory::Writer::open()
{
    using Kind = HistoryState::Kind;
    using Why = HistoryState::Why;
    state.folder = folder.value_or(QString());
    if (!folder) {
        state.kind = Kind::NotKeeping;
        state.why = Why::NoDataFolder;
        return std::make_shared<LongRun>();
    }
    auto [opened, opening] = HistoryDatabase::open(*folder);
    state.setAsideAs = opening.setAsideAs;
    switch (opening.outcome) {
    case HistoryDatabase::Outcome::Ready:
        state.kind = Kind::Keeping;
        database = std::move(opened);
        break;
    case HistoryDatabase::Outcome::NewerSchema:
        // The braces build a whole new state from the old fields before it is assigned, so reading
        // `state` on the right is sound.
        state = {Kind::NotKeeping, Why::NewerSchema, state.folder, state.setAsideAs, {}};
        break;
    case HistoryDatabase::Outcome::CannotWrite:
        state = {Kind::NotKeeping, Why::CannotWrite, state.folder, state.setAsideAs,
                 opening.detail};
        break;
    }
    if (!database)
        return std::make_shared<LongRun>();
    if (auto run = database->readLongRun())
        return std::make_shared<LongRun>(std::move(*run));
    // A database that opens but cannot be read is given up too, so nothing is added to a history
    // whose earlier turns are unknown.
    state = {Kind::NotKeeping, Why::CannotWrite, state.folder, state.setAsideAs,
             database->lastError()};
    database.reset();
    return std::make_shared<LongRun>();
}

// Whether the job was done; a game's row is written with its first turn if it could not be
// before.
bool TurnHistory::Writer::perform(const Job& job)
{
    if (const auto* start = std::get_if<StartGame>(&job)) {
        // Copied into the member because addGame() fills in the row there, and the turns that
        // follow are written under it.
        game = start->game;
        return gameKept = database->addGame(game);
    }
    if (const auto* turn = std::get_if<KeptTurn>(&job)) {
        if (!gameKept && !(gameKept = database->addGame(game)))
            return false;
        return database->addTurn(game, *turn);
    }
    // `gameKept` stays true although the game's row goes too: addTurn() writes the game again when
    // it finds it gone.
    return database->forgetAll();
}

// Both parts can be there at once, as when a file was set aside and a later write failed. With one
// part empty the join leaves a stray space at an end, which trimmed() removes; with both empty the
// result is empty.
QString HistoryState::sentence() const
{
    QString why;
    switch (kind == Kind::NotKeeping ? this->why : Why::None) {
    case Why::None:
        break;
    case Why::NoDataFolder:
        why = QCoreApplication::translate(
            "TurnHistory", "ターンは記録されていません。記録を置くフォルダーがありません"
                           "（HOME も XDG_DATA_HOME も使えません）。");
        break;
    case Why::CannotWrite:
        why = QCoreApplication::translate("TurnHistory",
                                          "ターンは記録されていません。%1 に書き込めません。")
                  .arg(folder);
        break;
    case Why::NewerSchema:
        why = QCoreApplication::translate(
                  "TurnHistory",
                  "ターンは記録されていません。%1 の記録は新しい版のゲームが作ったもので、"
                  "そのままにしてあります。")
                  .arg(folder);
        break;
    case Why::WriteFailed:
        why = QCoreApplication::translate(
                  "TurnHistory", "これからのターンは記録されません。%1 に書き込めなくなりました。")
                  .arg(folder);
        break;
    }
    const QString aside =
        setAsideAs.isEmpty()
            ? QString()
            : QCoreApplication::translate(
                  "TurnHistory",
                  "読めない記録ファイルを %1 として残し、新しいファイルに記録しています。")
                  .arg(setAsideAs);
    return QStringList{aside, why}.join(QLatin1Char(' ')).trimmed();
}

QString HistoryState::errorLine() const
{
    // Carries its own leading space and brackets, so that an empty detail leaves no trace in the
    // line. Folder and detail go into one arg() call, so a "%2" inside a path is not taken for a
    // place to fill.
    const QString because = detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail);
    QStringList lines;
    if (!setAsideAs.isEmpty())
        lines << QStringLiteral("korvello: the history of turns could not be read; set aside as "
                                "%1, and the turns are kept in a new one")
                     .arg(setAsideAs);
    switch (kind == Kind::NotKeeping ? why : Why::None) {
    case Why::None:
        break;
    case Why::NoDataFolder:
        lines << QStringLiteral("korvello: turns are not kept: no data folder (XDG_DATA_HOME and "
                                "HOME unset or not absolute)");
        break;
    case Why::CannotWrite:
        lines << QStringLiteral("korvello: turns are not kept: cannot write %1%2")
                     .arg(folder, because);
        break;
    case Why::NewerSchema:
        lines << QStringLiteral("korvello: turns are not kept: the history in %1 is of a newer "
                                "version of the game and is left as it is")
                     .arg(folder);
        break;
    case Why::WriteFailed:
        lines << QStringLiteral("korvello: turns are no longer kept: writing to %1 failed%2")
                     .arg(folder, because);
        break;
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<QString> TurnHistory::defaultFolder()
{
    return historyFolderFromEnvironment();
}

// The writer's fields are set before the thread exists, so they need no lock. `current.folder` is
// taken first, as `folder` is moved from afterwards.
TurnHistory::TurnHistory(std::optional<QString> folder, QObject* parent)
    : QObject(parent), writer(std::make_shared<Writer>())
{
    current.folder = folder.value_or(QString());
    writer->owner = this;
    writer->folder = std::move(folder);
    thread = std::thread([w = writer] { w->run(); });
}

// The thread must be joined or detached before its member is destroyed, or std::terminate is
// called; finish() does one or the other.
TurnHistory::~TurnHistory()
{
    finish();
}

void TurnHistory::startGame(const QDateTime& startedAt, const QString& name0, const QString& name1)
{
    // The first game gets -1, the second -2, so games of this run never share a key with loaded
    // ones.
    liveGame -= 1; // the loaded games' keys are their rows, all above zero
    gameStarted = true;
    if (finished)
        return;
    const std::lock_guard held(writer->lock);
    writer->queue.push_back(StartGame{KeptGame{0, startedAt, name0, name1}});
    writer->wake.notify_one();
}

void TurnHistory::record(const KeptTurn& turn)
{
    if (!gameStarted)
        return;
    // Counted even after finish(), so the long run stays right on screen while nothing more is
    // queued.
    countLive(turn);
    if (finished)
        return;
    const std::lock_guard held(writer->lock);
    writer->queue.push_back(turn);
    writer->wake.notify_one();
}

void TurnHistory::forget()
{
    run = LongRun();
    liveTurns.clear();
    // The writer may have read the old turns before it reaches the Forget job, so the load still
    // on its way must be ignored.
    if (!isLoaded)
        forgottenBeforeLoad = true;
    if (!finished) {
        const std::lock_guard held(writer->lock);
        // Queue order decides what is deleted: turns queued earlier are written and then deleted,
        // turns recorded afterwards are kept.
        writer->queue.push_back(Forget{});
        writer->wake.notify_one();
    }
    emit longRunChanged();
}

bool TurnHistory::finish(std::chrono::milliseconds bound)
{
    if (std::exchange(finished, true))
        return true;
    std::unique_lock held(writer->lock);
    writer->ending = true;
    writer->wake.notify_one();
    // The wait releases the lock, which the writer needs to take its jobs. It gives false if
    // `done` is still unset when `bound` has passed.
    const bool written = writer->drained.wait_for(held, bound, [this] { return writer->done; });
    writer->owner = nullptr;
    // Counts turns only, not new games or forgets; a job the writer has already taken is no longer
    // in the queue.
    const auto left = std::count_if(writer->queue.begin(), writer->queue.end(), [](const Job& job) {
        return std::holds_alternative<KeptTurn>(job);
    });
    held.unlock();
    if (written) {
        thread.join();
        return true;
    }
    // The thread keeps what it shares alive and ends with the program.
    thread.detach();
    std::fprintf(stderr,
                 "korvello: the history did not answer within %lld ms; the %lld turns still "
                 "queued are not kept\n",
                 static_cast<long long>(bound.count()), static_cast<long long>(left));
    return false;
}

void TurnHistory::countLive(const KeptTurn& turn)
{
    run.record(liveGame, turn.name, turn.prize);
    if (!isLoaded)
        liveTurns.push_back(LiveTurn{liveGame, turn.name, turn.prize});
    emit longRunChanged();
}

// No turn is counted twice: the writer reads the database before it takes its first job, so a turn
// in `liveTurns` cannot be in the loaded run. With 40 turns loaded and 2 recorded meanwhile, the
// run ends with 42. After an early forget, `run` already holds just the turns since then and is
// left alone.
void TurnHistory::takeLoaded(std::shared_ptr<LongRun> loadedRun)
{
    if (!forgottenBeforeLoad) {
        run = std::move(*loadedRun);
        for (const LiveTurn& turn : liveTurns)
            run.record(turn.game, turn.name, turn.prize);
    }
    liveTurns.clear();
    liveTurns.shrink_to_fit();
    isLoaded = true;
    emit longRunChanged();
}

void TurnHistory::takeState(const HistoryState& state)
{
    if (state == current)
        return;
    // Going from opening to keeping changes the state but both lines are empty, so the signal is
    // sent and nothing is printed.
    const bool newlySaid = state.errorLine() != current.errorLine();
    current = state;
    if (newlySaid && !current.errorLine().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(current.errorLine()));
    emit stateChanged();
}
