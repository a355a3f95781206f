// The profile card on an off-screen run with the match screen's canvas: the name on phones and
// tablets, the level line of the player and of a rival, the statistics' sums, the transfer code,
// the top counters, the slide in and out with the close button and the back key, the shop button
// and the edition's twins.

#include "ui/profile_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/content_components.h"
#include "engine/graphic.h"
#include "engine/image.h"
#include "engine/input_event.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "engine/world.h"
#include "support/log_watch.h"
#include "support/test_run.h"
#include "ui/hub.h"
#include "ui/popup_content.h"

namespace {

using core::ReskinVersion;

// Shows the profile card on a simulated phone or tablet and reads back what its nodes say, where
// they stand and whether they are drawn. ProfileRun builds the canvas, content and hub from
// Options, and its show() turns a Card into a call of ProfileScreen::Show and runs the slide.
// Configuration, profile and platform are reached through statics, so a test makes its run first,
// then fills in core::Profile and the hub, and calls show() last. Closes are counted in
// ProfileRun::closed and shop requests in ProfileHub::shops.
constexpr const char* kTemplate = "templates/ui/profile_screen.xml";
// Serves both as the tablet run's screen size and as the size given to setCanvas, so the card
// slides by 940 there.
constexpr engine::Vec2 kTabletCanvas{940, 660};
// Phones keep the card's content inside a scrolling rectangle and tablets do not. Paths given to
// at() begin with a slash because they are appended to one of these roots.
const std::string kPhoneRoot = "Profile Info/Scroll Rect";
const std::string kTabletRoot = "Profile Info";

// The match screen as the card sees it: the safe area's top and the shop.
class ProfileHub : public ui::Hub {
public:
    // Reads the templates from the content, so the content has to be set on the app before the hub
    // is made.
    explicit ProfileHub(engine::Content& content)
        : templates_(ui::PopupTemplates::generic(content)) {}
    const ui::PopupTemplates& templates() const override { return templates_; }
    float safeTop() const override { return top; }
    void showShop(const std::string& category) override { shops.push_back(category); }
    // The suffix makes a call without a node to hide differ from the plain tab name, so a test
    // that compares the list fails on it. The callback is ignored.
    void showShopOver(const std::string& tab, engine::Node* toHide,
                      std::function<void()>) override {
        shops.push_back(toHide != nullptr ? tab : tab + " (over nothing)");
    }
    // Height taken from the top of the screen. Set it before show() if the card is to start below
    // it.
    float top = 0;
    std::vector<std::string> shops;

private:
    ui::PopupTemplates templates_;
};

// The build's content with a VIP frame picture for the card ("gold" + "_profile"), made once and
// removed when the program ends.
class FrameContent {
public:
    FrameContent() : dir_(testing_support::makeTempDir("vantor-profile-content")) {
        namespace fs = std::filesystem;
        // The whole content is copied because a run has one content folder; the extra picture is
        // then added beside the build's own sprites.
        fs::copy(fs::path(VANTOR_TEST_CONTENT_DIR), dir_, fs::copy_options::recursive);
        std::ofstream(dir_ / "sprites" / "gold_profile.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="56" height="56" )"
            << R"(viewBox="0 0 56 56"><circle cx="28" cy="28" r="26" fill="none" )"
            << R"(stroke="#ffc91e" stroke-width="4"/></svg>)";
    }
    ~FrameContent() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    static const std::filesystem::path& path() {
        // Made at the first call, so a program whose runs never ask for the frame copies nothing.
        static FrameContent content;
        return content.dir_;
    }

private:
    std::filesystem::path dir_;
};

// Some tests fill this by position, as in {tablet, edition}, so the first two fields must keep
// their order.
struct Options {
    bool tablet = false;
    ReskinVersion edition = ReskinVersion::Blue;
    const char* locale = "en";
    // JSON text that the run's constructor parses. The positions in "levels" are the level
    // numbers, so level 1 begins at 100 experience and level 3, the last, at 550.
    const char* config = R"({"levels": [{"exp": 0}, {"exp": 100}, {"exp": 250}, {"exp": 550}],
                             "shop": {"items": []}, "globals": {}})";
    bool withFrame = false;             // the content holds the "gold" VIP frame
    engine::Vec2 phoneSize{750, 1334};  // a phone's screen; shorter than 1.7:1 drops two rows
};

