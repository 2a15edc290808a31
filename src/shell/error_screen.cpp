#include "kit/kit.h"
#include "core/assets.h"
#include "shell/startup.h"

namespace shell {

namespace {

constexpr int centre_x = 483;
struct ErrorLine {
    const char16_t* text;
    int y;
};
constexpr ErrorLine error_lines[] = {
    {u"(フォルダを解凍してから起動してね！)", 173},
    {u"An error related to text file occurred!!", 233},
    {u"Some vital text files or contents", 293},
    {u"of the files might be deleted.", 353},
};

}  // namespace

void show_text_file_error() {
    const core::Assets& a = core::assets;
    const int font = a.text_font[0];
    for (const ErrorLine& line : error_lines) {
        const int w = GetDrawStringWidthToHandle(line.text, -1, font);
        DrawStringToHandle(centre_x - w / 2, line.y, line.text, a.white, font);
    }
}

}  // namespace shell
