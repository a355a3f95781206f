/*
 * Plays a clip on a node tree by sampling its tracks at a play time and writing the results to the
 * bound objects. play() picks the clip, bind() resolves its tracks to nodes and setters, and
 * pose(0) shows the first frame; each update() then advances the time, poses, raises the events
 * passed and finally reports the end. Setters and listeners are outside code that may start
 * another state or destroy the animator, so pose() and raise() compare the generation counter
 * after such calls and give up when it has moved.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {
namespace {

// Play times within this of each other are the same moment (frame times add up in float steps).
constexpr double kEpsilon = 1e-6;

// The value of linear keys at `t`; they hold before the first key and after the last.
float sample(const std::vector<AnimationKey>& keys, double t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The two tests above leave a time strictly between the first and last key, so both neighbours
    // exist. Keys (0 s, 0) and (1 s, 10) give 2.5 at 0.25 s. The list must not be empty; bind()
    // drops such tracks.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double v, const AnimationKey& k) { return v < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float k = span > 0 ? static_cast<float>((t - prev->time) / span) : 1.0f;
    return lerp(prev->value, next->value, k);
}

// The step key in force at `t`: the last one at or before it, else the first.
template <class Key>
const Key& stepKey(const std::vector<Key>& keys, double t) {
    // The tolerance lets a key at 0.5 s take effect at 0.4999995 s, where summed frame times may
    // land.
    auto next = std::upper_bound(keys.begin(), keys.end(), t + kEpsilon,
                                 [](double v, const Key& k) { return v < k.time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

}  // namespace

// The sort is stable, so keys that share a time keep their given order and form a jump from the
// first value to the last. A clip being replaced while it plays lives on through clip_ until the
// next play() that starts a state.
void Animator::addClip(AnimationClip clip) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    for (auto& track : clip.tracks) {
        std::stable_sort(track.keys.begin(), track.keys.end(), byTime);
        std::stable_sort(track.stringKeys.begin(), track.stringKeys.end(), byTime);
    }
    std::stable_sort(clip.events.begin(), clip.events.end(), byTime);
    std::string name = clip.name;
    clips_[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

bool Animator::hasState(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

// bind() copies setters when a state starts, so one registered later takes effect at the next
// start. Numeric names are looked up first; a setter for "x" is not consulted.
void Animator::setStringProperty(std::string property, StringSetter setter) {
    setters_[std::move(property)] = std::move(setter);
}

float Animator::time() const {
    if (!clip_) return 0;
    double length = clip_->length;
    // time_ runs on over the loops: 5.5 s into a 2 s loop is reported as 1.5.
    if (clip_->loop && length > 0) return static_cast<float>(std::fmod(time_, length));
    return static_cast<float>(std::min(time_, length));
}

void Animator::play(const std::string& state, bool fromStart) {
    // A state that has ended or was stopped is no longer playing, so it restarts even with
    // fromStart false.
    if (!fromStart && playing_ && state == state_) return;
    auto it = clips_.find(state);
    if (it == clips_.end()) {
        logError("{}: no animation state '{}'", node().path(), state);
        return;
    }
    // Tells a pose() or raise() further up the call stack that its bindings and times are out of
    // date.
    ++generation_;
    clip_ = it->second;
    state_ = state;
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    bind();
    pose(0);
}

void Animator::bind() {
    static const std::map<std::string_view, Property> kNumeric = {{"x", Property::X},
                                                                  {"y", Property::Y},
                                                                  {"rotation", Property::Rotation},
                                                                  {"scaleX", Property::ScaleX},
                                                                  {"scaleY", Property::ScaleY},
                                                                  {"scale", Property::Scale},
                                                                  {"alpha", Property::Alpha},
                                                                  {"active", Property::Active}};
    bound_.clear();
    for (const auto& track : clip_->tracks) {
        Node* target = track.path.empty() ? &node() : node().find(track.path);
        if (target == nullptr) {
            logWarning("{}: animation '{}' has no object '{}'", node().path(), state_, track.path);
            continue;
        }
        Bound b{&track, Property::Text, target, {}, nullptr};
        if (auto p = kNumeric.find(track.property); p != kNumeric.end()) {
            b.property = p->second;
            // sample() and stepKey() read the first key unchecked, so a track without keys must
            // not be bound.
            if (track.keys.empty()) continue;
            if (b.property == Property::Alpha && target->get<Graphic>() == nullptr) {
                logWarning("{}: animation '{}' fades {}, which draws nothing", node().path(),
                           state_, target->path());
                continue;
            }
        } else {
            auto s = setters_.find(track.property);
            if (s == setters_.end()) {
                logWarning("{}: animation '{}' sets '{}', which nothing applies", node().path(),
                           state_, track.property);
                continue;
            }
            if (track.stringKeys.empty()) continue;
            b.setter = s->second;
        }
        bound_.push_back(std::move(b));
    }
}

bool Animator::pose(double t) {
    Handle<Animator> self(this);
    const int generation = generation_;
    for (auto& b : bound_) {
        Node* n = b.target.get();
        // The target may have been destroyed since bind(); its track is then skipped while the
        // others go on.
        if (n == nullptr) continue;
        const auto& keys = b.track->keys;
        RectTransform& r = n->rect();
        switch (b.property) {
            case Property::X: r.setX(sample(keys, t)); break;
            case Property::Y: r.setY(sample(keys, t)); break;
            case Property::Rotation: r.setRotation(sample(keys, t)); break;
            case Property::ScaleX: r.setScale({sample(keys, t), r.scale().y}); break;
            case Property::ScaleY: r.setScale({r.scale().x, sample(keys, t)}); break;
            case Property::Scale: {
                float s = sample(keys, t);
                r.setScale({s, s});
                break;
            }
            case Property::Alpha:
                if (auto* g = n->get<Graphic>()) g->setFadeAlpha(sample(keys, t));
                break;
            case Property::Active: n->setActive(stepKey(keys, t).value >= 0.5f); break;
            case Property::Text: {
                const auto& key = stepKey(b.track->stringKeys, t);
                // Keys are told apart by address, which holds because the clip is const while
                // bound. The setter runs once per key entered, not on every frame.
                if (b.shown == &key) break;
                // Recorded, and the setter copied, before the call: a setter that calls play()
                // clears bound_ and this entry with it.
                b.shown = &key;
                auto setter = b.setter;
                guarded("animation property", [&] { setter(*n, key.value); });
                break;
            }
        }
        if (!still(self, generation)) return false;
    }
    return true;
}

bool Animator::raise(double a, double b, bool inclusive) {
    const auto& events = clip_->events;
    if (events.empty()) return true;
    Handle<Animator> self(this);
    const int generation = generation_;
    auto clip = clip_;  // a listener may replace the clip
    double length = clip->length;
    bool loops = clip->loop && length > 0;
    long first = loops ? static_cast<long>(std::floor(a / length)) : 0;
    long last = loops ? static_cast<long>(std::floor(b / length)) : 0;
    // A step may cross several loops, so each one touched is scanned. With a 2 s clip and an event
    // at 0.5 s, going from 1.9 to 2.6 covers loops 0 and 1 and raises the event once, at 2.5.
    for (long k = first; k <= last; ++k) {
        for (const auto& e : clip->events) {
            double at = e.time + (loops ? k * length : 0.0);
            bool after = inclusive ? at >= a - kEpsilon : at > a + kEpsilon;
            if (!after || at > b + kEpsilon) continue;
            onEvent(e.name);
            if (!still(self, generation)) return false;
        }
    }
    return true;
}

void Animator::update(float dt) {
    if (!playing_ || !clip_) return;
    auto clip = clip_;
    const double length = std::max(0.0f, clip->length);
    const bool loops = clip->loop && length > 0;
    const double from = time_;
    double to = time_ + static_cast<double>(dt) * speed_;
    // Snaps the last step to exactly the length, so the final pose is the clip's end and the test
    // for the end below holds.
    if (!loops && to + kEpsilon >= length) to = length;
    bool inclusive = fresh_;
    // The flag and the time are settled before any outside code runs; a play() from a setter or
    // listener sets both anew and must not be overwritten.
    fresh_ = false;
    time_ = to;
    if (!pose(loops ? std::fmod(to, length) : to)) return;
    if (!raise(from, to, inclusive)) return;
    // A looping clip of zero length is handled as not looping above, yet it must not end, hence
    // the second look at the flag.
    if (loops || to < length || clip->loop) return;
    // Cleared before onEnd, so a listener that starts a state leaves it playing.
    playing_ = false;
    // The last thing this call does: a listener may destroy the animator's object.
    onEnd(state_);
}

}  // namespace engine
