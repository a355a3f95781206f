#pragma once
// The first-game tutorial: an overlay over the whole match screen. It dims everything, lifts the
// one control the player must use next above the dimming, shows a tip with a bobbing arrow beside
// it and passes taps on the tip to that control. The step is worked out afresh from the game at
// each evaluation; only the last one (the tip to start another game) is given from outside.
//
// TutorialDummyScript is a tip's hot-spot: an invisible area laid over the control the tip points
// at, which passes the pointer's enter, exit and press to the callbacks the overlay sets.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/object.h"
#include "match/stopwatch.h"

namespace core {
class Game;
}
namespace engine {
class Node;
class Toggle;
}  // namespace engine

namespace match {

class GameField;

class TutorialDummyScript : public engine::Component, public engine::PointerHandler {
public:
    using PointerCallback = std::function<void(engine::PointerEvent&)>;
    PointerCallback OnEnter;
    PointerCallback OnExit;
    PointerCallback OnClick;  // never raised
    PointerCallback OnDown;

    void onPointerEnter(engine::PointerEvent& e) override;
    void onPointerExit(engine::PointerEvent& e) override;
    void onPointerDown(engine::PointerEvent& e) override;
    const char* typeName() const override { return "TutorialDummyScript"; }
};

class TutorialScript : public engine::Component {
public:
    using ScrollCallback = std::function<void()>;

    // The steps run from 1 to 13; 13 only comes from outside.
    static constexpr int FINAL_STEP = 13;

    engine::Handle<engine::Node> mask;
    std::vector<engine::Handle<engine::Toggle>> dice;
    engine::Handle<GameField> gameField;
    bool preventLoopHack = false;

    void Init(GameField& field, const std::vector<engine::Handle<engine::Node>>& diceList);

    int externalState() const { return _externalState; }
    void setExternalState(int step);
    // Evaluates the step from `game` and shows it.
    void setGame(const core::Game& game);
    // The step 1 to 12 for a game.
    int State(const core::Game& game) const;
    // Returns every lifted object to its former parent; the record stays.
    void BringAllBack();

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "TutorialScript"; }

private:
    // An object lifted onto the overlay: where it came from and how it lay there, and the
    // stand-in that keeps its place in a laid-out parent.
    struct Lifted {
        engine::Handle<engine::Node> object;
        engine::Handle<engine::Node> parent;
        engine::Handle<engine::Node> placeholder;
        int siblingIndex = 0;
        engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale;
    };

    void evaluate(std::optional<int> given);
    void perform(int step);
    void show(engine::Node* tip);
    void lift(engine::Node* object);
    void returnObject(const Lifted& lifted);
    void ApplyMaskToBkg();
    void positionByDummy(engine::Node* tip, engine::Node* dummy, engine::Node* target);
    void scrollFieldTo(const std::string& name, ScrollCallback callback);
    void AnimateArrow(engine::Node* arrow, int direction);
    // Wires a dummy: enter and exit go to `control`'s pointer handler, a press runs `onPress`.
    void wire(engine::Node* dummy, engine::Node* control, std::function<void()> onPress);
    // Wires a die dummy to the toggle of die `index` (0 to 4).
    void wireDie(engine::Node* dummy, int index);
    void setDie(int index, bool on);
    int heldCount() const;
    // The lift of a row tip's row: at once on tablets; on phones once the table has scrolled to
    // it, placing the tip on the row again.
    void liftRowOf(engine::Node* tip, const std::string& row);

    engine::Handle<engine::Node> _rollTip1, _pickCellTip1, _submitTip, _rollTip2, _pickDiceTip1,
        _rollTip3, _pickDiceTip2, _rollTip4, _pickCellTip2, _topMenuBlock, _startNewGameTip,
        _anotherGameTip;
    std::optional<Stopwatch> _reloadGameWatch;
    int _externalState = 0;
    std::vector<Lifted> misplacedObjs;
};

}  // namespace match
