// Actions handed to the main thread, delayed calls that clean up after themselves, and the
// managers that exist once a run.

#include "core/routine_host.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/singleton.h"
#include "core/texture_manager.h"
#include "engine/node.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

using core::QX::InvokerLaterClass;
using core::QX::RoutineHost;

// Each action is tried from a real second thread, so both the order of the calls and the thread
// they run on can be checked. Three plain actions, one delayed by half a second and one that
// throws are handed over, and frames are then run in steps to see which have taken effect.
TEST(RoutineHost, ActionsFromAWorkerThreadRunInOrderOnTheMainThread) {
    testing_support::TestRun run;
    testing_support::LogWatch log(run.app().log());
    engine::Node* node = run.world().addRoot("Host");
    node->add<RoutineHost>();
    RoutineHost* host = RoutineHost::Instance();
    ASSERT_NE(host, nullptr);
    run.frames(1);

    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool onMain = true;
    // The actions run after the worker's lambda is gone, so each carries its own copy of these
    // pointers. The pointed-to locals must outlive the last frame run below.
    std::vector<int>* list = &ran;
    bool* main = &onMain;
    std::thread worker([host, list, main, mainThread] {
        for (int i = 1; i <= 3; ++i)
            host->ExecuteActionOnMainThread([list, main, mainThread, i] {
                *main = *main && std::this_thread::get_id() == mainThread;
                list->push_back(i);
            });
        host->ExecuteActionOnMainThread(0.5f, [list] { list->push_back(4); });
        // Handed over last on purpose: the delayed action is still waiting when this one throws,
        // so the 4 arriving later shows that a failed action does not stop the host.
        host->ExecuteActionOnMainThread([] { throw std::runtime_error("broken action"); });
    });
    // The join makes sure all five actions are handed over before a frame runs, and that reading
    // the list here cannot race with the worker.
    worker.join();
    log.expectError("broken action");
    EXPECT_TRUE(ran.empty()) << "nothing runs on the thread that hands over";
    run.frames(3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(onMain);
    // That makes 27 frames since the hand-over, still short of the half second; the 8 below make
    // 35, which is past it.
    run.frames(24);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    run.frames(8);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4})) << "a delayed entry waits its half second";
    EXPECT_TRUE(log.contains("QX.RoutineHost: action failed: broken action"));
}

// The waiting call lives on a root object of its own, so the root count is 1 straight after the
// request and 0 once it has fired. The counts at 29 and 32 frames bracket the half second.
TEST(RoutineHost, InvokeLaterCallsOnceAndLeavesNoObject) {
    testing_support::TestRun run;
    testing_support::LogWatch log(run.app().log());
    int calls = 0;
    InvokerLaterClass::InvokeLater(0.5f, [&] { ++calls; });
    EXPECT_EQ(run.world().rootCount(), 1u);
    run.frames(29);
    EXPECT_EQ(calls, 0);
    run.frames(3);
    EXPECT_EQ(calls, 1);
    run.frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(run.world().rootCount(), 0u);
}

struct Alpha : core::utils::Singleton<Alpha> {
    static constexpr const char* kTypeName = "Alpha";
};
// A second type, so that one can be destroyed while the other is checked for side effects. The
// dotted name is the one the log message quotes.
struct Beta : core::utils::Singleton<Beta> {
    static constexpr const char* kTypeName = "Tests.Beta";
};

TEST(Singleton, CreatesOnePersistentObjectOrUsesTheSceneOne) {
    testing_support::TestRun run;
    testing_support::LogWatch log(run.app().log());
    Alpha* a = Alpha::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->node().name(), "(singleton) Alpha");
    EXPECT_TRUE(a->node().persistent());
    EXPECT_EQ(Alpha::Instance(), a);
    run.world().clearScene();
    run.frames(1);
    EXPECT_EQ(Alpha::Instance(), a) << "a made manager survives a scene change";

    // Beta has not been asked for in this run, so no object was made for it, and the lookup finds
    // the placed one, leaving its name and persistence alone.
    engine::Node* placed = run.world().addRoot("Placed Beta");
    Beta* b = placed->add<Beta>();
    EXPECT_EQ(Beta::Instance(), b);
    EXPECT_EQ(b->node().name(), "Placed Beta");
    EXPECT_FALSE(b->node().persistent());
}

TEST(Singleton, TwoInTheSceneIsAnErrorAndDestructionIsFinalPerType) {
    testing_support::TestRun run;
    testing_support::LogWatch log(run.app().log());
    Beta* first = run.world().addRoot("One")->add<Beta>();
    run.world().addRoot("Two")->add<Beta>();
    log.expectError("there should never be more than 1 singleton");
    EXPECT_EQ(Beta::Instance(), first);
    EXPECT_TRUE(log.contains("Something went really wrong"));

    // Made before Beta is destroyed, so that the last check can compare the same pointer across
    // Beta's end.
    Alpha* alpha = Alpha::Instance();
    first->node().destroy();
    run.frames(1);
    EXPECT_EQ(Beta::Instance(), nullptr);
    EXPECT_TRUE(log.contains("Instance 'Tests.Beta' already destroyed on application quit"));
    run.world().addRoot("Three")->add<Beta>();
    EXPECT_EQ(Beta::Instance(), nullptr) << "quitting is final for the run";
    EXPECT_EQ(Alpha::Instance(), alpha) << "each type keeps its own flag";
}

}  // namespace

namespace {

TEST(TextureManager, TheFirstTextureStoredUnderANameStays) {
    testing_support::TestRun run;
    testing_support::LogWatch log(run.app().log());
    auto* cache = core::utils::TextureManager::Instance();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->getTexture("die_1"), nullptr);
    engine::Pixels red{1, 1, {255, 0, 0, 255}}, blue{1, 1, {0, 0, 255, 255}};
    // The two colours give two separate textures, so a cache that replaced its entry would return
    // something other than this one.
    auto first = run.app().sprites().fromPixels(red);
    cache->putTexture("die_1", first);
    cache->putTexture("die_1", run.app().sprites().fromPixels(blue));
    EXPECT_EQ(cache->getTexture("die_1"), first);
}

}  // namespace
