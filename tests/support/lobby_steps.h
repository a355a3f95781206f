#pragma once
// Steps of tests that go through the lobbies by taps: opening the lobby from the match screen
// (the phone's slides in, the tablet's fades in), a mode's setup, and a game against a random
// opponent from the classic setup. Each answers an empty text when it went as expected, else what
// went wrong.

#include <string>

namespace engine {
class Node;
}

namespace testing_support {

class Harness;

enum class LobbyMode { Classic, Chips, Single, Training };

// The lobby of the run being driven while it is open and still; nullptr otherwise.
engine::Node* openLobby(Harness& h);
// The lobby has gone: the phone's is hidden, the tablet's destroyed after its fade-out.
bool lobbyClosed(Harness& h);
// The setup a mode opened ("Standard Panel", "Classic Game Screen", ...), when it stands still.
engine::Node* openSetup(Harness& h, LobbyMode mode);
// Waits until the lobby stands, declining the sign-in offer when it comes first.
std::string waitForLobby(Harness& h);
// Taps New Game and waits until the lobby stands.
std::string openLobbyByTaps(Harness& h);
// In the open lobby, taps the mode's button or tile and waits until its setup stands.
std::string openModeByTaps(Harness& h, LobbyMode mode);
// From the open lobby: the classic setup and its random opponent button.
std::string findRandomOpponentInLobby(Harness& h);
// From the open lobby: the classic setup, a random opponent, and the new game on the screen (a
// game other than `previousGameId`) with the lobby gone.
std::string startRandomGameInLobby(Harness& h, int previousGameId);

// The tip to start another game, which the first move of the first real game brings: New Game
// opens the lobby, whose random match waits for an opponent (an info popup says so, and is
// closed); the game stays on the screen. Nothing without the tip.
std::string followNewGameTip(Harness& h);

}  // namespace testing_support
