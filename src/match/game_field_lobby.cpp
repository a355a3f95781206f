// GameField, the lobbies: the phone lobby, made once and then slid in from the left over the
// match screen on every visit, and the tablet lobby, made anew for each visit over the match
// screen; what their hand-offs lead to; and keeping both in step with the games list.
//
// A hand-off from the phone lobby puts the match screen back at once, without a slide. A new-game
// request that finds a lobby already open (a re-synchronisation behind the lobby asks for one)
// opens nothing more, and still ends the loading overlay it came with.

#include <string>

#include "core/game_ids.h"
#include "core/platform.h"
#include "core/utils_scene.h"
#include "engine/ease.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "lobby/game_list_script.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/tablet_new_game_screen.h"
#include "match/board_parts.h"
#include "match/game_field.h"
#include "services/ads_helper.h"
#include "ui/popups.h"

namespace match {

namespace U = core::QX::Utils;

namespace {

constexpr float kLobbySlideSecs = 0.5f;
// A lobby made just now waits this long before it slides in, so that its first frame is drawn.
constexpr float kNewLobbyDelaySecs = 0.2f;
constexpr const char* kMobileLobbyName = "New Game Popup Mobile";

}  // namespace

void GameField::ShowNewGamePopup(bool automatic) {
    if (services::AdsHelper* ads = services::AdsHelper::Instance())
        ads->ShowInterstitial("newGame");
    if (isPhone())
        ShowNewGamePopupMobile(lobby::MobileNewGamePopupScript::NEW_GAME_PANEL_MAIN, automatic);
    else
        ShowNewGamePopupTablet(automatic);
}

// --- The phone lobby.

void GameField::ShowNewGamePopupMobile(const std::string& panel, bool automatic) {
    if (!isGameFieldActive()) {
        if (automatic) ui::Popups::HideLoading("ShowNewGamePopupMobile");
        return;
    }
    engine::Node* popup = lobby::MobileNewGamePopupScript::gameObjectInst();
    bool created = false;
    if (popup == nullptr) {
        engine::Node* layer = find("Canvas/Popups Layer");
        popup = layer == nullptr
                    ? nullptr
                    : U::AddFromTemplate(layer, newGamePopupTemplate, kMobileLobbyName);
        if (popup == nullptr || popup->get<lobby::MobileNewGamePopupScript>() == nullptr) {
            engine::logError("GameField ShowNewGamePopupMobile: no lobby template");
            U::DestroyObject(popup);
            if (automatic) ui::Popups::HideLoading("ShowNewGamePopupMobile");
            return;
        }
        popup->get<lobby::MobileNewGamePopupScript>()->Init();
        created = true;
    }
    auto* lobbyScript = popup->get<lobby::MobileNewGamePopupScript>();
    popup->setActive(true);
    lobbyScript->ActivatePanel(panel);
    if (!created) updateVerticalGameList();
    U::ScaleAndStretch(popup);
    processSafeAreas(popup, false);

    engine::Node* canvas = popup->parent();
    const float width = canvas != nullptr ? canvas->rect().size().x : popup->rect().size().x;
    popup->rect().setX(-width);
    _lobbySlide.kill();
    if (gameField) {
        engine::Tweens& tweens = engine::Tweens::of(*this);
        engine::Handle<GameField> self(this);
        _lobbySlide =
            tweens.sequence(*this)
                .append(
                    tweens.moveX(*gameField, width, kLobbySlideSecs).ease(engine::Ease::InOutQuint))
                .join(tweens.moveX(*popup, 0, kLobbySlideSecs).ease(engine::Ease::InOutQuint))
                .delay(created ? kNewLobbyDelaySecs : 0)
                .onComplete([self, automatic] {
                    if (!self) return;
                    if (automatic) ui::Popups::HideLoading("ShowNewGamePopupMobile");
                    if (self->gameField) self->gameField->setActive(false);
                });
    }

    engine::Handle<GameField> self(this);
    // Nothing raises the way back; it is there for a lobby that offers one.
    lobbyScript->OnClose.clear();
    lobbyScript->OnClose.add(*this, [self] {
        if (self) self->restoreFromLobby();
    });
    lobbyScript->OnMatchGame = [self](int userId) {
        if (!self) return;
        self->restoreFromLobby();
        self->MatchGame(userId);
    };
    lobbyScript->OnLoadGame = [self](int gameId) {
        if (!self) return;
        self->restoreFromLobby();
        self->openGame(gameId);
    };
    lobbyScript->OnOpenShop = [self](const std::string& /*category*/) {
        if (!self) return;
        self->restoreFromLobby();
        self->ShowShop("bonus_rolls");
    };
    lobbyScript->OnMatchChipsGame = [self](int betValue) {
        if (!self) return;
        // The lobby stays under the waiting popup until the game is found.
        self->MatchChipsGame(betValue, [self] {
            if (self) self->restoreFromLobby();
        });
    };
    lobbyScript->OnMatchSingleGame = [self](int betValue, int goal) {
        if (!self) return;
        self->restoreFromLobby();
        ui::Popups::ShowLoading("ShowNewGamePopupMobile");
        self->StartSingleGame(betValue, goal);
        self->UpdateTopCounters();
    };
    lobbyScript->UpdateUIElements();

    if (isVideoBotEnabled())
        if (engine::Node* list = popup->find("Main Panel/Main Section/Games List/Scroll Panel"))
            if (auto* scroll = list->get<engine::ScrollView>())
                scroll->setVerticalNormalizedPosition(1);
}

void GameField::restoreFromLobby() {
    _lobbySlide.kill();
    if (gameField) {
        gameField->setActive(true);
        gameField->rect().setX(0);
    }
    if (engine::Node* popup = lobby::MobileNewGamePopupScript::gameObjectInst())
        popup->setActive(false);
    UpdateTopCounters();
}

void GameField::updateVerticalGameList() {
    engine::log().info("updateVerticalGameList");
    engine::Node* popup = lobby::MobileNewGamePopupScript::gameObjectInst();
    if (popup == nullptr || !popup->activeInHierarchy()) return;
    if (auto* lobbyScript = popup->get<lobby::MobileNewGamePopupScript>())
        lobbyScript->UpdateUIElements();
}

// --- The tablet lobby.

void GameField::ShowNewGamePopupTablet(bool automatic) {
    if (!isGameFieldActive() || lobby::TabletNewGameScreen::IsShown()) {
        if (automatic) ui::Popups::HideLoading("ShowNewGamePopupTablet");
        return;
    }
    engine::Handle<GameField> self(this);
    lobby::TabletNewGameScreen::Show(
        isQuillmoor() ? qmNewGamePopupTemplate : newGamePopupTemplate,
        [self](int gameId) {
            if (self) self->openGame(gameId);
        },
        [self](int userId) {
            if (self) self->MatchGame(userId);
        },
        [self](int betValue) {
            if (self) self->MatchChipsGame(betValue, {});
        },
        [self](int betValue, int goal) {
            if (self) self->StartSingleGame(betValue, goal);
        },
        [self](const std::string& /*category*/) {
            if (self) self->ShowShop("bonus_rolls");
        },
        [automatic] {
            if (automatic) ui::Popups::HideLoading("ShowNewGamePopupTablet");
        },
        [self] {
            if (!self) return;
            self->UpdateNames();
            self->UpdateTopCounters();
            self->RestoreGameListIfNeeded();
        });
    lobby::TabletNewGameScreen::UpdateGamesList(gamesList);
}

void GameField::RestoreGameListIfNeeded() {
    lobby::GameListScript* strip = gamesStrip();
    if (strip == nullptr) return;
    strip->showHideAnimated(true, false);
    core::Platform* platform = core::Platform::Detected();
    if (platform != nullptr && platform->gameList_isFixed) {
        strip->isFixed = true;
        strip->showHideTab(false);
    }
}

// Nothing calls it: the tablet lobby covers the strip instead of sending it away.
void GameField::hideGameListAnimatedForNewGameScreen() {
    if (find("New Game Screen") == nullptr) return;
    lobby::GameListScript* strip = gamesStrip();
    if (strip == nullptr) return;
    strip->showHideAnimated(false, false);
    gameId = -1;
    strip->selectedGameId = -1;
    strip->updateGameList(gamesList);
    strip->isFixed = false;
}

}  // namespace match
