#pragma once
// Named state animations, as content declares them: each state plays a clip of tracks and events
// on the animator's object and its descendants, driven by the engine time of the update pass.
//
// A clip has a name (the state's), a length in seconds, a loop flag, tracks and events. A track
// moves one property of one object: the object at `path` below the animator's object (empty: the
// object itself). Numeric properties: "x", "y" (anchored position), "rotation", "scaleX",
// "scaleY", "scale", "alpha" (the fade alpha of the object's Graphic), all with linear keys, and
// "active" (a step: on from 0.5). Any other property is a step track of strings, applied through
// the setter registered for its name (the drawing layer registers "sprite"). Values hold before
// the first key and after the last; a value the object already has is not written again.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

namespace engine {

class Node;

struct AnimationKey {
    float time = 0;
    float value = 0;
};

struct AnimationStringKey {
    float time = 0;
    std::string value;
};

struct AnimationTrack {
    std::string path;
    std::string property;
    std::vector<AnimationKey> keys;              // numeric properties
    std::vector<AnimationStringKey> stringKeys;  // string properties
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

class Animator : public Component {
public:
    using StringSetter = std::function<void(Node& target, const std::string& value)>;

    // Adds a state; a clip of the same name is replaced. Keys and events are sorted by time.
    void addClip(AnimationClip clip);
    bool hasState(std::string_view name) const;
    // The setter of a string property for this animator's tracks.
    void setStringProperty(std::string property, StringSetter setter);

    // Plays a state and shows its first pose at once; events at time 0 are raised by the next
    // update. With fromStart false, a state that is already playing goes on where it is. An
    // unknown state is an error.
    void play(const std::string& state, bool fromStart = true);
    // Stops where it is; the pose stays.
    void stop() { playing_ = false; }
    const std::string& state() const { return state_; }
    bool playing() const { return playing_; }
    // Seconds into the current state's clip.
    float time() const;
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // The state's name when a clip that does not loop reaches its end.
    Event<std::string> onEnd;
    // An event's name when the play time passes it (on every loop).
    Event<std::string> onEvent;

    void update(float dt) override;
    const char* typeName() const override { return "Animator"; }

private:
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Scale, Alpha, Active, Text };
    struct Bound {
        const AnimationTrack* track;
        Property property;
        Handle<Node> target;
        StringSetter setter;
        const AnimationStringKey* shown = nullptr;  // the string key applied last
    };

    void bind();
    // Shows the clip at `t` seconds; false when that destroyed the animator or changed its state.
    bool pose(double t);
    // Raises the events in (a, b] of play time ([a, b] when `inclusive`); false as for pose().
    bool raise(double a, double b, bool inclusive);
    bool still(const Handle<Animator>& self, int generation) const {
        return self && generation == generation_;
    }

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, StringSetter, std::less<>> setters_;
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Bound> bound_;
    std::string state_;
    double time_ = 0;  // play time since the state began, over every loop
    float speed_ = 1;
    int generation_ = 0;
    bool playing_ = false;
    bool fresh_ = false;  // no update since play()
};

}  // namespace engine
