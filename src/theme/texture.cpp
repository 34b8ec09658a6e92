/*
 * Texture shares one Owned record among its copies. The record holds the sink's id, the name and
 * the size, and asks the sink to release the id when the last copy goes.
 */
#include "theme/texture.h"

#include <utility>

namespace theme {

Texture::Owned::~Owned() {
    if (sink) sink->release(id);
}

Texture Texture::upload(TextureSink& sink, std::string name, std::uint32_t width, std::uint32_t height,
                        std::span<const std::uint8_t> rgba, TextureFilter filter) {
    auto owned = std::make_shared<Owned>();
    owned->id = sink.upload(name, width, height, rgba, filter);
    owned->sink = &sink;
    owned->name = std::move(name);
    owned->width = width;
    owned->height = height;
    Texture t;
    t.owned_ = std::move(owned);
    return t;
}

bool Texture::replace(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba) const {
    // Only a picture of the same size is replaced; a default Texture or a different size returns
    // false without touching the sink.
    if (!owned_ || width != owned_->width || height != owned_->height) return false;
    owned_->sink->replace(owned_->id, width, height, rgba);
    return true;
}

const std::string& Texture::name() const {
    static const std::string none;
    return owned_ ? owned_->name : none;
}

}  // namespace theme
