// GameField: the promotional demo. With the content's demo switch on, loading one of the two
// prepared demo games starts a scripted performance on engine time: a finger moves to each control,
// presses it and runs the handler that a real tap would run. The large-straight script ends by
// choosing the five-of-a-kind game in the games strip, whose script ends in the new-game lobby
// with its mode buttons pulsing and a closing screen.
//
// The finger is aimed at the control's place in the running layout, so it lands on the control
// on every device and edition.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/routine_host.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/tween.h"
#include "lobby/game_item_script.h"
#include "lobby/game_list_script.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/tablet_new_game_screen.h"
#include "match/board_parts.h"
#include "match/game_field.h"
#include "ui/sound_manager.h"

namespace match {
namespace {

constexpr const char* kTableScroll = "GameField Container/Fixed Container/Table Section";
// The Quillmoor table's rows stand lower: its scroll target is this much higher.
constexpr float kQuillmoorScrollLift = 0.035f;
constexpr float kMoveSecs = 0.3f;
constexpr float kPressSecs = 0.075f;
constexpr float kPressedScale = 0.9f;

// The finger's rest: near the lower right corner, as a share of the screen from its centre.
constexpr engine::Vec2 kRestShare{0.4f, -0.44f};

using TargetFn = std::function<engine::Node*()>;

// The first descendant of `root` with this name, depth first.
engine::Node* descendantNamed(engine::Node* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        engine::Node* child = root->child(i);
        if (child->name() == name) return child;
        if (engine::Node* found = descendantNamed(child, name)) return found;
    }
    return nullptr;
}

engine::ScrollView* tableScroll(const GameField& field) {
    engine::Node* section = field.find(kTableScroll);
    return section == nullptr ? nullptr : section->get<engine::ScrollView>();
}

// The player's score cell of a category: the finger taps the control that holds the score
// ("Grid/<category>/Player Points"), and the handler is given its "Score".
TargetFn scoreCell(std::string category) {
    return [category = std::move(category)]() -> engine::Node* {
        GameField* field = GameField::getInstance();
        return field == nullptr ? nullptr : field->find("Grid/" + category + "/Player Points");
    };
}

// Builds one demo script: the finger's moves, presses and waits, in one sequence.
class Script {
public:
    // A script whose sequence keeps it for as long as it plays.
    static std::shared_ptr<Script> start(GameField& field, engine::Node& finger,
                                         engine::Node& effects) {
        auto script = std::make_shared<Script>(field, finger, effects);
        script->seq_.onKill([script] {});
        return script;
    }

    Script(GameField& field, engine::Node& finger, engine::Node& effects)
        : field_(&field),
          finger_(&finger),
          effects_(&effects),
          seq_(engine::Tweens::of(field).sequence(field)) {}

    engine::Sequence& sequence() { return seq_; }

    // Puts the finger at rest, shown at full size.
    void showAtRest() {
        finger_->rect().setAnchoredPosition(restPosition());
        finger_->rect().setScale({1, 1});
        finger_->setActive(true);
    }

    void wait(float seconds) { seq_.appendInterval(seconds); }
    void then(std::function<void()> fn) { seq_.appendCallback(std::move(fn)); }

    // Moves to where `target` stands when the move begins, presses, runs `handler` as the press
    // bottoms out, and lets go.
    void tap(TargetFn target, std::function<void(engine::Node&)> handler) {
        auto aimed = std::make_shared<engine::Handle<engine::Node>>();
        then([this, target, aimed] {
            engine::Node* node = target();
            *aimed = node;
            if (node == nullptr) {
                engine::logWarning("GameField video bot: a control to tap is missing");
                return;
            }
            moveFinger(positionOf(*node));
        });
        wait(kMoveSecs);
        then([this] { pressFinger(kPressedScale); });
        wait(kPressSecs);
        then([this, aimed, handler = std::move(handler)] {
            pressFinger(1);
            engine::Node* node = aimed->get();
            GameField* field = field_.get();
            if (node == nullptr || field == nullptr) return;
            if (field->onVideoBotTap) field->onVideoBotTap(*node);
            handler(*node);
        });
        wait(kPressSecs);
    }

    void backToRest() {
        then([this] { moveFinger(restPosition()); });
        wait(kMoveSecs);
    }

private:
    engine::Vec2 restPosition() const {
        engine::Rect r = effects_ ? effects_->rect().localRect() : engine::Rect{};
        return {r.w * kRestShare.x, r.h * kRestShare.y};
    }

