#pragma once
// A game server on 127.0.0.1 for the messenger tests: it records every request as it came (the
// raw target, byte for byte) and answers "/server.php" from a script per command. Without a
// scripted answer, "getSession" opens a new session ("S<n>", device token "D1", user id 77) and
// every other command answers {"res": true}. A scripted answer may hold the line until
// release(), so that the client's time limit runs out.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform_test {

class GameServer {
public:
    struct Answer {
        int status = 200;
        std::string body = R"({"res": true})";
        bool stall = false;
    };
    struct Seen {
        std::string method, target, body, contentType, command;
        httplib::Params params;
        std::string param(const std::string& key) const {
            auto it = params.find(key);
            return it == params.end() ? std::string() : it->second;
        }
    };

    GameServer() {
        server_.set_keep_alive_timeout(1);
        auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            Seen seen{req.method,
                      req.target,
                      req.body,
                      req.get_header_value("Content-Type"),
                      req.get_param_value("request"),
                      req.params};
            Answer answer = take(seen);
            if (answer.stall) {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return released_; });
            }
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        };
        server_.Get("/server.php", handle);
        server_.Post("/server.php", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~GameServer() {
        release();
        while (!server_.is_running()) std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The next request of `command` gets this answer (answers queue up in order).
    void script(const std::string& command, Answer answer) {
        std::lock_guard lock(mutex_);
        scripts_[command].push_back(std::move(answer));
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::vector<Seen> seen(const std::string& command) {
        std::lock_guard lock(mutex_);
        std::vector<Seen> out;
        for (const auto& s : seen_)
            if (s.command == command) out.push_back(s);
        return out;
    }
    std::size_t count() {
        std::lock_guard lock(mutex_);
        return seen_.size();
    }

private:
    Answer take(const Seen& seen) {
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
        auto& queue = scripts_[seen.command];
        if (!queue.empty()) {
            Answer a = queue.front();
            queue.pop_front();
            return a;
        }
        if (seen.command == "getSession") {
            ++sessions_;
            return {200, R"({"res": true, "sessionToken": "S)" + std::to_string(sessions_) +
                             R"(", "deviceToken": "D1", "user_id": 77})"};
        }
        return {};
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::vector<Seen> seen_;
    std::map<std::string, std::deque<Answer>> scripts_;
    int sessions_ = 0;
};

}  // namespace platform_test
