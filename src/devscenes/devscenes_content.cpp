/*
 * Ties the names that content uses to code: a component tag to a function that adds a behaviour to
 * the node, a handler name to a function that acts for the source node. The handlers look up their
 * target when they run, not at registration, and do nothing when there is none. The statistics
 * client alone is added under a condition.
 */
#include "devscenes/devscenes_content.h"

#include <string>

#include "devscenes/debug_console.h"
#include "devscenes/input_test.h"
#include "devscenes/test_scenes.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/world.h"
#include "services/orvane_stats.h"

namespace devscenes {
namespace {

// For behaviours that take nothing from content: the attributes are ignored.
template <class T>
void plain(engine::ContentRegistry& registry, const char* tag) {
    registry.component(tag, [](engine::Node& node, engine::Attributes&) { node.add<T>(); });
}

// A button of a test scene: runs `op` on the scene's TestSceneDorvik.
void sceneButton(engine::ContentRegistry& registry, const char* name,
                 void (TestSceneDorvik::*op)()) {
    // The member pointer is captured by value, because the parameter is gone by the time the
    // handler runs.
    registry.handler(name, [op](engine::Node& source, const std::string&) {
        engine::World* world = source.world();
        if (world == nullptr) return;
        if (auto* scene = world->findFirst<TestSceneDorvik>()) (scene->*op)();
    });
}

}  // namespace

void registerContent(engine::ContentRegistry& registry) {
    plain<InputTest>(registry, "InputTest");
    plain<DebugConsole>(registry, "DebugConsole");
    plain<TestComponent>(registry, "TestComponent");
    plain<TestSceneDorvik>(registry, "TestSceneDorvik");
    plain<TestOrvaneStats>(registry, "TestOrvaneStats");
    // <OrvaneStats/>: the publisher's statistics client for a test scene, made here unless the
    // run keeps one already (the Quillmoor edition's, made at start).
    registry.component("OrvaneStats", [](engine::Node& node, engine::Attributes&) {
        // A node that is not in a world yet falls back to the world of the current run, so that a
        // client already there is still found and no second one is added. With no world at all
        // there is nothing to search and the client is added.
        engine::World* world = node.world();
        if (world == nullptr && engine::App::current() != nullptr)
            world = &engine::App::current()->world();
        if (world != nullptr && world->findFirst<services::NV::OrvaneStats>() != nullptr) return;
        node.add<services::NV::OrvaneStats>();
    });
    registry.handler("InputTest.SendMessageToServer", [](engine::Node& source, const std::string&) {
        // Looks upwards from the source node, so the button has to sit within its popup; the scene
        // buttons below search the whole world instead.
        if (auto* popup = source.getInParents<InputTest>()) popup->SendMessageToServer();
    });
    sceneButton(registry, "TestScene.onClick1", &TestSceneDorvik::onClick1);
    sceneButton(registry, "TestScene.onClick2", &TestSceneDorvik::onClick2);
    sceneButton(registry, "TestScene.onClick3", &TestSceneDorvik::onClick3);
    sceneButton(registry, "TestScene.onClick4", &TestSceneDorvik::onClick4);
    sceneButton(registry, "TestScene.onClick5", &TestSceneDorvik::onClick5);
}

}  // namespace devscenes
