#pragma once
// A run for the games-list row tests: the lobby's shared run with a transport that answers only
// when the test says so, the build's content plus two VIP frame pictures, the English texts and
// a shop with VIP items. Rows are made from the lobby's row template under a "Games List" root.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/image_manager.h"
#include "engine/image.h"
#include "lobby/game_item_script.h"
#include "lobby/lobby_run.h"

namespace row_test {

// The build's content with the frame pictures "vip_gold" and "vip_gold_mobile_ng" added; made
// once, removed when the program ends.
class RowContent {
public:
    RowContent() {
        namespace fs = std::filesystem;
        dir_ = testing_support::makeTempDir("vantor-row-content");
        fs::copy(fs::path(VANTOR_TEST_CONTENT_DIR), dir_, fs::copy_options::recursive);
        for (const char* name : {"vip_gold.svg", "vip_gold_mobile_ng.svg"})
            fs::copy_file(dir_ / "sprites" / "ring.svg", dir_ / "sprites" / name);
        // The row's texts, so that each reads as itself.
        std::ofstream(dir_ / "common" / "localization" / "localization_en", std::ios::app)
            << "\ngameList_yourMove,Your move\ngameList_theirMove,Their move\n"
               "gameList_won,Won\ngameList_lost,Lost\ngameList_draw,Draw\n"
               "gameList_matching,Matching\ngameList_invitation,Invitation\n"
               "gameList_rejected,Rejected\ngameList_inviteSuggest,Invite\n"
               "gameList_someError,Error\ngameList_randomOpponent,Random opponent\n"
               "gameList_startNewGame,New game\ngameList_startChips,Chips game\n"
               "gameList_startTournament,Tournament\ngameList_startSingle,Solo game\n"
               "tournament,Tournament\nfinished,Finished\ntime_hms,{0}:{1:00}:{2:00}\n";
    }
    ~RowContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

inline const std::filesystem::path& rowContent() {
    static RowContent content;
    return content.path();
}

struct RowOptions {
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    bool tablet = false;
};

class RowRun : public lobby_test::LobbyRun {
public:
    explicit RowRun(RowOptions options = {})
        : lobby_test::LobbyRun({.tablet = options.tablet,
                                .tabletCanvas = false,
                                .edition = options.edition,
                                .holdRequests = true,
                                .canvas = false,
                                .contentDir = rowContent()}) {
        core::Config::Instance()->shop = {
            *engine::Json::parse(R"({"id":"vip_1","avatar_frame":"vip_gold"})"),
            *engine::Json::parse(R"({"id":"vip_2","avatar_frame":""})"),
            *engine::Json::parse(R"({"id":"vip_3","avatar_frame":"no_such_frame"})")};
        list_ = world().addRoot("Games List");
        list_->rect().stretch();
        core::ImageManager::Instance();
        frames(1);  // the picture queue starts on its first frame
    }

    engine::Node& list() { return *list_; }

    // A row object from the lobby's template under the list, set up with `row`.
    lobby::GameItemScript& item(const core::GameData& row, bool inLobby = false,
                                const char* name = "Game Item") {
        auto tree = app().content().templ("templates/lobby/game_item.xml").instantiate();
        tree->setName(name);
        engine::Node* node = list_->addChild(std::move(tree));
        auto* script = node->get<lobby::GameItemScript>();
        script->Init(inLobby, row);
        return *script;
    }
    static engine::Text& text(lobby::GameItemScript& item, const char* path) {
        return *item.node().find(path)->get<engine::Text>();
    }
    static engine::Image& image(lobby::GameItemScript& item, const char* path) {
        return *item.node().find(path)->get<engine::Image>();
    }

private:
    engine::Node* list_ = nullptr;
};

// A row of `type` and `state` against "Marta", with a picture address.
inline core::GameData row(int type, int state, int id = 7) {
    core::GameData r;
    r.id = id;
    r.type = type;
    r.state = state;
    r.playerName = "Marta";
    r.avatarUrl = "https://pics.test/marta.png";
    r.isYourMove = true;
    return r;
}

}  // namespace row_test
