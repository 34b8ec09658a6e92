#include "render/image/image_cache.h"

#include <mutex>
#include <optional>
#include <system_error>

#include "config/cursor_config.h"
#include "render/image/background.h"
#include "render/image/decode_image.h"

namespace render {

namespace {

// What the file looked like when it was read. Unknown stamps never match, so
// a file that cannot be examined is always decoded again.
struct FileStamp {
    bool known = false;
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;

    bool matches(const FileStamp& o) const { return known && o.known && modified == o.modified && size == o.size; }
};

FileStamp stamp_of(const std::filesystem::path& path) {
    std::error_code ec;
    FileStamp s;
    s.modified = std::filesystem::last_write_time(path, ec);
    if (ec) return {};
    s.size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    s.known = true;
    return s;
}

struct CacheEntry {
    std::filesystem::path path;
    bool cutout = false;
    FileStamp stamp;
    DecodedFrames frames;
};

std::mutex cache_mutex;
std::optional<CacheEntry> cache_entry;  // guarded by cache_mutex

}  // namespace

morlo::Result<DecodedFrames> load_image_cached(const std::filesystem::path& path, bool cutout) {
    // Stamped before reading: should the file change meanwhile, the entry
    // carries the older stamp and the next request decodes again.
    const FileStamp stamp = stamp_of(path);
    {
        std::lock_guard lock(cache_mutex);
        if (cache_entry && config::same_path(cache_entry->path, path) && cache_entry->cutout == cutout &&
            cache_entry->stamp.matches(stamp))
            return cache_entry->frames;
    }

    auto decoded = decode_image_file(path);
    if (!decoded) return std::move(decoded).take_error();
    std::vector<DecodedFrame> frames = std::move(*decoded);
    if (cutout) {
        // Every frame loses the colour found in the first.
        if (const auto background = detect_background(frames.front()))
            for (DecodedFrame& f : frames) cut_out_background(f, *background);
    }
    auto shared = std::make_shared<const std::vector<DecodedFrame>>(std::move(frames));

    std::optional<CacheEntry> replaced;  // released after unlocking: it may be the last holder
    {
        std::lock_guard lock(cache_mutex);
        replaced = std::move(cache_entry);
        cache_entry = CacheEntry{path, cutout, stamp, shared};
    }
    return DecodedFrames(shared);
}

}  // namespace render
