// The program's entry and its start-up sequence.
#pragma once

namespace shell {

// Parses the command line (--headless, --seed N, --frames N, --screen WxH,
// --input FILE, --trace FILE, --shot F:FILE), configures the kit and runs the
// program. Returns -1 when the kit cannot start, 2 on a bad command line, else 0.
int reelwise_main(int argc, char** argv);

// Everything before the main loop: display size, settings, save file, kit,
// assets, media libraries and question bank. -1 when the kit cannot start.
int start_up();
// The text-file error screen over whatever the back screen holds.
void show_text_file_error();
// The display's frame interval in ms from its refresh rate (16 at 60 Hz).
int measure_frame_interval();

}  // namespace shell
