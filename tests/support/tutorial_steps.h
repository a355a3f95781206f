#pragma once
// Leads a new player of the real client through the first-game tutorial by taps, so that a test
// can go on in an ordinary game: on return a game that is not the tutorial's is on the screen,
// the player's move, with no tutorial overlay.

namespace testing_support {

class Harness;

void finishTutorial(Harness& h);

}  // namespace testing_support
