#pragma once
// InviteFriendItemScript: one row of the classic setup's friend list. It shows a friend of the
// social network: the name, then the level and chips of a friend who plays, or the invitation
// text of one who does not, the avatar (loaded by address) and the invitation button's picture.
// The pointer over the row lights the name, the chips and the button up (not in the Quillmoor
// edition); a click plays the click sound and raises OnClick with the row's ids. The row's parts
// are found below its own object. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "core/config_palette.h"
#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/object.h"

namespace engine {
class Attributes;
class Image;
class Node;
class Text;
}  // namespace engine

namespace lobby {

class InviteFriendItemScript : public engine::Component, public engine::PointerHandler {
public:
    // The game user id (0 or less: the friend does not play), the social id and the social
    // network's invitation token.
    using OnClickDelegate =
        std::function<void(int userId, const std::string& socialId, const std::string& token)>;

    // The size avatars are asked for.
    static constexpr int kAvatarSize = 100;

    int userId = 0;
    std::string socialId;
    std::string token;
    OnClickDelegate OnClick;

    // The row's properties; they are only set.
    void friendName(const std::string& name);
    // 0 or less: the invitation text in place of the level and the chips.
    void level(int n);
    // A negative amount changes nothing.
    void chips(std::int64_t amount);
    // Asks for the picture; an empty address changes nothing, a failed one keeps the picture.
    void avatarUrl(const std::string& url);

    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    void onPointerClick(engine::PointerEvent& e) override;
    const char* typeName() const override { return "InviteFriendItemScript"; }

private:
    void findParts();
    void restyle();
    void paint(engine::Color color);

    bool _found = false;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _level;
    engine::Handle<engine::Image> _avatar;
    engine::Handle<engine::Image> _inviteButton;
    engine::Handle<engine::Image> _chipsIco;
    engine::Handle<engine::Text> _chipsAmount;
    engine::Handle<engine::Text> _status;
    engine::Color _highlightColor = core::rgba(30, 210, 255, 255);
    engine::Color _normalColor = core::rgba(255, 255, 255, 255);
};

}  // namespace lobby
