#pragma once
// A run for the social platform's tests: an off-screen run on a simulated clock, the Facebook
// adapter over a scripted SDK, and a stand-in for the game server's "getFriendsInfo".

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/localization.h"
#include "core/persistent_game_data.h"
#include "core/server_request.h"
#include "core/server_response.h"
#include "sdk/social.h"
#include "services/fb_sdk_adapter.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace social_test {

// Answers graph requests by route from `graph`, sign-in with `loginResult`, app requests with
// `appResult`, and records what it was asked.
class ScriptedSdk : public sdk::SocialSdk {
public:
    bool isInitialized() const override { return initialized; }
    void init(std::function<void()> done) override {
        // Set before the callback, so code running in `done` already sees the SDK as initialised.
        initialized = true;
        done();
    }
    void activateApp() override { ++activations; }
    bool isLoggedIn() const override { return loggedIn; }
    void logInWithReadPermissions(
        const std::vector<std::string>& permissions,
        std::function<void(const sdk::SocialLoginResult&)> done) override {
        askedPermissions = permissions;
        ++loginSheets;
        // Only a token signs in; `cancelled` is not looked at. The flag changes before `done`, so
        // the callback sees the new state, and an answer without a token leaves an earlier login
        // in place.
        if (loginResult.accessToken) loggedIn = true;
        done(loginResult);
    }
    void logOut() override { loggedIn = false; }
    void graphRequest(const std::string& path, const std::map<std::string, std::string>& fields,
                      std::function<void(const std::string&)> done) override {
        paths.push_back(path);
        lastFields = fields;
        // "/me/friends?fields=first_name" becomes "/me/friends". Without a question mark `find`
        // gives npos and the whole path is kept.
        std::string route = path.substr(0, path.find('?'));
        auto it = graph.find(route);
        // An unscripted route still gets an answer, in the form of an error body, so the caller is
        // never left waiting.
        done(it == graph.end() ? R"({"error":{"message":"unknown"}})" : it->second);
    }
    void appRequest(const sdk::SocialAppRequest& request,
                    std::function<void(const sdk::SocialAppRequestResult&)> done) override {
        lastRequest = request;
        done(appResult);
    }
    std::string graphHost() const override { return "https://graph.test"; }

    bool initialized = false;
    bool loggedIn = false;
    int activations = 0;
    int loginSheets = 0;
    sdk::SocialLoginResult loginResult;
    sdk::SocialAppRequestResult appResult;
    // Keyed by the route without its query; a key containing a question mark would never be found.
    std::map<std::string, std::string> graph;
    std::vector<std::string> paths;
    std::map<std::string, std::string> lastFields;
    std::vector<std::string> askedPermissions;
    sdk::SocialAppRequest lastRequest;
};

class SocialFixture : public ::testing::Test {
protected:
    SocialFixture() : watch_(run_.app().log()) {
        // Loads the English texts, which tests compare with what the adapter sends.
        core::Localization::Instance()->load("en");
        auto owned = std::make_unique<ScriptedSdk>();
        // A non-owning pointer for the tests, valid while `adapter` lives.
        sdk = owned.get();
        adapter = std::make_unique<services::FbSdkAdapter>(std::move(owned));
        adapter->serverSender = [this](const engine::Object&, const std::string& cmd,
                                       core::net::Parameters parameters,
                                       std::function<void(const core::net::ServerResponse*)> done) {
            // Recorded before the answer is chosen, so requests that get no response are listed
            // too.
            sent.push_back({cmd, parameters});
            // An empty queue stands for a server that gives no response. With one queued text, the
            // first request gets it and the second gets null.
            if (serverAnswers.empty()) {
                done(nullptr);
                return;
            }
            auto response = core::net::ServerResponse::parse(serverAnswers.front());
            // Removed before `done` runs, so a request sent from inside the callback takes the
            // next answer and not this one again.
            serverAnswers.pop_front();
            done(response.get());
        };
        adapter->getSessionAndUpdateProfile = [this](bool, const core::SimpleCallback& done) {
            events.push_back("session");
            done();
        };
        adapter->regenerateSuggestions = [this] { events.push_back("suggestions"); };
    }

    core::PersistentGameData& data() { return core::PersistentGameData::inst(); }
    testing_support::LogWatch& log() { return watch_; }

    // The friends one GetFriends hands back (the test fails when it does not call back).
    std::vector<core::Friend> friends() {
        std::vector<core::Friend> got;
        // Tells an empty friend list apart from a callback that never came.
        bool called = false;
        adapter->GetFriends([&](const std::vector<core::Friend>& list) {
            got = list;
            called = true;
        });
        EXPECT_TRUE(called);
        return got;
    }

    struct Sent {
        std::string cmd;
        core::net::Parameters parameters;
    };

    // The order matters: the run is built first because the watch needs its log, and the adapter,
    // declared after both, is destroyed before them.
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
    ScriptedSdk* sdk = nullptr;
    std::unique_ptr<services::FbSdkAdapter> adapter;
    std::deque<std::string> serverAnswers;
    std::vector<Sent> sent;
    std::vector<std::string> events;
};

}  // namespace social_test