// One match screen with at most one card of interest at a time. A test that varies the device,
// edition or configuration makes a new run for each case.
class ProfileRun {
public:
    explicit ProfileRun(Options options = {})
        : tablet_(options.tablet),
          run_(options.withFrame ? FrameContent::path()
                                 : std::filesystem::path(VANTOR_TEST_CONTENT_DIR),
               options.tablet ? kTabletCanvas : options.phoneSize),
          watch_(run_.app().log()) {
        // Both registrations come before the content is made, so the components its templates name
        // are known by then.
        engine::registerEngineContent(registry_);
        ui::registerPopupContent(registry_);
        core::Config::SetReskinVersion(options.edition);
        // The scene is set first because the platform is detected from it.
        core::Main::setActiveScene(options.tablet ? core::Main::TABLET_SCENE
                                                  : core::Main::MOBILE_SCENE);
        core::Platform::detect(nullptr);
        engine::ContentOptions co;
        co.tablet = options.tablet;
        co.edition = options.edition == ReskinVersion::Green       ? "green"
                     : options.edition == ReskinVersion::Quillmoor ? "quillmoor"
                                                                   : "blue";
        app().setContent(std::make_unique<engine::Content>(app().resources(), registry_, co));
        core::Localization::Instance()->load(options.locale);
        auto config = engine::Json::parse(options.config);
        // A misspelt configuration in a test fails here and not later as a puzzling card.
        EXPECT_TRUE(config && core::Config::Instance()->Parse(*config, "shop"));
        if (options.tablet) run_.world().setCanvas(kTabletCanvas, 1);
        engine::Node* canvas = world().addRoot("Canvas");
        canvas->rect().stretch();
        // Added before the popups layer, so the card comes up over the game field. The card also
        // moves this node when it slides.
        gameField_ = canvas->addChild("GameField");
        gameField_->rect().stretch();
        canvas->addChild("Popups Layer")->rect().stretch();
        hub_ = std::make_unique<ProfileHub>(app().content());
        // The hub is tied to this node, which stands for the match screen that owns it.
        ui::Hub::install(*hub_, *world().addRoot("Match Screen"));
    }

    engine::App& app() { return run_.app(); }
    engine::World& world() { return run_.world(); }
    ProfileHub& hub() { return *hub_; }
    engine::Node& gameField() { return *gameField_; }
    void frames(int count) { run_.frames(count); }
    // Rounds to whole frames of 1/60 s: 0.25 s gives 15 frames, and 0 gives none.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    struct Card {
        std::string first = "Marta";
        std::string last = "Novak";
        int level = 1;
        int exp = 40;
        std::int64_t chips = 4500;
        bool isPlayer = true;
        // JSON text, parsed by show(); it must be well formed, though it may hold "null" or values
        // of the wrong kind.
        const char* stats = "{}";
        std::optional<std::string> vipId;
    };
    // Shows the card and lets the slide run for `wait` seconds (to the end by default).
    engine::Node* show(const Card& c, double wait = 1) {
        auto stats = engine::Json::parse(c.stats);
        EXPECT_TRUE(stats.has_value());
        // The callback captures this run, so the run has to outlive the card. Each close adds one
        // to the counter.
        card_ = ui::ProfileScreen::Show(
            app().content().templ(kTemplate), gameField_, c.first, c.last, "", c.level, c.exp,
            c.chips, c.isPlayer, stats ? *stats : engine::Json(), c.vipId, [this] { ++closed; });
        EXPECT_NE(card_.get(), nullptr);
        // With a wait of 0 no frame runs, and the card is still where the slide starts.
        seconds(wait);
        return card_.get();
    }
    engine::Node* card() { return card_.get(); }

    // The object at a path below the card's content root (or, with `fromCard`, the card).
    engine::Node* at(const std::string& path, bool fromCard = false) {
        if (card_.get() == nullptr) return nullptr;
        return card_->find(fromCard ? path : (tablet_ ? kTabletRoot : kPhoneRoot) + path);
    }
    std::string text(const std::string& path, bool fromCard = false) {
        engine::Node* n = at(path, fromCard);
        engine::Text* t = n ? n->get<engine::Text>() : nullptr;
        // The marker keeps a missing text element apart from one that is there but empty, which
        // some tests expect.
        return t ? t->text() : "<none>";
    }
    // Drawn: the object shown and its element switched on.
    bool drawn(const std::string& path, bool fromCard = false) {
        // Alpha is not looked at, so a fully faded element still counts as drawn. A missing node
        // counts as not drawn.
        engine::Node* n = at(path, fromCard);
        engine::Graphic* g = n ? n->get<engine::Graphic>() : nullptr;
        return n != nullptr && n->activeInHierarchy() && g != nullptr && g->enabled();
    }

    // A real tap at the object's centre on the canvas.
    void tap(const std::string& path) {
        engine::Node* n = at(path, true);
        ASSERT_NE(n, nullptr) << path;
        // The centre is worked out on the canvas at the time of the call, so the tap also lands
        // while the card is sliding.
        run_.tapAt(n->localToCanvas().apply(n->rect().localRect().center()));
    }
    void back() {
        run_.backend().inject({engine::InputEvent::Type::Back, {}, {}, {}, {}});
        // The injected key is handled when the next frame runs.
        frames(1);
    }

    // Counts over every card the run shows and is not reset between them.
    int closed = 0;

