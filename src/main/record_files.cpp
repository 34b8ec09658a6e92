// The record files of the window (settings.json, the editor draft, the saved
// cursors) handed to the writer, and what comes back from it.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "library/editor_draft.h"
#include "library/saved_cursors.h"
#include "main/app_state.h"

namespace app {
namespace {

// Same file, however the two paths were spelt.
bool same_file(const std::optional<std::filesystem::path>& a, const std::filesystem::path& b) {
    return a && a->lexically_normal() == b.lexically_normal();
}

// Drops the saved cursors kept in `file` from the list.
void forget_cursor_file(std::vector<config::PixelArt>& cursors, const std::filesystem::path& file) {
    std::erase_if(cursors, [&](const config::PixelArt& a) { return same_file(library::custom_path(a.id), file); });
}

std::uint32_t tag(RecordFile kind) { return static_cast<std::uint32_t>(kind); }

}  // namespace

void AppState::write_settings() {
    writer->write(config::settings_file().value_or("settings.json"), tag(RecordFile::Settings),
                  [copy = settings] { return config::WriteOutcome{config::save_settings(copy), std::nullopt}; });
}

// A failed draft write goes unsaid while the window is open (the next one
// may well succeed); only the last one, at close, is reported.
void AppState::write_draft() {
    writer->write(library::draft_file().value_or("editor-draft.json"), tag(RecordFile::Draft), [copy = editor.art] {
        return config::WriteOutcome{library::save_draft_reporting(copy), std::nullopt};
    });
}

bool AppState::write_saved_cursor(const config::PixelArt& art, std::string notice) {
    auto file = library::prepare_custom_file(art.id);
    if (!file) {
        set_error(file.error());
        return false;
    }
    const std::filesystem::path key = file->lexically_normal();
    cursors_being_written[key] = art;
    if (notice.empty()) save_notices.erase(key);
    else save_notices[key] = std::move(notice);
    forget_cursor_file(my_cursors, key);
    my_cursors.insert(my_cursors.begin(), art);  // the newest file lists first
    my_cursor_thumbs.clear();
    writer->write(key, tag(RecordFile::SavedCursor), [key, copy = art] {
        auto written = library::write_custom(key, copy);
        return config::WriteOutcome{written, written ? config::file_stamp(key) : std::nullopt};
    });
    const auto failed = take_finished_writes();
    return std::find(failed.begin(), failed.end(), key) == failed.end();
}

void AppState::remove_saved_cursor(const config::PixelArt& art) {
    set_status("Deleted \xe2\x80\x9c" + art.name + "\xe2\x80\x9d");
    const auto file = library::custom_path(art.id);
    if (!file) {
        set_error("bad id");
        return;
    }
    const std::filesystem::path key = file->lexically_normal();
    cursors_being_written.erase(key);
    save_notices.erase(key);
    // The editor's art is no longer what My cursors holds.
    if (editor.saved && same_file(library::custom_path(editor.saved->id), key)) editor.saved.reset();
    forget_cursor_file(my_cursors, key);
    my_cursor_thumbs.clear();
    writer->write(key, tag(RecordFile::RemovedCursor),
                  [id = art.id] { return config::WriteOutcome{library::delete_custom(id), std::nullopt}; });
    take_finished_writes();
}

std::vector<std::filesystem::path> AppState::take_finished_writes() {
    std::vector<std::filesystem::path> failed_cursors;
    bool cursors_changed = false;
    std::vector<config::WriteDone> taken = writer->take_done();
    // Of the outcomes of one file taken together, the last is what the file
    // holds: an earlier one, good or failed, has nothing left to say.
    std::map<std::filesystem::path, std::size_t> last_of_file;
    for (std::size_t i = 0; i < taken.size(); ++i) last_of_file[taken[i].file] = i;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (last_of_file[taken[i].file] != i) continue;
        config::WriteDone& done = taken[i];
        const morlo::Status& status = done.outcome.status;
        switch (static_cast<RecordFile>(done.tag)) {
            case RecordFile::Settings:
                if (!status) set_error("Couldn't save settings: " + status.error());
                break;
            case RecordFile::Draft: break;
            case RecordFile::SavedCursor: {
                if (!status) {
                    set_error(status.error());
                    failed_cursors.push_back(done.file);
                }
                cursors_changed = true;
                // A later write of the file is still to come: what it holds
                // is that one's to say.
                if (writer->pending_for(done.file) > 0) break;
                if (auto notice = save_notices.find(done.file); notice != save_notices.end()) {
                    if (status) set_status(std::move(notice->second));
                    save_notices.erase(notice);
                }
                auto art = cursors_being_written.find(done.file);
                if (status && done.outcome.stamp && art != cursors_being_written.end())
                    library::remember_custom(custom_files, done.file, *done.outcome.stamp, art->second);
                if (art != cursors_being_written.end()) cursors_being_written.erase(art);
                // The button must not claim a save that did not happen.
                if (!status && editor.saved && same_file(library::custom_path(editor.saved->id), done.file))
                    editor.saved.reset();
                break;
            }
            case RecordFile::RemovedCursor:
                if (!status) set_error(status.error());
                cursors_changed = true;
                break;
        }
    }
    const auto folder = library::custom_folder();
    if (cursors_changed && !(folder && writer->pending_in(*folder) > 0)) {
        auto listed = library::list_custom(custom_files);
        if (listed != my_cursors) {
            my_cursors = std::move(listed);
            my_cursor_thumbs.clear();
        }
    }
    return failed_cursors;
}

}  // namespace app
