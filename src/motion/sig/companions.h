#pragma once
// The blink of the Kitty and Ghosty companions: how open their eyes are at
// phase t, 1 fully open, 0 shut (an eye then shows as a thin slit).

namespace sig {

float kitty_openness(float t);
float ghosty_openness(float t);

}  // namespace sig
