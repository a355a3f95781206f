#pragma once
// NewGameStandardPanel: the classic game setup's friend picker. The phone lobby hosts it as its
// classic sub-panel (with a random-opponent button and the top menu), the tablet's classic screen
// as its friends panel. It shows a sign-in prompt while the player is not signed in to the social
// network, a spinner while the friends load, then the friends as rows (players first, then by
// chips, level, the network's order and the names) or, without friends, the invitation hint.
// A friend who plays raises OnMatchGame with the friend's game user id, one who does not is sent
// an invitation; the find button raises OnMatchGame(0). On phones the panel lives with the lobby:
// a later Init with the same network still signed in keeps the rows shown.
//
// Objects listed in facebookStuff are hidden every frame while the configuration disables the
// social network. A sign-in or a general invitation blocks the panel's input until the network
// answers. Main thread only.
//
// The list can also be stepped by rows with two arrow buttons ("Top Arrow Button" and "Bottom
// Arrow Button", bound to StandardPanel.ScrollUp and StandardPanel.ScrollDown). No layout shows
// them: the panel hides and forgets any it finds on its first frame, so the stepping works only
// for arrows found again with FindArrowButtons.

#include <functional>
#include <string>
#include <vector>

#include "core/platform_social.h"
#include "engine/component.h"
#include "engine/content.h"
#include "engine/json.h"
#include "engine/object.h"
#include "engine/tween_handle.h"
#include "lobby/new_game_delegates.h"

namespace core {
struct Friend;
}
namespace engine {
class Attributes;
class Button;
class ContentRegistry;
class Node;
class ScrollView;
class Text;
}  // namespace engine

namespace lobby {

class NewGameStandardPanel : public engine::Component {
public:
    // Names shorter than this are shown whole; longer ones keep kNameKept characters and "...".
    static constexpr std::size_t kNameLimit = 20;
    static constexpr std::size_t kNameKept = 18;
    // The spinner's turn, degrees a second.
    static constexpr float kSpinDegreesPerSec = 240;
    // The arrows' row height, the list's speed while an arrow moves it (units a second) and how
    // far from an end the list must be for the arrow towards that end to take input.
    static constexpr float ITEM_HEIGHT = 70;
    static constexpr float kArrowScrollSpeed = 1500;
    static constexpr float kArrowMinScroll = 30;

    std::vector<engine::Handle<engine::Node>> facebookStuff;
    engine::Template friendItemTemplate;
    NewGameScreen::OnMatchGameDelegate OnMatchGame;

    // Shows what the social network's state asks for: the rows already shown (same network, still
    // signed in), a fresh load of the friends, or the sign-in prompt.
    void Init();

    void OnFindOpponent();
    void OnFacebookLogin();
    void OnFacebookInvite();
    // The network's friends as its GetFriends hands them.
    void OnGetFriends(const engine::Json& friends);
    void OnGetFriends(std::vector<core::Friend> friends);
    void OnFriendClick(int userId, const std::string& socialId, const std::string& token);
    void InviteFriend(const std::string& socialId, const std::string& token);

    // Thirty made-up friends, "User 0" to "User 29" (level n, n thousand chips), as if the network
    // had sent them.
    void TestFriends();

    // The arrows, when objects of their names with a button are below the panel.
    void FindArrowButtons();
    // The rows of ITEM_HEIGHT in view, from the list's scroll: the first is the top one that
    // shows at least a quarter of itself, the last the bottom one that shows three quarters;
    // both within the rows the list has.
    int FirstVisibleRow() const;
    int LastVisibleRow() const;
    // Move the list so that the row above the first in view comes to the top, or the row below
    // the last to the bottom, within the ends. The scroll view is off while the list moves.
    void ScrollUp();
    void ScrollDown();
    // Each arrow takes input only while the list is more than kArrowMinScroll from its end.
    void UpdateArrowButtons();

    // The list order, negative when f1 comes first.
    static int CompareFriends(const core::Friend& f1, const core::Friend& f2);
    // The row's name: "FIRST LAST" upper-cased, cut to 18 characters and "..." from 20 on.
    static std::string FriendName(const core::Friend& f);

    const std::vector<engine::Handle<engine::Node>>& items() const { return _items; }
    bool inputBlocked() const { return _blockUI.get() != nullptr; }

    // <NewGameStandardPanel friendItemTemplate="FILE" facebookStuff="PATH, PATH"/>; the paths are
    // below the panel's object.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    // The component, the row's and the handlers of the templates.
    static void registerContent(engine::ContentRegistry& registry);

    // The creation steps, at once; later calls do nothing (the first Init may come before the
    // panel's object was ever active).
    void Create();

    void awake() override;
    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "NewGameStandardPanel"; }

private:
    void restyle();
    void spin();
    void showSignIn();
    void RemoveItems();
    void UpdateTopCounters();
    void BlockUI();
    void UnblockUI();
    void requestFriends();
    float scrollY() const;
    float maxScrollY() const;
    int rowCount() const;
    void arrowScrollTo(float y);

    bool _created = false;
    engine::Handle<engine::Node> _blockUI;
    engine::Handle<engine::Node> _facebookPanel;
    engine::Handle<engine::Node> _loadingPanel;
    engine::Handle<engine::Node> _facebookInviteButton;
    engine::Handle<engine::Node> _facebookInviteDesc;
    engine::Handle<engine::Node> _facebookLoginButton;
    engine::Handle<engine::Node> _facebookLoginDesc;
    engine::Handle<engine::Node> _friendsList;
    engine::Handle<engine::Node> _friendsScrollRT;
    engine::Handle<engine::ScrollView> _scrollRect;
    std::vector<engine::Handle<engine::Node>> _items;
    core::SocialPlatformType _lastSocialPlatform = core::SocialPlatformType::NONE;
    engine::Handle<engine::Button> _topButton;
    engine::Handle<engine::Button> _bottomButton;
    engine::Tween _arrowScroll;
    int _friendsRequest = 0;  // the latest friends request; answers to older ones are dropped
};

// The text of a label, or of a button's "Text" child; nullptr for none.
engine::Text* labelOf(engine::Node* node);
// Hides the objects while the configuration disables the social network.
void hideFacebookStuff(const std::vector<engine::Handle<engine::Node>>& stuff);
// Reads a facebookStuff attribute, paths below `node` separated by commas, and hands the objects
// to `set` once the template's tree is built (a path that is not there is a content error).
void readFacebookStuff(engine::Attributes& attributes, engine::Node& node,
                       std::function<void(std::vector<engine::Handle<engine::Node>>)> set);

}  // namespace lobby
