// A run given no server address starts the game's own server and speaks real HTTP to it.

#include <gtest/gtest.h>

#include "app/local_server_link.h"
#include "core/config.h"
#include "engine/app.h"
#include "engine/downloads.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/world.h"
#include "support/harness.h"
#include "support/log_watch.h"

namespace {

// Checks that the configured base URL is that of the link found in the client's world, then asks
// that server for the configuration and a session through the client's own downloads. The
// callbacks fill two optionals while the test runs frames, and both bodies must parse as JSON.
TEST(LocalServer, TheRunServesItsOwnConfigurationAndSessions) {
    testing_support::Harness harness;
    testing_support::LogWatch log(harness.app().log());
    auto* link = harness.app().world().findFirst<app::LocalServerLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(core::Config::serverBaseUrl(), link->baseUrl());
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // port open.
    EXPECT_EQ(link->baseUrl().rfind("http://127.0.0.1:", 0), 0u);

    engine::Node* owner = harness.app().world().addRoot("Asker");
    std::optional<engine::Response> config, session;
    harness.app().downloads().get(*owner, core::Config::configUrl() + "?t=1",
                                  [&](const engine::Response& r) { config = r; });
    harness.app().downloads().get(
        *owner, core::Config::serverUrl() + "request=getSession&deviceId=test-device",
        [&](const engine::Response& r) { session = r; });
    // Ends early once both have answered, after 120 frames at most; a failed response fills its
    // optional too, and is told apart by "ok" below.
    for (int i = 0; i < 120 && (!config || !session); ++i) harness.frames(1);
    ASSERT_TRUE(config && session);
    ASSERT_TRUE(config->ok) << config->error;
    auto doc = engine::Json::parse(config->body);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->has("levels"));
    ASSERT_TRUE(session->ok) << session->error;
    auto answer = engine::Json::parse(session->body);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->getText("sessionToken").empty()) << session->body;
}

}  // namespace
