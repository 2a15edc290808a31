// The avatar on the stage.
#pragma once

// One frame of the avatar's behaviour and drawing.
void update_avatar();
