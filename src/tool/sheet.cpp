// Contact sheets for people to look at: every cell a rendered design on a
// checkerboard with its name under it.

#include <cstdio>
#include <cstdlib>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/cursor_config.h"
#include "config/motion.h"
#include "config/sig_names.h"
#include "render/render.h"
#include "tool/commands.h"
#include "tool/picture.h"

namespace tool {
namespace {

// Pairs a design with the caption it gets on the sheet.
struct NamedDesign {
    std::string name;
    config::CursorConfig design;
};

std::vector<NamedDesign> shape_designs() {
    using config::Shape;
    std::vector<NamedDesign> out;
    // Casts 0 through 12 to Shape and captions each with shape_name, one cell per shape, before
    // the hand-made variants.
    for (int i = 0; i < 13; ++i) {
        config::CursorConfig d;
        d.shape = static_cast<Shape>(i);
        out.push_back({std::string(config::shape_name(d.shape)), d});
    }
    // Each variant starts from a default CursorConfig with the shape set, then lets the lambda
    // change only the fields it shows.
    auto variant = [&](std::string name, Shape shape, auto change) {
        config::CursorConfig d;
        d.shape = shape;
        change(d);
        out.push_back({std::move(name), d});
    };
    variant("Arrow gradient", Shape::Arrow, [](auto& d) {
        d.gradient = true;
        d.fill = {255, 90, 60, 255};
        d.fill2 = {120, 40, 200, 255};
    });
    variant("Arrow rot 90", Shape::Arrow, [](auto& d) { d.rotation = 90; });
    variant("Star glow", Shape::Star, [](auto& d) {
        d.glow = true;
        d.fill = {255, 220, 80, 255};
    });
    variant("Ring thick", Shape::Ring, [](auto& d) { d.thickness = 0.4f; });
    variant("Ring thin", Shape::Ring, [](auto& d) { d.thickness = 0.05f; });
    variant("Plus thick", Shape::Plus, [](auto& d) {
        d.thickness = 0.4f;
        d.fill = {80, 200, 255, 255};
    });
    variant("Heart big", Shape::Heart, [](auto& d) {
        d.size = 48;
        d.fill = {235, 60, 90, 255};
        d.outline_width = 3;
    });
    variant("Hexagon no shadow", Shape::Hexagon, [](auto& d) { d.shadow = false; });
    return out;
}

// Pictures to import, written into a scratch folder: a sticker on a plain
// white background (the cut-out removes it), a photo-like gradient (nothing
// to cut), the program's own logo and a tall thin strip.
std::vector<NamedDesign> image_designs() {
    // The scratch folder is reused between runs and its pictures are overwritten; this overload of
    // create_directories throws if the folder cannot be made.
    const auto dir = std::filesystem::temp_directory_path() / "morlo-sheet-images";
    std::filesystem::create_directories(dir);
    // colour receives x and y scaled to 0 up to (but not including) 1, so each pattern is
    // independent of the picture's size; the write_png result is not checked.
    auto picture = [&](const std::string& name, std::uint32_t w, std::uint32_t h, auto colour) {
        std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x) {
                auto c = colour(float(x) / float(w), float(y) / float(h));
                std::copy(c.begin(), c.end(), rgba.begin() + (std::size_t(y) * w + x) * 4);
            }
        auto path = dir / name;
        write_png(path.string(), w, h, rgba);
        return path;
    };
    using Px = std::array<std::uint8_t, 4>;
    auto sticker = picture("sticker.png", 120, 120, [](float x, float y) {
        // Distance from the centre in those scaled units: a disc out to 0.3, a dark ring to 0.36,
        // white everywhere else.
        float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
        if (r < 0.3f) return Px{230, 60, 80, 255};
        if (r < 0.36f) return Px{40, 20, 30, 255};
        return Px{255, 255, 255, 255};
    });
    auto photo = picture("photo.png", 160, 100, [](float x, float y) {
        return Px{std::uint8_t(60 + 180 * x), std::uint8_t(120 + 100 * y), std::uint8_t(200 - 150 * x), 255};
    });
    auto strip = picture("strip.png", 20, 140, [](float, float y) {
        return Px{std::uint8_t(255 * y), 200, std::uint8_t(255 - 255 * y), 255};
    });
    std::vector<NamedDesign> out;
    // Each picture appears twice, without and with the cut-out, so this loop yields 6 designs and
    // the rotated sticker makes 7.
    for (auto [name, path] : {std::pair{"sticker", sticker}, {"photo", photo}, {"strip", strip}}) {
        for (bool cut : {false, true}) {
            config::CursorConfig d;
            d.shape = config::Shape::Image;
            d.size = 48;
            d.image_path = path;
            d.image_cutout = cut;
            out.push_back({std::string(name) + (cut ? " cut" : ""), d});
        }
    }
    config::CursorConfig turned;
    turned.shape = config::Shape::Image;
    turned.size = 48;
    turned.rotation = 30;
    turned.image_path = sticker;
    turned.image_cutout = true;
    out.push_back({"sticker cut 30deg", turned});
    return out;
}

// A 16 × 16 face; frame 1 winks. Pixels are r | g << 8 | b << 16 | a << 24.
config::PixelArt face_art(bool wink) {
    // The art starts with one 16 × 16 frame, which this function fills and returns.
    config::PixelArt art = config::PixelArt::new_art(16, 16);
    auto& px = art.frames[0];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float dx = x - 7.5f, dy = y - 7.5f;
            // Squared distance under 56 from the centre (7.5, 7.5) fills a disc; the band from 42
            // to 56 is then overwritten as the dark rim.
            if (dx * dx + dy * dy < 56) px[y * 16 + x] = 0xff30d0ffu;  // yellow
            if (dx * dx + dy * dy >= 42 && dx * dx + dy * dy < 56) px[y * 16 + x] = 0xff202020u;
        }
    auto dot = [&](int x, int y) { px[y * 16 + x] = 0xff202020u; };
    dot(5, 5), dot(5, 6);
    // Open, the right eye is two pixels stacked like the left one; winking, it becomes three
    // pixels in a row across y = 6.
    if (!wink) dot(10, 5), dot(10, 6);
    else dot(9, 6), dot(11, 6), dot(10, 6);
    // The mouth is row 11 from x = 5 to 10, with corners raised to row 10 at x = 4 and 11.
    for (int x = 5; x <= 10; ++x) dot(x, 11);
    dot(4, 10), dot(11, 10);
    art.hotspot = {8, 8};
    return art;
}

