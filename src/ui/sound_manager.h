#pragma once
// The sound-effect player: the five effects of the client (click, dice roll, five of a kind,
// straight, collect) and the player's on/off choice. There is no music and no volume: sound is on
// or off.
//
// inst() is the current run's one instance, made on first use with sound on; it lives as long as
// the run. loadSounds() binds the five sources from the scene objects "Click sound", "Roll sound",
// "Vantor sound", "Straight sound" and "Collect sound" (active ones); a source whose object is
// missing stays empty and its sound is skipped without a word, as is every sound while
// soundIsOn is false. The bindings are Handles: a source whose scene goes away stops sounding.
// Main thread only; inst() needs a current run.

#include "engine/object.h"
#include "ui/sound_source.h"

namespace ui {

class SoundManager {
public:
    static SoundManager& inst();

    void loadSounds();

    void playClick() { play(click); }
    void playRoll() { play(roll); }
    void playVantorSound() { play(vantor); }
    void playStraightSound() { play(straight); }
    void playCollect() { play(collect); }

    // The player's choice: read at the match scene's start from the device preferences and
    // flipped by the settings.
    bool soundIsOn = true;

private:
    void play(const engine::Handle<SoundSource>& source);

    engine::Handle<SoundSource> click;
    engine::Handle<SoundSource> roll;
    engine::Handle<SoundSource> vantor;
    engine::Handle<SoundSource> straight;
    engine::Handle<SoundSource> collect;
};

// The click in one line, for list items, tabs, dice and the other taps that sound by code.
struct Snd {
    static void click() { SoundManager::inst().playClick(); }
};

}  // namespace ui
