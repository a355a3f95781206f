// The lobbies' profile link: the name (Cyrillic in Latin letters), the level line and the
// experience within the level, a full bar at the top level, and the VIP frame's three cases.

#include "ui/profile_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/test_run.h"

namespace {

class LinkRun {
public:
    LinkRun() {
        core::Main::init();
        core::Localization::Instance()->load("en");
        auto config = engine::Json::parse(
            R"({"levels": [{"exp": 0}, {"exp": 100}, {"exp": 250}, {"exp": 550}],
                "shop": {"items": [{"id": "vip_gold", "avatar_frame": "star"},
                                   {"id": "vip_none", "avatar_frame": "no_such_picture"}]},
                "globals": {}})");
        EXPECT_TRUE(config && core::Config::Instance()->Parse(*config, "shop"));
        link_ = run_.world().addRoot("Profile Link");
        for (const char* path : {"Full Name", "Player Level"})
            link_->addChild(path)->add<engine::Text>();
        link_->find("Player Level")->addChild("Player Exp")->add<engine::Text>();
        link_->addChild("Avatar")->addChild("RawImage")->add<engine::Image>();
        link_->addChild("Vip Frame")->add<engine::Image>();
    }

    std::string text(const char* path) { return link_->find(path)->get<engine::Text>()->text(); }
    engine::Node& link() { return *link_; }
    void update(bool upper = true) { ui::ProfileLink::Update(*link_, *link_, {upper, 160}); }

private:
    testing_support::TestRun run_;
    engine::Node* link_ = nullptr;
};

TEST(ProfileLink, ShowsTheNameTheLevelAndTheExperienceWithinIt) {
    LinkRun r;
    core::Profile& p = *core::Profile::Instance();
    p.firstName = "Иван";
    p.lastName = "Петров";
    p.level = 1;
    p.exp = 160;
    r.update();
    EXPECT_EQ(r.text("Full Name"), "IVAN PETROV");
    EXPECT_EQ(r.text("Player Level"), "1 LEVEL,");
    EXPECT_EQ(r.text("Player Level/Player Exp"), "60 / 150 XP");
    r.update(false);
    EXPECT_EQ(r.text("Full Name"), "Ivan Petrov");
    // The top level: both numbers are the last level's span.
    p.level = 3;
    p.exp = 9000;
    r.update();
    EXPECT_EQ(r.text("Player Level/Player Exp"), "300 / 300 XP");
}

TEST(ProfileLink, TheVipFrameShowsOnlyAPictureThatExists) {
    LinkRun r;
    core::Profile& p = *core::Profile::Instance();
    engine::Node& frame = *r.link().find("Vip Frame");
    p.vipId = "vip_gold";
    r.update();
    EXPECT_TRUE(frame.activeSelf());
    EXPECT_EQ(frame.get<engine::Image>()->sprite(), "star");
    // An id without an item, or an item without its picture, leaves the frame as it was.
    for (const char* id : {"vip_none", "vip_unknown"}) {
        p.vipId = id;
        r.update();
        EXPECT_TRUE(frame.activeSelf()) << id;
        EXPECT_EQ(frame.get<engine::Image>()->sprite(), "star") << id;
    }
    p.vipId = std::nullopt;
    r.update();
    EXPECT_FALSE(frame.activeSelf());
}

}  // namespace
