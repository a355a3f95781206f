/*
 * Steps that tests chain to play the real client as a user would. Each action goes through Harness
 * taps, and between actions waitFor runs frames until a predicate such as settled() holds. The
 * predicates read the current GameField and the popup layer anew on each call, so they follow
 * whichever run drew the last frame. Failures surface in three ways: gtest assertions in the void
 * steps, an exception from field(), and an error text from tapReachable.
 */
#include "support/client_steps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "core/game.h"
#include "core/persistent_game_data.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "server/probe.h"
#include "support/harness.h"
#include "ui/popups.h"

namespace testing_support {

server::Options localServerOptions(const std::filesystem::path& dir, std::uint64_t seed) {
    server::Options o;
    o.dataDir = dir / "server";
    o.contentDir = std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server";
    o.seed = seed;
    o.log = [](engine::LogLevel, const std::string&) {};
    return o;
}

std::string DeviceSetup::name() const {
    return std::string(tablet ? "Tablet" : "Phone") + app::editionName(edition) + locale;
}

void DeviceSetup::apply(HarnessOptions& options) const {
    options.tablet = tablet;
    options.edition = edition;
    options.locale = locale;
}

void shotIfAsked(Harness& h, const std::string& name) {
    if (const char* dir = std::getenv("VANTOR_SHOTS")) h.shot(std::filesystem::path(dir) / name);
}

engine::Json serverProfile(const std::string& baseUrl) {
    server::Probe probe(baseUrl);
    if (probe.signIn(core::PersistentGameData::inst().deviceToken).absent()) return {};
    return probe.call("getProfile").get("profile");
}

bool startedUp() {
    match::GameField* f = match::GameField::getInstance();
    return f != nullptr && f->game != nullptr && !ui::Popups::loadingShown();
}

match::GameField& field() {
    match::GameField* f = match::GameField::getInstance();
    if (f == nullptr) throw std::runtime_error("no match screen");
    return *f;
}

bool waitFor(Harness& h, double seconds, const std::function<bool()>& done) {
    // waitFor(h, 10, ...) makes up to 100 rounds. The test comes right after a frame, so a
    // condition that already holds costs one frame and no wait.
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
        h.frames(1);
        if (done()) return true;
        h.wait(0.1);
    }
    // The last round ends with a wait, so the condition gets one more look.
    return done();
}

bool settled() {
    match::GameField* f = match::GameField::getInstance();
    return f != nullptr && f->game != nullptr && !f->isGameLoading() && !f->isRollInProgress() &&
           !ui::Popups::loadingShown();
}

std::string firstFreeCategory() {
    match::GameField& f = field();
    // The order of cellNames decides which category is first. Without a game no id passes, and the
    // result is empty.
    for (const std::string& id : f.cellNames)
        if (f.game != nullptr && f.game->userCells.count(id) == 0) return id;
    return {};
}

void rollAndWriteFirstFree(Harness& h) {
    // An ASSERT leaves only this function; the calling test runs on unless it checks for a fatal
    // failure.
    ASSERT_TRUE(waitFor(h, 10, [&] {
        engine::Node* roll = h.app().world().find("Roll Button");
        return settled() && roll != nullptr && h.reachable(*roll);
    }));
    match::GameField& f = field();
    ASSERT_EQ(h.tap("Roll Button"), "");
    ASSERT_TRUE(waitFor(h, 10, [] { return settled(); }));
    const std::string free = firstFreeCategory();
    ASSERT_FALSE(free.empty());
    ASSERT_EQ(h.tap("Table Section/Grid/" + free + "/Player Points"), "");
    ASSERT_EQ(h.tap("Play Button"), "");
    // settled() comes first because it proves the game is there before userCells is read.
    ASSERT_TRUE(waitFor(h, 10, [&] { return settled() && f.game->userCells.count(free) != 0; }));
    h.wait(2.0);
}

void closePopups(Harness& h) {
    // One call closes at most four popups.
    for (int i = 0; i < 4; ++i) {
        h.frames(1);
        engine::Node* top = ui::Popups::top();
        if (top == nullptr) return;
        engine::Node* close = top->find("Close Button");
        ASSERT_NE(close, nullptr) << top->path();
        ASSERT_EQ(h.tap(close->path()), "") << close->path();
        h.wait(1.0);
    }
}

engine::Node* reachableNamed(Harness& h, engine::Node* root, const std::string& name) {
    if (root == nullptr || !root->activeInHierarchy()) return nullptr;
    // A covered match does not end the search: its children and later siblings are still tried,
    // parents before children.
    if (root->name() == name && h.reachable(*root)) return root;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (engine::Node* found = reachableNamed(h, root->child(i), name)) return found;
    return nullptr;
}

std::string tapReachable(Harness& h, const std::string& name) {
    engine::Node* target = nullptr;
    if (!waitFor(h, 10, [&] {
            target = reachableNamed(h, h.app().world().find("Canvas"), name);
            return target != nullptr;
        }))
        return "nothing to tap: " + name;
    // waitFor runs no frame once the condition holds, so target is still the node just found.
    return h.tap(target->path());
}

}  // namespace testing_support
