/*
 * Draws the shared controls with the immediate-mode toolkit: each function places items at the
 * cursor, reads the toolkit's hover and click state, and returns a Response built by last_item.
 * Switches keep an animated position in the window's state storage, keyed by the control's id. Row
 * helpers draw a label, place a control at the right edge, then rewind the cursor and reserve the
 * full row with a dummy item.
 */
#include "theme/widgets.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "theme/colors.h"
#include "theme/fonts.h"
#include "theme/ids.h"
#include "theme/repaint.h"
#include "theme/theme.h"

namespace theme {
namespace {

// The toolkit's colours are packed as config::packed packs them.
static_assert(IM_COL32(1, 2, 3, 4) == config::packed({1, 2, 3, 4}));

// Must be called right after the item it reports on, since hover and rectangle are read from the
// toolkit's last item.
Response last_item(bool clicked, bool changed) {
    Response r;
    r.clicked = clicked;
    r.changed = changed;
    r.hovered = ImGui::IsItemHovered();
    r.min = ImGui::GetItemRectMin();
    r.max = ImGui::GetItemRectMax();
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    return r;
}

// The switch's position, moved on by this frame's time towards its flag.
// Kept per control id in the window's storage; a switch seen for the first
// time starts at rest.
float animate_flag(ImGuiID id, bool on) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    float* u = storage->GetFloatRef(id, -1.0f);
    const float target = on ? 1.0f : 0.0f;
    // A negative stored value marks a switch not yet seen; snapping it to the target means a
    // switch that first appears already on does not animate in.
    if (*u < 0.0f) *u = target;
    if (*u != target) {
        // At 60 frames a second the step is about 0.083, so a full flip takes about 12 frames.
        const float step = ImGui::GetIO().DeltaTime / animation_seconds;
        *u = on ? std::min(1.0f, *u + step) : std::max(0.0f, *u - step);
        request_repaint_after(0.0);
    }
    return toggle_position(*u, on);
}

// A button of the given fill in every state, with its own font and text colour.
Response filled_button(std::string_view label, ImFont* font, ImU32 text, ImU32 fill, float rounding,
                       ImVec2 min_size) {
    if (font) ImGui::PushFont(font);
    // Text after "##" is not measured; the size is the larger of min_size and the text plus frame
    // padding on each side, e.g. text 60 wide with padding 8 gives 76.
    const ImVec2 text_size = ImGui::CalcTextSize(label.data(), label.data() + label.size(), true);
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    const ImVec2 size(std::max(min_size.x, text_size.x + 2 * pad.x), std::max(min_size.y, text_size.y + 2 * pad.y));
    ImGui::PushStyleColor(ImGuiCol_Text, text);
    ImGui::PushStyleColor(ImGuiCol_Button, fill);
    // Hovered and active states use the same fill, so the button does not change colour under the
    // mouse.
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, fill);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, fill);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, rounding);
    const std::string shown(label);
    bool clicked = false;
    {
        IdScope scope(label);
        clicked = ImGui::Button(shown.c_str(), size);
    }
    // Pops run in reverse of the pushes: one style variable, four colours, then the font if one
    // was pushed.
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
    if (font) ImGui::PopFont();
    return last_item(clicked, false);
}

}  // namespace

Response toggle_switch(const char* id, bool& on) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    bool clicked = false;
    {
        IdScope scope(id);
        clicked = ImGui::InvisibleButton("##switch", ImVec2(toggle_width, toggle_height));
    }
    // The flag flips before the Response is built, so changed equals clicked for a switch.
    if (clicked) on = !on;
    Response r = last_item(clicked, clicked);
    // An off-screen switch skips both drawing and the animation step, so its stored position waits
    // until it is visible again.
    if (!ImGui::IsItemVisible()) return r;

    const float t = animate_flag(ImGui::GetItemID(), on);
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + toggle_width, at.y + toggle_height);
    painter->AddRectFilled(at, end, packed(toggle_track_color(t)), toggle_height / 2);
    const float knob_x = toggle_knob_x(at.x, end.x, t);
    painter->AddCircleFilled(ImVec2(knob_x, at.y + toggle_height / 2), 7.0f, white, 24);
    return r;
}

Response switch_row_body(std::string_view label, bool& on) {
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float text_height = ImGui::GetTextLineHeight();
    // Centres the text in the 28-high row: a 16-high line starts 6 points down.
    ImGui::SetCursorScreenPos(ImVec2(row.x, row.y + (control_height - text_height) / 2));
    ImGui::TextUnformatted(label.data(), label.data() + label.size());
    // The switch sits flush with the right edge and 4 points down, (28 − 20) / 2.
    ImGui::SetCursorScreenPos(ImVec2(row.x + width - toggle_width, row.y + (control_height - toggle_height) / 2));
    const std::string id = "##switch" + std::string(label);
    Response r = switch_row_toggle(id.c_str(), on);
    // Leave the cursor below the whole row.
    ImGui::SetCursorScreenPos(row);
    // Absolute cursor moves do not grow the layout, so this dummy item reserves the whole row and
    // moves the cursor below it.
    ImGui::Dummy(ImVec2(width, control_height));
    return r;
}

Response switch_row_toggle(const char* id, bool& on) { return toggle_switch(id, on); }

Response switch_row(std::string_view label, bool& on) { return switch_row_body(label, on); }

Response chip(bool selected, std::string_view label) {
    // Corner radius 14 is half the 28-point height, giving a pill; selected chips invert to dark
    // text on a light fill.
    return filled_button(label, font(Family::Proportional, 13), selected ? near_black : muted_text,
                         selected ? light_text : idle_control, 14, ImVec2(0, control_height));
}

