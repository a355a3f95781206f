/*
 * Fills five handles by object name and sends every playback through play(), which drops the
 * request when sound is off or the handle yields no source. Nothing can sound before loadSounds()
 * has run, since the handles start empty.
 */
#include "ui/sound_manager.h"

#include <stdexcept>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"

namespace ui {
namespace {

engine::Handle<SoundSource> sourceNamed(engine::World& world, const char* name) {
    engine::Node* node = world.find(name);
    return node == nullptr ? engine::Handle<SoundSource>() : node->get<SoundSource>();
}

}  // namespace

SoundManager& SoundManager::inst() {
    engine::App* app = engine::App::current();
    if (app == nullptr) throw std::logic_error("SoundManager: no running App");
    return app->classState<SoundManager>();
}

void SoundManager::loadSounds() {
    engine::App* app = engine::App::current();
    if (app == nullptr) return;
    engine::World& world = app->world();
    // Each call overwrites all five handles, so calling it again rebinds them, and an object that
    // is missing by then leaves its handle empty.
    click = sourceNamed(world, "Click sound");
    roll = sourceNamed(world, "Roll sound");
    vantor = sourceNamed(world, "Vantor sound");
    straight = sourceNamed(world, "Straight sound");
    collect = sourceNamed(world, "Collect sound");
}

void SoundManager::play(const engine::Handle<SoundSource>& source) {
    if (!soundIsOn) return;
    if (SoundSource* s = source.get()) s->play();
}

}  // namespace ui