std::vector<NamedDesign> pixelart_designs() {
    std::vector<NamedDesign> out;
    auto with_art = [&](std::string name, config::PixelArt art, auto change) {
        config::CursorConfig d;
        d.art = std::move(art);
        change(d);
        out.push_back({std::move(name), d});
    };
    with_art("still pixel", face_art(false), [](auto&) {});
    config::PixelArt winking = face_art(false);
    // Only the winking face's pixels are taken, giving a two-frame art that alternates every 300
    // ms.
    winking.frames.push_back(face_art(true).frames[0]);
    winking.frame_ms = 300;
    with_art("animated", winking, [](auto&) {});
    config::PixelArt drawing = face_art(false);
    drawing.smooth = true;
    with_art("smooth drawing", drawing, [](auto& d) { d.size = 48; });
    with_art("pixel size 48", face_art(false), [](auto& d) { d.size = 48; });
    with_art("hue 120", face_art(false), [](auto& d) { d.anim_hue = 120; });
    return out;
}

std::vector<NamedDesign> anim_designs() {
    std::vector<NamedDesign> out;
    // One design per entry of anim_names, casting its index to Anim, so the two lists must stay in
    // the same order.
    for (std::size_t i = 0; i < config::anim_names.size(); ++i) {
        config::CursorConfig d;
        d.anim = static_cast<config::Anim>(i);
        out.push_back({std::string(config::anim_names[i]), d});
    }
    return out;
}

std::vector<NamedDesign> motion_designs() {
    std::vector<NamedDesign> out;
    // Each built-in effect gets a default design with only its motion set.
    for (MotionKind kind : motion::builtin_effects) {
        config::CursorConfig d;
        d.motion = Motion::effect(kind);
        out.push_back({std::string(motion::effect_display_name(kind)), d});
    }
    return out;
}

std::vector<NamedDesign> sig_designs() {
    std::vector<NamedDesign> out;
    // Captions start with the numeric id, e.g. "3 " followed by the display name.
    for (int id = 0; id < sig::design_count; ++id) {
        config::CursorConfig d;
        d.motion = Motion::of_sig(static_cast<std::uint8_t>(id));
        out.push_back({std::to_string(id) + " " + std::string(sig::display_name(id)), d});
    }
    return out;
}

// How a kind turns its rendered designs into cells. A design whose drawing
// has not been written yet gets a cell that says so.
enum class Layout {
    Whole,        // every frame, or every other one when there are many
    DarkLight,    // eight sampled frames, once on dark and once on light
    Sampled,      // eight sampled frames
};

