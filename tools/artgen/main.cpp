// artgen <run-folder>: draws every picture and synthesises every sound of
// the run folder's system/, the sample media of bgm/ and img/, and the
// picture and sound question sets. With --preview it assembles the puppet
// from a run folder's strips instead, for checking the costumes by eye; with
// --icons it draws only the desktop's icons into a hicolor theme folder. The
// output depends only on this source (and the installed cairo, pango and
// fonts), never on the clock.
#include <chrono>
#include <cstdio>

#include <string>

#include "app_icon.h"
#include "families.h"
#include "preview.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--preview") return art::write_preview(argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        art::Output icons(argv[2]);
        art::make_desktop_icons(icons);
        return icons.failed() == 0 ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <run-folder>\n       artgen --preview <run-folder> <out.png>\n"
                             "       artgen --icons <hicolor-folder>\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    art::Output out(argv[1]);
    using Family = void (*)(art::Output&);
    const Family families[] = {
        art::make_cabinet,       art::make_lamps,        art::make_reels,
        art::make_menu_pads,     art::make_panels,       art::make_hud_plates,
        art::make_costumes_head, art::make_costumes_body, art::make_pet,
        art::make_effects,       art::make_title,        art::make_tips,
        art::make_sounds,        art::make_music,        art::make_sample_media,
    };
    for (Family family : families) family(out);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %d files in %.0f ms\n", out.written(), ms);
    return out.failed() == 0 ? 0 : 1;
}
