/*
 * Builds a contact sheet of the puppet and pet strips found under the run folder's system/
 * directory. Each strip is loaded into a Strip, which pairs the surface with its cell size. An 8 ×
 * 6 grid of puppets follows, each in one of six poses and with costume cells chosen from its
 * column and row, and every puppet after column 0 has a pet beside it. put draws one cell with a
 * pivot, rotation, scale and mirror, and draw_puppet and draw_pet call it for shadows first and
 * then for the parts from back to front. All surfaces are released before the sheet is written.
 */
#include "preview.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "canvas.h"
#include "draw.h"
#include "puppet.h"
#include "text.h"

namespace art {

namespace {

struct Strip {
    cairo_surface_t* surface = nullptr;
    int cw = 0, ch = 0;
    // Cells are counted from the image width: a 420-wide strip of 60-wide cells has 7. An unloaded
    // strip counts 0, so put skips it and worn falls back to cell 0.
    int count() const { return surface ? cairo_image_surface_get_width(surface) / cw : 0; }
};

Strip load(const std::string& run, const char* name, int cw, int ch) {
    Strip s;
    s.surface = cairo_image_surface_create_from_png((run + "/system/" + name).c_str());
    // A failed load still returns an error surface; it is destroyed and replaced by null so the
    // rest of the code only needs to test surface. The cell size is stored either way.
    if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s.surface);
        s.surface = nullptr;
    }
    s.cw = cw;
    s.ch = ch;
    return s;
}