// One sheet kind: the name used on the command line, the function that builds its designs, the
// scale used when none is given, the columns per row and the layout.
struct Kind {
    std::string_view name;
    std::function<std::vector<NamedDesign>()> designs;
    float default_scale = 1.0f;
    int columns = 6;
    Layout layout = Layout::Whole;
};

// Long animations show every other frame so a strip stays readable.
std::vector<render::Frame> strip(std::vector<render::Frame> frames) {
    // 12 frames or fewer are kept as they are; 20 frames keep indices 0, 2, …, 18, i.e. 10, and 13
    // frames keep 7.
    if (frames.size() <= 12) return frames;
    std::vector<render::Frame> kept;
    for (std::size_t i = 0; i < frames.size(); i += 2) kept.push_back(std::move(frames[i]));
    return kept;
}

std::vector<render::Frame> sampled(const std::vector<render::Frame>& frames, std::size_t count) {
    if (frames.size() <= count) return frames;
    std::vector<render::Frame> kept;
    // Indices spread evenly with integer division: 30 frames sampled to 8 keep 0, 3, 7, 11, 15,
    // 18, 22, 26.
    for (std::size_t i = 0; i < count; ++i) kept.push_back(frames[i * frames.size() / count]);
    return kept;
}

const std::vector<Kind>& kinds() {
    // Built on first call and shared afterwards; entries that leave out trailing fields get scale
    // 1, 6 columns and Layout::Whole.
    static const std::vector<Kind> all = {
        {"shapes", shape_designs},
        {"images", image_designs},
        {"pixelart", pixelart_designs},
        {"anims", anim_designs, 2.0f, 1},
        {"motions", motion_designs, 1.0f, 2, Layout::DarkLight},
        {"sigs", sig_designs, 1.0f, 3, Layout::Sampled},
    };
    return all;
}

}  // namespace

int sheet(Args args) {
    // Any argument equal to clickfx hands the whole list to the click-effect sheet, wherever it
    // appears.
    for (const auto& arg : args)
        if (arg == "clickfx") return sheet_clickfx(args);
    std::string kind_name, out;
    float scale = 0.0f;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
        else if (args[i] == "--scale" && i + 1 < args.size()) scale = std::strtof(args[++i].c_str(), nullptr);
        else if (args[i] == "--design" && i + 1 < args.size()) ++i;
        else kind_name = args[i];
    }
    // The full argument list goes on, including roles itself, which sheet_roles ignores.
    if (kind_name == "roles") return sheet_roles(args);
    const Kind* kind = nullptr;
    for (const auto& k : kinds())
        if (k.name == kind_name) kind = &k;
    if (!kind || out.empty()) {
        std::fprintf(stderr, "usage: morlo-tool sheet KIND --out FILE.png [--scale S] [--design FILE]\nkinds: roles clickfx");
        for (const auto& k : kinds()) std::fprintf(stderr, " %.*s", int(k.name.size()), k.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Zero, a negative value or an unparsable number (strtof gives 0) all fall back to the kind's
    // own scale.
    if (scale <= 0.0f) scale = kind->default_scale;
    std::vector<SheetCell> cells;
    int failures = 0;
    for (const auto& [name, design] : kind->designs()) {
        auto rendered = render::render_design(design, scale);
        if (!rendered) {
            // Only this exact message becomes a caption-only cell with no frames; any other error
            // is reported and counted.
            if (rendered.error() == "This design is not available yet") {
                cells.push_back({name + ": not drawn yet", {}});
                continue;
            }
            std::fprintf(stderr, "%s: %s\n", name.c_str(), rendered.error().c_str());
            ++failures;
            continue;
        }
        switch (kind->layout) {
            case Layout::Whole: cells.push_back({name, strip(rendered->frames)}); break;
            case Layout::Sampled: cells.push_back({name, sampled(rendered->frames, 8)}); break;
            case Layout::DarkLight:
                // The design is pushed twice in a row, so with two columns each row holds one
                // design on dark, then on light.
                cells.push_back({name, sampled(rendered->frames, 8), Backdrop::Dark});
                cells.push_back({name, sampled(rendered->frames, 8), Backdrop::Light});
                break;
        }
    }
    Picture pic = contact_sheet(cells, kind->columns);
    if (!write_png(out, pic.width, pic.height, pic.rgba)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    // The sheet is written even when some designs failed, but the exit status still reports the
    // failures.
    return failures ? 1 : 0;
}

}  // namespace tool
