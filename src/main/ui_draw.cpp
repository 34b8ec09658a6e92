/*
 * Implements small toolkit helpers for colour arithmetic, centred text, labels, buttons and a
 * framed box. FramedBox is scoped: its constructor splits the draw list and starts a group, the
 * content is laid out while it lives, and its destructor paints the box beneath the content and
 * closes the group. Both ends must therefore run in the same window.
 */
#include "main/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "theme/colors.h"

namespace app::ui {

ImU32 scaled(ImU32 c, float f) {
    auto ch = [&](int shift) {
        // Results are clamped, so an f above 1 saturates at 255. For example, alpha 255 with f =
        // 0.25 gives lround(63.75) = 64.
        return static_cast<ImU32>(std::clamp(std::lround(((c >> shift) & 0xFF) * f), 0l, 255l));
    };
    return IM_COL32(ch(IM_COL32_R_SHIFT), ch(IM_COL32_G_SHIFT), ch(IM_COL32_B_SHIFT), ch(IM_COL32_A_SHIFT));
}

ImU32 from_premultiplied(ImU32 c) {
    const auto a = (c >> IM_COL32_A_SHIFT) & 0xFF;
    // A zero alpha has no colour to recover, so fully transparent black is returned.
    if (a == 0) return 0;
    auto ch = [&](int shift) {
        // Each colour channel is divided by alpha and capped at 255. For example, {58, 19, 11, 64}
        // becomes {231, 76, 44, 64}.
        return static_cast<ImU32>(std::min(255l, std::lround(((c >> shift) & 0xFF) * 255.0f / a)));
    };
    return IM_COL32(ch(IM_COL32_R_SHIFT), ch(IM_COL32_G_SHIFT), ch(IM_COL32_B_SHIFT), a);
}

void gap(float n) { ImGui::SetCursorPosY(ImGui::GetCursorPosY() + n); }

void text_centred(ImDrawList& painter, theme::Family family, float size, ImVec2 centre, ImU32 color,
                  std::string_view text) {
    const ImVec2 s = text_size(family, size, text);
    text_at(painter, family, size, ImVec2(centre.x - s.x / 2, centre.y - s.y / 2), color, text);
}

void label(std::string_view text, float size, ImU32 color, theme::Family family) {
    ImGui::PushFont(theme::font(family, size));
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void centred_label(std::string_view text, float size, ImU32 color, theme::Family family) {
    const float avail = ImGui::GetContentRegionAvail().x;
    const float w = text_size(family, size, text).x;
    // Text as wide as the space or wider is not shifted and starts at the left.
    if (w < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - w) / 2);
    label(text, size, color, family);
}

void divider(float width) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + width, at.y + 1), theme::outline);
    // The rectangle is only painted; the Dummy reserves its space in the layout.
    ImGui::Dummy(ImVec2(width, 1));
}

float button_width(std::string_view label, const ButtonLook& look) {
    const float text = text_size(theme::Family::Proportional, look.text_size, label).x;
    // The width is the text plus horizontal padding on both sides, but never less than min_size.x.
    return std::max(look.min_size.x, text + 2 * ImGui::GetStyle().FramePadding.x);
}

bool button(std::string_view label, const ButtonLook& look) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 text = text_size(theme::Family::Proportional, look.text_size, label);
    const ImVec2 pad = ImGui::GetStyle().FramePadding;
    const ImVec2 size(button_width(label, look), std::max(look.min_size.y, text.y + 2 * pad.y));
    // The label is the button's id, so two buttons with the same label in one id scope would
    // clash.
    const std::string id(label);
    const bool clicked = ImGui::InvisibleButton(id.c_str(), size);
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    if (ImGui::IsItemVisible()) {
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painter.AddRectFilled(at, ImVec2(at.x + size.x, at.y + size.y), look.fill, look.rounding);
        text_centred(painter, theme::Family::Proportional, look.text_size,
                     ImVec2(at.x + size.x / 2, at.y + size.y / 2), hovered ? look.text_hovered : look.text, label);
    }
    return clicked;
}

FramedBox::FramedBox(float width, Look look)
    : width_(width), look_(look), top_left_(ImGui::GetCursorScreenPos()), painter_(ImGui::GetWindowDrawList()) {
    // Channel 1 takes the content; the box goes into channel 0 beneath it once its height is known.
    painter_->ChannelsSplit(2);
    // Content drawn while the box lives goes on top; channel 0 is filled in the destructor.
    painter_->ChannelsSetCurrent(1);
    ImGui::SetCursorScreenPos(ImVec2(top_left_.x + look_.margin, top_left_.y + look_.margin));
    ImGui::BeginGroup();
    // Items inside take the inner width by default; this is popped first in the destructor.
    ImGui::PushItemWidth(inner_width());
}

FramedBox::~FramedBox() {
    ImGui::PopItemWidth();
    ImGui::EndGroup();
    // The group's rectangle gives the content's bottom, and the margin is added below it.
    const float bottom = ImGui::GetItemRectMax().y + look_.margin;
    const ImVec2 end(top_left_.x + width_, bottom);
    painter_->ChannelsSetCurrent(0);
    painter_->AddRectFilled(top_left_, end, look_.fill, look_.rounding);
    // The stroke is inset half a point, so the 1-point line lies within the box.
    if (look_.stroke != 0)
        painter_->AddRect(ImVec2(top_left_.x + 0.5f, top_left_.y + 0.5f), ImVec2(end.x - 0.5f, end.y - 0.5f),
                          look_.stroke, look_.rounding, 0, 1.0f);
    painter_->ChannelsMerge();
    ImGui::SetCursorScreenPos(top_left_);
    // The cursor goes back to the top-left and a dummy covers the whole box, leaving the layout
    // just below it.
    ImGui::Dummy(ImVec2(width_, bottom - top_left_.y));
}

}  // namespace app::ui
