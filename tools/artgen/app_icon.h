// The program's icon, one design at every size: the window's picture and the
// desktop's icons in the hicolor theme.
#pragma once

#include "output.h"

namespace art {

// Fills a square canvas with the icon, the 64-pixel design scaled to fit.
void draw_app_icon(const Canvas& cv);
// <dir>/<N>x<N>/apps/reelwise.png for every size a desktop asks for.
void make_desktop_icons(Output& out);

}  // namespace art
