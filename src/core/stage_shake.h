// The shake of the cabinet and the stage this frame: shake x and y move the
// cabinet's pieces, the reels and the question; the flash offset moves the
// panels above them. The pay-out, the miss shake, the jolt and the avatar's
// special move and landings set them.
#pragma once

namespace core {

struct StageShake {
    int shake_x = 0;
    int shake_y = 0;
    int flash_offset = 0;
};

extern StageShake stage_shake;

void shake_stage(int x, int y, int flash);
// Only the vertical shake: a landing's bump.
void shake_stage_y(int y);

}  // namespace core
