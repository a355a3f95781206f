// The dice of the match screen and the turn's buttons: drawing the faces the server rolled,
// dimming the dice a roll will change, the staggered drop of the re-rolled dice, the banner with
// its falling stars after a five of a kind or a large straight, the flight of the dice into the
// written category, and the roll and play buttons. The timelines are owned by the controller.

#include <algorithm>
#include <memory>

#include "core/config.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_scene.h"
#include "engine/animator.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/selectable.h"
#include "engine/toggle.h"
#include "engine/tween.h"
#include "match/board_parts.h"
#include "match/die_animation.h"
#include "match/game_field.h"
#include "match/roll_button.h"
#include "ui/sound_manager.h"

namespace match {

namespace {

using core::QX::Utils::setActive;

// The drop of a re-rolled die: each one starts a little after the one before.
constexpr float kDropSecs = 0.2f;
// Works out at about 0.133 s. With five re-rolled dice the last one starts at 0.533 s and is down
// at 0.733 s.
constexpr float kDropStagger = 0.2f / 1.5f;
// Pause between the end of the last drop and the step that shows a banner or runs the caller's
// callback.
constexpr float kSettleSecs = 0.5f;
// The flight of the dice to a category.
constexpr float kFlightSecs = 0.7f;
// A seventh of a second, 0.14 s: the fifth die leaves at 0.56 s and arrives at 1.26 s.
constexpr float kFlightStagger = 0.7f / 5;
// showEffect spreads the stars with the fixed number 15, half of this count, so changing one
// without the other pushes the fan off centre.
constexpr int kStars = 30;

// Accepts null so that the result of a find() can be passed in directly; null also comes back when
// the node has no image.
engine::Image* imageOf(engine::Node* node) {
    return node == nullptr ? nullptr : node->get<engine::Image>();
}

// A copy of the star picture under `parent`: its rectangle and its look.
engine::Node* copyStar(const engine::Node& star, engine::Node& parent) {
    // Position and scale are not copied, because showEffect sets both for each star. The copy
    // stays under the parent until showEffect's timeline completes and destroys it.
    engine::Node* copy = parent.addChild(star.name());
    const engine::RectTransform& from = star.rect();
    engine::RectTransform& to = copy->rect();
    to.setAnchors(from.anchorMin(), from.anchorMax());
    to.setPivot(from.pivot());
    to.setSizeDelta(from.sizeDelta());
    to.setRotation(from.rotation());
    if (const engine::Image* look = star.get<engine::Image>()) {
        auto* image = copy->add<engine::Image>();
        image->setSprite(look->sprite());
        image->setColor(look->color());
        image->setPreserveAspect(look->preserveAspect());
        // The stars fall across the whole screen, so they must not catch taps meant for what lies
        // beneath them.
        image->setRaycastTarget(false);
    }
    return copy;
}

}  // namespace

// Faces, dimming and hold toggles are set at once; only the drops, the banner and the callback
// wait on the timeline. With forRoll the unheld dice are dimmed, with animate they are dropped in.
void GameField::UpdateDice(bool forRoll, bool animate, SimpleCallback callback) {
    if (!game) return;
    // Both results are read now and captured by value, because the closing step runs later, when
    // game->roll may already hold something else.
    const bool wasVantor = game->roll.isVantor();
    const bool wasStraight = game->roll.isLargeStraight();
    engine::Node* tip = _diceSection ? engine::findDescendant(*_diceSection, "Your Move Tip")
                                     : find("Your Move Tip");
    const std::vector<int>& dice = game->roll.dice;
    // Nothing rolled yet this turn: the tip stands in for the dice. This path returns before a
    // timeline is made, so the callback is not run.
    if (dice.empty()) {
        setActive(tip, true);
        for (auto& die : diceList) setActive(die.get(), false);
        return;
    }
    setActive(tip, false);

    engine::Tweens& tweens = engine::Tweens::of(*this);
    engine::Sequence timeline = tweens.sequence(*this);
    const bool canHold = game->isOurMove() && !game->isOver();
    const float dropFrom = isPhone() ? 100.0f : 50.0f;
    float length = 0;
    int animated = 0;
    // Stops at the shorter of the two lists, so neither a spare node nor a spare value is read out
    // of range.
    for (std::size_t n = 0; n < diceList.size() && n < dice.size(); ++n) {
        engine::Node* die = diceList[n].get();
        if (die == nullptr) continue;
        // A die with no entry in diceState counts as not held.
        const bool held = n < diceState.size() && diceState[n];
        setActive(die, true);
        engine::Node* background = die->find("Background");
        engine::Image* face = imageOf(background);
        const int value = dice[n];
        // Faces are numbered from 1 and sprites from 0: a 6 takes diceSprite[5]. A value outside
        // the sprite list leaves the former picture in place.
        if (face != nullptr && value >= 1 && static_cast<std::size_t>(value) <= diceSprite.size())
            face->setSprite(diceSprite[static_cast<std::size_t>(value) - 1]);
        if (auto* toggle = die->get<engine::Toggle>()) toggle->setInteractable(canHold);
        if (face != nullptr) face->setFadeAlpha(forRoll && !held ? 0.5f : 1.0f);

        // Held dice do not advance the counter, so they leave no gap in the stagger. With the
        // first and third of five held, the others start at 0, 0.133 and 0.267 s.
        if (!animate || held) continue;
        const float at = static_cast<float>(animated++) * kDropStagger;
        // Ends up as the finish of the last drop. It stays 0 when no die moves, and the closing
        // step then comes after the settle pause alone.
        length = std::max(length, at + kDropSecs);
        // The steps below run later from the timeline, when the die may be gone, so they hold a
        // handle and test it instead of keeping the raw pointer.
        engine::Handle<engine::Node> dieHandle(die);
        timeline.insertCallback(at, [dieHandle] {
            engine::Node* d = dieHandle.get();
            if (d == nullptr) return;
            engine::Node* bkg = d->find("Background");
            engine::Node* tumble = d->find("Animation");
            setActive(bkg, false);
            setActive(tumble, true);
            if (tumble == nullptr) return;
            engine::Handle<engine::Node> backH(bkg), tumbleH(tumble);
            if (auto* end = tumble->get<DieAnimation>()) {
                // Undoes the swap made just above: the still face returns and the tumbling picture
                // is hidden. It is set before play() so that it is in place when the animation
                // starts.
                end->EndCallback = [backH, tumbleH] {
                    setActive(backH.get(), true);
                    setActive(tumbleH.get(), false);
                };
            }
            if (auto* animator = tumble->get<engine::Animator>();
                animator != nullptr && animator->hasState(DieAnimation::STATE))
                animator->play(DieAnimation::STATE, true);
        });
        // Takes effect immediately, not at the die's turn in the timeline, so a die waiting for
        // its start is not seen lying in place beforehand.
        core::QX::Utils::SetAlpha(die, 0);
        timeline.insert(at, tweens.fadeTree(*die, 1, kDropSecs));
        // In the tutorial the dice only fade in where they are, without the fall.
        if (!game->isTutorial)
            timeline.insert(
                at, tweens.moveY(*die, 0, kDropSecs).from(dropFrom).ease(engine::Ease::OutQuad));
    }

    engine::Handle<GameField> self(this);
    // The callback is shared because the closing step and the finish function made from it are
    // both copyable closures; all copies then refer to one callback.
    auto done = std::make_shared<SimpleCallback>(std::move(callback));
    timeline.insertCallback(length + kSettleSecs, [self, animate, wasVantor, wasStraight, done] {
        GameField* field = self.get();
        if (field == nullptr) return;
        engine::logInfo("wasVantor = {}", wasVantor ? "True" : "False");
        auto finish = [done] {
            if (*done) (*done)();
        };
        // The banner belongs to a fresh roll, so a plain redraw of the same dice goes straight to
        // the callback. Otherwise the callback is handed on and runs after the banner has gone.
        if (animate && wasVantor)
            field->showEffect("vantor", finish);
        else if (animate && wasStraight)
            field->showEffect("straight", finish);
        else
            finish();
    });
}

void GameField::showEffect(const std::string& effectName, SimpleCallback invokeCallback) {
    // Resting height of the banner. The star positions are offset by it too, so banner and stars
    // shift together.
    float a = 0;
    if (isVideoBotEnabled()) {
        if (engine::App* app = engine::App::current())
            app->clock().setTimeScale(videoBot_timeScale);
        if (isVideoBot_3x2) a = -50;
    }
    engine::Node* banner = nullptr;
    if (effectName == "vantor") {
        ui::SoundManager::inst().playVantorSound();
        banner = _vantorEffect.get();
    } else if (effectName == "straight") {
        ui::SoundManager::inst().playStraightSound();
        banner = _straightEffect.get();
    }
    if (banner == nullptr) return;

    banner->setActive(true);
    // Starts 300 units above its resting place and transparent, then slides down; OutBack carries
    // it slightly past the mark before it settles.
    banner->rect().setAnchoredPosition({0, a + 300});
    core::QX::Utils::SetAlpha(banner, 0);
    engine::Tweens& tweens = engine::Tweens::of(*this);
    engine::Sequence timeline = tweens.sequence(*this);
    timeline.insert(0, tweens.fadeTree(*banner, 1, 0.5f));
    timeline.insert(0, tweens.move(*banner, {0, a}, 0.4f).ease(engine::Ease::OutBack));
    // The fade ends at 2.25 s, which is the last thing on the timeline and so decides when
    // onComplete runs.
    timeline.insert(2.0f, tweens.fadeTree(*banner, 0, 0.25f));

    std::vector<engine::Handle<engine::Node>> stars;
    engine::Node* star = _particleStar.get();
    engine::Node* parent = banner->parent();
    if (star != nullptr && parent != nullptr) {
        engine::Random& random = engine::App::current()->random();
        for (int i = 0; i < kStars; ++i) {
            // Runs from -1 for the first star to 14/15 for the last. The stars start between x =
            // -200 and about 187 and land between -500 and about 467, fanning out as they fall.
            const float b = static_cast<float>(i - 15) / 15;
            engine::Node* copy = copyStar(*star, *parent);
            copy->rect().setScale({1, 1});
            copy->rect().setAnchoredPosition({200 * b, a + 100});
            // Kept invisible until its jump begins at 0.3 s, where onStart turns it on.
            core::QX::Utils::SetAlpha(copy, 0);
            stars.emplace_back(copy);
            // The spin runs free of the timeline; the jump falls within it.
            tweens.rotate(*copy, random.range(-360.0f, 360.0f), 1);
            engine::Handle<engine::Node> copyH(copy);
            // The longest jump takes 1.25 s and ends by 1.55 s, well before the banner is gone, so
            // no star is destroyed in mid-air.
            timeline.insert(
                0.3f, tweens
                          .jump(*copy, {500 * b, a - 900}, 650 + random.range(0.0f, 200.0f), 1,
                                random.range(0.875f, 1.25f))
                          .ease(engine::Ease::Linear)
                          .onStart([copyH] { core::QX::Utils::SetAlpha(copyH.get(), 1); }));
        }
    }
    engine::Handle<engine::Node> bannerH(banner);
    // The stars and the banner are cleared away before the callback, so whatever it starts finds
    // the screen already tidy.
    timeline.onComplete([stars, bannerH, invokeCallback = std::move(invokeCallback)] {
        for (const auto& s : stars) core::QX::Utils::DestroyObject(s.get());
        setActive(bannerH.get(), false);
        if (invokeCallback) invokeCallback();
    });
}

// The dice are moved only for show: their places and sizes are noted first and put back at the
// end. The callback runs after that, or at once when the category has no score object.
void GameField::SendDiceFlyingTo(const std::string& cellName, SimpleCallback callback) {
    engine::Handle<GameField> self(this);
    ScrollFieldTo(cellName, [self, cellName, callback = std::move(callback)] {
        GameField* field = self.get();
        if (field == nullptr) return;
        engine::Node* target = findCategoryScore(cellName);
        if (target == nullptr) {
            engine::logWarning("GameField SendDiceFlyingTo, no score object for {}", cellName);
            // The caller still gets its answer without a flight, so a missing node does not hold
            // up the turn.
            if (callback) callback();
            return;
        }
        const bool lower = std::find(field->lowerNames.begin(), field->lowerNames.end(),
                                     cellName) != field->lowerNames.end();
        std::vector<engine::Handle<engine::Node>> order(field->diceList.begin(),
                                                        field->diceList.end());
        // For the lower categories the last die leaves first.
        if (lower) std::reverse(order.begin(), order.end());

        // Where a die stood before the flight. The handle lets the restoring step pass over a die
        // that has been destroyed meanwhile.
        struct Rest {
            engine::Handle<engine::Node> die;
            engine::Vec2 position;
            engine::Vec2 scale;
        };
        std::vector<Rest> rests;
        engine::Tweens& tweens = engine::Tweens::of(*field);
        engine::Sequence timeline = tweens.sequence(*field);
        const float shrink = field->isPhone() ? 0.7f : 0.5f;
        for (std::size_t k = 0; k < order.size(); ++k) {
            engine::Node* die = order[k].get();
            if (die == nullptr) continue;
            const float at = static_cast<float>(k) * kFlightStagger;
            // Has to be read before the tweens move the die, or the flight's own position would be
            // restored.
            rests.push_back({order[k], die->rect().anchoredPosition(), die->rect().scale()});
            core::QX::Utils::SetAlpha(die, 1);
            timeline.insert(at, tweens.fadeTree(*die, 0, kFlightSecs));
            timeline.insert(at, tweens.move(*die, field->getDieTargetPos(die, target), kFlightSecs)
                                    .ease(engine::Ease::OutCubic));
            timeline.insert(at, tweens.scale(*die, engine::Vec2{shrink, shrink}, kFlightSecs));
        }
        // The empty case is tested first because size() - 1 on an unsigned zero would wrap to a
        // huge number. Five dice give 4 * 0.14 + 0.7 = 1.26 s, with the sound at about 0.756 s.
        const float length =
            static_cast<float>(order.empty() ? 0 : order.size() - 1) * kFlightStagger + kFlightSecs;
        timeline.insertCallback(length * 0.6f, [] { ui::SoundManager::inst().playCollect(); });
        timeline.onComplete([rests, callback] {
            // Back where they started, still transparent: the next roll fades them in again.
            for (const Rest& rest : rests) {
                if (engine::Node* die = rest.die.get()) {
                    die->rect().setAnchoredPosition(rest.position);
                    die->rect().setScale(rest.scale);
                }
            }
            // Comes after the restoring loop, so a callback that draws the dice again starts from
            // their proper places.
            if (callback) callback();
        });
    });
}

// Runs the action before returning, so SendDiceFlyingTo has already set up its flight when this
// call comes back.
void GameField::ScrollFieldTo(const std::string&, SimpleCallback action) {
    // The table is not scrolled: the category is written where it stands.
    if (action) action();
}

// Measures die and cell in the same top node and adds the difference to the die's own position.
// With the cell at x = 300, the die at 100 and the phone offset of 35, the die moves 165 to the
// right.
engine::Vec2 GameField::getDieTargetPos(engine::Node* die, engine::Node* cellObj) const {
    if (die == nullptr) return {};
    // Without a cell the target is the die's present place, so the die does not move.
    if (cellObj == nullptr) return die->rect().anchoredPosition();
    const engine::Node* top = gameField.get();
    const engine::Rect cell = core::QX::Utils::calcObjRectInTopObj(cellObj, top);
    const engine::Rect from = core::QX::Utils::calcObjRectInTopObj(die, top);
    const engine::Vec2 offset = isPhone() ? engine::Vec2{35, 45} : engine::Vec2{28, 28};
    return die->rect().anchoredPosition() +
           engine::Vec2{cell.x - from.x - offset.x, cell.y - from.y - offset.y};
}

void GameField::UpdateRollButton(bool showProgress) {
    // Everything is hidden first, so each path below only has to switch on what it wants. With no
    // game all five stay hidden.
    for (engine::Node* button : {_buyBrButton.get(), _videoForBrButton.get(), _rollButton.get(),
                                 _fifthRollButton.get(), _resetTurnButton.get()})
        setActive(button, false);
    if (!game) return;
    const int tries = game->roll.tries;
    const bool canRoll = tries < core::Config::MAX_ROLLS && !game->isOver();
    const bool rollAllowed = canRoll && game->isOurMove();
    // Past the free rolls but still under the limit: this roll is paid for with a bonus_roll
    // power-up.
    const bool bonusRoll = rollAllowed && tries >= core::Config::MAX_FREE_ROLLS;

    // The number on the button: free rolls left, or owned bonus rolls once the free ones are used
    // up. The clamp keeps it from going negative when tries exceeds the free rolls.
    int count = std::max(core::Config::MAX_FREE_ROLLS - tries, 0);
    bool available = true;
    if (bonusRoll) {
        core::Profile* profile = core::Profile::Instance();
        count = profile == nullptr ? 0 : profile->CountPowerUp("bonus_roll");
        // Only a bonus roll can be unavailable; a free roll leaves this true.
        available = count >= 1;
    }
    if (RollButton* button = _rollButton ? _rollButton->get<RollButton>() : nullptr) {
        button->setInteractable(rollAllowed);
        button->setBonusRoll(bonusRoll);
        button->setCount(count);
        button->UpdateProgressIndicator(showProgress);
    }

    // While progress is shown the roll button stays, even with no bonus roll owned. Otherwise an
    // empty stock is offered for purchase or for a video, if one is ready.
    if (showProgress || available) {
        setActive(_rollButton.get(), true);
    } else {
        core::Platform* platform = core::Platform::Detected();
        if (platform != nullptr && platform->IsVideoAdsAvailable()) {
            setActive(_buyBrButton.get(), true);
            setActive(_videoForBrButton.get(), true);
        } else {
            // Its press opens the shop.
            setActive(_rollButton.get(), true);
        }
    }
    // rollAllowed is also false on the rival's turn and after the game is over, so those cases go
    // on to the power-ups as well, not just a turn with its rolls used up.
    if (rollAllowed || showProgress) return;

    // No roll left: the power-ups take the roll button's place.
    setActive(_rollButton.get(), false);
    setActive(_buyBrButton.get(), false);
    setActive(_videoForBrButton.get(), false);
    setActive(_fifthRollButton.get(), true);
    setActive(_resetTurnButton.get(), true);
    core::Config* config = core::Config::Instance();
    // A missing config gives limits of 0, which leaves both power-ups visible but not pressable.
    const int fifthPerGame = config == nullptr ? 0 : config->getGlobalsInt("fifthRollPerGame", 0);
    const int resetPerGame = config == nullptr ? 0 : config->getGlobalsInt("resetTurnPerGame", 0);
    // One fifth roll a turn, right after the fourth.
    const bool fifth = game->userFifthRollCount < fifthPerGame && tries == core::Config::MAX_ROLLS;
    if (engine::Button* b = _fifthRollButton ? _fifthRollButton->get<engine::Button>() : nullptr)
        b->setInteractable(fifth);
    // Depends on the per-game count alone, not on how many rolls were made this turn.
    if (engine::Button* b = _resetTurnButton ? _resetTurnButton->get<engine::Button>() : nullptr)
        b->setInteractable(game->userResetTurnCount < resetPerGame);
    if (engine::Node* frame = _fifthRollButton ? _fifthRollButton->find("Frame") : nullptr)
        if (engine::Image* image = frame->get<engine::Image>()) image->setEnabled(fifth);
}

void GameField::UpdatePlayButton() {
    engine::Button* button = _playButton ? _playButton->get<engine::Button>() : nullptr;
    // There is something to play only once a category has been picked.
    if (button != nullptr) button->setInteractable(static_cast<bool>(selectedCell));
}

}  // namespace match
