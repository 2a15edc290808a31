// The costume model: part_count variants per kind (core::assets, set by
// the loading of the strips), owned and worn (avatar::state).
#pragma once

#include "core/assets.h"

// Puts on the next owned variant of `kind` (0..10), wrapping after the last
// variant of its strip to 0; for the pet, 0 takes the pet off.
void next_owned_variant(int kind);
// The handle of the variant of `kind` worn now in `strip`; -1 (nothing
// drawn) when the worn value lies outside the strip.
int worn_cell(const core::VariantStrip& strip, int kind);
