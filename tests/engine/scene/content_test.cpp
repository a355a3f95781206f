// Screens from XML: the tree that a file builds, and the errors that name file and line.

#include "engine/content.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/button.h"
#include "engine/content_components.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

// Gives each test its own folder with a sprite, a style and a template. Tests add their scene
// files with write(), then load them through a Content made for a device and an edition.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() : dir_(testing_support::makeTempDir("vantor-content")), resources_(dir_) {
        engine::registerEngineContent(registry_);
        // Notes which node called and with what argument, so a test can check both the wiring and
        // the parsing of the argument.
        registry_.handler("Test.Say", [this](engine::Node& source, const std::string& arg) {
            said_.push_back(source.name() + ":" + arg);
        });
        write(
            "sprites/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8"><rect width="8" height="8" fill="#fff"/></svg>)");
        write(
            "styles/base.xml",
            R"(<styles><style name="label" font="bold" size="30" tablet:size="40" color="#aaa3e0"/></styles>)");
        // The template uses {label} and gives it no default, so whoever places it has to pass
        // with:label.
        write("templates/row.xml", R"(<template>
  <styles file="styles/base.xml"/>
  <node name="Row" anchors="top-stretch" height="80">
    <node name="Label" anchors="stretch"><Text style="label" text="{label}"/></node>
  </node>
</template>)");
    }
    ~ContentTest() override {
        // The error code overload does not throw on file errors; an exception leaving a destructor
        // would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void write(const std::string& name, const std::string& text) {
        auto path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything loads it.
        std::ofstream(path) << text;
    }
    // Phone and the blue edition unless told otherwise. The loader refers to the same registry in
    // every test, so components registered there are available to it.
    engine::Content content(bool tablet = false) {
        return engine::Content(resources_, registry_, {tablet, "blue"});
    }

    // Must be declared before resources_, which is constructed from it; members are initialised in
    // the order of declaration.
    std::filesystem::path dir_;
    engine::Resources resources_;
    engine::ContentRegistry registry_;
    std::vector<std::string> said_;
    testing_support::LogWatch log_;
};

TEST_F(ContentTest, BuildsTheTreeWithStylesTemplatesRepeatsAndDeviceForms) {
    // The raw string has its own delimiter because the onClick value contains a closing bracket
    // followed by a quote, which would end a plain raw string.
    write("scenes/s.xml", R"xml(<scene>
  <styles file="styles/base.xml"/>
  <node name="Canvas" anchors="stretch">
    <node name="Panel" anchors="top" pivot="top" size="300 100" tablet:size="500 120" y="-10">
      <Image sprite="dot" type="sliced"/>
    </node>
    <repeat count="3" var="i">
      <use template="templates/row.xml" name="Row {i+1}" y="{i*-80}" with:label="ROW {i+1}"/>
    </repeat>
    <node name="Phone Only" only="phone"/>
    <node name="Go"><Button onClick="Test.Say(hello)"/></node>
  </node>
</scene>)xml");
    // Loads the same file for both devices, each into a fresh world, so nothing found in the
    // second round can be left from the first.
    for (bool tablet : {false, true}) {
        engine::World world;
        auto c = content(tablet);
        c.loadScene(world, "scenes/s.xml");
        engine::Node* panel = world.find("Canvas/Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->rect().sizeDelta(),
                  (tablet ? engine::Vec2{500, 120} : engine::Vec2{300, 100}));
        // The word top stands for the middle of the upper edge, which is 0.5 across and 1 up.
        EXPECT_EQ(panel->rect().pivot(), (engine::Vec2{0.5f, 1}));
        EXPECT_EQ(panel->rect().anchoredPosition().y, -10);
        ASSERT_NE(world.find("Canvas/Row 3/Label"), nullptr);
        // The repeat counts i from 0, so Row 3 is built with i = 2: its name is 2 + 1 and its y is
        // 2 * -80 = -160.
        EXPECT_EQ(world.find("Canvas/Row 3")->rect().anchoredPosition().y, -160);
        auto* label = world.find("Canvas/Row 2/Label")->get<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font(), "bold");
        EXPECT_EQ(label->fontSize(), tablet ? 40 : 30) << "styles have device forms too";
        EXPECT_EQ(label->text(), "ROW 2") << "a template reads the parameters it was placed with";
        EXPECT_EQ(world.find("Canvas/Phone Only") != nullptr, !tablet);
        world.find("Canvas/Go")->get<engine::Button>()->press();
    }
    // The button is pressed once in each of the two rounds, so the handler speaks twice.
    EXPECT_EQ(said_, (std::vector<std::string>{"Go:hello", "Go:hello"}));
}

TEST_F(ContentTest, ReadsWholeNumbersExactlyAndTheDemoFormOnlyInTheDemo) {
    struct Read {
        int id = 0;
        std::string word;
    } read;
    // The component keeps nothing itself; it copies the attributes into the local variable, which
    // each load overwrites.
    registry_.component("Probe", [&read](engine::Node&, engine::Attributes& a) {
        read.id = a.integer("id");
        read.word = a.text("word");
    });
    write("scenes/p.xml", R"xml(<scene>
  <node name="Holder"><Probe id="22222125" word="plain" blue:word="blue" demo:word="demo"/></node>
</scene>)xml");
    for (bool demo : {false, true}) {
        engine::World world;
        engine::Content c(resources_, registry_, {false, "blue", demo});
        c.loadScene(world, "scenes/p.xml");
        // The number lies above 2^24 = 16777216, where floats advance in steps of 2. Being odd, it
        // would come back as a neighbour if it were read through a float.
        EXPECT_EQ(read.id, 22222125) << "beyond what a float holds exactly";
        EXPECT_EQ(read.word, demo ? "demo" : "blue") << "the demo's form speaks over the edition's";
    }
}

