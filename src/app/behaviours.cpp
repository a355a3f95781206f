#include "app/behaviours.h"

#include "core/main.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/sound.h"
#include "engine/world.h"

namespace app {

void registerBehaviours(engine::ContentRegistry& registry) {
    registry.component("Main",
                       [](engine::Node& node, engine::Attributes&) { node.add<core::Main>(); });
    // "Sound.Play(roll)": plays a sound of the content folder.
    registry.handler("Sound.Play", [](engine::Node& source, const std::string& name) {
        if (engine::World* w = source.world(); w != nullptr && w->app() != nullptr)
            w->app()->sound().play(name);
    });
}

}  // namespace app
