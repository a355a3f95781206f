#pragma once
// SinglePlayerGoal: one goal tile of the single game setups: the score to reach ("Goal") and
// what reaching it wins on the chosen bet ("Prize", after the chips icon "ChIcon", the two
// centred together in the tile). The phone's carousel fades tiles in and out through `alpha`;
// the tablet's tiles are toggles, one on at a time, and a locked tile shows "Disabled" in place
// of "Background". GoalTiles, below, gathers a view's goals and tiles and holds what both single
// setups do with them. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/bet_info.h"
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class ContentRegistry;
class Node;
class Text;
}  // namespace engine

namespace lobby {

class SinglePlayerGoal : public engine::Component {
public:
    std::string Goal() const;
    void setGoal(const std::string& text);

    // The net gain shown: "+" and the amount, whole thousands and up compact ("+12 345").
    float Prize() const { return _prize; }
    void setPrize(float prize);
    // "+25", "+2.5", "+1500", "+12 345".
    static std::string prizeText(float prize);

    // The fade alpha of every picture and text of the tile.
    float alpha() const { return _alpha; }
    void setAlpha(float alpha);

    // The tile takes its toggle's input (tablets) and shows its normal ground, or not.
    void setEnabled(bool enabled);

    static void registerContent(engine::ContentRegistry& registry);

    void awake() override;
    const char* typeName() const override { return "SinglePlayerGoal"; }

private:
    // Finds the parts and applies the edition, once: at creation or at the first use, whichever
    // comes first (the view that owns the tile may be made before it).
    void prepare();
    void centrePrize();
    engine::Node* shownIcon() const;

    engine::Handle<engine::Node> _background;
    engine::Handle<engine::Node> _disabled;
    engine::Handle<engine::Text> _goalText;
    engine::Handle<engine::Node> _chIcon;
    engine::Handle<engine::Text> _prizeText;
    float _prize = 0;
    float _alpha = 1;
    bool _prepared = false;
};

class BetControls;

// The goals of the single game setups and the tiles that show them: the goals of
// Config.data["single_game_chips"]["goals"] in tile order, the tiles `prefix` + " 1", " 2" ...
// below the view. A goal without a tile is left out and a tile without a goal is hidden, so
// count() is the smaller of the two. Also the play rule both views share.
class GoalTiles {
public:
    static constexpr const char* kGoalKey = "lastChipsGoal";

    GoalTiles(engine::Node& view, const std::string& prefix);

    int count() const { return static_cast<int>(_shown.size()); }
    const core::GoalInfo& goal(int position) const;
    SinglePlayerGoal* tile(int position) const;

    // Every tile's score and what it wins on `bet`: prize x bet - bet, in single precision.
    void showPrizes(int bet) const;
    // Every tile shown enabled or not.
    void setEnabled(bool enabled) const;

    // The stored goal position, 0 when absent, unreadable or not on a shown tile.
    int storedGoal() const;
    static void storeGoal(int position);

    // Play: ignored while the button is off; with no single game running and fewer chips than
    // the bet, the shop ("chips"); otherwise the start (or the running game's resume).
    static void play(const BetControls& controls, int goalScore,
                     const std::function<void(const std::string&)>& openShop,
                     const std::function<void(int, int)>& matchSingleGame);

private:
    std::vector<core::GoalInfo> _goals;
    std::vector<engine::Handle<SinglePlayerGoal>> _shown;
};

}  // namespace lobby