Response plain_button(std::string_view label) {
    const std::string text(label);
    IdScope scope(label);
    const bool clicked = ImGui::Button(text.c_str());
    return last_item(clicked, false);
}

Response primary_button(std::string_view label, float width) {
    return filled_button(label, font(Family::Bold, 14.5f), white, accent, 8, ImVec2(width, 36));
}

Response secondary_button(std::string_view label, float width) {
    return filled_button(label, font(Family::Proportional, 14), ImGui::GetColorU32(ImGuiCol_Text), idle_control, 8,
                         ImVec2(width, 34));
}

Response color_button(const char* id, config::Rgba& color) {
    float edited[4] = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
    IdScope scope(id);
    const bool changed = ImGui::ColorEdit4("##color", edited,
                                           ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel |
                                               ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf |
                                               ImGuiColorEditFlags_Uint8);
    Response r = last_item(ImGui::IsItemClicked(), changed);
    if (changed) {
        // Clamps, then rounds to nearest, so 0.5 becomes 127.5 and then 128.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        color = {byte(edited[0]), byte(edited[1]), byte(edited[2]), byte(edited[3])};
    }
    return r;
}

Response color_row_label(std::string_view label, config::Rgba& color) {
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float text_height = ImGui::GetTextLineHeight();
    ImGui::SetCursorScreenPos(ImVec2(row.x, row.y + (control_height - text_height) / 2));
    ImGui::TextUnformatted(label.data(), label.data() + label.size());

    // The colour button's left edge is placed 44.8 points (28 × 1.6) from the row's right edge.
    const float button = control_height * 1.6f;
    ImGui::SetCursorScreenPos(ImVec2(row.x + width - button, row.y));
    const std::string id = "##color" + std::string(label);
    Response r = color_button(id.c_str(), color);
    // Same rewind-and-dummy step as the switch row, reserving one 28-high row for the label line.
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(ImVec2(width, control_height));
    return r;
}

Response color_swatches(config::Rgba& color) {
    constexpr float box = 18.0f;
    IdScope scope("swatches");
    Response row;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(5, 5));
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    // Swatches sit in the middle of a 28-high row.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (control_height - box) / 2);
    const ImVec2 first = ImGui::GetCursorScreenPos();
    row.min = first;
    for (std::size_t i = 0; i < swatch_colors.size(); ++i) {
        const config::Rgba& swatch = swatch_colors[i];
        if (i > 0) {
            ImGui::SameLine();
            // Wraps when the next 18-point box would pass the right edge; all 14 on one line need
            // 14 × 18 + 13 × 5 = 317 points.
            if (ImGui::GetCursorScreenPos().x + box > right) ImGui::NewLine();
        }
        // Pushing the index makes each "swatch" button's id distinct.
        ImGui::PushID(static_cast<int>(i));
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const bool clicked = ImGui::InvisibleButton("swatch", ImVec2(box, box));
        const bool hovered = ImGui::IsItemHovered();
        if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        if (clicked) {
            const config::Rgba picked = pick_swatch(color, swatch);
            // Clicking the swatch already chosen still sets clicked, but changed is set only when
            // the picked colour differs, e.g. when a zero alpha becomes 1.
            row.changed = row.changed || !(picked == color);
            row.clicked = true;
            color = picked;
        }
        row.hovered = row.hovered || hovered;
        ImDrawList* painter = ImGui::GetWindowDrawList();
        const ImVec2 centre(at.x + box / 2, at.y + box / 2);
        painter->AddCircleFilled(centre, 8.0f, packed(swatch), 24);
        painter->AddCircle(centre, 8.0f, IM_COL32(255, 255, 255, 40), 24, 1.0f);
        // Tested against the colour after this frame's click, so the ring moves in the same frame;
        // the selected ring wins over the hover ring.
        if (swatch_selected(color, swatch)) painter->AddCircle(centre, 10.5f, white, 24, 2.0f);
        else if (hovered) painter->AddCircle(centre, 10.5f, muted_text, 24, 2.0f);
        row.max = ImGui::GetItemRectMax();
        ImGui::PopID();
    }
    ImGui::PopStyleVar();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (control_height - box) / 2);
    return row;
}

Response color_row(std::string_view label, config::Rgba& color) {
    IdScope scope(label);
    Response top = color_row_label(label, color);
    Response swatches = color_swatches(color);
    // Flags from both parts are ORed; the rectangle spans from the label row's top-left to the
    // last swatch's bottom-right.
    swatches.changed = swatches.changed || top.changed;
    swatches.clicked = swatches.clicked || top.clicked;
    swatches.hovered = swatches.hovered || top.hovered;
    swatches.min = top.min;
    return swatches;
}

void checkerboard(ImDrawList& painter, const Rect& area, float cell, ImU32 first, ImU32 second) {
    // The ground is painted first in one rectangle, then only the second-colour cells go over it;
    // a non-positive cell leaves just the ground.
    painter.AddRectFilled(ImVec2(area.left, area.top), ImVec2(area.right, area.bottom), first);
    for (const Rect& c : checker_cells(area, cell))
        painter.AddRectFilled(ImVec2(c.left, c.top), ImVec2(c.right, c.bottom), second);
}

std::string icon_label(std::string_view icon, std::string_view label) {
    std::string text(icon);
    text += "  ";
    text += label;
    return text;
}

}  // namespace theme
