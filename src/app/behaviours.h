#pragma once
// The table of what content may name beyond the engine's own components: the game's behaviours
// and handlers.

namespace engine {
class ContentRegistry;
}

namespace app {

void registerBehaviours(engine::ContentRegistry& registry);

}  // namespace app
