// The screen-object helpers of QX::Utils.

#include "core/utils_scene.h"

#include <gtest/gtest.h>

#include "core/game_people.h"
#include "core/screen_metrics.h"
#include "engine/graphic.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "texts_fixture.h"

namespace {

namespace U = core::QX::Utils;
using texts_test::ContentFolder;
using texts_test::RunOptions;
using texts_test::TextsRun;

// Exercises the core::QX::Utils helpers that create, find, move, show and remove nodes, along with
// a few comparers and setters. Each test starts its own run over a small content folder, builds a
// node tree by hand in that run's world, calls the helpers and reads the result back from the
// nodes or the log. The card's position, scale and rotation are deliberately not the defaults, so
// a test can tell whether a helper kept or reset them. Platform values are reached through a
// singleton, which the screen-fitting test changes after its run has started.
const char* kCard =
    "<template>\n"
    "  <node name=\"Card\" pos=\"40 50\" scale=\"2\" rotation=\"30\" size=\"200 100\">\n"
    "    <node name=\"Title\"><Text text=\"card\"/></node>\n"
    "  </node>\n"
    "</template>\n";

class UtilsSceneTest : public ::testing::Test {
protected:
    // The broken template is well-formed XML but holds no node, so making it has to fail without a
    // parse error being the cause.
    ContentFolder folder{std::map<std::string, std::string>{
        {"templates/card.xml", kCard}, {"templates/broken.xml", "<template/>"}}};

