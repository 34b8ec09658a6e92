/*
 * Builds the application state at start-up and collects the save outcomes at exit. Services::real
 * wires the render, platform and clock functions used in the running window, and the file writer
 * runs its work through the spawner. AppState::create then runs in a fixed order: it installs the
 * theme, seeds the generator, builds the gallery, loads the draft and the saved cursors, shares
 * their equal frames, snapshots the settings, and finally may apply the design. on_exit writes the
 * settings and the draft, finishes the writer, and turns each file's last failed outcome into a
 * message.
 */
#include "main/app_state.h"

#include <map>
#include <string_view>
#include <utility>

#include "anim/default_arrow.h"
#include "library/editor_draft.h"
#include "library/saved_cursors.h"
#include "main/design_actions.h"
#include "platform/click_effect_value.h"
#include "platform/install/installer.h"
#include "platform/path_text.h"
#include "render/render.h"

namespace app {
namespace {

// Never 0, so the xorshift generator never sticks.
std::uint64_t clock_seed(std::chrono::system_clock::time_point now) {
    const auto since = now.time_since_epoch();
    // A clock reading before the epoch gives 1 rather than a negative count.
    if (since.count() < 0) return 1;
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    // OR-ing in 1 makes the seed odd and so never 0.
    return static_cast<std::uint64_t>(nanos) | 1u;
}

// The composed effect the effect studio starts from.
Motion starting_fx() {
    Fx fx;
    fx.form = static_cast<FxForm>(0);
    fx.fill = static_cast<FxFill>(1);
    fx.aura = static_cast<FxAura>(1);
    fx.emblem = static_cast<FxEmblem>(1);
    fx.edge = static_cast<FxEdge>(2);
    fx.tint = static_cast<FxTint>(1);
    return Motion::of_fx(fx);
}

// The design, the draft and the saved cursors are read from files of their
// own; where one cursor appears in several, its unchanged frames are kept once.
void share_pixels_of_one_cursor(config::PixelArt& editor_art, std::optional<config::PixelArt>& design_art,
                                std::vector<config::PixelArt>& saved) {
    // Within the loop, each saved cursor shares with the design and then with the editor art when
    // their ids match. The editor and the design are paired last.
    for (config::PixelArt& s : saved) {
        if (design_art && s.id == design_art->id) config::share_equal_frames(s, *design_art);
        if (s.id == editor_art.id) config::share_equal_frames(editor_art, s);
    }
    if (design_art && editor_art.id == design_art->id) config::share_equal_frames(editor_art, *design_art);
}

}  // namespace

Services Services::real(theme::TextureSink& textures, Spawner& spawner, std::function<void()> install_theme) {
    Services s;
    s.render_design = render::render_design;
    s.render_shape = render::render_shape;
    s.apply_cursor_set = [](const config::CursorConfig& design, bool replace_all) {
        // The window's install wait is passed in here, which the command-line path in app_main
        // does not do.
        return platform::apply_cursor_set(design, replace_all, window_install_wait);
    };
    s.restore_default_cursors = [] { return platform::restore_default_cursors(window_install_wait); };
    s.set_click_effect = platform::set_click_effect;
    s.set_worker = set::cursor_set_worker;
    s.install_theme = std::move(install_theme);
    s.wall_clock = [] { return std::chrono::system_clock::now(); };
    s.steady_clock = [] { return std::chrono::steady_clock::now(); };
    s.textures = &textures;
    s.spawner = &spawner;
    // The spawner is captured by reference, so it must outlive these services.
    s.start_file_writer = [&spawner](std::function<void()> body) { spawner.spawn(std::move(body)); };
    return s;
}

AppState AppState::create(config::Settings settings, Services services) {
    AppState state;
    state.services = std::move(services);
    state.settings = std::move(settings);
    // Optional. When set, it runs before anything else in the state is built.
    if (state.services.install_theme) state.services.install_theme();
    // Seeded through the services' wall clock, so a replaced clock gives a fixed seed.
    state.rng = clock_seed(state.services.wall_clock());
    state.gallery = library::builtin_gallery();
    auto art = library::load_draft();
    // The saved draft if one loads, otherwise the default arrow art.
    state.editor = editor::new_editor_state(art ? std::move(*art) : anim::default_arrow_art());
    // Built after the services are moved in, because it takes their start_file_writer.
    state.writer = std::make_unique<config::FileWriter>(state.services.start_file_writer);
    state.my_cursors = library::list_custom(state.custom_files);
    share_pixels_of_one_cursor(state.editor.art, state.settings.cursor.art, state.my_cursors);
    // The snapshot is taken after the frames are shared.
    state.saved_settings = state.settings;
    state.remembered_fx = starting_fx();
    state.selected_item = find_gallery_item(state.gallery, state.settings.cursor);
    // Applied last, once the gallery, editor, cursors and selection are all in place.
    if (state.settings.apply_on_launch) state.apply_current();
    return state;
}

std::vector<std::string> AppState::on_exit() {
    write_settings();
    write_draft();
    writer->finish();
    // The last outcome of each file is what stays on the disk. A cursor
    // deleted after a failed save lost nothing the user still wanted.
    std::map<std::filesystem::path, config::WriteDone> last;
    // insert_or_assign keeps the latest outcome for each file in take_done's order. Because the
    // map sorts by path, failures are reported in path order.
    for (config::WriteDone& done : writer->take_done()) last.insert_or_assign(done.file, std::move(done));
    std::vector<std::string> failures;
    for (const auto& [file, done] : last) {
        // Successes are skipped, and so are failures of a cursor file whose last record is a
        // removal.
        if (done.outcome.status || static_cast<RecordFile>(done.tag) == RecordFile::RemovedCursor) continue;
        std::string_view reason = done.outcome.status.error();
        // A saved cursor's own text starts with what this line says already.
        constexpr std::string_view cursor_prefix = "Couldn't save: ";
        // Example: "Couldn't save: disk full" becomes "Couldn't save <path>: disk full" rather
        // than repeating the prefix.
        if (reason.starts_with(cursor_prefix)) reason.remove_prefix(cursor_prefix.size());
        failures.push_back("Couldn't save " + platform::path_to_utf8_lossy(file) + ": " + std::string(reason));
    }
    return failures;
}

void AppState::request_repaint(double ms) {
    // Keeps the earliest requested repaint. A request for 500 then one for 100 leave 100; the
    // first request just sets the value.
    repaint_after_ms = repaint_after_ms ? std::min(*repaint_after_ms, ms) : ms;
}

}  // namespace app
