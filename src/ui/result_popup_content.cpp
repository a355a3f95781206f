/*
 * Ties the component names used in popup templates to the code that adds those components to a
 * node, so templates can use these names once the registry has been through here.
 */
#include "engine/content.h"
#include "engine/node.h"
#include "ui/level_up_popup.h"
#include "ui/result_popup.h"
#include "ui/result_popup_single.h"

namespace ui {

void registerResultContent(engine::ContentRegistry& registry) {
    registry.component("GameResultScript", GameResultScript::fromContent);
    registry.component("SingleGameResultScript", SingleGameResultScript::fromContent);
    registry.component("LevelUpPopupScript", [](engine::Node& node, engine::Attributes&) {
        node.add<LevelUpPopupScript>();
    });
    registry.component("ResultElement", [](engine::Node& node, engine::Attributes& attributes) {
        using Look = ResultElement::Look;
        // A marker that gives no look falls back to the win look.
        node.add<ResultElement>(attributes.choice<Look>(
            "look", {{"win", Look::Win}, {"lose", Look::Lose}, {"none", Look::None}}, Look::Win));
    });
}

}  // namespace ui
