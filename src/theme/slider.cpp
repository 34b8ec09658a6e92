#include "theme/slider.h"

#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string>

#include "theme/colors.h"
#include "theme/ids.h"
#include "theme/slider_math.h"

namespace theme {
namespace {

constexpr float knob_radius = 8;
constexpr float rail_height = 6;
// The toolkit's slider keeps its grab this far inside the frame.
constexpr float grab_padding = 2;
constexpr float field_padding = 6;
constexpr float gap = 6;

// The rail with the toolkit's slider behaviour; true when a drag moved the
// shown value, which is then in `shown`.
bool rail(ImGuiID id, float& shown, float min, float max, int decimals, float width, bool& hovered) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 at = window->DC.CursorPos;
    const ImRect bb(at, ImVec2(at.x + width, at.y + control_height));
    // Text after the rail on its line sits where a framed control's text would.
    ImGui::ItemSize(bb, (control_height - ImGui::GetFontSize()) / 2);
    if (!ImGui::ItemAdd(bb, id)) return false;
    hovered = ImGui::ItemHoverable(bb, id);
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (hovered && g.IO.MouseClicked[0]) {
        ImGui::SetActiveID(id, window);
        ImGui::SetFocusID(id, window);
        ImGui::FocusWindow(window);
    }
    if (hovered || g.ActiveId == id) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    const std::string format = "%." + std::to_string(decimals) + "f";
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, 2 * knob_radius);
    ImRect grab;
    const bool moved = ImGui::SliderBehavior(bb, id, ImGuiDataType_Float, &shown, &min, &max, format.c_str(),
                                             ImGuiSliderFlags_None, &grab);
    ImGui::PopStyleVar();
    if (!ImGui::IsItemVisible()) return moved;

    // The grab box is empty when the rail is too short for the knob.
    const float knob_x = grab.Max.x > grab.Min.x ? (grab.Min.x + grab.Max.x) / 2 : bb.Min.x + width / 2;
    const float mid = (bb.Min.y + bb.Max.y) / 2;
    ImDrawList* painter = window->DrawList;
    const ImVec2 rail_min(bb.Min.x + grab_padding, mid - rail_height / 2);
    const ImVec2 rail_max(bb.Max.x - grab_padding, mid + rail_height / 2);
    painter->AddRectFilled(rail_min, rail_max, hovered_control, rail_height / 2);
    painter->AddRectFilled(rail_min, ImVec2(std::max(knob_x, rail_min.x), rail_max.y), accent, rail_height / 2);
    const bool lit = hovered || g.ActiveId == id;
    painter->AddCircleFilled(ImVec2(knob_x, mid), knob_radius, lit ? white : light_text, 24);
    return moved;
}

// The value field: shows the text, and on leaving it after an edit (Enter
// or a click elsewhere) gives back what was typed when it differs.
std::optional<std::string> value_field(const std::string& id, const std::string& text, float width) {
    char buffer[64] = {};
    text.copy(buffer, sizeof buffer - 1);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(field_padding, (control_height - ImGui::GetFontSize()) / 2));
    ImGui::SetNextItemWidth(width);
    ImGui::InputText(id.c_str(), buffer, sizeof buffer, ImGuiInputTextFlags_AutoSelectAll);
    ImGui::PopStyleVar();
    // While typing the field keeps its own text; it comes back into the
    // buffer in the frame the field is left.
    if (!ImGui::IsItemDeactivatedAfterEdit() || text == buffer) return std::nullopt;
    return std::string(buffer);
}

}  // namespace

Response slider(std::string_view label, float& value, float min, float max, const SliderLook& look) {
    const std::string id(label);
    const char* shown_end = ImGui::FindRenderedTextEnd(id.c_str());
    const std::string_view text(id.c_str(), static_cast<std::size_t>(shown_end - id.c_str()));
    const ImVec2 row = ImGui::GetCursorScreenPos();

    const int decimals = slider_decimals(min, max, look.step, look.width);
    float shown = slider_shown(value, min, max);
    Response r;
    ImGui::PushOverrideID(claim_id(label));
    if (rail(ImGui::GetID("##rail"), shown, min, max, decimals, look.width, r.hovered)) {
        value = slider_commit(shown, min, max, look.step);
        r.changed = true;
    }
    if (look.value_field) {
        float field_width = 0;
        for (float end : {min, max})
            field_width = std::max(field_width, ImGui::CalcTextSize(slider_text(end, decimals, look.suffix).c_str()).x);
        ImGui::SameLine(0, gap);
        const std::string shown_text = slider_text(slider_shown(value, min, max), decimals, look.suffix);
        if (auto typed = value_field("##value", shown_text, field_width + 2 * field_padding + 2)) {
            if (auto number = parse_slider_text(*typed)) {
                value = slider_commit(*number, min, max, look.step);
                r.changed = true;
            }
        }
        if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_TextInput);
    }
    ImGui::PopID();
    if (!text.empty()) {
        // On the line of the value's text.
        ImGui::SameLine(0, gap);
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
    }
    r.min = row;
    r.max = ImVec2(ImGui::GetItemRectMax().x, row.y + control_height);
    return r;
}

}  // namespace theme
