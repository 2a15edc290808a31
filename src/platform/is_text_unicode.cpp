// The byte-order-mark test that decides how a question file is read.
#include "platform/platform.h"

int IsTextUnicode(const void* buffer, int size, int* result) {
    const bool asked = !result || (*result & IS_TEXT_UNICODE_SIGNATURE);
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    const bool signature = asked && bytes && size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    if (result) *result = signature ? IS_TEXT_UNICODE_SIGNATURE : 0;
    return signature ? 1 : 0;
}
