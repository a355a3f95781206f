#pragma once
// What a tap on a row of a lobby's games list does, on the phone and on the tablet alike: a game
// opens; a start-new suggestion, of whatever mode, asks for a random opponent; an invite
// suggestion with a game-server id asks for a game against that player and remembers the
// invitation; one without goes to the social network as an invitation. Anything else does
// nothing. The match screen's strip sends its invitations the same way. Main thread only.

#include "lobby/new_game_delegates.h"

namespace core {
class GameData;
}

namespace lobby {

void OnListRowTap(const core::GameData& row, const NewGameDelegates& handoffs);

// The social network's invitation of a suggested friend who has no game-server id, by the row's
// social id and token. "ok" says that it went (an info popup) and remembers it; "error" says that
// it failed; any other answer ("cancelled") shows nothing. The answer needs nothing of the list
// that asked, which may be gone by then.
void InviteSuggestedFriend(const core::GameData& row);

}  // namespace lobby
