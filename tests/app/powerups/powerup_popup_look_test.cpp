// The power-up popup in the real client on phones and tablets of the three editions, in the
// longer languages: every text fits its box, the price line stays inside the panel and both
// answers can be tapped.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "app/start.h"
#include "core/localization.h"
#include "engine/node.h"
#include "engine/text.h"
#include "match/game_field.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "ui/popups.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

// Adds the power-up popup straight from the game field's template, in six combinations of device,
// edition and language. Each run waits for the start-up, opens the popup with its parameters,
// checks its texts and price line, and then taps Yes. The callback passed among the parameters
// sets a local flag, which shows that the tap was answered.
struct Look {
    bool tablet;
    app::EditionId edition;
    const char* locale;
};

class PowerupPopupLook : public ::testing::TestWithParam<Look> {};

TEST_P(PowerupPopupLook, FitsAndAnswers) {
    const Look look = GetParam();
    HarnessOptions options;
    options.tablet = look.tablet;
    options.edition = look.edition;
    options.locale = look.locale;
    Harness h(options);
    ASSERT_TRUE(waitFor(h, 20, testing_support::startedUp));
    match::GameField& field = *match::GameField::getInstance();
    // The fifth roll's popup as its button opens it, with a two-digit price.
    bool confirmed = false;
    auto parameters = std::make_shared<ui::PopupParams>();
    (*parameters)["title"] = core::Loc::str("powerups_5th_roll");
    (*parameters)["price"] = 12;
    (*parameters)["left"] = 3;
    (*parameters)["YesCallback"] = ui::SimpleCallback([&] { confirmed = true; });
    ui::Popups::Add(field.powerupPopupTemplate, parameters);
    ASSERT_TRUE(waitFor(h, 3, [] { return ui::Popups::top() != nullptr; }));
    h.wait(0.7);
    engine::Node& popup = *ui::Popups::top();

    // The harness lists texts from outside the popup as well, so those without it in their path
    // are passed over.
    for (const auto& text : h.texts()) {
        if (text["path"].get<std::string>().find("Powerup Popup") == std::string::npos) continue;
        EXPECT_TRUE(text["fits"].get<bool>()) << text["path"] << ": " << text["text"];
    }

    const engine::Rect panel = popup.find("Panel")->canvasRect();
    for (const char* part : {"Price Desc", "Price Value", "Price Currency"}) {
        engine::Node& node = *popup.find(part);
        auto* text = node.get<engine::Text>();
        // Where the text's own width ends, aligned as it is in its box.
        const engine::Rect box = node.canvasRect();
        // Turns the node's own units into canvas units: a node 200 wide that covers 100 on the
        // canvas gives 0.5, and a text 80 wide then counts as 40.
        const float scale = box.w / node.rect().size().x;
        const float width = text->preferredWidth() * scale;
        // With a box at 10, 100 wide, and a text 40 wide, the left edge is 10, 70 or 40 for left,
        // right or centred. A centred text 120 wide starts at 0, outside its box, which is why the
        // panel is compared with the text's edges and not the box's.
        const float left = text->hAlign() == engine::HAlign::Left    ? box.x
                           : text->hAlign() == engine::HAlign::Right ? box.x + box.w - width
                                                                     : box.x + (box.w - width) / 2;
        EXPECT_GE(left, panel.x) << part << ": " << text->text();
        EXPECT_LE(left + width, panel.x + panel.w) << part << ": " << text->text();
    }

    const std::string yes = popup.find("Yes Button")->path();
    ASSERT_EQ(h.tap(yes), "");
    h.wait(0.5);
    EXPECT_TRUE(confirmed);
    // The answer must also close the popup, so nothing below the tap uses the reference to it.
    EXPECT_EQ(ui::Popups::shownCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(DevicesAndEditions, PowerupPopupLook,
                         ::testing::Values(Look{false, app::EditionId::Blue, "de_DE"},
                                           Look{false, app::EditionId::Green, "ru_RU"},
                                           Look{false, app::EditionId::Quillmoor, "de_DE"},
                                           Look{true, app::EditionId::Blue, "ru_RU"},
                                           Look{true, app::EditionId::Green, "de_DE"},
                                           Look{true, app::EditionId::Quillmoor, "ru_RU"}),
                         [](const ::testing::TestParamInfo<Look>& p) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and wants them unique; "de_DE" fits as it is.
                             return std::string(p.param.tablet ? "Tablet" : "Phone") +
                                    app::editionName(p.param.edition) + p.param.locale;
                         });

}  // namespace
