/*
 * Builds the plain success answer and turns any answer into JSON text, an error taking precedence
 * over the body.
 */
#include "server/answer.h"

namespace server {

Answer Answer::done() {
    auto body = engine::Json::object();
    body.set("res", true);
    return ok(std::move(body));
}

std::string Answer::text() const {
    if (refused()) {
        auto body = engine::Json::object();
        body.set("error", error);
        return body.dump();
    }
    return body.absent() ? std::string("{}") : body.dump();
}

}  // namespace server
