#pragma once
// The result popup of a two-player game (standard or chips). The popup manager makes it from its
// template and hands it the parameter map through Init: "result" (boxed int, 0 lost, 1 won,
// 2 draw; 1 when missing), "rivalName", "rivalLevel", "rivalAvatar", "playerScore",
// "rivalScore" (texts), "chips", "exp", "stars", "chips_bonus", "exp_bonus" (decimal texts; a row
// for each one above 0) and "timeout" (boxed bool). It shows the outcome, both players, the
// scores and a column of reward rows made from the row template, and when its "Close Button" is
// pressed it flies the earned star to the match screen's menu; the star outlives the popup.
//
// Decorations marked with a ResultElement are shown for the win or the lose look. Avatar pictures
// arrive through the image loader, owned by the popup: a picture that comes after it closed is
// dropped. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/content.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Image;
class Node;
class Text;
class Texture;
}  // namespace engine

namespace ui {

class PopupBkgScript;
class RaysScript;

// Marks a template decoration that belongs to the win look or to the lose look, or to neither
// in this edition (hidden for good: <ResultElement look="win" quillmoor:look="none"/>).
class ResultElement : public engine::Component {
public:
    enum class Look { Win, Lose, None };
    explicit ResultElement(Look look) : look(look) {}
    const char* typeName() const override { return "ResultElement"; }
    const Look look;
};

class GameResultScript : public engine::Component, public IPopupInit {
public:
    static constexpr float kCompactPlayersY = -204;
    static constexpr float kPhoneRowScale = 0.7f;
    static constexpr int kAvatarSize = 120;
    static constexpr float kStarFlightSeconds = 0.7f;
    static constexpr float kStarEndAlpha = 0.1f;

    // <GameResultScript loot=".." qmLoot=".." expSprite=".." qmExpSprite=".." chipsSprite=".."
    //  qmChipsSprite=".." starSprite=".."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void Init(PopupParams& parameters) override;
    const char* typeName() const override { return "GameResultScript"; }

    void OnPlayerAvatarLoaded(const std::string& url,
                              const std::shared_ptr<engine::Texture>& texture);
    void OnRivalAvatarLoaded(const std::string& url,
                             const std::shared_ptr<engine::Texture>& texture);
    // Flies the earned star to the menu; nothing without a stars row.
    void AnimateStars();

    engine::Template lootTemplate;
    engine::Template qmLootTemplate;
    std::string expSprite, qmExpSprite, chipsSprite, qmChipsSprite, starSprite;

private:
    void localizeUI();
    void OptimizeLayout();
    void Reskin();
    void ReskinAfterShow();
    void showOutcome(int result);

    std::vector<engine::Handle<engine::Node>> _winObjects, _loseObjects;
    engine::Handle<engine::Text> _title, _buttonText;
    engine::Handle<engine::Text> _playerName, _playerScore, _playerLevel;
    engine::Handle<engine::Text> _rivalName, _rivalScore, _rivalLevel;
    engine::Handle<engine::Image> _playerAvatar, _rivalAvatar;
    engine::Handle<engine::Node> _reward;
    engine::Handle<RaysScript> _rays;
    engine::Handle<engine::Text> _timeoutMessage;
    engine::Handle<PopupBkgScript> _background;
};

// The shown name of the player: the guest replacement text for a generated temporary identity,
// else the first name; empty without a profile.
std::string resultPlayerName();

// Registers GameResultScript, SingleGameResultScript, LevelUpPopupScript and the ResultElement
// marker
// (<ResultElement look="win|lose|none"/>) for the templates.
void registerResultContent(engine::ContentRegistry& registry);

}  // namespace ui