    // The finger's anchored position that puts its tip on the centre of `node`.
    engine::Vec2 positionOf(engine::Node& node) const {
        if (!effects_) return {};
        engine::Rect r = node.rect().localRect();
        engine::Vec2 onCanvas = node.localToCanvas().apply(r.center());
        engine::Vec2 local = effects_->localToCanvas().inverse().apply(onCanvas);
        return local - effects_->rect().localRect().center();
    }

    void moveFinger(engine::Vec2 to) {
        if (engine::Node* finger = finger_.get())
            engine::Tweens::of(*finger).move(*finger, to, kMoveSecs);
    }

    void pressFinger(float scale) {
        if (engine::Node* finger = finger_.get())
            engine::Tweens::of(*finger).scale(*finger, scale, kPressSecs);
    }

    engine::Handle<GameField> field_;
    engine::Handle<engine::Node> finger_;
    engine::Handle<engine::Node> effects_;
    engine::Sequence seq_;
};

// The roll button's tap: the click sound, then the roll.
void tapRoll(Script& script, engine::Handle<GameField> self) {
    script.tap([self] { return self ? self->find("Roll Button") : nullptr; },
               [self](engine::Node&) {
                   if (!self) return;
                   ui::Snd::click();
                   self->RollButtonClick();
               });
}

// Chooses the player's cell of `category` (logged as `label` with the cell), then writes it with
// the submit button.
void writeCategory(Script& script, engine::Handle<GameField> self, std::string category,
                   std::string label) {
    script.tap(scoreCell(std::move(category)), [self, label](engine::Node& points) {
        if (!self) return;
        engine::Node* cell = points.find("Score");
        engine::logInfo("{} = {}", label, cell == nullptr ? "null" : cell->name());
        self->CellClick(cell);
    });
    script.tap([self] { return self ? self->find("Play Button") : nullptr; },
               [self](engine::Node&) {
                   if (!self) return;
                   ui::Snd::click();
                   self->Submit();
               });
}

}  // namespace

// Called at the end of every game load.
void GameField::startVideoBotIfDemoGame() {
    if (!_isVideoBotEnabled || !game) return;
    // A reload of the game whose script already runs (the rival's poll, a result) starts
    // nothing: one performance for each choice of a demo game.
    if (game->id == _videoBotGameId) return;
    if (game->id == 36 || game->id == VideoBotGameId_Vantor) {
        _videoBotGameId = game->id;
        startVideoBot_vantor();
    }
    if (game->id == 44 || game->id == VideoBotGameId_Straight) {
        _videoBotGameId = game->id;
        startVideoBot_straight();
    }
}

float GameField::videoBotScrollTarget() const {
    return videoBotVerticalNormalizedPosition + (isQuillmoor() ? kQuillmoorScrollLift : 0.0f);
}

void GameField::startVideoBot_vantor() {
    engine::logInfo("startVideoBot_vantor");
    engine::Node* finger = _videoFinger.get();
    engine::Node* effects = _effectsObj.get();
    if (finger == nullptr || effects == nullptr) return;
    if (engine::App* app = engine::App::current()) app->clock().setTimeScale(videoBot_timeScale);
    if (engine::ScrollView* scroll = tableScroll(*this))
        scroll->setVerticalNormalizedPosition(videoBotScrollTarget());

    auto script = Script::start(*this, *finger, *effects);
    script->showAtRest();
    engine::Handle<GameField> self(this);
    auto die = [self](int index) -> TargetFn {
        return [self, index]() -> engine::Node* {
            if (!self || index >= static_cast<int>(self->diceList.size())) return nullptr;
            return self->diceList[static_cast<std::size_t>(index)].get();
        };
    };
    auto hold = [self](int index) {
        return [self, index](engine::Node&) {
            if (!self) return;
            self->toggleDieByIndex(index, true);
            ui::Snd::click();
        };
    };

    script->wait(1);
    tapRoll(*script, self);
    script->backToRest();
    script->wait(0.75f);
    for (int i = 0; i < 3; ++i) script->tap(die(i), hold(i));
    tapRoll(*script, self);
    script->backToRest();
    script->wait(0.75f);
    script->tap(die(3), hold(3));
    tapRoll(*script, self);
    script->backToRest();
    script->wait(2.5f);
    if (videoBot_timeScale >= 1.5f) script->wait(0.4f);
    writeCategory(*script, self, "5_of_kind", "vantorCellObj");
    script->backToRest();
    script->wait(1.15f);
    script->wait(1);
    script->then([self] {
        if (!self) return;
        self->NewGameClick(true);
        float scale = 1;
        if (engine::App* app = engine::App::current()) scale = app->clock().timeScale();
        core::QX::InvokerLaterClass::InvokeLater(0.5f / (scale > 0 ? scale : 1), [self] {
            if (self) self->startVideoBot_menu();
        });
    });
}

