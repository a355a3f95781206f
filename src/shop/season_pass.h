#pragma once
// Two small pieces of the season pass.
//
// SeasonPassProgressScript: the season badge. It shows the level the player works towards and
// that level's stars on a bar of ten ticks ("Progress Bar/Tick 1" .. "Tick 10", "Stars",
// "Level/Text"); with ten stars it swaps the bar for its "Claim Button" when the template has
// one. A tap on the badge raises OnClick; the lobbies open the season rewards from it, the
// rewards popup's own badge only displays.
//
// SeasonPassPromoPopupScript: the offer of the season pass for the running season: the season
// number, the bonus rolls and chips that the pass rewards of all levels add up to, the time left
// and the price. Buying grants the pass at once (shop::Buy); its grant record carries the new
// season record; once the pass is active the buy button reads OK and closes the popup. It closes
// through its "Close Button".
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/json.h"
#include "engine/object.h"
#include "shop/purchase.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
class Text;
}  // namespace engine

namespace shop {

// The configured season levels ("season_pass" "levels"); absent without a configuration.
engine::Json SeasonLevels();
// Whether the player holds the running season's pass; false when "passTill" is no server time.
bool SeasonPassActive();

class SeasonPassProgressScript : public engine::Component {
public:
    static constexpr int kTicks = 10;

    engine::Event<> OnClick;

    // Shows `level` bounded to 1 .. the configured season levels - 1.
    void SetLevel(int level);
    // Shows `stars` and fades in `add` more, up to ten; ten shows the claim button.
    void SetProgress(int stars, int add);
    // Click sound, then OnClick.
    void Click();
    // The claim button in place of the bar, the stars and the level; nothing without one.
    void ShowClaimButton(bool show);

    // <SeasonPassProgressScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void start() override;
    const char* typeName() const override { return "SeasonPassProgressScript"; }

private:
    std::vector<engine::Handle<engine::Node>> _progress;
    engine::Handle<engine::Text> _stars;
    engine::Handle<engine::Text> _level;
    engine::Handle<engine::Node> _levelBkg;
    engine::Handle<engine::Node> _progressBar;
    engine::Handle<engine::Node> _claimButton;
    engine::Handle<engine::Node> _claimButtonActive;
};

class SeasonPassPromoPopupScript : public engine::Component, public ui::IPopupInit {
public:
    // Raised when buy is tapped while the pass is already active, before the popup closes.
    std::function<void()> OnClose;

    void Init(ui::PopupParams& parameters) override;
    void OnBuyClick();
    // The grant step: takes the new season record from the grant record, turns the button to
    // OK once the pass is active, refreshes the counters and tells the player.
    void GrantPass(const engine::Json& item, const BuyItemInfo& info);
    bool isBuying() const { return _isBuying; }

    // <SeasonPassPromoPopupScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void update(float dt) override;
    const char* typeName() const override { return "SeasonPassPromoPopupScript"; }

private:
    void updateTimer();

    core::DateTimeNullable _endTime;
    core::DateTimeNullable _lastTimerUpdate;
    bool _isBuying = false;
    // The pay groups as they were at the tap, for the purchase event of the grant.
    PayGroups _payGroups;
};

// Registers the badge, the offer popup and their button handlers.
void registerSeasonPassContent(engine::ContentRegistry& registry);

}  // namespace shop
