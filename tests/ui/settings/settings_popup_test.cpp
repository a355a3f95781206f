// The settings popup as the popup manager shows it: the language for the next start and the
// restart notice, the sound switch, the hidden debug button, the social network switched off by
// configuration and a profile deletion the server refuses.

#include "ui/settings_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/persistent_game_data.h"
#include "core/platform.h"
#include "core/server_messenger.h"
#include "engine/downloads.h"
#include "engine/json.h"
#include "engine/text.h"
#include "ui/hub.h"
#include "ui/popups.h"
#include "ui/popups/popups_fixture.h"
#include "ui/sound_manager.h"

namespace {

using popups_test::PopupsRun;
using ui::Popups;

constexpr const char* kSettings = "templates/ui/settings_popup.xml";

// The content's popups, with the test popup standing in for the debug console.
class SettingsHub : public ui::Hub {
public:
    // The hub keeps its own set of templates, so the replaced console entry below touches nothing
    // outside this run. templates() hands out a reference to that set, which holds only as long as
    // the hub lives.
    explicit SettingsHub(engine::Content& content)
        : templates_(ui::PopupTemplates::generic(content)) {
        // Popups made from this template have names that begin with "Plain ", and the debug tap
        // test tells the console from the settings by that prefix.
        templates_.debugConsoleTemplate = content.templ("templates/test/plain.xml");
    }
    const ui::PopupTemplates& templates() const override { return templates_; }
    std::string editionFont() const override { return {}; }
    ui::PopupTemplates templates_;
};

// The base class is built first, so the app already has its content when the hub makes its
// templates from it. The constructor body then installs the hub on a scene root, before a test can
// open a popup.
struct SettingsRun : PopupsRun {
    SettingsRun()
        : PopupsRun(popups_test::RunOptions{core::ReskinVersion::Blue, core::Main::MOBILE_SCENE}),
          hub(app().content()) {
        ui::Hub::install(hub, *world().addRoot("Match Screen"));
        // A known starting language makes the tap counts below meaningful: from "en" one tap
        // selects "ru". A test that wants another start must set it after building the run and
        // before open().
        core::PersistentGameData::inst().language = "en";
    }
    // Opens the settings and lets them fade in.
    engine::Node* open() {
        Popups::Add(templ(kSettings));
        // Presses and counts come after this wait, so they meet a popup that is fully shown. The
        // tests wait the same 0.6 seconds after a close.
        seconds(0.6);
        return Popups::top();
    }
    std::string text(engine::Node* root, const char* path) {
        auto* t = at(path, root).get<engine::Text>();
        return t ? t->text() : "<none>";
    }
    // False both with no popup up and with another popup on top, so it also tells whether
    // something covers the settings.
    bool showsSettings() {
        engine::Node* top = Popups::top();
        return top && top->get<ui::SettingsPopupScript>() != nullptr;
    }
    SettingsHub hub;
};

constexpr const char* kLanguage = "Settings Panel/Language/Button";

// The notice depends on where the language ends up, not on whether the button was used. With eight
// languages in a ring, eight taps lead from "en" back to "en" and must stay silent, while one or
// three taps end elsewhere and must bring the notice.
TEST(SettingsPopupTest, RestartNoticeOnlyForANewLanguage) {
    struct Case {
        const char* name;
        int taps;  // on the language button, with eight languages in the table
        bool notice;
    };
    const Case cases[] = {
        {"no change", 0, false},
        {"next language", 1, true},
        {"round trip back to the running language", 8, false},
        {"three ahead", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case resets the language to "en", so the taps of one case do not
        // shift the start of the next.
        SettingsRun r;
        engine::Node* popup = r.open();
        for (int i = 0; i < c.taps; ++i) r.press(kLanguage, popup);
        r.press("Close Button", popup);
        // The notice waits for the settings to fade out.
        r.frames(1);
        // One frame after the press the settings must still be the top popup; a notice put up at
        // once would fail here.
        EXPECT_TRUE(r.showsSettings());
        r.seconds(0.6);
        // By now the settings are gone from the count, so the one popup left can only be the
        // notice, whose ribbon and message are then compared.
        EXPECT_EQ(Popups::shownCount(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(r.text(Popups::top(), "Ribbon/Text"),
                      core::Loc::str("lang_change_caption", true));
            EXPECT_EQ(r.text(Popups::top(), "Message"),
                      core::Loc::str("lang_change_message", true));
        }
        // Nothing may wait behind the shown popup either: a second notice would be queued or
        // counted, and both are ruled out.
        EXPECT_EQ(Popups::queuedCount(), 0u);
    }
}

// During the second visit the saved language is "ru" while the running one is still "en". Closing
// without a tap must show nothing, so a difference between those two is not enough for a notice:
// the language has to change during the visit.
TEST(SettingsPopupTest, ReopeningAfterAChangeShowsNoSecondNotice) {
    SettingsRun r;
    engine::Node* popup = r.open();
    r.press(kLanguage, popup);
    EXPECT_EQ(core::PersistentGameData::inst().language, "ru");
    r.press("Close Button", popup);
    r.seconds(0.6);
    r.press("Close Button", Popups::top());  // the notice
    r.seconds(0.6);
    // The test stops if a popup is left over, since it would spoil the count after the second
    // visit.
    ASSERT_EQ(Popups::shownCount(), 0u);

    popup = r.open();
    // The label follows the saved choice, not the language the game is running in.
    EXPECT_EQ(r.text(popup, "Settings Panel/Language/Button/Text"), "Русский");
    r.press("Close Button", popup);
    r.seconds(0.6);
    EXPECT_EQ(Popups::shownCount(), 0u);
    // The running language never changed.
    EXPECT_EQ(core::Localization::Instance()->currentLang, "en");
}

// Two taps from "du" pass the end of the table: Nederlands, 中文, then English again. An id outside
// the table shows "?" and the next tap leads to "en", so a bad saved value is repaired by using
// the button.
TEST(SettingsPopupTest, LanguageButtonWrapsAndUnknownIdsShowAQuestionMark) {
    SettingsRun r;
    // This has to follow the run's construction, which writes "en", and come before open(), so
    // that the popup starts from it.
    core::PersistentGameData::inst().language = "du";
    engine::Node* popup = r.open();
    const char* label = "Settings Panel/Language/Button/Text";
    EXPECT_EQ(r.text(popup, label), "Nederlands");
    r.press(kLanguage, popup);
    EXPECT_EQ(r.text(popup, label), "中文");
    r.press(kLanguage, popup);
    EXPECT_EQ(r.text(popup, label), "English");
    r.press("Close Button", popup);
    r.seconds(0.6);

    core::PersistentGameData::inst().language = "xx";
    popup = r.open();
    EXPECT_EQ(r.text(popup, label), "?");
    r.press(kLanguage, popup);
    EXPECT_EQ(core::PersistentGameData::inst().language, "en");
    EXPECT_EQ(r.text(popup, label), "English");
}

// One press changes three things together: the live player, the saved preference and the label.
// The second press brings both switches back on.
TEST(SettingsPopupTest, SoundButtonFlipsSoundAndTheSavedPreference) {
    SettingsRun r;
    engine::Node* popup = r.open();
    const char* label = "Settings Panel/Sounds/Button/Text";
    // The button flips the current state, so the expectations below hold only if sound is on at
    // the start.
    ASSERT_TRUE(ui::SoundManager::inst().soundIsOn);
    EXPECT_EQ(r.text(popup, label), core::Loc::str("settings_sounds_on", true));
    r.press("Settings Panel/Sounds/Button", popup);
    EXPECT_FALSE(ui::SoundManager::inst().soundIsOn);
    EXPECT_FALSE(core::PersistentGameData::inst().soundIsOn);
    EXPECT_EQ(r.text(popup, label), core::Loc::str("settings_sounds_off", true));
    r.press("Settings Panel/Sounds/Button", popup);
    EXPECT_TRUE(ui::SoundManager::inst().soundIsOn);
    EXPECT_TRUE(core::PersistentGameData::inst().soundIsOn);
}

// Taps 3 and 6 open the console, taps 1, 2, 4 and 5 do not, so the count starts over after each
// opening. The settings stay open below, which makes the count 2 with the console and 1 without.
TEST(SettingsPopupTest, EveryThirdDebugTapOpensTheConsoleOverTheSettings) {
    SettingsRun r;
    engine::Node* popup = r.open();
    for (int tap = 1; tap <= 6; ++tap) {
        r.press("Settings Panel/User Code/Debug Button", popup);
        r.frames(1);
        const bool console = tap % 3 == 0;
        EXPECT_EQ(Popups::shownCount(), console ? 2u : 1u) << "tap " << tap;
        if (console) {
            // rfind with position 0 can match only at the start of the name: it gives 0 for a name
            // beginning with "Plain " and npos otherwise.
            EXPECT_EQ(Popups::top()->name().rfind("Plain ", 0), 0u);
            // The console has to be gone before the next tap, which expects the settings alone.
            r.press("Close Button", Popups::top());
            r.seconds(0.6);
        }
    }
    EXPECT_TRUE(r.showsSettings());
}

TEST(SettingsPopupTest, DisabledSocialNetworkHidesItsObjects) {
    for (bool disabled : {false, true}) {
        SCOPED_TRACE(disabled ? "disabled" : "enabled");
        SettingsRun r;
        // The least document the configuration takes: its globals, levels and shop.
        auto config = engine::Json::parse(std::string(R"({"levels": [], "shop": {"items": []},)") +
                                          R"("globals": {"noFb": ")" +
                                          (disabled ? "true" : "false") + "\"}}");
        // Both checks stop the test: the document is dereferenced on the next line, and the popup
        // opened after that must find the flag already in the configuration.
        ASSERT_TRUE(config);
        ASSERT_TRUE(core::Config::Instance()->Parse(*config, "shop"));
        engine::Node* popup = r.open();
        EXPECT_EQ(r.at("Settings Panel/Facebook", popup).activeSelf(), !disabled);
        EXPECT_EQ(r.at("Settings Panel/Facebook App Page", popup).activeSelf(), !disabled);
        // The control case: the flag hides the two network objects and leaves the rest of the
        // panel, here the sound row, visible.
        EXPECT_TRUE(r.at("Settings Panel/Sounds", popup).activeSelf());
    }
}

// The game server: answers every request at once with the same body, and counts the commands.
class AnsweringServer final : public engine::Transport {
public:
    explicit AnsweringServer(std::string body) : body_(std::move(body)) {}
    // The answer is made here but only handed over by the next poll(). The status is 200 even for
    // a refusal, which is told by the body alone. Only deletion requests are counted; others get
    // the same body.
    void submit(Id id, const engine::Request& request) override {
        if (request.url.find("request=deleteProfile") != std::string::npos) ++deletions;
        engine::Response r;
        r.ok = true;
        r.status = 200;
        r.body = body_;
        done_.push_back({id, std::move(r)});
    }
    // The exchange empties the queue as it returns it, so each answer is delivered once.
    std::vector<Finished> poll() override { return std::exchange(done_, {}); }
    void cancel(Id) override {}
    bool waitForActivity(int) override { return !done_.empty(); }
    int deletions = 0;

private:
    std::string body_;
    std::vector<Finished> done_;
};

// A run whose messenger talks to the answering server.
class DeletionRun {
public:
    // The answering server has to be in the options before the run is built, so options() creates
    // it in the initializer list and reports its address through server_. The body then sets up by
    // hand the registry, content, language and scene layers that the popups need.
    explicit DeletionRun(const std::string& body) : run_(options(body, server_)) {
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        core::Config::SetReskinVersion(core::ReskinVersion::Blue);
        core::Config::SetServerBaseUrl("http://127.0.0.1:9");
        core::Main::setActiveScene(core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::ContentOptions co;
        co.edition = "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load("en");
        engine::Node* canvas = run_.world().addRoot("Canvas");
        canvas->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        run_.world().addRoot("Topmost Layer")->rect().stretch();
        run_.world().addRoot("Loading Layer")->rect().stretch();
        core::net::ServerMessenger::Instance()->setSessionToken("S1");
        run_.frames(1);
    }
    engine::App& app() { return run_.app(); }
    // Time is counted at 60 frames a second. Adding 0.5 rounds to the nearest frame: 0.6 seconds
    // is 36 frames, even if the product comes out slightly below 36.
    void seconds(double s) { run_.frames(static_cast<int>(s * 60 + 0.5)); }
    // A missing node or button is reported with its path and ends only this helper; the calling
    // test goes on.
    void press(engine::Node* root, const char* path) {
        engine::Node* n = root ? root->find(path) : nullptr;
        auto* button = n ? n->get<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << path;
        button->press();
    }
    std::string topMessage() {
        engine::Node* n = Popups::top() ? Popups::top()->find("Message") : nullptr;
        auto* t = n ? n->get<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // This must stay declared before run_. Members are initialised in declaration order, so placed
    // after it the nullptr here would overwrite the address that options() stored.
    AnsweringServer* server_ = nullptr;

private:
    static testing_support::TestRunOptions options(const std::string& body,
                                                   AnsweringServer*& server) {
        testing_support::TestRunOptions o;
        o.contentDir = popups_test::contentFolder();
        auto made = std::make_unique<AnsweringServer>(body);
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The run
        // owns the server, so the pointer is good for as long as run_ lives.
        server = made.get();
        o.transport = std::move(made);
        return o;
    }
    // Declared before run_ and so destroyed after it: the registry outlives the app whose content
    // was made with it.
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
};

// An empty answer counts as agreement and one with an "error" as refusal. Both replace the
// settings with a notice, but only closing the notice of success ends the app. Answering No sends
// no request at all.
TEST(SettingsPopupTest, DeletingTheProfileEndsTheClientOnlyWhenTheServerAgrees) {
    struct Case {
        const char* name;
        const char* body;
        bool yes;
        int deletions;
        const char* message;  // the notice after the settings are gone; none: nothing shown
        bool quits;
    };
    const Case cases[] = {
        {"declined", "{}", false, 0, nullptr, false},
        {"deleted", "{}", true, 1, "settings_delete_user_profile_ok", true},
        {"refused", R"({"error": "not_allowed"})", true, 1, "settings_delete_user_profile_fail",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeletionRun r(c.body);
        Popups::Add(r.app().content().templ(kSettings));
        r.seconds(0.6);
        engine::Node* settings = Popups::top();
        r.press(settings, "Settings Panel/Delete User Profile");
        // The confirmation hangs directly under the canvas, so it is looked up in the world and
        // not through Popups::top().
        engine::Node* confirm = r.app().world().find("Canvas/Confirm Popup");
        ASSERT_NE(confirm, nullptr);
        r.press(confirm, c.yes ? "Yes Button" : "No Button");
        r.seconds(1);
        EXPECT_EQ(r.server_->deletions, c.deletions);
        if (!c.message) {
            // After No the very same settings node is still on top: it was neither closed nor
            // opened anew.
            EXPECT_EQ(Popups::top(), settings);
            continue;
        }
        // The settings faded out and the notice took their place.
        ASSERT_EQ(Popups::shownCount(), 1u);
        EXPECT_EQ(r.topMessage(), core::Loc::str(c.message, true));
        // Even after a successful deletion the app keeps running until the player has closed the
        // notice.
        EXPECT_FALSE(r.app().quitting());
        r.press(Popups::top(), "Close Button");
        r.seconds(0.6);
        EXPECT_EQ(r.app().quitting(), c.quits);
        EXPECT_EQ(Popups::shownCount(), 0u);
    }
}

}  // namespace
