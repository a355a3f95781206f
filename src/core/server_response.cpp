/*
 * Turns an answer body into a shared response: the body is parsed, judged by its envelope keys,
 * with readsTrue deciding a "res" flag, and then kept as raw text.
 */
#include "core/server_response.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace core::net {

bool ServerResponse::readsTrue(const engine::Json& value) {
    std::string text = value.asText();
    std::string_view t = text;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    if (t.empty()) return false;
    std::string lower(t);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower != "false";
}

std::shared_ptr<ServerResponse> ServerResponse::parse(std::string body) {
    auto r = std::make_shared<ServerResponse>();
    if (auto parsed = engine::Json::parse(body)) {
        r->dict = *parsed;
        r->ok = !r->dict.has("error") && (!r->dict.has("res") || readsTrue(r->dict.get("res")));
    }
    // Moved only now because parsing reads body first; a body that is not JSON arrives here with
    // ok still false.
    r->responseStr = std::move(body);
    return r;
}

}  // namespace core::net
