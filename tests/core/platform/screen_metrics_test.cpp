// The display metrics and diagonal, the Deactivator, and the dense-screen text scaling.

#include "core/screen_metrics.h"

#include <gtest/gtest.h>

#include "core/main.h"
#include "core/platform.h"
#include "core/screen_metrics_retina.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "platform_run.h"
#include "support/log_watch.h"

namespace {

using core::DisplayAndroidMetrics;
using platform_test::PlatformRun;
using platform_test::RunOptions;

TEST(ScreenMetrics, TheDiagonalComesFromTheLogicalDensity) {
    struct Case {
        float w, h, density, inches;
    };
    // The expected inches are the pixel diagonal divided by 160 times the density. For 1080 x 1920
    // at density 3 that is about 2202.9 / 480 = 4.59. The last case has fewer pixels but a lower
    // density and gives the same size.
    for (const Case& c :
         {Case{1080, 1920, 3, 4.59f}, Case{1600, 2560, 2, 9.43f}, Case{720, 1280, 2, 4.59f}}) {
        DisplayAndroidMetrics m;
        m.WidthPixels = static_cast<int>(c.w);
        m.HeightPixels = static_cast<int>(c.h);
        m.Density = c.density;
        m.XDPI = m.YDPI = 1;  // not used
        EXPECT_NEAR(m.diagonalInches(), c.inches, 0.005f) << c.w << " x " << c.h;
    }
    // The same 1600 x 2560 screen, now read from the device of the run: density 2 must come out as
    // 320 dots per inch, and the diagonal as the 9.43 worked out by hand above.
    PlatformRun run(RunOptions::android(1600, 2560, 2));
    testing_support::LogWatch log(run.app().log());
    const auto& read = DisplayAndroidMetrics::get();
    EXPECT_EQ(read.WidthPixels, 1600);
    EXPECT_EQ(read.DensityDPI, 320);
    // Compares addresses, not contents: a second call has to return the very same object.
    EXPECT_EQ(&DisplayAndroidMetrics::get(), &read) << "read once a run";
    EXPECT_NEAR(DisplayAndroidMetrics::Size(), 9.43f, 0.005f);
}

TEST(ScreenMetrics, TheDeactivatorHidesAtTheTopAndShowsWhereItWas) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    engine::World& world = run.app().world();
    engine::Node* tutorial = world.addRoot("Tutorial");
    engine::Node* tip = tutorial->addChild("Tip");
    auto* deactivator = tip->add<core::Deactivator>();
    // Unusual values on both axes, so that a position or scale that is merely reset to a default
    // cannot pass for a restored one.
    tip->rect().setAnchoredPosition({40, -25});
    tip->rect().setScale({0.5f, 2});

    // Hiding does two things: it switches the node off and takes it out of its parent, so Tutorial
    // has no child left.
    deactivator->activate(false, nullptr);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_EQ(tutorial->childCount(), 0u);
    // Moves the node while it is hidden. The position to return to was taken when it was hidden,
    // so this change must be lost on showing.
    tip->rect().setAnchoredPosition({0, 0});
    // If a repeated hide were carried out, it would remember (0, 0) in place of (40, -25), and the
    // checks after showing would fail.
    deactivator->activate(false, tutorial);  // already hidden: nothing happens
    EXPECT_EQ(tip->parent(), nullptr);

    deactivator->activate(true, tutorial);
    EXPECT_TRUE(tip->activeInHierarchy());
    EXPECT_EQ(tip->parent(), tutorial);
    EXPECT_EQ(tip->rect().anchoredPosition().x, 40);
    EXPECT_EQ(tip->rect().anchoredPosition().y, -25);
    EXPECT_EQ(tip->rect().scale().x, 0.5f);
    EXPECT_EQ(tip->rect().scale().y, 2);
    EXPECT_TRUE(deactivator->isActive());
}

TEST(ScreenMetrics, TextsAreLeftAsTheyAreWhereNoVariantScales) {
    PlatformRun run;
    testing_support::LogWatch log(run.app().log());
    // The scene and the platform are settled before any RetinaSupport is added, since the
    // component compares its flag with the platform's.
    core::Main::setActiveScene(core::Main::MOBILE_SCENE);
    core::Platform::detect(nullptr);
    engine::World& world = run.app().world();

    // The flag matches the platform: untouched.
    engine::Node* plain = world.addRoot("Plain");
    plain->rect().setSizeDelta({200, 50});
    auto* plainText = plain->add<engine::Text>();
    plainText->setFontSize(30);
    plain->add<core::RetinaSupport>(false);

    // Marked as scaled in the scene, on a platform with scale 1: it keeps its size, and the flag
    // follows the platform.
    engine::Node* marked = world.addRoot("Marked");
    marked->rect().setSizeDelta({200, 50});
    // Half size stands for a text that was laid out for a dense screen. The component has to bring
    // the scale back to 1 while font size and box stay as they are.
    marked->rect().setScale({0.5f, 0.5f});
    auto* markedText = marked->add<engine::Text>();
    markedText->setFontSize(30);
    auto* icon = marked->addChild("Icon");
    icon->add<engine::Image>();
    auto* retina = marked->add<core::RetinaSupport>(true);
    // One frame gives both components the chance to act, so the checks on the plain node show that
    // it was left alone and not just not reached yet.
    run.frames(1);

    EXPECT_EQ(plain->rect().size().x, 200);
    EXPECT_EQ(plainText->fontSize(), 30);
    EXPECT_EQ(markedText->fontSize(), 30);
    EXPECT_EQ(marked->rect().size().x, 200);
    EXPECT_EQ(marked->rect().scale().x, 1) << "the text's own scale is reset";
    // The icon never had a scale of its own. This makes sure that resetting the parent's scale is
    // not balanced by changing the child's.
    EXPECT_EQ(icon->rect().scale().x, 1);
    EXPECT_FALSE(retina->isScreenScaleApplied());
}

}  // namespace
