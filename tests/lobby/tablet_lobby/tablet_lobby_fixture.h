#pragma once
// A run for the tablet lobby tests: the lobby's shared run on the tablet canvas, with a stand-in
// social network, the generic popups and a "Canvas" with the match screen's "GameField", "New
// Game Layer" and "Popups Layer". The lobby is opened as the match screen opens it, with
// hand-offs that record what they receive. Input goes through the real path.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lobby/game_list_script.h"
#include "lobby/lobby_run.h"
#include "lobby/tablet_new_game_screen.h"

namespace tablet_lobby_test {

using core::GameData;
using Lobby = lobby::TabletNewGameScreen;
using Rows = lobby::GameListScript::GameList;

constexpr const char* kTemplate = "templates/lobby/new_game_screen_tablet.xml";

// What the lobby handed to the match screen.
struct Raised {
    std::vector<int> loaded;
    std::vector<int> matched;
    std::vector<int> chipsBets;
    std::vector<std::pair<int, int>> singles;
    std::vector<std::string> shops;
    int opened = 0;
    int closed = 0;
};

struct LobbyOptions {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    const char* locale = "en";
    bool chips = true;
    bool chipsGames = true;
    int bonusRolls = 12;
    std::int64_t chipsAmount = 4500;
};

class LobbyRun : public lobby_test::LobbyRun {
public:
    explicit LobbyRun(LobbyOptions options = {})
        : lobby_test::LobbyRun({.tablet = true,
                                .edition = options.edition,
                                .locale = options.locale,
                                .chips = options.chips,
                                .chipsGames = options.chipsGames,
                                .social = lobby_test::RunOptions::Social::StandIn,
                                .popups = true}) {
        lobby_test::setPlayer(options.bonusRolls, options.chipsAmount);
        addLayer("GameField");
        addLayer("New Game Layer");
        popups_ = &addLayer("Popups Layer");
        frames(1);
    }

    Rows& rows() { return hub().gameList; }
    engine::Node& popupsLayer() { return *popups_; }

    // Opens the lobby as the match screen does: Show, then the games list at once.
    Lobby* show() {
        Raised& r = raised;
        lobby::TabletNewGameScreen::Show(
            app().content().templ(kTemplate), [&r](int id) { r.loaded.push_back(id); },
            [&r](int id) { r.matched.push_back(id); },
            [&r](int bet) { r.chipsBets.push_back(bet); },
            [&r](int bet, int goal) { r.singles.emplace_back(bet, goal); },
            [&r](const std::string& category) { r.shops.push_back(category); },
            [&r] { ++r.opened; }, [&r] { ++r.closed; });
        Lobby::UpdateGamesList(rows());
        frames(1);
        return Lobby::current();
    }
    Lobby* lobby() { return Lobby::current(); }

    // The object at a path below the lobby ("Container/..."), or nullptr.
    engine::Node* at(const std::string& path) {
        Lobby* l = lobby();
        return l == nullptr ? nullptr : l->node().find(path);
    }
    engine::Node& node(const std::string& path) {
        Lobby* l = lobby();
        return lobby_test::found(l == nullptr ? nullptr : &l->node(), path);
    }
    std::string text(const std::string& path) { return lobby_test::textOf(at(path)); }
    bool shown(const std::string& path) { return lobby_test::isShown(at(path)); }

    using lobby_test::LobbyRun::tap;
    void tap(const std::string& path) { tap(node(path)); }

    Raised raised;

private:
    engine::Node* popups_ = nullptr;
};

// A row of `state` and `type` against a rival without a picture.
inline std::shared_ptr<GameData> row(int id, int state, int type = GameData::GAME_TYPE_STANDARD) {
    return lobby_test::game(id, state, type);
}

}  // namespace tablet_lobby_test
