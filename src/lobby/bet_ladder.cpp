/*
 * Reads the rungs from a configuration section and moves a 1-based position along them. Position p
 * stands for rungs_[p - 1], and 0 means that no rung is chosen. Every move ends in setIndex(),
 * which clamps the position and stores the bet found there.
 */
#include "lobby/bet_ladder.h"

#include <algorithm>
#include <charconv>

#include "engine/app.h"
#include "engine/preferences.h"

namespace lobby {

namespace {

int intOf(const engine::Json& value) {
    std::optional<std::int64_t> n = value.toInt64();
    return n ? static_cast<int>(*n) : 0;
}

// Null without a running app; the ladder then still moves but remembers nothing.
engine::Preferences* preferences() {
    engine::App* app = engine::App::current();
    return app == nullptr ? nullptr : &app->preferences();
}

}  // namespace

// The position stays 0, and value() with it, until restore() or a setter runs.
BetLadder::BetLadder(const engine::Json& section, std::string preferenceKey)
    : preferenceKey_(std::move(preferenceKey)) {
    const engine::Json bets = section.get("bets");
    for (std::size_t i = 0; i < bets.size(); ++i)
        rungs_.push_back({intOf(bets.at(i).get("bet")), intOf(bets.at(i).get("level"))});
}

int BetLadder::value() const {
    return index_ >= 1 ? rungs_[static_cast<std::size_t>(index_ - 1)].bet : 0;
}

int BetLadder::requiredLevel() const {
    return index_ >= 1 ? rungs_[static_cast<std::size_t>(index_ - 1)].level : 0;
}

void BetLadder::setIndex(int position) {
    // Handled first because std::clamp needs its lower bound not to exceed the upper one.
    if (rungs_.empty()) {
        index_ = 0;
        return;
    }
    index_ = std::clamp(position, 1, size());
    if (engine::Preferences* prefs = preferences())
        prefs->setString(preferenceKey_, std::to_string(value()));
}

void BetLadder::setValue(int bet) {
    int position = 1;
    // With rungs 100, 500 and 1000, a bet of 700 gives position 2 and a bet of 50 stays at 1.
    for (int i = 1; i <= size(); ++i)
        if (rungs_[static_cast<std::size_t>(i - 1)].bet <= bet) position = i;
    setIndex(position);
}

void BetLadder::restore() {
    if (rungs_.empty()) return;
    int bet = rungs_.front().bet;
    if (engine::Preferences* prefs = preferences()) {
        const std::string stored = prefs->getString(preferenceKey_);
        int parsed = 0;
        auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), parsed);
        // The whole string must be a number: "500x" stops early and falls back to the first rung.
        if (!stored.empty() && error == std::errc() && end == stored.data() + stored.size())
            bet = parsed;
    }
    // A stored bet that is no longer a rung moves to a rung found by setValue(), and that rung's
    // bet is stored in its place.
    setValue(bet);
}

bool BetLadder::step(bool up) {
    // An empty ladder fails both ways, its size and position being 0.
    if (up ? index_ >= size() : index_ <= 1) return false;
    setIndex(index_ + (up ? 1 : -1));
    return true;
}

bool BetLadder::allows(int level) const {
    return !rungs_.empty() && level >= requiredLevel();
}

std::string BetLadder::betText(int bet) {
    return bet < 1000 ? "$ " + std::to_string(bet) : "$ " + std::to_string(bet / 1000) + "K";
}

}  // namespace lobby
