#pragma once
// HTTP transfers whose answers come back on the main thread, once a frame, to owners that still
// live.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    HttpFields headers;       // sent as "name: value", in this order
    std::string body;         // POST only
    std::string contentType;  // POST only
};

// Why a transfer got no answer from the server.
enum class Failure { None, RefusedScheme, NoConnection, TimeOut, BodyTooLarge, Security, Other };

const char* toString(Failure failure);

struct Response {
    bool ok = false;  // an answer came with a status of 200 to 299
    int status = 0;   // the HTTP status; 0 when no answer came
    std::string body;
    Failure failure = Failure::None;
    std::string error;  // what went wrong when no answer came ("time-out: ..."), else empty
};

// Carries transfers: the real one speaks HTTP, a test's may answer from a script. Every call
// comes from the main thread, and none may block except waitForActivity().
class Transport {
public:
    using Id = std::uint64_t;
    struct Finished {
        Id id = 0;
        Response response;
    };

    virtual ~Transport() = default;
    // Starts a transfer under a new id.
    virtual void submit(Id id, const Request& request) = 0;
    // The transfers that finished since the last call, each reported once.
    virtual std::vector<Finished> poll() = 0;
    // Stops a transfer; its answer is never reported. Unknown ids are ignored.
    virtual void cancel(Id id) = 0;
    // Blocks up to maxMs of real time until a transfer finishes or makes progress; false at once
    // when nothing is under way.
    virtual bool waitForActivity(int maxMs) = 0;
};

// The downloads of a run. Each request has an owner; its callback runs inside poll() on the main
// thread, once, and only while the owner lives. A transfer whose owner has died is cancelled at
// the next poll() (or its answer dropped). Only http and https URLs are fetched: anything else
// fails at once without a transfer, its answer arriving at the next poll() like any other.
// Any callback may start downloads and destroy anything, the owners of other downloads too;
// an error raised in a callback is logged and goes no further.
class Downloads {
public:
    using Id = Transport::Id;
    using Callback = std::function<void(const Response&)>;

    explicit Downloads(std::unique_ptr<Transport> transport);
    ~Downloads();  // cancels what is under way
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    Id get(const Object& owner, std::string url, Callback done);
    // A form POST (application/x-www-form-urlencoded): fields in the order given, names and
    // values percent-escaped.
    Id post(const Object& owner, std::string url, const HttpFields& fields, Callback done);
    Id send(const Object& owner, Request request, Callback done);
    // Drops the request: its callback will not run.
    void cancel(Id id);

    // Once a frame: runs the callbacks of finished transfers.
    void poll();
    // A transfer under way whose answer is still wanted.
    bool busy() const;
    // For test drivers: blocks up to maxMs of real time until a transfer finishes or makes
    // progress (true), or returns false at once when nothing is under way.
    bool waitForActivity(int maxMs);

    Transport& transport() { return *transport_; }

    // "a=1&b=x%20y": the body of a form POST.
    static std::string formEncode(const HttpFields& fields);
    // Whether the URL's scheme is http or https (in any letter case).
    static bool allowedScheme(std::string_view url);

private:
    struct Pending {
        std::weak_ptr<void> owner;
        Callback done;
    };

    void dropOrphans();

    std::unique_ptr<Transport> transport_;
    std::unordered_map<Id, Pending> pending_;
    std::vector<Transport::Finished> refused_;  // answered without a transfer
    Id nextId_ = 1;
};

}  // namespace engine
