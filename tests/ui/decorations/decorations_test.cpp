// The result-popup decorations made from their templates: the win look at creation, the lose look
// and back, the Green edition's colours, a look chosen before the first frame, and the rays' turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/draw_list.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/popup_bkg.h"
#include "ui/rays.h"

namespace {

using engine::Color;

// Builds the popup background and the rays from their templates in a small test run and compares
// their colours with a table of expected values per edition. The fixture registers both scripts,
// instantiates the templates and reads colours back in two ways: the colour set on an image, or
// the vertex colours it adds to a draw list, which show both ends of a gradient. The edition is
// global configuration, so the per-edition test sets it before making the nodes. The other tests
// cover a look set on a tree that is not yet in the world, and the rays' rotation over time.
Color hex(const char* text) {
    Color c;
    EXPECT_TRUE(Color::parse(text, c)) << text;
    return c;
}

// The colours an image is drawn with at its bottom and at its top edge.
struct Look {
    Color bottom;
    Color top;
    // Compares the floats exactly; expectColor is the tolerant comparison.
    friend bool operator==(const Look&, const Look&) = default;
};

void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// GoogleTest finds this overload through the namespace Look lives in, so a failed EXPECT_EQ on two
// looks prints both colours.
void PrintTo(const Look& l, std::ostream* os) {
    *os << "bottom ";
    PrintTo(l.bottom, os);
    *os << " top ";
    PrintTo(l.top, os);
}

// Near enough for colours that went through 8-bit hex or float literals.
void expectColor(const Color& actual, const Color& expected, const std::string& what) {
    // About 0.00195, just under half of one 8-bit step (1/255, about 0.0039). Hex c2 is 194/255 =
    // 0.7608 and so matches 0.76, while a value one whole step off fails.
    const float e = 1.0f / 512;
    EXPECT_NEAR(actual.r, expected.r, e) << what;
    EXPECT_NEAR(actual.g, expected.g, e) << what;
    EXPECT_NEAR(actual.b, expected.b, e) << what;
    EXPECT_NEAR(actual.a, expected.a, e) << what;
}

class DecorationsTest : public ::testing::Test {
protected:
    DecorationsTest() {
        // The engine's own components and the two scripts are registered before the Content is
        // built and before a template that names them is instantiated.
        engine::registerEngineContent(registry_);
        registry_.component("PopupBkgScript", ui::PopupBkgScript::fromContent);
        registry_.component("RaysScript", ui::RaysScript::fromContent);
        run_.app().setContent(std::make_unique<engine::Content>(run_.app().resources(), registry_,
                                                                engine::ContentOptions{}));
    }

    // The world takes over the new tree, so the reference is good only until the node is
    // destroyed.
    engine::Node& make(const char* file) {
        return *run_.world().addRoot(run_.app().content().instantiate(file));
    }
    // What an image draws, read from the triangles it adds, in its own frame.
    Look look(engine::Node& root, const std::string& path) {
        engine::Node* n = root.find(path);
        EXPECT_NE(n, nullptr) << path;
        if (n == nullptr) return {};
        engine::DrawList list;
        engine::DrawContext context;
        context.renderer = &run_.app().renderer();
        // Populating the image directly gives its vertices without drawing a frame, so the node's
        // place and rotation on screen play no part.
        n->get<engine::Image>()->populate(list, context);
        std::vector<engine::Vertex> all;
        for (const auto& b : list.batches())
            all.insert(all.end(), b.vertices.begin(), b.vertices.end());
        EXPECT_FALSE(all.empty()) << path;
        // Without vertices the search below would return end iterators, which must not be
        // dereferenced.
        if (all.empty()) return {};
        // One vertex stands for each edge: on equal heights minmax_element takes the first lowest
        // and the last highest. For heights 0, 1, 1, 0 these are the first and the third vertex. A
        // colour change along an edge would go unnoticed.
        auto [low, high] = std::minmax_element(
            all.begin(), all.end(), [](auto& a, auto& b) { return a.position.y < b.position.y; });
        return {low->color, high->color};
    }
    // Reads the colour set on the image, not what it draws. The path must lead to a node with an
    // image, as nothing is checked here.
    Color color(engine::Node& root, const std::string& path) {
        return root.find(path)->get<engine::Image>()->color();
    }

