#pragma once
// NewGameTrainingPanelScript: the training panel of the phone lobby, a dice roller for practice.
// The player picks how many dice to throw (1 to 6) with "Bet Panel/Bet Slider", holds dice by
// tapping them (each die is a toggle; on = held) and rolls with "Roll Button". The faces are drawn
// on the device: nothing goes to the server and nothing is scored. The count and the six faces of
// the last throw live in the device preferences ("lastDiceCount", "lastTrainingRoll"), so the
// panel shows the same dice when it opens again, also after a restart; a stored value that does
// not read as the panel wrote it counts as absent. The top menu shows the bonus-roll and chips
// counters. The roll animation is a tween sequence owned by the panel; each die's tumble ends with
// its Animator's end event. Main thread only.

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Attributes;
class Button;
class ContentRegistry;
class Node;
class Slider;
}  // namespace engine

namespace lobby {

class NewGameTrainingPanelScript : public engine::Component {
public:
    static constexpr int kDiceMax = 6;
    using Faces = std::array<int, kDiceMax>;

    // The preference keys and what an absent (or unreadable) value stands for.
    static constexpr const char* kDiceCountKey = "lastDiceCount";
    static constexpr const char* kLastRollKey = "lastTrainingRoll";
    static constexpr Faces kDefaultFaces{1, 2, 3, 4, 5, 6};

    // The die state whose end event brings the face back.
    static constexpr const char* kDieState = "DieAnimation";
    static constexpr const char* kDieEndEvent = "AnimationEndEvent";

    // The face sprites, index = face - 1 (editor values; the x2 set on scaled retina screens).
    std::vector<std::string> dieSprites = faceNames();     // die1 ... die6
    std::vector<std::string> dieSprites_x2 = faceNames();  // die1_x2 ... die6_x2
    std::vector<std::string> diceSprite;
    std::vector<engine::Handle<engine::Node>> diceList;

    // Clamps to 1 ... 6, moves the slider there, redraws the dice and saves the count.
    void setDiceCount(int count);
    int diceCount() const { return _curDiceCount; }
    bool animating() const { return _animating; }

    void OnRollClick();
    void OnSliderChange();
    void UpdateTopCounters();
    void UpdateDice();

    // The faces stored in the preferences, or the default when the value is absent or unreadable.
    static Faces storedFaces();
    // "3,1,6,2,2,5".
    static std::string facesText(const Faces& faces);

    // <NewGameTrainingPanelScript die1="die_1" ... die6="die_6" die1_x2="..." ... die6_x2="..."/>;
    // each face is optional and defaults to the sprite die_1 ... die_6.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);
    // The component and the handlers of the template.
    static void registerContent(engine::ContentRegistry& registry);

    void start() override;
    void update(float dt) override;
    const char* typeName() const override { return "NewGameTrainingPanelScript"; }

private:
    static std::vector<std::string> faceNames();
    engine::Node* find(const std::string& path) const;
    void restyle();
    void animateRoll();
    void dropDie(engine::Node& die, float at, float length);
    void setRollInteractable(bool on);

    engine::Handle<engine::Button> _playButton;
    engine::Handle<engine::Slider> _slider;
    int _curDiceCount = kDiceMax;
    bool _animating = false;
};

}  // namespace lobby
