#pragma once
// AppState: the one object of the main window. It holds the live settings
// and the copy last written, the gallery and its thumbnails, the editor, the
// user's saved pixel cursors, the preview of the current design, the status
// message, the design last installed, the ends of the channels to the
// background workers and the flags of what shows.
//
// Sections:
//   records held by the state (uploaded frames, preview, role set, status)
//   Services: what the state reaches outside itself, injectable for tests
//   FrameInput: what the window tells the state about one frame
//   AppState: fields, start-up, per-frame steps, design actions, exit

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "base/channel.h"
#include "base/result.h"
#include "config/file_writer.h"
#include "config/settings.h"
#include "editor/editor_state.h"
#include "editor/shortcuts.h"
#include "library/gallery.h"
#include "library/saved_cursors.h"
#include "main/thumbnail_failures.h"
#include "main/workers.h"
#include "motion/set/set_worker.h"
#include "platform/cursor_roles.h"
#include "platform/file_dialog.h"
#include "render/frame/frame.h"
#include "render/thumbs/thumbnail_worker.h"
#include "theme/texture.h"

namespace app {

// One uploaded frame: its texture, and its size and hotspot in points (the
// pixel values divided by the scale the frame was made for).
struct FrameTexture {
    theme::Texture texture;
    ImVec2 size{};
    ImVec2 hotspot{};
};

// The frames of one render on the graphics card, with the render's frame time.
struct FrameTextures {
    std::vector<FrameTexture> frames;
    std::uint32_t frame_ms = 0;

    std::uint64_t bytes() const;
};

struct ShapeTile {
    theme::Texture texture;
    ImVec2 size{};
};

struct PreviewRender {
    FrameTextures actual;  // at the display scale
    FrameTextures zoomed;  // at the zoom scale
    config::CursorConfig design;
    float scale = 0;
    // The mean hue of the first frame less the design's hue setting, in
    // turns [0, 1); none for a grey or dark design.
    std::optional<float> hue;
};

struct RoleSetTextures {
    config::CursorConfig design;
    float scale = 0;
    std::vector<std::pair<platform::CursorRole, FrameTextures>> roles;  // role order
};

struct StatusMessage {
    std::string text;
    bool is_error = false;
    // The toolkit's time in seconds when the message was first drawn.
    double shown_at = std::numeric_limits<double>::quiet_NaN();
};

// The still tiles of the click-effects window, one per kind, with the colour
// and side in pixels they were made for.
struct EffectPreviewFrames {
    std::vector<theme::Texture> tiles;
    std::array<std::uint8_t, 3> color{};
    std::uint32_t side = 0;
};

// A design and the display scale something was made for.
struct DesignKey {
    config::CursorConfig design;
    float scale = 0;
};

using RenderDesign = std::function<morlo::Result<render::Rendered>(const config::CursorConfig&, float)>;
using RenderShape = std::function<morlo::Result<render::Frame>(const config::CursorConfig&, float)>;

// Everything the state reaches outside itself. The defaults are the real
// program's; tests replace what they need to watch or to fail.
struct Services {
    RenderDesign render_design;
    RenderShape render_shape;
    std::function<morlo::Status(const config::CursorConfig&, bool)> apply_cursor_set;
    std::function<morlo::Status()> restore_default_cursors;
    std::function<void(std::uint32_t)> set_click_effect;
    // The body of the every-role thread.
    std::function<void(morlo::Sender<set::SetAnswer>, config::CursorConfig, float)> set_worker;
    std::function<void()> install_theme;
    std::function<std::chrono::system_clock::time_point()> wall_clock;
    std::function<std::chrono::steady_clock::time_point()> steady_clock;
    theme::TextureSink* textures = nullptr;  // must outlive the state
    Spawner* spawner = nullptr;              // must outlive the state
    // Starts the loop that writes the record files (settings.json, the
    // editor draft, the saved cursors) on a thread of its own; without it
    // they are written at once, on the UI thread.
    config::FileWriter::Start start_file_writer;
    // The open-file dialog of the uploads and "Import"; none: nothing chosen.
    std::function<std::optional<std::filesystem::path>(const platform::FileFilter&)> choose_file =
        platform::choose_file_to_open;
    // The save-file dialog of "Export", given the suggested name.
    std::function<std::optional<std::filesystem::path>(const platform::FileFilter&, const std::string&)>
        choose_save_file = platform::choose_file_to_save;

