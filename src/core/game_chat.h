#pragma once
// Records of the switched-off chat and of a games-list item component: neither is filled or read
// in this build, and both stay plain.

#include <cstdint>
#include <string>

#include "core/date_time_nullable.h"
#include "engine/component.h"

namespace core {

// One chat line of a game.
struct ChatMessage {
    std::string id;
    std::int32_t sender = 0;
    std::string text;
    DateTimeNullable time;
};

// A list item that names its game and that game's status.
class GameItem : public engine::Component {
public:
    std::string gameId;
    int status = 0;
    const char* typeName() const override { return "GameItem"; }
};

}  // namespace core