private:
    bool tablet_;
    // Declared before the run because members are destroyed in reverse order: the content held by
    // the run must go before the registry it was made with.
    engine::ContentRegistry registry_;
    testing_support::TestRun run_;
    testing_support::LogWatch watch_;
    std::unique_ptr<ProfileHub> hub_;
    engine::Node* gameField_ = nullptr;
    // A handle and not a pointer, since the card destroys itself when its slide out ends.
    engine::Handle<engine::Node> card_;
};

// The limit is 16 characters with the blank counted: "Alexandra Petrov" is 9 + 1 + 6 = 16 and
// stays, while "Alexandra Konstantino" is 9 + 1 + 11 = 21 and loses its last name. Letters count
// and not bytes, as the Cyrillic name takes 31 bytes in UTF-8 and still stays whole.
TEST(ProfileScreen, PhonesShortenLongNamesToTheFirstName) {
    struct Case {
        const char* name;
        bool tablet;
        ReskinVersion edition;
        const char* first;
        const char* last;
        const char* shown;
    };
    const Case cases[] = {
        {"21 characters on a phone", false, ReskinVersion::Blue, "Alexandra", "Konstantino",
         "ALEXANDRA"},
        {"exactly 16 stays whole", false, ReskinVersion::Blue, "Alexandra", "Petrov",
         "ALEXANDRA PETROV"},
        {"16 Cyrillic letters stay whole", false, ReskinVersion::Blue, "Анастасия", "Петров",
         "АНАСТАСИЯ ПЕТРОВ"},
        {"tablets never shorten", true, ReskinVersion::Blue, "Alexandra", "Konstantino",
         "ALEXANDRA KONSTANTINO"},
        {"no last name: no trailing blank", false, ReskinVersion::Green, "Marta", "", "MARTA"},
        {"Quillmoor keeps the letter case", false, ReskinVersion::Quillmoor, "Alexandra",
         "Konstantino", "Alexandra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileRun r({c.tablet, c.edition});
        ProfileRun::Card card;
        card.first = c.first;
        card.last = c.last;
        r.show(card);
        EXPECT_EQ(r.text("/Avatar And Name/Full Name"), c.shown);
    }
}

// The line shows progress inside the level, not the total: 140 at level 1 is 140 - 100 = 40 out of
// 250 - 100 = 150. The top level has no next one, so it takes the span of the level before, 550 -
// 250 = 300, and shows it full however large the total is. An experience of -1 means unknown and
// also removes the comma after the level.
TEST(ProfileScreen, LevelLineAndBarForPlayerRivalAndTopLevel) {
    struct Case {
        const char* name;
        int level;
        int exp;
        bool isPlayer;
        const char* levelLine;
        const char* expLine;  // nullptr: no experience shown
        float barMax;
        float barValue;
    };
    // Levels begin at 0, 100, 250 and 550 experience; 3 is the top level.
    const Case cases[] = {
        {"player within level 1", 1, 140, true, "1 LEVEL, ", "40 / 150 XP", 150, 40},
        {"player at the start of a level", 2, 250, true, "2 LEVEL, ", "0 / 300 XP", 300, 0},
        {"rival with known experience", 1, 100, false, "1 LEVEL, ", "0 / 150 XP", 150, 0},
        {"top level: a full bar", 3, 9000, true, "3 LEVEL, ", "300 / 300 XP", 300, 300},
        {"rival whose experience is unknown", 2, -1, false, "2 LEVEL", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileRun r;
        ProfileRun::Card card;
        card.level = c.level;
        card.exp = c.exp;
        card.isPlayer = c.isPlayer;
        r.show(card);
        EXPECT_EQ(r.text("/Avatar And Name/Level"), c.levelLine);
        engine::Node* bar = r.at("/Avatar And Name/Level Progress");
        ASSERT_NE(bar, nullptr);
        if (c.expLine == nullptr) {
            EXPECT_FALSE(r.drawn("/Avatar And Name/Exp"));
            EXPECT_FALSE(bar->activeSelf());
            // With the bar hidden there are no slider values or text position to compare.
            continue;
        }
        EXPECT_TRUE(r.drawn("/Avatar And Name/Exp"));
        EXPECT_EQ(r.text("/Avatar And Name/Exp"), c.expLine);
        auto* slider = bar->get<engine::Slider>();
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->maxValue(), c.barMax);
        EXPECT_FLOAT_EQ(slider->value(), c.barValue);
        // The experience follows the level text after a blank.
        engine::Node* level = r.at("/Avatar And Name/Level");
        auto* levelText = level->get<engine::Text>();
        // The gap is a share of the font size, so it scales with the text. The place depends on
        // the width of the level text and has to be worked out after that text is set.
        EXPECT_FLOAT_EQ(r.at("/Avatar And Name/Exp")->rect().anchoredPosition().x,
                        level->rect().anchoredPosition().x + levelText->preferredWidth() +
                            levelText->fontSize() * ui::ProfileScreen::kExpGap);
    }
}

TEST(ProfileScreen, StatisticsSumTheGameAndTournamentKinds) {
    // The input mixes in awkward values: a win count given as a string, a kind that is not an
    // object, kinds with fields left out, and a kind named "other" whose 50 must not be counted.
    const char* stats = R"({
        "games": {
            "standard": {"win": 12000, "draw": 3, "lost": 345, "rolls": 900,
                         "max_game_score": 301, "combinations": {"5_of_kind": 4}},
            "chips": {"win": "345", "draw": 2, "lost": 5, "rolls": 100, "chips": 120000,
                      "max_game_score": 288, "combinations": {"5_of_kind": 1}}},
        "tournaments": {
            "br_daily": {"count": 3, "ranks": {"1": 1, "2": 1}, "rolls": 10,
                         "max_game_score": 355, "combinations": {"5_of_kind": 2}},
            "br_short": {"count": 2, "ranks": {"3": 2}, "rolls": 20},
            "chips_daily": {"count": 1, "ranks": {"1": 1}},
            "chips_short": "broken",
            "other": {"count": 50}}})";
    ProfileRun r;
    ProfileRun::Card card;
    card.stats = stats;
    r.show(card);
    const std::string s = "\xE2\x80\x86";  // the group separator
    // Wins are 12000 + 345 and games are wins, draws and losses together: 12345 + 5 + 350 = 12700.
    // Tournaments add up to 3 + 2 + 1 = 6, with first, second and third places below them. Rolls
    // take in both groups: 900 + 100 + 10 + 20 = 1030. The best score is the largest of 301, 288
    // and 355, not a sum, and the five of a kind are 4 + 1 + 2 = 7.
    const std::pair<const char*, std::string> expected[] = {
        {"/Main Stats/Wins/Amount", "12" + s + "345"},
        {"/Main Stats/Draws/Amount", "5"},
        {"/Main Stats/Loses/Amount", "350"},
        {"/Main Stats/Games/Amount", "12" + s + "700"},
        {"/Secondary Stats/Grid/Left1 Amount", "6"},
        {"/Secondary Stats/Grid/Left2 Amount", "2"},
        {"/Secondary Stats/Grid/Left3 Amount", "1"},
        {"/Secondary Stats/Grid/Left4 Amount", "2"},
        {"/Secondary Stats/Grid/Right1 Amount", "1" + s + "030"},
        {"/Secondary Stats/Grid/Right2 Amount", "120K"},
        {"/Secondary Stats/Grid/Right3 Amount", "355"},
        {"/Secondary Stats/Grid/Right4 Amount", "7"},
    };
    for (const auto& [path, text] : expected) EXPECT_EQ(r.text(path), text) << path;
}

