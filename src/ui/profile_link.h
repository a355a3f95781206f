#pragma once
// The lobbies' link to the player's profile card: the avatar, the name, the level with the
// experience gained in it, and the VIP frame, all drawn from the player's profile. The phone's
// lobby and the tablet's each hold one, under their own paths; a tap on it opens the card.
// Main thread only.

namespace engine {
class Node;
class Object;
}  // namespace engine

namespace ui {

class ProfileLink {
public:
    // The name in capitals (the Quillmoor tablet keeps its letters), and the avatar's size.
    struct Look {
        bool upperName = true;
        int avatarSize = 160;
    };

    // Draws the link's "Full Name", "Player Level", "Player Level/Player Exp",
    // "Avatar/RawImage" and "Vip Frame" below `link`. The picture comes while `owner` lives.
    // Without a VIP id the frame is hidden; one that names no shop item or no picture leaves it
    // as it is.
    static void Update(engine::Node& link, const engine::Object& owner, Look look);
};

}  // namespace ui
