// The main save file system/save_rwz.dat.
#pragma once

// The saved values back to their defaults.
void set_save_defaults();
// Reads the save file into its owners; a missing file keeps the defaults.
void read_main_save();
// Writes every saved value.
void write_main_save();
