/*
 * Renders named sounds once, keeps them, and mixes the playing voices into the device's stereo
 * buffer. The main thread adds voices and marks them as fading under the device's lock; mix(),
 * reached through fill(), advances them and removes those that are done. A voice is thus not cut
 * by a stop but handed a countdown that mix() runs down. The master volume crosses over the same
 * way, as a target that the next buffer reaches.
 */
#include "engine/sound.h"

#include <algorithm>
#include <cmath>

#include "engine/backend.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

// Holds the audio thread off while the main thread changes what it reads.
class Locked {
public:
    // With no running device there is nothing to hold off, so an inactive lock touches nothing.
    Locked(AudioOut& out, bool active) : out_(active ? &out : nullptr) {
        if (out_ != nullptr) out_->lock();
    }
    ~Locked() {
        if (out_ != nullptr) out_->unlock();
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    AudioOut* out_;
};

// Leaves quiet samples as they are and bends loud ones smoothly under full scale.
float softClip(float x) {
    // Above the knee the curve starts with slope 1, so there is no corner: 1.2 becomes 0.8 + 0.2 *
    // tanh(2), about 0.993.
    constexpr float knee = 0.8f;
    float a = std::abs(x);
    if (a <= knee) return x;
    float bent = knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
    return x < 0 ? -bent : bent;
}

}  // namespace

Sound::Sound(AudioOut& out, Resources& resources) : out_(out), resources_(resources) {
    // Done before the device starts, since from then on the callback may read the list.
    voices_.reserve(2 * kMaxVoices + 1);  // the audio thread never allocates
    if (!out_.start(kSampleRate, &Sound::fill, this)) {
        silent_ = true;
        logWarning("No sound device could be opened; the game runs silent");
    }
}

Sound::~Sound() {
    // The callback holds a pointer to this object, so it must stop before the members go.
    if (!silent_) out_.stop();
}

std::shared_ptr<const Pcm> Sound::load(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    std::string file = fmt::format("sounds/{}.xml", name);
    std::shared_ptr<const Pcm> pcm;
    if (auto text = resources_.read(file); !text) {
        logError("Unknown sound '{}': there is no {}", name, file);
    } else {
        try {
            pcm = std::make_shared<const Pcm>(render(parseSound(*text), kSampleRate));
        } catch (const SynthError& e) {
            logError("Sound '{}' cannot be made: {}:{}: {}", name, file, e.line(), e.what());
        }
    }
    cache_.emplace(std::string(name), pcm);  // a broken sound is reported only once
    return pcm;
}

void Sound::play(std::string_view name, float volume) {
    // Loaded before the lock is taken: rendering a new sound takes time, and the audio thread
    // should not wait for it.
    auto pcm = load(name);
    // Written as a negation so that NaN is refused as well.
    if (!pcm || silent_ || muted_ || !(volume > 0) || pcm->frames() == 0) return;
    Locked lock(out_, true);
    makeRoom(pcm.get(), kMaxVoicesOfOneSound);
    // After both calls at most 3 voices of this sound and 15 in all are playing on, so the new one
    // makes 4 and 16.
    makeRoom(nullptr, kMaxVoices);
    if (voices_.size() + 1 >= voices_.capacity()) {
        // Only fading voices are left to take: drop the one nearest its end.
        auto nearest =
            std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
                // Orders every fading voice before those playing on. As at most 15 play on when
                // the list is this full, the one found is fading.
                return a.fade >= 0 && (b.fade < 0 || a.fade < b.fade);
            });
        voices_.erase(nearest);
    }
    voices_.push_back(Voice{std::move(pcm), 0, std::min(volume, 1.0f), -1});
}

void Sound::makeRoom(const Pcm* pcm, int limit) {
    auto counts = [pcm](const Voice& v) {
        return v.fade < 0 && (pcm == nullptr || v.pcm.get() == pcm);
    };
    // A voice marked as fading no longer counts, so each round picks another one: 4 playing with a
    // limit of 4 leaves 3.
    for (auto n = std::count_if(voices_.begin(), voices_.end(), counts); n >= limit; --n) {
        Voice* oldest = nullptr;
        // Voices start at frame 0 and advance together, so the one furthest in is the oldest.
        for (Voice& v : voices_)
            if (counts(v) && (oldest == nullptr || v.frame > oldest->frame)) oldest = &v;
        oldest->fade = kFadeFrames;
    }
}

void Sound::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (muted_) stopAll();
}

void Sound::setVolume(float volume) {
    volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    Locked lock(out_, !silent_);
    // The audio thread reads only this copy; volume_ stays with the main thread.
    target_ = volume;
}

void Sound::stopAll() {
    Locked lock(out_, !silent_);
    // Voices already fading keep their countdown; setting it again would make them louder.
    for (Voice& v : voices_)
        if (v.fade < 0) v.fade = kFadeFrames;
}

int Sound::voices() const {
    Locked lock(out_, !silent_);
    return static_cast<int>(voices_.size());
}

void Sound::fill(void* user, float* samples, int frames) {
    static_cast<Sound*>(user)->mix(samples, frames);
}

void Sound::mix(float* samples, int frames) {
    std::fill(samples, samples + 2 * static_cast<std::size_t>(frames), 0.0f);
    for (Voice& v : voices_) {
        const std::vector<float>& data = v.pcm->samples;
        // A voice adds no more frames than its sound, or its fade, has left; the rest of the
        // buffer stays as it was.
        std::size_t n = std::min<std::size_t>(frames, v.pcm->frames() - v.frame);
        if (v.fade >= 0) n = std::min<std::size_t>(n, v.fade);
        const float* from = data.data() + 2 * v.frame;
        for (std::size_t k = 0; k < n; ++k) {
            float g = v.gain;
            // The countdown carries over between buffers: 220 frames fall from full gain to 1/220.
            if (v.fade >= 0) g *= static_cast<float>(v.fade - static_cast<int>(k)) / kFadeFrames;
            samples[2 * k] += from[2 * k] * g;
            samples[2 * k + 1] += from[2 * k + 1] * g;
        }
        v.frame += n;
        if (v.fade >= 0) v.fade -= static_cast<int>(n);
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return v.fade == 0 || v.frame >= v.pcm->frames(); });
    // The master volume glides from the last buffer's value to the new one.
    float start = applied_, step = frames > 0 ? (target_ - applied_) / frames : 0;
    for (int k = 0; k < frames; ++k) {
        // The last frame lands on the target: from 1 to 0.5 over 4 frames gives 0.875, 0.75,
        // 0.625, 0.5.
        float g = start + step * static_cast<float>(k + 1);
        samples[2 * k] = softClip(samples[2 * k] * g);
        samples[2 * k + 1] = softClip(samples[2 * k + 1] * g);
    }
    // Stored from the target, not from the sum, so rounding does not build up.
    applied_ = target_;
}

}  // namespace engine
