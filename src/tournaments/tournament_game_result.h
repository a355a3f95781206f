#pragma once
// The popup shown after a tournament game ends. The match screen opens it through the popup
// manager with a parameter map: "title" (text), "gameScore" (text; "0" when missing),
// "tournamentPlace" (boxed int; above 0 the place and tournament-score lines show),
// "tournamentScore" (any value, shown in its text form), "tournamentGames" (a JSON array of the
// scores that count; the first two show), and "exp", "stars", "exp_bonus" (decimal texts; a
// reward row for each one above 0). "type" may come too and is ignored. Pressing its
// "Close Button" flies the earned star to the match screen's menu before the popup closes; the
// star outlives the popup. Main thread only.
#include <memory>
#include <string>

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

namespace tournaments {

class TournamentGameResultScript : public engine::Component, public ui::IPopupInit {
public:
    static constexpr int kAvatarSize = 120;
    static constexpr float kStarFlightSeconds = 0.7f;
    static constexpr float kStarEndAlpha = 0.1f;

    // <TournamentGameResultScript loot=".." qmLoot=".." expSprite=".." qmExpSprite=".."
    //  starSprite=".."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void Init(ui::PopupParams& parameters) override;
    const char* typeName() const override { return "TournamentGameResultScript"; }

    // Flies the star of the stars row to the menu; nothing without a stars row.
    void AnimateStars();
    void OnPlayerAvatarLoaded(const std::string& url,
                              const std::shared_ptr<engine::Texture>& texture);

    engine::Template lootTemplate;
    engine::Template qmLootTemplate;
    std::string expSprite, starSprite, qmExpSprite;

private:
    void localizeUI();
    void OptimizeLayout();
    void Reskin();

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _playerName, _playerLevel, _gameScore;
    engine::Handle<engine::Text> _scoreCaption, _placeCaption;
    engine::Handle<engine::Text> _score, _place, _games;
    engine::Handle<engine::Image> _playerAvatar;
    engine::Handle<engine::Node> _reward;
};

// Registers TournamentGameResultScript for the templates.
void registerTournamentGameResultContent(engine::ContentRegistry& registry);

}  // namespace tournaments
