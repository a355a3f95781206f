// The hub through which the popups find their templates and the edition font, and the edition
// looks the popups take from it.

#include "ui/hub.h"

#include <gtest/gtest.h>

#include "engine/text.h"
#include "popups_fixture.h"
#include "ui/popups.h"

namespace {

using popups_test::PopupsRun;
using popups_test::RunOptions;
using ui::Popups;

// Checks that popups take their templates and edition font from whichever hub is current, and that
// the previous hub returns once the installed hub's owner node is destroyed. TestHub starts with
// an empty template set, so a test fills in what it needs before it installs the hub and asks
// Popups for anything.
class TestHub : public ui::Hub {
public:
    ui::PopupTemplates templates_;
    const ui::PopupTemplates& templates() const override { return templates_; }
    std::string editionFont() const override { return "serif-test"; }
};

// Gives null when the root, the node on the path or its text element is absent.
engine::Text* textAt(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    return n ? n->get<engine::Text>() : nullptr;
}

TEST(HubTest, AnInstalledHubServesWhileItsOwnerLives) {
    PopupsRun r;
    ui::Hub* content = ui::Hub::current();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->templates().infoPopupTemplate.valid());
    EXPECT_FALSE(content->templates().vipPopupTemplate.valid());

    TestHub hub;
    hub.templates_.infoPopupTemplate = r.templ("templates/test/plain.xml");
    engine::Node* owner = r.world().addRoot("Match Screen");
    ui::Hub::install(hub, *owner);
    EXPECT_EQ(ui::Hub::current(), &hub);
    Popups::showInfoPopup("T", "M", std::nullopt, std::nullopt, {}, true);
    // Searching from position 0 can match at the start alone, so this is a prefix test; the
    // clock's seconds follow the blank.
    EXPECT_EQ(Popups::top()->name().rfind("Plain ", 0), 0u);

    owner->destroy();
    EXPECT_EQ(ui::Hub::current(), content);
    // A popup the hub does not hold is logged and shows nothing.
    r.log().expectError("the popup cannot be made");
    Popups::ShowStarterPack(engine::Json::object(), {});
    // The one still counted is the popup made from the test hub's template.
    EXPECT_EQ(Popups::shownCount(), 1u);
}

TEST(HubTest, PopupsTakeTheirEditionLooks) {
    {
        // The edition is set through the static core::Config, so each block ends its run before
        // the next one begins.
        PopupsRun r(RunOptions{core::ReskinVersion::Green});
        Popups::showInfoPopup("T", "M", "+1", "+2");
        engine::Node* popup = Popups::top();
        EXPECT_EQ(textAt(popup, "Ribbon/Text")->color(), core::Config::PopupTitleColor);
        EXPECT_EQ(textAt(popup, "Message")->color(), core::Config::LevelupPopupTextColor);
        EXPECT_TRUE(r.at("Rays", popup).activeSelf());
    }
    float blueSize = 0;
    {
        PopupsRun r;
        Popups::showInfoPopup("T", "M", std::nullopt, std::nullopt);
        blueSize = textAt(Popups::top(), "Message")->fontSize();
    }
    PopupsRun r(RunOptions{core::ReskinVersion::Quillmoor});
    TestHub hub;
    hub.templates_ = ui::PopupTemplates::generic(r.app().content());
    ui::Hub::install(hub, *r.world().addRoot("Match Screen"));
    Popups::showInfoPopup("T", "M", std::nullopt, std::nullopt);
    engine::Node* popup = Popups::top();
    EXPECT_EQ(textAt(popup, "Message")->fontSize(), blueSize + 5);
    EXPECT_EQ(textAt(popup, "Message")->font(), "serif-test");
    EXPECT_FALSE(r.at("Rays", popup).activeSelf());

    Popups::ShowWaiting(std::nullopt, [] {});
    // This popup hangs straight below the canvas and is found by its path, while the info popup is
    // still up.
    engine::Node* waiting = r.world().find("Canvas/Waiting Popup");
    EXPECT_EQ(textAt(waiting, "Ribbon/Title")->font(), "serif-test");
    EXPECT_NE(textAt(waiting, "Info Text")->font(), "serif-test");
}

}  // namespace
