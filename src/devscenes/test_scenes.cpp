/*
 * Drives the test scenes: a start message for one watched object, a game list redrawn on demand,
 * and two buttons for the statistics client. The list scene finds and sets up its list in start(),
 * then test() redraws it through the kept handle. The statistics scene likewise finds its client
 * in start() and uses it from onGui(). Both go on without their target after logging an error.
 */
#include "devscenes/test_scenes.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

#include "core/config.h"
#include "core/localization.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "lobby/game_list_script.h"
#include "match/game_field.h"
#include "services/orvane_stats.h"

namespace devscenes {

// --- TestComponent.

void TestComponent::start() {
    if (node().name() == kWatchedName)
        engine::logInfo("!!!! TestComponent start, name = {}", node().name());
}

// --- TestSceneDorvik.

std::vector<TestSceneDorvik::Entry> TestSceneDorvik::cannedSet(int n) {
    // A number outside 1 to 5 gives an empty set; test() then builds no entries but still redraws
    // the list.
    switch (n) {
        case 1: return {{1, 5}, {2, 45}, {3, 120}, {4, 600}};
        case 2: return {{5, 1}, {6, 30}, {7, 90}, {8, 240}, {1, 1440}};
        case 3: return {{2, 15}, {4, 60}, {6, 180}, {8, 720}, {3, 2880}};
        case 4: return {{1, 2}, {3, 10}, {5, 50}, {7, 300}, {2, 900}, {4, 4320}};
        case 5:
            return {{1, 1}, {2, 20}, {3, 75}, {4, 150}, {5, 480}, {6, 960}, {7, 2000}, {8, 10080}};
        default: return {};
    }
}

TestSceneDorvik::Shown TestSceneDorvik::shownOf(const Entry& entry) {
    // The minute value counts from the start of 2014 (UTC).
    constexpr std::chrono::sys_seconds kYearStart{std::chrono::seconds{1388534400}};
    // Minutes are added to the start of the year: 1440 gives 2014-01-02 00:00:00 and 10080, seven
    // days, gives 2014-01-08 00:00:00.
    const auto when = kYearStart + std::chrono::minutes{entry.minutes};
    return {fmt::format("https://images.invalid/avatars/{}.png", entry.avatar),
            fmt::format("Player {} ({} min)", entry.avatar, entry.minutes),
            fmt::format("{:%Y-%m-%d %H:%M:%S}", when)};
}

void TestSceneDorvik::start() {
    // A test scene opens without the match screen, which would have loaded the texts.
    core::Localization* texts = core::Localization::Instance();
    // With a match screen present the texts are left as they are. Otherwise load() is given
    // currentLang as it stands after detectLanguage(), so the order of the two calls matters.
    if (texts != nullptr && match::GameField::getInstance() == nullptr) {
        texts->detectLanguage();
        texts->load(texts->currentLang);
    }
    // The loop does not stop at a match, so with several lists of this name the last one found is
    // kept.
    for (lobby::GameListScript* list : world().findAll<lobby::GameListScript>())
        if (list->node().name() == "Games List") _gameList = list;
    lobby::GameListScript* list = _gameList.get();
    if (list == nullptr) {
        engine::logError("TestSceneDorvik: NOT FOUND: Games List");
    } else {
        // Set up as the match screen sets up its strip, in the edition's colours.
        list->Init(false);
        list->onSelectGame = [](const core::GameData& game) {
            engine::logInfo("onSelectGame id = {}", game.id);
        };
        engine::RectTransform& rect = list->node().rect();
        // Only the height changes; the horizontal position of the template is kept.
        rect.setAnchoredPosition({rect.anchoredPosition().x, kListY});
    }
    // The engine's tweens need no set-up of their own: their defaults stand.
    test(1);
}

void TestSceneDorvik::test(int n) {
    engine::logInfo("Test!");
    for (const Entry& entry : cannedSet(n)) {
        // Made as the list's rows would be, and kept by none: the list stays empty.
        [[maybe_unused]] const Shown shown = shownOf(entry);
    }
    lobby::GameListScript::GameList none;
    if (lobby::GameListScript* list = _gameList.get()) {
        // The list is handed an empty set whatever n was, so the five buttons differ in the
        // entries built above, not in what the list shows.
        list->updateGameList(none);
        // Counts redraws that reached a list; a call without one leaves the count alone.
        ++_redraws;
    }
}

// --- TestOrvaneStats.

void TestOrvaneStats::start() {
    // With no client found the handle stays empty: the buttons are still drawn, but pressing them
    // does nothing.
    _stats = world().findFirst<services::NV::OrvaneStats>();
    if (!_stats) engine::logError("TestOrvaneStats: no statistics client in the scene");
}

void TestOrvaneStats::onGui(engine::Gui& gui) {
    const bool quillmoor = core::Config::ReskinVersion() == core::ReskinVersion::Quillmoor;
    // The colours are set before the buttons are drawn so that both take them. The values are
    // 0xRRGGBBAA, so the closing ff makes them opaque.
    gui.buttonColor = engine::Color::fromInt(quillmoor ? 0x9a6538ff : 0x00b4e8ff);
    gui.textColor = engine::Color::fromInt(quillmoor ? 0xffffb9ff : 0x211d3bff);
    // The call both draws the button and tells whether it was pressed, so the request is sent from
    // inside the drawing pass.
    if (gui.button({0, 0, 150, 30}, kGetTimeLabel)) {
        if (services::NV::OrvaneStats* stats = _stats.get())
            stats->GetTime([](std::int64_t time) { engine::logInfo("Now server time: {}", time); },
                           [](const std::string& error) {
                               engine::logWarning("Error from server: {}", error);
                           });
    }
    // Starts at 40, below the first button, which ends at 30, leaving a gap of 10.
    if (gui.button({0, 40, 150, 30}, kAppStartLabel)) {
        if (services::NV::OrvaneStats* stats = _stats.get())
            stats->SendEvent(services::NV::OrvaneEventNames::kAppStartEventName);
    }
    // The buttons the GUI made take the screens' pill.
    for (std::size_t i = 0; i < node().childCount(); ++i) {
        // This loop follows the button calls so that children made by them in this pass are
        // restyled too. Children with other names, or without an image, are left alone.
        engine::Node* child = node().child(i);
        auto* image =
            child->name().starts_with("GuiButton") ? child->get<engine::Image>() : nullptr;
        // A button that already has the sprite is skipped, so later passes do not set it again.
        if (image == nullptr || image->sprite() == "pill") continue;
        image->setSprite("pill");
        image->setType(engine::Image::Type::Sliced);
    }
}

}  // namespace devscenes
