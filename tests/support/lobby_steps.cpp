/*
 * Takes the client from the match screen through the lobby into a new game, by taps, on both the
 * phone and the tablet layout. tablet() picks the object paths for each step, and the other
 * functions ask it anew on each call. The steps build on one another: open the lobby, choose a
 * mode, press the random opponent button, wait for the game. Each returns an empty string on
 * success, or the first error it met, which the callers pass on unchanged.
 */
#include "support/lobby_steps.h"

#include "core/main.h"
#include "engine/app.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/tutorial_steps.h"

namespace testing_support {

namespace {

bool tablet() {
    // Judged by the scene that is running, not by the harness options.
    return core::Main::activeScene() == core::Main::TABLET_SCENE;
}

constexpr const char* kPhoneLobby = "Canvas/Popups Layer/New Game Popup Mobile";
constexpr const char* kTabletLobby = "Canvas/New Game Layer/New Game Screen";
// Begins with the same path as kPhoneLobby; a rename of the popup has to change both.
constexpr const char* kPhoneButtons =
    "Canvas/Popups Layer/New Game Popup Mobile/Main Panel/Main Section/Games List/Scroll Panel/"
    "Items/Buttons Group/";

const char* phonePanel(LobbyMode mode) {
    switch (mode) {
        case LobbyMode::Classic: return "Standard Panel";
        case LobbyMode::Chips: return "Chips Panel";
        case LobbyMode::Single: return "Single Panel";
        case LobbyMode::Training: return "Training Panel";
    }
    return "";
}

const char* phoneButton(LobbyMode mode) {
    switch (mode) {
        case LobbyMode::Classic: return "Standard Game Button";
        case LobbyMode::Chips: return "Chips Game Button";
        case LobbyMode::Single: return "Single Game Button";
        case LobbyMode::Training: return "Training Button";
    }
    return "";
}

// Training has no screen or tile name on the tablet, so openSetup and openModeByTaps are meant for
// the other three modes there.
const char* tabletScreen(LobbyMode mode) {
    switch (mode) {
        case LobbyMode::Classic: return "Classic Game Screen";
        case LobbyMode::Chips: return "Chips Game Screen";
        case LobbyMode::Single: return "Single Game Screen";
        case LobbyMode::Training: return "";
    }
    return "";
}

const char* tabletTile(LobbyMode mode) {
    switch (mode) {
        case LobbyMode::Classic: return "Classic Game Type";
        case LobbyMode::Chips: return "Chips Game Type";
        case LobbyMode::Single: return "Free Game Type";
        case LobbyMode::Training: return "";
    }
    return "";
}

// Active, and at rest where it slides to.
bool atRest(engine::Node* node) {
    return node != nullptr && node->activeInHierarchy() && node->rect().anchoredPosition().x == 0;
}

}  // namespace

engine::Node* openLobby(Harness& h) {
    engine::World& world = h.app().world();
    if (tablet()) {
        engine::Node* lobby = world.find(kTabletLobby);
        // A lobby that fades out has a group that takes no taps.
        auto* group = lobby == nullptr ? nullptr : lobby->get<engine::CanvasGroup>();
        // A lobby without a CanvasGroup counts as open; only a group that refuses input rules it
        // out.
        return group != nullptr && !group->interactable() ? nullptr : lobby;
    }
    engine::Node* lobby = world.find(kPhoneLobby);
    match::GameField* f = match::GameField::getInstance();
    // On the phone the lobby is open only when a match screen exists and is inactive behind it;
    // with no match screen the answer is nullptr.
    bool covered = f != nullptr && !f->isGameFieldActive();
    return covered && atRest(lobby) ? lobby : nullptr;
}

// Not the opposite of openLobby: while the phone's lobby slides or the tablet's fades, neither
// reports true.
bool lobbyClosed(Harness& h) {
    engine::Node* lobby = h.app().world().find(tablet() ? kTabletLobby : kPhoneLobby);
    return lobby == nullptr || !lobby->activeInHierarchy();
}

engine::Node* openSetup(Harness& h, LobbyMode mode) {
    engine::World& world = h.app().world();
    // The tablet's setup is a screen of its own on the popups layer, while the phone's is a panel
    // inside the lobby.
    engine::Node* setup = tablet()
                              ? world.find(std::string("Canvas/Popups Layer/") + tabletScreen(mode))
                              : world.find(std::string(kPhoneLobby) + "/" + phonePanel(mode));
    return atRest(setup) ? setup : nullptr;
}

std::string openLobbyByTaps(Harness& h) {
    if (std::string error = h.tap("New Game Button"); !error.empty()) return error;
    return waitForLobby(h);
}

std::string waitForLobby(Harness& h) {
    bool open = waitFor(h, 10, [&] {
        // Asked in each round, because the offer can turn up at any moment of the wait and not
        // just at its start.
        declineSignInOffer(h);
        return openLobby(h) != nullptr;
    });
    if (!open) return "the lobby did not open";
    h.wait(0.6);  // the tablet's fades in
    return "";
}

std::string openModeByTaps(Harness& h, LobbyMode mode) {
    if (openLobby(h) == nullptr) return "no lobby";
    std::string target = tablet() ? std::string(kTabletLobby) + "/Container/" + tabletTile(mode)
                                  : std::string(kPhoneButtons) + phoneButton(mode);
    if (std::string error = h.tap(target); !error.empty()) return error;
    // The setup slides in, and openSetup accepts it only at rest, so looking at once would report
    // a failure.
    h.wait(1.0);
    return openSetup(h, mode) != nullptr ? "" : "the setup did not open";
}

std::string findRandomOpponentInLobby(Harness& h) {
    if (std::string error = openModeByTaps(h, LobbyMode::Classic); !error.empty()) return error;
    return h.tap(tablet() ? "Classic Game Screen/Container/Random Opponent Panel/Button"
                          : "Standard Panel/Find Button");
}

std::string startRandomGameInLobby(Harness& h, int previousGameId) {
    if (std::string error = findRandomOpponentInLobby(h); !error.empty()) return error;
    // previousGameId is the game shown before; the wait uses it to tell the new one from it.
    if (std::string error = waitForNewGame(h, previousGameId); !error.empty()) return error;
    // The tablet's lobby fades out after it handed the game on.
    return waitFor(h, 2, [&] { return lobbyClosed(h); }) ? "" : "the lobby stays";
}

std::string followNewGameTip(Harness& h) {
    // At any other step this does nothing and returns empty, the same answer as success.
    if (tutorialStep(h) != 13) return {};
    if (std::string error = openLobbyByTaps(h); !error.empty()) return error;
    if (std::string error = findRandomOpponentInLobby(h); !error.empty()) return error;
    // closePopups returns at the first frame without a popup, so popups that come late need this
    // time to appear.
    h.wait(3.0);
    closePopups(h);
    return {};
}

}  // namespace testing_support
