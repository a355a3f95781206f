// GameField: the fifth roll, the turn reset and the roll earned by watching a video. The fifth
// roll and the turn reset are bought with bonus rolls once the player confirms them in the
// power-up popup, and the configuration limits how often a game may use each. The local charge
// is taken at once, as the server takes it; a reset the server refuses gives it back. A rewarded
// video pays for the fourth roll: its result is acted on two seconds after it came, and only
// while the press still stands for the game on the screen.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/config.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/server_response.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/selectable.h"
#include "match/game_field.h"
#include "services/ads_helper.h"
#include "shop/video_widgets.h"
#include "ui/popups.h"

namespace match {

namespace {

constexpr const char* BONUS_ROLL = "bonus_roll";

int globalsInt(const char* key) {
    core::Config* config = core::Config::Instance();
    return config == nullptr ? 0 : config->getGlobalsInt(key, 0);
}

int bonusRolls() {
    core::Profile* profile = core::Profile::Instance();
    return profile == nullptr ? 0 : profile->CountPowerUp(BONUS_ROLL);
}

// A button that the screen lacks holds nothing back, as with the roll button.
bool interactable(const engine::Node* button) {
    const auto* selectable = button == nullptr ? nullptr : button->get<engine::Selectable>();
    return selectable == nullptr || selectable->interactable();
}

void lock(std::initializer_list<engine::Node*> buttons) {
    for (engine::Node* button : buttons)
        if (auto* selectable = button == nullptr ? nullptr : button->get<engine::Selectable>())
            selectable->setInteractable(false);
}

// A turn of the player's in a running game, with no roll in flight.
bool turnIsOpen(const GameField& field) {
    return field.game && field.game->isOurMove() && !field.game->isOver() &&
           !field.isRollInProgress();
}

// The fifth roll follows the fourth and throws at least one die: with all five held the roll
// would send nothing, so nothing may be charged for it.
bool fifthRollPossible(const GameField& field) {
    return turnIsOpen(field) && field.game->roll.tries == core::Config::MAX_ROLLS &&
           !field.getDiceToRollIndices().empty();
}

// The server resets only a turn that has dice on the table.
bool resetPossible(const GameField& field) {
    return turnIsOpen(field) && field.game->roll.tries > 0;
}

const engine::Template& popupTemplate(const GameField& field) {
    return core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor
               ? field.qmPowerupPopupTemplate
               : field.powerupPopupTemplate;
}

// Queues the power-up popup; `onYes` runs when the player confirms.
void askToConfirm(const GameField& field, std::string title, int price, int left,
                  ui::SimpleCallback onYes) {
    auto parameters = std::make_shared<ui::PopupParams>();
    (*parameters)["title"] = std::move(title);
    (*parameters)["price"] = price;
    (*parameters)["left"] = left;
    (*parameters)["YesCallback"] = std::move(onYes);
    ui::Popups::Add(popupTemplate(field), parameters);
}

// Takes `price` bonus rolls off the profile; with fewer than that the shop opens on its
// bonus-roll tab instead and nothing is taken.
bool pay(GameField& field, int price) {
    if (bonusRolls() < price) {
        field.ShowShop("bonus_rolls");
        return false;
    }
    if (core::Profile* profile = core::Profile::Instance()) profile->AddPowerUp(BONUS_ROLL, -price);
    field.UpdateTopCounters();
    return true;
}

}  // namespace

void GameField::FifthRollClick() {
    if (!interactable(_fifthRollButton.get())) return;
    if (!fifthRollPossible(*this)) {
        engine::logInfo("Fifth roll: no roll to buy now.");
        return;
    }
    const int id = game->id;
    const int price = globalsInt("fifthRollPrice");
    engine::Handle<GameField> self(this);
    askToConfirm(
        *this, core::Loc::str("powerups_5th_roll"), price,
        globalsInt("fifthRollPerGame") - game->userFifthRollCount, [self, id, price] {
            GameField* f = self.get();
            // The popup waited for the player: the turn may have moved on meanwhile.
            if (f == nullptr || !f->isShowing(id) || !fifthRollPossible(*f)) return;
            if (!pay(*f, price)) return;
            lock({f->_resetTurnButton.get(), f->_fifthRollButton.get(), f->_rollButton.get()});
            f->game->userFifthRollCount += 1;
            f->MakeRoll(false);
        });
}

void GameField::ResetTurnClick() {
    if (!interactable(_resetTurnButton.get())) return;
    if (!resetPossible(*this)) {
        engine::logInfo("Reset turn: no dice to throw away.");
        return;
    }
    const int id = game->id;
    const int price = globalsInt("resetTurnPrice");
    engine::Handle<GameField> self(this);
    askToConfirm(
        *this, core::Loc::str("powerups_reset_turn", true), price,
        globalsInt("resetTurnPerGame") - game->userResetTurnCount, [self, id, price] {
            GameField* f = self.get();
            if (f == nullptr || !f->isShowing(id) || !resetPossible(*f)) return;
            if (!pay(*f, price)) return;
            lock({f->_resetTurnButton.get(), f->_fifthRollButton.get(), f->_rollButton.get()});
            std::shared_ptr<core::Game> charged = f->game;
            charged->userResetTurnCount += 1;
            f->send("resetTurn", {{"gameId", std::to_string(id)}},
                    [f, id, price, charged](const core::net::ServerResponse& answer) {
                        if (!answer.ok ||
                            !core::net::ServerResponse::readsTrue(answer.dict.get("res"))) {
                            // The server took nothing: the bonus rolls and the use come back.
                            engine::logError("Reset turn refused: game = {}", id);
                            if (core::Profile* profile = core::Profile::Instance())
                                profile->AddPowerUp(BONUS_ROLL, price);
                            charged->userResetTurnCount -= 1;
                            f->UpdateTopCounters();
                            if (f->isShowing(id)) f->UpdateRollButton(false);
                            return;
                        }
                        if (!f->isShowing(id)) return;
                        f->game->roll.Reset();
                        f->UpdateDice(false, false, nullptr);
                        f->UpdateRollButton(false);
                        f->UnselectAllDice();
                        // The chosen category goes before the play button is redrawn, which
                        // would otherwise offer to write dice that are gone.
                        f->selectedCell.reset();
                        f->UpdatePlayButton();
                        f->UpdateAllCells();
                    });
        });
}

void GameField::WatchVideoForBr() {
    if (!game) return;
    shop::WatchVideoForBrScript* look =
        _videoForBrButton ? _videoForBrButton->get<shop::WatchVideoForBrScript>() : nullptr;
    if (_watchingVideoForGameId >= 0) {
        // A second press cancels: the video goes on, but its result will be ignored.
        _watchingVideoForGameId = -1;
        if (look != nullptr) look->ShowLoading(false);
        return;
    }
    _watchingVideoForGameId = game->id;
    if (look != nullptr) look->ShowLoading(true);
    engine::Handle<GameField> self(this);
    services::AdsHelper::Ensure().WatchVideo([self](services::AdsHelper::RewardResult result) {
        GameField* f = self.get();
        if (f == nullptr) return;
        f->waitForSeconds(2, [f, result] {
            if (f->_videoForBrButton)
                if (auto* button = f->_videoForBrButton->get<shop::WatchVideoForBrScript>())
                    button->ShowLoading(false);
            // Cancelled, another game opened, or a category written meanwhile.
            if (!f->game || f->_watchingVideoForGameId != f->game->id) return;
            f->_watchingVideoForGameId = -1;
            using Result = services::AdsHelper::RewardResult;
            if (result == Result::Error) {
                ui::Popups::showInfoPopup(core::Loc::str("video_error_loading_title", true),
                                          core::Loc::str("video_error_loading_message", true),
                                          std::nullopt, std::nullopt);
            } else if (result == Result::Rewarded) {
                // The video pays for the fourth roll only: any other roll would be charged
                // or free on the server.
                if (!turnIsOpen(*f) || f->game->roll.tries != core::Config::MAX_FREE_ROLLS) {
                    engine::logInfo("Video roll: the turn has moved on, no roll.");
                    return;
                }
                f->MakeRoll(true);
            }
        });
    });
}

void GameField::waitForSeconds(float time, WaitCallback callback) {
    engine::Scheduler::of(*this).after(*this, time, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace match
