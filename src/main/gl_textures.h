#pragma once
// Textures on the window's OpenGL context. Uploads and releases happen on
// the UI thread while the context is current.

#include "theme/texture.h"

namespace app {

class GlTextures final : public theme::TextureSink {
public:
    ImTextureID upload(const std::string& name, std::uint32_t width, std::uint32_t height,
                       std::span<const std::uint8_t> rgba, theme::TextureFilter filter) override;
    void release(ImTextureID id) override;
    void replace(ImTextureID id, std::uint32_t width, std::uint32_t height,
                 std::span<const std::uint8_t> rgba) override;
};

}  // namespace app
