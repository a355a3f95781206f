#include "core/game_people.h"

namespace core {

Friend RivalInfo::ToFriend() const {
    Friend out;
    out.id = id;
    out.firstName = name;
    out.avatarUrl = avatarUrl;
    return out;
}

}  // namespace core
