/*
 * Runs file jobs either at once on the caller's thread or, when given a Start, in order on one
 * thread that start launches, keyed by each file's normalised path. A newer job for a file
 * replaces the last job queued for it when their tags match. Each outcome waits in `done` until
 * take_done collects it. A process-wide list holds one entry per queued or running threaded job,
 * so wait_for_writes can block on jobs of every writer. The destructor blocks until the thread has
 * run every queued job.
 */
#include "config/file_writer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>

namespace config {
namespace {

// Purely lexical: "a/./b" and "a/b" share a key, but two spellings that reach one file through a
// link stay apart.
std::filesystem::path key_of(const std::filesystem::path& file) { return file.lexically_normal(); }

// "dir/" normalises to a path with an empty filename; dropping that gives "dir", the parent_path
// of the files inside it.
std::filesystem::path folder_key(const std::filesystem::path& folder) {
    std::filesystem::path key = folder.lexically_normal();
    return key.has_filename() ? key : key.parent_path();
}

// The files of every job queued or running in any writer of the process, one
// entry per job, for the readers that wait for them.
struct PendingFiles {
    std::mutex lock;
    std::condition_variable cleared;
    std::vector<std::filesystem::path> files;
};

PendingFiles& pending_files() {
    static PendingFiles pending;
    return pending;
}

void add_pending(const std::filesystem::path& file) {
    PendingFiles& p = pending_files();
    std::lock_guard guard(p.lock);
    p.files.push_back(file);
}

// Erases a single entry for one finished job; waiters are woken after the lock is released.
void remove_pending(const std::filesystem::path& file) {
    PendingFiles& p = pending_files();
    {
        std::lock_guard guard(p.lock);
        auto it = std::find(p.files.begin(), p.files.end(), file);
        if (it != p.files.end()) p.files.erase(it);
    }
    p.cleared.notify_all();
}

template <class Pred>
void wait_while_any(Pred pending) {
    PendingFiles& p = pending_files();
    std::unique_lock lock(p.lock);
    p.cleared.wait(lock, [&] { return std::none_of(p.files.begin(), p.files.end(), pending); });
}

// Only bad_alloc becomes a failed outcome; any other exception passes through.
WriteOutcome run_job(const FileWriter::Job& job) {
    try {
        return job();
    } catch (const std::bad_alloc&) {
        return {morlo::fail("out of memory"), std::nullopt};
    }
}

}  // namespace

struct FileWriter::Core {
    struct Queued {
        std::filesystem::path file;
        std::uint32_t tag = 0;
        Job job;
    };

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Queued> queue;
    // The running job is off the queue, so pending counts and the waits add it separately.
    std::optional<std::filesystem::path> running;  // the file of the job under way
    std::vector<WriteDone> done;
    // Set once by the constructor; an unthreaded writer never queues and runs jobs inside write.
    bool threaded = false;
    bool closing = false;
    bool loop_ended = false;

