// The puppet's proportions, shared by the costume strips (each drawn about
// the pivot the rig places on its joint) and the shadows. Coordinates are
// relative to the joint the part hangs from, y down; the puppet faces right.
#pragma once

namespace art::puppet {

// Cells and pivots of the rig.
struct Cell {
    int w, h;
    double px, py;  // pivot inside the cell
};
constexpr Cell hair{130, 130, 65, 100};
constexpr Cell torso{50, 60, 25, 0};
constexpr Cell arm{20, 54, 10, 5};
constexpr Cell leg{20, 58, 10, 3};
constexpr Cell shoes{20, 34, 10, -21};
constexpr Cell gun{40, 60, 20, -20};
constexpr Cell backpack{74, 60, 37, 0};
constexpr Cell glasses{120, 30, 60, 35};
constexpr Cell hat{140, 100, 70, 110};
constexpr Cell face{128, 50, 64, 44};

// The head, relative to the neck.
constexpr double head_cx = 2, head_cy = -38, head_r = 34;
constexpr double eye_y = -26, eye_back_x = -7, eye_front_x = 15;
constexpr double mouth_x = 6, mouth_y = -12;
constexpr double head_top = head_cy - head_r;  // -72
// The neck, from inside the head to just below the neck joint.
constexpr double neck_x = -4, neck_w = 10, neck_top = -12, neck_bottom = 4;

// The body, relative to the neck: hips 48 below, the leg 55 long from the
// hip, the arm 49 long from the shoulder.
constexpr double hip_y = 48, leg_length = 55, arm_length = 49, hand_r = 6;

}  // namespace art::puppet
