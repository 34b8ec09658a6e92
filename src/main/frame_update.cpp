// The per-frame update of the window's state, around the panels that the
// window draws in between.
//
// Sections:
//   thumbnail worker: restart, requests, results, the texture budget
//   saved-cursor thumbnails and shape tiles
//   every-role set
//   live preview
//   after the panels: dropped files, click-effect value, repaints, live
//   apply, saving the settings

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "config/settings.h"
#include "library/saved_cursors.h"
#include "main/app_state.h"
#include "main/design_actions.h"
#include "main/textures.h"
#include "platform/click_effect_value.h"

namespace app {
namespace {

// Uploading finished thumbnails stops once a frame has spent this long on it.
constexpr auto upload_time_limit = std::chrono::milliseconds(12);

constexpr double thumbs_missing_repaint_ms = 16;
constexpr double write_poll_ms = 50;
constexpr double animation_repaint_ms = 30;

// Thumbnails of motion designs are rendered a little smaller: they are slow.
float thumbnail_scale(const config::CursorConfig& design, float ds) {
    const float base = design.motion ? 48.0f : 64.0f;
    return std::min(base / design.size, 1.6f) * ds;
}

}  // namespace

// ---- thumbnail worker -------------------------------------------------------

void AppState::restart_thumbnail_worker(float ds) {
    thumbs_scale = ds;
    gallery_thumbs.assign(gallery.size(), std::nullopt);
    thumb_requested.assign(gallery.size(), false);
    thumb_last_seen.assign(gallery.size(), 0);
    thumb_failed.assign(gallery.size(), false);
    auto [request_tx, request_rx] = morlo::make_channel<render::ThumbnailRequest>();
    auto [result_tx, result_rx] = morlo::make_channel<render::ThumbnailResult>();
    auto [failure_tx, failure_rx] = morlo::make_channel<ThumbnailFailure>();
    // The old worker's ends go here: it stops at its next send or wait.
    thumb_requests = std::move(request_tx);
    thumb_results = std::move(result_rx);
    thumb_failures = std::move(failure_rx);
    // The thread body must be copyable; the worker's ends travel in a box.
    auto ends = std::make_shared<std::pair<morlo::Receiver<render::ThumbnailRequest>,
                                           morlo::Sender<render::ThumbnailResult>>>(std::move(request_rx),
                                                                                    std::move(result_tx));
    services.spawner->spawn([ends, render = reporting_failures(services.render_design, std::move(failure_tx))] {
        render::thumbnail_worker(std::move(ends->first), std::move(ends->second), render);
    });
}

void AppState::send_thumbnail_requests() {
    auto queue = std::exchange(thumb_queue, {});
    for (std::size_t i : std::exchange(thumb_seen, {}))
        if (i < thumb_last_seen.size()) thumb_last_seen[i] = frame_number - 1;
    if (!thumb_requests) return;
    for (std::size_t i : queue) {
        if (i >= thumb_requested.size() || i >= gallery.size() || thumb_requested[i]) continue;
        thumb_requested[i] = true;
        const auto& design = gallery[i].config;
        (void)thumb_requests->send({design, i, thumbnail_scale(design, thumbs_scale)});
    }
}

void AppState::take_thumbnail_results(float ds) {
    if (!thumb_results) return;
    const auto started = services.steady_clock();
    std::optional<render::ThumbnailResult> result;
    for (;;) {
        const auto poll = thumb_results->try_recv(result);
        if (poll == morlo::Poll::Empty) break;
        if (poll == morlo::Poll::Closed) {
            thumb_results.reset();
            break;
        }
        const std::size_t i = result->index;
        if (i < gallery_thumbs.size()) {
            FrameTextures t;
            t.frames = upload_frames(*services.textures, result->frames, "thumb" + std::to_string(i),
                                     result->pixelated, ds);
            t.frame_ms = result->frame_ms;
            gallery_thumbs[i] = std::move(t);
            // It was asked for because it was in view.
            if (i < thumb_last_seen.size()) thumb_last_seen[i] = frame_number;
        }
        if (services.steady_clock() - started > upload_time_limit) break;
    }
    keep_thumbnails_in_budget();

    // A failed render is an answer too: its tile stays without a picture.
    std::optional<ThumbnailFailure> failure;
    while (thumb_failures && thumb_failures->try_recv(failure) == morlo::Poll::Value)
        mark_failed(*failure, gallery, thumb_requested, thumb_failed);

    const std::size_t n = std::min({thumb_requested.size(), gallery_thumbs.size(), thumb_failed.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (thumb_requested[i] && !gallery_thumbs[i] && !thumb_failed[i]) {
            request_repaint(thumbs_missing_repaint_ms);
            break;
        }
    }
}

// Gives back the textures of tiles shown longest ago while the thumbnails
// hold more than the budget. Tiles shown in the last drawn frame are kept
// whatever they cost; an evicted tile is asked for again when it returns.
void AppState::keep_thumbnails_in_budget() {
    std::uint64_t total = 0;
    std::vector<std::size_t> loaded;
    for (std::size_t i = 0; i < gallery_thumbs.size(); ++i) {
        if (!gallery_thumbs[i]) continue;
        total += gallery_thumbs[i]->bytes();
        loaded.push_back(i);
    }
    if (total <= thumb_budget) return;
    std::stable_sort(loaded.begin(), loaded.end(),
                     [&](std::size_t a, std::size_t b) { return thumb_last_seen[a] < thumb_last_seen[b]; });
    for (std::size_t i : loaded) {
        if (total <= thumb_budget) break;
        if (frame_number > 0 && thumb_last_seen[i] + 1 >= frame_number) break;
        total -= gallery_thumbs[i]->bytes();
        gallery_thumbs[i].reset();
        thumb_requested[i] = false;
    }
}

// ---- saved-cursor thumbnails and shape tiles ----------------------------------

std::vector<std::optional<FrameTextures>> my_cursor_thumbnails(const Services& services,
                                                               const std::vector<config::PixelArt>& cursors,
                                                               float ds) {
    std::vector<std::optional<FrameTextures>> thumbs;
    thumbs.reserve(cursors.size());
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        auto t = render_textures(services, design_from_art(cursors[i]), "lib" + std::to_string(i), ds, ds);
        if (t) thumbs.push_back(std::move(*t));
        else thumbs.emplace_back();
    }
    return thumbs;
}

void AppState::refresh_my_cursor_thumbs(float ds) {
    if (my_thumbs_scale == ds && my_cursor_thumbs.size() == my_cursors.size()) return;
    my_thumbs_scale = ds;
    my_cursor_thumbs = my_cursor_thumbnails(services, my_cursors, ds);
}

void AppState::refresh_shape_tiles(float ds) {
    // The tiles show every shape, so the design's own shape, size and
    // rotation do not matter to them.
    config::CursorConfig key = settings.cursor;
    key.shape = config::Shape::Arrow;
    key.size = 0;
    key.rotation = 0;
    if (shape_thumbs_for && shape_thumbs_for->design == key && shape_thumbs_for->scale == ds) return;
    shape_thumbs = shape_thumbnails(services, settings.cursor, ds);
    shape_thumbs_for = DesignKey{std::move(key), ds};
}

// ---- every-role set ---------------------------------------------------------

void AppState::update_role_set(float ds, bool any_button_held) {
    const bool wanted = settings.replace_all || (show_all_roles && page == 0);
    if (!wanted) return;
    const auto& design = settings.cursor;
    const bool have = role_set && role_set->design == design && role_set->scale == ds;
    const bool started = role_set_pending && role_set_pending->design == design && role_set_pending->scale == ds;
    if (!have && !started && !any_button_held) {
        role_set_pending = DesignKey{design, ds};
        auto [tx, rx] = morlo::make_channel<set::SetAnswer>();
        role_set_results = std::move(rx);
        auto sender = std::make_shared<morlo::Sender<set::SetAnswer>>(std::move(tx));
        services.spawner->spawn([body = services.set_worker, sender, design, ds] {
            body(std::move(*sender), design, ds);
        });
    }
    if (!role_set_results) return;
    std::optional<set::SetAnswer> answer;
    const auto poll = role_set_results->try_recv(answer);
    if (poll == morlo::Poll::Empty) {
        request_repaint(animation_repaint_ms);
        return;
    }
    role_set_results.reset();
    if (poll == morlo::Poll::Closed || !answer->set) return;
    RoleSetTextures textures;
    textures.roles = upload_role_set(*services.textures, *answer->set, answer->scale);
    textures.design = std::move(answer->design);
    textures.scale = answer->scale;
    role_set = std::move(textures);
}

// ---- live preview -------------------------------------------------------------

void AppState::refresh_preview(float ds) {
    const auto& design = settings.cursor;
    if (preview && preview->design == design && preview->scale == ds) return;
    auto rendered = services.render_design(design, ds);
    if (!rendered) {
        preview.reset();
        preview_error = rendered.error();
        return;
    }
    PreviewRender p;
    p.hue = preview_hue(rendered->frames.front(), design.anim_hue);
    p.actual.frames = upload_frames(*services.textures, rendered->frames, "actual", rendered->pixelated, ds);
    p.actual.frame_ms = rendered->frame_ms;
    const float zoom = std::clamp(230.0f / std::max(design.size, 1.0f), 1.0f, 7.0f);
    auto zoomed = render_textures(services, design, "zoomed", zoom * ds, ds);
    if (!zoomed) {
        preview.reset();
        preview_error = zoomed.error();
        return;
    }
    p.zoomed = std::move(*zoomed);
    p.design = design;
    p.scale = ds;
    preview = std::move(p);
    preview_error.reset();
}

void AppState::before_panels(const FrameInput& in) {
    ++frame_number;
    repaint_after_ms.reset();
    const float ds = in.display_scale;
    if (ds != thumbs_scale) restart_thumbnail_worker(ds);
    take_finished_writes();
    send_thumbnail_requests();
    take_thumbnail_results(ds);
    refresh_my_cursor_thumbs(ds);
    refresh_shape_tiles(ds);
    update_role_set(ds, in.any_button_held);
    refresh_preview(ds);
}

// ---- after the panels -----------------------------------------------------------

void AppState::pass_click_effect() {
    const std::uint8_t kind = settings.click_on ? static_cast<std::uint8_t>(settings.click_effect)
                                                : platform::click_effect_off;
    std::array<std::uint8_t, 4> value{kind, 0, 0, 0};
    if (kind != platform::click_effect_off) {
        const std::uint32_t c = click_effect_color();
        value = {kind, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c >> 16)};
    }
    const std::uint8_t old = overlay_sent[0];
    const bool old_off = old == platform::click_effect_off;
    const bool new_off = kind == platform::click_effect_off;
    const bool send = old == 254 || old_off != new_off || (!new_off && value != overlay_sent);
    if (send) services.set_click_effect(platform::pack_click_effect(value[0], value[1], value[2], value[3]));
    overlay_sent = value;
}

