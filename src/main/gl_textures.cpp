/*
 * Hands RGBA pixel buffers to OpenGL as 2D textures and turns each GL texture name into the
 * toolkit's texture id by widening it to a pointer-sized integer. replace and release narrow the
 * id back the same way, so they expect ids that upload returned. Every call binds GL_TEXTURE_2D on
 * whatever context is current.
 */
#include "main/gl_textures.h"

#include <GL/gl.h>

#include <cstdint>

namespace app {

#ifndef GL_CLAMP_TO_EDGE
// The value OpenGL assigns to this constant, defined here for gl.h headers that stop before it.
#define GL_CLAMP_TO_EDGE 0x812F
#endif

ImTextureID GlTextures::upload(const std::string&, std::uint32_t width, std::uint32_t height,
                               std::span<const std::uint8_t> rgba, theme::TextureFilter filter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Nearest keeps hard pixel edges when the texture is scaled; every other filter value smooths.
    const GLint f = filter == theme::TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    // Clamping keeps linear filtering from blending in texels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed, whatever the width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A buffer shorter than width × height × 4 bytes (16 for a 2×2 texture) is not read: the
    // texture is still allocated at that size, with unspecified contents.
    const bool whole = rgba.size() >= std::size_t{width} * height * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, whole ? rgba.data() : nullptr);
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
}

void GlTextures::replace(ImTextureID id, std::uint32_t width, std::uint32_t height,
                         std::span<const std::uint8_t> rgba) {
    // A short buffer leaves the texture as it was; the size given must fit within the texture as
    // it was uploaded.
    if (rgba.size() < std::size_t{width} * height * 4) return;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id)));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba.data());
}

void GlTextures::release(ImTextureID id) {
    // The reverse of the widening done in upload.
    const auto name = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id));
    glDeleteTextures(1, &name);
}

}  // namespace app
