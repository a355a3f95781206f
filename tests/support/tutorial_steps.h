#pragma once
// The first-game tutorial as a player goes through it on the real client, by taps: which step
// the overlay shows, the tap that each step asks for, and the whole way through to an ordinary
// game.

#include <string>

namespace testing_support {

class Harness;

// The step on the screen: 1 to 13 by the tip shown, 4 while the overlay waits for the rival
// without a tip, 0 without an overlay.
int tutorialStep(Harness& h);
// The tip of a step ("Roll Tip 1" ...); empty for step 4.
std::string tutorialTip(int step);
// Does what the step on the screen asks, by a tap on the control it lifted, and waits until the
// screen has moved on (a new step, or no overlay). An empty text, or what went wrong.
std::string advanceTutorial(Harness& h);
// Advances until the screen shows `step`; an empty text, or what went wrong.
std::string playTutorialTo(Harness& h, int step);
// Declines the social network's sign-in offer that the new-game button may bring (it stands on
// the topmost layer, above the popups); true when there was one.
bool declineSignInOffer(Harness& h);
// After the new-game button: declines the social network's sign-in offer when it comes and waits
// for a game other than `previous` on the screen, the player's move. An empty text, or what went
// wrong.
std::string waitForNewGame(Harness& h, int previous);
// From a new player's first screen: the whole tutorial game, the new game it leads to, its
// first move and the tip to start another game. On return a game that is not the tutorial's
// is on the screen, the player's move, with no overlay.
void finishTutorial(Harness& h);

}  // namespace testing_support