void AppState::save_settings_if_changed(bool any_button_held) {
    if (any_button_held || settings == saved_settings) return;
    // A failed write is tried again only after the next change.
    saved_settings = settings;
    write_settings();
    take_finished_writes();
}

void AppState::after_panels(const FrameInput& in) {
    const auto dropped = dropped_file_paths(in.dropped);
    if (!dropped.empty()) import_image(dropped.front());

    pass_click_effect();

    if (page == 0 || settings.replace_all || (preview && preview->actual.frames.size() >= 2))
        request_repaint(animation_repaint_ms);

    // A design whose live install failed is tried again only once it changes:
    // retrying every frame would render and write cursor files 30 times a
    // second and keep the error toast from ever fading.
    if (live_failed && !(*live_failed == settings.cursor)) live_failed.reset();
    if (!in.any_button_held && live && !preview_error && !live_failed &&
        (!last_applied || !(*last_applied == settings.cursor))) {
        apply_current();
        if (!last_applied || !(*last_applied == settings.cursor)) live_failed = settings.cursor;
    }

    save_settings_if_changed(in.any_button_held);

    // What the writer reports (a failure, the saved cursors to list again)
    // shows without waiting for the next event: asked here, after the
    // panels, so that a write handed over during this frame counts too.
    if (writer->outcome_awaited()) request_repaint(write_poll_ms);
}

}  // namespace app
