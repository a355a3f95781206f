// State animations: poses from keys, named events, the end event and a registered string
// property.

#include "engine/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_fixture.h"

namespace animation_test {
namespace {

using engine::AnimationClip;
using engine::Animator;

class AnimatorTest : public AnimationTest {
protected:
    // The animator sits on Dice, so track paths start there: "Body/Face" is a grandchild and the
    // empty path is Dice itself. Only Face has a Graphic, which is what an alpha track needs; Mark
    // has none, and a later test relies on that.
    AnimatorTest() {
        dice = root->addChild("Dice");
        face = dice->addChild("Body")->addChild("Face");
        faceBox = face->add<Box>();
        mark = dice->addChild("Mark");
        animator = dice->add<Animator>();
    }

    // "roll": 0.4 s; the face turns and fades, the mark shows from 0.2 s, the sprite steps at 0.25.
    static AnimationClip roll() {
        AnimationClip c;
        c.name = "roll";
        c.length = 0.4f;
        c.tracks = {
            {"Body/Face", "rotation", {{0, 0}, {0.4f, 360}}, {}},
            {"Body/Face", "alpha", {{0, 1}, {0.2f, 0.5f}}, {}},
            {"", "y", {{0.2f, 0}, {0.4f, 100}}, {}},
            {"Mark", "active", {{0, 0}, {0.2f, 1}}, {}},
            {"Body/Face", "sprite", {}, {{0.25f, "dice/face-6"}, {0, "dice/face-1"}}},
        };
        // The later event is listed first here, as is the later sprite key above. The tests expect
        // both in order of time, so a clip's lists need not be sorted.
        c.events = {{0.25f, "land"}, {0, "lift"}};
        return c;
    }

    engine::Node* dice = nullptr;
    engine::Node* face = nullptr;
    engine::Node* mark = nullptr;
    Box* faceBox = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysTracksEventsAndTheEndEvent) {
    std::vector<std::string> sprites, heard;
    // Registered before play(), because play() applies the first pose at once and that pose
    // already sets a sprite.
    animator->setStringProperty("sprite", [&](engine::Node& target, const std::string& value) {
        EXPECT_EQ(&target, face);
        sprites.push_back(value);
    });
    animator->addClip(roll());
    animator->onEvent.add(*dice, [&](std::string name) { heard.push_back(name); });
    animator->onEnd.add(*dice, [&](std::string state) { heard.push_back("end " + state); });
    animator->play("roll");
    // The first pose shows at once.
    EXPECT_EQ(face->rect().rotation(), 0);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(sprites, (std::vector<std::string>{"dice/face-1"}));

    frame();  // 0.1 s
    // A quarter of the way through 0.4 s gives 360 / 4 = 90 degrees. The alpha is halfway to its
    // key at 0.2 s, between 1 and 0.5, so 0.75.
    EXPECT_NEAR(face->rect().rotation(), 90, 1e-3);
    EXPECT_NEAR(faceBox->fadeAlpha(), 0.75f, 1e-5);
    EXPECT_EQ(dice->rect().anchoredPosition().y, 0);  // holds before its first key
    EXPECT_EQ(heard, (std::vector<std::string>{"lift"}));
    frame();  // 0.2 s
    EXPECT_TRUE(mark->activeSelf());
    frame();  // 0.3 s
    // 0.3 s lies halfway between the keys at 0.2 and 0.4, so y is half of 100.
    EXPECT_NEAR(dice->rect().anchoredPosition().y, 50, 1e-3);
    // The sprite key and the "land" event at 0.25 fall between two frames. They take effect on the
    // first frame past their time and are not skipped.
    EXPECT_EQ(sprites, (std::vector<std::string>{"dice/face-1", "dice/face-6"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"lift", "land"}));
    frame();  // 0.4 s: the end
    // Compared exactly: the last frame must set the value of the last key, not one close to it.
    EXPECT_EQ(face->rect().rotation(), 360);
    EXPECT_EQ(heard, (std::vector<std::string>{"lift", "land", "end roll"}));
    EXPECT_FALSE(animator->playing());
    frames(3);
    EXPECT_EQ(heard.size(), 3u);    // once
    EXPECT_EQ(sprites.size(), 2u);  // a string is set only when it changes
    // The name of the state stays after the clip has ended; only playing() turns false.
    EXPECT_EQ(animator->state(), "roll");
}

TEST_F(AnimatorTest, LoopingClipsRaiseTheirEventsEveryLoop) {
    AnimationClip spin;
    spin.name = "spin";
    spin.length = 0.25f;
    spin.loop = true;
    spin.tracks = {{"Body/Face", "rotation", {{0, 0}, {0.25f, 90}}, {}}};
    spin.events = {{0.2f, "tick"}};
    animator->addClip(spin);
    animator->addClip(roll());
    int ticks = 0, ends = 0;
    animator->onEvent.add(*dice, [&](std::string) { ++ticks; });
    animator->onEnd.add(*dice, [&](std::string) { ++ends; });
    animator->play("spin");
    frames(3);  // 0.3 s: one loop done, 0.05 s into the next
    // 0.05 s into a loop of 0.25 s is a fifth of the way, and a fifth of 90 is 18.
    EXPECT_NEAR(face->rect().rotation(), 18, 1e-3);
    EXPECT_EQ(ticks, 1);
    frames(7);  // 1.0 s: ticks at 0.2, 0.45, 0.7, 0.95
    EXPECT_EQ(ticks, 4);
    // A looping clip has no end, so onEnd stays silent however many loops pass.
    EXPECT_EQ(ends, 0);
    animator->play("spin", false);           // already playing: goes on
    EXPECT_NEAR(animator->time(), 0, 1e-4);  // 1.0 s is a whole number of loops
    frame();
    EXPECT_NEAR(animator->time(), 0.1f, 1e-4);
    animator->play("spin");  // from the start
    EXPECT_EQ(animator->time(), 0);
}

TEST_F(AnimatorTest, TheEndEventMayDestroyTheAnimatorsObject) {
    animator->addClip(roll());
    int ends = 0;
    // Destroys the animator's own node while the animator is still going through its listeners.
    animator->onEnd.add(*dice, [&](std::string) {
        ++ends;
        dice->destroy();
    });
    animator->onEnd.add(*root, [&](std::string) { ++ends; });  // still hears it, safely
    animator->play("roll");
    frames(6);
    // Both listeners are called, though the first has destroyed the node that raises the event.
    // The second belongs to root, which lives on.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(root->childCount(), 0u);
}

TEST_F(AnimatorTest, ContentMistakesAreReported) {
    log.expectError("no animation state 'jump'");
    AnimationClip c;
    c.name = "broken";
    c.length = 1;
    // One mistake for each track: a path that leads to no object, an alpha on a node without a
    // Graphic, and a string property that was never registered.
    c.tracks = {{"Nowhere", "x", {{0, 1}}, {}},
                {"Mark", "alpha", {{0, 1}}, {}},
                {"", "colour", {}, {{0, "red"}}}};
    animator->addClip(c);
    animator->play("jump");
    EXPECT_FALSE(animator->playing());
    // The mistakes are logged, yet the clip plays: a bad track does not stop its state. An unknown
    // state, as above, starts nothing.
    animator->play("broken");
    EXPECT_TRUE(log.contains("no object 'Nowhere'"));
    EXPECT_TRUE(log.contains("which draws nothing"));
    EXPECT_TRUE(log.contains("'colour', which nothing applies"));
    frames(2);
    EXPECT_TRUE(animator->playing());
}

}  // namespace
}  // namespace animation_test
