#pragma once
// What content may name of the developers' screens: the behaviours "InputTest", "DebugConsole",
// "TestComponent", "TestSceneDorvik", "TestOrvaneStats" and "OrvaneStats" (a test scene's
// statistics client), and the handlers
// "InputTest.SendMessageToServer" and "TestScene.onClick1" .. "TestScene.onClick5".

namespace engine {
class ContentRegistry;
}

namespace devscenes {

void registerContent(engine::ContentRegistry& registry);

}  // namespace devscenes