TEST(ProfileScreen, MissingStatisticsShowZero) {
    // An empty object, a JSON null, and groups of the wrong type: a number and an array where
    // objects belong. All three parse, so show() accepts them and the card has to cope.
    for (const char* stats : {"{}", "null", R"({"games": 5, "tournaments": []})"}) {
        SCOPED_TRACE(stats);
        ProfileRun r;
        ProfileRun::Card card;
        card.stats = stats;
        r.show(card);
        for (const char* path :
             {"/Main Stats/Wins/Amount", "/Main Stats/Games/Amount",
              "/Secondary Stats/Grid/Left1 Amount", "/Secondary Stats/Grid/Right3 Amount",
              "/Secondary Stats/Grid/Right4 Amount"})
            EXPECT_EQ(r.text(path), "0") << path;
    }
}

TEST(ProfileScreen, TransferCodeOnlyOnThePlayersCardUntilRedeemed) {
    struct Case {
        const char* name;
        bool tablet;
        bool isPlayer;
        const char* code;
        bool redeemed;
        bool shown;
    };
    const Case cases[] = {
        {"phone, player", false, true, "K7Q2-PX", false, true},
        {"phone, redeemed", false, true, "K7Q2-PX", true, false},
        {"phone, no code", false, true, "", false, false},
        {"phone, rival", false, false, "K7Q2-PX", false, false},
        {"tablet, player", true, true, "K7Q2-PX", false, true},
        {"tablet, redeemed", true, true, "K7Q2-PX", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileRun r({c.tablet});
        // The profile is shared by all runs, so each case writes both fields, and does so before
        // the card is shown.
        core::Profile::Instance()->deviceCode = c.code;
        core::Profile::Instance()->deviceCodeRedeemed = c.redeemed;
        ProfileRun::Card card;
        card.isPlayer = c.isPlayer;
        r.show(card);
        engine::Node* panel = r.at("/Secondary Stats/Grid/Redeem Code");
        ASSERT_NE(panel, nullptr);
        // The panel is in the tree in every case, and hiding it is a matter of its active flag.
        // That is why its absence is an error above.
        EXPECT_EQ(panel->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(r.text("/Secondary Stats/Grid/Redeem Code/Code"), c.code);
        }
        if (!c.tablet) {
            auto* scroll = r.at("Profile Info", true)->get<engine::ScrollView>();
            ASSERT_NE(scroll, nullptr);
            // On a phone the code's panel is what makes the column worth scrolling; without it the
            // scroll view is switched off.
            EXPECT_EQ(scroll->enabled(), c.shown);
        } else if (c.shown) {
            // Title and code centred on one line, the decoration under them gone.
            engine::Node* title = panel->find("Title");
            engine::Node* code = panel->find("Code");
            const float tw = title->get<engine::Text>()->preferredWidth();
            const float cw = code->get<engine::Text>()->preferredWidth();
            // The pair is centred as one block with a gap of 10. With widths of 100 and 90 the
            // block is 200 wide, so the title starts at -100 and the code at -100 + 100 + 10 = 10.
            EXPECT_FLOAT_EQ(title->rect().anchoredPosition().x, -(tw + 10 + cw) / 2);
            EXPECT_FLOAT_EQ(code->rect().anchoredPosition().x,
                            title->rect().anchoredPosition().x + tw + 10);
            EXPECT_FALSE(r.at("/Secondary Stats/Grid/Die Decor 5")->activeSelf());
        }
    }
}

// Short phones drop the second and third places; the rows' panel and the scrolling column end
// as far below the transfer code as on a tall phone.
TEST(ProfileScreen, ShortPhonesEndTheRowsPanelWithTheTransferCode) {
    struct Gaps {
        float panel;
        float column;
    };
    // Makes a run of its own for each screen size and hands back plain numbers, because the nodes
    // are gone when the run ends.
    auto gapsBelowTheCode = [](engine::Vec2 size, bool* rowsDropped) {
        ProfileRun r({.edition = ReskinVersion::Green, .phoneSize = size});
        core::Profile::Instance()->deviceCode = "K7Q2-PX";
        core::Profile::Instance()->deviceCodeRedeemed = false;
        r.show({});
        *rowsDropped = !r.at("/Secondary Stats/Grid/Left3 Title")->get<engine::Text>()->enabled();
        // The y axis points up, so min().y is the lower edge. A gap is positive when the panel or
        // the column reaches further down than the code.
        const float code = r.at("/Secondary Stats/Grid/Redeem Code")->canvasRect().min().y;
        return Gaps{code - r.at("/Secondary Stats")->canvasRect().min().y,
                    code - r.at("")->canvasRect().min().y};
    };
    // Both flags start out as the opposite of what is expected, so a lambda that failed to set
    // them would be noticed.
    bool tallDropped = true, shortDropped = false;
    const Gaps tall = gapsBelowTheCode({750, 1334}, &tallDropped);
    // The ratio decides: 1334 / 750 is about 1.78 and keeps the rows, while 1200 / 750 is 1.6,
    // below the 1.7 limit, and drops them.
    const Gaps shortPhone = gapsBelowTheCode({750, 1200}, &shortDropped);
    EXPECT_FALSE(tallDropped);
    EXPECT_TRUE(shortDropped);
    EXPECT_NEAR(shortPhone.panel, tall.panel, 0.5f);
    EXPECT_NEAR(shortPhone.column, tall.column, 0.5f);
    // Equal gaps alone could both be negative; this makes sure that the code does not stick out
    // below the panel.
    EXPECT_GE(tall.panel, 0);
}

TEST(ProfileScreen, TopCountersOnThePlayersCardOnly) {
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "player" : "rival");
        ProfileRun r;
        core::Profile* profile = core::Profile::Instance();
        // Set for the rival's card too, so its counters are hidden because of whose card it is and
        // not for want of values.
        profile->powerUps["bonus_roll"] = 12;
        profile->chips = 4500;
        ProfileRun::Card card;
        card.isPlayer = isPlayer;
        r.show(card);
        EXPECT_EQ(r.drawn("Menu Section/Br Icon", true), isPlayer);
        EXPECT_EQ(r.drawn("Menu Section/Br Amount", true), isPlayer);
        EXPECT_EQ(r.drawn("Menu Section/Ch Icon", true), isPlayer);
        EXPECT_EQ(r.drawn("Menu Section/Ch Amount", true), isPlayer);
        if (isPlayer) {
            EXPECT_EQ(r.text("Menu Section/Br Amount", true), "12");
            // The literal is split because a hex escape takes in every hex digit that follows, and
            // the 500 would otherwise become part of it.
            EXPECT_EQ(r.text("Menu Section/Ch Amount", true),
                      "$ 4\xE2\x80\x86"
                      "500");
        }
    }
}

