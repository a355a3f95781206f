/*
 * Prepares text for two destinations: escapeValue makes values fit for an address or a form body,
 * and maskSecrets hides secret values in text meant for the log. maskSecrets copies its input from
 * left to right and replaces values where it meets a secret key, either as a URL parameter or as a
 * JSON member. Both forms ask isSecretKey, so one list of names governs them.
 */
#include "core/server_messenger_text.h"

#include <array>
#include <cctype>
#include <cstring>

namespace core::net {

// `form` changes only how a space is written: "a b&c" becomes "a+b%26c" without it and "a%20b%26c"
// with it. Other text is escaped byte by byte, so a UTF-8 "é" gives "%c3%a9".
std::string escapeValue(std::string_view value, bool form) {
    static constexpr const char* kReserved = "&;:<>=?/\\!#%+$,{}|^[]@'\"`";
    static constexpr const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // A plain char may be negative, which would break the range test and the index into kHex.
        auto b = static_cast<unsigned char>(ch);
        if (b == ' ') {
            out += form ? "%20" : "+";
        } else if (b < 0x20 || b > 0x7E || std::strchr(kReserved, ch) != nullptr) {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

// The whole key must match, in the same case, so a new secret field needs its own entry.
bool isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 4> kSecrets{"sessionToken", "deviceToken",
                                                              "token", "email"};
    for (auto s : kSecrets)
        if (key == s) return true;
    return false;
}

// The fixed three stars do not show the length; an empty value stays empty, so the log still tells
// that it was missing.
std::string maskSecret(std::string_view value) {
    return value.empty() ? "" : "***";
}

namespace {

bool isKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of a JSON value starting at `i`: past a string literal, or up to a delimiter.
std::size_t jsonValueEnd(std::string_view text, std::size_t i) {
    if (i < text.size() && text[i] == '"') {
        for (std::size_t j = i + 1; j < text.size(); ++j) {
            if (text[j] == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++j;
            } else if (text[j] == '"') {
                return j + 1;
            }
        }
        // A string cut off before its closing quote counts as reaching the end of the text, so all
        // of it is masked.
        return text.size();
    }
    std::size_t j = i;
    while (j < text.size() && std::strchr(",}] \t\r\n", text[j]) == nullptr) ++j;
    return j;
}

}  // namespace

std::string maskSecrets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // A URL parameter: after '?' or '&', a secret key and '='.
        if ((text[i] == '?' || text[i] == '&') && i + 1 < text.size()) {
            std::size_t k = i + 1;
            while (k < text.size() && isKeyChar(text[k])) ++k;
            if (k < text.size() && text[k] == '=' && isSecretKey(text.substr(i + 1, k - i - 1))) {
                std::size_t end = k + 1;
                while (end < text.size() && text[end] != '&' && text[end] != '#' &&
                       !std::isspace(static_cast<unsigned char>(text[end])))
                    ++end;
                out.append(text.substr(i, k + 1 - i));
                out += maskSecret(text.substr(k + 1, end - k - 1));
                // Stops on the delimiter and not behind it, as an '&' starts the next parameter:
                // "?token=abc&x=1" continues at index 10 and gives "?token=***&x=1".
                i = end;
                continue;
            }
        }
        // A JSON member: "key" then ':' and the value.
        if (text[i] == '"') {
            std::size_t close = text.find('"', i + 1);
            if (close != std::string_view::npos && isSecretKey(text.substr(i + 1, close - i - 1))) {
                std::size_t j = close + 1;
                while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
                // Without a colon the quoted word is a value and not a key, and is copied like
                // other text.
                if (j < text.size() && text[j] == ':') {
                    ++j;
                    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j])))
                        ++j;
                    std::size_t end = jsonValueEnd(text, j);
                    std::string_view value = text.substr(j, end - j);
                    // Key, colon and blanks are kept as they are. A quoted value keeps its quotes,
                    // null stays readable, and a bare number turns into plain stars.
                    out.append(text.substr(i, j - i));
                    if (value.size() >= 2 && value.front() == '"')
                        out += "\"" + maskSecret(value.substr(1, value.size() - 2)) + "\"";
                    else if (value == "null")
                        out += value;
                    else
                        out += maskSecret(value);
                    i = end;
                    continue;
                }
            }
        }
        // Moves on by one character even at a quote, so a URL inside a JSON string is searched for
        // secret parameters too.
        out += text[i++];
    }
    return out;
}

}  // namespace core::net
