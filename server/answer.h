#pragma once
// What a command answers: a JSON object, or a refusal with an error code. A refusal changes
// nothing: the server undoes the command's writes.

#include <string>

#include "engine/json.h"

namespace server {

struct Answer {
    engine::Json body;  // an object
    std::string error;  // not empty: the command was refused

    static Answer ok(engine::Json body) { return Answer{std::move(body), {}}; }
    // {"res": true}
    static Answer done();
    static Answer fail(std::string code) { return Answer{{}, std::move(code)}; }

    bool refused() const { return !error.empty(); }
    // The JSON text sent back: the body, or {"error": code}.
    std::string text() const;
};

}  // namespace server
