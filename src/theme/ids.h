#pragma once
// Ids of the shared controls. The toolkit knows a control by a hash of its
// window's id stack and the control's name; two controls of one window with
// the same hash are one control to it, and the one drawn first takes the
// other's clicks. Every control made here (and every row made of several)
// takes its id through claim_id, which hands each hash out once per window
// and frame: a name claimed again in the same scope gets the number of its
// earlier claims mixed in, so a second row of swatches under one heading is
// a control of its own. A first claim keeps the plain hash, so ids stay the
// same from frame to frame as long as the order of what is drawn does.

#include <string_view>

#include <imgui.h>

namespace theme {

// An id for the name under the current id stack that no control of the
// current window has claimed in this frame.
ImGuiID claim_id(std::string_view name);

// A claimed id pushed as the scope of the controls drawn while it lives.
class IdScope {
public:
    explicit IdScope(std::string_view name);
    ~IdScope();
    IdScope(const IdScope&) = delete;
    IdScope& operator=(const IdScope&) = delete;
};

}  // namespace theme
