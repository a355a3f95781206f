// The scene tree: ownership, lifetimes, the order of the steps, and the searches.

#include "engine/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/world.h"
#include "support/log_watch.h"

namespace {

using engine::Component;
using engine::Handle;
using engine::Node;
using engine::World;

// Records its steps in a shared journal.
struct Probe : Component {
    // Stays null until probe() sets it, so a step that ran inside add() itself would not be noted.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    // Called after the update has been noted, so in the journal the update comes before whatever
    // the callback sets off.
    std::function<void()> onUpdate;
    void note(const char* step) {
        if (journal) journal->push_back(tag + ":" + step);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(float) override {
        note("update");
        if (onUpdate) onUpdate();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Adds the component first and labels it afterwards. Tests that work on a live world clear the
// journal next, to begin with an empty record.
Probe* probe(Node& n, std::vector<std::string>& journal, std::string tag) {
    auto* p = n.add<Probe>();
    p->journal = &journal;
    p->tag = std::move(tag);
    return p;
}

TEST(SceneTree, StepsRunInOrderOnceTheObjectIsActiveInTheWorld) {
    testing_support::LogWatch log;
    std::vector<std::string> j;  // outlives the world, whose end still notes steps
    World world;
    auto root = std::make_unique<Node>("Root");
    Node* child = root->addChild("Child");
    // Switched off before the tree joins the world, so the child's first steps have to wait until
    // it is switched on below.
    child->setActive(false);
    probe(*root, j, "root");
    probe(*child, j, "child");
    EXPECT_TRUE(j.empty()) << "nothing runs before the object joins a world";

    world.addRoot(std::move(root));
    world.update(0);
    world.update(0);
    // The first update runs start and then update, the second just update. The inactive child
    // leaves no trace.
    EXPECT_EQ(j, (std::vector<std::string>{"root:awake", "root:enable", "root:start", "root:update",
                                           "root:update"}));
    j.clear();
    child->setActive(true);
    world.update(0);
    EXPECT_EQ(j, (std::vector<std::string>{"child:awake", "child:enable", "child:start",
                                           "root:update", "child:update"}))
        << "what became active starts before the frame's updates";
    j.clear();
    world.root(0)->setActive(false);
    // Switching off takes effect at once, without waiting for an update, and goes from the
    // children up to the parent.
    EXPECT_EQ(j, (std::vector<std::string>{"child:disable", "root:disable"}));
}

TEST(SceneTree, DestroyDetachesAtOnceAndFreesAtTheEndOfTheFrame) {
    testing_support::LogWatch log;
    std::vector<std::string> j;  // outlives the world, whose end still notes steps
    World world;
    Node* root = world.addRoot("Root");
    Node* a = root->addChild("A");
    Node* b = a->addChild("B");
    probe(*b, j, "b");
    j.clear();
    // B is not destroyed directly. Its handle must still turn empty, since it goes down with its
    // parent.
    Handle<Node> ha(a), hb(b);
    a->destroy();
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    // Both steps are noted before the garbage is collected, so a component can still reach its
    // node while it says goodbye.
    EXPECT_EQ(j, (std::vector<std::string>{"b:disable", "b:destroy"}));
    EXPECT_EQ(world.find("Root/A"), nullptr);
    world.collectGarbage();  // ASan holds us to the memory really going here, once
    a = nullptr;
    EXPECT_EQ(root->childCount(), 0u);
}

TEST(SceneTree, AComponentMayDestroyAnythingDuringTheUpdatePass) {
    testing_support::LogWatch log;
    std::vector<std::string> j;  // outlives the world, whose end still notes steps
    World world;
    Node* root = world.addRoot("Root");
    Node* first = root->addChild("First");
    Node* second = root->addChild("Second");
    Probe* killer = probe(*first, j, "first");
    probe(*second, j, "second");
    // Gets the start steps out of the way, so the pass under test holds nothing but updates and
    // what they cause.
    world.update(0);  // start
    j.clear();
    Handle<Node> hs(second);
    // The lambda is stored in a component of the first node, and it destroys that node while it
    // runs. This works because the memory is kept until collectGarbage().
    killer->onUpdate = [&] {
        if (Node* s = hs.get()) s->destroy();
        if (Node* f = world.find("Root/First")) f->destroy();  // itself, from its own step
    };
    world.update(0);
    world.collectGarbage();
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_EQ(j, (std::vector<std::string>{"first:update", "second:disable", "second:destroy",
                                           "first:disable", "first:destroy"}))
        << "the second object, destroyed before its turn, does not update";
}

TEST(SceneTree, ScenePathsSeeActiveObjectsAndLocalPathsSeeAll) {
    testing_support::LogWatch log;
    World world;
    Node* canvas = world.addRoot("Canvas");
    Node* panel = canvas->addChild("Panel");
    Node* hidden = panel->addChild("Hidden");
    hidden->addChild("Label");
    hidden->setActive(false);
    Node* other = world.addRoot("Other");
    other->addChild("Panel")->addChild("Label");

    // The path exists, but its last node is inactive, and a search through the world passes over
    // those.
    EXPECT_EQ(world.find("Panel/Hidden"), nullptr);
    // The search meets the Panel under Canvas first. It has no Label directly below it, so the
    // search must go on to the Panel under Other instead of giving up.
    EXPECT_EQ(world.find("Panel/Label"), other->find("Panel/Label"))
        << "the first name may be anywhere; the first complete active match wins";
    // A search from a node goes through Hidden although it is inactive, which lets code find parts
    // of a screen before showing it.
    EXPECT_EQ(canvas->find("Panel/Hidden/Label"), hidden->find("Label"));
    EXPECT_EQ(world.find("Canvas/Panel")->path(), "/Canvas/Panel");
    EXPECT_EQ(world.find("Nowhere"), nullptr);
}

TEST(SceneTree, ReparentingKeepsTheObjectAndMovesItsSteps) {
    testing_support::LogWatch log;
    std::vector<std::string> j;  // outlives the world, whose end still notes steps
    World world;
    Node* a = world.addRoot("A");
    Node* b = world.addRoot("B");
    b->setActive(false);
    Node* item = a->addChild("Item");
    probe(*item, j, "item");
    j.clear();
    // Moving below an inactive parent disables the item but does not destroy it: the journal holds
    // the one step.
    item->setParent(b);
    EXPECT_EQ(item->parent(), b);
    EXPECT_EQ(j, (std::vector<std::string>{"item:disable"}));
    // Without a parent the item becomes a root, placed after A and B at index 2. It is no longer
    // under an inactive node, so it is enabled again.
    item->setParent(nullptr);
    EXPECT_EQ(world.root(2), item);
    EXPECT_EQ(j.back(), "item:enable");
}

TEST(SceneTree, ClearSceneKeepsPersistentObjects) {
    testing_support::LogWatch log;
    World world;
    world.addRoot("Scene Object");
    world.addRoot("Manager")->setPersistent(true);
    world.clearScene();
    world.collectGarbage();
    // Stops the test here if the count is wrong, because the next line reads the first root. The
    // manager was the second root and has moved up.
    ASSERT_EQ(world.rootCount(), 1u);
    EXPECT_EQ(world.root(0)->name(), "Manager");
}

}  // namespace
