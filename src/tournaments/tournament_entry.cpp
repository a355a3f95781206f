/*
 * Takes the price of the player's next tournament try and turns the server's answer into an opened
 * game or a refund. Enter locks the buttons, asks the panel for the price, takes it from the
 * profile at once and only then sends the request, so the answer handler carries the charged
 * amount along to undo it. The two queries, whether a game already runs and which balance pays,
 * decide the charge here and also how the info panel draws its buttons, so a change to either
 * affects both.
 */
#include "tournaments/tournament_entry.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/config.h"
#include "core/game.h"
#include "core/game_data.h"
#include "core/localization.h"
#include "core/profile.h"
#include "core/server_messenger.h"
#include "engine/log.h"
#include "tournaments/tournament_panel.h"
#include "ui/hub.h"
#include "ui/popups.h"

namespace tournaments {

namespace {

void setEnterEnabled(const TournamentEntry::Host& host, bool enabled) {
    // A panel can be gone by the time the answer arrives; its empty handle is skipped.
    for (const auto& panel : host.panels)
        if (panel) panel->setEnterEnabled(enabled);
}

// Takes `amount` from the balance the try is paid in (negative: gives it back).
void charge(bool chips, int amount) {
    core::Profile* profile = core::Profile::Instance();
    // Without a profile nothing is taken; balance() then reports 0, so Enter turns down a price
    // above 0 before it gets here.
    if (profile == nullptr || amount == 0) return;
    if (chips)
        profile->chips -= amount;
    else
        profile->AddPowerUp("bonus_roll", -amount);
}

std::int64_t balance(bool chips) {
    const core::Profile* profile = core::Profile::Instance();
    if (profile == nullptr) return 0;
    return chips ? profile->chips : profile->CountPowerUp("bonus_roll");
}

void send(std::string command, core::net::Parameters parameters,
          std::function<void(const engine::Json&)> onAnswer) {
    // Without a callback the request is fire and forget, as with "trackEvent" below. Without a
    // messenger nothing is sent and onAnswer never runs.
    auto* messenger = core::net::ServerMessenger::Instance();
    if (messenger == nullptr) return;
    auto rq = core::net::ServerRequest::make(std::move(command), std::move(parameters));
    if (onAnswer) {
        // Heard by the run: the answer still counts after the host has closed.
        rq->setCallback(*messenger,
                        [onAnswer = std::move(onAnswer)](const core::net::ServerRequestPtr& r) {
                            // A request that ended without a response hands over an empty object,
                            // so callers see missing fields instead of a null pointer. For a join
                            // that means no "gameId", which leads to the refund. It is static
                            // because onAnswer takes a reference.
                            static const engine::Json none = engine::Json::object();
                            onAnswer(r->response ? r->response->dict : none);
                        });
    }
    messenger->addRequest(rq);
}

void countersChanged(const TournamentEntry::Host& host) {
    if (host.countersChanged) host.countersChanged();
    if (ui::Hub* hub = ui::Hub::current()) hub->updateTopCounters();
}

}  // namespace

bool TournamentEntry::IsTournamentGameActive(const std::string& tournamentId) {
    ui::Hub* hub = ui::Hub::current();
    auto* games = hub == nullptr ? nullptr : hub->games();
    if (games == nullptr) return false;
    // The type, the tournament id and the running state must all match: a finished game of this
    // tournament or a running one of another does not count.
    return std::any_of(games->begin(), games->end(), [&](const auto& row) {
        return row != nullptr && row->type == core::GameData::GAME_TYPE_TORUNAMENT &&
               row->subType == tournamentId && row->state == core::GameData::STATE_RUNNING;
    });
}

bool TournamentEntry::PaysInChips(const std::string& tournamentId, const std::string& configId) {
    const auto same = [&](const std::optional<std::string>& id) {
        return id && *id == tournamentId;
    };
    // These two ids pay in chips whatever the configuration says, so they are tested before the
    // configuration is needed. An unset id matches nothing.
    if (same(core::Game::ShortChType()) || same(core::Game::DailyChType())) return true;
    const core::Config* config = core::Config::Instance();
    if (config == nullptr || configId.empty()) return false;
    return config->data.get("tournaments").get(configId).get("attempts").getInt("currency") == 1;
}

void TournamentEntry::Enter(TournamentPanelScript& panel, Host host) {
    if (!host.logLine.empty()) engine::logInfo("{}", host.logLine);
    // The buttons go off before anything else, so a second tap cannot start a second charge. Each
    // early return below has to switch them on again.
    setEnterEnabled(host, false);
    const std::map<std::string, int> price = panel.GetTournamentPrice();
    const auto free = price.find("free");
    const auto paid = price.find("paid");
    // No free try left and no paid price means that there is nothing to enter with.
    if ((free == price.end() || free->second <= 0) && paid == price.end()) {
        setEnterEnabled(host, true);
        return;
    }

    // The id, the currency and the end time are copied out of the panel, because the answer may
    // come after the panel is gone.
    const std::string tournamentId = panel.type();
    const bool chips = PaysInChips(tournamentId, panel.configId);
    int charged = 0;
    // A game of this tournament that runs is resumed: the server takes nothing for it.
    if (paid != price.end() && !IsTournamentGameActive(tournamentId)) {
        // A balance equal to the price is enough: 5 rolls pay a price of 5, 4 rolls lead to the
        // shop.
        if (balance(chips) < paid->second) {
            // The buttons work again: the player may come back from the shop and pay.
            setEnterEnabled(host, true);
            if (host.openShop) {
                host.openShop("bonus_rolls");
            } else if (ui::Hub* hub = ui::Hub::current()) {
                hub->showShop("bonus_rolls");
            }
            return;
        }
        // Stays 0 for a free try or a resumed game, so a refusal then has nothing to give back.
        charged = paid->second;
        charge(chips, charged);
        countersChanged(host);
    }

    if (!host.loadingName.empty()) ui::Popups::ShowLoading(host.loadingName);
    const std::string endTime = panel.ServerEndTimeStr();
    // The host moves into shared storage that the callback keeps alive until the answer; `host`
    // must not be used after this line.
    auto shared = std::make_shared<Host>(std::move(host));
    send("joinTournament", {{"tournamentId", tournamentId}},
         [shared, tournamentId, endTime, chips, charged](const engine::Json& answer) {
             if (!shared->loadingName.empty()) ui::Popups::HideLoading(shared->loadingName);
             setEnterEnabled(*shared, true);
             const engine::Json gameId = answer.get("gameId");
             if (gameId.absent() || gameId.isNull()) {
                 // Refused: what was taken for the try goes back, and the player is told.
                 if (charged != 0) {
                     // The currency chosen at the start is used again, so the refund reaches the
                     // balance that paid, even if the configuration has changed meanwhile.
                     charge(chips, -charged);
                     countersChanged(*shared);
                 }
                 ui::Popups::showInfoPopup(core::Loc::str("tournament_enterFailed_title", true),
                                           core::Loc::str("tournament_enterFailed_message"),
                                           std::nullopt, std::nullopt);
                 return;
             }
             // Reported only for an accepted join; "p2" is "0" when nothing was charged.
             send("trackEvent",
                  {{"eventName", "tournamentEnter"},
                   {"p1", tournamentId},
                   {"p2", std::to_string(charged)},
                   {"p3", endTime}},
                  {});
             if (shared->loadGame) shared->loadGame(gameId.asInt());
         });
}

}  // namespace tournaments
