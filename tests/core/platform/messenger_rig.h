#pragma once
// A run with the messenger talking to a game server on loopback: the platform is detected as the
// Google Play phone, the server's address set, and the messenger has had its first frame.

#include <memory>

#include "core/config.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/server_messenger.h"
#include "game_server.h"
#include "platform_run.h"
#include "support/log_watch.h"

namespace platform_test {

struct MessengerRig {
    explicit MessengerRig(RunOptions options = {},
                          core::Platform::SocialPlatformFactory social = {})
        : run(options), log(run.app().log()) {
        core::Config::SetServerBaseUrl(server.baseUrl());
        if (social) core::Platform::SetSocialPlatformFactory(std::move(social));
        core::Main::setActiveScene(core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        messenger = core::net::ServerMessenger::Instance();
        run.frames(1);
    }

    // A request with a callback that counts its calls.
    std::shared_ptr<core::net::ServerRequest> request(const std::string& command,
                                                      core::net::Parameters parameters = {},
                                                      int* calls = nullptr) {
        auto rq = core::net::ServerRequest::make(command, std::move(parameters));
        rq->setCallback(owner, [calls](const core::net::ServerRequestPtr&) {
            if (calls != nullptr) ++*calls;
        });
        return rq;
    }

    PlatformRun run;
    GameServer server;
    testing_support::LogWatch log;
    engine::Object owner;  // owns the test's callbacks
    core::net::ServerMessenger* messenger = nullptr;
};

}  // namespace platform_test
