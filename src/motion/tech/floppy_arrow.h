#pragma once
// The timing of the Floppy Arrow design that its tests pin down.

namespace tech {

// The left edge of the shutter window at phase t, 0.03 shut, 0.10 open
// (open from t = 0.3 to 0.6, shut again from t = 0.75).
float floppy_window_offset(float t);

}  // namespace tech
