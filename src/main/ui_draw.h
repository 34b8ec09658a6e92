#pragma once
// Small drawing and layout helpers shared by the window's panels: gaps on
// top of the item spacing, text at a point in a given font size, labels,
// dividers and a rounded box drawn behind what is laid out inside it.
// Sizes are points. The toolkit blends straight-alpha colours; a colour
// given with an opacity is premultiplied and goes through from_premultiplied.

#include <string_view>

#include <imgui.h>

#include "theme/fonts.h"
#include "theme/text.h"

namespace app::ui {

constexpr ImU32 rgb(int r, int g, int b) { return IM_COL32(r, g, b, 255); }

inline constexpr ImU32 error_text = rgb(244, 98, 98);

// Every channel of a packed colour, alpha included, times f, rounded: the
// colour at opacity f, premultiplied.
ImU32 scaled(ImU32 color, float f);

// The straight-alpha colour that blends like the premultiplied one.
ImU32 from_premultiplied(ImU32 color);

// Moves the layout down by n points on top of the item spacing the last
// item already left (a negative n pulls the next item up).
void gap(float n);

// Text measured, and painted with its top-left corner at the point.
using theme::text_at;
using theme::text_size;

// Text centred on the point, both ways.
void text_centred(ImDrawList& painter, theme::Family family, float size, ImVec2 centre, ImU32 color,
                  std::string_view text);

// A line of text laid out as an item of the current window.
void label(std::string_view text, float size, ImU32 color, theme::Family family = theme::Family::Proportional);

// The same, centred in the available width.
void centred_label(std::string_view text, float size, ImU32 color,
                   theme::Family family = theme::Family::Proportional);

// A row of the given width, 1 high, filled rgb(40, 40, 44).
void divider(float width);

struct ButtonLook {
    float text_size = 14;
    ImU32 text = 0;
    ImU32 text_hovered = 0;
    ImU32 fill = 0;  // in every state
    float rounding = 0;
    ImVec2 min_size{};
};

// A button of the label's size plus the style's padding, at least
// min_size; the pointing hand while hovered. True when clicked.
bool button(std::string_view label, const ButtonLook& look);

// The width button() gives the label.
float button_width(std::string_view label, const ButtonLook& look);

// A rounded box whose height follows what is laid out in it: begin() moves
// the layout inside the margins, end() paints the box behind the content
// and leaves the layout below the box. Boxes do not nest.
class FramedBox {
public:
    struct Look {
        ImU32 fill = 0;
        ImU32 stroke = 0;  // 0: none; else 1 point wide, inside the box
        float rounding = 0;
        float margin = 0;  // on every side
    };
    FramedBox(float width, Look look);
    ~FramedBox();
    FramedBox(const FramedBox&) = delete;
    FramedBox& operator=(const FramedBox&) = delete;

    // The width inside the margins.
    float inner_width() const { return width_ - 2 * look_.margin; }

private:
    float width_;
    Look look_;
    ImVec2 top_left_;
    ImDrawList* painter_;
};

}  // namespace app::ui
