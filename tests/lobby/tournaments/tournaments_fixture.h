#pragma once
// A run for the tests of the lobbies' tournament hosts: the lobby's shared run (phone, or the
// tablet's canvas) with the generic popups, the match screen's layers, a signed-in player with
// bonus rolls and chips, the four tournaments in the configuration, the device's clock in UTC
// and a game server played by the test: every request waits until the test answers it. Input
// goes through the real path.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "core/utils_scene.h"
#include "engine/button.h"
#include "engine/json.h"
#include "lobby/lobby_run.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/new_game_tournaments_panel.h"
#include "tournaments/tournament_panel.h"

namespace tournaments_host_test {

using lobby_test::game;
using tournaments::TournamentPanelScript;

// The server's ids of the four tournaments, as the configuration names them.
constexpr const char* kShortId = "br_short_2";
constexpr const char* kDailyId = "br_daily_2";
constexpr const char* kChipsShortId = "ch_short_1";
constexpr const char* kChipsDailyId = "ch_daily_1";
// The run starts at 2024-05-01 08:00:00 UTC.
constexpr const char* kNoon = "2024-05-01 12:00:00";
constexpr const char* kTomorrow = "2024-05-02 00:00:00";

// The configuration's "tournaments": one free try a short tournament, then 2, 3 and 5; chips
// tournaments pay 1000 chips.
inline engine::Json tournamentsConfig() {
    const char* text = R"({
      "ids": {"br_short": "br_short_2", "br_daily": "br_daily_2",
              "ch_short": "ch_short_1", "ch_daily": "ch_daily_1"},
      "br_short_2": {"locKey": "newGame_tournamentsTitle", "scoringType": "best",
                     "attempts": {"free": 1, "paidPrice": [2, 3, 5], "currency": 0}},
      "br_daily_2": {"locKey": "newGame_tournamentButton", "scoringType": "sum",
                     "attempts": {"free": 3, "paidPrice": [3], "currency": 0}},
      "ch_short_1": {"locKey": "newGame_chipsTournamentsButton", "scoringType": "best",
                     "attempts": {"free": 1, "paidPrice": [1000], "currency": 1}},
      "ch_daily_1": {"scoringType": "sum",
                     "attempts": {"free": 2, "paidPrice": [2000], "currency": 1}}
    })";
    return *engine::Json::parse(text);
}

// "getTournament" as the server answers it: the tournament's configuration, its end (empty:
// none) and the tries the player has used.
inline std::string tournamentAnswer(const std::string& configId, const std::string& endTime,
                                    int attempts = 0) {
    engine::Json a = engine::Json::object();
    a.set("ok", true);
    a.set("state", 0);
    a.set("configId", configId);
    if (!endTime.empty()) a.set("endTime", endTime);
    engine::Json user = engine::Json::object();
    user.set("rank", 4);
    user.set("score", 120);
    user.set("attempts", attempts);
    a.set("userInfo", user);
    return a.dump();
}

// One request as the server saw it.
struct Sent {
    engine::Transport::Id id = 0;
    std::string command;
    std::map<std::string, std::string> params;
    std::string param(const std::string& key) const {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    }
};

inline std::string urlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

inline Sent decode(engine::Transport::Id id, const std::string& url) {
    Sent s;
    s.id = id;
    const std::string query = url.substr(url.find('?') + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (eq != std::string::npos)
            s.params[urlDecode(pair.substr(0, eq))] = urlDecode(pair.substr(eq + 1));
        start = end + 1;
    }
    s.command = s.param("request");
    return s;
}

struct HostOptions {
    bool tablet = false;
    core::ReskinVersion edition = core::ReskinVersion::Blue;
    bool chips = true;
    int bonusRolls = 12;
    std::int64_t chipsAmount = 4500;
};

class HostRun : public lobby_test::LobbyRun {
public:
    explicit HostRun(HostOptions options = {}) : lobby_test::LobbyRun(runOptions(options)) {
        lobby_test::setPlayer(options.bonusRolls, options.chipsAmount);
        core::Config::SetServerBaseUrl("http://server.test");
        engine::Json& config = core::Config::Instance()->data;
        if (!config.isObject()) config = engine::Json::object();
        config.set("tournaments", tournamentsConfig());
        core::Profile::Instance()->id = 77;
        core::net::ServerMessenger::Instance()->setSessionToken("S1");
        addLayer("GameField");
        addLayer("New Game Layer");
        popups_ = &addLayer("Popups Layer");
        world().addRoot("Topmost Layer")->rect().stretch();
        world().addRoot("Loading Layer")->rect().stretch();
        frames(1);
    }

