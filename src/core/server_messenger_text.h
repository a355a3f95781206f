#pragma once
// Text rules of the game-server protocol: how parameter values are escaped, and how secrets are
// kept out of the log.

#include <string>
#include <string_view>

namespace core::net {

// Escapes a value over its UTF-8 bytes: a space becomes "+" (or "%20" in a form), a byte below
// 0x20 or above 0x7E and each of & ; : < > = ? / \ ! # % + $ , { } | ^ [ ] @ ' " ` becomes "%"
// and two lower-case hex digits; every other byte stays.
std::string escapeValue(std::string_view value, bool form = false);

// The parameters and answer keys whose values are secrets: "sessionToken", "deviceToken",
// "token" and "email".
bool isSecretKey(std::string_view key);

// What stands in the log for a secret value: "***", or nothing for an empty value.
std::string maskSecret(std::string_view value);

// The text with the value of every secret key masked, where it stands as a URL parameter
// ("?key=value" or "&key=value", up to the next "&") or as a JSON member ("key": "value" or a
// bare number).
std::string maskSecrets(std::string_view text);

}  // namespace core::net
