/*
 * Guides the player through a first game in numbered steps. awake lays each tip over its control
 * and wires the tips' hot-spots; from then on setGame derives a step from the game, or
 * setExternalState names one, and both go through evaluate. That hides the tips of the game steps,
 * puts borrowed controls back and lets perform set up the new step. Borrowed controls are moved
 * below this object, above the mask, and misplacedObjs remembers their homes, so they have to be
 * returned before the next step looks controls up by path.
 */
#include "match/tutorial_script.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/config.h"
#include "core/config_palette.h"
#include "core/game.h"
#include "core/localization.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "ui/sound_manager.h"

namespace match {

namespace {

namespace Utils = core::QX::Utils;

constexpr const char* kFixed = "GameField/GameField Container/Fixed Container/";
constexpr const char* kRollButton = "Roll Button";
constexpr const char* kPlayButton =
    "GameField/GameField Container/Fixed Container/Dice Section/Play Button";
constexpr const char* kNewGameButton = "GameField/GameField Container/Menu Section/New Game Button";
constexpr const char* kDicePlace =
    "GameField/GameField Container/Fixed Container/Dice Section/Dice Place";

// The tips, their text keys and the way their arrows bob (1 down, 3 up).
struct TipText {
    const char* tip;
    const char* text;
    const char* key;
};
// One entry for each text, so a tip with two texts has two entries. awake goes through the table
// for the font size and again for the wording.
constexpr TipText kTexts[] = {
    {"Roll Tip 1", "Text", "tutorial_rollTip_1"},
    {"Pick Cell Tip 1", "Text", "tutorial_pickCellTip_1"},
    {"Submit Tip", "Text", "tutorial_submitTip"},
    {"Roll Tip 2", "Text", "tutorial_rollTip_2"},
    {"Pick Dice Tip 1", "Text", "tutorial_pickDiceTip_1"},
    {"Roll Tip 3", "Text", "tutorial_rollTip_3"},
    {"Pick Dice Tip 2", "Text", "tutorial_pickDiceTip_2"},
    {"Roll Tip 4", "Text", "tutorial_rollTip_4"},
    {"Pick Cell Tip 2", "Text", "tutorial_pickCellTip_2"},
    {"Start New Game Tip", "Text 1", "tutorial_startNewGameTip_text1"},
    {"Start New Game Tip", "Text 2", "tutorial_startNewGameTip_text2"},
    {"Another Game Tip", "Text", "tutorial_startAnotherGameTip"},
};
struct Arrow {
    const char* path;
    int direction;
};
constexpr Arrow kArrows[] = {
    {"Roll Tip 1/Tutorial Arrow", 1},        {"Pick Cell Tip 1/Tutorial Arrow", 3},
    {"Submit Tip/Tutorial Arrow", 1},        {"Roll Tip 2/Tutorial Arrow", 1},
    {"Pick Dice Tip 1/Tutorial Arrow 1", 1}, {"Pick Dice Tip 1/Tutorial Arrow 2", 1},
    {"Pick Dice Tip 1/Tutorial Arrow 3", 1}, {"Roll Tip 3/Tutorial Arrow", 1},
    {"Pick Dice Tip 2/Tutorial Arrow", 1},   {"Roll Tip 4/Tutorial Arrow", 1},
    {"Pick Cell Tip 2/Tutorial Arrow", 3},   {"Start New Game Tip/Tutorial Arrow", 1},
    {"Another Game Tip/Tutorial Arrow", 1},
};

// Gives null without a running app, which the callers treat like a control that does not exist.
engine::Node* findInWorld(std::string_view path) {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : app->world().find(path);
}

// The first hot-spot among the object's descendants.
engine::Node* firstDummy(engine::Node* tip) {
    if (tip == nullptr) return nullptr;
    auto* dummy = tip->getInChildren<TutorialDummyScript>();
    return dummy == nullptr ? nullptr : &dummy->node();
}

engine::Vec2 centreOf(const engine::Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// How many canvas units one local unit of the object's frame is, along x and y.
engine::Vec2 canvasScaleOf(const engine::Node& node) {
    engine::Affine m = node.localToCanvas();
    // The lengths of the matrix's two axis vectors, so a rotation does not disturb the result: a =
    // 0 and b = 2 still give an x scale of 2.
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

void passEnter(engine::Node* control, engine::PointerEvent& e) {
    if (control == nullptr) return;
    if (auto* handler = control->get<engine::PointerHandler>()) handler->onPointerEnter(e);
}

void passExit(engine::Node* control, engine::PointerEvent& e) {
    if (control == nullptr) return;
    if (auto* handler = control->get<engine::PointerHandler>()) handler->onPointerExit(e);
}

}  // namespace

// --- The hot-spot.

void TutorialDummyScript::onPointerEnter(engine::PointerEvent& e) {
    // The callbacks are empty until wire or wireDie sets them, and calling an empty std::function
    // would throw.
    if (OnEnter) OnEnter(e);
}
void TutorialDummyScript::onPointerExit(engine::PointerEvent& e) {
    if (OnExit) OnExit(e);
}
void TutorialDummyScript::onPointerDown(engine::PointerEvent& e) {
    if (OnDown) OnDown(e);
}

// --- Set-up.

void TutorialScript::awake() {
    engine::Node& self = node();
    const std::string root = self.name() + "/";
    auto tipText = [&](const TipText& t) -> engine::Text* {
        engine::Node* tip = self.childNamed(t.tip);
        engine::Node* text = tip == nullptr ? nullptr : tip->childNamed(t.text);
        return text == nullptr ? nullptr : text->get<engine::Text>();
    };
    // Adds to the size the template gives, so it must run only once for each text.
    if (core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor)
        for (const TipText& t : kTexts)
            if (engine::Text* text = tipText(t)) text->setFontSize(text->fontSize() + 5);
    if (core::Localization* loc = core::Localization::Instance())
        for (const TipText& t : kTexts)
            if (engine::Text* text = tipText(t)) loc->localizeText(*text, t.key, true);
    self.rect().setAnchoredPosition({0, 0});
    for (const Arrow& a : kArrows) AnimateArrow(self.find(a.path), a.direction);

    // A field set beforehand wins over the current instance. The press callbacks below capture
    // this plain pointer, so the field has to outlive the hot-spots that use it.
    GameField* field = gameField.get();
    if (field == nullptr) field = GameField::getInstance();
    auto tip = [&](engine::Handle<engine::Node>& slot, const char* name) {
        slot = self.childNamed(name);
        return slot.get();
    };
    // Hides the tip whether or not it could be placed, so that none is on show before perform
    // picks one.
    auto placeOn = [&](engine::Node* t, engine::Node* dummy, engine::Node* target) {
        if (t != nullptr && dummy != nullptr && target != nullptr)
            positionByDummy(t, dummy, target);
        Utils::setActive(t, false);
    };
    auto roll = [field] {
        if (field != nullptr) field->RollButtonClick();
    };
    auto pick = [field](const std::string& row) {
        return [field, row] {
            engine::Node* score = findInWorld("Table Section/Grid/" + row + "/Player Points/Score");
            if (score == nullptr) score = findInWorld("Tutorial/" + row + "/Player Points/Score");
            if (field != nullptr && score != nullptr) field->CellClick(score);
        };
    };
    auto submit = [field] {
        if (field != nullptr) field->Submit();
    };
    auto newGame = [field] {
        if (field != nullptr) field->NewGameClick(false);
    };
    engine::Node* rollButton = findInWorld(kRollButton);
    engine::Node* playButton = findInWorld(kPlayButton);
    engine::Node* newGameButton = findInWorld(kNewGameButton);
    engine::Node* dicePlace = findInWorld(kDicePlace);
    auto rowPoints = [](const char* row) {
        return findInWorld(std::string("Table Section/Grid/") + row + "/Player Points");
    };

    for (auto [slot, name] :
         {std::pair{&_rollTip1, "Roll Tip 1"}, std::pair{&_rollTip2, "Roll Tip 2"},
          std::pair{&_rollTip3, "Roll Tip 3"}, std::pair{&_rollTip4, "Roll Tip 4"}}) {
        engine::Node* t = tip(*slot, name);
        engine::Node* dummy = firstDummy(t);
        if (rollButton != nullptr) wire(dummy, rollButton, roll);
        placeOn(t, dummy, rollButton);
    }
    {
        engine::Node* t = tip(_pickCellTip1, "Pick Cell Tip 1");
        engine::Node* dummy = firstDummy(t);
        // On a phone this placing is provisional: liftRowOf scrolls the row into view later and
        // places the tip again.
        engine::Node* target = rowPoints("5_of_kind");
        if (target != nullptr) wire(dummy, target, pick("5_of_kind"));
        placeOn(t, dummy, target);
    }
    {
        engine::Node* t = tip(_submitTip, "Submit Tip");
        engine::Node* dummy = firstDummy(t);
        if (playButton != nullptr) wire(dummy, playButton, submit);
        placeOn(t, dummy, playButton);
    }
    {
        engine::Node* t = tip(_pickDiceTip1, "Pick Dice Tip 1");
        // One die is enough to place the whole tip. The hot-spots of the dice are wired in
        // perform, when the step begins, because they need the toggles that Init supplies.
        engine::Node* dummy = t == nullptr ? nullptr : t->find("Die 1 Dummy");
        placeOn(t, dummy, dicePlace == nullptr ? nullptr : dicePlace->childNamed("Die 1"));
    }
    {
        engine::Node* t = tip(_pickDiceTip2, "Pick Dice Tip 2");
        engine::Node* dummy = t == nullptr ? nullptr : t->find("Die Dummy");
        placeOn(t, dummy, dicePlace == nullptr ? nullptr : dicePlace->childNamed("Die 3"));
    }
    {
        engine::Node* t = tip(_pickCellTip2, "Pick Cell Tip 2");
        engine::Node* dummy = firstDummy(t);
        engine::Node* target = rowPoints("large_straight");
        if (target != nullptr) wire(dummy, target, pick("large_straight"));
        placeOn(t, dummy, target);
    }
    for (auto* slot : {&_startNewGameTip, &_anotherGameTip}) {
        engine::Node* t =
            tip(*slot, slot == &_startNewGameTip ? "Start New Game Tip" : "Another Game Tip");
        engine::Node* dummy = firstDummy(t);
        if (newGameButton != nullptr) wire(dummy, newGameButton, newGame);
        placeOn(t, t == nullptr ? nullptr : t->find("New Game Dummy"), newGameButton);
    }
    _topMenuBlock = self.childNamed("Top Menu Blocker");
}

void TutorialScript::Init(GameField& field, const std::vector<engine::Handle<engine::Node>>& list) {
    gameField = &field;
    dice.clear();
    // A die without an object or a toggle still takes a slot, so that index i keeps meaning the
    // same die for wireDie and setDie.
    for (const auto& die : list) dice.emplace_back(die ? die->get<engine::Toggle>() : nullptr);
}

void TutorialScript::AnimateArrow(engine::Node* arrow, int direction) {
    if (arrow == nullptr) return;
    const engine::Vec2 from = arrow->rect().anchoredPosition();
    engine::Vec2 to = from;
    // 0 is left, 1 down, 2 right and 3 up; any other value leaves the arrow still. An arrow at y =
    // 100 with direction 1 goes to 80 and back in 1.4 seconds, and ends each round where it began,
    // so the endless loop has no jump.
    switch (direction) {
        case 0: to.x -= 20; break;
        case 1: to.y -= 20; break;
        case 2: to.x += 20; break;
        case 3: to.y += 20; break;
        default: return;
    }
    engine::Tweens& tweens = engine::Tweens::of(*arrow);
    tweens.sequence(*arrow)
        .append(tweens.move(*arrow, to, 0.7f))
        .append(tweens.move(*arrow, from, 0.7f))
        .loops(-1);
}

void TutorialScript::wire(engine::Node* dummy, engine::Node* control,
                          std::function<void()> onPress) {
    auto* hotSpot = dummy == nullptr ? nullptr : dummy->get<TutorialDummyScript>();
    if (hotSpot == nullptr) return;
    // Kept as a handle because the callbacks can outlive the control; passEnter and passExit
    // ignore a null one. Enter and exit are passed on to the control's own handler, while a press
    // runs onPress. Wiring a hot-spot again replaces its callbacks.
    engine::Handle<engine::Node> target(control);
    hotSpot->OnEnter = [target](engine::PointerEvent& e) { passEnter(target.get(), e); };
    hotSpot->OnExit = [target](engine::PointerEvent& e) { passExit(target.get(), e); };
    hotSpot->OnDown = [onPress = std::move(onPress)](engine::PointerEvent&) { onPress(); };
}

void TutorialScript::wireDie(engine::Node* dummy, int index) {
    auto* hotSpot = dummy == nullptr ? nullptr : dummy->get<TutorialDummyScript>();
    if (hotSpot == nullptr || index < 0 || index >= static_cast<int>(dice.size())) return;
    engine::Handle<engine::Toggle> toggle = dice[static_cast<std::size_t>(index)];
    auto control = [toggle]() -> engine::Node* { return toggle ? &toggle->node() : nullptr; };
    hotSpot->OnEnter = [control](engine::PointerEvent& e) { passEnter(control(), e); };
    hotSpot->OnExit = [control](engine::PointerEvent& e) { passExit(control(), e); };
    // Flips the toggle rather than switching it on, so a second press lets the die go again. The
    // sound is played here because the press lands on the hot-spot and not on the die.
    hotSpot->OnDown = [toggle](engine::PointerEvent&) {
        ui::Snd::click();
        if (engine::Toggle* t = toggle.get()) t->setIsOn(!t->isOn());
    };
}

// --- Placing.

void TutorialScript::positionByDummy(engine::Node* tip, engine::Node* dummy, engine::Node* target) {
    // The dummy's centre goes onto the target's centre; the tip moves with it. Both are measured
    // on the canvas, so that a scaled section (the tablet's dice) places its tip right too.
    const engine::Vec2 delta = centreOf(target->canvasRect()) - centreOf(dummy->canvasRect());
    engine::Node* parent = tip->parent();
    // The distance is in canvas units, but the tip's position is in its parent's. With a parent
    // scale of 2, a target 40 to the right and 40 below moves the tip by (20, -20). The lower
    // bound keeps the division finite when the parent is scaled to zero.
    const engine::Vec2 unit = parent == nullptr ? engine::Vec2{1, 1} : canvasScaleOf(*parent);
    tip->rect().setAnchoredPosition(
        tip->rect().anchoredPosition() +
        engine::Vec2{delta.x / std::max(unit.x, 1e-6f), delta.y / std::max(unit.y, 1e-6f)});
}

void TutorialScript::scrollFieldTo(const std::string& name, ScrollCallback callback) {
    engine::Node* row = findInWorld("Table Section/Grid/" + name);
    engine::Node* section = findInWorld("Table Section");
    auto* scroll = section == nullptr ? nullptr : section->get<engine::ScrollView>();
    engine::Node* content = scroll == nullptr ? nullptr : scroll->content();
    if (row == nullptr || content == nullptr) {
        // With nothing to scroll the callback still runs, and at once, so that the caller's
        // remaining work is not lost. Otherwise it comes about 0.6 seconds later: 0.3 for the
        // movement and 0.3 of waiting.
        if (callback) callback();
        return;
    }
    // The row's centre goes to the centre of the table's window.
    const float shift = centreOf(section->canvasRect()).y - centreOf(row->canvasRect()).y;
    const engine::Vec2 unit =
        content->parent() == nullptr ? engine::Vec2{1, 1} : canvasScaleOf(*content->parent());
    // A row centre at 200 in a window centred on 500 needs a shift of 300, which is 200 units of a
    // parent scaled by 1.5.
    const engine::Vec2 to =
        content->rect().anchoredPosition() + engine::Vec2{0, shift / std::max(unit.y, 1e-6f)};
    // Speed left over from the player's own scrolling would work against the tween.
    scroll->setVelocity({0, 0});
    // The tween belongs to the content and can end after this object is gone; the callback is then
    // dropped.
    engine::Handle<TutorialScript> self(this);
    engine::Tweens::of(*content).move(*content, to, 0.3f).onComplete([self, callback] {
        TutorialScript* t = self.get();
        if (t == nullptr) return;
        engine::Scheduler::of(*t).after(*t, 0.3f, [callback] {
            if (callback) callback();
        });
    });
}

// --- Lifting.

void TutorialScript::lift(engine::Node* object) {
    if (object == nullptr || object->parent() == nullptr) return;
    // A second record would name the overlay as the object's home, and its real place would be
    // lost.
    for (const Lifted& l : misplacedObjs)
        if (l.object.get() == object) return;
    engine::Node& overlay = node();
    engine::Node* parent = object->parent();
    engine::RectTransform& r = object->rect();
    // Taken before anything is changed, since returnObject restores these very values.
    Lifted record{object,        parent,        nullptr,   object->siblingIndex(),
                  r.anchorMin(), r.anchorMax(), r.pivot(), r.anchoredPosition(),
                  r.sizeDelta(), r.scale()};

    // Where the pivot is on the canvas, and how large the object is there.
    const engine::Vec2 at = object->localToCanvas().apply({0, 0});
    const engine::Vec2 size = r.size();
    const engine::Vec2 wasScale = canvasScaleOf(*object);

    // A laid-out parent (the score table) keeps the row's place with a stand-in while it is away.
    engine::Node* placeholder = parent->addChild("Lifted " + object->name());
    placeholder->rect().setAnchors(record.anchorMin, record.anchorMax);
    placeholder->rect().setPivot(record.pivot);
    placeholder->rect().setSizeDelta(record.sizeDelta);
    placeholder->rect().setAnchoredPosition(record.anchoredPosition);
    placeholder->setSiblingIndex(record.siblingIndex);
    record.placeholder = placeholder;

    object->setParent(&overlay);
    r.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors on one point the size delta is the full size. The old delta would not do
    // for a stretched object, where it is only the difference from the parent.
    r.setSizeDelta(size);
    r.setAnchoredPosition({0, 0});
    const engine::Vec2 unit = canvasScaleOf(overlay);
    // Dividing by the overlay's scale keeps the size on the canvas: an object seen at 1.5 below an
    // overlay at 0.5 gets a scale of 3.
    r.setScale({wasScale.x / std::max(unit.x, 1e-6f), wasScale.y / std::max(unit.y, 1e-6f)});
    // The position is found by measuring: the object is first put at the overlay's centre and then
    // moved by what is lacking. If the pivot was at x = 300 and is now at 200, an overlay scale of
    // 2 makes that 50 units.
    const engine::Vec2 now = object->localToCanvas().apply({0, 0});
    r.setAnchoredPosition(
        {(at.x - now.x) / std::max(unit.x, 1e-6f), (at.y - now.y) / std::max(unit.y, 1e-6f)});
    misplacedObjs.push_back(std::move(record));
}

void TutorialScript::returnObject(const Lifted& lifted) {
    engine::Node* object = lifted.object.get();
    engine::Node* parent = lifted.parent.get();
    // Removed even if the object itself is gone, or an empty place would stay in the table.
    if (engine::Node* placeholder = lifted.placeholder.get()) placeholder->destroy();
    if (object == nullptr) return;
    // With its home gone the object would otherwise remain in the overlay after its step.
    if (parent == nullptr) {
        object->destroy();
        return;
    }
    // The parent comes first, because the anchors and the anchored position set below are relative
    // to it.
    object->setParent(parent, lifted.siblingIndex);
    engine::RectTransform& r = object->rect();
    r.setAnchors(lifted.anchorMin, lifted.anchorMax);
    r.setPivot(lifted.pivot);
    r.setSizeDelta(lifted.sizeDelta);
    r.setScale(lifted.scale);
    r.setAnchoredPosition(lifted.anchoredPosition);
}

void TutorialScript::BringAllBack() {
    for (const Lifted& l : misplacedObjs) returnObject(l);
}

// --- The step.

int TutorialScript::heldCount() const {
    int held = 0;
    for (const auto& toggle : dice)
        if (toggle && toggle->isOn()) ++held;
    return held;
}

int TutorialScript::State(const core::Game& game) const {
    if (game.isOver()) return 12;
    GameField* field = gameField.get();
    // A cell that is selected but not yet submitted counts as filled. In the first turn, after one
    // throw, that takes n from 0 to 1 and the step from 2 (pick the cell) to 3 (submit); once the
    // move passes to the rival it becomes 4.
    const int n = static_cast<int>(game.userCells.size()) +
                  (field != nullptr && field->getSelectedCellName() ? 1 : 0);
    const int r = static_cast<int>(game.rivalCells.size());
    const bool ourMove = game.isOurMove();
    const bool noDice = game.roll.dice.empty();
    const int tries = game.roll.tries;
    const int held = heldCount();
    if (n == 0) {
        if (noDice) return 1;
        return tries == 1 ? 2 : 12;
    }
    if (n == 1 && r == 0) return ourMove ? 3 : 4;
    // The second turn goes by throws and held dice. After the first throw two held dice give 6 and
    // three give 7; after the second, three give 8 and four give 9; the third gives 10. Selecting
    // a cell then makes n = 2 and leads to 11.
    if (n == 1 && r == 1) {
        if (!ourMove) return 12;
        if (noDice) return 5;
        if (tries == 1) return held < 3 ? 6 : 7;
        if (tries == 2) return held < 4 ? 8 : 9;
        if (tries == 3) return 10;
        return 12;
    }
    if (n == 2 && r == 1 && ourMove) return 11;
    // Whatever leaves the scripted course ends in the closing step 12. Step 13 does not come from
    // here; it has to be set through setExternalState.
    return 12;
}

void TutorialScript::setGame(const core::Game& game) {
    evaluate(State(game));
}

void TutorialScript::setExternalState(int step) {
    // Stored because evaluate falls back to it when it is given no step. setGame passes its own
    // step and leaves this one unchanged.
    _externalState = step;
    evaluate(std::nullopt);
}

void TutorialScript::evaluate(std::optional<int> given) {
    for (auto* tip : {&_rollTip1, &_pickCellTip1, &_submitTip, &_rollTip2, &_pickDiceTip1,
                      &_rollTip3, &_pickDiceTip2, &_rollTip4, &_pickCellTip2, &_startNewGameTip})
        Utils::setActive(tip->get(), false);
    const int step = given.value_or(_externalState);
    engine::logInfo("Tutorial State: {}", step);
    // The watch belongs to step 4, so any other step cancels the pending refresh. Step 4 evaluated
    // again keeps it, and its time goes on.
    if (step != 4 && _reloadGameWatch) {
        _reloadGameWatch->stop();
        _reloadGameWatch.reset();
    }
    ApplyMaskToBkg();

    // Step 7 gives "Tutorial01:07". The event is sent on every evaluation, also when the step is
    // the same as before.
    const std::string event = fmt::format("Tutorial01:{:02}", step);
    if (core::Config::IsAnalyticsEnabled()) sdk::services().analytics().designEvent(event);

    // Has to come before perform, which finds the dice and rows by their home paths. Clearing the
    // list matters too, since lift skips an object that is still recorded.
    for (const Lifted& l : misplacedObjs) returnObject(l);
    misplacedObjs.clear();
    perform(step);
}

void TutorialScript::show(engine::Node* tip) {
    Utils::setActive(tip, true, &node());
}

void TutorialScript::setDie(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(dice.size())) return;
    if (engine::Toggle* toggle = dice[static_cast<std::size_t>(index)].get()) toggle->setIsOn(on);
}

void TutorialScript::liftRowOf(engine::Node* tip, const std::string& row) {
    GameField* field = gameField.get();
    // Away from the phone layout, or without a field, the row is lifted where it stands.
    if (field == nullptr || !field->isPhone()) {
        lift(findInWorld("Table Section/Grid/" + row));
        return;
    }
    engine::Handle<TutorialScript> self(this);
    engine::Handle<engine::Node> tipHandle(tip);
    // The callback may come after the scrolling, so it holds handles and finds the row anew. The
    // tip is placed before the lift, while the row is still in the table, because its place from
    // awake was measured before the scroll.
    scrollFieldTo(row, [self, tipHandle, row] {
        TutorialScript* t = self.get();
        if (t == nullptr) return;
        engine::Node* rowObj = findInWorld("Table Section/Grid/" + row);
        engine::Node* points = rowObj == nullptr ? nullptr : rowObj->childNamed("Player Points");
        engine::Node* tipObj = tipHandle.get();
        if (tipObj != nullptr && points != nullptr)
            if (engine::Node* dummy = firstDummy(tipObj)) t->positionByDummy(tipObj, dummy, points);
        t->lift(rowObj);
    });
}

void TutorialScript::perform(int step) {
    engine::Node* die[5] = {};
    // All five are looked up before anything is lifted, while their paths still hold; die[0] is
    // "Die 1". One that is not found stays null, and lift ignores it.
    for (int i = 0; i < 5; ++i)
        die[i] = findInWorld(std::string(kDicePlace) + "/Die " + std::to_string(i + 1));
    engine::Node& self = node();
    auto rollButton = [] { return findInWorld(kRollButton); };
    auto toEnd = [&](engine::Node* tip) {
        // With 15 children the tip goes to index 14, in front of its siblings.
        if (tip != nullptr) tip->setSiblingIndex(static_cast<int>(self.childCount()) - 1);
    };
    switch (step) {
        case 1:
            show(_rollTip1.get());
            lift(rollButton());
            break;
        case 2:
            show(_pickCellTip1.get());
            for (engine::Node* d : die) lift(d);
            liftRowOf(_pickCellTip1.get(), "5_of_kind");
            break;
        case 3:
        case 11:
            show(_submitTip.get());
            lift(findInWorld(kPlayButton));
            break;
        case 4:
            // A watch already running is kept, so that repeated evaluations of step 4 cannot put
            // the refresh off again and again.
            if (!_reloadGameWatch) {
                _reloadGameWatch.emplace();
                _reloadGameWatch->start();
            }
            break;
        case 5:
            show(_rollTip2.get());
            lift(rollButton());
            break;
        case 6: {
            engine::Node* tip = _pickDiceTip1.get();
            show(tip);
            toEnd(tip);
            if (tip != nullptr) {
                // Dice 1, 2 and 4 are indexes 0, 1 and 3. Holding all three brings the held count
                // to the 3 that State asks for before step 7.
                wireDie(tip->find("Die 1 Dummy"), 0);
                wireDie(tip->find("Die 2 Dummy"), 1);
                wireDie(tip->find("Die 4 Dummy"), 3);
            }
            lift(die[0]);
            lift(die[1]);
            lift(die[3]);
            break;
        }
        case 7:
            show(_rollTip3.get());
            lift(rollButton());
            break;
        case 8: {
            // Holds the three dice of step 6 whatever their toggles show now, so that only die 3
            // is left to pick. The flag is up just while the tutorial switches toggles itself,
            // which sets these changes apart from the player's presses.
            preventLoopHack = true;
            for (int i : {0, 1, 3}) setDie(i, true);
            preventLoopHack = false;
            engine::Node* tip = _pickDiceTip2.get();
            show(tip);
            toEnd(tip);
            if (tip != nullptr) wireDie(tip->find("Die Dummy"), 2);
            lift(die[2]);
            break;
        }
        case 9:
            preventLoopHack = true;
            for (int i : {3, 2, 1, 0}) setDie(i, true);
            preventLoopHack = false;
            show(_rollTip4.get());
            lift(rollButton());
            break;
        case 10:
            preventLoopHack = true;
            // Lets all the dice go, since no further throw follows and the whole hand is shown for
            // the choice of a cell.
            for (int i : {4, 3, 2, 1, 0}) setDie(i, false);
            preventLoopHack = false;
            show(_pickCellTip2.get());
            for (engine::Node* d : die) lift(d);
            liftRowOf(_pickCellTip2.get(), "large_straight");
            break;
        case 12: {
            // From here on the top menu is no longer covered; steps 1 to 11 leave the blocker as
            // it is.
            Utils::setActive(_topMenuBlock.get(), false);
            show(_startNewGameTip.get());
            GameField* field = gameField.get();
            // Brings the table back to its first row; nothing waits for it, so there is no
            // callback.
            if (field != nullptr && field->isPhone()) scrollFieldTo("upper_1s", nullptr);
            lift(findInWorld(kNewGameButton));
            break;
        }
        case 13:
            Utils::setActive(_topMenuBlock.get(), false);
            show(_anotherGameTip.get());
            lift(findInWorld(kNewGameButton));
            if (GameField* field = gameField.get()) field->onTutotialFinished();
            break;
        default: break;
    }
}

void TutorialScript::ApplyMaskToBkg() {
    engine::Node& self = node();
    // Built at the first evaluation and kept; later ones only switch it on and set its colour
    // again.
    if (!mask) {
        // The first child, so that the tips and the lifted controls lie above it.
        engine::Node* layer = self.addChild("Tutorial Mask");
        layer->setSiblingIndex(0);
        layer->rect().stretch();
        layer->rect().setScale({1, 1});
        layer->add<engine::Image>();
        mask = layer;
    }
    engine::Node* layer = mask.get();
    layer->setActive(true);
    auto* image = layer->get<engine::Image>();
    if (image == nullptr) return;
    image->setEnabled(true);
    switch (core::Config::ReskinVersion()) {
        case core::ReskinVersion::Green: image->setColor(core::rgba(0, 55, 52, 204)); break;
        case core::ReskinVersion::Quillmoor: image->setColor(core::rgba(0, 0, 0, 148)); break;
        default: image->setColor(core::rgba(47, 42, 87, 204)); break;
    }
}

void TutorialScript::update(float) {
    if (!_reloadGameWatch || !_reloadGameWatch->isRunning() ||
        _reloadGameWatch->elapsedSeconds() < 1.0)
        return;
    // The watch is gone before the refresh is asked for. If that leads to step 4 again, perform
    // can start a new one, and the next refresh follows a second later until the game has moved
    // on.
    _reloadGameWatch->stop();
    _reloadGameWatch.reset();
    if (GameField* field = gameField.get()) field->UpdateGame();
}

}  // namespace match