void GameField::startVideoBot_straight() {
    engine::Node* finger = _videoFinger.get();
    engine::Node* effects = _effectsObj.get();
    if (finger == nullptr || effects == nullptr) return;
    if (engine::App* app = engine::App::current()) app->clock().setTimeScale(videoBot_timeScale);
    const float target = videoBotScrollTarget();
    if (engine::ScrollView* scroll = tableScroll(*this)) scroll->setVerticalNormalizedPosition(1);

    auto script = Script::start(*this, *finger, *effects);
    script->showAtRest();
    engine::Handle<GameField> self(this);

    script->wait(1);
    // The table scrolls to the lower categories beside the script.
    script->then([self, target] {
        if (!self) return;
        engine::ScrollView* scroll = tableScroll(*self);
        if (scroll == nullptr) return;
        engine::Handle<engine::ScrollView> view(scroll);
        engine::Tweens::of(*self).value(*self, scroll->verticalNormalizedPosition(), target, 0.5f,
                                        [view](float n) {
                                            if (view) view->setVerticalNormalizedPosition(n);
                                        });
    });
    script->wait(0.5f);
    tapRoll(*script, self);
    script->backToRest();
    script->wait(3.5f);
    writeCategory(*script, self, "large_straight", "lsCellObj");
    script->backToRest();
    script->wait(0.5f);
    script->then([self] {
        if (!self) return;
        if (lobby::GameListScript* strip = self->gamesStrip()) strip->showHideAnimated(true, false);
    });
    script->wait(1);
    script->tap(
        [self]() -> engine::Node* {
            if (!self) return nullptr;
            lobby::GameListScript* strip = self->gamesStrip();
            if (strip == nullptr) return nullptr;
            for (const auto& item : strip->items())
                if (item && item->data && item->data->id == self->VideoBotGameId_Vantor)
                    return &item->node();
            return nullptr;
        },
        [self](engine::Node&) {
            if (!self) return;
            ui::Snd::click();
            if (lobby::GameListScript* strip = self->gamesStrip())
                strip->selectGameById(self->VideoBotGameId_Vantor, true);
        });
    script->backToRest();
}

void GameField::startVideoBot_menu() {
    // The phone lobby's mode buttons, or the tablet lobby's mode tiles, each with its icon and
    // its name.
    const bool phone = isPhone();
    engine::Node* lobbyRoot = nullptr;
    if (phone) {
        lobbyRoot = lobby::MobileNewGamePopupScript::gameObjectInst();
    } else if (lobby::TabletNewGameScreen* screen = lobby::TabletNewGameScreen::current()) {
        lobbyRoot = &screen->node();
    }
    const std::vector<const char*> buttons =
        phone ? std::vector<const char*>{"Tournaments Button", "Chips Game Button",
                                         "Standard Game Button", "Single Game Button",
                                         "Training Button"}
              : std::vector<const char*>{"Tournaments Game Type", "Classic Game Type",
                                         "Chips Game Type", "Free Game Type"};
    const char* name = phone ? "Text" : "Title";
    engine::Tweens& tweens = engine::Tweens::of(*this);
    engine::Sequence seq = tweens.sequence(*this);
    seq.insertCallback(0, [] { ui::SoundManager::inst().playStraightSound(); });
    auto pulse = [&](engine::Node* node, float scale, float at) {
        if (node == nullptr) return;
        seq.insert(at, tweens.scale(*node, scale, 0.15f));
        seq.insert(at + 0.15f, tweens.scale(*node, 1.0f, 0.15f));
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Node* button = descendantNamed(lobbyRoot, buttons[i]);
        if (button == nullptr) continue;
        const float at = 0.5f + 0.2f * static_cast<float>(i);
        pulse(button->find("Icon"), 1.4f, at);
        pulse(button->find(name), 1.2f, at);
    }
    engine::Handle<GameField> self(this);
    seq.insertCallback(1.6f, [self] {
        if (self) self->startVideoBot_showFinalScreen();
    });
}

void GameField::startVideoBot_showFinalScreen() {
    engine::Node* screen = _forVideoFinalScreen.get();
    if (screen == nullptr) return;
    screen->setActive(true);
    engine::Tweens& tweens = engine::Tweens::of(*screen);
    engine::Handle<engine::Node> shown(screen);
    tweens.sequence(*screen)
        .append(tweens.fadeTree(*screen, 1, 0.5f).from(0))
        .appendInterval(6)
        .appendCallback([shown] {
            if (shown) shown->setActive(false);
        });
}

}  // namespace match
