/*
 * Builds the component from its content element and, on play(), follows node, world and App to the
 * mixer, passing on the clip's name.
 */
#include "ui/sound_source.h"

#include "engine/app.h"
#include "engine/content.h"
#include "engine/node.h"
#include "engine/sound.h"
#include "engine/world.h"

namespace ui {

void SoundSource::fromContent(engine::Node& node, engine::Attributes& a) {
    std::string clip = a.text("clip");
    if (clip.empty()) a.fail("a sound source needs a clip");
    node.add<SoundSource>(std::move(clip));
}

void SoundSource::play() {
    engine::World* world = node().world();
    // A source can sit on a node outside a world.
    if (world == nullptr || world->app() == nullptr) return;
    world->app()->sound().play(clip_);
}

}  // namespace ui
