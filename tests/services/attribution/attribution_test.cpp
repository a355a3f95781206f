// Install attribution: which editions start the service, and the install data reaching the game
// server unchanged, as Base64 of its UTF-8 bytes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/server_messenger.h"
#include "engine/app.h"
#include "engine/downloads.h"
#include "engine/node.h"
#include "engine/world.h"
#include "sdk/local_attribution.h"
#include "sdk/services.h"
#include "services/attribution_helper.h"
#include "support/recording_transport.h"
#include "support/test_run.h"

namespace {

// A run with one edition on one operating system, whose requests go to a recording transport. The
// service is already started, where the edition allows it, when the constructor returns.
struct AttributionRun {
    explicit AttributionRun(core::ReskinVersion edition, const char* os = "Android OS 13 / API-33",
                            bool signedIn = true)
        : run(options(recorder, os)) {
        // Edition, server address and platform are set before Init(), because whether the service
        // starts depends on the edition together with the system.
        core::Config::SetReskinVersion(edition);
        core::Config::SetServerBaseUrl("http://server.test");
        core::Main::setActiveScene(core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        if (signedIn) core::net::ServerMessenger::Instance()->setSessionToken("S1");
        services::AttributionHelper::Init();
        // Gives the install data time to arrive and its request time to go out, so the tests can
        // read conversions() straight away.
        run.frames(30);
    }
    // Fills `recorder` as a side effect. The plain pointer is taken before the move, since
    // afterwards the transport belongs to the options and then to the run.
    static testing_support::TestRunOptions options(testing_support::RecordingTransport*& recorder,
                                                   const char* os) {
        testing_support::TestRunOptions o;
        o.display.operatingSystem = os;
        auto transport = std::make_unique<testing_support::RecordingTransport>();
        recorder = transport.get();
        o.transport = std::move(transport);
        return o;
    }
    std::vector<engine::Request> conversions() const { return recorder->of("trackConversionData"); }
    // Must stay declared before `run`: members are initialised in this order, and building `run`
    // writes the pointer through options(). Declared after it, the null initialiser would wipe
    // that pointer.
    testing_support::RecordingTransport* recorder = nullptr;
    testing_support::TestRun run;
};

TEST(Attribution, StartsWithTheEditionsKeyAndForwardsTheInstallData) {
    struct Case {
        core::ReskinVersion edition;
        const char* os;
        bool started;
    };
    // Blue appears twice to show that the edition alone does not decide: the same edition starts
    // on Android and stays off on iOS.
    const Case cases[] = {
        {core::ReskinVersion::Blue, "Android OS 13 / API-33", true},
        {core::ReskinVersion::Blue, "iOS 17", false},
        {core::ReskinVersion::Green, "iOS 17", true},
        {core::ReskinVersion::Quillmoor, "Android OS 13 / API-33", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        AttributionRun a(c.edition, c.os);
        EXPECT_EQ(services::AttributionHelper::IsSetup(), c.started);
        EXPECT_EQ(sdk::services().attribution().started(), c.started);
        EXPECT_EQ(a.run.app().world().find(services::AttributionHelper::kReceiverName) != nullptr,
                  c.started);
        std::vector<engine::Request> sent = a.conversions();
        ASSERT_EQ(sent.size(), c.started ? 1u : 0u);
        // Without a start nothing was sent, so there is no first request to look into.
        if (!c.started) continue;
        EXPECT_NE(sent[0].url.find("type=af_conversion"), std::string::npos) << sent[0].url;
        EXPECT_NE(sent[0].body.find("dataBase64="), std::string::npos) << sent[0].body;
    }
}

TEST(Attribution, TheReceiverSendsTheDataAsItCameInBase64) {
    AttributionRun a(core::ReskinVersion::Green);
    auto* receiver = a.run.app()
                         .world()
                         .find(services::AttributionHelper::kReceiverName)
                         ->get<services::AttributionReceiver>();
    ASSERT_NE(receiver, nullptr);
    // The two escaped bytes are the UTF-8 form of one accented letter. The text is 16 bytes long,
    // one more than a multiple of three, so its Base64 ends in two "=" and the escaping of both is
    // tested too.
    receiver->onAppOpenAttribution("{\"link\":\"caf\xC3\xA9\"}");
    a.run.frames(30);
    std::vector<engine::Request> sent = a.conversions();
    // The first request is the install data sent at the start, so the one caused by this call is
    // at index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].url.find("type=af_attribution"), std::string::npos);
    // "eyJsaW5rIjoiY2Fmw6kifQ==" in a form body: "=" is escaped.
    EXPECT_NE(sent[1].body.find("dataBase64=eyJsaW5rIjoiY2Fmw6kifQ%3d%3d"), std::string::npos)
        << sent[1].body;
}

TEST(Attribution, DataBeforeTheSessionWaitsForIt) {
    // The service starts and its data arrives during the constructor's 30 frames, but no session
    // token is set. The data must be held, then sent exactly once when the token comes.
    AttributionRun a(core::ReskinVersion::Quillmoor, "Android OS 13 / API-33", false);
    EXPECT_TRUE(a.conversions().empty()) << "the sign-in goes first";
    core::net::ServerMessenger::Instance()->setSessionToken("S1");
    a.run.frames(30);
    EXPECT_EQ(a.conversions().size(), 1u);
}

TEST(Attribution, Base64IsTheStandardPaddedForm) {
    // Lengths of one, two and three bytes cover both paddings and none. The last entry has only
    // bytes above 0x7F, which must be treated as unsigned: FF FE FD splits into 63, 63, 59, 61,
    // giving "//79" in the standard alphabet.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"\xC3\xA9", "w6k="}, {"\xFF\xFE\xFD", "//79"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(services::Base64(in), out) << in;
}

}  // namespace
