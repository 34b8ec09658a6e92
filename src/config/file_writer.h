#pragma once
// The record files (settings.json, the editor draft, the saved cursors)
// written off the UI thread.
//
// The UI thread hands over a job: a copy of the record (cheap, the pixels are
// shared) and how to write it. The writer's thread makes the text and
// replaces the file, so the window never waits for a large design to be
// turned into text or flushed to the disk. Jobs run one at a time, in the
// order given, and the jobs of one file in the order they were asked for. A
// job for a file whose last waiting job is of the same kind (the same tag)
// and has not started yet takes that job's place: the newest state wins, and
// no older one is written after it. A job never passes one of another kind
// for its file (a save never jumps a delete). Each job reports back, in the
// order the jobs ran.
//
// Reads of a record file wait for the writes queued for it (wait_for_writes),
// so that what this process wrote is what it reads back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/result.h"

namespace config {

// A file's size and last-write time, as a folder listing reports them.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const FileStamp&) const = default;
};

// None when the file cannot be looked at.
std::optional<FileStamp> file_stamp(const std::filesystem::path& file);

// What a job did: its result, and the written file's stamp when it kept one.
struct WriteOutcome {
    morlo::Status status;
    std::optional<FileStamp> stamp;
};

// A job that has run: its file, the caller's label for it, and its outcome.
struct WriteDone {
    std::filesystem::path file;
    std::uint32_t tag = 0;
    WriteOutcome outcome;
};

class FileWriter {
public:
    using Job = std::function<WriteOutcome()>;
    // Runs the writer's loop on a thread of its own.
    using Start = std::function<void(std::function<void()>)>;

    // Without `start` every job runs at once, on the caller's thread, before
    // write() returns.
    explicit FileWriter(const Start& start = {});
    // Runs every job still queued first.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues the job that writes (or removes) `file`; `tag` is the caller's
    // label for what the job does. Running out of memory in it fails the job
    // with "out of memory".
    void write(const std::filesystem::path& file, std::uint32_t tag, Job job);

    // The jobs that have run since the last call, in the order they ran.
    std::vector<WriteDone> take_done();

    // Jobs queued or running.
    std::size_t pending() const;

    // True while a job is queued or running, or has run and take_done() has
    // not yet handed over its outcome: whoever shows the outcomes keeps
    // looking until this is false.
    bool outcome_awaited() const;

    // Jobs queued or running for `file`.
    std::size_t pending_for(const std::filesystem::path& file) const;

    // Jobs queued or running for files in `folder`.
    std::size_t pending_in(const std::filesystem::path& folder) const;

    // Waits until every job given so far has run.
    void finish();

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

// Waits until no writer has a job queued or running for `file`.
void wait_for_writes(const std::filesystem::path& file);

// Waits until no writer has a job queued or running for a file in `folder`.
void wait_for_writes_in(const std::filesystem::path& folder);

}  // namespace config
