#pragma once
// The result popup of a single game played against a goal score. It is the two-player result
// popup without the rival and the timeout: Init reads "result", "playerScore", "exp", "chips",
// "stars", "chips_bonus", "exp_bonus" and "goal" (the goal line, shown when present). Only the
// stars row takes its own name; the others keep the row template's. Closing it through its
// "Close Button" flies the earned star to the match screen's menu, as the two-player popup does.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/content.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class Image;
class Node;
class Text;
class Texture;
}  // namespace engine

namespace ui {

class PopupBkgScript;
class RaysScript;

class SingleGameResultScript : public engine::Component, public IPopupInit {
public:
    // <SingleGameResultScript> with the same attributes as <GameResultScript>.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void Init(PopupParams& parameters) override;
    const char* typeName() const override { return "SingleGameResultScript"; }

    void OnPlayerAvatarLoaded(const std::string& url,
                              const std::shared_ptr<engine::Texture>& texture);
    void AnimateStars();

    engine::Template lootTemplate;
    engine::Template qmLootTemplate;
    std::string expSprite, qmExpSprite, chipsSprite, qmChipsSprite, starSprite;

private:
    void localizeUI();
    void OptimizeLayout();
    void Reskin();

    std::vector<engine::Handle<engine::Node>> _winObjects, _loseObjects;
    engine::Handle<engine::Text> _title, _buttonText;
    engine::Handle<engine::Text> _playerName, _playerScore, _playerLevel;
    engine::Handle<engine::Image> _playerAvatar;
    engine::Handle<engine::Node> _reward;
    engine::Handle<RaysScript> _rays;
    engine::Handle<PopupBkgScript> _background;
    engine::Handle<engine::Text> _goalMessage;
};

}  // namespace ui
