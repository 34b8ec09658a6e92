#include "library/collection.h"

#include "config/sig_names.h"

namespace library {

Collection collection_of_design(int id) {
    // The design collections follow "My cursors" in the same order as the
    // hand-drawn designs' own collection table.
    const int c = sig::collection_of(id);
    return c < 0 ? Collection::MyCursors : static_cast<Collection>(1 + c);
}

}  // namespace library
