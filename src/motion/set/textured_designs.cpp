#include "motion/set/textured_designs.h"

#include <array>

#include "config/sig_names.h"

namespace set {

namespace {

// By design id. Designs that paint a surface over the whole arrow make good
// textures; designs that draw an object (a sword, a slice of pizza) would only
// show a fragment of it inside a role shape, so those keep the gradient.
constexpr std::array<bool, sig::design_count> textured{
    true,   // 0 Glass
    true,   // 1 Iris
    true,   // 2 Jelly
    true,   // 3 Midnight
    false,  // 4 Pencil
    false,  // 5 Wand
    false,  // 6 Sword
    false,  // 7 PaperPlane
    false,  // 8 Rocket
    false,  // 9 IceCream
    false,  // 10 Kitty
    false,  // 11 Ghosty
    false,  // 12 Strawberry
    false,  // 13 Boba
    false,  // 14 Pizza
    false,  // 15 Katana
    false,  // 16 Comet
    false,  // 17 Quill
    false,  // 18 Crystal
    true,   // 19 Gold
    false,  // 20 Blade
    false,  // 21 RedLacquer
    false,  // 22 WarFan
    false,  // 23 Sashimono
    false,  // 24 Inkstroke
    false,  // 25 Tsuba
    false,  // 26 Bamboo
    false,  // 27 Moonsteel
    true,   // 28 Carbon
    false,  // 29 Checkered
    true,   // 30 Curb
    true,   // 31 StainedGlass
    false,  // 32 IvoryArch
    false,  // 33 IronSpire
    false,  // 34 Onigiri
    false,  // 35 Nigiri
    false,  // 36 Chopsticks
    true,   // 37 KintsugiBlack
    true,   // 38 KintsugiJade
    true,   // 39 KintsugiPorcelain
    false,  // 40 Rack
    false,  // 41 Cue
    true,   // 42 Felt
    true,   // 43 Beige
    false,  // 44 Floppy
    true,   // 45 Teal
    true,   // 46 CathodeRay
    true,   // 47 FloppyArrow
    true,   // 48 DialUp
    true,   // 49 Motherboard
    true,   // 50 FiberOptic
    true,   // 51 EInk
    true,   // 52 DotMatrix
    true,   // 53 Nixie
    true,   // 54 VacuumTube
    true,   // 55 SolarArray
    true,   // 56 LiquidCooling
    true,   // 57 QuantumChip
    true,   // 58 RadarScope
    true,   // 59 Maglev
    true,   // 60 SpaceBlanket
    true,   // 61 Thermal
    true,   // 62 Terminal
    true,   // 63 Minidisc
    true,   // 64 MechSwitch
    true,   // 65 LaserPrism
};

}  // namespace

bool design_is_texture(std::uint8_t id) { return id < textured.size() && textured[id]; }

}  // namespace set
