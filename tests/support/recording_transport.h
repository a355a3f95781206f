#pragma once
// A transport that keeps every request the client makes and answers each at once with the same
// body (by default an empty success), for tests that look at what was sent.

#include <string>
#include <utility>
#include <vector>

#include "engine/downloads.h"

namespace testing_support {

class RecordingTransport final : public engine::Transport {
public:
    std::vector<engine::Request> sent;
    std::string answer = R"({"ok": true})";

    void submit(Id id, const engine::Request& request) override {
        sent.push_back(request);
        engine::Response r;
        r.ok = true;
        r.status = 200;
        r.body = answer;
        done_.push_back({id, r});
    }
    std::vector<Finished> poll() override { return std::exchange(done_, {}); }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return !done_.empty(); }

    // The requests of one command ("request=NAME" in the address).
    std::vector<engine::Request> of(const std::string& command) const {
        std::vector<engine::Request> out;
        for (const engine::Request& r : sent)
            if (r.url.find("request=" + command + "&") != std::string::npos ||
                r.url.ends_with("request=" + command))
                out.push_back(r);
        return out;
    }

private:
    std::vector<Finished> done_;
};

}  // namespace testing_support
