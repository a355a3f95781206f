// GameField, new games: what the new-game button does (the first real game after the tutorial,
// the social sign-in prompt, the lobby), matching against a random opponent or a friend, the
// chips matchmaking with its waiting popup, polling and cancel, the single game against a goal,
// the tournaments button and two questions about the games list.
//
// The awaited chips game and its bet belong to the run (App::classState).

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/tournaments_screen.h"
#include "match/game_field.h"
#include "ui/popups.h"
#include "ui/sound_manager.h"

namespace match {
namespace {

// The sign-in prompt: at most this many times, at least a day apart.
constexpr int kFacebookAlertMaxShown = 3;
constexpr auto kFacebookAlertInterval = std::chrono::hours(24);
// This is the pause between passes of the polling loop, not a fixed request rate: a pass that
// finds a request still unanswered sends nothing.
constexpr float kChipsPollSecs = 1.0f;

// The awaited id doubles as a token. Answers to status and cancel requests carry the id they were
// sent for and take effect only while it still equals matchGameChipsId, so clearing or replacing
// the id disarms older answers.
struct MatchmakingState {
    int matchGameChipsId = 0;  // the chips game whose opponent is awaited; 0: none
    // Written when the request is sent but charged only in onChipsGameFound, so a wait that ends
    // in a confirmed cancel takes no chips from the local profile.
    int matchGameBet = 0;      // the bet of the last chips request
};

// Without a current App the state falls back to one object per thread, so callers can use the
// reference without a null check.
MatchmakingState& matchmaking() {
    engine::App* app = engine::App::current();
    if (app != nullptr) return app->classState<MatchmakingState>();
    thread_local MatchmakingState none;
    return none;
}

void reduceChips(int amount) {
    if (core::Profile* profile = core::Profile::Instance()) profile->ReduceChips(amount);
}

// A missing key gives 0, and so does text that does not start with a number, because from_chars
// leaves value untouched on failure instead of throwing. "2" gives 2, "2x" also gives 2, "x2"
// gives 0.
int optionInt(const std::map<std::string, std::string, std::less<>>& options,
              std::string_view key) {
    auto it = options.find(key);
    if (it == options.end()) return 0;
    int value = 0;
    std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    return value;
}

}  // namespace

void GameField::showInfo(const char* titleKey, const char* messageKey) {
    ui::Popups::showInfoPopup(core::Loc::str(titleKey, true), core::Loc::str(messageKey, true),
                              std::nullopt, std::nullopt);
}

// The callback holds a handle instead of the raw pointer, so a load that reports back after the
// field is gone does nothing.
void GameField::openGame(int id) {
    engine::Handle<GameField> self(this);
    LoadGame(
        id,
        [self](bool showLoadingIndicator) {
            if (self) self->OnLoadGame(showLoadingIndicator);
        },
        true);
}

// The location has to be the name the caller gave to ShowLoading: MatchGame passes "MatchGame" and
// StartSingleGame passes "not_set".
void GameField::showMatchRefused(std::string_view location) {
    ui::Popups::HideLoading(location);
    showInfo("info_matchError_title", "info_matchError_message");
}

// --- The new-game button.

void GameField::NewGameClick(bool automatic) {
    engine::logInfo("New Game Click: {}", automatic ? "True" : "False");
    HideTutorial();
    // The click sound belongs to a real press on a non-phone layout. Automatic calls, such as the
    // one after a cancelled wait, stay silent.
    if (!isPhone() && !automatic) ui::SoundManager::inst().playClick();
    onClickSomewhereInGameField();

    // A player who has the tutorial open and no real game yet skips both the sign-in prompt and
    // the lobby. Rows that are null, have an id below 1 or are tutorials do not count as real, so
    // a list with only the tutorial goes straight to matching.
    if (game != nullptr && game->isTutorial) {
        bool realGame = std::any_of(gamesList.begin(), gamesList.end(), [](const auto& row) {
            return row != nullptr && row->id >= 1 && !row->isTutorial;
        });
        if (!realGame) {
            // Zero means no chosen friend; MatchGame then leaves friendId out of the request.
            MatchGame(0);
            return;
        }
    }

    core::SocialPlatform* social = core::Platform::Social();
    // The size counts all rows of the list, tutorial included, so the prompt can first appear with
    // three rows. ShowFacebookAlert applies further limits and may go on without asking.
    if (social != nullptr && social->Type() == core::SocialPlatformType::FB &&
        !social->IsLoggedIn() && gamesList.size() >= 3) {
        engine::Handle<GameField> self(this);
        ShowFacebookAlert([self, automatic] {
            if (self) self->ShowNewGamePopup(automatic);
        });
        return;
    }
    ShowNewGamePopup(automatic);
}

// The prompt is a detour in front of the continuation. When a condition rules it out, the
// continuation runs at once, before this method returns; otherwise it runs after the popup,
// whether or not the player ends up signed in.
void GameField::ShowFacebookAlert(SimpleCallback continuation) {
    auto go = [continuation] {
        if (continuation) continuation();
    };
    core::SocialPlatform* social = core::Platform::Social();
    core::Profile* profile = core::Profile::Instance();
    core::Config* config = core::Config::Instance();
    if (social == nullptr || profile == nullptr || social->Type() != core::SocialPlatformType::FB ||
        social->IsLoggedIn() || (config != nullptr && config->DisableFacebook())) {
        go();
        return;
    }
    // The counter is the number of prompts already shown: 0, 1 and 2 still allow one, 3 goes
    // straight to the continuation.
    int shown = optionInt(profile->options, "facebookAlertCounter");
    if (shown >= kFacebookAlertMaxShown) {
        go();
        return;
    }
    if (auto it = profile->options.find("facebookAlertLastAsked"); it != profile->options.end()) {
        // A date that cannot be read counts as never asked.
        auto asked = core::QX::Utils::TryParseServerDate(it->second);
        // The stored date is in server time, so the server offset is subtracted before it is
        // compared with the local clock. With an offset of two hours, a prompt stored as 12:00
        // counts as 10:00 local and blocks the next one until 10:00 the following day.
        if (asked && core::QX::Utils::LocalNow() - (*asked - core::QX::Utils::serverTimeDiff()) <
                         kFacebookAlertInterval) {
            go();
            return;
        }
    }

    // Count and date are written before the popup opens, so a prompt the player dismisses uses up
    // one of the allowed showings too. The server is told separately by the increment message.
    profile->options["facebookAlertCounter"] = std::to_string(shown + 1);
    profile->options["facebookAlertLastAsked"] =
        core::QX::Utils::FormatServerDate(core::QX::Utils::ServerNow());
    send("facebookAlert", {{"action", "increment"}});

    engine::Handle<GameField> self(this);
    ui::Popups::ShowFacebookAlert(
        [self, go] {
            // Once the field is gone there is neither a sign-in nor a continuation.
            if (!self) return;
            self->send("facebookAlert", {{"action", "reset"}});
            core::SocialPlatform* network = core::Platform::Social();
            if (network == nullptr) {
                go();
                return;
            }
            network->Login([self, go](bool signedIn) {
                // Only a successful sign-in refreshes the names, while the continuation follows a
                // failed one as well. It is called outside the check of self, so it must guard its
                // own captures, as the one from NewGameClick does.
                if (signedIn && self) self->UpdateNames();
                go();
            });
        },
        go);
}

// --- Matching.

void GameField::MatchGame(int friendId) {
    core::net::Parameters parameters{{"powerups", "bonus_roll"}};
    if (friendId > 0) parameters.set("friendId", std::to_string(friendId));
    ui::Popups::ShowLoading("MatchGame");
    engine::Handle<GameField> self(this);
    send("matchGame", std::move(parameters), [self](const core::net::ServerResponse& answer) {
        if (!self) return;
        if (!answer.ok) {
            engine::logWarning("match game error {}", answer.responseStr);
            self->showMatchRefused("MatchGame");
            return;
        }
        std::string result = answer.dict.getText("result");
        engine::logInfo("match game ok, result = {}", result);
        // These results are tested before gameId, so a created game that already carries an id
        // still shows the waiting notice instead of being opened. Only other results fall through
        // to the id.
        if (result == "created" || result == "already_created") {
            ui::Popups::HideLoading("MatchGame");
            showInfo("info_waitOpponent_title", "info_waitOpponent_message");
        } else if (result == "user_already_invited") {
            ui::Popups::HideLoading("MatchGame");
            showInfo("info_inviteSent_title", "info_inviteSent_message");
        } else if (answer.dict.has("gameId")) {
            self->openGame(answer.dict.getInt("gameId"));
        } else {
            self->showMatchRefused("MatchGame");
        }
    });
}

// Starts a fresh chips request and ends in one of three ways: a game found at once, an id to poll
// for, or an error notice. onClose is called only when a game is found.
void GameField::MatchChipsGame(int bet, MatchChipsGameDelegate onClose) {
    matchmaking().matchGameBet = bet;
    // Drops the handler an earlier WaitForChipsGame may have left; otherwise cancelling this wait
    // would reopen the new-game flow.
    _onChipsWaitCancelled = nullptr;
    ShowWaiting();
    engine::Handle<GameField> self(this);
    send("matchGameChips", {{"bet", std::to_string(bet)}},
         [self, onClose = std::move(onClose)](const core::net::ServerResponse& answer) {
             if (!self) return;
             int id = answer.dict.getInt("gameId");
             // An opponent can be there immediately, and then polling is skipped. An answer of
             // "found" with id 57 opens game 57, another result with id 57 polls for it, and id 0
             // ends in the error notice.
             if (answer.ok && answer.dict.getText("result") == "found" && id >= 1) {
                 self->onChipsGameFound(id, onClose);
                 return;
             }
             if (id < 1) {
                 // No game to wait for: polling could never end.
                 engine::logWarning("GameField MatchChipsGame, no game to wait for: {}",
                                    answer.responseStr);
                 matchmaking().matchGameChipsId = 0;
                 ui::Popups::HideWaiting();
                 showInfo("info_matchError_title", "info_matchError_message");
                 return;
             }
             // The id has to be stored before polling starts, since StartPollingForChipsGame
             // returns at once when no game is awaited.
             matchmaking().matchGameChipsId = id;
             self->StartPollingForChipsGame(onClose);
         });
}

// Resumes the wait for a game whose id is already known, without sending a new match request. An
// id below 1 leaves state and popups untouched.
void GameField::WaitForChipsGame(int gameId) {
    if (gameId < 1) return;
    matchmaking().matchGameChipsId = gameId;
    // At start the loading overlay is still up; the waiting popup is what the player sees.
    ui::Popups::HideLoading("WaitForChipsGame");
    ShowWaiting();
    engine::Handle<GameField> self(this);
    // A confirmed cancel of a resumed wait leads back into the new-game flow, marked as automatic
    // so that it plays no click.
    _onChipsWaitCancelled = [self] {
        if (self) self->NewGameClick(true);
    };
    StartPollingForChipsGame({});
}

// Pressing cancel only starts the request; cancelChipsWait calls HideWaiting after the server has
// confirmed.
void GameField::ShowWaiting() {
    engine::Handle<GameField> self(this);
    ui::Popups::ShowWaiting(std::nullopt, [self] {
        if (self) self->cancelChipsWait();
    });
}

void GameField::cancelChipsWait() {
    int id = matchmaking().matchGameChipsId;
    if (id <= 0) return;
    engine::Handle<GameField> self(this);
    send("cancelMatchGame", {{"gameId", std::to_string(id)}},
         [self, id](const core::net::ServerResponse& answer) {
             if (!self) return;
             // A refused cancel leaves the wait as it is: the game may still be matched.
             if (!answer.ok) {
                 engine::logWarning("GameField cancelMatchGame error {}", answer.responseStr);
                 return;
             }
             // The server no longer holds the game as matching, so polling is left running and can
             // still pick it up once its state is running.
             if (answer.dict.getText("result") == "game_not_matching") return;
             // While the cancel was under way the wait may have ended or moved on. If game 57 was
             // cancelled but 58 is now awaited, this answer must not stop the wait for 58.
             if (matchmaking().matchGameChipsId != id) return;
             matchmaking().matchGameChipsId = 0;
             self->_matchGameChipsRoutine.stop();
             ui::Popups::HideWaiting();
             // The handler is taken out of the member before it is called, so it runs once and can
             // safely lead to a new wait that sets its own handler.
             if (auto next = std::exchange(self->_onChipsWaitCancelled, nullptr)) next();
         });
}

// Stopping the previous routine first keeps a single polling loop per field. The awaited id must
// already be set.
void GameField::StartPollingForChipsGame(MatchChipsGameDelegate onClose) {
    _matchGameChipsRoutine.stop();
    if (matchmaking().matchGameChipsId < 1) return;
    _matchGameChipsRoutine =
        engine::Scheduler::of(*this).start(*this, pollForChipsGame(this, std::move(onClose)));
}

// Both parameters are taken by value because the coroutine goes on after the caller has returned,
// when references could dangle. The handle is tested again after each pause, as the field may have
// gone in the meantime.
engine::Routine GameField::pollForChipsGame(engine::Handle<GameField> self,
                                            MatchChipsGameDelegate onClose) {
    // Shared between the loop and its request callbacks, because an answer can arrive after the
    // routine was stopped. Stopping does not clear the polling flag, so the id comparison is what
    // shuts out answers after a cancel.
    struct Poll {
        bool polling = true;
        bool waitingForResponse = false;
    };
    auto poll = std::make_shared<Poll>();
    while (poll->polling) {
        if (!self) co_return;
        // At most one status request of this loop is open at a time. If an answer takes 2.5
        // seconds, the passes at about 1 and 2 seconds send nothing and the next request goes out
        // at about 3.
        if (!poll->waitingForResponse) {
            int id = matchmaking().matchGameChipsId;
            if (id < 1) co_return;
            poll->waitingForResponse = true;
            self->send(
                "getGameStatus", {{"gameId", std::to_string(id)}},
                [self, poll, id, onClose](const core::net::ServerResponse& answer) {
                    // Cleared before any early return; otherwise a failed answer or a game that is
                    // not yet running would block all further requests instead of being retried on
                    // a later pass.
                    poll->waitingForResponse = false;
                    if (!self || !poll->polling) return;
                    // Only the game still awaited counts: a cancel or a newer request
                    // leaves this answer without effect.
                    if (matchmaking().matchGameChipsId != id || !answer.ok) return;
                    engine::Json info = answer.dict.get("gameInfo");
                    if (!info.isObject() || info.getInt("state") != core::Game::STATE_RUNNING)
                        return;
                    // Ends the loop at its next wake-up. onChipsGameFound does not stop the
                    // routine itself.
                    poll->polling = false;
                    self->onChipsGameFound(id, onClose);
                });
        }
        co_await engine::wait(kChipsPollSecs);
    }
}

// Common end of the immediate match and the polled one. Clearing the awaited id here makes later
// status or cancel answers for the same game ineffective, so the bet is not charged twice through
// them.
void GameField::onChipsGameFound(int id, const MatchChipsGameDelegate& onClose) {
    MatchmakingState& state = matchmaking();
    reduceChips(state.matchGameBet);
    state.matchGameChipsId = 0;
    _onChipsWaitCancelled = nullptr;
    if (gameField) gameField->setActive(true);
    // Comes after the charge, so the counters are refreshed from the reduced balance.
    UpdateTopCounters();
    // The caller's delegate runs before the waiting popup is hidden and the game is opened.
    // WaitForChipsGame passes an empty one, hence the test.
    if (onClose) onClose();
    ui::Popups::HideWaiting();
    openGame(id);
}

void GameField::StartSingleGame(int bet, int goal) {
    ui::Popups::ShowLoading("not_set");
    engine::Handle<GameField> self(this);
    send("startSingleChipsGame",
         {{"bet", std::to_string(bet)}, {"goalScore", std::to_string(goal)}},
         [self, bet](const core::net::ServerResponse& answer) {
             if (!self) return;
             std::string result = answer.dict.getText("result");
             if (answer.ok && (result == "created" || result == "already_created") &&
                 answer.dict.has("gameId")) {
                 // Only a newly created game costs the bet. With a bet of 100, "created" takes 100
                 // chips from the local profile, while "already_created" opens the existing game
                 // and takes nothing.
                 if (result == "created") reduceChips(bet);
                 self->openGame(answer.dict.getInt("gameId"));
                 return;
             }
             engine::logWarning("GameField StartSingleGame refused: {}", answer.responseStr);
             self->showMatchRefused("not_set");
         });
}

// --- Tournaments and questions about the list.

void GameField::OnTournamentsClick(const std::string& type) {
    if (isPhone()) {
        // The phone lobby's tournaments panel shows all four; the kind does not matter.
        ShowNewGamePopupMobile(lobby::MobileNewGamePopupScript::NEW_GAME_PANEL_TOURNAMENTS, false);
        return;
    }
    engine::Handle<GameField> self(this);
    lobby::TournamentsScreen::Show(
        tournamentsScreenTemplate, find("GameField"), type,
        [self](int gameId) {
            // The close hook runs before self is tested, so it is called even if the field is gone
            // by then. It may be empty.
            if (lobby::TournamentsScreen::OnClose) lobby::TournamentsScreen::OnClose();
            if (!self) return;
            self->UpdateTopCounters();
            self->openGame(gameId);
        },
        [self](const std::string& /*category*/) {
            if (lobby::TournamentsScreen::OnClose) lobby::TournamentsScreen::OnClose();
            if (!self) return;
            self->UpdateTopCounters();
            self->ShowShop("bonus_rolls");
        });
}

// Chooses the tournament kind from the open game: a subtype equal to the short or daily id gives
// "classic", anything else, including no open game, gives "chips". An id that is not set matches
// nothing.
void GameField::OnTournamentsBtnInGameClick() {
    bool classic = false;
    if (game != nullptr) {
        auto shortId = core::Game::ShortBrType();
        auto dailyId = core::Game::DailyBrType();
        classic = (shortId && game->subType == *shortId) || (dailyId && game->subType == *dailyId);
    }
    OnTournamentsClick(classic ? "classic" : "chips");
}

// Answers from the list of the current field, so without a field the result is false. The
// tournament id is compared with the row's subtype, and rows in other states than running do not
// count.
bool GameField::IsTournamentGameActive(const std::string& tournamentId) {
    GameField* field = getInstance();
    if (field == nullptr) return false;
    return std::any_of(field->gamesList.begin(), field->gamesList.end(), [&](const auto& row) {
        return row != nullptr && row->type == core::GameData::GAME_TYPE_TORUNAMENT &&
               row->subType == tournamentId && row->state == core::GameData::STATE_RUNNING;
    });
}

// Same rule as for tournaments, but any running single game is enough, whatever its subtype.
bool GameField::IsSingleGameActive() {
    GameField* field = getInstance();
    if (field == nullptr) return false;
    return std::any_of(field->gamesList.begin(), field->gamesList.end(), [](const auto& row) {
        return row != nullptr && row->type == core::GameData::GAME_TYPE_SINGLE &&
               row->state == core::GameData::STATE_RUNNING;
    });
}

}  // namespace match
