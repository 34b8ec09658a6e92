/*
 * Uploads rendered cursor frames as named textures, with their sizes and hotspots expressed in
 * points. upload_frames is the shared step. render_textures and upload_role_set feed it rendered
 * designs or a role set, and shape_thumbnails renders and uploads one preview per shape.
 */
#include "main/textures.h"

#include <algorithm>

namespace app {

std::uint64_t FrameTextures::bytes() const {
    std::uint64_t total = 0;
    // The total is the sum of each frame's texture bytes; an empty set gives 0.
    for (const auto& f : frames) total += f.texture.bytes();
    return total;
}

std::vector<FrameTexture> upload_frames(theme::TextureSink& sink, std::span<const render::Frame> frames,
                                        const std::string& name, bool pixelated, float divisor) {
    const auto filter = pixelated ? theme::TextureFilter::Nearest : theme::TextureFilter::Linear;
    std::vector<FrameTexture> out;
    out.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const render::Frame& f = frames[i];
        FrameTexture t;
        // Frames are named name#i in order, so each frame index gets its own texture name.
        t.texture = theme::Texture::upload(sink, name + "#" + std::to_string(i), f.width, f.height, f.rgba, filter);
        // Pixels are divided into points; for example, a 64-pixel frame with divisor 2 is 32
        // points wide, and the hotspot is divided the same way.
        t.size = ImVec2(static_cast<float>(f.width) / divisor, static_cast<float>(f.height) / divisor);
        t.hotspot = ImVec2(static_cast<float>(f.hot_x) / divisor, static_cast<float>(f.hot_y) / divisor);
        out.push_back(std::move(t));
    }
    return out;
}

morlo::Result<FrameTextures> render_textures(const Services& services, const config::CursorConfig& design,
                                             const std::string& name, float render_scale, float divisor) {
    auto rendered = services.render_design(design, render_scale);
    // A failed render is returned as its error, and nothing is uploaded.
    if (!rendered) return std::move(rendered).take_error();
    FrameTextures out;
    out.frames = upload_frames(*services.textures, rendered->frames, name, rendered->pixelated, divisor);
    out.frame_ms = rendered->frame_ms;
    return out;
}

std::vector<std::optional<ShapeTile>> shape_thumbnails(const Services& services, const config::CursorConfig& design,
                                                       float ds) {
    std::vector<std::optional<ShapeTile>> tiles;
    // There is one slot per shape name in enum order, so the vector can be indexed by a shape's
    // value.
    for (std::size_t n = 0; n < config::shape_names.size(); ++n) {
        config::CursorConfig tile = design;
        tile.shape = static_cast<config::Shape>(n);
        tile.size = 26;
        tile.rotation = 0;
        // The tile's glow size is capped at 4; smaller glow sizes are kept.
        tile.glow_size = std::min(tile.glow_size, 4.0f);
        const float scale = tile.shape == config::Shape::Image ? 1.0f : ds;
        auto frame = services.render_shape(tile, scale);
        if (!frame) {
            // An empty slot keeps the later shapes at their own indices.
            tiles.emplace_back();
            continue;
        }
        ShapeTile t;
        t.texture = theme::Texture::upload(*services.textures, "shape" + std::to_string(n), frame->width,
                                           frame->height, frame->rgba, theme::TextureFilter::Linear);
        // Every tile's size is divided by ds, including the Image tile rendered at scale 1.
        t.size = ImVec2(static_cast<float>(frame->width) / ds, static_cast<float>(frame->height) / ds);
        tiles.push_back(std::move(t));
    }
    return tiles;
}

std::vector<std::pair<platform::CursorRole, FrameTextures>> upload_role_set(theme::TextureSink& sink,
                                                                           const set::CursorSet& roles,
                                                                           float scale) {
    std::vector<std::pair<platform::CursorRole, FrameTextures>> out;
    out.reserve(roles.size());
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const auto& [role, rendered] = roles[i];
        FrameTextures t;
        // The set's scale serves as the divisor, so its pixels become points.
        t.frames = upload_frames(sink, rendered.frames, "set" + std::to_string(i), rendered.pixelated, scale);
        t.frame_ms = rendered.frame_ms;
        out.emplace_back(role, std::move(t));
    }
    return out;
}

std::vector<std::filesystem::path> dropped_file_paths(const std::vector<std::filesystem::path>& dropped) {
    std::vector<std::filesystem::path> paths;
    // Empty paths are dropped, and the rest keep their order.
    for (const auto& p : dropped)
        if (!p.empty()) paths.push_back(p);
    return paths;
}

}  // namespace app
