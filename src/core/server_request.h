#pragma once
// One command to the game server: its name, the query parameters, optional form fields, its state
// in the queue, the id it keeps for all its sends, the parsed answer and the callback that hears
// it. A request is shared (std::shared_ptr) by its caller and the messenger's queues, lanes and
// send step; it lives until the last of them lets go.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace core::net {

class ServerResponse;

// A string-to-string map that keeps its keys in the order they were first added; setting a key
// that is already there changes its value in place.
class Parameters {
public:
    using Entry = std::pair<std::string, std::string>;

    Parameters() = default;
    Parameters(std::initializer_list<Entry> entries);

    void set(std::string_view key, std::string value);
    bool has(std::string_view key) const;
    // The value, or empty when the key is absent.
    std::string get(std::string_view key) const;
    bool remove(std::string_view key);

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

class ServerRequest {
public:
    using ServerRequestCallback = std::function<void(const std::shared_ptr<ServerRequest>&)>;

    static constexpr std::int32_t NO_ID = -100;
    static constexpr const char* STATE_NEW = "new";
    static constexpr const char* STATE_IN_PPOGRESS = "in_progress";
    static constexpr const char* STATE_FINISHED = "finished";
    static constexpr const char* STATE_NEEDS_RETRY = "needs_retry";

    // An empty request: no command, and a parameter map without the platform's parameters.
    ServerRequest() = default;
    // The command with the caller's parameters, to which the platform's are added after the
    // caller's keys (see setParameters); the form fields are kept as given. Needs the platform
    // to be detected.
    ServerRequest(std::string cmd, Parameters parameters,
                  std::optional<Parameters> postParameters = std::nullopt);
    static std::shared_ptr<ServerRequest> make(std::string cmd, Parameters parameters = {},
                                               std::optional<Parameters> postParameters = {});

    std::int32_t requestId = NO_ID;
    std::string command;
    std::string state = STATE_NEW;
    std::shared_ptr<ServerResponse> response;  // set when an answer body arrived
    bool dontAddSessionToken = false;

    const Parameters& parameters() const { return parameters_; }
    Parameters& parameters() { return parameters_; }
    // Replaces the map and adds the platform's per-request parameters after its keys.
    void setParameters(Parameters parameters);
    const std::optional<Parameters>& postParameters() const { return postParameters_; }

    // The callback runs once, on the main thread, when the request has finished, and only while
    // `owner` lives.
    void setCallback(const engine::Object& owner, ServerRequestCallback callback);
    // Calls the callback if it has one and its owner lives. Used by the messenger.
    void finish(const std::shared_ptr<ServerRequest>& self) const;
    bool hasCallback() const { return static_cast<bool>(callback_); }

private:
    Parameters parameters_;
    std::optional<Parameters> postParameters_;
    ServerRequestCallback callback_;
    std::weak_ptr<void> callbackOwner_;
};

using ServerRequestPtr = std::shared_ptr<ServerRequest>;

}  // namespace core::net
