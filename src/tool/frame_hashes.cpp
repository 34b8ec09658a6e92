// `frame-hashes`: one line per rendered picture of every built-in design, of
// every design's cursor set and of every click effect, each with a hash of
// its exact bytes. Two builds that print the same lines draw the same pixels,
// so a change meant to keep every pixel is checked with one `diff`.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "clickfx/render.h"
#include "library/gallery.h"
#include "motion/set/cursor_set.h"
#include "render/render.h"
#include "tool/commands.h"

namespace tool {
namespace {

// 64-bit FNV-1a: enough to tell two pictures apart, and the same everywhere.
struct Hash {
    // FNV-1a's starting value; each byte is XORed in, then the value is multiplied by the FNV
    // prime.
    std::uint64_t value = 14695981039346656037ull;

    void add(const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void add(std::uint32_t word) {
        // Words go in low byte first whatever the host's byte order, so the hash does not depend
        // on the machine.
        const std::uint8_t bytes[4] = {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16),
                                       std::uint8_t(word >> 24)};
        add(bytes, 4);
    }
};

// The frames, their geometry, frame time and pixelated flag in one hash.
std::uint64_t hash_of(const render::Rendered& r) {
    Hash h;
    // Count, frame time and flag go in before any pixels, and each frame's size and hot spot
    // before its bytes, so equal bytes in differently shaped frames feed different input to the
    // hash.
    h.add(std::uint32_t(r.frames.size()));
    h.add(r.frame_ms);
    h.add(r.pixelated ? 1u : 0u);
    for (const auto& f : r.frames) {
        h.add(f.width);
        h.add(f.height);
        h.add(f.hot_x);
        h.add(f.hot_y);
        h.add(f.rgba.data(), f.rgba.size());
    }
    return h.value;
}

void print_rendered(const char* kind, std::size_t index, const std::string& name, const char* extra,
                    const morlo::Result<render::Rendered>& r) {
    // A failed render prints its error in place of the summary and hash, so a change from success
    // to failure shows in a diff.
    if (!r) {
        std::printf("%s\t%zu\t%s\t%s\terror %s\n", kind, index, name.c_str(), extra, r.error().c_str());
        return;
    }
    const auto& first = r->frames.front();
    // Tab-separated: kind, index, name, extra, the first frame's size and hot spot, and the hash
    // as 16 hex digits.
    std::printf("%s\t%zu\t%s\t%s\t%zu frames %ux%u hot %u,%u\t%016llx\n", kind, index, name.c_str(), extra,
                r->frames.size(), first.width, first.height, first.hot_x, first.hot_y,
                static_cast<unsigned long long>(hash_of(*r)));
}

void gallery_hashes(const std::vector<library::GalleryItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each design is hashed at scale 1 and at scale 2.
        for (const float scale : {1.0f, 2.0f}) {
            print_rendered("design", i, items[i].name, scale == 1.0f ? "scale 1" : "scale 2",
                           render::render_design(items[i].config, scale));
        }
    }
}

void role_hashes(const std::vector<library::GalleryItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A design whose set cannot be built yields one error line, and the loop moves on to the
        // next design.
        auto roles = set::build_cursor_set(items[i].config, 1.0f);
        if (!roles) {
            std::printf("roles\t%zu\t%s\t-\terror %s\n", i, items[i].name.c_str(), roles.error().c_str());
            continue;
        }
        for (std::size_t r = 0; r < roles->size(); ++r) {
            const std::string role = "role " + std::to_string(r);
            print_rendered("roles", i, items[i].name, role.c_str(), (*roles)[r].second);
        }
    }
}

void clickfx_hashes() {
    for (int k = 0; k < clickfx::kind_count; ++k) {
        const auto kind = static_cast<ClickEffect>(k);
        for (int step = 0; step <= 20; ++step) {
            // Steps 0 to 20 give 21 moments: progress 0, 0.05, … 1.
            const float progress = float(step) / 20.0f;
            auto picture = clickfx::render_click_effect(kind, clickfx::default_color, progress, 150);
            Hash h;
            // On failure the hash stays at its starting value and the line is marked "error ".
            if (picture) h.add(picture->data().data(), picture->data().size());
            std::printf("clickfx\t%d\t%.*s\tprogress %d/20\t%s%016llx\n", k, int(clickfx::variant_name(kind).size()),
                        clickfx::variant_name(kind).data(), step, picture ? "" : "error ",
                        static_cast<unsigned long long>(h.value));
        }
    }
}

}  // namespace

int frame_hashes(Args args) {
    // Words may come in any order and may repeat; any other word, or none at all, prints the usage
    // and exits with 2.
    bool designs = false, roles = false, clicks = false, unknown = false;
    for (const auto& a : args) {
        if (a == "designs") designs = true;
        else if (a == "roles") roles = true;
        else if (a == "clickfx") clicks = true;
        else unknown = true;
    }
    if (unknown || (!designs && !roles && !clicks)) {
        std::fprintf(stderr, "usage: morlo-tool frame-hashes [designs] [roles] [clickfx]\n");
        return 2;
    }
    const auto items = library::builtin_gallery();
    // Sections always print in this order, whatever the argument order, so two runs compare line
    // by line.
    if (designs) gallery_hashes(items);
    if (roles) role_hashes(items);
    if (clicks) clickfx_hashes();
    return 0;
}

}  // namespace tool
