// Tweens end with their owners and targets, and survive callbacks that destroy, kill, start or
// throw.

#include <gtest/gtest.h>

#include <stdexcept>

#include "animation_fixture.h"

namespace animation_test {
namespace {

using engine::Ease;

class TweenLifetimeTest : public AnimationTest {};

TEST_F(TweenLifetimeTest, DestroyedOwnerEndsItsTweensWithoutCompletion) {
    engine::Node* n = root->addChild("Box");
    auto* box = n->add<Box>();
    int completes = 0, kills = 0, updates = 0;
    auto move = tweens.moveX(*n, 100, 0.5f)
                    .onUpdate([&] { ++updates; })
                    .onComplete([&] { ++completes; })
                    .onKill([&] { ++kills; });
    auto fade = tweens.fade(*box, 0, 0.5f).onComplete([&] { ++completes; });
    auto seq =
        tweens.sequence(*n).append(tweens.moveY(*n, 100, 0.5f)).onComplete([&] { ++completes; });
    frames(2);
    n->destroy();
    frames(6);  // past every end; the node's memory went at the end of the first frame
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 0);  // its owner is gone, so is the callback's
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenLifetimeTest, ATweenEndsWithItsComponentOrTarget) {
    engine::Node* screen = root->addChild("Screen");
    engine::Node* n = screen->addChild("Box");
    auto* box = n->add<Box>();
    int kills = 0;
    auto fade = tweens.fade(*box, 0, 1);
    auto move = tweens.moveX(*n, 100, 1).ownedBy(*screen).onKill([&] { ++kills; });
    frame();
    box->destroy();
    frame();
    EXPECT_FALSE(fade.isActive());
    EXPECT_TRUE(move.isActive());
    n->destroy();  // the target of a tween owned by the screen
    frame();
    EXPECT_FALSE(move.isActive());
    EXPECT_EQ(kills, 1);  // the owner lives, so it hears of the end
}

TEST_F(TweenLifetimeTest, KillAllEndsWhatAnObjectOwnsOrIsMovedBy) {
    engine::Node* a = root->addChild("A");
    engine::Node* b = root->addChild("B");
    auto* box = a->add<Box>();
    tweens.moveX(*a, 100, 1).ease(Ease::Linear);
    tweens.fade(*box, 0, 1);
    tweens.value(*a, 0.0f, 1.0f, 1, [](float) {});
    auto other = tweens.moveX(*b, 100, 1);
    frame();
    EXPECT_EQ(tweens.killAll(*a, true), 3);
    EXPECT_EQ(a->rect().anchoredPosition().x, 100);  // completed on the way out
    EXPECT_EQ(box->fadeAlpha(), 0);
    EXPECT_TRUE(other.isActive());
    EXPECT_EQ(tweens.killAll(*a), 0);
}

TEST_F(TweenLifetimeTest, CallbacksMayDestroyTheirOwnTargetOthersOrTheScene) {
    engine::Node* a = root->addChild("A");
    engine::Node* b = root->addChild("B");
    engine::Node* c = root->addChild("C");
    int bUpdates = 0, cUpdates = 0;
    // A's update destroys its own node, then B's node; B's tween, later in the frame, must not run.
    tweens.moveX(*a, 100, 1).onUpdate([a, b] {
        b->destroy();
        a->destroy();
    });
    tweens.moveX(*b, 100, 1).onUpdate([&] { ++bUpdates; });
    tweens.moveX(*c, 100, 1).onUpdate([&] { ++cUpdates; });
    frame();
    EXPECT_EQ(bUpdates, 0);
    EXPECT_EQ(cUpdates, 1);
    // A sequence callback that clears the whole scene, its own owner included.
    engine::Node* d = root->addChild("D");
    int after = 0;
    tweens.sequence(*d)
        .appendCallback([this] { world.clearScene(); })
        .appendCallback([&] { ++after; })
        .append(tweens.moveX(*d, 10, 0.1f).onStart([&] { ++after; }));
    frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.rootCount(), 0u);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenLifetimeTest, CallbacksMayKillAndStartTweens) {
    engine::Node* n = root->addChild("Box");
    engine::Node* m = root->addChild("Other");
    engine::Tween victim;
    int restarts = 0;
    tweens.moveX(*n, 50, 0.1f).onComplete([&] {
        victim.kill();
        // Made in a callback: it starts next frame.
        tweens.moveX(*n, 0, 0.1f).ease(Ease::Linear).onStart([&] { ++restarts; });
    });
    victim = tweens.moveX(*m, 100, 1);  // later in the frame than the one that kills it
    frame();
    EXPECT_EQ(m->rect().anchoredPosition().x, 0);
    EXPECT_EQ(n->rect().anchoredPosition().x, 50);
    EXPECT_EQ(restarts, 0);
    frame();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(n->rect().anchoredPosition().x, 0);
    EXPECT_FALSE(victim.isActive());
}

TEST_F(TweenLifetimeTest, AThrowingCallbackIsLoggedAndEndsOnlyThatCall) {
    log.expectError("boom");
    engine::Node* n = root->addChild("Box");
    engine::Node* m = root->addChild("Other");
    int updates = 0, completes = 0;
    tweens.moveX(*n, 100, 0.3f)
        .ease(Ease::Linear)
        .onUpdate([&] {
            ++updates;
            throw std::runtime_error("boom");
        })
        .onComplete([&] { ++completes; });
    tweens.moveX(*m, 100, 0.3f).onComplete([&] { ++completes; });
    frames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(n->rect().anchoredPosition().x, 100);
    EXPECT_TRUE(log.contains("tween callback: boom"));
}

}  // namespace
}  // namespace animation_test
