/*
 * Builds game-server commands and reports their end to whoever asked for them. The constructor and
 * make both pass the query map through setParameters, where the platform's own parameters join it,
 * while form fields go straight into the request. setCallback stores the callback with a weak
 * token of its owner, and finish uses that token to decide whether the callback may still run.
 */
#include "core/server_request.h"

#include <algorithm>

#include "core/platform.h"
#include "engine/log.h"

namespace core::net {

// Repeated keys collapse through set: {a=1, b=2, a=3} becomes a=3, b=2, the last value in the
// first position.
Parameters::Parameters(std::initializer_list<Entry> entries) {
    for (const auto& [k, v] : entries) set(k, v);
}

void Parameters::set(std::string_view key, std::string value) {
    for (auto& e : entries_)
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    entries_.emplace_back(std::string(key), std::move(value));
}

bool Parameters::has(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.first == key; });
}

std::string Parameters::get(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.first == key) return e.second;
    return {};
}

bool Parameters::remove(std::string_view key) {
    return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
}

ServerRequest::ServerRequest(std::string cmd, Parameters parameters,
                             std::optional<Parameters> postParameters)
    : command(std::move(cmd)), postParameters_(std::move(postParameters)) {
    setParameters(std::move(parameters));
}

std::shared_ptr<ServerRequest> ServerRequest::make(std::string cmd, Parameters parameters,
                                                   std::optional<Parameters> postParameters) {
    return std::make_shared<ServerRequest>(std::move(cmd), std::move(parameters),
                                           std::move(postParameters));
}

void ServerRequest::setParameters(Parameters parameters) {
    parameters_ = std::move(parameters);
    // Done after the assignment, which would otherwise wipe them; with no platform instance the
    // caller's map stays as given.
    if (Platform* p = Platform::Instance()) p->AddServerRequestParams(parameters_);
}

void ServerRequest::setCallback(const engine::Object& owner, ServerRequestCallback callback) {
    callback_ = std::move(callback);
    callbackOwner_ = owner.token();
}

void ServerRequest::finish(const std::shared_ptr<ServerRequest>& self) const {
    // The callback stays stored afterwards, so running it once depends on finish being called
    // once.
    if (!callback_ || callbackOwner_.expired()) return;
    auto callback = callback_;  // the callback may drop the last other reference
    engine::guarded("ServerRequest callback", [&] { callback(self); });
}

}  // namespace core::net
