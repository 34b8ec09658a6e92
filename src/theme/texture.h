#pragma once
// Pictures on the graphics card. A Texture is shared by the records that show
// it and given back to its sink when the last of them lets go; the sink (the
// window's graphics context, or a stand-in in tests) must outlive them all.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <imgui.h>

namespace theme {

enum class TextureFilter : std::uint8_t { Linear, Nearest };

class TextureSink {
public:
    virtual ~TextureSink() = default;
    // rgba: width × height straight-alpha pixels, top row first. No mipmaps.
    virtual ImTextureID upload(const std::string& name, std::uint32_t width, std::uint32_t height,
                               std::span<const std::uint8_t> rgba, TextureFilter filter) = 0;
    virtual void release(ImTextureID id) = 0;
    // New pixels for a texture of that size, in place: the texture keeps its
    // id and filter.
    virtual void replace(ImTextureID id, std::uint32_t width, std::uint32_t height,
                         std::span<const std::uint8_t> rgba) = 0;
};

class Texture {
public:
    Texture() = default;
    static Texture upload(TextureSink& sink, std::string name, std::uint32_t width, std::uint32_t height,
                          std::span<const std::uint8_t> rgba, TextureFilter filter);

    explicit operator bool() const { return owned_ != nullptr; }
    ImTextureID id() const { return owned_ ? owned_->id : ImTextureID{}; }
    std::uint32_t width() const { return owned_ ? owned_->width : 0; }
    std::uint32_t height() const { return owned_ ? owned_->height : 0; }
    // Bytes on the card: four per pixel.
    std::uint64_t bytes() const { return std::uint64_t{width()} * height() * 4; }
    const std::string& name() const;
    // The same picture size with new pixels; false, changing nothing, when
    // there is no texture or the size differs.
    bool replace(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba) const;

private:
    struct Owned {
        TextureSink* sink = nullptr;
        ImTextureID id{};
        std::string name;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        ~Owned();
    };
    std::shared_ptr<const Owned> owned_;
};

}  // namespace theme
