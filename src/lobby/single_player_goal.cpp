/*
 * Draws the goal tiles and applies the rules for choosing and playing a goal. GoalTiles pairs the
 * configured goals with the numbered tile nodes by position, then pushes score and net prize into
 * each tile. A tile finds its own parts on first use, so its setters work even before its awake()
 * has run. Setting a prize also lays out the icon and text again, because their combined width
 * depends on the text. The chosen position is kept in the preferences and checked against the tile
 * count when read.
 */
#include "lobby/single_player_goal.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "core/config.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/utils_format.h"
#include "core/utils_scene.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/bet_controls.h"
#include "ui/hub.h"
#include "ui/top_counters.h"

namespace lobby {

namespace U = core::QX::Utils;

namespace {

engine::Text* textAt(engine::Node& tile, const char* path) {
    engine::Node* n = tile.find(path);
    return n == nullptr ? nullptr : n->get<engine::Text>();
}

// A missing node counts as zero wide, so centrePrize() can do its sums without an icon.
float widthOf(const engine::Node* node) {
    return node == nullptr ? 0 : node->rect().size().x;
}

// An undetected platform is treated as a phone.
bool isPhone() {
    core::Platform* platform = core::Platform::Detected();
    return platform == nullptr || platform->IsMobile();
}

}  // namespace

void SinglePlayerGoal::registerContent(engine::ContentRegistry& registry) {
    registry.component("SinglePlayerGoal", [](engine::Node& node, engine::Attributes&) {
        node.add<SinglePlayerGoal>();
    });
}

void SinglePlayerGoal::awake() {
    prepare();
}

void SinglePlayerGoal::prepare() {
    if (_prepared) return;
    // Set before the search, so the search happens once: a part not found now leaves an empty
    // handle, and later code tests for that instead of searching again.
    _prepared = true;
    engine::Node& tile = node();
    _background = tile.find("Background");
    _disabled = tile.find("Disabled");
    _goalText = textAt(tile, "Goal");
    _chIcon = tile.find("ChIcon");
    _prizeText = textAt(tile, "Prize");
    if (core::Config::ReskinVersion() != core::ReskinVersion::Quillmoor) return;
    U::setActive(tile.find("QM ChIcon"), true);
    // Swaps the icons for this edition. shownIcon() later tells which one to lay out by whether
    // this node is active.
    U::setActive(_chIcon.get(), false);
    ui::Hub* hub = ui::Hub::current();
    const std::string font = hub == nullptr ? std::string() : hub->editionFont();
    for (engine::Text* text : {_goalText.get(), _prizeText.get()}) {
        if (text == nullptr) continue;
        if (!font.empty()) text->setFont(font);
        text->setFontSize(isPhone() ? 35 : 17);
    }
}

std::string SinglePlayerGoal::Goal() const {
    engine::Text* text = _goalText.get();
    return text == nullptr ? std::string() : text->text();
}

void SinglePlayerGoal::setGoal(const std::string& text) {
    prepare();
    if (engine::Text* goal = _goalText.get()) goal->setText(text);
}

std::string SinglePlayerGoal::prizeText(float prize) {
    // Multipliers such as 1.2 are not exact in single precision (1.2 x 100 - 100 comes out as
    // 20.000008): the gain is shown to the cent.
    const double shown = std::round(static_cast<double>(prize) * 100) / 100;
    // The test uses the rounded value, so 999.996 becomes 1000 and takes the compact form, while
    // 2.5 stays here and gives "+2.5". From 1000 up the cast drops the cents: 1234.5 is passed on
    // as 1234.
    if (shown < 1000) return "+" + fmt::format("{}", shown);
    return "+" + U::CompactNumberString(static_cast<std::int64_t>(shown), false);
}

void SinglePlayerGoal::setPrize(float prize) {
    prepare();
    _prize = prize;
    // The text must be set before centring, which measures its preferred width.
    if (engine::Text* text = _prizeText.get()) text->setText(prizeText(prize));
    centrePrize();
}

engine::Node* SinglePlayerGoal::shownIcon() const {
    engine::Node* qm = node().find("QM ChIcon");
    return qm != nullptr && qm->activeSelf() ? qm : _chIcon.get();
}

void SinglePlayerGoal::centrePrize() {
    engine::Text* text = _prizeText.get();
    if (text == nullptr) return;
    const float w = widthOf(&node());
    const float p = text->preferredWidth();
    engine::Node* icon = shownIcon();
    const float i = widthOf(icon);
    // Centres icon, a gap of 5 and text as one block. In a tile 200 wide with an icon of 30 and
    // text of 65 the block is 100, so the icon starts at 50 and the text at 85, ending at 150.
    const float left = (w - (i + 5 + p)) / 2;
    if (icon != nullptr) ui::TopCounters::placeLeft(*icon, left);
    // The text's box is as wide as its text, so the two stay centred whatever the box was.
    engine::Node& prize = text->node();
    prize.rect().setSizeDelta({p, prize.rect().sizeDelta().y});
    ui::TopCounters::placeLeft(prize, left + i + 5);
}

void SinglePlayerGoal::setAlpha(float alpha) {
    prepare();
    // Remembered because setEnabled() changes which ground is shown and has to apply the fade
    // again.
    _alpha = alpha;
    U::SetAlpha(&node(), alpha);
}

void SinglePlayerGoal::setEnabled(bool enabled) {
    prepare();
    // On phones the toggle is left alone and only the grounds change.
    if (!isPhone())
        if (auto* toggle = node().get<engine::Toggle>()) toggle->setInteractable(enabled);
    U::setActive(_background.get(), enabled);
    U::setActive(_disabled.get(), !enabled);
    // The ground just shown takes the tile's transparency too.
    if (_alpha != 1) U::SetAlpha(&node(), _alpha);
}

// --- The goals and their tiles.

GoalTiles::GoalTiles(engine::Node& view, const std::string& prefix) {
    const core::Config* config = core::Config::Instance();
    // Without a config the list is empty, so every tile gets hidden. A goal missing its score or
    // reward is kept with 0 in that field.
    const engine::Json goals = config != nullptr
                                   ? config->data.get(BetControls::kSingleSection).get("goals")
                                   : engine::Json();
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const engine::Json g = goals.at(i);
        _goals.push_back(
            {static_cast<int>(g.get("goalScore").toInt64().value_or(0)),
             static_cast<float>(g.get("reward").get("chipsK").toDouble().value_or(0))});
    }
    // Tiles are numbered from 1 and the search stops at the first missing number, so the names
    // must have no gap. With 3 goals and 5 tiles, tiles 4 and 5 are hidden and count() is 3.
    for (int number = 1;; ++number) {
        engine::Node* n = view.find(prefix + " " + std::to_string(number));
        if (n == nullptr) break;
        const bool used = number <= static_cast<int>(_goals.size());
        U::setActive(n, used);
        // Goals and tiles are matched by index, so each used node must carry a SinglePlayerGoal
        // for the two lists to stay in step.
        if (auto* tile = n->get<SinglePlayerGoal>(); tile != nullptr && used)
            _shown.emplace_back(tile);
    }
}