    engine::Node& popupsLayer() { return *popups_; }
    int bonusRolls() { return core::Profile::Instance()->CountPowerUp("bonus_roll"); }
    std::int64_t chips() { return core::Profile::Instance()->chips; }

    // Every request sent so far of `command`, oldest first.
    std::vector<Sent> sent(const std::string& command) {
        std::vector<Sent> out;
        for (const std::string& url : transport().urls)
            if (Sent s = decode(0, url); s.command == command) out.push_back(s);
        return out;
    }
    // The requests of `command` that wait for an answer.
    std::vector<Sent> held(const std::string& command) {
        std::vector<Sent> out;
        for (const auto& [id, request] : transport().submitted)
            if (Sent s = decode(id, request.url); s.command == command) out.push_back(s);
        return out;
    }
    // Frames enough for the request queue to send what it holds and hand back what came. The
    // leaderboards the panels ask for on their own come back empty.
    void settle() { wait(0.5); }
    // Time passing, in steps of 0.1 s, with the leaderboards answered.
    void wait(double secs) {
        for (int i = 0; i < static_cast<int>(secs * 10 + 0.5); ++i) {
            seconds(0.1);
            for (const Sent& s : held("getTournamentTable")) reply(s.id, R"({"ok":true})");
        }
    }
    // Answers the oldest held request of `command` (and, with `param`, that parameter's
    // value), then lets the answer arrive.
    void answer(const std::string& command, const std::string& body,
                const std::string& tournamentId = {}) {
        settle();
        bool found = false;
        for (const Sent& s : held(command)) {
            if (!tournamentId.empty() && s.param("tournamentId") != tournamentId) continue;
            reply(s.id, body);
            found = true;
            break;
        }
        EXPECT_TRUE(found) << "no " << command << " " << tournamentId << " held";
        settle();
    }
    // Answers "getTournament" for each id in turn, as a load chain asks for them.
    void answerTournaments(const std::vector<std::pair<std::string, std::string>>& answers) {
        for (const auto& [id, body] : answers) answer("getTournament", body, id);
    }

    // The phone lobby as the match screen opens it, its hand-offs recorded in `handOffs`.
    lobby::MobileNewGamePopupScript& openPhoneLobby() {
        engine::Node* made = core::QX::Utils::AddFromTemplate(
            popups_, app().content().templ("templates/lobby/new_game_popup_mobile.xml"),
            "New Game Popup Mobile");
        EXPECT_NE(made, nullptr);
        made->rect().stretch();
        phoneLobby_ = made->get<lobby::MobileNewGamePopupScript>();
        phoneLobby_->Init();
        phoneLobby_->ActivatePanel(lobby::MobileNewGamePopupScript::NEW_GAME_PANEL_MAIN);
        phoneLobby_->OnLoadGame = [this](int id) {
            handOffs.push_back("load " + std::to_string(id));
        };
        phoneLobby_->OnOpenShop = [this](const std::string& c) { handOffs.push_back("shop " + c); };
        frames(1);
        return *phoneLobby_;
    }
    lobby::MobileNewGamePopupScript& phoneLobby() { return *phoneLobby_; }
    engine::Node& phoneNode(const std::string& path) {
        return lobby_test::found(&phoneLobby_->node(), path);
    }
    lobby::NewGameTournamentsPanel& phonePanel() {
        auto* p = phoneNode("Tournaments Panel").get<lobby::NewGameTournamentsPanel>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // The hand-offs raised: "load <game id>", "shop <category>".
    std::vector<std::string> handOffs;

    // A tap through the input path, and a frame for what it set off.
    void tapNode(const engine::Node& n) {
        tap(n);
        frames(1);
    }
    // The first button below `root` whose object is called `name`, or nullptr.
    static engine::Node* buttonNamed(engine::Node& root, const std::string& name) {
        std::vector<engine::Button*> buttons;
        root.collect(buttons);
        for (engine::Button* b : buttons)
            if (b->node().name() == name && b->node().activeInHierarchy()) return &b->node();
        return nullptr;
    }

private:
    void reply(engine::Transport::Id id, const std::string& body) {
        engine::Response r;
        r.ok = true;
        r.status = 200;
        r.body = body;
        transport().answers.push_back({id, std::move(r)});
        transport().submitted.erase(id);
    }

    static lobby_test::RunOptions runOptions(const HostOptions& options) {
        // Server times read as UTC.
        setenv("TZ", "UTC", 1);
        tzset();
        lobby_test::RunOptions o;
        o.tablet = options.tablet;
        o.edition = options.edition;
        o.chips = options.chips;
        o.popups = true;
        o.holdRequests = true;
        return o;
    }

    engine::Node* popups_ = nullptr;
    lobby::MobileNewGamePopupScript* phoneLobby_ = nullptr;
};

}  // namespace tournaments_host_test
