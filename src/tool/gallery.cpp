#include <cstdio>

#include "library/gallery.h"
#include "tool/commands.h"

namespace tool {
namespace {

// What kind of design an item is, in the order the renderer looks.
const char* kind_of(const library::GalleryItem& item) {
    if (item.config.motion) {
        switch (item.config.motion->kind) {
            case MotionKind::Sig: return "sig";
            case MotionKind::Fx: return "fx";
            default: return "motion";
        }
    }
    return item.config.anim ? "anim" : "still";
}

}  // namespace

// Lists the built-in gallery, one item a line:
// index, name, collection, dark (0 or 1) and kind, separated by tabs.
int gallery(Args args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: morlo-tool gallery\n");
        return 2;
    }
    const auto items = library::builtin_gallery();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const auto collection = library::collection_name(item.collection);
        std::printf("%zu\t%s\t%.*s\t%d\t%s\n", i, item.name.c_str(), int(collection.size()), collection.data(),
                    item.dark ? 1 : 0, kind_of(item));
    }
    return 0;
}

}  // namespace tool
