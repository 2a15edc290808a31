// Page Up and Page Down, which step tracks in the hub (a game controller's
// shoulder buttons press them).
#pragma once

constexpr int DIK_PRIOR = 0xC9;
constexpr int DIK_NEXT = 0xD1;
