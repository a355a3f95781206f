#pragma once
// The level-up popup, queued behind the result popup when a game brings the player to a new
// level. Init reads "level" (the new level in decimal; "1" when missing) and shows it with the
// congratulation and the reward line: the bonus rolls the level-up really grants (the
// configuration's "levelUpReward"); with none granted the reward part is hidden. It closes
// through its "Close Button" in the popup manager. Main thread only.
#include "engine/component.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Text;
}

namespace ui {

class LevelUpPopupScript : public engine::Component, public IPopupInit {
public:
    static constexpr float kCompactTitleY = -370;

    void awake() override;
    void Init(PopupParams& parameters) override;
    const char* typeName() const override { return "LevelUpPopupScript"; }

private:
    void localizeUI();
    void OptimizeLayout();
    void Reskin();

    engine::Handle<engine::Text> _level;
    engine::Handle<engine::Text> _rewardTitle;
};

}  // namespace ui
