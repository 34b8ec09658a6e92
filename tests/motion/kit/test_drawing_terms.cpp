// The multiples of π the hand-drawn designs were tuned with: products of the
// single-precision π, not the nearest floats to 4π and 6π.
#include "motion/kit/drawing_terms.h"

static_assert(sig::terms::two_pi == 6.2831855f);
static_assert(sig::terms::four_pi == 12.566371f && sig::terms::six_pi == 18.849556f);
