/*
 * Puts one Server behind an HTTP listener on loopback. start opens the server if need be,
 * registers the handlers, binds the port and only then starts the thread that serves; stop ends
 * the held waits, then the listener, then joins the thread. A command request is flattened into
 * ordered fields, passed to Server::call and answered as its Reply asks: sent, dropped, or held
 * and then dropped. Held requests, releaseHeld, waitUntilHeld and stop meet on one mutex and
 * condition variable in Http, and a non-null http_ marks the server as started.
 */
#include "server/local_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <regex>
#include <thread>

#include "server/form_text.h"
#include "server/stats_endpoint.h"

namespace server {
namespace {

constexpr std::size_t kMaxBody = 64 * 1024;
// A held request stops waiting after this long even if nobody releases it.
constexpr auto kHoldLimit = std::chrono::seconds(30);

const char* kJson = "application/json";

}  // namespace

// The HTTP side: the listener, its thread and the answers held back by a fault.
struct LocalServer::Http {
    httplib::Server listener;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    // A count instead of a flag, so that a release ends just the holds that began before it.
    std::uint64_t releases = 0;
    // Requests now waiting in hold(); waitUntilHeld compares this with its count.
    int holding = 0;
    bool stopping = false;
    std::unique_ptr<StatsEndpoint> stats;

