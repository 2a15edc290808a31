// artgen --preview <run-folder> <out.png>: assembles the puppet from the
// generated strips, with the game's rig, in a few poses and costume
// combinations, so the costume art can be checked by eye.
#pragma once

namespace art {

int write_preview(const char* run_dir, const char* png_path);

}  // namespace art
