#include "render/image/decode_image.h"

#include <optional>
#include <string>

#include "render/image/image_format.h"
#include "render/image/picture_limits.h"
#include "platform/files.h"

namespace render {

namespace {

// The extension with its ASCII letters lower-cased; none when the name has no
// extension. Other characters become DEL, so they match no format and the
// message leaves them out.
std::optional<std::string> lower_extension(const std::filesystem::path& path) {
    const auto native = path.extension().native();  // narrow or wide by system
    if (native.size() < 2) return std::nullopt;
    std::string ext;
    for (std::size_t i = 1; i < native.size(); ++i) {
        const long c = long(native[i]);
        if (c < 0 || c > 0x7e) ext += '\x7f';
        else if (c >= 'A' && c <= 'Z') ext += char(c - 'A' + 'a');
        else ext += char(c);
    }
    return ext;
}

bool printable_ascii(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

morlo::Error unknown_format(const std::optional<std::string>& ext) {
    if (!ext) return morlo::fail("Couldn't open image: the file name has no picture extension");
    if (!printable_ascii(*ext)) return morlo::fail("Couldn't open image: unsupported picture type");
    return morlo::fail("Couldn't open image: unsupported picture type \"." + *ext + "\"");
}

}  // namespace

morlo::Result<std::vector<DecodedFrame>> decode_image_file(const std::filesystem::path& path) {
    const std::optional<std::string> ext = lower_extension(path);
    const ImageFormat* format = ext ? format_for_extension(*ext) : nullptr;
    if (!format) return unknown_format(ext);

    // The file is read whole, and only once it is known to be a regular file
    // of a sensible size: a device or a pipe would never end.
    auto file = platform::read_whole_file(path, max_picture_file_bytes);
    if (!file) return morlo::fail("Couldn't open image: " + file.error());
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(file->data()), file->size());
    if (!format->sniff(bytes))
        return morlo::fail(std::string(format->error_prefix) + "the file is not a " + std::string(format->name) +
                           " picture");
    auto frames = format->decode(bytes);
    if (!frames) return frames;
    if (frames->empty()) return morlo::fail("Couldn't open image: the " + std::string(format->name) + " holds no picture");
    return frames;
}

}  // namespace render