// The right end of an object on the menu, from the menu's left edge.
float rightEdge(engine::Node& node) {
    // Both edges are measured on the canvas, so the difference does not depend on where the menu
    // itself stands.
    return node.canvasRect().max().x - node.parent()->canvasRect().min().x;
}

TEST(ProfileScreen, LongCountersMoveLeftAndChipsOffLeavesTheTemplateAlone) {
    {
        SCOPED_TRACE("long Russian counts on a phone");
        Options o;
        o.locale = "ru";
        ProfileRun r(o);
        // Six digits in each counter make the texts wide enough to push the row to the left.
        core::Profile::Instance()->powerUps["bonus_roll"] = 123456;
        core::Profile::Instance()->chips = 999999;
        r.show({});
        engine::Node* chips = r.at("Menu Section/Ch Amount", true);
        engine::Text* text = chips->get<engine::Text>();
        // The row ends where the match screen's does, the chips' box as wide as its number.
        const float left = chips->canvasRect().min().x - chips->parent()->canvasRect().min().x;
        // The text's own width is used and not the box's right edge, so this checks where the
        // number really ends: the margin's distance from the right side of the 750 wide screen.
        EXPECT_NEAR(left + text->preferredWidth(), 750 - ui::ProfileScreen::kCounterMargin, 0.5);
        engine::Node* brIcon = r.at("Menu Section/Br Icon", true);
        engine::Node* brAmount = r.at("Menu Section/Br Amount", true);
        EXPECT_LT(rightEdge(*brIcon), rightEdge(*brAmount));
        // Comparing right edges from left to right shows that icon, amount and next icon keep
        // their order after the move.
        EXPECT_LT(rightEdge(*brAmount), r.at("Menu Section/Ch Icon", true)->canvasRect().max().x);
    }
    {
        SCOPED_TRACE("chips switched off in the Blue edition: hidden, neither filled nor aligned");
        Options o;
        o.config = R"({"levels": [], "shop": {"items": []}, "globals": {"chipsEnabled": 0}})";
        ProfileRun r(o);
        core::Profile::Instance()->powerUps["bonus_roll"] = 99999;
        core::Profile::Instance()->chips = 99999;
        r.show({});
        engine::Node* chips = r.at("Menu Section/Ch Amount", true);
        EXPECT_EQ(r.text("Menu Section/Ch Amount", true), "");
        EXPECT_FALSE(r.drawn("Menu Section/Ch Amount", true));
        EXPECT_FALSE(r.drawn("Menu Section/Ch Icon", true));
        EXPECT_FALSE(r.drawn("/Avatar And Name/Chips Amount"));
        // These are the places the nodes have when no alignment moves them; with chips off the row
        // must not be laid out.
        EXPECT_FLOAT_EQ(chips->rect().anchoredPosition().x, -150);
        EXPECT_FLOAT_EQ(r.at("Menu Section/Ch Icon", true)->rect().anchoredPosition().x, -195);
    }
}