// The kit's DrawRotaGraph2F: pivot (px, py) of the cell lands on (x, y);
// turn mirrors the cell about its own centre.
void put(cairo_t* cr, const Strip& s, int cell, double x, double y, double px, double py, double scale,
         double angle, bool turn) {
    // A missing strip or an out-of-range cell draws nothing and is not reported.
    if (!s.surface || cell < 0 || cell >= s.count()) return;
    // Read in reverse, these steps move the cell's pivot to the origin, scale, rotate and then
    // place the result at (x, y), so the pivot lands on (x, y) at any angle.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -px, -py);
    // The mirror is applied in cell space before the pivot shift, so (px, py) is read in the
    // mirrored cell; for a pivot at cw / 2 both readings agree.
    if (turn) {
        cairo_translate(cr, s.cw / 2.0, 0);
        cairo_scale(cr, -1, 1);
        cairo_translate(cr, -s.cw / 2.0, 0);
    }
    // Clipping to one cell's rectangle and offsetting the surface by cell × cw shows only that
    // cell: cell 2 of a 60-wide strip is painted from x -120.
    cairo_rectangle(cr, 0, 0, s.cw, s.ch);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s.surface, -cell * s.cw, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// x, y is the neck; the arm, leg and head angles are radians added to body; hip is the hip joints'
// distance below the neck; face is a cell of the face strip.
struct Pose {
    double x, y, body = 0, scale = 1;
    int facing = 1;
    double far_arm = 0, near_arm = 0, far_leg = -0.1, near_leg = 0.1, head = -0.01, hip = 48;
    int face = 0;
};

struct Rig {
    Strip hair, torso1, torso2, arm, leg, shoes, gun, backpack, glasses, hat, face;
    Strip head_s, body_s, arm_s, arm2_s, leg_s;
    Strip pet_body, pet_leg, pet_tail, pet_face;
};

// The pet as the rig draws it, standing, facing m.
void draw_pet(cairo_t* cr, const Rig& r, int cell, int m, double px, double py) {
    // t mirrors every part when m < 0. Shadows drift sideways by (480 - px) / 40, for example 10
    // px right at px = 80.
    const bool t = m < 0;
    const double sx = (480 - px) / 40;
    const double legs[4] = {2.0 * m, 1.0 * m, -13.0 * m, -14.0 * m};
    // Cell 0 of each strip is its shadow, so all shadows go first. Then come legs 0 and 2 behind
    // the body, then the body, face and tail, then legs 1 and 3 in front.
    put(cr, r.pet_leg, 0, px + legs[0] + sx, py + 12, 5, 0, 1, 0, t);
    put(cr, r.pet_leg, 0, px + legs[2] + sx, py + 12, 5, 0, 1, 0, t);
    put(cr, r.pet_body, 0, px + sx, py + 7, 35, 33, 1, 0, t);
    put(cr, r.pet_tail, 0, px - 21 * m + sx, py + 1, 15, 16, 1, 0, t);
    put(cr, r.pet_leg, 0, px + legs[1] + sx, py + 12, 5, 0, 1, 0, t);
    put(cr, r.pet_leg, 0, px + legs[3] + sx, py + 12, 5, 0, 1, 0, t);
    put(cr, r.pet_leg, cell, px + legs[0], py + 7, 4, 0, 1, 0, t);
    put(cr, r.pet_leg, cell, px + legs[2], py + 7, 4, 0, 1, 0, t);
    put(cr, r.pet_body, cell, px, py, 30, 38, 1, 0, t);
    put(cr, r.pet_face, 0, px, py, 20, 18, 1, 0, t);
    put(cr, r.pet_tail, cell, px - 21 * m, py - 4, 15, 16, 1, 0.2, t);
    put(cr, r.pet_leg, cell, px + legs[1], py + 7, 4, 0, 1, 0, t);
    put(cr, r.pet_leg, cell, px + legs[3], py + 7, 4, 0, 1, 0, t);
}

void draw_puppet(cairo_t* cr, const Rig& r, const Pose& p, const int worn[10]) {
    const double f = p.facing, s = p.scale, c = std::cos(p.body), sn = std::sin(p.body);
    // Rotates (dx, dy) by the body angle, scales it by s and adds the neck position, so shoulders
    // and hips follow a leaning or scaled body.
    auto joint = [&](double dx, double dy, double* X, double* Y) {
        *X = p.x + c * dx * s - sn * dy * s;
        *Y = p.y + sn * dx * s + c * dy * s;
    };
    double fsx, fsy, nsx, nsy, fhx, fhy, nhx, nhy;
    // x offsets are multiplied by f, so a left-facing puppet moves its shoulder and hip joints to
    // the other side.
    joint(9 * f, 10, &fsx, &fsy);
    joint(-4 * f, 10, &nsx, &nsy);
    joint(10 * f, p.hip, &fhx, &fhy);
    joint(2 * f, p.hip, &nhx, &nhy);
    const bool t = p.facing < 0;
    // Shadows shift by (480 - x) / 35 and drop 10 px, or 15 px for the head.
    const double sx = (480 - p.x) / 35;
    // Shadow parts come first. The costume layers follow from back to front: far arm and gun,
    // backpack, legs and shoes, both torso layers, hair, face, hat, glasses, and the near arm
    // last. worn is indexed hair, torso1, torso2, arm, leg, shoes, gun, backpack, glasses, hat.
    put(cr, r.arm2_s, 0, fsx + sx, fsy + 10, 20, 5, s, p.body + p.far_arm, t);
    put(cr, r.leg_s, 0, fhx + sx, fhy + 10, 9, 3, s, p.body + p.far_leg, t);
    put(cr, r.leg_s, 0, nhx + sx, nhy + 10, 9, 3, s, p.body + p.near_leg, t);
    put(cr, r.body_s, 0, p.x + sx, p.y + 10, 25, 0, s, p.body, t);
    put(cr, r.arm_s, 0, nsx + sx, nsy + 10, 10, 5, s, p.body + p.near_arm, t);
    put(cr, r.head_s, 0, p.x + sx, p.y + 15, 65, 100, s, p.body + p.head, t);

    put(cr, r.arm, worn[3], fsx, fsy, 10, 5, s, p.body + p.far_arm, t);
    put(cr, r.gun, worn[6], fsx, fsy, 20, -20, s, p.body + p.far_arm, t);
    put(cr, r.backpack, worn[7], p.x, p.y, 37, 0, s, p.body, t);
    put(cr, r.leg, worn[4], fhx, fhy, 10, 3, s, p.body + p.far_leg, t);
    put(cr, r.shoes, worn[5], fhx, fhy, 10, -21, s, p.body + p.far_leg, t);
    put(cr, r.leg, worn[4], nhx, nhy, 10, 3, s, p.body + p.near_leg, t);
    put(cr, r.shoes, worn[5], nhx, nhy, 10, -21, s, p.body + p.near_leg, t);
    put(cr, r.torso1, worn[1], p.x, p.y, 25, 0, s, p.body, t);
    put(cr, r.torso2, worn[2], p.x, p.y, 25, 0, s, p.body, t);
    put(cr, r.hair, worn[0], p.x, p.y, 65, 100, s, p.body + p.head, t);
    put(cr, r.face, p.face, p.x, p.y, 64, 44, s, p.body + p.head, t);
    put(cr, r.hat, worn[9], p.x, p.y, 70, 110, s, p.body + p.head, t);
    put(cr, r.glasses, worn[8], p.x, p.y, 60, 35, s, p.body + p.head, t);
    put(cr, r.arm, worn[3], nsx, nsy, 10, 5, s, p.body + p.near_arm, t);
}

}  // namespace

