#pragma once
// One sound effect placed in the scene: an object of the match scene ("Click sound", "Roll
// sound", ...) carries it, and the sound player binds to it by the object's name. The clip is the
// name of a sound of the content folder ("click" plays sounds/click.xml). The source lives as
// long as its object; holders keep a Handle.

#include <string>

#include "engine/component.h"

namespace engine {
class Attributes;
class Node;
}  // namespace engine

namespace ui {

class SoundSource : public engine::Component {
public:
    explicit SoundSource(std::string clip) : clip_(std::move(clip)) {}
    // <SoundSource clip="roll"/>; the clip is required.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    const std::string& clip() const { return clip_; }
    // Plays the clip once through the run's mixer; nothing outside a running world.
    void play();

    const char* typeName() const override { return "SoundSource"; }

private:
    std::string clip_;
};

}  // namespace ui
