// The live preview: backdrop, title, the picture (enlarged, following the
// mouse, or every cursor type), the outline, and the controls at the bottom.

#include "main/live_preview.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "editor/choice_tiles.h"
#include "main/customise_drawing.h"
#include "main/panels.h"
#include "main/preview_geometry.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/repaint.h"
#include "theme/theme.h"
#include "theme/widgets.h"

namespace app {
namespace {

constexpr ImU32 cross_color = IM_COL32(255, 60, 80, 255);
constexpr const char* title = "Live preview";
// How soon to draw again while every cursor type is still being prepared, so the grid replaces the
// waiting message without any other input.
constexpr double waiting_repaint_seconds = 0.05;

ImVec2 corner_min(const theme::Rect& r) { return ImVec2(r.left, r.top); }
ImVec2 corner_max(const theme::Rect& r) { return ImVec2(r.right, r.bottom); }

void draw_backdrop(ImDrawList& painter, const theme::Rect& r, std::uint8_t backdrop) {
    // Any value other than Checker or Light, including an out-of-range one, falls through to the
    // dark backdrop.
    switch (static_cast<Backdrop>(backdrop)) {
        case Backdrop::Checker:
            // Checker squares are 18 points wide; only the dark backdrop has rounded corners.
            theme::checkerboard(painter, r, 18, IM_COL32(205, 205, 205, 255), IM_COL32(170, 170, 170, 255));
            return;
        case Backdrop::Light: painter.AddRectFilled(corner_min(r), corner_max(r), IM_COL32(236, 238, 244, 255)); return;
        case Backdrop::Dark:
        default:
            painter.AddRectFilled(corner_min(r), corner_max(r), IM_COL32(13, 13, 14, 255), 12);
            for (const ImVec2& dot : dot_grid(r)) painter.AddCircleFilled(dot, 0.9f, IM_COL32(44, 44, 44, 255), 6);
            return;
    }
}

// Null for a texture set without frames, so callers simply skip drawing.
const FrameTexture* current_frame(const FrameTextures& t, double time) {
    if (t.frames.empty()) return nullptr;
    return &t.frames[frame_at(time, t.frames.size(), t.frame_ms)];
}

void draw_frame(ImDrawList& painter, const FrameTexture& f, ImVec2 min, ImVec2 size, ImU32 tint) {
    painter.AddImage(f.texture.id(), min, ImVec2(min.x + size.x, min.y + size.y), ImVec2(0, 0), ImVec2(1, 1), tint);
}

void role_grid_content(ImDrawList& painter, const RoleSetTextures& set, const theme::Rect& r, double time, ImU32 text) {
    // role_grid lays out one cell per role, and cell k shows set.roles[k].
    const std::vector<RoleCell> cells = role_grid(r, set.roles.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const auto& [role, textures] = set.roles[k];
        const RoleCell& cell = cells[k];
        if (const FrameTexture* f = current_frame(textures, time)) {
            const float side = cell.picture.right - cell.picture.left;
            // Each picture is fitted into a square as wide as its cell's picture area, then
            // centred in that area.
            const float s = fit_scale(ImVec2(side, side), f->size);
            const ImVec2 size(f->size.x * s, f->size.y * s);
            const ImVec2 centre((cell.picture.left + cell.picture.right) / 2,
                                (cell.picture.top + cell.picture.bottom) / 2);
            draw_frame(painter, *f, ImVec2(centre.x - size.x / 2, centre.y - size.y / 2), size, theme::white);
        }
        // The label is drawn even when the role has no frame to show.
        text_centred_fitted(painter, theme::Family::Proportional, 12, cell.label_centre, cell.label_width, text,
                            role_label(role));
    }
}

// Text centred in R, wrapped to R's width less its margins.
void centred_message(ImDrawList& painter, const theme::Rect& r, const std::string& message, float size, ImU32 color) {
    ImFont* font = theme::font(theme::Family::Proportional, size);
    // 18 points of margin on each side; the max keeps the wrap width positive in a very narrow
    // rectangle.
    const float wrap = std::max(r.right - r.left - 36, 1.0f);
    // The whole block's height is measured first so that all its lines are centred together
    // vertically.
    const ImVec2 block = font->CalcTextSizeA(size, 1e9f, wrap, message.c_str());
    float y = (r.top + r.bottom) / 2 - block.y / 2;
    const char* line = message.c_str();
    const char* end = line + message.size();
    while (line < end) {
        // CalcWordWrapPositionA takes a scale relative to the font's own size, hence size /
        // FontSize.
        const char* line_end = font->CalcWordWrapPositionA(size / font->FontSize, line, end, wrap);
        // When not even one character fits, one is taken anyway, so the loop always moves forward.
        if (line_end == line) ++line_end;
        const ImVec2 s = font->CalcTextSizeA(size, 1e9f, 0, line, line_end);
        painter.AddText(font, size, ImVec2((r.left + r.right) / 2 - s.x / 2, y), color, line, line_end);
        // The line advance works out to exactly `size` per line.
        y += font->FontSize * (size / font->FontSize);
        // The spaces and line breaks after a wrapped line are then skipped, so the next line
        // doesn't start with them.
        line = line_end;
        while (line < end && (*line == ' ' || *line == '\n')) ++line;
    }
}

void design_content(ImDrawList& painter, const PreviewRender& preview, const theme::Rect& r, double time,
                    std::optional<ImVec2> mouse, std::uint8_t backdrop) {
    if (const FrameTexture* f = current_frame(preview.zoomed, time)) {
        const Placement p = zoomed_placement(r, f->size);
        // While the mouse is over the area, the enlarged design fades to alpha 60 so the real-size
        // one under the mouse stands out.
        draw_frame(painter, *f, p.min, p.size, mouse ? IM_COL32(255, 255, 255, 60) : theme::white);
        const auto& design = preview.design;
        // The click-point cross is drawn only without the mouse, and only for image shapes or
        // designs with pixel art.
        if (!mouse && (design.shape == config::Shape::Image || design.art)) {
            // click_point maps the frame's hotspot into the placed, enlarged picture.
            const ImVec2 c = click_point(p, f->hotspot);
            painter.AddCircle(c, 6, cross_color, 24, 1.5f);
            painter.AddLine(ImVec2(c.x - 11, c.y), ImVec2(c.x + 11, c.y), cross_color, 1.5f);
            painter.AddLine(ImVec2(c.x, c.y - 11), ImVec2(c.x, c.y + 11), cross_color, 1.5f);
        }
    }
    if (!mouse) {
        // At the top right, never over the title at the left.
        const float title_right = r.left + 18 + ui::text_size(theme::Family::Proportional, 14, title).x;
        // The hint is right-aligned within the span from 12 past the title to 18 short of the
        // right edge.
        const theme::PlacedText hint = theme::right_aligned(theme::Family::Proportional, 13,
                                                            "Move your mouse here to try it", title_right + 12,
                                                            r.right - 18);
        ui::text_at(painter, theme::Family::Proportional, 13, ImVec2(hint.x, r.top + 16),
                    from_premultiplied(preview_hint_color(backdrop)), hint.text);
        // Without the mouse nothing more is drawn; the real-size design appears only under the
        // mouse.
        return;
    }
    // Nothing of the system's cursor over the area: the design stands in for it.
    ImGui::SetMouseCursor(ImGuiMouseCursor_None);
    // follow_corner places the real-size frame from the mouse position and the frame's hotspot.
    if (const FrameTexture* f = current_frame(preview.actual, time))
        draw_frame(painter, *f, follow_corner(*mouse, f->hotspot), f->size, theme::white);
}

// Mode 0 stands for show_all_roles being false, mode 1 for true.
const std::array<editor::Choice<std::uint8_t>, 2> role_modes{{{0, "Pointer"}, {1, "Every type"}}};

void role_toggle(AppState& state, const theme::Rect& r) {
    constexpr float margin = 3;
    // Each tile as wide as the wider label and the button's padding; the
    // tiles 3 apart inside the frame's margin.
    float label = 0;
    for (const auto& mode : role_modes)
        label = std::max(label, ui::text_size(theme::Family::Proportional, 13.5f, mode.label).x);
    // For example, a widest label of 80 with a frame padding of 8 gives 2 × (80 + 16) + 3 + 6 =
    // 201.
    const float least = 2 * (label + 2 * ImGui::GetStyle().FramePadding.x) + 3 + 2 * margin;
    const theme::Rect box = role_toggle_rect(r, least);
    // The frame is one control high plus the margin above and below.
    const float height = margin + theme::control_height + margin;
    ImGui::GetWindowDrawList()->AddRectFilled(corner_min(box), ImVec2(box.right, box.top + height),
                                              IM_COL32(16, 16, 17, 255), 9);
    ImGui::SetCursorScreenPos(ImVec2(box.left + margin, box.top + margin));
    std::uint8_t mode = state.show_all_roles ? 1 : 0;
    {
        // The choice tiles lay themselves out in the inner width while `inner` is alive.
        RegionWidth inner(box.right - box.left - 2 * margin);
        editor::choice_tiles_mode(role_modes, mode);
    }
    // The choice goes through a local copy because the state keeps a bool.
    state.show_all_roles = mode == 1;
}

struct BackdropButton {
    const char* name;
    const char* icon;
};
constexpr std::array<BackdropButton, 3> backdrop_buttons{{
    {"Checker", theme::icon::checkerboard},
    {"Light", theme::icon::sun},
    {"Dark", theme::icon::moon},
}};

void backdrop_choice(AppState& state, const theme::Rect& r) {
    // Button i stands for preview_background value i, named in backdrop_buttons' order: Checker,
    // Light, Dark.
    for (int i = 0; i < 3; ++i) {
        const theme::Rect b = backdrop_button_rect(r, i);
        ImGui::SetCursorScreenPos(corner_min(b));
        // The pushed index keeps the three "##backdrop" buttons apart.
        ImGui::PushID(i);
        const bool clicked = ImGui::InvisibleButton("##backdrop", ImVec2(b.right - b.left, b.bottom - b.top));
        ImGui::PopID();
        const bool hovered = ImGui::IsItemHovered();
        const bool current = state.preview_background == i;
        ImU32 fill = IM_COL32(22, 22, 24, 255);
        // The current backdrop keeps the brighter fill even while it is hovered.
        if (current)
            fill = theme::hovered_control;
        else if (hovered)
            fill = theme::idle_control;
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painter.AddRectFilled(corner_min(b), corner_max(b), fill, 7);
        ui::text_centred(painter, theme::Family::Proportional, 15,
                         ImVec2((b.left + b.right) / 2, (b.top + b.bottom) / 2),
                         current ? theme::white : theme::muted_text, backdrop_buttons[i].icon);
        if (hovered) {
            ImGui::SetTooltip("%s", backdrop_buttons[i].name);
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        }
        // The click is applied after the button is drawn, so the new choice shows from the next
        // frame.
        if (clicked) state.preview_background = static_cast<std::uint8_t>(i);
    }
}

}  // namespace

void live_preview(AppState& state, const FrameInput& in, ImVec2 min, ImVec2 max) {
    const theme::Rect r{min.x, min.y, max.x, max.y};
    // Everything drawn here, the controls included, is clipped to the rectangle.
    ImGui::PushClipRect(min, max, true);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const std::uint8_t backdrop = state.preview_background;
    const ImU32 text = packed(preview_text_color(backdrop));

    std::optional<ImVec2> mouse;
    // The mouse counts only while it is over the rectangle, and design_content picks between its
    // two views on that.
    if (hovering(min, max)) mouse = ImGui::GetMousePos();

    draw_backdrop(painter, r, backdrop);
    ui::text_at(painter, theme::Family::Proportional, 14, ImVec2(r.left + 18, r.top + 16), text, title);

    if (state.show_all_roles) {
        // The grid appears only once the role set was drawn for the current cursor; until then the
        // waiting message shows and a repaint is requested.
        if (state.role_set && state.role_set->design == state.settings.cursor) {
            role_grid_content(painter, *state.role_set, r, in.time, text);
        } else {
            centred_message(painter, r, "Drawing every cursor type\xe2\x80\xa6", 15, text);
            theme::request_repaint_after(waiting_repaint_seconds);
        }
    } else if (state.preview_error) {
        centred_message(painter, r, *state.preview_error, 16, config::packed({244, 98, 98, 255}));
    } else if (state.preview) {
        design_content(painter, *state.preview, r, in.time, mouse, backdrop);
    }

    // The outline is drawn after the content so no picture covers it, and the controls follow on
    // top.
    painter.AddRect(ImVec2(r.left + 0.5f, r.top + 0.5f), ImVec2(r.right - 0.5f, r.bottom - 0.5f), theme::outline, 12, 0,
                    1);
    role_toggle(state, r);
    backdrop_choice(state, r);
    ImGui::PopClipRect();

    // The whole rectangle counts as laid out.
    ImGui::SetCursorScreenPos(min);
    // The controls moved the layout's cursor, so it is first put back to the corner and the Dummy
    // then claims the whole rectangle.
    ImGui::Dummy(ImVec2(max.x - min.x, max.y - min.y));
}

void live_preview(AppState& state, const FrameInput& in) {
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // The rectangle runs from the layout's cursor to the end of the available space.
    live_preview(state, in, min, ImVec2(min.x + avail.x, min.y + avail.y));
}

}  // namespace app
