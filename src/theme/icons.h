#pragma once
// The pictures of the interface, as characters of the icon font built into
// the program (Material Icons; the name of each glyph stands beside it).
// Each is one Private Use Area character in UTF-8, ready to put in a label.

#include <array>
#include <cstdint>

namespace theme::icon {

inline constexpr const char* four_squares = "\xee\xa6\xb0";     // U+E9B0 grid_view
inline constexpr const char* pencil = "\xee\x8f\x89";           // U+E3C9 edit
inline constexpr const char* u_turn = "\xee\x85\xa6";           // U+E166 undo
inline constexpr const char* gear = "\xee\xa2\xb8";             // U+E8B8 settings
inline constexpr const char* picture = "\xee\x8f\xb4";          // U+E3F4 image
inline constexpr const char* photo = "\xee\x90\x90";            // U+E410 photo
inline constexpr const char* funnel = "\xee\xbd\x8f";           // U+EF4F filter_alt
inline constexpr const char* caret_down = "\xee\x97\x8f";       // U+E5CF expand_more
inline constexpr const char* caret_up = "\xee\x97\x8e";         // U+E5CE expand_less
inline constexpr const char* caret_left = "\xee\x97\x8b";       // U+E5CB chevron_left
inline constexpr const char* caret_right = "\xee\x97\x8c";      // U+E5CC chevron_right
inline constexpr const char* shuffle = "\xee\x81\x83";          // U+E043 shuffle
inline constexpr const char* cross = "\xee\x97\x8d";            // U+E5CD close
inline constexpr const char* magnifier = "\xee\xa2\xb6";        // U+E8B6 search
inline constexpr const char* sliders = "\xee\x90\xa9";          // U+E429 tune
inline constexpr const char* heart = "\xee\xa1\xbd";            // U+E87D favorite
inline constexpr const char* heart_outline = "\xee\xa1\xbe";    // U+E87E favorite_border
inline constexpr const char* broken_heart = "\xee\xab\x82";     // U+EAC2 heart_broken
inline constexpr const char* check = "\xee\x97\x8a";            // U+E5CA check
inline constexpr const char* click_rays = "\xee\x9d\xa2";       // U+E762 ads_click
inline constexpr const char* checkerboard = "\xee\x90\xa1";     // U+E421 texture
inline constexpr const char* sun = "\xee\x94\x98";              // U+E518 light_mode
inline constexpr const char* moon = "\xee\x94\x9c";             // U+E51C dark_mode
inline constexpr const char* upload = "\xee\x8b\x86";           // U+E2C6 file_upload
inline constexpr const char* download = "\xee\x8b\x84";         // U+E2C4 file_download
inline constexpr const char* arrow_cursor = "\xef\x87\xa2";     // U+F1E2 north_west
inline constexpr const char* crosshair = "\xee\x86\xb3";        // U+E1B3 gps_fixed
inline constexpr const char* counter_clockwise = "\xee\x81\x82";  // U+E042 replay
inline constexpr const char* two_sheets = "\xee\x85\x8d";       // U+E14D content_copy
inline constexpr const char* bin = "\xee\xa1\xb2";              // U+E872 delete
inline constexpr const char* paint_brush = "\xee\x8e\xae";      // U+E3AE brush
inline constexpr const char* pixel_grid = "\xee\x8f\xac";       // U+E3EC grid_on
inline constexpr const char* pen_nib = "\xee\x9d\x86";          // U+E746 draw
inline constexpr const char* floppy_disk = "\xee\x85\xa1";      // U+E161 save
inline constexpr const char* plus = "\xee\x85\x85";             // U+E145 add
inline constexpr const char* shapes = "\xee\x95\xb4";           // U+E574 category
inline constexpr const char* dashed_circle = "\xee\xa0\xb6";    // U+E836 radio_button_unchecked
inline constexpr const char* half_drop = "\xee\xa2\x91";        // U+E891 invert_colors
inline constexpr const char* sparkle = "\xee\x99\x9f";          // U+E65F auto_awesome

// The pixel editor's tools and toolbar.
inline constexpr const char* eraser = "\xee\x85\x8a";           // U+E14A backspace
inline constexpr const char* paint_bucket = "\xee\x88\xba";     // U+E23A format_color_fill
inline constexpr const char* eyedropper = "\xee\x8e\xb8";       // U+E3B8 colorize
inline constexpr const char* line_segment = "\xee\x85\x9b";     // U+E15B remove
inline constexpr const char* square = "\xee\x8f\x86";           // U+E3C6 crop_square
inline constexpr const char* circle = "\xee\x90\x8c";           // U+E40C panorama_fish_eye
inline constexpr const char* triangle = "\xee\xa1\xab";         // U+E86B change_history
inline constexpr const char* star = "\xee\xa0\xba";             // U+E83A star_border
inline constexpr const char* clockwise = "\xee\x90\x9a";        // U+E41A rotate_right
inline constexpr const char* counter_clockwise_turn = "\xee\x90\x99";  // U+E419 rotate_left
inline constexpr const char* flip_vertical = "\xee\xa3\x95";    // U+E8D5 swap_vert
inline constexpr const char* flip_horizontal = "\xee\x8f\xa8";  // U+E3E8 flip
inline constexpr const char* arrows_out = "\xee\xa2\x9f";       // U+E89F open_with
inline constexpr const char* dots_three = "\xee\x97\x93";       // U+E5D3 more_horiz
inline constexpr const char* target = "\xee\x8f\x9c";           // U+E3DC filter_center_focus

// Every code point above: the font is built with these glyphs only.
inline constexpr std::array<std::uint16_t, 54> all_code_points{
    0xE9B0, 0xE3C9, 0xE166, 0xE8B8, 0xE3F4, 0xE410, 0xEF4F, 0xE5CF, 0xE5CE, 0xE5CB,
    0xE5CC, 0xE043, 0xE5CD, 0xE8B6, 0xE429, 0xE87D, 0xE87E, 0xEAC2, 0xE5CA, 0xE762,
    0xE421, 0xE518, 0xE51C, 0xE2C6, 0xE2C4, 0xF1E2, 0xE1B3, 0xE042, 0xE14D, 0xE872,
    0xE3AE, 0xE3EC, 0xE746, 0xE161, 0xE145, 0xE574, 0xE836, 0xE891, 0xE65F,
    0xE14A, 0xE23A, 0xE3B8, 0xE15B, 0xE3C6, 0xE40C, 0xE86B, 0xE83A, 0xE41A, 0xE419,
    0xE8D5, 0xE3E8, 0xE89F, 0xE5D3, 0xE3DC,
};

}  // namespace theme::icon
