#include "engine/content.h"
#include "engine/node.h"
#include "match/chat_date_item.h"
#include "match/die_3d.h"
#include "match/die_animation.h"
#include "match/die_script.h"
#include "match/info_section_script.h"
#include "match/match_widgets.h"
#include "match/paper_3d.h"
#include "match/player_points.h"
#include "match/roll_button.h"
#include "match/table_grid.h"

namespace match {

void registerMatchWidgets(engine::ContentRegistry& registry) {
    registry.component("RollButton", &RollButton::fromContent);
    registry.component("InfoSectionScript", &InfoSectionScript::fromContent);
    registry.component("PlayerPoints", &PlayerPoints::fromContent);
    registry.component("TableGrid", &TableGrid::fromContent);
    registry.component("DieScript", &DieScript::fromContent);
    registry.component("DieAnimation", &DieAnimation::fromContent);
    registry.component("ChatDateItem", &ChatDateItem::fromContent);
    registry.component("Die3D", [](engine::Node& node, engine::Attributes& a) {
        node.add<Die3D>()->Index = a.integer("index", 0);
    });
    registry.component("Paper3D",
                       [](engine::Node& node, engine::Attributes&) { node.add<Paper3D>(); });
}

}  // namespace match