const core::GoalInfo& GoalTiles::goal(int position) const {
    return _goals.at(static_cast<std::size_t>(position));
}

// Throws for a position outside 0 to count() - 1, and returns null when the handle no longer
// resolves.
SinglePlayerGoal* GoalTiles::tile(int position) const {
    return _shown.at(static_cast<std::size_t>(position)).get();
}

void GoalTiles::showPrizes(int bet) const {
    const float stake = static_cast<float>(bet);
    for (int i = 0; i < count(); ++i) {
        SinglePlayerGoal* t = tile(i);
        if (t == nullptr) continue;
        t->setGoal(U::FormatPattern(core::Loc::str("singleGame_score", true),
                                    {std::to_string(goal(i).score)}));
        // The goal's prize is a multiplier of the bet, and the stake is taken off to leave the net
        // gain: 1.5 on a bet of 200 shows 300 - 200 = 100.
        t->setPrize(goal(i).prize * stake - stake);
    }
}

void GoalTiles::setEnabled(bool enabled) const {
    for (const auto& handle : _shown)
        if (SinglePlayerGoal* t = handle.get()) t->setEnabled(enabled);
}

int GoalTiles::storedGoal() const {
    engine::App* app = engine::App::current();
    const int stored = app == nullptr ? 0 : app->preferences().getInt(kGoalKey, 0);
    // A position saved when there were more tiles falls back to the first: 4 with three tiles
    // gives 0. With no tiles the result is also 0, which is not a valid position, so check count()
    // before using it.
    return stored >= 0 && stored < count() ? stored : 0;
}

void GoalTiles::storeGoal(int position) {
    if (engine::App* app = engine::App::current()) app->preferences().setInt(kGoalKey, position);
}

void GoalTiles::play(const BetControls& controls, int goalScore,
                     const std::function<void(const std::string&)>& openShop,
                     const std::function<void(int, int)>& matchSingleGame) {
    if (!controls.playable()) return;
    ui::Hub* hub = ui::Hub::current();
    const bool running = hub != nullptr && hub->isSingleGameActive();
    // The running game is tested first so that a player short of chips can still resume it;
    // affordability matters only for a new start.
    if (!running && !controls.affordable()) {
        if (openShop) openShop("chips");
        return;
    }
    // A start and a resume make the same call, so the receiver has to tell them apart itself.
    if (matchSingleGame) matchSingleGame(controls.value(), goalScore);
}

}  // namespace lobby
