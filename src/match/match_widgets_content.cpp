/*
 * Binds the names used in the match screen's content to the code that builds its components, and
 * two popup button names to their actions. Everything goes through registerMatchWidgets, which
 * first registers the shop's content and then the match's own. The strings are the link to the
 * content, so renaming one here means renaming it there too.
 */
#include "engine/content.h"
#include "engine/node.h"
#include "match/ar_mode.h"
#include "match/chat_date_item.h"
#include "match/die_3d.h"
#include "match/die_animation.h"
#include "match/die_script.h"
#include "match/info_section_script.h"
#include "match/match_widgets.h"
#include "match/paper_3d.h"
#include "match/player_points.h"
#include "match/powerup_popup.h"
#include "match/roll_button.h"
#include "match/table_grid.h"
#include "match/tutorial_script.h"
#include "shop/video_widgets.h"

namespace match {

void registerMatchWidgets(engine::ContentRegistry& registry) {
    // The dice section holds the video-for-a-roll button.
    shop::registerShopContent(registry);
    registry.component("RollButton", &RollButton::fromContent);
    registry.component("InfoSectionScript", &InfoSectionScript::fromContent);
    registry.component("PlayerPoints", &PlayerPoints::fromContent);
    registry.component("TableGrid", &TableGrid::fromContent);
    registry.component("DieScript", &DieScript::fromContent);
    registry.component("DieAnimation", &DieAnimation::fromContent);
    registry.component("ChatDateItem", &ChatDateItem::fromContent);
    // Needs its own function because the die also takes its Index from the "index" attribute,
    // which is 0 when left out.
    registry.component("Die3D", [](engine::Node& node, engine::Attributes& a) {
        node.add<Die3D>()->Index = a.integer("index", 0);
    });
    registry.component("ARButton", &ARButton::fromContent);
    registry.component("ARGameField", &ARGameField::fromContent);
    registry.component("ARTableRowCollider", &ARTableRowCollider::fromContent);
    // This component and the ones below read no attributes, so adding them to the node is enough.
    registry.component("TutorialScript",
                       [](engine::Node& node, engine::Attributes&) { node.add<TutorialScript>(); });
    registry.component("TutorialDummyScript", [](engine::Node& node, engine::Attributes&) {
        node.add<TutorialDummyScript>();
    });
    registry.component("Paper3D",
                       [](engine::Node& node, engine::Attributes&) { node.add<Paper3D>(); });
    registry.component("PowerupPopup",
                       [](engine::Node& node, engine::Attributes&) { node.add<PowerupPopup>(); });
    // Each name is paired with a method of the popup, so one handler body serves both answers.
    for (auto [name, answer] : {std::pair{"PowerupPopup.No", &PowerupPopup::OnNoClick},
                                std::pair{"PowerupPopup.Yes", &PowerupPopup::OnYesClick}})
        registry.handler(name, [answer](engine::Node& source, const std::string&) {
            // The popup is found from the pressed node upwards, so the buttons need no reference
            // to it; outside a popup the press does nothing.
            if (PowerupPopup* popup = source.getInParents<PowerupPopup>()) (popup->*answer)();
        });
}

}  // namespace match
