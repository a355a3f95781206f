/*
 * Hands out ids for HTTP requests and delivers their answers to callbacks from poll(). send()
 * records the callback and a weak token of the owner in pending_, then either submits the request
 * to the transport or queues a ready-made failure in refused_. poll() merges both sources and
 * looks each answer up in pending_; an id missing there means the answer is no longer wanted.
 * Cancelling therefore starts by taking the id out of that map.
 */
#include "engine/downloads.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

const char* toString(Failure failure) {
    switch (failure) {
        case Failure::None: return "none";
        case Failure::RefusedScheme: return "refused scheme";
        case Failure::NoConnection: return "no connection";
        case Failure::TimeOut: return "time-out";
        case Failure::BodyTooLarge: return "body too large";
        case Failure::Security: return "secure connection refused";
        case Failure::Other: return "transfer failed";
    }
    return "?";
}

Downloads::Downloads(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

Downloads::~Downloads() {
    for (const auto& [id, pending] : pending_) transport_->cancel(id);
}

std::string Downloads::formEncode(const HttpFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto escape = [](std::string& out, std::string_view text) {
        for (char ch : text) {
            // Where char is signed, a byte such as 0xC3 is negative and its shift would index
            // before the start of kHex.
            auto c = static_cast<unsigned char>(ch);
            bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
            if (plain) {
                out += ch;
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        // The first pair leaves at least its '=' in body, so the separator is right even when the
        // first name is empty.
        if (!body.empty()) body += '&';
        escape(body, name);
        body += '=';
        escape(body, value);
    }
    return body;
}

bool Downloads::allowedScheme(std::string_view url) {
    auto end = url.find("://");
    if (end == std::string_view::npos) return false;
    std::string scheme(url.substr(0, end));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return scheme == "http" || scheme == "https";
}

Downloads::Id Downloads::get(const Object& owner, std::string url, Callback done) {
    Request request;
    request.url = std::move(url);
    return send(owner, std::move(request), std::move(done));
}

Downloads::Id Downloads::post(const Object& owner, std::string url, const HttpFields& fields,
                              Callback done) {
    Request request;
    request.method = Request::Method::Post;
    request.url = std::move(url);
    request.body = formEncode(fields);
    request.contentType = "application/x-www-form-urlencoded";
    return send(owner, std::move(request), std::move(done));
}

Downloads::Id Downloads::send(const Object& owner, Request request, Callback done) {
    Id id = nextId_++;
    pending_.emplace(id, Pending{owner.token(), std::move(done)});
    if (allowedScheme(request.url)) {
        transport_->submit(id, request);
    } else {
        Response refused;
        refused.failure = Failure::RefusedScheme;
        auto colon = request.url.find(':');
        refused.error = "refused scheme: only http and https are fetched, not \"" +
                        request.url.substr(0, std::min<std::size_t>(colon, 16)) + "\"";
        // Queued instead of called back here, so the caller has the id before its callback can
        // run.
        refused_.push_back({id, std::move(refused)});
    }
    return id;
}

void Downloads::cancel(Id id) {
    if (pending_.erase(id) == 0) return;
    auto refused = std::find_if(refused_.begin(), refused_.end(),
                                [id](const Transport::Finished& f) { return f.id == id; });
    // Once poll() has moved the refused answers out, cancelling one of them reaches the transport,
    // which must ignore ids it does not know.
    if (refused != refused_.end())
        refused_.erase(refused);
    else
        transport_->cancel(id);
}

void Downloads::dropOrphans() {
    // cancel() erases from pending_, which would invalidate the iterator of a loop over it, so the
    // ids are collected first.
    std::vector<Id> orphans;
    for (const auto& [id, pending] : pending_)
        if (pending.owner.expired()) orphans.push_back(id);
    for (Id id : orphans) cancel(id);
}

void Downloads::poll() {
    dropOrphans();
    std::vector<Transport::Finished> finished = std::move(refused_);
    refused_.clear();
    for (auto& f : transport_->poll()) finished.push_back(std::move(f));
    for (const auto& f : finished) {
        // Earlier callbacks may have cancelled this one or destroyed its owner.
        auto it = pending_.find(f.id);
        if (it == pending_.end()) continue;
        // Moved out and erased before the call: a callback that starts a download may rehash
        // pending_ and invalidate the iterator, and one that cancels its own id finds nothing left
        // to stop.
        Pending pending = std::move(it->second);
        pending_.erase(it);
        if (pending.owner.expired() || !pending.done) continue;
        guarded("download answer", [&] { pending.done(f.response); });
    }
}

bool Downloads::busy() const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [](const auto& p) { return !p.second.owner.expired(); });
}

bool Downloads::waitForActivity(int maxMs) {
    dropOrphans();
    // The transport knows nothing of refused requests, so an answer waiting here has to count as
    // activity before it is asked.
    if (!refused_.empty()) return true;
    return transport_->waitForActivity(maxMs);
}

}  // namespace engine
