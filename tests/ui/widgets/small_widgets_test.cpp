// The small widgets as templates carry them, driven through the real input path: the back key
// on back buttons, the tablet background, the input that grows with its lines and the text input
// with its deferred deselection and the touch keyboard's done or cancel.

#include "ui/small_widgets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/config.h"
#include "core/main.h"
#include "core/platform.h"
#include "engine/app.h"
#include "engine/button.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/event_trigger.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/popup_content.h"

namespace {

// Back buttons of every kind, a tablet background, two text fields (the first grows with its
// lines) and an empty area to tap.
const char* kWidgets = R"(<template>
  <node name="Widgets" anchors="stretch">
    <Image color="#000000"/>
    <node name="Back" anchors="center" y="560" size="200 80">
      <Image color="#ffffff"/><Button/><BackButtonScript/>
    </node>
    <node name="Back Down" anchors="center" y="460" size="200 80">
      <Image color="#ffffff"/><EventTrigger/><BackButtonScript callOnPointerDown="true"/>
    </node>
    <node name="Back Disabled" anchors="center" y="360" size="200 80">
      <Image color="#ffffff"/><Button interactable="false"/><BackButtonScript/>
    </node>
    <node name="Back Bare" anchors="center" y="260" size="200 80">
      <Image color="#ffffff"/><BackButtonScript callOnPointerDown="true"/>
    </node>
    <node name="Back Plain" anchors="center" y="160" size="200 80">
      <Image color="#ffffff"/><BackButtonScript/>
    </node>
    <node name="Menu Button" anchors="center" x="250" y="560" size="80 80">
      <Image color="#ffffff"/><Button/><TopSectionButton/>
    </node>
    <node name="Background" anchors="center" x="-200" y="-500" size="300 200">
      <Image sprite="panel" type="sliced"/>
      <BackgroundScript sprite="panel" sprite_x2="panel_outline"/>
    </node>
    <node name="Field" anchors="center" y="0" size="400 60">
      <Image color="#333333"/>
      <InputFieldCopy limit="200"/>
      <ExpandingInputField/>
      <node name="Text" anchors="stretch" offsets="10 10 10 10">
        <Text size="30" wrap="true" shrink="false"/>
      </node>
    </node>
    <node name="Other Field" anchors="center" y="-200" size="400 60">
      <Image color="#333333"/>
      <InputFieldCopy/>
      <node name="Text" anchors="stretch" offsets="10 10 10 10"><Text size="30"/></node>
    </node>
  </node>
</template>
)";

// Makes a private copy of the test content and adds the widget template to it, so the template
// loads by the same route as real content and the source folder stays unchanged.
class WidgetsContent {
public:
    WidgetsContent() {
        namespace fs = std::filesystem;
        dir_ = testing_support::makeTempDir("vantor-widgets-content");
        fs::copy(fs::path(VANTOR_TEST_CONTENT_DIR), dir_, fs::copy_options::recursive);
        fs::create_directories(dir_ / "templates" / "test");
        // The temporary stream closes at the end of this statement, so the file is completely
        // written before a run reads it.
        std::ofstream(dir_ / "templates" / "test" / "widgets.xml") << kWidgets;
    }
    // With an error code remove_all reports a failure without throwing, which matters in a
    // destructor, where an exception would end the program.
    ~WidgetsContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The static makes the copy on the first call and keeps it until the program ends. The runs share
// this one folder, so a test must not change files in it.
const std::filesystem::path& contentFolder() {
    static WidgetsContent content;
    return content.path();
}

struct WidgetsOptions {
    bool tablet = false;
    bool retina = false;
};

// One app with the widget template on screen. Tests send input through the backend and then let
// frames pass, so a widget reacts by way of the app's own input handling and not by a direct call.
class WidgetsRun {
public:
    // The order matters: component types are registered before the content is made with them, and
    // scene, platform and density are settled before the template is instantiated, so the widgets
    // meet the final device from their first frame.
    explicit WidgetsRun(WidgetsOptions options = {})
        : run_(contentFolder()), watch_(run_.app().log()) {
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        core::Config::SetReskinVersion(core::ReskinVersion::Blue);
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        // Written after detect(), on the platform object that is then current, so the density
        // comes from the test's options and not from the machine running it.
        core::Platform::Detected()->isRetina = options.retina;
        engine::ContentOptions co;
        co.tablet = options.tablet;
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        root_ = run_.world().addRoot(app().content().instantiate("templates/test/widgets.xml"));
        root_->rect().stretch();
        // One frame lets the new components start before a test touches them.
        frames(1);
    }

