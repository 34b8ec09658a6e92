#include "theme/ids.h"

#include <imgui_internal.h>

namespace theme {
namespace {

// Where a claim is noted in the window's storage: a key of its own, apart
// from the keys the controls keep their state under (their ids).
ImGuiID claim_key(ImGuiID id) { return ImHashStr("claimed", 0, id); }

}  // namespace

ImGuiID claim_id(std::string_view name) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImGuiID plain = ImGui::GetID(name.data(), name.data() + name.size());
    // The frame is stored plus one: the storage answers 0 for a key it lacks.
    const int frame = ImGui::GetFrameCount() + 1;
    ImGuiStorage& claims = window->StateStorage;
    ImGuiID id = plain;
    for (int earlier = 1; claims.GetInt(claim_key(id)) == frame; ++earlier) id = ImHashData(&earlier, sizeof earlier, plain);
    claims.SetInt(claim_key(id), frame);
    return id;
}

IdScope::IdScope(std::string_view name) { ImGui::PushOverrideID(claim_id(name)); }

IdScope::~IdScope() { ImGui::PopID(); }

}  // namespace theme
