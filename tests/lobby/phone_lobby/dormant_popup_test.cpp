// The older tablet lobby popup, which nothing opens: its texts, the classic panel it starts on,
// and the cross-fade between its two panels with the chosen button marked.

#include <memory>

#include "engine/image.h"
#include "lobby/tablet_new_game_popup.h"
#include "phone_lobby_fixture.h"

namespace phone_lobby_test {
namespace {

// The child names matter: the test later looks up "Icon" and "Text" below each button by path. The
// new node belongs to `parent`, so the returned pointer lives only as long as the parent does.
engine::Node* withText(engine::Node& parent, const std::string& name) {
    engine::Node* n = parent.addChild(name);
    n->addChild("Icon")->add<engine::Image>();
    n->addChild("Text")->add<engine::Text>();
    return n;
}

TEST(DormantTabletPopup, StartsOnTheClassicPanelAndCrossFadesToTheChipsPanel) {
    LobbyRun run;
    auto popup = std::make_unique<engine::Node>("Tablet New Game Popup");
    popup->addChild("Ribbon")->addChild("Text")->add<engine::Text>();
    engine::Node* section = popup->addChild("Main Panel")->addChild("Main Section");
    for (const char* b : {"Tournaments Button", "Chips Game Button", "Standard Game Button",
                          "Chips Tournaments Button"})
        withText(*section, b);
    popup->addChild("Standard Panel")->add<engine::Image>();
    popup->addChild("Chips Panel")->add<engine::Image>();
    // This raw pointer is still good after the popup moves under the root below, since only its
    // ownership changes hands.
    auto* script = popup->add<lobby::TabletNewGamePopupScript>();
    engine::Node* root = run.world().addRoot("Tablet Canvas");
    engine::Node* made = root->addChild(std::move(popup));
    // The labels were added without any text, so what is read below was written by the script.
    run.frames(1);

    auto text = [&](const char* path) { return made->find(path)->get<engine::Text>()->text(); };
    EXPECT_EQ(text("Ribbon/Text"), "N E W   G A M E");
    EXPECT_EQ(text("Main Panel/Main Section/Chips Game Button/Text"), "Chips Game");
    EXPECT_EQ(text("Main Panel/Main Section/Chips Tournaments Button/Text"), "Chips Tournaments");
    engine::Node* standard = made->find("Standard Panel");
    engine::Node* chips = made->find("Chips Panel");
    EXPECT_TRUE(standard->activeSelf());
    EXPECT_FALSE(chips->activeSelf());

    script->OnChipsClick();
    // Nine frames at 60 a second; with the 15 further down the fade gets 24 frames, or 0.4
    // seconds.
    run.seconds(0.15);
    const float midway = chips->get<engine::Image>()->fadeAlpha();
    // The bounds are wide on purpose: they show a fade under way without fixing its curve.
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 0.9f);
    run.seconds(0.25);
    EXPECT_TRUE(chips->activeSelf());
    EXPECT_FLOAT_EQ(chips->get<engine::Image>()->fadeAlpha(), 1);
    EXPECT_FALSE(standard->activeSelf());
    const engine::Color marked =
        made->find("Main Panel/Main Section/Chips Game Button/Icon")->get<engine::Image>()->color();
    // Channels run from 0 to 1, so 30 is about 0.118. The tolerance is smaller than one step of
    // 1/255, about 0.0039, so a neighbouring value fails.
    EXPECT_NEAR(marked.r, 30 / 255.0f, 1e-3);
    EXPECT_NEAR(marked.g, 210 / 255.0f, 1e-3);
    const engine::Color plain = made->find("Main Panel/Main Section/Standard Game Button/Text")
                                    ->get<engine::Text>()
                                    ->color();
    // Full red tells this label from the marked tint.
    EXPECT_FLOAT_EQ(plain.r, 1);

    script->OnStandardClick();
    // The same 24 frames as the first fade, now in one go.
    run.seconds(0.4);
    EXPECT_TRUE(standard->activeSelf());
    EXPECT_FALSE(chips->activeSelf());
}

}  // namespace
}  // namespace phone_lobby_test
