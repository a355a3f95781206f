#pragma once
// What a lobby asks of the match screen. Neither lobby starts a game itself: the phone's
// (NewGamePopupScript) and the tablet's (NewGameScreen) carry the same five hand-offs, which
// their mode panels and screens raise and which the match screen that opened them sets and
// carries out. A hand-off that is not set does nothing. close() raises the popup's OnClose.
// Main thread only.

#include <functional>
#include <string>

#include "engine/component.h"
#include "ui/ipopup.h"

namespace lobby {

struct NewGameDelegates {
    // userId 0: a random opponent; else the game-server id of the friend to play.
    using OnMatchGameDelegate = std::function<void(int userId)>;
    // A game of the list, id above 0.
    using OnLoadGameDelegate = std::function<void(int gameId)>;
    // A tab of the shop: "chips", "bonus_roll" or "bonus_rolls".
    using OnOpenShopDelegate = std::function<void(const std::string& category)>;
    using OnMatchChipsGameDelegate = std::function<void(int betValue)>;
    // The bet and the score to reach.
    using OnMatchSingleGameDelegate = std::function<void(int betValue, int goal)>;

    OnMatchGameDelegate OnMatchGame;
    OnLoadGameDelegate OnLoadGame;
    OnOpenShopDelegate OnOpenShop;
    OnMatchChipsGameDelegate OnMatchChipsGame;
    OnMatchSingleGameDelegate OnMatchSingleGame;

    // Each raises its hand-off when it is set.
    void matchGame(int userId) const {
        if (OnMatchGame) OnMatchGame(userId);
    }
    void loadGame(int gameId) const {
        if (OnLoadGame) OnLoadGame(gameId);
    }
    void openShop(const std::string& category) const {
        if (OnOpenShop) OnOpenShop(category);
    }
    void matchChipsGame(int betValue) const {
        if (OnMatchChipsGame) OnMatchChipsGame(betValue);
    }
    void matchSingleGame(int betValue, int goal) const {
        if (OnMatchSingleGame) OnMatchSingleGame(betValue, goal);
    }
};

// The phone lobby's base.
class NewGamePopupScript : public engine::Component, public ui::IPopup, public NewGameDelegates {
public:
    void close() { OnClose(); }
};

// The tablet lobby's base.
class NewGameScreen : public engine::Component, public ui::IPopup, public NewGameDelegates {
public:
    void close() { OnClose(); }
};

}  // namespace lobby