    engine::ContentRegistry registry_;  // outlives the run's content
    // A small screen: the rays' test draws some two thousand frames.
    testing_support::TestRun run_{{}, {150, 267}};
    // Declared after run_, whose log it is built on, so it is destroyed before the run.
    testing_support::LogWatch watch_{run_.app().log()};
};

struct BkgLook {
    // The first three are colours set on images; the two gradient colours are compared with drawn
    // vertices.
    Color main, topLine, bottomLine, gradientBottom, gradientTop;
};

struct EditionCase {
    core::ReskinVersion edition;
    BkgLook win, lose;
    // For a ray, bottom is the end at the fan's centre and top is the tip.
    Look raysWin, raysLose;
};

// The table is built on the first call, inside a running test, so a colour that hex cannot parse
// is reported as that test's failure. A constant at namespace scope would be parsed before main.
const EditionCase& blueCase() {
    static const EditionCase c{
        core::ReskinVersion::Blue,
        {{0.16f, 0.14f, 0.28f, 0.95f},
         {0, 1, 1, 0.8f},
         {0, 0.76f, 0.95f, 0.8f},
         hex("#00c2f347"),
         hex("#00c2f300")},
        {{0.16f, 0.14f, 0.28f, 0.95f},
         {0.96f, 0.58f, 0.58f, 1},
         {0.96f, 0.29f, 0.3f, 1},
         hex("#f54a4c47"),
         hex("#f54a4c00")},
        {hex("#00ffff3d"), hex("#00ffff00")},
        {hex("#f54a4c3d"), hex("#f54a4c00")},
    };
    return c;
}

// Unlike Blue, this edition also changes the main colour on a loss, and its gradient keeps some
// alpha at the top edge (0.04 for a win, 0.14 for a loss).
const EditionCase& greenCase() {
    static const EditionCase c{
        core::ReskinVersion::Green,
        {{0.09f, 0.23f, 0.15f, 0.95f},
         {0.88f, 0.67f, 0, 0.42f},
         {1, 0.79f, 0.12f, 1},
         {0.96f, 0.78f, 0.11f, 0.08f},
         {0.96f, 0.78f, 0.11f, 0.04f}},
        {{0.31f, 0.08f, 0.08f, 0.95f},
         {0.64f, 0.15f, 0.06f, 0.42f},
         {1, 0.37f, 0.22f, 1},
         {0.84f, 0.22f, 0.08f, 0.23f},
         {0.84f, 0.22f, 0.08f, 0.14f}},
        {{1, 0.79f, 0.12f, 0.14f}, {1, 0.79f, 0.12f, 0}},
        {{0.84f, 0.22f, 0.08f, 0.14f}, {0.84f, 0.22f, 0.08f, 0}},
    };
    return c;
}

TEST_F(DecorationsTest, StartInTheWinLookAndSwitchBothWaysPerEdition) {
    for (const EditionCase* c : {&blueCase(), &greenCase()}) {
        SCOPED_TRACE(c->edition == core::ReskinVersion::Green ? "Green" : "Blue");
        // Has to come before the templates are instantiated, since the look at creation is checked
        // without a call to SetType.
        core::Config::SetReskinVersion(c->edition);
        engine::Node& bkg = make("templates/ui/popup_bkg.xml");
        engine::Node& rays = make("templates/ui/rays.xml");
        run_.frames(1);
        auto* bkgScript = bkg.get<ui::PopupBkgScript>();
        auto* raysScript = rays.get<ui::RaysScript>();
        ASSERT_TRUE(bkgScript && raysScript);

        // Shared by the three stages below, so that the return to the win look is held to the same
        // values as the start.
        auto check = [&](const BkgLook& want, const Look& wantRays, const char* which) {
            expectColor(color(bkg, "Main Color"), want.main, std::string(which) + " main");
            expectColor(color(bkg, "Bottom Line/Top Color"), want.topLine, which);
            expectColor(color(bkg, "Bottom Line/Bottom Color"), want.bottomLine, which);
            Look g = look(bkg, "Bottom Gradient");
            expectColor(g.bottom, want.gradientBottom, std::string(which) + " gradient bottom");
            expectColor(g.top, want.gradientTop, std::string(which) + " gradient top");
            // The ray nodes are numbered from 1, hence the inclusive upper bound.
            for (int i = 1; i <= ui::RaysScript::kRays; ++i) {
                Look r = look(rays, "Ray " + std::to_string(i));
                std::string what = std::string(which) + " ray " + std::to_string(i);
                expectColor(r.bottom, wantRays.bottom, what + " centre");
                expectColor(r.top, wantRays.top, what + " tip");
            }
        };
        check(c->win, c->raysWin, "win at creation");
        // Snapshots of the first win look, taken before any switch, for the exact comparison at
        // the end.
        Look gradientWin = look(bkg, "Bottom Gradient");
        Color topLineWin = color(bkg, "Bottom Line/Top Color");

        // The two scripts know nothing of each other here, so each one is switched by its own
        // call.
        bkgScript->SetType(false);
        raysScript->SetType(false);
        check(c->lose, c->raysLose, "lose");

        bkgScript->SetType(true);
        raysScript->SetType(true);
        check(c->win, c->raysWin, "win again");
        // The tolerance in check could hide a small drift from switching to the lose look and
        // back.
        EXPECT_EQ(look(bkg, "Bottom Gradient"), gradientWin);  // exactly, not nearly
        EXPECT_EQ(color(bkg, "Bottom Line/Top Color"), topLineWin);
        // The second edition must start from new nodes, not from ones already switched.
        bkg.destroy();
        rays.destroy();
        run_.frames(1);
    }
    // In Blue only the lines and the gradient tell a loss from a win.
    EXPECT_EQ(blueCase().win.main, blueCase().lose.main);
}

TEST_F(DecorationsTest, ALookChosenBeforeTheFirstFrameHolds) {
    // A result popup picks the look as soon as it is made, before its objects' first frame.
    auto bkgTree = run_.app().content().instantiate("templates/ui/popup_bkg.xml");
    auto raysTree = run_.app().content().instantiate("templates/ui/rays.xml");
    // The script is reached through the tree itself, as no world holds it yet.
    bkgTree->get<ui::PopupBkgScript>()->SetType(false);
    raysTree->get<ui::RaysScript>()->SetType(false);
    engine::Node& bkg = *run_.world().addRoot(std::move(bkgTree));
    engine::Node& rays = *run_.world().addRoot(std::move(raysTree));
    // If starting up put the win look back, it would show after these frames.
    run_.frames(2);
    // This test sets no edition and so relies on the run starting in Blue.
    expectColor(color(bkg, "Bottom Line/Top Color"), blueCase().lose.topLine, "top line");
    expectColor(look(bkg, "Bottom Gradient").bottom, blueCase().lose.gradientBottom, "gradient");
    expectColor(look(rays, "Ray 7").bottom, blueCase().raysLose.bottom, "ray");
}

TEST_F(DecorationsTest, RaysTurnAFullTurnEveryThirtySecondsForEver) {
    engine::Node& rays = make("templates/ui/rays.xml");
    // The clock's step is the seconds per frame, so its inverse is the frame rate.
    const float fps = static_cast<float>(1 / run_.app().clock().step());
    auto turnedAfter = [&](float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: with a step of 1/60, 7.5 seconds are 450
        // frames.
        run_.frames(static_cast<int>(seconds * fps + 0.5f));
        // fmod keeps the sign, so a negative angle is moved up by one turn: -270 becomes 90.
        float r = std::fmod(rays.rect().rotation(), 360.0f);
        return r < 0 ? r + 360 : r;
    };
    run_.frames(1);  // the turn starts with the first frame
    // A turn in 30 seconds is 12 degrees a second, so 7.5 seconds give 90. Turning the other way
    // would give 270, so the direction is checked too.
    EXPECT_NEAR(turnedAfter(7.5f), 90, 1.5f);
    EXPECT_NEAR(turnedAfter(7.5f), 180, 1.5f);
    // The waits add up: 37.5 seconds in all are 450 degrees, which is 90 past a full turn.
    EXPECT_NEAR(turnedAfter(22.5f), 90, 1.5f);  // past the first turn it starts over
    // The twelve rays sit 30 degrees apart inside the turning fan.
    for (int i = 1; i <= ui::RaysScript::kRays; ++i)
        EXPECT_FLOAT_EQ(rays.find("Ray " + std::to_string(i))->rect().rotation(), (i - 1) * 30.0f);
}

}  // namespace