    // The writer's thread: runs the jobs until the writer goes away and none is left.
    static void loop(const std::shared_ptr<Core>& core) {
        std::unique_lock lk(core->lock);
        for (;;) {
            // Closing alone does not end the loop while jobs remain: the queue is drained first.
            core->changed.wait(lk, [&] { return !core->queue.empty() || core->closing; });
            if (core->queue.empty()) break;
            Queued q = std::move(core->queue.front());
            core->queue.pop_front();
            core->running = q.file;
            // The job runs unlocked, so write, take_done and the counts keep working meanwhile.
            lk.unlock();
            WriteOutcome outcome = run_job(q.job);
            q.job = nullptr;  // the record's copy goes before the job counts as done
            lk.lock();
            core->running.reset();
            // The outcome is in `done` before the pending entry goes, so a woken waiter can
            // already collect it. The pending lock is only ever taken inside this lock, never the
            // other way round.
            core->done.push_back({q.file, q.tag, std::move(outcome)});
            remove_pending(q.file);
            core->changed.notify_all();
        }
        // Set under the lock the destructor waits on, after the last job has finished.
        core->loop_ended = true;
        core->changed.notify_all();
    }
};

// Nullopt when either the size or the write time cannot be read, such as for a missing file.
std::optional<FileStamp> file_stamp(const std::filesystem::path& file) {
    std::error_code ec;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    stamp.written = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return stamp;
}

FileWriter::FileWriter(const Start& start) : core_(std::make_shared<Core>()) {
    if (!start) return;
    core_->threaded = true;
    // The thread's closure holds its own share of the core.
    start([core = core_] { Core::loop(core); });
}

FileWriter::~FileWriter() {
    if (!core_->threaded) return;
    std::unique_lock lk(core_->lock);
    core_->closing = true;
    core_->changed.notify_all();
    // Blocks until the loop has run every queued job and returned.
    core_->changed.wait(lk, [&] { return core_->loop_ended; });
}

void FileWriter::write(const std::filesystem::path& file, std::uint32_t tag, Job job) {
    std::filesystem::path key = key_of(file);
    // Inline jobs never enter the pending list; their outcome is queued only after the job has
    // run.
    if (!core_->threaded) {
        WriteOutcome outcome = run_job(job);
        std::lock_guard guard(core_->lock);
        core_->done.push_back({std::move(key), tag, std::move(outcome)});
        return;
    }
    // Declared outside the lock so that a displaced job is destroyed after the guard is released.
    Job replaced;
    {
        std::lock_guard guard(core_->lock);
        // Only the last job waiting for the file can give way: one further
        // up the queue has another kind of job behind it (a save before a
        // delete), and the newer job must come after that one.
        auto last = std::find_if(core_->queue.rbegin(), core_->queue.rend(),
                                 [&](const Core::Queued& q) { return q.file == key; });
        // Queue [save A tag 1, delete A tag 2] plus a new save of A with tag 1: the last job for A
        // has tag 2, so the save is appended. A replacement keeps the job count, so no pending
        // entry is added.
        if (last != core_->queue.rend() && last->tag == tag) {
            replaced = std::exchange(last->job, std::move(job));
        } else {
            add_pending(key);
            core_->queue.push_back({std::move(key), tag, std::move(job)});
        }
    }
    core_->changed.notify_all();
}

std::vector<WriteDone> FileWriter::take_done() {
    std::lock_guard guard(core_->lock);
    // Each outcome is handed out once.
    return std::exchange(core_->done, {});
}

std::size_t FileWriter::pending() const {
    std::lock_guard guard(core_->lock);
    return core_->queue.size() + (core_->running ? 1 : 0);
}

bool FileWriter::outcome_awaited() const {
    std::lock_guard guard(core_->lock);
    // Also true while outcomes wait for take_done.
    return !core_->queue.empty() || core_->running || !core_->done.empty();
}

std::size_t FileWriter::pending_for(const std::filesystem::path& file) const {
    const std::filesystem::path key = key_of(file);
    std::lock_guard guard(core_->lock);
    std::size_t n = core_->running == key ? 1 : 0;
    for (const Core::Queued& q : core_->queue) n += q.file == key ? 1 : 0;
    return n;
}

// Counts only files directly inside the folder, not in its subfolders.
std::size_t FileWriter::pending_in(const std::filesystem::path& folder) const {
    const std::filesystem::path key = folder_key(folder);
    std::lock_guard guard(core_->lock);
    std::size_t n = core_->running && core_->running->parent_path() == key ? 1 : 0;
    for (const Core::Queued& q : core_->queue) n += q.file.parent_path() == key ? 1 : 0;
    return n;
}

void FileWriter::finish() {
    std::unique_lock lk(core_->lock);
    // Returns at once on an unthreaded writer, whose queue is always empty.
    core_->changed.wait(lk, [&] { return core_->queue.empty() && !core_->running; });
}

// Waits for threaded jobs of every writer in the process, and returns at once if there are none
// for the file.
void wait_for_writes(const std::filesystem::path& file) {
    const std::filesystem::path key = key_of(file);
    wait_while_any([&](const std::filesystem::path& p) { return p == key; });
}

// Matches only files directly inside the folder, by the same key as pending_in.
void wait_for_writes_in(const std::filesystem::path& folder) {
    const std::filesystem::path key = folder_key(folder);
    wait_while_any([&](const std::filesystem::path& p) { return p.parent_path() == key; });
}

}  // namespace config
