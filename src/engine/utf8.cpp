/*
 * Converts between UTF-8 and code points. utf8Next() holds all the decoding rules, and the
 * decoding, checking and counting functions loop over it until the position reaches the end of the
 * text. It moves forward by at least one byte per call, which is what ends those loops.
 * utf8Append() is the matching single encoder behind utf8Encode() and utf8Sanitize().
 */
#include "engine/utf8.h"

namespace engine {

char32_t utf8Next(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    // The bounds of the first continuation byte rule out overlong forms, surrogates and values
    // past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        // A stray continuation byte, or a lead that can never be valid, is consumed alone.
        ++pos;
        return kReplacementChar;
    }
    std::size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size()) {
            // The text ended inside a sequence: the whole cut-short tail becomes one replacement.
            pos = i;
            return kReplacementChar;
        }
        unsigned char b = byte(i);
        unsigned char min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
        if (b < min || b > max) {
            pos = i;  // the offending byte starts the next sequence
            return kReplacementChar;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    pos = i;
    return value;
}

std::u32string utf8Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(utf8Next(text, pos));
    return out;
}

bool utf8Valid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        // The decoder returns U+FFFD both for errors and for a real one. Length alone cannot tell
        // them apart, as F0 90 80 cut short is also three bytes.
        if (utf8Next(text, pos) == kReplacementChar) {
            // A genuine U+FFFD is three bytes EF BF BD.
            if (pos - start != 3 || text.substr(start, 3) != "\xEF\xBF\xBD") return false;
        }
    }
    return true;
}

void utf8Append(std::string& out, char32_t ch) {
    if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = kReplacementChar;
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        // U+00E9 becomes C3 A9: the top bits 3 go into the lead byte, the low six bits 0x29 into
        // the next.
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

std::string utf8Sanitize(std::string_view text) {
    if (utf8Valid(text)) return std::string(text);
    std::string out;
    // One bad byte grows to the three bytes of U+FFFD, so the result can be longer than the input.
    out.reserve(text.size() + 8);
    for (std::size_t pos = 0; pos < text.size();) utf8Append(out, utf8Next(text, pos));
    return out;
}

std::string utf8Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text) utf8Append(out, ch);
    return out;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) utf8Next(text, pos);
    return n;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t n = 0;
    // Code points from U+10000 up need a surrogate pair, so U+1F600 counts as 2. Each invalid run
    // counts as 1, as U+FFFD does.
    for (std::size_t pos = 0; pos < text.size();) n += utf8Next(text, pos) >= 0x10000 ? 2 : 1;
    return n;
}

}  // namespace engine