    engine::App& app() { return run_.app(); }
    testing_support::LogWatch& log() { return watch_; }
    void frames(int count = 1) { run_.frames(count); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    engine::Node& at(const std::string& path) {
        engine::Node* n = root_->find(path);
        if (n == nullptr) ADD_FAILURE() << "no object at " << path;
        static engine::Node none;
        return n ? *n : none;
    }
    // The event takes effect in the frame run here, so a caller can check the result right after
    // the call.
    void inject(engine::InputEvent event) {
        run_.backend().inject(std::move(event));
        frames(1);
    }
    void back() { inject({engine::InputEvent::Type::Back, {}, {}, {}, {}}); }
    void key(const char* name) { inject({engine::InputEvent::Type::Key, {}, {}, {}, name}); }
    void type(const std::string& text) {
        inject({engine::InputEvent::Type::Text, {}, {}, text, {}});
    }
    // The tap goes to the centre of the object's rectangle as currently laid out, so it still hits
    // a field that has grown.
    void tap(const std::string& path) { run_.tapAt(at(path).canvasRect().center()); }
    // A point that only the empty background takes.
    void tapOutside() { run_.tapAt({60, 60}); }
    ui::InputFieldCopy& field(const std::string& path = "Field") {
        return *at(path).get<ui::InputFieldCopy>();
    }

private:
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    // Declared after run_ because it is built on that run's log; it is also destroyed first, while
    // the log still exists.
    testing_support::LogWatch watch_;
    engine::Node* root_ = nullptr;
};

// Counts what the back key made each back button do.
struct BackCounts {
    // The handlers capture this, so the object must stay where it is for as long as keys are sent:
    // declare it beside the run and do not copy it. The disabled button gets a counter too, to
    // prove that it stays quiet.
    explicit BackCounts(WidgetsRun& r) {
        r.at("Back").get<engine::Button>()->onClick.add(r.at("Back"), [this] { ++clicks; });
        r.at("Back Disabled").get<engine::Button>()->onClick.add(r.at("Back Disabled"), [this] {
            ++disabledClicks;
        });
        r.at("Back Down")
            .get<engine::EventTrigger>()
            ->on(engine::PointerEventKind::Down)
            .add(r.at("Back Down"), [this](engine::PointerEvent&) { ++downs; });
    }
    int clicks = 0;
    int downs = 0;
    int disabledClicks = 0;
};

// A single back key reaches both the click button and the pointer-down button, so the two counters
// rise together. The limit of one second is measured for each button between the two presses.
TEST(BackButtonTest, EachButtonFiresAtMostOnceASecond) {
    struct Case {
        double gap;  // seconds between two presses
        int fires;
    };
    // With a gap of 0.5 or 0.9 seconds the second press falls inside the second after the first
    // and is dropped, leaving one firing. At 1.5 seconds it counts again, giving two. The 0.9 case
    // keeps the limit from being set much shorter.
    for (const Case& c : {Case{0.5, 1}, Case{1.5, 2}, Case{0.9, 1}}) {
        SCOPED_TRACE(c.gap);
        WidgetsRun r;
        BackCounts counts(r);
        r.seconds(1.2);  // a component ignores the key for its first second
        r.back();
        r.seconds(c.gap);
        r.back();
        // A few more frames, so that a reaction coming late would still be counted.
        r.seconds(0.1);
        EXPECT_EQ(counts.clicks, c.fires);
        EXPECT_EQ(counts.downs, c.fires);
        // Neither a disabled button nor an object without a button or trigger does anything.
        EXPECT_EQ(counts.disabledClicks, 0);
    }
}

// Stretching needs a tablet; the double picture needs a tablet and high density together. A
// high-density phone therefore keeps "panel" with multiplier 1. The double picture comes with
// multiplier 2.
TEST(BackgroundTest, OnlyTabletsStretchAndOnlyHighDensityTakesTheDoublePicture) {
    struct Case {
        WidgetsOptions options;
        bool stretched;
        const char* sprite;
        float multiplier;
    };
    const Case cases[] = {
        {{false, true}, false, "panel", 1},
        {{true, false}, true, "panel", 1},
        {{true, true}, true, "panel_outline", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options.tablet ? "tablet" : "phone") +
                     (c.options.retina ? " retina" : ""));
        WidgetsRun r(c.options);
        engine::Node& background = r.at("Background");
        auto* image = background.get<engine::Image>();
        EXPECT_EQ(image->sprite(), c.sprite);
        EXPECT_EQ(image->pixelsPerUnitMultiplier(), c.multiplier);
        engine::RectTransform& rect = background.rect();
        // Anchors from 0 to 1 with zero offsets fill the parent exactly. On a phone the size and
        // position written in the template must survive untouched.
        if (c.stretched) {
            EXPECT_EQ(rect.anchorMin(), (engine::Vec2{0, 0}));
            EXPECT_EQ(rect.anchorMax(), (engine::Vec2{1, 1}));
            EXPECT_EQ(rect.offsetMin(), (engine::Vec2{0, 0}));
            EXPECT_EQ(rect.offsetMax(), (engine::Vec2{0, 0}));
        } else {
            EXPECT_EQ(rect.sizeDelta(), (engine::Vec2{300, 200}));
            EXPECT_EQ(rect.anchoredPosition(), (engine::Vec2{-200, -500}));
        }
    }
}

// The field is 60 high in the template but needs 66 for one line, and each further line adds 46:
// 112 for two, 158 for three. Only the height may change; the width stays 400, or the text would
// wrap differently.
TEST(ExpandingInputTest, HeightFollowsTheLinesTheTextTakes) {
    WidgetsRun r;
    engine::Node& field = r.at("Field");
    // Typed text goes to the focused field, so the tap has to come first.
    r.tap("Field");
    ASSERT_TRUE(r.field().editing());
    r.type("one");
    EXPECT_EQ(field.rect().size().y, 66);
    EXPECT_EQ(field.rect().size().x, 400);
    EXPECT_TRUE(
        r.log().contains("i grew because the inputfield was only this big 60 and I "
                         "needed 66 space"));

    r.type(" two three four five six seven eight nine ten eleven twelve thirteen");
    auto* text = field.find("Text")->get<engine::Text>();
    // The height below is worked out for three lines, so the wrapping is checked first. The whole
    // text has 71 characters, well under the field's limit of 200, and nothing is cut off.
    ASSERT_EQ(text->lineCount(), 3);
    EXPECT_EQ(field.rect().size().y, 158);
    EXPECT_EQ(field.rect().size().x, 400);

    // Line by line back down: three lines, two, one.
    r.log().clear();
    while (r.field().text().size() > 3) r.key("Backspace");
    EXPECT_EQ(r.field().text(), "one");
    // Shrinking ends at the same 66 that growing gave for this text. The last step goes from two
    // lines to one, which is why the log names 112 as the old height and not 158.
    EXPECT_EQ(field.rect().size().y, 66);
    EXPECT_TRUE(
        r.log().contains("i shrank because the inputfield was this big112 and I needed "
                         "66 space"));
}

// Losing the selection only asks for the end of the edit; the late step then carries it out, or
// drops it if skipDeactivation is set. That flag is used up by one deselection, so the next one
// ends the edit as usual.
TEST(InputFieldCopyTest, DeselectionWaitsForTheLateStepAndCanBeSkippedOnce) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip" : "plain");
        WidgetsRun r;
        ui::InputFieldCopy& field = r.field();
        int ends = 0;
        field.onEndEdit.add(field, [&](const std::string&) { ++ends; });
        r.tap("Field");
        ASSERT_TRUE(field.editing());
        // Set after the tap that starts the edit and before the one that leaves it, so it meets
        // exactly the deselection under test.
        field.skipDeactivation = skip;
        r.tapOutside();
        EXPECT_EQ(field.editing(), skip);
        // The request is settled by the time the tap returns, whether it was carried out or
        // skipped. A request left standing would end the edit later on.
        EXPECT_FALSE(field.lateDeactivation);
        EXPECT_FALSE(field.skipDeactivation);
        if (skip) {
            // Still in edit, with the focus back: typing goes on, the next deselection ends it.
            r.type("abc");
            EXPECT_EQ(field.text(), "abc");
            // A skipped deselection must not tell the listeners that the edit ended.
            EXPECT_EQ(ends, 0);
            r.tapOutside();
            EXPECT_FALSE(field.editing());
        }
        // Both paths report one end: the plain one at the first tap outside, the skipped one at
        // the second.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(r.app().input().focused(), nullptr);
    }
}