TEST(ProfileScreen, SlidesInOverTheScreenAndOutOnceOnClose) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        ProfileRun r({tablet});
        // Set between making the run and showing the card, which takes the offset when it is
        // shown.
        r.hub().top = 44;
        const float width = tablet ? kTabletCanvas.x : 750;
        engine::Node* card = r.show({}, 0);
        ASSERT_NE(card, nullptr);
        engine::Handle<engine::Node> handle(card);
        EXPECT_EQ(card->name(), "Profile");
        EXPECT_EQ(card->parent()->name(), "Popups Layer");
        EXPECT_FLOAT_EQ(card->rect().offsetMax().y, -44);
        // The slide starts with the card one full width to the right, just outside the screen.
        EXPECT_FLOAT_EQ(card->rect().anchoredPosition().x, width);
        r.seconds(0.25);
        // Half-way, each has moved the same way by the same distance.
        const float cardX = card->rect().anchoredPosition().x;
        EXPECT_GT(cardX, 0);
        EXPECT_LT(cardX, width);
        // Card and game field stay one width apart through the whole slide: on a phone with the
        // card at 300, the field is at 300 - 750 = -450.
        EXPECT_NEAR(r.gameField().rect().anchoredPosition().x, cardX - width, 0.01);
        r.seconds(0.6);
        EXPECT_FLOAT_EQ(card->rect().anchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(r.gameField().rect().anchoredPosition().x, -width);

        r.tap("Menu Section/Close Button");
        EXPECT_EQ(r.closed, 1);  // at once, as the slide starts
        r.seconds(0.2);
        // The card must still be there for the next tap to mean anything: it is sliding out, and
        // neither a second tap nor the back key may count as another close.
        ASSERT_TRUE(handle);
        r.tap("Menu Section/Close Button");
        r.back();
        r.seconds(1);
        EXPECT_EQ(r.closed, 1);
        EXPECT_FALSE(handle);
        // The game field has to return to exactly 0, or the match screen would stay shifted after
        // the card is gone.
        EXPECT_FLOAT_EQ(r.gameField().rect().anchoredPosition().x, 0);
    }
}

