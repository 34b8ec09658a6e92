#include <array>
#include <cstddef>

#include "config/sig_names.h"
#include "motion/frame_spec.h"

namespace motion {

namespace {

// One row of a geometry table; the hotspot is the origin in every row.
struct Row {
    float width;
    float height;
    float origin_x;
    float origin_y;
    std::uint32_t frames;
    std::uint32_t base_ms;
};

FrameSpec spec_of(const Row& r) {
    const raster::Point origin{r.origin_x, r.origin_y};
    return FrameSpec{origin, origin, r.width, r.height, r.frames, r.base_ms};
}

// The 24 built-in effects in MotionKind order, from Hellfire. NeonBreath's
// and Wiggle's sizes are the floats one step above 1.14, 1.4, 1.16 and 1.42:
// the step shows in the pixel size (ceil(1.1400001 × 50) is 58, not 57).
constexpr std::array<Row, builtin_effect_count> effect_rows{{
    //  width        height       origin x  origin y  frames  ms
    {1.02f,       1.6f,        0.28f,    0.5f,     32,     45},  // Hellfire
    {1.02f,       1.6f,        0.28f,    0.5f,     32,     45},  // BlueFlame
    {1.02f,       1.6f,        0.28f,    0.5f,     32,     45},  // SoulFire
    {1.02f,       1.6f,        0.28f,    0.5f,     32,     45},  // ShadowFlame
    {1.1f,        1.5f,        0.25f,    0.25f,    40,     45},  // PlasmaAura
    {1.3f,        1.7f,        0.35f,    0.35f,    24,     55},  // Lightning
    {1.12f,       1.38f,       0.16f,    0.16f,    40,     50},  // MoltenLava
    {1.12f,       1.38f,       0.16f,    0.16f,    40,     50},  // Nebula
    {1.1f,        1.36f,       0.14f,    0.14f,    48,     50},  // Aurora
    {1.1400001f,  1.4000001f,  0.18f,    0.18f,    36,     40},  // NeonBreath
    {1.1f,        1.36f,       0.14f,    0.14f,    40,     40},  // LiquidGold
    {1.1f,        1.36f,       0.14f,    0.14f,    40,     40},  // Chrome
    {1.1f,        1.36f,       0.14f,    0.14f,    36,     40},  // CandyStripe
    {1.1f,        1.36f,       0.14f,    0.14f,    36,     40},  // MarchingNeon
    {1.05f,       1.4f,        0.14f,    0.14f,    36,     40},  // Comet
    {1.0f,        1.3f,        0.18f,    0.18f,    40,     40},  // Orbit
    {1.1f,        1.36f,       0.14f,    0.14f,    36,     40},  // Echo
    {1.1600001f,  1.4200001f,  0.2f,     0.2f,     40,     40},  // Wiggle
    {1.2f,        1.48f,       0.3f,     0.3f,     36,     40},  // Ripple
    {1.0f,        1.0f,        0.5f,     0.5f,     36,     40},  // PulseDot
    {1.0f,        1.0f,        0.5f,     0.5f,     30,     33},  // Spinner
    {1.0f,        1.0f,        0.5f,     0.5f,     36,     40},  // PrismRing
    {1.0f,        1.0f,        0.5f,     0.5f,     40,     30},  // LovePulse
    {1.0f,        1.0f,        0.5f,     0.5f,     40,     45},  // Twinkle
}};

// The 66 hand-drawn designs by id.
constexpr std::array<Row, sig::design_count> sig_rows{{
    //  width   height  origin x  origin y  frames  ms
    {0.9f,   1.32f,  0.12f,    0.12f,    36,     45},  // 0 Glass
    {0.9f,   1.32f,  0.12f,    0.12f,    36,     45},  // 1 Iris
    {0.95f,  1.38f,  0.12f,    0.12f,    40,     40},  // 2 Jelly
    {0.9f,   1.32f,  0.12f,    0.12f,    36,     45},  // 3 Midnight
    {1.06f,  1.14f,  0.12f,    0.12f,    36,     45},  // 4 Pencil
    {1.18f,  1.24f,  0.24f,    0.24f,    40,     45},  // 5 Wand
    {1.08f,  1.16f,  0.12f,    0.12f,    36,     45},  // 6 Sword
    {1.4f,   1.4f,   0.14f,    0.14f,    40,     40},  // 7 PaperPlane
    {1.32f,  1.36f,  0.12f,    0.12f,    30,     40},  // 8 Rocket
    {1.12f,  1.2f,   0.12f,    0.12f,    40,     50},  // 9 IceCream
    {1.24f,  1.36f,  0.12f,    0.12f,    48,     50},  // 10 Kitty
    {1.14f,  1.4f,   0.12f,    0.12f,    40,     50},  // 11 Ghosty
    {1.02f,  1.08f,  0.12f,    0.12f,    40,     50},  // 12 Strawberry
    {1.06f,  1.14f,  0.12f,    0.12f,    40,     50},  // 13 Boba
    {1.1f,   1.14f,  0.12f,    0.12f,    40,     50},  // 14 Pizza
    {1.12f,  1.18f,  0.14f,    0.14f,    48,     50},  // 15 Katana
    {1.2f,   1.2f,   0.2f,     0.2f,     30,     40},  // 16 Comet
    {1.1f,   1.22f,  0.12f,    0.12f,    48,     45},  // 17 Quill
    {0.98f,  1.04f,  0.14f,    0.14f,    40,     45},  // 18 Crystal
    {0.9f,   1.32f,  0.12f,    0.12f,    40,     45},  // 19 Gold
    {1.2f,   1.3f,   0.24f,    0.24f,    48,     40},  // 20 Blade
    {1.12f,  1.3f,   0.12f,    0.1f,     44,     40},  // 21 RedLacquer
    {1.4f,   1.3f,   0.1f,     0.12f,    48,     45},  // 22 WarFan
    {1.18f,  1.32f,  0.1f,     0.28f,    40,     45},  // 23 Sashimono
    {1.02f,  1.22f,  0.1f,     0.1f,     40,     45},  // 24 Inkstroke
    {1.02f,  1.1f,   0.1f,     0.12f,    48,     45},  // 25 Tsuba
    {1.24f,  1.24f,  0.12f,    0.26f,    48,     50},  // 26 Bamboo
    {1.02f,  1.3f,   0.12f,    0.1f,     48,     45},  // 27 Moonsteel
    {0.95f,  1.42f,  0.12f,    0.12f,    40,     40},  // 28 Carbon
    {1.0f,   1.36f,  0.12f,    0.12f,    40,     45},  // 29 Checkered
    {0.9f,   1.32f,  0.12f,    0.12f,    40,     45},  // 30 Curb
    {0.98f,  1.42f,  0.12f,    0.12f,    48,     50},  // 31 StainedGlass
    {1.02f,  1.34f,  0.14f,    0.12f,    40,     50},  // 32 IvoryArch
    {1.08f,  1.16f,  0.12f,    0.12f,    40,     50},  // 33 IronSpire
    {1.02f,  1.24f,  0.12f,    0.12f,    40,     50},  // 34 Onigiri
    {1.0f,   1.06f,  0.12f,    0.12f,    40,     50},  // 35 Nigiri
    {0.95f,  1.36f,  0.24f,    0.12f,    40,     45},  // 36 Chopsticks
    {0.9f,   1.32f,  0.12f,    0.12f,    40,     50},  // 37 KintsugiBlack
    {0.9f,   1.32f,  0.12f,    0.12f,    40,     50},  // 38 KintsugiJade
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 39 KintsugiPorcelain
    {1.04f,  1.3f,   0.1f,     0.1f,     40,     45},  // 40 Rack
    {1.14f,  1.18f,  0.22f,    0.22f,    40,     45},  // 41 Cue
    {0.9f,   1.32f,  0.12f,    0.12f,    40,     50},  // 42 Felt
    {0.9f,   1.32f,  0.12f,    0.12f,    40,     50},  // 43 Beige
    {1.02f,  1.03f,  0.12f,    0.12f,    40,     50},  // 44 Floppy
    {0.9f,   1.32f,  0.12f,    0.12f,    40,     50},  // 45 Teal
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 46 CathodeRay
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 47 FloppyArrow
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 48 DialUp
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 49 Motherboard
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 50 FiberOptic
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 51 EInk
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 52 DotMatrix
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 53 Nixie
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 54 VacuumTube
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 55 SolarArray
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 56 LiquidCooling
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 57 QuantumChip
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 58 RadarScope
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 59 Maglev
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 60 SpaceBlanket
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 61 Thermal
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 62 Terminal
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 63 Minidisc
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 64 MechSwitch
    {0.96f,  1.38f,  0.12f,    0.12f,    40,     50},  // 65 LaserPrism
}};

}  // namespace

FrameSpec effect_frame_spec(MotionKind kind) {
    const int i = int(kind) - 2;
    return spec_of(effect_rows[i >= 0 && i < builtin_effect_count ? std::size_t(i) : 0]);
}

FrameSpec sig_frame_spec(std::uint8_t id) { return spec_of(sig_rows[id < sig_rows.size() ? id : 0]); }

}  // namespace motion
