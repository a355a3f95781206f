/*
 * Splits encoded text at "&" and then at the first "=", and decodes key and value only afterwards,
 * so an encoded separator stays part of its text.
 */
#include "server/form_text.h"

namespace server {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string formDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // For "%26" the digits give 2 * 16 + 6 = 38, the character "&"; the loop then skips
            // both digits.
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

Fields parseForm(std::string_view text) {
    Fields out;
    while (!text.empty()) {
        std::size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        // Empty pairs, as in "a=1&&b=2", are dropped, but "=x" still yields a pair with an empty
        // key.
        if (pair.empty()) continue;
        std::size_t eq = pair.find('=');
        std::string key = formDecode(pair.substr(0, eq));
        std::string value =
            eq == std::string_view::npos ? std::string() : formDecode(pair.substr(eq + 1));
        out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

}  // namespace server
