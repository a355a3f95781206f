#pragma once
// The season rewards.
//
// SeasonRewardsPopup: every configured season level as a row, level 0 at the top, each with its
// free reward and its pass reward. A divider (the lock) runs below the rows the player has
// reached; the rows below it look disabled. A tap on a reward ready to claim asks the server for
// it ("getSeasonReward"); the answer's bonus rolls or chips are credited, its season record
// replaces the player's, and when the level is finished the divider moves one row down. The
// header shows the season and its time left, the badge the level worked towards, and the pass
// button opens the season pass offer, whose closing rebuilds the list. A refused claim changes
// nothing, tells the player and leaves the reward ready; one claim at a time is under way.
//
// SeasonRewardItemScript: one row: the level ("Level", "Level Bkg Normal", "Level Bkg
// Highlight", "No Level") and the two reward cells ("Free Reward", "Pass Reward"), each with
// "Locked Icon", "Received Icon", "Highlight", the type icons "Br" and "Chips" and "Amount". The
// disabled look swaps every "Normal" part for its "Locked" twin. A tap on a cell raises
// OnRewardClick with "free" or "pass".
//
// Main thread only.

#include <string>
#include <vector>

#include "core/date_time_nullable.h"
#include "engine/component.h"
#include "engine/content.h"
#include "engine/event.h"
#include "engine/json.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Attributes;
class ContentRegistry;
class Node;
class Text;
}  // namespace engine

namespace shop {

class SeasonPassProgressScript;

class SeasonRewardItemScript : public engine::Component {
public:
    using SeasonRewardClickDelegate = engine::Event<SeasonRewardItemScript&, const std::string&>;

    int level = 0;
    // (row, "free" or "pass")
    SeasonRewardClickDelegate OnRewardClick;

    // The handler of the two cells' buttons.
    void RewardClick(const std::string& type);

    // The level text, or the "No Level" mark for level 0; every fifth level has the highlighted
    // background.
    void SetLevel(int lvl);
    void SetLocked(bool isPass, bool isLocked);
    void SetReceived(bool isPass, bool isReceived);
    // On: the cell's highlight pulses for ever; off: it stops and hides.
    void SetHighlighted(bool isPass, bool isHighlighted);
    // "br" shows the bonus-roll icon, "chips" the chips icon.
    void SetRewardType(bool isPass, const std::string& type);
    void SetAmount(bool isPass, long long amount);
    void SetDisabled(bool isDisabled);
    // The lock icon fades out and hides.
    void LockedFadeOut(bool isPass);
    bool IsLocked(bool isPass) const;
    bool IsDisabled() const;
    bool IsReceived(bool isPass) const;
    bool IsHighlighted(bool isPass) const;

    // <SeasonRewardItemScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void start() override;
    const char* typeName() const override { return "SeasonRewardItemScript"; }

private:
    struct Cell {
        engine::Handle<engine::Node> root, lockedIcon, receivedIcon, highlight, br, chips;
        engine::Handle<engine::Text> amount;
        // The lock icon is fading out: the reward is no longer locked.
        bool unlocking = false;
    };
    Cell& cell(bool isPass) { return isPass ? _pass : _free; }
    const Cell& cell(bool isPass) const { return isPass ? _pass : _free; }
    void findParts();

    bool _found = false;
    engine::Handle<engine::Text> _level;
    engine::Handle<engine::Node> _levelBkgNormal, _levelBkgHighlight, _noLevel;
    Cell _free, _pass;
    // The "Normal" and "Locked" twins of the disabled look.
    std::vector<engine::Handle<engine::Node>> _normal, _locked;
};

class SeasonRewardsPopup : public engine::Component, public ui::IPopupInit {
public:
    engine::Template _rewardTemplate;
    engine::Template _lockTemplate;

    void Init(ui::PopupParams& parameters) override;
    // The pass button: the season pass offer, unless the pass is active.
    void OnBuySeasonPass();
    // A tap on a reward cell: claims it when it is ready and no claim is under way.
    void OnRewardClick(SeasonRewardItemScript& row, const std::string& type);
    // Rebuilds the rows and the divider from the configuration and the season record.
    void UpdateContent();

    // What tests and the curious read.
    const std::vector<engine::Handle<SeasonRewardItemScript>>& items() const { return _items; }
    engine::Node* lock() const { return _lock.get(); }
    SeasonRewardItemScript* itemBeforeLock() const { return _itemBeforeLock.get(); }
    SeasonRewardItemScript* itemAfterLock() const { return _itemAfterLock.get(); }
    bool claiming() const { return _claiming; }
    float itemsHeight() const { return _itemsHeight; }

    // <SeasonRewardsPopup rewardTemplate="..." lockTemplate="..."/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "SeasonRewardsPopup"; }

private:
    SeasonRewardItemScript* CreateRewardItem(int level, bool beforeLock);
    void UnlockRewardsIfAny(int level, bool instant);
    void SetRewardItemLocked(SeasonRewardItemScript& row, bool locked);
    void HighlightReward(SeasonRewardItemScript& row, int level);
    void ScrollToLevelLock();
    void UpdateBadge();
    void UpdateTimeLeft();
    void UpdatePassButton();
    void Restyle();
    // The answer of a claim, once the run has credited it: the cell, the badge and the divider.
    void OnRewardReceived(int level, bool isPass);
    void OnRewardRefused();
    SeasonRewardItemScript* itemAt(int level) const;

    engine::Handle<engine::Text> _timeLeft;
    core::DateTimeNullable _endTime;
    core::DateTimeNullable _lastTimeUpdate;
    engine::Handle<engine::Node> _itemsList;
    engine::Handle<engine::Node> _rewards;
    std::vector<engine::Handle<SeasonRewardItemScript>> _items;
    engine::Handle<engine::Node> _lock;
    engine::Handle<SeasonRewardItemScript> _itemBeforeLock;
    engine::Handle<SeasonRewardItemScript> _itemAfterLock;
    engine::Handle<engine::Node> _activateHint;
    engine::Handle<engine::Node> _seasonPassButton;
    engine::Handle<SeasonPassProgressScript> _progress;
    float _itemsHeight = 0;
    float _activateX = 0;
    bool _claiming = false;
    // The divider's move is under way.
    bool _lockMoving = false;
};

// Registers the popup, the row and their handlers.
void registerSeasonRewardsContent(engine::ContentRegistry& registry);

}  // namespace shop
