/*
 * The code turns each frame's packed pixels into an RGBA byte texture named after its index, and
 * keeps state.textures in step with the edited art. update_frame_textures compares the stored
 * TextureKey with the current revisions, smooth flag, filter and frame count. A mismatch in
 * structure rebuilds every texture; a moved pixel revision alone re-uploads only the indexes in
 * changed_frames. It then records a new key and empties that list.
 */
#include "editor/frame_textures.h"

#include <string>

#include "draw/pixel.h"

namespace editor {
namespace {

theme::Texture frame_texture(theme::TextureSink& sink, const config::PixelFrame& frame, std::size_t index,
                             std::uint32_t w, std::uint32_t h, theme::TextureFilter filter) {
    // Each pixel becomes four bytes in red, green, blue, alpha order, so a frame of n pixels
    // yields 4n bytes.
    std::vector<std::uint8_t> rgba;
    rgba.reserve(frame.size() * 4);
    for (std::uint32_t v : frame) rgba.insert(rgba.end(), {draw::red(v), draw::green(v), draw::blue(v), draw::alpha(v)});
    // The name depends only on the index, so a re-uploaded frame reuses its slot's name.
    return theme::Texture::upload(sink, "editor" + std::to_string(index), w, h, rgba, filter);
}

}  // namespace

std::vector<theme::Texture> load_frame_textures(theme::TextureSink& sink, std::span<const config::PixelFrame> frames,
                                                std::uint32_t w, std::uint32_t h, theme::TextureFilter filter) {
    std::vector<theme::Texture> out;
    out.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) out.push_back(frame_texture(sink, frames[i], i, w, h, filter));
    return out;
}

void update_frame_textures(EditorState& state, theme::TextureSink& sink, bool crisp) {
    const auto filter = crisp ? theme::TextureFilter::Nearest : theme::TextureFilter::Linear;
    const TextureKey& key = state.texture_key;
    // Any one of these differences forces a full rebuild. The count check also catches frames
    // added or removed without a revision bump.
    const bool rebuild = key.revision != state.revision || key.mode != state.art.smooth || key.crisp != crisp ||
                         state.textures.size() != state.art.frames.size();
    if (rebuild) {
        state.textures.clear();
        state.textures = load_frame_textures(sink, state.art.frames, state.art.w, state.art.h, filter);
    } else if (key.pixel_revision != state.pixel_revision) {
        // This branch runs only when the counts already match; indexes at or past the frame count
        // are ignored.
        for (std::size_t i : state.changed_frames)
            if (i < state.art.frames.size())
                state.textures[i] = frame_texture(sink, state.art.frames[i], i, state.art.w, state.art.h, filter);
    }
    // The list is emptied on every path, including after a rebuild, which has already covered
    // those frames.
    state.changed_frames.clear();
    state.texture_key = {state.revision, state.pixel_revision, state.art.smooth, crisp};
}

}  // namespace editor