TEST(ProfileScreen, BackKeyClosesTheCardShownLast) {
    ProfileRun r;
    engine::Handle<engine::Node> card(r.show({}));
    r.back();
    EXPECT_EQ(r.closed, 1);
    r.seconds(1);
    EXPECT_FALSE(card);
    // A back key after the close finds no card to close.
    r.back();
    EXPECT_EQ(r.closed, 1);

    // A close in the middle of the slide-in goes back from where the slide had got to.
    r.show({}, 0);
    // Short enough to leave the slide unfinished, as the slide test finds the card still on its
    // way at 0.25 s.
    r.seconds(0.2);
    r.back();
    // The counter carries on from the first card's close, so the second card adds one.
    EXPECT_EQ(r.closed, 2);
    r.seconds(1);
    EXPECT_EQ(r.world().find("Canvas/Popups Layer/Profile"), nullptr);
    // The way back starts from a partly moved field and still has to end at 0.
    EXPECT_FLOAT_EQ(r.gameField().rect().anchoredPosition().x, 0);
}

TEST(ProfileScreen, ShopButtonOpensTheBonusRollTab) {
    ProfileRun r;
    r.show({});
    r.tap("Menu Section/Shop Button");
    // Comparing the whole list checks three things at once: one request was made, for this tab,
    // and without the "(over nothing)" suffix.
    EXPECT_EQ(r.hub().shops, std::vector<std::string>{"bonus_rolls"});
    EXPECT_EQ(r.text("Menu Section/Shop Button/Text", true), "SHOP");
    EXPECT_EQ(r.text("Menu Section/Close Button/Text", true), "BACK");
}

