#pragma once
// A run for the phone lobby tests: the lobby's shared run on a phone canvas of 750 by 1334, with
// a stand-in social network and the generic popups, and a "Canvas" with "GameField" and "Popups
// Layer". The lobby is made from its template under the popups layer and opened as the match
// screen opens it; its hand-offs and what it asks of the hub are recorded. Input goes through the
// real path: taps, drags and the back key in canvas units.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils_scene.h"
#include "engine/scroll_view.h"
#include "lobby/game_item_script.h"
#include "lobby/lobby_run.h"
#include "lobby/mobile_new_game_popup.h"
#include "ui/popups.h"

namespace phone_lobby_test {

using core::GameData;
using core::ReskinVersion;
using lobby_test::game;
using lobby_test::Games;
using Lobby = lobby::MobileNewGamePopupScript;

struct LobbyOptions {
    ReskinVersion edition = ReskinVersion::Blue;
    const char* locale = "en";
    bool chips = true;
    bool chipsGames = true;
};

class LobbyRun : public lobby_test::LobbyRun {
public:
    explicit LobbyRun(LobbyOptions options = {})
        : lobby_test::LobbyRun({.edition = options.edition,
                                .locale = options.locale,
                                .chips = options.chips,
                                .chipsGames = options.chipsGames,
                                .social = lobby_test::RunOptions::Social::StandIn,
                                .popups = true}) {
        lobby_test::setPlayer(12, 4500);
        addLayer("GameField");
        layer_ = &addLayer("Popups Layer");
    }

    Games& games() { return hub().gameList; }
    std::vector<std::string>& asked() { return hub().asked; }
    std::vector<std::string>& handOffs() { return handOffs_; }

    // The first opening as the match screen makes it: the lobby from its template under the
    // popups layer, Init, the main panel, the hand-offs and the redraw.
    Lobby& open() {
        engine::Node* made = core::QX::Utils::AddFromTemplate(
            layer_, app().content().templ("templates/lobby/new_game_popup_mobile.xml"),
            "New Game Popup Mobile");
        EXPECT_NE(made, nullptr);
        made->rect().stretch();
        lobby_ = made->get<Lobby>();
        lobby_->Init();
        lobby_->ActivatePanel(Lobby::NEW_GAME_PANEL_MAIN);
        lobby_->OnLoadGame = [this](int id) { handOffs_.push_back("load " + std::to_string(id)); };
        lobby_->OnMatchGame = [this](int id) {
            handOffs_.push_back("match " + std::to_string(id));
        };
        lobby_->UpdateUIElements();
        frames(1);
        return *lobby_;
    }
    Lobby& lobby() { return *lobby_; }

    engine::Node& node(const std::string& path) { return lobby_test::found(&lobby_->node(), path); }
    engine::Node& items() { return node("Main Panel/Main Section/Games List/Scroll Panel/Items"); }
    engine::Node& window() { return node("Main Panel/Main Section/Games List/Scroll Panel"); }
    engine::Node& buttons() {
        return node("Main Panel/Main Section/Games List/Scroll Panel/Items/Buttons Group");
    }
    engine::Node& spinner() {
        return node("Main Panel/Main Section/Games List/Scroll Panel/Items/Loading indicator");
    }

    // The row objects under the list, and the ids of the rows shown in display order.
    int rowObjects() {
        int count = 0;
        engine::Node& list = items();
        for (std::size_t i = 0; i < list.childCount(); ++i)
            if (list.child(i)->name().rfind("Game ", 0) == 0) ++count;
        return count;
    }
    std::vector<int> rowIds() {
        std::vector<int> ids;
        for (const auto& h : lobby_->rows())
            if (auto* item = h.get()) ids.push_back(item->data->id);
        return ids;
    }
    engine::Node* row(int id) { return items().childNamed("Game " + std::to_string(id)); }
    float listY() { return items().rect().anchoredPosition().y; }
    // How far the list is from being pulled past its end (negative: past it).
    float toEnd() { return items().rect().size().y - listY() - window().rect().size().y; }

    // A tap, and a frame for what it set off.
    void tap(const engine::Node& n) {
        lobby_test::LobbyRun::tap(n);
        frames(1);
    }
    // As the driver taps a row: scrolled into the window first.
    void tapRow(int id) {
        engine::Node* r = row(id);
        ASSERT_NE(r, nullptr) << id;
        window().get<engine::ScrollView>()->scrollIntoView(*r);
        frames(2);
        tap(*r);
    }
    // A finger on the list moved up by `dy` (the list follows it towards its end) in `steps`
    // frames; held still before it lets go, so that the list does not coast, unless `hold`.
    void drag(float dy, int steps = 20, bool hold = false) {
        const engine::Vec2 from = grip();
        lobby_test::LobbyRun::drag(from, {0, dy}, steps, true);
        if (hold) return;
        frames(6);
        lobby_test::LobbyRun::release({from.x, from.y + dy});
    }
    void release() { lobby_test::LobbyRun::release(grip()); }
    // Drags until the list stands at its end.
    void scrollToEnd() {
        for (int i = 0; i < 40 && toEnd() > 2; ++i) {
            drag(std::min(toEnd(), 1000.0f));
            seconds(0.5);
        }
    }
    // Pulls the list 400 units past its end and lets go; the page loads a second later.
    void pullPage() {
        scrollToEnd();
        drag(400);
        seconds(1.5);
    }

private:
    // Where a finger takes the list: in the middle, 60 below the window's top.
    engine::Vec2 grip() {
        const engine::Rect w = window().canvasRect();
        return {w.center().x, w.y + 60};
    }

    engine::Node* layer_ = nullptr;
    Lobby* lobby_ = nullptr;
    std::vector<std::string> handOffs_;
};

// `count` running games with ids 1 ... count.
inline Games manyGames(int count) {
    Games list;
    for (int id = 1; id <= count; ++id) list.push_back(game(id));
    return list;
}

}  // namespace phone_lobby_test
