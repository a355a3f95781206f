#pragma once
// The tour: one walk through every screen and popup of the client, and what it looks for at each
// stop. A stop opens its screen (by taps where a player would tap, else by the call that the game
// makes), waits for it to settle, looks, and closes it again. It reports, with the stop's name:
// a text shown as a missing key ("#key"), a placeholder left in a text ("{0}", "%s"), a text that
// overflows its box or lacks a glyph, an error the client logged (a required object that it did
// not find, among others), a button on the top screen that a tap would not reach, a text of the
// top screen that stands out too little from its ground, on the phone a button less than 80
// canvas units high to the touch, and a screen that jumps into place instead of coming in.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace testing_support {

class Harness;

struct TourStop {
    std::string name;
    // The name of the object that the stop shows; empty: the popup on top of the queue.
    std::string screen;
    // Opens the screen; an error text when it cannot.
    std::function<std::string(Harness&)> open;
    // Closes it again; empty: the back key, as a player leaves a screen.
    std::function<void(Harness&)> close;
    // Opens over what the stop before left up; else the popups still up or queued are closed
    // first, so that the stop looks at its own.
    bool over = false;
};

// The stops, in the order the tour takes them, for the device of the run being driven.
std::vector<TourStop> tourStops(bool tablet);

class Tour {
public:
    // Pictures of every stop go into `shots` when it is not empty.
    explicit Tour(Harness& h, std::filesystem::path shots = {});
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    // Looks only at the stops whose names begin with one of `prefixes` (all when empty); the
    // others are still opened and closed, as the stops after them need.
    void lookOnlyAt(std::vector<std::string> prefixes) { only_ = std::move(prefixes); }
    // Takes every stop; the problems found, one line each.
    std::vector<std::string> run(const std::vector<TourStop>& stops);
    // Looks at the screen as it stands now; the buttons of `screen` must be reachable.
    void look(const std::string& stop, engine::Node* screen);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void problem(const std::string& stop, const std::string& what);
    void closePopups(const std::string& stop);
    // Lets the stop's screen come in over 1.5 s, frame by frame: a step that a player would see
    // as a jump (its alpha by a quarter, or its place by a fifth of the screen's width, in one
    // frame; or, with `mustFadeIn`, a popup appearing at once in full) is a problem.
    void watchEntrance(const TourStop& stop, bool mustFadeIn);
    engine::Node* shown(const TourStop& stop) const;

    Harness& h_;
    std::filesystem::path shots_;
    std::vector<std::string> problems_;
    std::vector<std::string> only_;
    struct LogTap;
    std::unique_ptr<LogTap> log_;
};

}  // namespace testing_support