// The frame depends on a chain: the VIP id finds a shop item, the item's avatar_frame gives
// "gold", and with "_profile" added that names the picture. When any link is missing the card is
// shown without a frame. Here vip_silver has an item in the list, but that item carries no
// avatar_frame.
TEST(ProfileScreen, VipFrameFromTheShopItemWhenTheBuildHasItsPicture) {
    struct Case {
        const char* name;
        std::optional<std::string> vipId;
        bool withFrame;
        bool shown;
    };
    const Case cases[] = {
        {"a VIP with the frame's picture", "vip_gold", true, true},
        {"no VIP", std::nullopt, true, false},
        {"an id the shop does not know", "vip_silver", true, false},
        {"the build lacks the picture", "vip_gold", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options o;
        // Chooses the content folder, so it has to be set before the run is made.
        o.withFrame = c.withFrame;
        o.config = R"({"levels": [], "globals": {}, "shop": {"items": [
            {"id": "vip_gold", "avatar_frame": "gold"}, {"id": "vip_silver"}]}})";
        ProfileRun r(o);
        ProfileRun::Card card;
        card.vipId = c.vipId;
        r.show(card);
        EXPECT_EQ(r.drawn("/Avatar And Name/Vip Frame"), c.shown);
    }
}

// For several parts the templates hold a second node with a "QM" name, and this edition draws that
// one in place of the usual one. Both nodes stay in the tree, so the test asks which is drawn and
// not which exists.
TEST(ProfileScreen, QuillmoorShowsItsTwins) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        ProfileRun r({tablet, ReskinVersion::Quillmoor});
        r.show({});
        EXPECT_TRUE(r.drawn("Menu Section/Close Button/QM Icon", true));
        EXPECT_FALSE(r.drawn("Menu Section/Close Button/Icon", true));
        EXPECT_TRUE(r.drawn("/Avatar And Name/Level Progress/QM Background"));
        EXPECT_TRUE(r.drawn("/Avatar And Name/Level Progress/Fill Area/Fill/QM Fill"));
        // The twin is a child of this node, so only the node's own element may be off;
        // deactivating the node would hide the twin with it.
        EXPECT_FALSE(r.drawn("/Avatar And Name/Level Progress/Fill Area/Fill"));
        EXPECT_TRUE(r.drawn("/Secondary Stats/QM Background"));
        if (tablet) {
            EXPECT_TRUE(r.drawn("Background/QM Center", true));
            EXPECT_FALSE(r.drawn("Background/Center", true));
            EXPECT_TRUE(r.drawn("/Secondary Stats/Grid/QM Bkg 8"));
            EXPECT_FALSE(r.drawn("/Main Stats/Die Decor"));
        } else {
            EXPECT_TRUE(r.drawn("QM Background", true));
            // On a phone the usual background is the image on the card's root, which must be
            // switched off as an element because the root carries everything else.
            EXPECT_FALSE(r.card()->get<engine::Image>()->enabled());
            EXPECT_FALSE(r.drawn("/Secondary Stats/Grid/Line1"));
        }
    }
}

}  // namespace
