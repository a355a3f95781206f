// GameField, the games list and friend suggestions: fetching the player's games, the rivals'
// head-to-head records, the suggestion rows mixed into the list, the periodic refreshes of the
// whole list and of the statuses of the first rows, the choice of the game that opens after
// sign-in, and the taps on the strip's rows.
//
// The rival records and the invitation times belong to the run (App::classState), so a second
// run in the same process starts with none.

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/config.h"
#include "core/game_ids.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "lobby/game_list_script.h"
#include "lobby/list_row_tap.h"
#include "lobby/tablet_new_game_screen.h"
#include "match/game_field.h"

namespace match {
namespace {

// Suggestion rows are added until this many rows ask for the player's attention.
constexpr int kAttentionRows = 3;
// The status refresh looks at this many rows from the top of the list.
constexpr std::size_t kStatusRows = 7;
// An invitation keeps its friend out of the suggestions for a day less one second.
constexpr std::int64_t kInviteQuietSecs = 86399;
// A tablet with no start-new row and at most this many rows gets one anyway.
constexpr std::size_t kTabletShortList = 5;

// gamesCount is keyed by the rival's player id written as decimal text. inviteTimeList holds one
// entry per invited friend, and a repeated invitation updates its time.
struct GamesState {
    std::map<std::string, core::RivalInfo> gamesCount;
    std::vector<core::Friend> inviteTimeList;
};

// Returns a reference into the state itself, so changes made through it last for the run.
GamesState& gamesState() {
    engine::App* app = engine::App::current();
    if (app != nullptr) return app->classState<GamesState>();
    // Outside a run (no caller in the client) the state is this thread's own.
    thread_local GamesState none;
    return none;
}

// Without an app there is no random source and the lower bound is returned.
int randomRange(int lo, int hi) {
    engine::App* app = engine::App::current();
    return app == nullptr ? lo : app->random().range(lo, hi);
}

// 0 stands for no profile; real player ids start at 1.
int profileId() {
    core::Profile* profile = core::Profile::Instance();
    return profile == nullptr ? 0 : profile->id;
}

// The first characters of an invitation token, enough to tell two apart in the log.
std::string maskToken(const std::string& token) {
    if (token.empty()) return {};
    return token.substr(0, std::min<std::size_t>(token.size(), 4)) + "***";
}

// Takes the list by value, so the caller's list is not cut. A shorter list comes back whole.
std::vector<core::Friend> firstOf(std::vector<core::Friend> list, std::size_t n) {
    if (list.size() > n) list.resize(n);
    return list;
}

}  // namespace

// The live map, not a copy: CountGames clears and refills it, so references to its entries must
// not be kept across a list refresh.
std::map<std::string, core::RivalInfo>& GameField::GamesCount() {
    return gamesState().gamesCount;
}

// --- Fetching and cleaning the list.

void GameField::GetGamesList(GetGamesListCallback callback) {
    requestGamesList(std::move(callback), true);
}

// startUp changes only the handling of a failed request. On success the callback gets the raw
// "games" value, which PrepareGamesList turns into rows.
void GameField::requestGamesList(GetGamesListCallback callback, bool startUp) {
    engine::Handle<GameField> self(this);
    send("getGameList", {}, [self, callback, startUp](const core::net::ServerResponse& answer) {
        if (!self) return;
        if (!answer.ok) {
            engine::logWarning("getGameList error {}", answer.responseStr);
            // Without a list the start-up cannot open a game: the overlay goes and the
            // network alert offers to run the chain again.
            if (startUp) self->failStartUp("getGameList");
            return;
        }
        if (callback) callback(answer.dict.get("games"));
    });
}

// The start-up path. Drawing the list and choosing the game to open both wait until the
// suggestions are mixed in, since the friends may be answered later.
void GameField::OnGetGames(const engine::Json& games) {
    engine::log().info("GameField OnGetGames");
    engine::Handle<GameField> self(this);
    PrepareGamesList(games, [self] {
        if (!self) return;
        self->UpdateGamesList();
        self->FindAndLoadActiveGame(self->gamesList);
    });
}

// The order matters: the records are counted from the full new list, and the clean-up then drops
// rows and consults those records when it filters the suggestions.
void GameField::PrepareGamesList(const engine::Json& games, SimpleCallback callback) {
    gamesList = core::GameData::ReadList(games);
    CountGames();
    CleanUpGamesList(std::move(callback));
}

void GameField::CountGames() {
    auto& counts = GamesCount();
    counts.clear();
    for (const auto& row : gamesList) {
        if (row == nullptr || row->isTutorial) continue;
        // Tournaments and single games say nothing about a particular rival, so they stay out of
        // the head-to-head records.
        if (row->type == core::GameData::GAME_TYPE_TORUNAMENT ||
            row->type == core::GameData::GAME_TYPE_SINGLE)
            continue;
        // Tests a range of states, and so relies on the numeric order of the state constants.
        if (row->state < core::GameData::STATE_OVER ||
            row->state > core::GameData::STATE_INVITATION_EXPIRED)
            continue;
        // The first row for a rival creates the record with its name and picture; later rows only
        // add to it. Two wins and a loss against player 42 leave "42" with win 2, lose 1, games 3.
        core::RivalInfo& rival = counts
                                     .try_emplace(std::to_string(row->playerId), row->playerId,
                                                  row->playerName, row->avatarUrl)
                                     .first->second;
        if (row->result == core::GameData::RESULT_WIN) ++rival.win;
        if (row->result == core::GameData::RESULT_LOSE) ++rival.lose;
        // Only invitations we sent count as rejected or expired; one we turned down ourselves must
        // not keep the rival out of the suggestions.
        if (row->state == core::GameData::STATE_INVITATION_REJECTED && row->isOurInvitation)
            ++rival.invitesRejected;
        if (row->state == core::GameData::STATE_INVITATION_EXPIRED && row->isOurInvitation)
            ++rival.invitesExpired;
        if (row->state == core::GameData::STATE_INVITATION) ++rival.invites;
        // Counts each row that got this far, invitations included, so it can be larger than win
        // plus lose.
        ++rival.games;
    }
}

// Builds the new list aside and replaces gamesList only when the friends have answered. Until then
// the old rows stay in use.
void GameField::CleanUpGamesList(SimpleCallback callback) {
    engine::log().info("CleanUpGamesList");
    GameList newList;
    int activeCount = 0;
    for (const auto& row : gamesList) {
        if (row == nullptr) continue;
        if (row->state == core::GameData::STATE_INVITATION ||
            (row->state == core::GameData::STATE_RUNNING && row->isYourMove))
            ++activeCount;
        if (row->state == core::GameData::STATE_OVER && row->isTutorial) continue;
        // Suggestions from an earlier pass carry negative ids. Dropping them here keeps them from
        // piling up each time the list is cleaned.
        if (row->id <= 0) continue;
        newList.push_back(row);
    }

    engine::Handle<GameField> self(this);
    GetFriendsSuggestions([self, newList = std::move(newList), activeCount,
                           callback =
                               std::move(callback)](std::vector<core::Friend> friends) mutable {
        if (!self) return;
        int type = core::Config::IsChipsGamesEnabled() ? randomRange(0, 3) : randomRange(0, 1);
        // Suggestions are numbered -1, -2, -3 downwards, so they cannot clash with a real game.
        int nextId = -1;
        bool startNewAdded = false;
        std::size_t nextFriend = 0;
        // One pass for each row missing from the three. With one row already wanting attention
        // there are two passes, ids -1 and -2. A pass that finds no friend left adds nothing but
        // still counts, so the loop ends.
        for (; activeCount < kAttentionRows; ++activeCount, --nextId) {
            // A random draw decides whether this pass adds the start-new row; once it is in, the
            // remaining passes go to friends.
            if (!startNewAdded && randomRange(0, 1) == 0) {
                newList.push_back(std::make_shared<core::GameData>(
                    core::GameData::CreateStartNewGame(nextId, type)));
                startNewAdded = true;
                continue;
            }
            if (nextFriend < friends.size()) {
                newList.push_back(std::make_shared<core::GameData>(
                    core::GameData::CreateInviteSuggest(friends[nextFriend++], nextId)));
            }
        }
        // nextId has already moved past the ids used in the loop, so this row gets one of its own.
        if (!self->isPhone() && !startNewAdded && newList.size() <= kTabletShortList) {
            newList.push_back(
                std::make_shared<core::GameData>(core::GameData::CreateStartNewGame(nextId, type)));
        }
        core::GameData::Sort(newList);
        self->gamesList = std::move(newList);
        if (callback) callback();
    });
}

// Draws fresh suggestions around the games already held, without asking the server for the games
// again.
void GameField::RegenerateSuggestions() {
    engine::log().info("GameField RegenerateSuggestions");
    engine::Handle<GameField> self(this);
    CleanUpGamesList([self] {
        if (self) self->UpdateGamesList();
    });
}

// --- Refreshes.

void GameField::RefreshGames() {
    // Stopped while the request is under way, so the timer cannot send a second one before this
    // answer is handled.
    fullUpdateTimer.stop();
    engine::Handle<GameField> self(this);
    requestGamesList(
        [self](const engine::Json& games) {
            if (!self) return;
            self->PrepareGamesList(games, {});
            self->UpdateGamesList();
            if (self->game != nullptr) {
                for (const auto& row : self->gamesList) {
                    if (row == nullptr || row->id != self->game->id) continue;
                    // The open game is loaded again when the list is ahead of it: the turn has
                    // come to us, or the state differs.
                    if ((row->isYourMove && !self->game->isOurMove()) ||
                        row->state != self->game->state) {
                        self->UpdateGame();
                        break;
                    }
                }
            }
            self->fullUpdateTimer.restart();
        },
        false);
}

// Asks for the statuses only, lighter than a full list, and writes them into the existing rows.
void GameField::RefreshActiveGames() {
    if (game != nullptr && game->isTutorial) return;
    std::string ids;
    // The limit counts positions, not matches. Finished games and suggestions among the first
    // seven rows use up places without being asked about.
    for (std::size_t i = 0; i < gamesList.size() && i < kStatusRows; ++i) {
        const auto& row = gamesList[i];
        if (row == nullptr) continue;
        if (row->state != core::GameData::STATE_RUNNING &&
            row->state != core::GameData::STATE_INVITATION)
            continue;
        ids += (ids.empty() ? "" : ",") + std::to_string(row->id);
    }
    // With nothing to ask about, the timer is left as it is.
    if (ids.empty()) return;

    activeUpdateTimer.stop();
    engine::Handle<GameField> self(this);
    send("getGameStatusList", {{"gameIdList", ids}},
         [self](const core::net::ServerResponse& answer) {
             if (!self) return;
             engine::Json list = answer.dict.get("gameInfoList");
             if (answer.ok && list.isArray()) {
                 int me = profileId();
                 for (const engine::Json& entry : list.items()) {
                     int id = entry.getInt("id");
                     int state = entry.getInt("state");
                     bool ourTurn = entry.getInt("nextTurn") == me;
                     // A date that cannot be parsed leaves this at its default, which is then
                     // stored in the row; the rest of the entry is still applied.
                     core::DateTimeNullable lastMove;
                     try {
                         lastMove =
                             core::QX::Utils::ParseDateFromJson(entry.get("lastMoveTime"), true);
                     } catch (const core::QX::Utils::DateFormatError& e) {
                         engine::logWarning("GameField RefreshActiveGames, game {}: {}", id,
                                            e.what());
                     }
                     // No winner (absent, null or 0) is a draw.
                     engine::Json winner = entry.get("winnerId");
                     int winnerId = core::QX::Utils::isJSONValueNull(winner) ? 0 : winner.asInt();
                     // Worked out for each entry, but stored below only when the game has just
                     // ended.
                     int result = winnerId == 0    ? core::GameData::RESULT_SAME
                                  : winnerId == me ? core::GameData::RESULT_WIN
                                                   : core::GameData::RESULT_LOSE;
                     for (const auto& row : self->gamesList) {
                         if (row == nullptr || row->id != id) continue;
                         // Has to be compared before the next line overwrites the old state.
                         bool changed = row->state != state;
                         row->state = state;
                         row->isYourMove = ourTurn;
                         row->lastMoveTime = lastMove;
                         // Only the step into STATE_OVER sets the result, so a game that was
                         // already over keeps its own. The game on screen is not marked, because
                         // its player is looking at it.
                         if (changed && state == core::GameData::STATE_OVER) {
                             row->result = result;
                             if (!self->isShowing(id)) row->needShowGameResult = true;
                         }
                     }
                     // Unlike RefreshGames, this reloads on a turn change in either direction.
                     // isShowing comes first, so the open game is compared only with its own
                     // entry.
                     if (self->isShowing(id) &&
                         (state != self->game->state || ourTurn != self->game->isOurMove()))
                         self->UpdateGame();
                 }
                 // The new statuses are drawn at once; the regeneration draws the list again when
                 // the friends have answered.
                 self->UpdateGamesList();
                 self->RegenerateSuggestions();
             }
             // Runs after a failed answer too, so one error does not end the periodic refresh.
             self->activeUpdateTimer.restart();
         });
}

// Brings the rows in line with a game just loaded. It does not redraw; the caller does that if
// needed.
void GameField::UpdateGameDataInList(const core::Game& loaded) {
    for (const auto& row : gamesList)
        if (row != nullptr && row->id == loaded.id) row->updateFromGame(loaded);
}

// --- The views.

lobby::GameListScript* GameField::gamesStrip() const {
    engine::Node* node = find(core::GameName::GAMES_LIST);
    return node == nullptr ? nullptr : node->get<lobby::GameListScript>();
}

// The strip is refreshed only while the game field is active, but the vertical list and the tablet
// screen are refreshed regardless.
void GameField::UpdateGamesList() {
    engine::log().info("GameField UpdateGamesList");
    if (gameField && gameField->activeSelf()) {
        if (lobby::GameListScript* strip = gamesStrip()) {
            // Set before the update, so the rows are rebuilt with the current game as the selected
            // one.
            strip->selectedGameId = gameId;
            strip->updateGameList(gamesList);
        }
    }
    updateVerticalGameList();
    lobby::TabletNewGameScreen::UpdateGamesList(gamesList);
}

// Leaves a fixed strip and the tablet scene alone. The deeper variant is for an invitation the
// rival sent and for a finished tournament.
void GameField::UpdateGameListVisible() {
    lobby::GameListScript* strip = gamesStrip();
    if (strip == nullptr || strip->isFixed) return;
    if (core::Main::activeScene() == core::Main::TABLET_SCENE) return;
    bool deeper =
        game != nullptr &&
        ((game->state == core::Game::STATE_INVITATION && !game->isOurInvitation) ||
         (game->type == core::Game::GAME_TYPE_TORUNAMENT && game->state == core::Game::STATE_OVER));
    strip->showHideAnimated(false, deeper);
}

// --- The game that opens after sign-in.

void GameField::FindAndLoadActiveGame(GameList games) {
    GameList matchingChips, runningChips, ourMove, theirMove, pendingResult, rest;
    for (const auto& row : games) {
        if (row == nullptr || row->id <= 0) continue;
        bool chips = row->type == core::GameData::GAME_TYPE_CHIPS;
        if (row->state == core::GameData::STATE_MATCHING && chips)
            matchingChips.push_back(row);
        else if (row->state == core::GameData::STATE_RUNNING && chips)
            runningChips.push_back(row);
        else if (row->state == core::GameData::STATE_RUNNING)
            (row->isYourMove ? ourMove : theirMove).push_back(row);
        else if (row->state == core::GameData::STATE_OVER && row->needShowGameResult)
            pendingResult.push_back(row);
        else
            rest.push_back(row);
    }
    // Each group is put in the list's own order, so front() below is the row that would stand
    // highest.
    for (GameList* bucket : {&games, &matchingChips, &runningChips, &ourMove, &theirMove, &rest})
        core::GameData::Sort(*bucket);

    // Chips games come first: a running one opens even when a standard game is waiting for our
    // move. Among the others, our turn goes before the rival's.
    if (!matchingChips.empty()) {
        WaitForChipsGame(matchingChips.front()->id);
    } else if (!runningChips.empty()) {
        openGame(runningChips.front()->id);
    } else if (!ourMove.empty()) {
        openGame(ourMove.front()->id);
    } else if (!theirMove.empty()) {
        openGame(theirMove.front()->id);
    } else if (!rest.empty() && std::any_of(games.begin(), games.end(), [](const auto& row) {
                   return row != nullptr && !row->isTutorial;
               })) {
        NewGameClick(true);
    } else {
        // No player is named here: 0 takes the place of the id that OnGameSelect passes for a
        // chosen friend.
        MatchGame(0);
    }
}

// Invitations are not counted, unlike in the clean-up's own count of rows wanting attention.
int GameField::getActiveGameCount() const {
    return static_cast<int>(std::count_if(gamesList.begin(), gamesList.end(), [](const auto& row) {
        return row != nullptr && row->state == core::GameData::STATE_RUNNING && row->isYourMove;
    }));
}

// --- Friend suggestions.

void GameField::GetFriendsSuggestions(FriendsSuggestionsDelegate callback) {
    core::SocialPlatform* social = core::Platform::Social();
    // The clean-up waits for exactly one answer: without a network it gets an empty one now.
    if (social == nullptr) {
        if (callback) callback({});
        return;
    }
    engine::Handle<GameField> self(this);
    social->GetFriends([self, callback](const engine::Json& list) {
        if (!self || !callback) return;
        std::vector<core::Friend> friends;
        // An answer that is not a list is treated as no friends, so the callback still runs and
        // past rivals can still be suggested.
        for (const engine::Json& node : list.isArray() ? list.items() : std::vector<engine::Json>{})
            friends.push_back(core::Friend::FromJson(node));
        // Filtering before the draw keeps friends who cannot be invited from using up the few
        // places.
        removeFriendsByRecentInvites(friends);

        std::vector<core::Friend> players, socialOnly;
        // Friends with an id of 1 or more are players of the game; the others are known only
        // through the social network and get a separate quota.
        for (auto& f : friends) (f.id >= 1 ? players : socialOnly).push_back(std::move(f));
        std::vector<core::Friend> candidates = firstOf(core::QX::Utils::Shuffle(players), 3);
        for (auto& f : firstOf(core::QX::Utils::Shuffle(socialOnly), 5))
            candidates.push_back(std::move(f));

        int me = profileId();
        for (const auto& [key, rival] : GamesCount()) {
            int id = 0;
            std::from_chars(key.data(), key.data() + key.size(), id);
            // A key that does not parse leaves id at 0 and is skipped here. A single game is not
            // enough to suggest a rival.
            if (id < 1 || rival.games < 2 || id == me) continue;
            bool known = std::any_of(candidates.begin(), candidates.end(),
                                     [id](const core::Friend& f) { return f.id == id; });
            if (!known) candidates.push_back(rival.ToFriend());
        }
        // Needed a second time because the rivals joined after the first pass, and one of them may
        // have an open invitation.
        removeFriendsByRecentInvites(candidates);
        // Three players, five social friends and four rivals would make twelve candidates, of
        // which three random ones are returned.
        callback(firstOf(core::QX::Utils::Shuffle(candidates), 3));
    });
}

// One matching identifier is enough; zero ids and empty texts never match, so two entries lacking
// a token are not taken for the same friend. The pointer goes into a vector and is good only until
// an entry is added.
core::Friend* GameField::findFriendInInviteTimeListByIds(int userId, const std::string& socialId,
                                                         const std::string& token) {
    for (auto& entry : gamesState().inviteTimeList) {
        if (userId > 0 && entry.id > 0 && entry.id == userId) return &entry;
        if (!socialId.empty() && entry.socialId == socialId) return &entry;
        if (!token.empty() && entry.token == token) return &entry;
    }
    return nullptr;
}

// Starts the quiet period again for a friend already listed, whose stored identifiers stay as they
// were.
void GameField::updateInviteTime(int playerId, const std::string& socialId,
                                 const std::string& token) {
    core::Friend* entry = findFriendInInviteTimeListByIds(playerId, socialId, token);
    if (entry == nullptr) {
        core::Friend invited;
        invited.id = playerId;
        invited.socialId = socialId;
        invited.token = token;
        entry = &gamesState().inviteTimeList.emplace_back(std::move(invited));
    }
    entry->lastInviteTimeSecs = core::QX::Utils::nowSecs();
}

void GameField::removeFriendsByRecentInvites(std::vector<core::Friend>& friends) {
    std::int64_t now = core::QX::Utils::nowSecs();
    int me = profileId();
    const auto& counts = GamesCount();
    // Goes from the back, so erasing an element shifts only those already examined.
    for (std::size_t i = friends.size(); i-- > 0;) {
        const core::Friend& f = friends[i];
        const core::Friend* invited = findFriendInInviteTimeListByIds(f.id, f.socialId, f.token);
        // At 86399 seconds the friend is still held back, at 86400 no longer.
        if (invited != nullptr && now - invited->lastInviteTimeSecs <= kInviteQuietSecs) {
            engine::logInfo("removeFriendsByRecentInvites found 1 RemoveAt {}, {}, {}", f.id,
                            f.socialId, maskToken(f.token));
            // Must follow the log call, because f refers to the element being erased.
            friends.erase(friends.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The records are kept by player id, so a friend without one has nothing to look up.
        if (f.id < 1 || f.id == me) continue;
        auto it = counts.find(std::to_string(f.id));
        if (it == counts.end()) continue;
        const core::RivalInfo& rival = it->second;
        // One counted invitation, two rejections or three expiries are enough to leave the rival
        // out; wins and losses play no part.
        if (rival.invites >= 1 || rival.invitesRejected >= 2 || rival.invitesExpired >= 3) {
            engine::logInfo("removeFriendsByRecentInvites found 2 RemoveAt {}, {}, {} {} {} {}",
                            f.id, f.socialId, maskToken(f.token), rival.invites,
                            rival.invitesRejected, rival.invitesExpired);
            friends.erase(friends.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// --- A tap on a row of the strip.

void GameField::OnGameSelect(const core::GameData& row) {
    onClickSomewhereInGameField();
    // Close is a callable that may be unset, so it is tested before the call.
    if (lobby::TabletNewGameScreen::Close) lobby::TabletNewGameScreen::Close();
    if (row.id >= 1 && !isShowing(row.id)) {
        openGame(row.id);
        return;
    }
    if (row.type < core::GameData::GAME_TYPE_STANDARD ||
        row.type > core::GameData::GAME_TYPE_SINGLE)
        return;

    if (row.state == core::GameData::STATE_START_NEW_SUGGESTION) {
        NewGameClick(false);
    } else if (row.state == core::GameData::STATE_INVITE_SUGGESTION &&
               row.type == core::GameData::GAME_TYPE_STANDARD) {
        // A friend with a player id is matched directly and the invitation is recorded under that
        // id. One without goes through the social invitation.
        if (row.playerId >= 1) {
            MatchGame(row.playerId);
            invitationSent(row.playerId, "", "");
        } else {
            lobby::InviteSuggestedFriend(row);
        }
    } else {
        return;
    }

    // A suggestion has no game to show, so the highlight returns to the game still open.
    if (game != nullptr && game->id >= 1) {
        if (lobby::GameListScript* strip = gamesStrip()) strip->selectGameById(game->id, false);
    }
}

}  // namespace match