// No tap on an empty area comes between, so taking the focus must itself end the first edit,
// without the late step then taking the focus away from the second field.
TEST(InputFieldCopyTest, FocusMovingToAnotherFieldEndsTheFirstEdit) {
    WidgetsRun r;
    r.tap("Field");
    r.tap("Other Field");
    EXPECT_FALSE(r.field().editing());
    EXPECT_TRUE(r.field("Other Field").editing());
    EXPECT_EQ(r.app().input().focused(), &r.field("Other Field"));
    r.type("x");
    EXPECT_EQ(r.field("Other Field").text(), "x");
    // The typed letter went to the new field alone.
    EXPECT_EQ(r.field().text(), "");
}

// Enter and the back key close the edit in the same way: the text is kept, even on cancel, the
// focus is released, and both OnDoneOrCancel and onEndEdit are called once.
TEST(InputFieldCopyTest, KeyboardDoneOrCancelEndsTheEditAndTellsOnce) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel (back key)" : "done (Enter)");
        WidgetsRun r;
        BackCounts counts(r);
        ui::InputFieldCopy& field = r.field();
        int told = 0, ends = 0;
        field.OnDoneOrCancel = [&] { ++told; };
        field.onEndEdit.add(field, [&](const std::string&) { ++ends; });
        // The back buttons ignore the key during their first second. Without this wait they would
        // stay quiet anyway, and the zero clicks expected below would prove nothing.
        r.seconds(1.2);
        r.tap("Field");
        r.type("hello");
        if (cancel)
            r.back();
        else
            r.key("Enter");
        EXPECT_FALSE(field.editing());
        EXPECT_EQ(field.text(), "hello");
        EXPECT_EQ(r.app().input().focused(), nullptr);
        // The counts are read only after half a second, so a second call arriving in a later frame
        // would be noticed.
        r.seconds(0.5);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(ends, 1);
        // The keyboard took that back key: the back buttons did not fire.
        EXPECT_EQ(counts.clicks, 0);
        // Keys after the edit reach nothing.
        r.key("Enter");
        r.type("more");
        // Enter reports done only during an edit; pressed afterwards it must not call the handler
        // again.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(field.text(), "hello");
    }
}

}  // namespace
