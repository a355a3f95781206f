// The sound player over a run whose content holds long tones, so that a voice is still sounding
// when the test counts it: the sound switch, missing sources and the button click hooks.

#include "ui/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/event_trigger.h"
#include "engine/image.h"
#include "engine/input_event.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sound.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/button_click.h"
#include "ui/sound_source.h"

namespace {

constexpr const char* kSourceNames[] = {"Click sound", "Roll sound", "Vantor sound",
                                        "Straight sound", "Collect sound"};

// A content folder with five long tones, "tone0" to "tone4", one for each source.
std::filesystem::path toneFolder() {
    auto dir = testing_support::makeTempDir("vantor-ui-sound");
    std::filesystem::create_directories(dir / "sounds");
    for (int i = 0; i < 5; ++i)
        std::ofstream(dir / "sounds" / ("tone" + std::to_string(i) + ".xml"))
            << R"(<sound><layer length="10"><pitch from="A4"/></layer></sound>)";
    return dir;
}

class SoundManagerTest : public ::testing::Test {
protected:
    ~SoundManagerTest() override { std::filesystem::remove_all(dir_); }

    // The scene objects of the sources, all but `skip`.
    void addSources(const char* skip = nullptr) {
        int i = 0;
        for (const char* name : kSourceNames) {
            std::string clip = "tone" + std::to_string(i++);
            if (skip != nullptr && std::string(name) == skip) continue;
            run_.world().addRoot(name)->add<ui::SoundSource>(clip);
        }
    }
    int voices() { return run_.app().sound().voices(); }

    engine::Node* addButton(bool withTrigger, bool useDown) {
        engine::Node* n = run_.world().addRoot("Button");
        n->rect().setSizeDelta({200, 200});
        n->rect().setAnchors({0, 0}, {0, 0});
        n->rect().setAnchoredPosition(kTap);
        n->add<engine::Image>();
        // Taps reach one pointer handler of an object: a tapped object has one or the other.
        if (withTrigger)
            n->add<engine::EventTrigger>();
        else
            n->add<engine::Button>();
        n->add<ui::ButtonClick>(useDown);
        return n;
    }
    void pointer(engine::InputEvent::Type type) {
        engine::Vec2 px = run_.app().renderer().canvasToPixels().apply(kTap);
        if (type == engine::InputEvent::Type::PointerDown)
            run_.backend().inject({engine::InputEvent::Type::PointerMove, px, {}, {}, {}});
        run_.backend().inject({type, px, {}, {}, {}});
        run_.frames(1);
    }

    static constexpr engine::Vec2 kTap{300, 400};
    std::filesystem::path dir_ = toneFolder();
    testing_support::TestRun run_{dir_};
    testing_support::LogWatch watch_{run_.app().log()};
    ui::SoundManager& sounds_ = ui::SoundManager::inst();
};

const std::vector<std::function<void(ui::SoundManager&)>> kPlays = {
    [](ui::SoundManager& s) { s.playClick(); },
    [](ui::SoundManager& s) { s.playRoll(); },
    [](ui::SoundManager& s) { s.playVantorSound(); },
    [](ui::SoundManager& s) { s.playStraightSound(); },
    [](ui::SoundManager& s) { s.playCollect(); },
};

TEST_F(SoundManagerTest, EachEffectPlaysOnceOnlyWhileSoundIsOn) {
    ASSERT_FALSE(run_.app().sound().silent());
    EXPECT_TRUE(sounds_.soundIsOn);  // made with sound on
    addSources();
    sounds_.loadSounds();
    for (std::size_t i = 0; i < kPlays.size(); ++i) {
        sounds_.soundIsOn = false;
        kPlays[i](sounds_);
        EXPECT_EQ(voices(), static_cast<int>(i)) << "sound off, effect " << i;
        sounds_.soundIsOn = true;
        kPlays[i](sounds_);
        EXPECT_EQ(voices(), static_cast<int>(i) + 1) << "sound on, effect " << i;
    }
}

TEST_F(SoundManagerTest, MissingOrVanishedSourcesAreSkippedSilently) {
    // Before the sources are bound nothing sounds.
    for (auto& play : kPlays) play(sounds_);
    EXPECT_EQ(voices(), 0);

    addSources("Roll sound");
    sounds_.loadSounds();
    sounds_.playRoll();
    EXPECT_EQ(voices(), 0);
    sounds_.playCollect();
    EXPECT_EQ(voices(), 1);

    // A source whose object is gone (the scene was left) stops sounding.
    run_.world().find("Collect sound")->destroy();
    sounds_.playCollect();
    EXPECT_EQ(voices(), 1);
}

TEST_F(SoundManagerTest, ButtonClickSoundsOnDownWithATriggerAndOnClickWithout) {
    struct Case {
        bool trigger;
        bool useDown;
        int afterDown;
        int afterUp;
    };
    const Case cases[] = {
        {true, true, 1, 1},   // a trigger with useDown: before the click completes
        {true, false, 0, 1},  // a trigger without: on the click
        {false, true, 0, 1},  // a plain button: on the click, useDown plays no part
        {false, false, 0, 1},
    };
    addSources();
    sounds_.loadSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trigger " << c.trigger << ", useDown " << c.useDown);
        int before = voices();  // the earlier cases' clicks still sound
        engine::Node* button = addButton(c.trigger, c.useDown);
        run_.frames(1);  // the first frame hooks the sound
        pointer(engine::InputEvent::Type::PointerDown);
        EXPECT_EQ(voices() - before, c.afterDown);
        pointer(engine::InputEvent::Type::PointerUp);
        EXPECT_EQ(voices() - before, c.afterUp);
        button->destroy();
        run_.frames(1);
    }
}

TEST_F(SoundManagerTest, ButtonClickStaysSilentWithSoundOff) {
    addSources();
    sounds_.loadSounds();
    sounds_.soundIsOn = false;
    engine::Node* button = addButton(false, true);
    run_.frames(1);
    button->get<engine::Button>()->press();
    ui::Snd::click();
    EXPECT_EQ(voices(), 0);
    sounds_.soundIsOn = true;
    button->get<engine::Button>()->press();
    EXPECT_EQ(voices(), 1);
}

// The scene's five sources, as content places them: each name the player binds to, each with a
// sound that the content folder can make.
TEST(SoundSourcesContent, TheTemplateHoldsTheFiveSourcesWithSoundsThatExist) {
    engine::ContentRegistry registry;
    engine::registerEngineContent(registry);
    registry.component("SoundSource", ui::SoundSource::fromContent);
    testing_support::TestRun run;
    testing_support::LogWatch watch(run.app().log());
    run.app().setContent(std::make_unique<engine::Content>(run.app().resources(), registry,
                                                           engine::ContentOptions{}));
    engine::Node* sounds =
        run.world().addRoot(run.app().content().instantiate("templates/ui/sounds.xml"));
    for (const char* name : kSourceNames) {
        engine::Node* n = sounds->find(name);
        ASSERT_NE(n, nullptr) << name;
        auto* source = n->get<ui::SoundSource>();
        ASSERT_NE(source, nullptr) << name;
        EXPECT_NE(run.app().sound().load(source->clip()), nullptr) << name;
    }
    run.world().find("Sounds")->destroy();
}

}  // namespace
