/*
 * Builds Friend values from two sources, the social platform's JSON and a RivalInfo, by plain
 * field copies.
 */
#include "core/game_people.h"

#include "core/utils_clock.h"
#include "engine/json.h"

namespace core {

Friend Friend::FromJson(const engine::Json& node) {
    Friend f;
    f.id = node.getInt("id");
    f.socialId = node.getText("socialId");
    f.firstName = node.getText("firstName");
    f.lastName = node.getText("lastName");
    f.avatarUrl = node.getText("avatarUrl");
    f.level = node.getInt("level");
    f.chips = node.getInt64("chips");
    f.token = node.getText("token");
    f.order = node.getInt("order");
    // A JSON null would otherwise read as text and pass for a real id.
    if (node.has("vipId") && !QX::Utils::isJSONValueNull(node.get("vipId")))
        f.vipId = node.getText("vipId");
    return f;
}

// Everything else keeps its default, so lastInviteTimeSecs is -1.
Friend RivalInfo::ToFriend() const {
    Friend out;
    out.id = id;
    out.firstName = name;
    out.avatarUrl = avatarUrl;
    return out;
}

}  // namespace core
