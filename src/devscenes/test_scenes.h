#pragma once
// The behaviours of the test scenes:
//
// TestComponent logs its object's name on its first frame when that object is "Forfeit Button",
// to show that a behaviour on a button starts; otherwise it does nothing.
//
// TestSceneDorvik drives the games list of a test scene: on its first frame it finds the list
// "Games List", logs the game it is told was selected, moves the list to y = -170 and runs set 1.
// Five buttons ("TestScene.onClick1" .. "TestScene.onClick5") run the canned sets 1 to 5. A set
// makes the display data of its entries (avatar address, name, date) and keeps none of them:
// the list is always redrawn empty, whatever the set.
//
// TestOrvaneStats is a panel of two immediate-mode buttons over the publisher's statistics client
// of the scene: "Get Time" asks the service for its time and logs it (or the error), and
// "Application Start" caches the "AppStart" event, which the client uploads with its next batch.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/gui.h"
#include "engine/object.h"

namespace lobby {
class GameListScript;
}
namespace services::NV {
class OrvaneStats;
}

namespace devscenes {

class TestComponent : public engine::Component {
public:
    static constexpr const char* kWatchedName = "Forfeit Button";

    void start() override;
    const char* typeName() const override { return "TestComponent"; }
};

class TestSceneDorvik : public engine::Component {
public:
    static constexpr float kListY = -170;

    // One entry of a canned set: an avatar number and a minute value.
    struct Entry {
        int avatar;
        int minutes;
    };
    // What an entry would show.
    struct Shown {
        std::string avatarUrl;
        std::string name;
        std::string date;  // "yyyy-MM-dd HH:mm:ss" in 2014
    };

    // Set n (1 to 5); any other n is empty.
    static std::vector<Entry> cannedSet(int n);
    static Shown shownOf(const Entry& entry);

    void start() override;
    void onClick1() { test(1); }
    void onClick2() { test(2); }
    void onClick3() { test(3); }
    void onClick4() { test(4); }
    void onClick5() { test(5); }
    void test(int n);
    const char* typeName() const override { return "TestSceneDorvik"; }

    lobby::GameListScript* gameList() const { return _gameList.get(); }
    // How often the list was redrawn (tests).
    int redraws() const { return _redraws; }

private:
    engine::Handle<lobby::GameListScript> _gameList;
    int _redraws = 0;
};

class TestOrvaneStats : public engine::GuiScript {
public:
    static constexpr const char* kGetTimeLabel = "Get Time";
    static constexpr const char* kAppStartLabel = "Application Start";

    void start() override;
    void onGui(engine::Gui& gui) override;
    const char* typeName() const override { return "TestOrvaneStats"; }

    services::NV::OrvaneStats* stats() const { return _stats.get(); }

private:
    engine::Handle<services::NV::OrvaneStats> _stats;
};

}  // namespace devscenes
