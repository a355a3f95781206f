#pragma once
// The parsed answer of the game server. `ok` is the envelope test: the body is JSON, has no key
// "error" (whatever its value, an empty one too), and has no key "res" or one whose value reads
// as true. `dict` and `responseStr` are kept whatever `ok` is; `dict` is absent when the body is
// not JSON.

#include <memory>
#include <string>

#include "engine/json.h"

namespace core::net {

class ServerResponse {
public:
    bool ok = false;
    engine::Json dict;
    std::string responseStr;

    static std::shared_ptr<ServerResponse> parse(std::string body);

    // The server's reading of a flag such as "res": false when its text, ignoring letter case
    // and surrounding blanks, is "false" or empty; true for any other text ("0" and "1" too).
    static bool readsTrue(const engine::Json& value);
};

}  // namespace core::net
