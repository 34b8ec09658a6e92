/*
 * Thin wrappers over Dear ImGui buttons and popups that take string views. Each label is copied
 * into a std::string for its terminating zero. hint_button is the base that menu_button builds on,
 * opening its popup on a click. A true return from menu_button must be closed with end_menu.
 */
#include "editor/buttons.h"

#include <imgui.h>

#include <string>

namespace editor {
namespace {

void hover_text(std::string_view hover) {
    // AllowWhenDisabled keeps the tooltip working for greyed buttons, and %.*s prints the view
    // without needing a terminating zero.
    if (!hover.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%.*s", int(hover.size()), hover.data());
}

}  // namespace

float button_width(std::string_view label) {
    const std::string text(label);
    // Passing true hides the text after "##", so an id suffix does not widen the button.
    return ImGui::CalcTextSize(text.c_str(), nullptr, true).x + 2 * ImGui::GetStyle().FramePadding.x;
}

bool hint_button(std::string_view label, std::string_view hover, bool enabled) {
    const std::string text(label);
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::Button(text.c_str());
    if (enabled && ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ImGui::EndDisabled();
    hover_text(hover);
    return clicked && enabled;
}

bool menu_button(std::string_view label, std::string_view hover, const char* menu) {
    if (hint_button(label, hover)) ImGui::OpenPopup(menu);
    // BeginPopup reports whether the menu is open this frame; end_menu may only follow a true
    // result.
    return ImGui::BeginPopup(menu);
}

void end_menu() { ImGui::EndPopup(); }

bool menu_entry(std::string_view label, bool enabled, std::string_view hover) {
    const std::string text(label);
    const bool chosen = ImGui::MenuItem(text.c_str(), nullptr, false, enabled);
    hover_text(hover);
    // An entry inside a scrolling list of the menu closes it too.
    if (chosen) ImGui::CloseCurrentPopup();
    return chosen;
}

}  // namespace editor