    // Closes the connection before the answer is complete: the client sees a broken transfer.
    static void drop(httplib::Response& res) {
        // The provider announces 64 bytes and fails before writing any, so the body cannot be
        // completed.
        res.set_content_provider(
            64, "application/json",
            [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }

    // Waits for a release later than its own start, for a stop or for kHoldLimit. If releases is 4
    // on entry, the wait ends once it is 5.
    void hold() {
        std::unique_lock lock(mutex);
        std::uint64_t seen = releases;
        ++holding;
        // Wakes waitUntilHeld, which shares this condition variable; other holds wake too, find
        // their condition unmet and wait on.
        released.notify_all();
        released.wait_for(lock, kHoldLimit, [&] { return stopping || releases != seen; });
        --holding;
    }
};

LocalServer::LocalServer(Options options) : options_(std::move(options)) {}

// The other options keep their defaults, since start() finds server_ set and does not open
// another.
LocalServer::LocalServer(std::unique_ptr<Server> server, int port) : server_(std::move(server)) {
    options_.port = port;
}

LocalServer::~LocalServer() {
    stop();
}

bool LocalServer::running() const {
    return http_ && http_->listener.is_running();
}

int LocalServer::port() const {
    return http_ ? http_->port : 0;
}

std::string LocalServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port());
}

Server* LocalServer::server() {
    return server_.get();
}

void LocalServer::releaseHeld() {
    if (!http_) return;
    std::lock_guard lock(http_->mutex);
    ++http_->releases;
    http_->released.notify_all();
}

bool LocalServer::waitUntilHeld(int count, int limitMs) {
    if (!http_) return false;
    std::unique_lock lock(http_->mutex);
    return http_->released.wait_for(lock, std::chrono::milliseconds(limitMs),
                                    [&] { return http_->holding >= count; });
}

bool LocalServer::start() {
    if (http_) return true;
    if (!server_) server_ = Server::open(options_);
    if (!server_) return false;
    auto http = std::make_unique<Http>();
    Server& game = *server_;
    // The handlers and the thread keep this reference; moving the pointer into http_ later leaves
    // the object where it is.
    Http& h = *http;

    auto commands = [&game, &h](const httplib::Request& req, httplib::Response& res) {
        // Our own reading of the query and the form: in their order, "+" as a space.
        auto query = req.target.find('?');
        Fields all =
            parseForm(query == std::string::npos ? std::string_view()
                                                 : std::string_view(req.target).substr(query + 1));
        // A prefix test, so that a charset after the type is accepted too.
        if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
            for (auto& f : parseForm(req.body)) all.push_back(std::move(f));
        Fields fields;
        std::string command;
        // The first "request" with a value names the command, and the query comes before the form;
        // a later one stays an ordinary field.
        for (auto& [key, value] : all) {
            if (key == "request" && command.empty())
                command = std::move(value);
            else
                fields.emplace_back(std::move(key), std::move(value));
        }
        Reply reply = game.call(command, fields);
        // The call has already returned here, so holding delays only the answer.
        if (reply.delivery == Reply::Delivery::Hold) h.hold();
        if (reply.delivery != Reply::Delivery::Send) {
            Http::drop(res);
            return;
        }
        res.set_content(reply.body, kJson);
    };
    h.listener.Get("/server.php", commands);
    h.listener.Post("/server.php", commands);
    h.listener.Get("/config", [&game](const httplib::Request&, httplib::Response& res) {
        res.set_content(game.content().configText(), kJson);
    });
    // The publisher statistics service's stand-in: signed form POSTs.
    h.stats = std::make_unique<StatsEndpoint>(game.options(), game.log());
    h.listener.Post(kStatsPath, [&h](const httplib::Request& req, httplib::Response& res) {
        Fields fields;
        if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
            fields = parseForm(req.body);
        StatsAnswer answer = h.stats->answer(fields);
        res.status = answer.status;
        res.set_content(answer.body, kJson);
    });
    h.listener.Get(R"(/avatars/([a-z0-9_-]+)\.png)",
                   [&game](const httplib::Request& req, httplib::Response& res) {
                       const std::string* png = game.content().avatar(req.matches[1].str());
                       if (png == nullptr) {
                           res.status = 404;
                           return;
                       }
                       res.set_content(*png, "image/png");
                   });
    h.listener.Get(
        "/image_proxy.php", [&game, &h](const httplib::Request& req, httplib::Response& res) {
            // Only our own pictures pass: the address must name this server and one of its files.
            static const std::regex own(
                R"(^https?://(127\.0\.0\.1|localhost):(\d+)/avatars/([a-z0-9_-]+)\.png$)");
            std::smatch m;
            std::string url = req.get_param_value("url");
            const std::string* png = nullptr;
            // The port is compared as text with the bound one; another port ends in 403, and so
            // does an unknown picture.
            if (std::regex_match(url, m, own) && m[2].str() == std::to_string(h.port))
                png = game.content().avatar(m[3].str());
            if (png == nullptr) {
                res.status = 403;
                res.set_content(R"({"error":"host_not_allowed"})", kJson);
                return;
            }
            res.set_content(*png, "image/png");
        });
    h.listener.set_payload_max_length(kMaxBody);
    // One request a connection: on loopback a new connection costs nothing, and a stop never
    // waits for an idle client's keep-alive to run out.
    h.listener.set_keep_alive_max_count(1);
    h.listener.set_keep_alive_timeout(1);

    // A fixed port that cannot be bound becomes -1; with port 0 the system chooses one and the
    // listener returns it.
    h.port = options_.port > 0
                 ? (h.listener.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                 : h.listener.bind_to_any_port("127.0.0.1");
    if (h.port <= 0) {
        game.log().error("LocalServer start: cannot listen, port = " +
                         std::to_string(options_.port));
        // http is still local here, so http_ stays null and a later start() tries again.
        return false;
    }
    http_ = std::move(http);
    // baseUrl() reads the port through http_, so this follows the move; it comes before the thread
    // so that no request is handled earlier.
    server_->setBaseUrl(baseUrl());
    http_->thread = std::thread([&h] { h.listener.listen_after_bind(); });
    // stop() only reaches a listener that has begun to run.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!h.listener.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    game.log().info("LocalServer start: listening, url = " + baseUrl());
    return true;
}

void LocalServer::stop() {
    if (!http_) return;
    {
        // Held requests have to end first, because the join below waits for handlers still
        // running. Setting the flag under the mutex keeps a hold that is about to wait from
        // missing it.
        std::lock_guard lock(http_->mutex);
        http_->stopping = true;
        http_->released.notify_all();
    }
    http_->listener.stop();
    if (http_->thread.joinable()) http_->thread.join();
    // Destroyed only after the join, since the thread and the handlers use it through h.
    http_.reset();
}

}  // namespace server