    // The program's own services around the window's texture sink and threads.
    static Services real(theme::TextureSink& textures, Spawner& spawner, std::function<void()> install_theme);
};

// What the window knows at the start of a frame.
struct FrameInput {
    float display_scale = 1;  // physical pixels per point
    bool any_button_held = false;  // any of the five mouse buttons
    double time = 0;  // the toolkit's input time in seconds
    std::vector<std::filesystem::path> dropped;  // this frame's dropped files, paths as given
    std::vector<editor::KeyPress> keys;  // this frame's key presses, for the editor's shortcuts
    bool files_hovering = false;
};

// What a write handed to the record-file writer is for.
enum class RecordFile : std::uint32_t { Settings, Draft, SavedCursor, RemovedCursor };

// How long the window waits for an install of cursors under way elsewhere
// (the sign-in apply, another window): long enough for one that is setting
// its last roles, short enough that the window never stops answering. Past
// it the user is told to try again.
inline constexpr std::chrono::milliseconds window_install_wait{250};

// Thumbnails kept on the graphics card at once, in bytes of pixels. Tiles
// scrolled out of view longest ago give theirs back first.
inline constexpr std::uint64_t thumb_texture_budget = 128ull << 20;

struct AppState {
    Services services;

    config::Settings settings;
    config::Settings saved_settings;
    std::vector<library::GalleryItem> gallery;
    std::optional<std::size_t> selected_item;
    std::vector<std::optional<FrameTextures>> gallery_thumbs;
    std::vector<bool> thumb_requested;
    std::vector<std::size_t> thumb_queue;  // visible tiles lacking a thumbnail, appended while drawing
    std::vector<std::size_t> thumb_seen;   // visible tiles with a thumbnail, appended while drawing
    std::vector<std::uint64_t> thumb_last_seen;  // frame number each thumbnail was last shown
    std::optional<morlo::Sender<render::ThumbnailRequest>> thumb_requests;
    std::optional<morlo::Receiver<render::ThumbnailResult>> thumb_results;
    float thumbs_scale = 0;
    std::vector<config::PixelArt> my_cursors;
    library::CustomListing custom_files;  // what the last listing of my_cursors read, by file
    // The record files are written through it, off the UI thread.
    std::unique_ptr<config::FileWriter> writer;
    // The cursors handed to the writer and not yet written, by file.
    std::map<std::filesystem::path, config::PixelArt> cursors_being_written;
    // The status a saved cursor's write shows once the file is on the disk,
    // by file: "Saved" is never said of a write that then fails.
    std::map<std::filesystem::path, std::string> save_notices;
    std::vector<std::optional<FrameTextures>> my_cursor_thumbs;
    float my_thumbs_scale = 0;
    std::vector<std::optional<ShapeTile>> shape_thumbs;
    std::optional<DesignKey> shape_thumbs_for;
    std::optional<PreviewRender> preview;
    std::optional<std::string> preview_error;
    std::optional<RoleSetTextures> role_set;
    std::optional<DesignKey> role_set_pending;
    std::optional<morlo::Receiver<set::SetAnswer>> role_set_results;
    std::optional<config::CursorConfig> last_applied;
    // The design whose live install failed; not tried live again until it changes.
    std::optional<config::CursorConfig> live_failed;
    std::optional<StatusMessage> status;
    editor::EditorState editor;
    std::string search_text;
    std::uint64_t rng = 1;
    std::array<std::uint8_t, 4> overlay_sent{254, 0, 0, 0};  // kind, r, g, b; 254 = never sent
    Motion remembered_fx;
    Motion remembered_effect = Motion::effect(MotionKind::Aurora);
    std::uint8_t page = 0;  // 0 library, 1 cursor editor
    bool show_all_roles = false;
    bool customize_open = false;
    bool settings_open = false;
    bool click_effects_open = false;
    bool collection_picker_open = false;
    bool live = false;
    std::uint8_t library_tab = 0;          // 0 All packs, 1 Favorites, 2 My cursors
    std::uint8_t preview_background = 2;   // 0 "Checker", 1 "Light", 2 "Dark"
    std::uint8_t effect_category = 255;    // 255 = all
    config::Anim remembered_anim = config::Anim::Rainbow;
    std::uint8_t collection = 255;         // a Collection index, 255 = all
    std::optional<theme::Texture> logo_texture;
    std::optional<theme::Texture> fx_live_texture;
    std::optional<EffectPreviewFrames> fx_preview_frames;