    std::unique_ptr<TextsRun> run(const char* scene = nullptr) {
        auto r =
            std::make_unique<TextsRun>(RunOptions{folder.path(), core::ReskinVersion::Blue, scene});
        // Without this step the run has no content object set up from this folder, and the templ()
        // calls in the tests rely on it.
        r->useContent();
        return r;
    }
};

TEST_F(UtilsSceneTest, TemplatesAreMadeUnderAParentOrAtTheTop) {
    auto r = run();
    engine::Node* parent = r->world().addRoot("Parent");
    // With a child already in place, finding the card at index 1 shows that new nodes go to the
    // end.
    parent->addChild("First");
    engine::Template card = r->app().content().templ("templates/card.xml");

    // Under a parent the card's own placement is reset: position 0, scale 1, rotation 0. Made at
    // the top, further down, it keeps 40/50, scale 2 and rotation 30.
    engine::Node* child = U::AddFromTemplate(parent, card, "My Card");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(parent->child(1), child);
    EXPECT_EQ(child->name(), "My Card");
    EXPECT_EQ(child->rect().anchoredPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(child->rect().scale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(child->rect().rotation(), 0);
    EXPECT_NE(child->find("Title"), nullptr);

    engine::Node* top = U::AddFromTemplate(nullptr, card, "Loose");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(r->world().find("Loose"), top);
    EXPECT_EQ(top->rect().anchoredPosition(), (engine::Vec2{40, 50}));
    EXPECT_EQ(top->rect().scale(), (engine::Vec2{2, 2}));
    EXPECT_EQ(top->rect().rotation(), 30);

    // Without a name argument the node keeps the one given in the template.
    EXPECT_EQ(U::AddFromTemplate(parent, card)->name(), "Card");

    r->log().expectError("the template cannot be made");
    EXPECT_EQ(U::AddFromTemplate(parent, r->app().content().templ("templates/broken.xml")),
              nullptr);
    // "First", "My Card" and "Card" make three; the failed template left no half-made child
    // behind.
    EXPECT_EQ(parent->childCount(), 3u);
}

TEST_F(UtilsSceneTest, DestroyingDetachesAtOnce) {
    auto r = run();
    engine::Node* parent = r->world().addRoot("Parent");
    for (const char* name : {"A", "B", "C"}) parent->addChild(name);
    // A handle, unlike a raw pointer, can be asked whether its node still exists. It must read as
    // empty right after DestroyObject, before any frame has run.
    engine::Handle<engine::Node> b = parent->child(1);
    U::DestroyObject(b.get());
    EXPECT_EQ(parent->childCount(), 2u);
    EXPECT_FALSE(b);
    U::DeleteAllChildren(parent);
    EXPECT_EQ(parent->childCount(), 0u);
    // Both helpers accept null and do nothing, so callers need no check of their own.
    U::DestroyObject(nullptr);
    U::DeleteAllChildren(nullptr);
    // A frame is stepped after the removals to see that the parent itself is still in the world.
    r->frames(1);
    EXPECT_EQ(r->world().find("Parent"), parent);
}

TEST_F(UtilsSceneTest, FindsChildrenAndTexts) {
    auto r = run();
    engine::Node* parent = r->world().addRoot("Panel");
    engine::Node* first = parent->addChild("Same");
    engine::Node* second = parent->addChild("Same");
    parent->addChild("Other")->addChild("Same");
    // With several children of one name the last one wins. The search stays with direct children:
    // "Other/Same" comes later in the tree but is not returned.
    EXPECT_EQ(U::findChild(parent, "Same"), second);
    EXPECT_NE(U::findChild(parent, "Same"), first);
    EXPECT_EQ(U::findChild(parent, "Nobody"), nullptr);
    EXPECT_EQ(U::findChild(nullptr, "Same"), nullptr);

    engine::Text* text = parent->addChild("Label")->add<engine::Text>();
    text->setText("before");
    U::setText("Panel/Label", "after");
    EXPECT_EQ(text->text(), "after");
    // The object exists but carries no Text, which gives null just as a missing object would.
    EXPECT_EQ(U::findText("Panel/Same"), nullptr);
    U::setText("Panel/Missing", "lost");
    // A failed write is reported in the log with its path and does not stop the caller.
    EXPECT_TRUE(r->log().contains("Unable to find text: Panel/Missing"));
    EXPECT_EQ(text->text(), "after");
}

TEST_F(UtilsSceneTest, ShowingAndHidingUseTheDeactivatorWhenThereIsOne) {
    auto r = run();
    engine::Node* parent = r->world().addRoot("Parent");
    engine::Node* plain = parent->addChild("Plain");
    // Without a Deactivator the helper just switches the node's own active flag.
    U::setActive(plain, false);
    EXPECT_FALSE(plain->activeSelf());
    U::setActive(plain, true);
    EXPECT_TRUE(plain->activeSelf());

    engine::Node* tip = parent->addChild("Tip");
    tip->add<core::Deactivator>();
    tip->rect().setAnchoredPosition({12, 34});
    engine::Node* overlay = r->world().addRoot("Overlay");
    // With a Deactivator, hiding takes the node out of its parent, so code must not expect to find
    // it there meanwhile. Showing it puts it under the node passed in, here the overlay and not
    // the old parent, with its anchored position kept.
    U::setActive(tip, false, overlay);
    EXPECT_NE(tip->parent(), parent);
    U::setActive(tip, true, overlay);
    EXPECT_EQ(tip->parent(), overlay);
    // Checks the whole chain of ancestors, not just the node's own flag, since the node has
    // changed parents twice.
    EXPECT_TRUE(tip->activeInHierarchy());
    EXPECT_EQ(tip->rect().anchoredPosition(), (engine::Vec2{12, 34}));
    U::setActive(nullptr, true);
}

TEST_F(UtilsSceneTest, PositionsAlphaAndColours) {
    auto r = run();
    engine::Node* box = r->world().addRoot("Box");
    box->rect().setAnchoredPosition({1, 2});
    // Each setter changes one axis and leaves the other: (1, 2) becomes (10, 2), then (10, 20).
    U::setX(box, 10);
    U::setY(box, 20);
    EXPECT_EQ(box->rect().anchoredPosition(), (engine::Vec2{10, 20}));
    U::SetAnchoredPositionX(box->rect(), 5);
    EXPECT_EQ(box->rect().anchoredPosition(), (engine::Vec2{5, 20}));

    auto* own = box->add<engine::Image>();
    auto* shown = box->addChild("Shown")->add<engine::Image>();
    auto* check = box->addChild("Checkmark")->add<engine::Image>();
    engine::Node* hidden = box->addChild("Hidden");
    auto* hiddenImage = hidden->add<engine::Image>();
    hidden->setActive(false);
    // The fade reaches the node's own image and its shown child, but passes over the child named
    // "Checkmark" and over inactive children, whose fade stays at 1. Renaming a node can therefore
    // change how it fades.
    U::SetAlpha(box, 0.25f);
    EXPECT_EQ(own->fadeAlpha(), 0.25f);
    EXPECT_EQ(shown->fadeAlpha(), 0.25f);
    EXPECT_EQ(check->fadeAlpha(), 1);
    EXPECT_EQ(hiddenImage->fadeAlpha(), 1);

    // The bytes run red, green, blue, alpha from the highest down: FF gives red 1, and 80 is 128,
    // so alpha is 128/255.
    engine::Color c = U::colorFromInt(0xFF000080u);
    EXPECT_EQ(c, (engine::Color{1, 0, 0, 128 / 255.0f}));
    engine::Color current = c;
    // The result says whether the value changed: an equal colour returns false, a different one is
    // stored and returns true.
    EXPECT_FALSE(U::SetColor(current, c));
    EXPECT_TRUE(U::SetColor(current, c.withAlpha(1)));
    EXPECT_EQ(current.a, 1);
}

TEST_F(UtilsSceneTest, PathsAndRectangles) {
    auto r = run();
    engine::Node* a = r->world().addRoot("A");
    engine::Node* b = a->addChild("B");
    // getObjectPath starts with a slash and fullPathToObject does not; the second form is the one
    // used for lookups by path in these tests.
    EXPECT_EQ(U::getObjectPath(b), "/A/B");
    EXPECT_EQ(U::GetObjectPath(a), "/A");
    EXPECT_EQ(U::fullPathToObject(b), "A/B");
    EXPECT_EQ(U::fullPathToObject(a), "A");

    engine::Node* field = r->world().addRoot("GameField");
    engine::Node* container = field->addChild("GameField Container");
    container->rect().setSizeDelta({750, 1334});
    engine::Node* section = container->addChild("Section");
    // The anchors span the full width and the lower half: 750 less 10 on each side is 730, and 667
    // less 20 at each end is 627. The lower left corner is at 10 across and -1334 + 20 = -1314.
    section->rect().setAnchors({0, 0}, {1, 0.5f});
    section->rect().setOffsetMin({10, 20});
    section->rect().setOffsetMax({-10, -20});
    engine::Node* cell = section->addChild("Cell");
    cell->rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    cell->rect().setSizeDelta({100, 40});
    cell->rect().setAnchoredPosition({30, 0});
    // Frame (0, -1334, 750, 1334); the section: (10, -1314, 730, 627); the cell's centre sits at
    // its middle plus 30 across.
    EXPECT_EQ(U::calcObjRectInTopObj(section, container), (engine::Rect{10, -1314, 730, 627}));
    EXPECT_EQ(U::calcObjRectInTopObj(cell, container),
              (engine::Rect{10 + 365 + 30 - 50, -1314 + 313.5f - 20, 100, 40}));
    // An object measured against itself gives the whole 750 by 1334 frame, not its own 100 by 40.
    EXPECT_EQ(U::calcObjRectInTopObj(cell, cell), (engine::Rect{0, -1334, 750, 1334}));
}

TEST_F(UtilsSceneTest, ComparersAndSetters) {
    auto r = run();
    EXPECT_EQ(U::sortCompareInts(1, 2), -1);
    EXPECT_EQ(U::sortCompareInts(2, 2), 0);
    EXPECT_EQ(U::sortCompareInts(3, 2), 1);
    core::DateTime early = core::QX::Utils::LocalNow();
    core::DateTime late = early + core::TimeSpan(1);
    std::vector<core::DateTimeNullable> dates = {late, std::nullopt, early, std::nullopt};
    // std::sort needs a yes/no "comes before", so the three-way result is tested for being below
    // zero. Dates that are not set sort first and compare equal to each other.
    std::sort(dates.begin(), dates.end(),
              [](const auto& x, const auto& y) { return U::sortCompareDatesNullable(x, y) < 0; });
    EXPECT_EQ(dates,
              (std::vector<core::DateTimeNullable>{std::nullopt, std::nullopt, early, late}));
    EXPECT_EQ(U::sortCompareDatesNullable(std::nullopt, std::nullopt), 0);

    std::optional<std::string> current;
    // Setting "no value" over "no value" is no change. The setter returns true when a value
    // appears, differs or is taken away.
    EXPECT_FALSE(U::SetClass(current, std::optional<std::string>()));
    EXPECT_TRUE(U::SetClass(current, std::optional<std::string>("x")));
    EXPECT_EQ(current, "x");
    EXPECT_FALSE(U::SetClass(current, std::optional<std::string>("x")));
    EXPECT_TRUE(U::SetClass(current, std::optional<std::string>()));
    EXPECT_FALSE(current.has_value());
    int value = 3;
    EXPECT_FALSE(U::SetStruct(value, 3));
    EXPECT_TRUE(U::SetStruct(value, 4));
    EXPECT_EQ(value, 4);
}

TEST_F(UtilsSceneTest, InviteOrderAndShuffle) {
    auto r = run();
    core::Friend registered, stranger, other;
    // The comparer sees a friend with an id as different from one left at its default; two friends
    // of the same kind compare as equal.
    registered.id = 7;
    other.id = 9;
    EXPECT_EQ(U::CompareForInvite(registered, other), 0);
    EXPECT_EQ(U::CompareForInvite(stranger, stranger), 0);
    int before = 0;
    // The answer for a mixed pair is partly random, so it is counted over many calls. One in four
    // of 400 is 100, and the limits 60 and 140 lie more than four standard deviations away, which
    // keeps chance failures rare.
    for (int i = 0; i < 400; ++i) before += U::CompareForInvite(registered, stranger) < 0;
    EXPECT_GT(before, 60);  // about one in four
    EXPECT_LT(before, 140);

    EXPECT_TRUE(U::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(U::Shuffle(std::vector<int>{5}), std::vector<int>{5});
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[i] = i;
    std::vector<int> shuffled = U::Shuffle(list);
    // With 20 distinct values an even shuffle returns the starting order once in 20! tries.
    // Sorting the result back to the list shows that nothing was lost or doubled and that the
    // input was not changed.
    EXPECT_NE(shuffled, list);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

TEST_F(UtilsSceneTest, StretchingAndScreenFittingFollowThePlatform) {
    auto r = run(core::Main::TABLET_SCENE);
    core::Platform* platform = core::Platform::Instance();
    engine::Node* screen = r->world().addRoot("Screen");
    // A scale and position other than the defaults make it visible which of them ScaleAndStretch
    // replaces: the offsets go to zero, while the scale stays at 0.5 as long as the platform's
    // scale is 1.
    screen->rect().setScale({0.5f, 0.5f});
    screen->rect().setAnchoredPosition({3, 4});
    U::ScaleAndStretch(screen);
    EXPECT_EQ(screen->rect().scale(), (engine::Vec2{0.5f, 0.5f}));  // a scale of 1 changes nothing
    EXPECT_EQ(screen->rect().anchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(screen->rect().offsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(screen->rect().offsetMax(), (engine::Vec2{0, 0}));
    // The platform's scale replaces the node's own and is not multiplied with it: 0.923, not 0.5 x
    // 0.923.
    platform->screenScale = 0.923f;
    U::ScaleAndStretch(screen);
    EXPECT_EQ(screen->rect().scale(), (engine::Vec2{0.923f, 0.923f}));

    platform->screenWidth = 1240;
    platform->screenHeight = 700;
    auto* grid = screen->addChild("Items")->add<engine::GridLayout>();
    // The node takes the platform's screen size, and the grid on its child gets equal side
    // padding, so the call works on the node's children as well.
    U::ProcessScreenResolution(screen, "shop");
    EXPECT_EQ(screen->rect().sizeDelta(), (engine::Vec2{1240, 700}));
    EXPECT_EQ(grid->padding().left, 150);
    EXPECT_EQ(grid->padding().right, 150);
}

TEST_F(UtilsSceneTest, DiagnosticsWriteTheLog) {
    auto r = run();
    engine::Node* panel = r->world().addRoot("Canvas")->addChild("Panel");
    panel->addChild("A");
    // An inactive child is still listed by dumpChildren, and debugCheckPath still finds it and
    // says that it is inactive.
    panel->addChild("B")->setActive(false);
    U::dumpChildren(panel);
    U::dumpChildren(nullptr);
    U::debugCheckPath("Canvas/Panel/B");
    U::debugCheckPath("Canvas/Panel/A");
    U::debugCheckPath("Canvas/Nothing");
    U::debugLogVectorArray({{1, 2}, {3, 4}});
    for (const char* line :
         {"dumpChildren, obj.name = Panel, childCount = 2", "child[1] = B", "child[0] = A",
          "dumpChildren, obj == null", "Canvas/Panel/B: FOUND, inactive",
          "Canvas/Panel/A: FOUND, active", "Canvas/Nothing: NOT FOUND", "[(1, 2), (3, 4)]"})
        EXPECT_TRUE(r->log().contains(line)) << line;

    engine::Template card = r->app().content().templ("templates/card.xml");
    // The first call makes the template under "Canvas" as "Debug Console" and puts the line into
    // its Text in place of "card". The second call removes it, so "line two" is not shown; the
    // node is gone without a frame having run.
    U::ToggleConsole(card, "line one");
    engine::Node* console = r->world().find("Canvas/Debug Console");
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->getInChildren<engine::Text>()->text(), "line one");
    U::ToggleConsole(card, "line two");
    EXPECT_EQ(r->world().find("Debug Console"), nullptr);
}

}  // namespace
