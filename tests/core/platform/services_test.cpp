// The start of the platform's services: the push-messaging check handed over from its worker
// thread, the social network, and the push token's way to the server.

#include "sdk/services.h"

#include <gtest/gtest.h>

#include "core/platform_gp.h"
#include "core/routine_host.h"
#include "fakes.h"
#include "messenger_rig.h"
#include "sdk/local_attribution.h"
#include "sdk/local_push_messaging.h"

namespace {

using core::Platform;
using platform_test::MessengerRig;

sdk::LocalPushMessaging& push() {
    return static_cast<sdk::LocalPushMessaging&>(sdk::services().push());
}

// Runs the services' start and waits, frame by frame, for its callback.
void startServices(MessengerRig& rig, int& done) {
    int before = done;
    Platform::Instance()->InitServices([&done] { ++done; });
    push().join();  // the check has answered on its worker thread
    ASSERT_TRUE(rig.run.until([&] { return done == before + 1; }, 2));
}

TEST(Services, StartPushMessagingThenTheSocialNetworkAndSendTheTokenOnce) {
    int socialInits = 0;
    MessengerRig rig({},
                     [&](core::SocialPlatformType type) -> std::unique_ptr<core::SocialPlatform> {
                         return std::make_unique<platform_test::FakeSocial>(type, &socialInits);
                     });
    int done = 0;
    startServices(rig, done);
    EXPECT_EQ(socialInits, 1);
    EXPECT_NE(core::QX::RoutineHost::Instance(), nullptr)
        << "a host is made when the scene has none";
    EXPECT_TRUE(rig.log.contains("_socialPlatform.InitServices - ok"));
    const std::string first = push().token();
    ASSERT_TRUE(rig.run.until([&] { return rig.server.seen("sendFcmToken").size() == 1; }));
    EXPECT_EQ(rig.server.seen("sendFcmToken")[0].param("token"), first);

    startServices(rig, done);  // the start-up chain runs again
    EXPECT_EQ(socialInits, 2);
    push().refreshToken();
    ASSERT_TRUE(rig.run.until([&] { return rig.server.seen("sendFcmToken").size() == 2; }));
    rig.run.seconds(1);
    auto sent = rig.server.seen("sendFcmToken");
    ASSERT_EQ(sent.size(), 2u) << "one listener, however often the services start";
    EXPECT_EQ(sent[1].param("token"), push().token());
    EXPECT_NE(push().token(), first);
    auto& attribution = static_cast<sdk::LocalAttribution&>(sdk::services().attribution());
    EXPECT_EQ(attribution.uninstallToken(), push().token());
    EXPECT_EQ(push().checks(), 2);
}

TEST(Services, TheChainGoesOnWithoutPushMessagingOrASocialNetwork) {
    MessengerRig rig;  // no social network is handed over
    rig.log.expectError("Could not resolve all push messaging dependencies: UnavailableMissing");
    push().setDependencyStatus(sdk::DependencyStatus::UnavailableMissing);
    int done = 0;
    startServices(rig, done);
    EXPECT_EQ(Platform::Instance()->socialPlatform(), nullptr);
    EXPECT_TRUE(rig.log.contains("Platform InitPushMessaging, available = False"));
    EXPECT_TRUE(rig.log.contains("Platform InitServices, no social platform"));
    ASSERT_TRUE(rig.run.until([&] { return rig.server.seen("sendFcmToken").size() == 1; }))
        << "notifications start all the same";
}

}  // namespace
