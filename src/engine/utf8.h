#pragma once
// UTF-8 decoding, checking and counting. Text comes from the server, from players and from files,
// so every function here accepts any bytes: what does not decode reads as U+FFFD, one replacement
// for each maximal invalid subsequence (an unexpected byte, a cut-short sequence, an overlong form,
// a surrogate or a value past U+10FFFF).

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it (past the invalid bytes when it
// yields U+FFFD). `pos` must be below text.size().
char32_t utf8Next(std::string_view text, std::size_t& pos);
// Every code point of the text.
std::u32string utf8Decode(std::string_view text);
// True when the text is well-formed UTF-8.
bool utf8Valid(std::string_view text);
// The text with every invalid subsequence replaced by U+FFFD.
std::string utf8Sanitize(std::string_view text);
// Appends a code point (U+FFFD for surrogates or values past U+10FFFF).
void utf8Append(std::string& out, char32_t ch);
std::string utf8Encode(std::u32string_view text);
std::size_t utf8Length(std::string_view text);  // code points
// Code units the text takes in UTF-16 (what a platform text field counts).
std::size_t utf16Length(std::string_view text);

}  // namespace engine
