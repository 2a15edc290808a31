// Draws the variants of one costume kind into a strip, each with cairo's
// origin on the cell's pivot (the joint it hangs from).
#pragma once

#include <cairo.h>

#include <functional>

#include "output.h"
#include "puppet.h"

namespace art {

void costume_strip(Output& out, const char* file, const puppet::Cell& cell, int count,
                   const std::function<void(cairo_t*, int)>& draw);

}  // namespace art
