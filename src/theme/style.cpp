/*
 * Sets the toolkit's look: style starts from the dark preset and overrides spacing, rounding and
 * colors from the theme's palette, style_all applies that to a given context, and install bakes
 * the fonts into that context's atlas and then styles it. The one-argument install first plans the
 * fonts from the system's files. Every function that takes a context switches to it and restores
 * the caller's current context afterwards.
 */
#include <imgui.h>
#include <utility>

#include "theme/colors.h"
#include "theme/theme.h"

namespace theme {
namespace {

ImVec4 rgba(ImU32 c) { return ImGui::ColorConvertU32ToFloat4(c); }

}  // namespace

void style(ImGuiStyle& s) {
    // The dark preset comes first, so that every color not set below keeps its value.
    ImGui::StyleColorsDark(&s);

    s.ItemSpacing = ImVec2(8, 8);
    // Buttons are 12 points wider than their text on each side; the toolkit
    // pads every control alike, so the vertical padding is what makes a
    // control 28 high with body text.
    s.FramePadding = ImVec2(12, (control_height - body.size) / 2);
    s.WindowRounding = 10;
    s.ChildRounding = 0;
    s.PopupRounding = 8;
    s.FrameRounding = 7;
    s.GrabRounding = 7;
    s.TabRounding = 7;
    s.ScrollbarRounding = 7;
    s.WindowBorderSize = 1;
    s.PopupBorderSize = 1;
    s.FrameBorderSize = 0;
    s.GrabMinSize = 14;

    ImVec4* c = s.Colors;
    c[ImGuiCol_Text] = rgba(light_text);
    c[ImGuiCol_WindowBg] = rgba(window_fill);
    // A transparent child fill lets child regions show the window's fill beneath.
    c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_PopupBg] = rgba(window_fill);
    c[ImGuiCol_Border] = rgba(outline);
    c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_FrameBg] = rgba(idle_control);
    c[ImGuiCol_FrameBgHovered] = rgba(hovered_control);
    // A text field being typed into stays dark; only buttons flash the accent.
    c[ImGuiCol_FrameBgActive] = rgba(hovered_control);
    c[ImGuiCol_TitleBg] = rgba(window_fill);
    c[ImGuiCol_TitleBgActive] = rgba(window_fill);
    c[ImGuiCol_TitleBgCollapsed] = rgba(window_fill);
    c[ImGuiCol_MenuBarBg] = rgba(faint_fill);
    c[ImGuiCol_ScrollbarBg] = rgba(deepest_fill);
    c[ImGuiCol_CheckMark] = rgba(white);
    c[ImGuiCol_SliderGrab] = rgba(white);
    c[ImGuiCol_SliderGrabActive] = rgba(white);
    c[ImGuiCol_Button] = rgba(idle_control);
    c[ImGuiCol_ButtonHovered] = rgba(hovered_control);
    c[ImGuiCol_ButtonActive] = rgba(accent);
    c[ImGuiCol_Header] = rgba(accent);
    c[ImGuiCol_HeaderHovered] = rgba(hovered_control);
    c[ImGuiCol_HeaderActive] = rgba(accent);
    c[ImGuiCol_Separator] = rgba(outline);
    c[ImGuiCol_SeparatorHovered] = rgba(hovered_control);
    c[ImGuiCol_SeparatorActive] = rgba(accent);
    c[ImGuiCol_Tab] = rgba(idle_control);
    c[ImGuiCol_TabHovered] = rgba(hovered_control);
    c[ImGuiCol_TabActive] = rgba(accent);
    c[ImGuiCol_TableRowBg] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_TableRowBgAlt] = rgba(faint_fill);
    c[ImGuiCol_TextSelectedBg] = rgba(accent);
}

void style_all(ImGuiContext& context) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    // GetStyle reads the current context, so the context is switched to here and restored for the
    // caller.
    ImGui::SetCurrentContext(&context);
    style(ImGui::GetStyle());
    ImGui::SetCurrentContext(previous);
}

void install(ImGuiContext& context, FontSet fonts, float pixels_per_point) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(&context);
    // GetIO also reads the current context, so the switch must come first; the set is moved
    // because bake_fonts takes it by value.
    bake_fonts(*ImGui::GetIO().Fonts, std::move(fonts), pixels_per_point);
    ImGui::SetCurrentContext(previous);
    style_all(context);
}

void install(ImGuiContext& context, float pixels_per_point) {
    // Reads the system's files through read_font_file; plan_font_set falls back to the toolkit's
    // own font when none can be read.
    install(context, plan_font_set(system_font_files(), read_font_file), pixels_per_point);
}

}  // namespace theme