int write_preview(const char* run_dir, const char* png_path) {
    using namespace puppet;
    const std::string run = run_dir;
    // The initialisers follow Rig's field order, so the two must change together.
    Rig r{load(run, "hair.png", hair.w, hair.h),         load(run, "torso1.png", torso.w, torso.h),
          load(run, "torso2.png", torso.w, torso.h),     load(run, "arm.png", arm.w, arm.h),
          load(run, "leg.png", leg.w, leg.h),            load(run, "shoes.png", shoes.w, shoes.h),
          load(run, "gun.png", gun.w, gun.h),            load(run, "backpack.png", backpack.w, backpack.h),
          load(run, "glasses.png", glasses.w, glasses.h), load(run, "hat.png", hat.w, hat.h),
          load(run, "face.png", face.w, face.h),         load(run, "head_s.png", 130, 130),
          load(run, "body_s.png", 50, 60),               load(run, "arm_s.png", 20, 54),
          load(run, "arm2_s.png", 40, 54),               load(run, "leg_s.png", 18, 58),
          load(run, "pet_body.png", 60, 50),             load(run, "pet_leg.png", 8, 10),
          load(run, "pet_tail.png", 30, 20),             load(run, "pet_face.png", 40, 20)};
    // Only the hair strip is checked; any other missing strip just leaves its part out.
    if (!r.hair.surface) {
        std::fprintf(stderr, "artgen: no strips in %s/system\n", run_dir);
        return 1;
    }
    // 8 × 6 cells of 150 × 230 make a 1200 × 1380 sheet.
    const int columns = 8, rows = 6, cw = 150, ch = 230;
    Canvas cv(columns * cw, rows * ch);
    cairo_t* cr = cv.cr();
    cairo_set_source_rgb(cr, 0.55, 0.6, 0.7);
    cairo_paint(cr);
    // Standing, shooting (p = 8, recoil r = 3), knocked back, cheering,
    // holding a card, and a mirrored stand.
    const Pose poses[] = {
        {0, 0},
        {0, 0, 0, 1, 1, -1.76 - 0.35, -1.44 - 0.35, -0.48, 0.48, 0.022, 48, 3},
        {0, 0, -0.3, 1, 1, 0.6, -0.2, 0.5, -0.3, 0.03, 48, 4},
        {0, 0, 0, 1, 1, -0.5, 0.5, -0.5, 0.5, 0.03, 48, 3},
        {0, 0, -0.25, 1, 1, -1.6, -1.1, -0.3, 0.6, -0.01, 48, 3},
        {0, 0, 0, 1, -1, 0, 0, 0.1, -0.1, -0.01, 48, 1},
    };
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            int worn[10];
            // Column 0 wears cell 0 of every strip. Elsewhere each slot steps with its own stride;
            // for col 1, row 0 the hair cell is 3 % n.
            for (int k = 0; k < 10; ++k) {
                const Strip* s[] = {&r.hair, &r.torso1, &r.torso2, &r.arm, &r.leg, &r.shoes, &r.gun, &r.backpack,
                                    &r.glasses, &r.hat};
                const int n = s[k]->count();
                worn[k] = col == 0 ? 0 : n > 0 ? (col * (k + 3) + row * 5 + k) % n : 0;
            }
            // Poses cycle with row + col, so neighbouring cells differ.
            Pose p = poses[(row + col) % 6];
            p.x = col * cw + cw / 2.0 - 5;
            p.y = row * ch + 110;
            const int pets = r.pet_body.count();
            // The pet needs the shadow cell plus at least one pet. 1 + (row + col) % (pets - 1)
            // cycles through cells 1 onward and never picks the shadow. The pet stands 42 px ahead
            // of the puppet and 86 px lower, and it is drawn first so the puppet overlaps it.
            if (col > 0 && pets > 1) draw_pet(cr, r, 1 + (row + col) % (pets - 1), p.facing, p.x + 42 * p.facing, p.y + 86);
            draw_puppet(cr, r, p, worn);
        }
    }
    for (Strip* s : {&r.hair, &r.torso1, &r.torso2, &r.arm, &r.leg, &r.shoes, &r.gun, &r.backpack, &r.glasses,
                     &r.hat, &r.face, &r.head_s, &r.body_s, &r.arm_s, &r.arm2_s, &r.leg_s, &r.pet_body, &r.pet_leg,
                     &r.pet_tail, &r.pet_face}) {
        // Surfaces are freed before the sheet is written; a failed write returns 1.
        if (s->surface) cairo_surface_destroy(s->surface);
    }
    return cv.write_png(png_path) ? 0 : 1;
}

}  // namespace art
