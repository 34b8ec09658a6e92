/*
 * Maps each FxPart to its field of an Fx as a raw byte, for reading, writing and labelling, so the
 * studio's six rows can treat every part alike. fx_step turns an arrow click into a wrapped
 * position, fx_dropdown_width sizes the list beside the fixed cells, and randomize_fx advances the
 * shared generator before drawing a new effect from it.
 */
#include "main/effect_studio.h"

#include <algorithm>

#include "main/surprise.h"

namespace app {

std::uint8_t fx_part(const Fx& fx, FxPart part) {
    switch (part) {
        case FxPart::Form: return static_cast<std::uint8_t>(fx.form);
        case FxPart::Aura: return static_cast<std::uint8_t>(fx.aura);
        case FxPart::Fill: return static_cast<std::uint8_t>(fx.fill);
        case FxPart::Tint: return static_cast<std::uint8_t>(fx.tint);
        case FxPart::Emblem: return static_cast<std::uint8_t>(fx.emblem);
        case FxPart::Edge: return static_cast<std::uint8_t>(fx.edge);
    }
    // Reached only for a part value outside FxPart.
    return 0;
}

// The value is cast with no range check; the studio passes only option indices and fx_step
// results, both below the row's option count.
void set_fx_part(Fx& fx, FxPart part, std::uint8_t value) {
    switch (part) {
        case FxPart::Form: fx.form = static_cast<FxForm>(value); break;
        case FxPart::Aura: fx.aura = static_cast<FxAura>(value); break;
        case FxPart::Fill: fx.fill = static_cast<FxFill>(value); break;
        case FxPart::Tint: fx.tint = static_cast<FxTint>(value); break;
        case FxPart::Emblem: fx.emblem = static_cast<FxEmblem>(value); break;
        case FxPart::Edge: fx.edge = static_cast<FxEdge>(value); break;
    }
}

std::string_view fx_part_label(FxPart part, std::uint8_t value) {
    switch (part) {
        case FxPart::Form: return fx::label(static_cast<FxForm>(value));
        case FxPart::Aura: return fx::label(static_cast<FxAura>(value));
        case FxPart::Fill: return fx::label(static_cast<FxFill>(value));
        case FxPart::Tint: return fx::label(static_cast<FxTint>(value));
        case FxPart::Emblem: return fx::label(static_cast<FxEmblem>(value));
        case FxPart::Edge: return fx::label(static_cast<FxEdge>(value));
    }
    return {};
}

std::uint8_t fx_step(std::uint8_t value, int options, int step) {
    if (options <= 0) return value;
    // A value at or beyond the option count restarts from position 0.
    const int position = value < options ? value : 0;
    // Adding `options` before the second modulo keeps the result non-negative: value 0, 5 options,
    // step −1 gives (−1 % 5 + 5) % 5 = 4, the last option; value 4, step +1 gives 0.
    return static_cast<std::uint8_t>(((position + step) % options + options) % options);
}

float fx_dropdown_width(float row_width) {
    // With a row 300 wide: 300 − 64 − 60 − 18 = 158; a row under 222 yields the 80 minimum.
    return std::max(fx_dropdown_min_width, row_width - fx_label_width - 2 * fx_arrow_side - 3 * fx_row_spacing);
}

Fx randomize_fx(std::uint64_t& rng) {
    rng = xorshift(rng);
    return random_fx(rng);
}

}  // namespace app