    std::uint64_t thumb_budget = thumb_texture_budget;
    std::uint64_t frame_number = 0;
    // The earliest repaint this frame asked for, in milliseconds.
    std::optional<double> repaint_after_ms;

    // library page
    // Requested thumbnails the worker could not render, per gallery item:
    // answered all the same, so nothing waits for them.
    std::vector<bool> thumb_failed;
    std::optional<morlo::Receiver<ThumbnailFailure>> thumb_failures;

    // Builds the state in its fixed order: theme, random seed, saved copy of
    // the settings, gallery, editor art, saved cursors, selected gallery
    // item, and the design installed at once with "Apply at sign-in".
    static AppState create(config::Settings settings, Services services);

    // The per-frame update: the steps before the panels, the panels and
    // windows (with `extra` drawn after them), the steps after them.
    void update(const FrameInput& in, const std::function<void()>& extra = {});

    // The per-frame update around the panels: before_panels keeps the
    // workers moving and the preview current; after_panels takes dropped
    // files, informs the click overlay, applies live and saves settings.
    void before_panels(const FrameInput& in);
    void after_panels(const FrameInput& in);

    // Writes settings.json and the editor draft and waits for every write
    // handed over so far. Returns, for each record file whose last write
    // failed, "Couldn't save {file}: {reason}": what changed since its last
    // good write is lost, and the user is told so (report_close_failures).
    std::vector<std::string> on_exit();

    // The record files, handed to the writer. A saved cursor's file is
    // checked first (a settings folder, the "custom" folder made): false with
    // the error shown when that fails, or when the write has already run and
    // failed. It then shows in my_cursors at once; `notice`, when given,
    // becomes the status once the write has succeeded.
    void write_settings();
    void write_draft();
    bool write_saved_cursor(const config::PixelArt& art, std::string notice = {});
    void remove_saved_cursor(const config::PixelArt& art);
    // Takes in the writes that have run: failures in the status, the saved
    // cursors listed again once none of theirs is left to write. Returns the
    // saved-cursor files whose write failed.
    std::vector<std::filesystem::path> take_finished_writes();

    // Design actions, each reporting through the status message.
    void set_status(std::string text);
    void set_error(std::string text);
    void apply_current();
    void restore_defaults();
    void import_image(const std::filesystem::path& path);
    void toggle_favorite(std::size_t gallery_index);
    void use_saved_art(config::PixelArt art);
    // With `announce`, "Saved “{name}” to My cursors" shows once the file
    // is written.
    bool save_editor_art(bool announce = false);
    // The click colour as r | g << 8 | b << 16.
    std::uint32_t click_effect_color() const;

    void request_repaint(double ms);

private:
    void restart_thumbnail_worker(float ds);
    void send_thumbnail_requests();
    void take_thumbnail_results(float ds);
    void keep_thumbnails_in_budget();
    void refresh_my_cursor_thumbs(float ds);
    void refresh_shape_tiles(float ds);
    void update_role_set(float ds, bool any_button_held);
    void refresh_preview(float ds);
    void pass_click_effect();
    void save_settings_if_changed(bool any_button_held);
};

}  // namespace app
