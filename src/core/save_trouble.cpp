/*
 * Tells the learner what became of a save file whose read was not exact, and decides whether this
 * run may write over it. A damaged file is renamed aside, and the game carries on. A file that
 * cannot be read, or cannot be moved, is protected from any later save.
 */
#include "core/save_trouble.h"

#include <string>

#include "core/notices.h"

namespace notices {

namespace {

// Digits of n with the most significant digit first, built by prepending n % 10. The do-while runs
// at least once, so 0 gives "0". For example, 305 gives "5", then "05", then "305".
std::u16string decimal(int n) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    } while (n > 0);
    return digits;
}

}  // namespace

bool post_unusable_save(ExactRead read, const char16_t* path, std::u16string_view what,
                          std::u16string_view name) {
    const std::u16string file(name);
    const std::u16string your = u"Your " + std::u16string(what);
    if (read == ExactRead::wrong_size) {
        // A nonzero result is used as the N in the file's new ".bad-N" name. A result of 0 means
        // the file stayed in place.
        if (const int n = set_file_aside(path)) {
            post(your + u" was damaged; it was kept as " + file + u".bad-" + decimal(n),
                          u"and a new one started.");
            return false;
        }
        post(your + u" " + file + u" is damaged and could not be moved aside;",
                      u"it is left as it is, and this run will not save over it.");
        return true;
    }
    if (read == ExactRead::unreadable) {
        post(your + u" " + file + u" cannot be read;",
                      u"it is left untouched, and this run will not save over it.");
        return true;
    }
    // Any other read result posts nothing and leaves the file free to be replaced.
    return false;
}

}  // namespace notices