TEST_F(ContentTest, AnEditionOnOneDeviceSpeaksOverTheEditionAndTheDevice) {
    std::string word;
    registry_.component("Probe",
                        [&word](engine::Node&, engine::Attributes& a) { word = a.text("word"); });
    // With quillmoor on a tablet all four forms apply, and the one naming both edition and device
    // must win. With blue on a tablet, both quillmoor forms are passed over.
    write("scenes/q.xml", R"xml(<scene>
  <node name="Holder">
    <Probe word="plain" tablet:word="tablet" quillmoor:word="quillmoor"
           quillmoor-tablet:word="quillmoor on a tablet"/>
  </node>
</scene>)xml");
    struct Case {
        bool tablet;
        const char* edition;
        const char* word;
    };
    for (Case c : {Case{false, "blue", "plain"}, Case{true, "blue", "tablet"},
                   Case{false, "quillmoor", "quillmoor"},
                   Case{true, "quillmoor", "quillmoor on a tablet"}}) {
        engine::World world;
        engine::Content content(resources_, registry_, {c.tablet, c.edition});
        content.loadScene(world, "scenes/q.xml");
        EXPECT_EQ(word, c.word) << c.edition << (c.tablet ? " tablet" : " phone");
    }
}

TEST_F(ContentTest, BrokenContentNamesTheFileAndLine) {
    struct Case {
        const char* body;  // goes on line 3 of the file
        const char* error;
    };
    // Most of these fail while a tag or attribute is read. In the last one, the values given to a
    // template are worked out where it is placed, so with:label cannot see its neighbour with:x
    // and x is unknown.
    const Case cases[] = {
        {"<nod name=\"X\"/>", "unknown tag <nod>"},
        {"<node name=\"X\" colour=\"#fff\"/>", "unknown attribute 'colour' on <node>"},
        {"<node name=\"X\" green-watch:x=\"2\"/>", "unknown prefix 'green-watch:'"},
        {"<node><Blink/></node>", "unknown behaviour <Blink>"},
        {"<node><Button onClick=\"Test.Shout\"/></node>", "unknown handler 'Test.Shout'"},
        {"<node><Image sprite=\"nothing\"/></node>", "unknown sprite 'nothing'"},
        {"<node><Image sprite=\"../../etc/passwd\"/></node>", "unknown sprite"},
        {"<node><Text style=\"missing\"/></node>", "unknown style 'missing'"},
        {"<node><Image color=\"blue\"/></node>", "is not a colour"},
        {"<node><ScrollView content=\"Nope\"/></node>", "content 'Nope' is not below this object"},
        {"<node><repeat count=\"2\"><node name=\"{j}\"/></repeat></node>", "unknown variable 'j'"},
        {"<node with:label=\"x\"/>", "'with:' belongs on <use>"},
        {"<use template=\"templates/row.xml\" with:label=\"{2*x}\" with:x=\"a\"/>",
         "unknown variable 'x'"},
    };
    for (const Case& c : cases) {
        write("bad.xml", std::string("<scene>\n  <!-- line 2 -->\n  <node name=\"Canvas\">") +
                             c.body + "</node>\n</scene>\n");
        engine::World world;
        auto loader = content();
        try {
            loader.loadScene(world, "bad.xml");
            // Reached when the load returns normally. Without it, a case that stopped raising its
            // error would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.body;
        } catch (const engine::ContentError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.xml:3"), std::string::npos) << what;
            EXPECT_NE(what.find(c.error), std::string::npos) << what;
        }
        // The Canvas tag was already read when the error came up, so the tree may join the world
        // only after the whole file has been built.
        EXPECT_EQ(world.rootCount(), 0u) << "a broken file adds nothing to the world";
    }
    // The node tag is never closed, so this fails in the XML parser and not in the content rules.
    // The check asks for the file name and leaves the line open.
    write("broken.xml", "<scene>\n  <node name=\"X\"\n</scene>\n");
    engine::World world;
    auto loader = content();
    // The inner catch looks at the message and throws the error on, so that the outer check can
    // still see its type.
    EXPECT_THROW(
        try { loader.loadScene(world, "broken.xml"); } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("broken.xml:"), std::string::npos) << e.what();
            throw;
        },
        engine::ContentError);
}

TEST_F(ContentTest, AStylesFileThatImportsItselfIsAnError) {
    // The file names itself, so an import that did not keep track of the files being read would
    // never end.
    write("styles/loop.xml", R"(<styles><styles file="styles/loop.xml"/></styles>)");
    write("scenes/loop.xml", R"(<scene><styles file="styles/loop.xml"/></scene>)");
    engine::World world;
    auto c = content();
    EXPECT_THROW(c.loadScene(world, "scenes/loop.xml"), engine::ContentError);
}

TEST_F(ContentTest, TemplatesMakeFreshDetachedTrees) {
    auto c = content();
    // Getting the template succeeds; the missing label comes to light when a tree is made from it.
    engine::Template row = c.templ("templates/row.xml");
    EXPECT_THROW(row.instantiate(), engine::ContentError)
        << "a parameter the template needs is missing";
    write("templates/plain.xml",
          R"(<template><node name="Plain"><node name="Label"/></node></template>)");
    engine::Template plain = c.templ("templates/plain.xml");
    // Each call builds a separate tree that belongs to the caller. It has no parent and no world
    // until it is placed somewhere.
    auto a = plain.instantiate();
    auto b = plain.instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->world(), nullptr);
    EXPECT_NE(a->find("Label"), nullptr);
    EXPECT_THROW(c.instantiate("templates/none.xml"), engine::ContentError);
}

}  // namespace
