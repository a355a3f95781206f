// The shop screen on off-screen phones and tablets: the list a configuration gives (order,
// icons, markers, delimiters, pay groups, chips, promotions), buying by taps through the real
// input path (packs, chips, VIP with its bonus on later packs), the tabs of every edition,
// closing by button and back key, the header's layout, the VIP card's texts, and pictures of
// every edition.

#include "shop/shop_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_format.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "shop/promo_popups.h"
#include "shop_screen_run.h"
#include "ui/popups.h"
#include "ui/profile_screen.h"
#include "ui/top_counters.h"

namespace {

namespace U = core::QX::Utils;
using shop_screen_testing::Setup;
using shop_screen_testing::ShopScreenRun;
using shop_screen_testing::shown;
using shop_screen_testing::textAt;

// Puts the JSON text of one pack together by plain concatenation, with nothing escaped, so the
// arguments must not hold quotes or backslashes. `extra` is pasted in after the icon's closing
// quote: it has to start with a comma and hold whole members, as in `, "old_amount": 10`.
std::string item(const std::string& id, const std::string& good, const std::string& tab, int amount,
                 const std::string& extra = "") {
    // This is the stem of the sprite's name. The cells show it with a number added, so "shop_br"
    // is seen as "shop_br_5" in the lists below.
    const std::string icon = good == "chips" ? "shop_chips" : "shop_br";
    // The price is the same for every pack, which is why the tests expect "$1.99" on whichever
    // button they read.
    return R"({"id": ")" + id + R"(", "good": ")" + good + R"(", "tab": ")" + tab +
           R"(", "amount": )" + std::to_string(amount) + R"(, "price": "1.99", "icon": ")" + icon +
           "\"" + extra + "}";
}

// A subscription's pictures follow from its id: "vip_silver" gives the icon "vip_silver_logo" and
// the frame "vip_silver_frame". The 10 percent on winnings and the 1000 daily chips are fixed
// here, and the card test counts on both.
std::string vipItem(const std::string& id, const std::string& name, int purchasesBonus,
                    int dailyBr) {
    return R"({"id": ")" + id +
           R"(", "good": "subscription", "tab": "vip", "price": "4.99", "icon": ")" + id +
           R"(_logo", "name": ")" + name + R"(", "purchases_bonus": )" +
           std::to_string(purchasesBonus) + R"(, "winnings_bonus": 10, "daily_br": )" +
           std::to_string(dailyBr) + R"(, "daily_ch": 1000, "shop_avatar_frame": ")" + id +
           R"(_frame"})";
}

// Wraps item texts into a whole configuration. The order of `items` is kept, and the listing tests
// depend on it.
std::string config(const std::vector<std::string>& items) {
    std::string list;
    // The comma goes before each item except the first, so one item or none still gives a valid
    // array.
    for (const std::string& i : items) list += (list.empty() ? "" : ",") + i;
    // The shop under the names of every platform.
    const std::string shop = R"({"items": [)" + list + "]}";
    // Both keys get the same items, so a test can change its store between "gp" and "sa" without
    // changing what it expects to be listed.
    return R"({"shop": )" + shop + R"(, "shop_gp_new": )" + shop + "}";
}

// The shop as the game configures it: five packs of each good, the promotions' packs, two VIP
// subscriptions and the items reached only by id.
std::string gameConfig() {
    // Order matters here: the rolls come before the chips, so a phone lists a delimiter, five roll
    // packs, a delimiter and five chips packs, which makes the 12 children some tests count.
    std::vector<std::string> items;
    const int br[] = {10, 35, 80, 180, 500};
    const int ch[] = {5000, 17500, 40000, 90000, 250000};
    // The ids run from 1 while the arrays run from 0: "bonus_rolls_3" is br[2], the 80 that the
    // cell test reads.
    for (int i = 0; i < 5; ++i)
        items.push_back(
            item("bonus_rolls_" + std::to_string(i + 1), "bonus_roll", "powerups", br[i]));
    for (int i = 0; i < 5; ++i)
        items.push_back(item("chips_" + std::to_string(i + 1), "chips", "powerups", ch[i]));
    // The promotion packs have tabs of their own, so they stay out of the plain list until an
    // offer is filed. `old_amount` is what the cell shows as "Prev Count" beside the new amount.
    items.push_back(
        item("promo1_br", "bonus_roll", "powerups_promo1", 20, R"(, "old_amount": 10)"));
    items.push_back(
        item("promo1_ch", "chips", "powerups_promo1", 10000, R"(, "old_amount": 5000)"));
    // This promotion lowers the price and not the amount: `old_price` ends up in "Button/Old
    // Price" next to the new $1.99.
    items.push_back(
        item("promo3_br", "bonus_roll", "powerups_promo3", 35, R"(, "old_price": "2.99")"));
    items.push_back(vipItem("vip_silver", "shop_vip_silver01", 25, 3));
    items.push_back(vipItem("vip_gold", "shop_vip_gold01", 50, 6));
    // Its tab is one that none of the tests' lists show, so the tablet's count of ten packs also
    // proves that such an item is left out.
    items.push_back(item("action2_bonus_rolls_1", "bonus_roll", "action2", 25));
    return config(items);
}

// Files a promotion in the profile under `key`, ending `hours` from now by the server's clock and
// in the server's date format. The tests call it before the shop is opened or before ShowTab,
// because that is when the list is chosen.
void fileOffer(core::Profile& profile, const char* key, int hours = 2) {
    auto record = engine::Json::object();
    record.set("endTime", U::FormatServerDate(U::ServerNow() + std::chrono::hours(hours)));
    profile.actions.set(key, record);
}

// The list's children, one "name[:icon sprite][:marker]" each.
std::vector<std::string> listing(engine::Node* list) {
    // A null list gives an empty result instead of a crash, so a comparison with the expected
    // names fails with a readable message.
    std::vector<std::string> out;
    for (std::size_t i = 0; list != nullptr && i < list->childCount(); ++i) {
        engine::Node* n = list->child(i);
        std::string line = n->name();
        // VIP cards have no "Icon" that adds to the line, so they are listed by their bare id, as
        // in "vip_silver".
        if (engine::Node* icon = n->find("Icon"))
            if (auto* image = icon->get<engine::Image>()) line += ":" + image->sprite();
        // The marker's text counts when the marker is active in the hierarchy; a hidden one may
        // still carry text from the template.
        if (shown(n, "Marker")) line += ":" + textAt(n, "Marker");
        // Delimiters share one name, so their text is what tells "Shop Delim:CHIPS" from "Shop
        // Delim:BONUS ROLLS".
        if (n->name() == "Shop Delim") line += ":" + textAt(n, "Text");
        out.push_back(line);
    }
    return out;
}

// Finds a part of the cell with the given id, null when the list or the cell is missing. The
// callers dereference the result at once, so they ask for items they know to be listed. Packs are
// bought by "Button", VIP cards by "Buy Button".
engine::Node* button(engine::Node* list, const std::string& id, const char* part = "Button") {
    engine::Node* cell = list != nullptr ? list->find(id) : nullptr;
    return cell != nullptr ? cell->find(part) : nullptr;
}

// Both boxes are compared in canvas coordinates, so the nodes may sit under different parents.
// Boxes that merely share an edge have an overlap of zero width or height and do not count as
// meeting.
bool meet(engine::Node* a, engine::Node* b) {
    const engine::Rect both = a->canvasRect().intersect(b->canvasRect());
    return both.w > 0 && both.h > 0;
}

// Nothing of the Blue and Green header meets another part: the tabs, the countdown and the ads
// line that show, the cells of the list, and on tablets the top menu the tabs share.
void expectClearHeader(ShopScreenRun& run) {
    // Needs an open shop with a filled list, since neither the panel nor the list is checked for
    // null.
    engine::Node* panel = shop::ShopScript::Panel();
    // Phones keep the countdown and the ads line inside "TopGroup", tablets directly in the
    // container.
    const std::string lines = run.setup().tablet ? "Container/" : "Container/TopGroup/";
    // The tabs always take part; the two lines join when they are visible, because the box of a
    // hidden line may lie over other parts without harm.
    std::vector<engine::Node*> header = {panel->find("Container/Tabs")};
    for (const char* line : {"Promo1 Timer", "No Ads Info"})
        if (shown(panel, lines + line)) header.push_back(panel->find(lines + line));
    std::vector<engine::Node*> others;
    for (std::size_t i = 0; i < run.list()->childCount(); ++i)
        others.push_back(run.list()->child(i));
    // These are the menu parts in the row the tablet's tabs stand in, so long counters could run
    // into the tabs there.
    if (run.setup().tablet)
        for (const char* part : {"Close Button", "Br Icon", "Br Amount", "Ch Icon", "Ch Amount"})
            others.push_back(panel->find(std::string("Menu Section/") + part));
    // Header parts are compared pairwise, each pair once through j = i + 1, and then with the
    // cells and menu parts. Those others are not compared among themselves.
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (std::size_t j = i + 1; j < header.size(); ++j)
            EXPECT_FALSE(meet(header[i], header[j]))
                << header[i]->name() << " meets " << header[j]->name();
        for (engine::Node* other : others)
            EXPECT_FALSE(meet(header[i], other)) << header[i]->name() << " meets " << other->path();
    }
}

// Each case builds a small configuration and compares the whole listing, so a wrong order, a
// missing delimiter and an extra item all fail the same check.
TEST(ShopList, OrderIconsMarkersAndDelimitersFollowTheConfiguration) {
    struct Case {
        const char* what;
        std::vector<std::string> items;
        std::vector<std::string> phone;
    };
    // The expected icon numbers fit 5 - k % 4, where k counts the listed packs from 0 across both
    // goods: k = 3 gives 2 and k = 4 gives 5 again. Delimiters do not move k, and neither do packs
    // that are left out: in the last case "all" has k = 1 and icon 4 though two hidden packs stand
    // before it.
    const std::vector<Case> cases = {
        {"six bonus-roll packs: icons run 5 4 3 2 5 4, markers on the first, third and fifth",
         {item("a", "bonus_roll", "powerups", 1), item("b", "bonus_roll", "powerups", 2),
          item("c", "bonus_roll", "powerups", 3), item("d", "bonus_roll", "powerups", 4),
          item("e", "bonus_roll", "powerups", 5), item("f", "bonus_roll", "powerups", 6)},
         {"Shop Delim:BONUS ROLLS", "a:shop_br_5:BEST VALUE", "b:shop_br_4",
          "c:shop_br_3:MOST POPULAR", "d:shop_br_2", "e:shop_br_5:BEST VALUE", "f:shop_br_4"}},
        {"a chips pack first takes k = 0 without a marker; the next pack has k = 1",
         {item("c1", "chips", "powerups", 100), item("b1", "bonus_roll", "powerups", 5),
          item("b2", "bonus_roll", "powerups", 6)},
         {"Shop Delim:CHIPS", "c1:shop_chips_5", "Shop Delim:BONUS ROLLS", "b1:shop_br_4",
          "b2:shop_br_3:MOST POPULAR"}},
        {"pay groups: listed for the player's group or without groups, not for others or []",
         {item("mine", "bonus_roll", "powerups", 1, R"(, "groups": ["g1", "g2"])"),
          item("theirs", "bonus_roll", "powerups", 2, R"(, "groups": ["g3"])"),
          item("nobody", "bonus_roll", "powerups", 3, R"(, "groups": [])"),
          item("all", "bonus_roll", "powerups", 4), item("elsewhere", "bonus_roll", "vip", 5)},
         {"Shop Delim:BONUS ROLLS", "mine:shop_br_5:BEST VALUE", "all:shop_br_4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty braces give the default setup: a phone, the Blue edition, English, chips on
        // and the "gp" store.
        ShopScreenRun run({}, config(c.items));
        // The group has to be set before open(), which fills the list. "g2" is the second group of
        // "mine", so a match on the first entry alone would not be enough.
        run.profile().curPayGroup = "g2";
        run.open();
        EXPECT_EQ(listing(run.list()), c.phone);
    }
}

// Three runs, one in each block, so that a run and its shop are gone before the next one is set
// up.
TEST(ShopList, CellTextsOnPhonesAndTabletsAndTheQuillmoorIcons) {
    {
        ShopScreenRun run({}, gameConfig());
        run.open();
        engine::Node* cell = run.list()->find("bonus_rolls_3");
        EXPECT_EQ(textAt(cell, "Title"), "BONUS\nROLLS");
        // The phone shows the bare amount; the tablet run below expects the same kind of field
        // with "PCS." after it.
        EXPECT_EQ(textAt(cell, "Count"), "80");
        EXPECT_EQ(textAt(cell, "Button/Text"), "$1.99");
        EXPECT_EQ(textAt(run.list()->find("chips_1"), "Title"), "CHIPS");
    }
    {
        // `tablet` is the first member of Setup, so {true} changes just that and leaves the other
        // defaults.
        ShopScreenRun run({true}, gameConfig());
        run.open();
        engine::Node* cell = run.list()->find("bonus_rolls_1");
        EXPECT_EQ(textAt(cell, "Title"), "BONUS\nROLLS");
        EXPECT_EQ(textAt(cell, "Count"), "10 PCS.");
        // Tablets have no delimiters: the grid holds the ten packs.
        EXPECT_EQ(run.list()->childCount(), 10u);
    }
    {
        ShopScreenRun run({false, core::ReskinVersion::Quillmoor}, gameConfig());
        run.open();
        engine::Node* cell = run.list()->find("bonus_rolls_1");
        // Quillmoor keeps the title's case and its one line break.
        EXPECT_EQ(textAt(cell, "Title"), "bonus\nrolls");
        // The edition puts "qm_" before the usual sprite name, while the numbering stays: the
        // first pack still has 5.
        EXPECT_EQ(cell->find("Icon")->get<engine::Image>()->sprite(), "qm_shop_br_5");
        // The cell is inset by 25 on its left and right sides, hence the opposite signs of the two
        // offsets.
        EXPECT_EQ(cell->rect().offsetMin().x, 25);
        EXPECT_EQ(cell->rect().offsetMax().x, -25);
    }
}

// Two loops cover the two sides of the rule: first a store that has the tabs, then the default
// "gp", where they are hidden.
TEST(ShopList, QuillmoorTabsSwitchTheListExceptOnGooglePlay) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        // The store "sa" is needed here, because with "gp" this edition would have no tabs to tap.
        ShopScreenRun run({tablet, core::ReskinVersion::Quillmoor, "en", true, "sa"}, gameConfig());
        engine::Node* panel = run.open();
        engine::Node* br = panel->find("ContainerQM/Tabs/BR Tab");
        engine::Node* vip = panel->find("ContainerQM/Tabs/VIP Tab");
        EXPECT_EQ(textAt(vip, "Label"), "VIP");
        // Ten packs in both layouts; the phone adds a delimiter for each of the two goods, which
        // makes 12.
        EXPECT_EQ(run.list()->childCount(), tablet ? 10u : 12u);
        run.tap(*vip);
        EXPECT_EQ(listing(run.list()), (std::vector<std::string>{"vip_silver", "vip_gold"}));
        // The label's colour is what marks the chosen tab, so both labels are checked: one has to
        // light up and the other has to dim.
        EXPECT_EQ(vip->find("Label")->get<engine::Text>()->color(), core::rgba(255, 255, 255, 255));
        EXPECT_EQ(br->find("Label")->get<engine::Text>()->color(), core::rgba(188, 142, 88, 255));
        if (tablet) {
            auto* grid = run.list()->get<engine::GridLayout>();
            // The grid is measured while the VIP cards are in it, as they need other room than
            // packs.
            EXPECT_EQ(grid->cellSize(), (engine::Vec2{314, 531}));
        }
        // Going back has to restore the packs' count as well as the colour, so a list that merely
        // added to the cards would be caught.
        run.tap(*br);
        EXPECT_EQ(run.list()->childCount(), tablet ? 10u : 12u);
        EXPECT_EQ(br->find("Label")->get<engine::Text>()->color(), core::rgba(255, 255, 255, 255));
    }
    for (bool tablet : {false, true}) {
        ShopScreenRun run({tablet, core::ReskinVersion::Quillmoor}, gameConfig());
        engine::Node* panel = run.open();
        EXPECT_FALSE(shown(panel, "ContainerQM/Tabs"));
        if (!tablet) {
            // With the tabs hidden the scroll area has its own top offset, which is pinned here
            // for phones.
            EXPECT_EQ(panel->find("ContainerQM/Items Scroll")->rect().offsetMax().y, -185);
        }
        run.shot(std::string("shop_") + (tablet ? "tablet" : "phone") + "_quillmoor_gp.png");
    }
}

TEST(ShopList, BlueAndGreenTabsSwitchToTheVipCardsAndBackByTaps) {
    // `packs` is the expected label of the packs' tab in the case's language; `on` and `off` are
    // the label colours of the marked tab and of the other one.
    struct Case {
        bool tablet;
        core::ReskinVersion edition;
        const char* language;
        bool promotion;
        const char* packs;
        engine::Color on, off;
    };
    const engine::Color blueOn = core::rgba(30, 210, 255, 255);
    const engine::Color blueOff = core::rgba(170, 163, 224, 255);
    const engine::Color greenOn = core::Config::LightYellowColor;
    const engine::Color greenOff = core::rgba(154, 216, 171, 255);
    // The promotion is crossed with edition and language: Blue has it in German, Green in English.
    // Each edition is thus measured with and without the countdown line, on both canvases.
    const Case cases[] = {
        {false, core::ReskinVersion::Blue, "en", false, "PACKS", blueOn, blueOff},
        {true, core::ReskinVersion::Blue, "en", false, "PACKS", blueOn, blueOff},
        {false, core::ReskinVersion::Blue, "de", true, "PAKETE", blueOn, blueOff},
        {true, core::ReskinVersion::Blue, "de", true, "PAKETE", blueOn, blueOff},
        {false, core::ReskinVersion::Green, "en", true, "PACKS", greenOn, greenOff},
        {true, core::ReskinVersion::Green, "en", true, "PACKS", greenOn, greenOff},
        {false, core::ReskinVersion::Green, "de", false, "PAKETE", greenOn, greenOff},
        {true, core::ReskinVersion::Green, "de", false, "PAKETE", greenOn, greenOff},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.tablet ? "tablet_" : "phone_") +
                                 shop_screen_testing::editionName(c.edition) + "_" + c.language;
        SCOPED_TRACE(name + (c.promotion ? " with a promotion" : ""));
        // On Google Play too: only Quillmoor hides its tabs there.
        ShopScreenRun run({c.tablet, c.edition, c.language}, gameConfig());
        // The widest counters the menu shows beside the tablet's tabs.
        run.profile().powerUps["bonus_roll"] = 99999;
        run.profile().chips = 99999999;
        // The offer is filed before open(), so the first list is already the promotion's and the
        // countdown takes part in the layout check.
        if (c.promotion) fileOffer(run.profile(), "action1");
        engine::Node* panel = run.open();
        engine::Node* br = panel->find("Container/Tabs/BR Tab");
        engine::Node* vip = panel->find("Container/Tabs/VIP Tab");
        ASSERT_TRUE(br != nullptr && vip != nullptr);
        ASSERT_TRUE(shown(panel, "Container/Tabs/VIP Tab"));
        EXPECT_EQ(textAt(br, "Label"), c.packs);
        EXPECT_EQ(textAt(vip, "Label"), "VIP");
        // What the packs' tab lists depends on the promotion, so the first listing is kept as the
        // reference for every later return to that tab.
        const std::vector<std::string> packs = listing(run.list());
        // An empty reference would let the later comparisons pass without proving anything, so the
        // case stops here.
        ASSERT_FALSE(packs.empty());
        EXPECT_EQ(br->find("Label")->get<engine::Text>()->color(), c.on);
        EXPECT_EQ(vip->find("Label")->get<engine::Text>()->color(), c.off);
        // The layout is checked again after the switch to VIP, because the cells there have other
        // sizes and positions.
        expectClearHeader(run);
        run.shot("shop_tabs_" + name + ".png");

        run.tap(*vip);
        EXPECT_EQ(listing(run.list()), (std::vector<std::string>{"vip_silver", "vip_gold"}));
        EXPECT_EQ(vip->find("Label")->get<engine::Text>()->color(), c.on);
        EXPECT_EQ(br->find("Label")->get<engine::Text>()->color(), c.off);
        // The toggles are checked beside the colours: exactly one of the two may be on, and the
        // label must agree with it.
        EXPECT_TRUE(vip->get<engine::Toggle>()->isOn());
        EXPECT_FALSE(br->get<engine::Toggle>()->isOn());
        expectClearHeader(run);
        run.shot("shop_tabs_" + name + "_vip.png");
        // A second tap on the tab that is on changes nothing.
        run.tap(*vip);
        EXPECT_EQ(listing(run.list()), (std::vector<std::string>{"vip_silver", "vip_gold"}));
        // A tab of another name shows the packs, and their tab is the one marked.
        run.shop()->ShowTab("chips");
        EXPECT_EQ(listing(run.list()), packs);
        EXPECT_TRUE(br->get<engine::Toggle>()->isOn());
        EXPECT_EQ(vip->find("Label")->get<engine::Text>()->color(), c.off);

        // ShowTab has just put the packs back, so the shop goes to VIP once more; otherwise the
        // tap on the packs' tab would change nothing and prove nothing.
        run.tap(*vip);
        EXPECT_EQ(listing(run.list()), (std::vector<std::string>{"vip_silver", "vip_gold"}));
        run.tap(*br);
        EXPECT_EQ(listing(run.list()), packs);
        EXPECT_EQ(br->find("Label")->get<engine::Text>()->color(), c.on);
        EXPECT_EQ(vip->find("Label")->get<engine::Text>()->color(), c.off);
    }
}

// Follows one player through three states: free of ads with no line, then VIP with a line on the
// cards' tab, then the same line above the packs.
TEST(ShopHeader, TheVipLineOfAPlayerFreeOfAdsStaysClearOfTheList) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        ShopScreenRun run({tablet}, gameConfig());
        // Set before open(), so the shop starts with the ads line hidden and the later appearance
        // can come from the purchase alone.
        run.profile().options["disableAds"] = "1";
        engine::Node* panel = run.open();
        engine::Node* ads =
            panel->find(tablet ? "Container/No Ads Info" : "Container/TopGroup/No Ads Info");
        EXPECT_FALSE(ads->activeInHierarchy());
        run.tap(*panel->find("Container/Tabs/VIP Tab"));
        // The grant shows the VIP's line at once; the list makes room for it.
        run.tap(*button(run.list(), "vip_silver", "Buy Button"));
        // An ASSERT, because the layout check skips lines that are hidden and would pass without
        // looking at this one.
        ASSERT_TRUE(ads->activeInHierarchy());
        // The 25 is the `purchases_bonus` that gameConfig() gives to "vip_silver". The empty path
        // makes textAt read the node itself.
        EXPECT_EQ(textAt(ads, ""), "VIP: EVERY PACK BRINGS 25% MORE");
        expectClearHeader(run);
        // The purchase leaves popups on top. They are destroyed one by one, with two frames after
        // each, until none is left, so that the tap on the tab meets no popup.
        while (ui::Popups::top() != nullptr) {
            ui::Popups::top()->destroy();
            run.frames(2);
        }
        run.tap(*panel->find("Container/Tabs/BR Tab"));
        ASSERT_TRUE(ads->activeInHierarchy());
        expectClearHeader(run);
        run.shot(std::string("shop_vip_line_") + (tablet ? "tablet" : "phone") + ".png");
    }
}

// Quillmoor on Google Play has no tabs: the lines that show stand apart and clear of the menu and
// the list, with a promotion or without, free of ads or not; on phones the parchment under the
// menu holds them and the list starts below it.
TEST(ShopHeader, QuillmoorWithoutTabsKeepsItsHeaderLinesApart) {
    struct Case {
        bool tablet, promotion, adFree;
    };
    // Not the full product of the three flags: the phone gets three combinations and the tablet
    // the one with both lines.
    for (const Case c : {Case{false, false, false}, Case{false, true, false},
                         Case{false, true, true}, Case{true, true, false}}) {
        const std::string name = std::string(c.tablet ? "tablet" : "phone") +
                                 (c.promotion ? "_promo1" : "") + (c.adFree ? "_adfree" : "");
        SCOPED_TRACE(name);
        ShopScreenRun run({c.tablet, core::ReskinVersion::Quillmoor}, gameConfig());
        if (c.promotion) fileOffer(run.profile(), "action1");
        if (c.adFree) run.profile().options["disableAds"] = "1";
        engine::Node* panel = run.open();
        // The countdown ticks once a second, so 1.1 seconds are enough for at least one tick
        // before the text is measured.
        run.seconds(1.1);
        std::vector<engine::Node*> lines;
        for (const char* line : {"ContainerQM/Promo1 Timer", "ContainerQM/No Ads Info"})
            if (shown(panel, line)) lines.push_back(panel->find(line));
        // The ads line shows unless the player is free of ads, the countdown when there is a
        // promotion. That gives 1, 2, 1 and 2 lines for the four cases; the third has the
        // countdown alone.
        ASSERT_EQ(lines.size(), c.promotion && !c.adFree ? 2u : 1u);
        if (lines.size() == 2) {
            EXPECT_FALSE(meet(lines[0], lines[1]));
        }
        for (engine::Node* line : lines) {
            EXPECT_FALSE(meet(line, panel->find("Menu Section"))) << line->name();
            // meet() compares boxes and not letters, so the text also has to fit its box for the
            // distances to mean anything.
            EXPECT_TRUE(line->get<engine::Text>()->fits()) << line->name();
            for (std::size_t i = 0; i < run.list()->childCount(); ++i)
                EXPECT_FALSE(meet(line, run.list()->child(i))) << line->name();
            // The checks below are about the parchment, which holds the lines on phones.
            if (c.tablet) continue;
            const engine::Rect band = panel->find("ContainerQM/QM Header")->canvasRect();
            const engine::Rect r = line->canvasRect();
            // y grows upwards: the line's bottom must not lie under the band's bottom, nor its top
            // above the band's top. The scroll area's top in turn must not rise above the band's
            // bottom.
            EXPECT_GE(r.min().y, band.min().y) << line->name();
            EXPECT_LE(r.max().y, band.max().y) << line->name();
            EXPECT_LE(panel->find("ContainerQM/Items Scroll")->canvasRect().max().y, band.min().y);
        }
        run.shot("shop_quillmoor_gp_" + name + ".png");
    }
}

// Compares a run with chips to one without them, for each canvas.
TEST(ShopList, WithoutChipsNoChipsPacksNoChipsCounterAndTheTabletListLower) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        ShopScreenRun with({tablet}, gameConfig());
        with.open();
        // The height with chips serves as the reference, so the test states a difference and not a
        // fixed position.
        const float listY = with.list()->rect().anchoredPosition().y;
        ShopScreenRun run({tablet, core::ReskinVersion::Blue, "en", false}, gameConfig());
        engine::Node* panel = run.open();
        // A line carries the cell's name and its sprite, so the search would find both an id like
        // "chips_1" and a sprite like "shop_chips_5".
        for (const std::string& line : listing(run.list()))
            EXPECT_EQ(line.find("chips"), std::string::npos) << line;
        EXPECT_FALSE(shown(panel, "Menu Section/Ch Icon"));
        EXPECT_FALSE(shown(panel, "Menu Section/Ch Amount"));
        // The amount is expected to be empty as well as hidden, since textAt reads hidden nodes
        // too.
        EXPECT_EQ(textAt(panel, "Menu Section/Ch Amount"), "");
        if (tablet) {
            // 150 less means lower on the canvas, as y grows upwards.
            EXPECT_EQ(run.list()->rect().anchoredPosition().y, listY - 150);
        }
    }
}

TEST(ShopList, PromotionsChooseTheListAndShowTheirCountdown) {
    // With both offers filed promotion 1 must win; with the third alone its own list and countdown
    // must appear.
    for (bool both : {true, false}) {
        SCOPED_TRACE(both ? "promotions 1 and 3" : "promotion 3");
        ShopScreenRun run({}, gameConfig());
        // The two offers end at different hours, so the countdown's hour shows which of them is
        // being counted.
        if (both) fileOffer(run.profile(), "action1", 2);
        fileOffer(run.profile(), "action3", 5);
        engine::Node* panel = run.open();
        engine::Node* timer = panel->find("Container/TopGroup/Promo1 Timer");
        ASSERT_TRUE(timer != nullptr && timer->activeInHierarchy());
        // Promotion 1's countdown wins; the tick is once a second, so it may lag by one.
        auto reads = [&](int hours, int seconds) {
            // reads(1, 2) accepts 1:59:57 and, for a late tick, 1:59:58. With `seconds` 0 the
            // second form would be "1:59:60", which no clock shows, so the last alternative takes
            // the full 2:00:00 instead. The seconds are not padded to two digits, so `seconds`
            // must stay below 50.
            const std::string text = textAt(timer, "");
            const std::string h = std::to_string(hours);
            const std::string now = std::to_string(59 - seconds);
            return text == "Offer ends in " + h + ":59:" + now ||
                   text == "Offer ends in " + h + ":59:" + std::to_string(60 - seconds) ||
                   (seconds == 0 &&
                    text == "Offer ends in " + std::to_string(hours + 1) + ":00:00");
        };
        // open() has already run for one second, so an offer of 2 hours stands at 1:59:59 and one
        // of 5 hours at 4:59:59; the hours passed are therefore one less than those filed.
        EXPECT_TRUE(reads(both ? 1 : 4, 0)) << textAt(timer, "");
        if (both) {
            EXPECT_EQ(listing(run.list()),
                      (std::vector<std::string>{"Shop Delim:BONUS ROLLS",
                                                "promo1_br:shop_br_5:BEST VALUE",
                                                "Shop Delim:CHIPS", "promo1_ch:shop_chips_4"}));
            // "Prev Count" holds the amount before the promotion, 10, and "Count" the 20 the
            // player gets now.
            EXPECT_EQ(textAt(run.list()->find("promo1_br"), "Prev Count"), "10");
            EXPECT_EQ(textAt(run.list()->find("promo1_br"), "Count"), "20");
        } else {
            EXPECT_EQ(listing(run.list()),
                      (std::vector<std::string>{"Shop Delim:BONUS ROLLS",
                                                "promo3_br:shop_br_5:BEST VALUE"}));
            EXPECT_EQ(textAt(run.list()->find("promo3_br"), "Button/Old Price"), "$2.99");
            EXPECT_EQ(textAt(run.list()->find("promo3_br"), "Button/New Price"), "$1.99");
        }
        // The countdown runs on the device clock.
        run.seconds(2);
        // Two seconds later the same rule expects :57, or :58 when the tick lags.
        EXPECT_TRUE(reads(both ? 1 : 4, 2)) << textAt(timer, "");
        // A promotion with ads on: the list starts below the two header lines, which start
        // below the row of tabs (72).
        EXPECT_EQ(panel->find("Container/Items Scroll")->rect().offsetMax().y, -270 - 72);
    }
}

// Buys twice in one open shop, first by the button and then by the cell, and checks the profile,
// the counters, the popup and the number of notifications.
TEST(ShopBuy, TappingPacksGrantsThemTellsThePlayerAndDropsTheAdsLine) {
    ShopScreenRun run({}, gameConfig());
    // A start other than zero shows that a purchase adds to the chips and does not replace them.
    run.profile().chips = 100;
    engine::Node* panel = run.open();
    engine::Node* ads = panel->find("Container/TopGroup/No Ads Info");
    EXPECT_TRUE(ads->activeInHierarchy());
    EXPECT_EQ(textAt(ads, ""), "Any purchase turns the ads off for good");
    // Read from the profile instead of assumed, so the test does not depend on how many rolls a
    // new player has.
    const int rolls = run.profile().CountPowerUp("bonus_roll");
    int changes = 0;
    // Counts the shop's notifications: one is expected for each successful purchase, so 2 at the
    // end, and still 2 after the id that is not found.
    run.shop()->OnPowerUpsChange.add(*run.shop(), [&] { ++changes; });

    run.tap(*button(run.list(), "bonus_rolls_2"));
    EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), rolls + 35);
    EXPECT_TRUE(run.profile().freeFromAds());
    EXPECT_FALSE(ads->activeInHierarchy());
    EXPECT_EQ(textAt(panel, "Menu Section/Br Amount"), std::to_string(rolls + 35));
    // The message does not come in the same frame as the purchase, so it gets 0.6 seconds to reach
    // the top.
    run.seconds(0.6);
    engine::Node* popup = ui::Popups::top();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textAt(popup, "Ribbon/Text"), "PURCHASE COMPLETE");
    EXPECT_EQ(textAt(popup, "Message"), "BONUS ROLLS ADDED TO YOUR ACCOUNT: 35");

    // A tap on the cell itself, beside its button, buys too.
    engine::Node* cell = run.list()->find("chips_1");
    run.frames(1);
    // The message is removed before the next tap, which is aimed at the cell beneath.
    popup->destroy();
    run.tap(*cell->find("Icon"));
    EXPECT_EQ(run.profile().chips, 100 + 5000);
    // The expected text is made with the game's own number format from 100 + 5000, so the test
    // does not fix how 5100 is written.
    EXPECT_EQ(textAt(panel, "Menu Section/Ch Amount"),
              "$ " + U::GetNumberString(5100, true, 99999));
    EXPECT_EQ(changes, 2);

    // An id the configuration no longer holds buys nothing.
    run.frames(1);
    while (ui::Popups::top() != nullptr) {
        ui::Popups::top()->destroy();
        run.frames(2);
    }
    // There is no cell with this id to tap, so the handler is called directly.
    run.shop()->ItemClick("gone");
    // A full second is longer than the 0.6 in which the earlier message appeared, so an empty top
    // means that none is coming.
    run.seconds(1);
    EXPECT_EQ(ui::Popups::top(), nullptr);
    EXPECT_EQ(changes, 2);
}

// The bonus is 10 percent of a pack of 100, so every expected number can be checked by eye: 110
// shown and granted, 100 and +10 told apart in the message.
TEST(ShopBuy, AVipSubscriptionShowsItsLineAndLaterPacksCarryItsBonus) {
    ShopScreenRun run({}, config({item("br_100", "bonus_roll", "powerups", 100),
                                  vipItem("vip_silver", "shop_vip_silver01", 10, 5)}));
    engine::Node* panel = run.open("vip");
    ASSERT_EQ(listing(run.list()), (std::vector<std::string>{"vip_silver"}));
    const int rolls = run.profile().CountPowerUp("bonus_roll");
    run.tap(*button(run.list(), "vip_silver", "Buy Button"));
    EXPECT_EQ(run.profile().vipId, "vip_silver");
    engine::Node* ads = panel->find("Container/TopGroup/No Ads Info");
    // Unlike a pack, a subscription keeps the line visible and changes its text to the bonus.
    EXPECT_TRUE(ads->activeInHierarchy());
    EXPECT_EQ(textAt(ads, ""), "VIP: EVERY PACK BRINGS 10% MORE");

    // The packs' tab shows the VIP's amounts; the buy adds them and tells the bonus apart.
    run.shop()->ShowTab("bonus_rolls");
    // The cell already includes the bonus: 100 plus 10 percent is 110.
    EXPECT_EQ(textAt(run.list()->find("br_100"), "Count"), "110");
    EXPECT_EQ(textAt(ads, ""), "VIP: EVERY PACK BRINGS 10% MORE");
    while (ui::Popups::top() != nullptr) {
        ui::Popups::top()->destroy();
        run.frames(2);
    }
    run.tap(*button(run.list(), "br_100"));
    EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), rolls + 110);
    // Buying a pack hides the line even for a VIP.
    EXPECT_FALSE(ads->activeInHierarchy());
    run.seconds(1.5);
    engine::Node* popup = ui::Popups::top();
    ASSERT_NE(popup, nullptr);
    // The message names the pack's own amount; the 10 extra rolls stand in a separate "BR/Text",
    // though the profile got all 110 at once.
    EXPECT_EQ(textAt(popup, "Message"), "BONUS ROLLS ADDED TO YOUR ACCOUNT: 100");
    EXPECT_EQ(textAt(popup, "BR/Text"), "+10");
}

// Any mix of the two ways to close has to run the close callback once and leave the game field
// where it was.
TEST(ShopClose, ButtonAndBackKeyCloseOnceWhateverTheMix) {
    struct Case {
        const char* what;
        std::vector<const char*> steps;  // "button" or "back", one frame apart
    };
    const std::vector<Case> cases = {
        {"the button", {"button"}},
        {"the back key", {"back"}},
        {"the button, then the back key while sliding out", {"button", "back"}},
        {"the back key, then the button while sliding out", {"back", "button"}},
        {"the back key twice", {"back", "back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopScreenRun run({}, gameConfig());
        engine::Node* panel = run.open();
        ASSERT_NE(panel, nullptr);
        // The game field has slid out by 750 while the shop is open, which is the position the
        // close must undo.
        EXPECT_EQ(run.gameField()->rect().anchoredPosition().x, -750);
        engine::Node* close = panel->find("Menu Section/Close Button");
        // A step takes only a frame or a few, far less than the slide, so a second step always
        // lands while the shop is still moving out.
        for (const char* step : c.steps) {
            if (std::string(step) == "button")
                run.tap(*close);
            else
                run.back();
        }
        EXPECT_EQ(run.closings, 1);
        // A second shop waits for the first to be gone.
        EXPECT_TRUE(shop::ShopScript::IsOpen());
        // This open() comes while the first shop is still there, so it opens nothing; the second
        // it runs for lets the slide finish. That is why no shop is open afterwards and the
        // callback count stays at 1.
        run.open();
        EXPECT_EQ(run.closings, 1);
        EXPECT_FALSE(shop::ShopScript::IsOpen());
        EXPECT_EQ(run.gameField()->rect().anchoredPosition().x, 0);
        // Once the old shop is gone, opening works again.
        EXPECT_NE(run.open(), nullptr);
    }
}

// Here the shop is opened by the card's own button, through the hub's showShopOver, so the
// closings are counted in the hub and not in the run.
TEST(ShopClose, OverTheProfileCardTheBackKeyClosesTheShopFirst) {
    ShopScreenRun run({}, gameConfig());
    engine::Node* card = ui::ProfileScreen::Show(
        run.app().content().templ("templates/ui/profile_screen.xml"), run.gameField(), "Ann", "Lee",
        "", 3, 100, 4500, true, engine::Json::object(), std::nullopt, [] {});
    ASSERT_NE(card, nullptr);
    run.seconds(1);
    run.tap(*card->find("Menu Section/Shop Button"));
    run.seconds(1);
    engine::Node* panel = shop::ShopScript::Panel();
    ASSERT_NE(panel, nullptr);
    // The card slid away under the shop, the match screen stays where the card put it.
    EXPECT_EQ(card->rect().anchoredPosition().x, -750);
    // Changed behind the open shop: the card can show 9000 only if its counters are read again
    // when the shop closes.
    run.profile().chips = 9000;
    // The first press may close the shop alone; the card has to slide back to 0 and stay until the
    // second press removes it.
    run.back();
    run.seconds(1);
    EXPECT_FALSE(shop::ShopScript::IsOpen());
    EXPECT_EQ(run.hub().shopClosings, 1);
    EXPECT_EQ(card->rect().anchoredPosition().x, 0);
    // The card's counters were refreshed as the shop closed.
    EXPECT_EQ(textAt(card, "Menu Section/Ch Amount"), "$ " + U::GetNumberString(9000, true, 99999));
    run.back();
    run.seconds(1);
    EXPECT_EQ(run.world().find("Canvas/Popups Layer/Profile"), nullptr);
}

TEST(ShopHeader, CountersKeepThePhoneLayoutWhileTheyFitElseAlignRightOrCentred) {
    // `moved` tells whether the counters leave the template's place: never with the short phone
    // numbers, always in the tablet cases.
    struct Case {
        bool tablet;
        int rolls;
        std::int64_t chips;
        bool moved;
    };
    for (const Case& c : {Case{false, 12, 4500, false}, Case{false, 123, 99999999, true},
                          Case{true, 12, 4500, true}, Case{true, 99999, 99999999, true}}) {
        SCOPED_TRACE(std::string(c.tablet ? "tablet " : "phone ") + std::to_string(c.chips));
        ShopScreenRun run({c.tablet}, gameConfig());
        run.profile().powerUps["bonus_roll"] = c.rolls;
        run.profile().chips = c.chips;
        engine::Node* panel = run.open();
        engine::Node* menu = panel->find("Menu Section");
        engine::Node* brIcon = menu->find("Br Icon");
        engine::Node* chAmount = menu->find("Ch Amount");
        const float width = menu->rect().size().x;
        const float left = ui::TopCounters::leftOf(*brIcon);
        // The right end is measured by the text's preferred width, because the box of the amount
        // may be wider than the digits in it.
        const float right =
            ui::TopCounters::leftOf(*chAmount) + chAmount->get<engine::Text>()->preferredWidth();
        // For centred counters the gaps on both sides are equal, so left + right equals the width:
        // in a menu 940 wide, 300 and 640 would do. The tolerance of 1.5 leaves room for rounding.
        if (!c.moved)
            EXPECT_EQ(left, 400);  // the template's place
        else if (c.tablet)
            EXPECT_NEAR(left + right, width, 1.5);  // centred
        else
            EXPECT_NEAR(right, width - 20, 1.5);  // flush right, 20 in
    }
}

// One card has a known name and its own pictures; the other has a name without a title text and no
// pictures, to show what is left in place then.
TEST(ShopVipCard, FillsItsTextsPicturesAndPrice) {
    ShopScreenRun run({}, config({vipItem("vip_silver", "shop_vip_silver01", 25, 5),
                                  vipItem("vip_other", "shop_vip_silver02", 25, 5)}));
    run.open("vip");
    engine::Node* card = run.list()->find("vip_silver");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textAt(card, "Title"), "SILVER VIP");
    EXPECT_EQ(textAt(card, "Frame Reward/Title"), "SILVER AVATAR FRAME");
    EXPECT_EQ(card->find("Daily Bonuses/Daily Bonus 1")->get<engine::Text>()->text(),
              "+10% ON TOURNAMENT PRIZES");
    EXPECT_EQ(card->find("Daily Bonuses/Daily Bonus 2")->get<engine::Text>()->text(),
              "+25% MORE IN EVERY PACK");
    // The monthly figures are the daily ones times 30: 5 rolls give 150, and the fixed 1000 chips
    // give 30000.
    EXPECT_EQ(card->find("Daily Bonuses/Daily Bonus 3")->get<engine::Text>()->text(),
              "150 BONUS ROLLS A MONTH");
    EXPECT_EQ(textAt(card, "Daily Bonuses/Daily Bonus 3/Hint"), "5 EVERY DAY");
    EXPECT_EQ(card->find("Daily Bonuses/Daily Bonus 4")->get<engine::Text>()->text(),
              "30000 CHIPS A MONTH");
    EXPECT_EQ(textAt(card, "Buy Button/Text"), "$4.99");
    EXPECT_FALSE(shown(card, "Marker"));
    // On phones the shop adds "_mobile" to the names from the configuration; the tablet uses them
    // as they are.
    EXPECT_EQ(card->find("Logo")->get<engine::Image>()->sprite(), "vip_silver_logo_mobile");
    EXPECT_EQ(card->find("Frame Reward/Avatar Frame")->get<engine::Image>()->sprite(),
              "vip_silver_frame_mobile");
    // Without a picture of the player the template's stays.
    engine::Image* avatar = card->find("Frame Reward/Avatar/RawImage")->get<engine::Image>();
    EXPECT_EQ(avatar->sprite(), "avatar_default");
    EXPECT_EQ(avatar->texture(), nullptr);

    // A name that differs in its last two characters shares the bonus texts, not the title;
    // missing pictures leave the template's.
    engine::Node* other = run.list()->find("vip_other");
    EXPECT_EQ(other->find("Daily Bonuses/Daily Bonus 3")->get<engine::Text>()->text(),
              "150 BONUS ROLLS A MONTH");
    // A title without a translation shows its key with "#" in front.
    EXPECT_EQ(textAt(other, "Title"), "#shop_vip_silver02");
    // There is no picture for "vip_other_logo", so the name seen here is the one the template came
    // with.
    EXPECT_EQ(other->find("Logo")->get<engine::Image>()->sprite(), "vip_gold_logo");
}

// The configuration the game's own server serves.
std::string serverConfig() {
    // The path is built from a directory set at compile time. If the file cannot be opened the
    // result is an empty string.
    std::ifstream in(std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server" / "config.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every cell and card of the list shows its item's own pictures, none the template's.
void expectOwnPictures(ShopScreenRun& run) {
    const bool qm = run.setup().edition == core::ReskinVersion::Quillmoor;
    const std::string mobile = run.setup().tablet ? "" : "_mobile";
    for (std::size_t i = 0; i < run.list()->childCount(); ++i) {
        engine::Node* n = run.list()->child(i);
        // Cells are named by their item's id, so the name is enough to find the record the
        // pictures should come from.
        const engine::Json item = core::Config::Instance()->getShopItem(n->name());
        if (item.absent()) continue;  // a delimiter
        SCOPED_TRACE(n->name());
        if (item.getText("good") == "subscription") {
            EXPECT_EQ(n->find("Logo")->get<engine::Image>()->sprite(),
                      item.getText("icon") + mobile);
            EXPECT_EQ(n->find("Frame Reward/Avatar Frame")->get<engine::Image>()->sprite(),
                      item.getText("shop_avatar_frame") + mobile);
        } else {
            // The last two characters are the icon's number, as in "_5": "shop_br_5" is cut to
            // "shop_br" and compared with the configured icon, with "qm_" in front for Quillmoor.
            // This holds as long as the number has one digit.
            const std::string sprite = n->find("Icon")->get<engine::Image>()->sprite();
            EXPECT_EQ(sprite.substr(0, sprite.size() - 2),
                      (qm ? "qm_" : "") + item.getText("icon"));
        }
    }
}

// Runs on the server's configuration and not on the small one above, so the real items, names and
// pictures are what is measured.
TEST(ShopLook, EveryEditionOnPhoneAndTabletPacksAndVip) {
    struct Case {
        bool tablet;
        core::ReskinVersion edition;
        const char* language;
    };
    // Each edition appears on both canvases, with the languages spread over them, so text lengths
    // vary without running every combination.
    const Case cases[] = {
        {false, core::ReskinVersion::Blue, "en"},      {true, core::ReskinVersion::Blue, "en"},
        {false, core::ReskinVersion::Green, "de"},     {true, core::ReskinVersion::Green, "ru"},
        {false, core::ReskinVersion::Quillmoor, "ru"}, {true, core::ReskinVersion::Quillmoor, "de"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.tablet ? "tablet_" : "phone_") +
                                 shop_screen_testing::editionName(c.edition) + "_" + c.language;
        SCOPED_TRACE(name);
        // The store is "sa", so Quillmoor has its tabs here too.
        ShopScreenRun run({c.tablet, c.edition, c.language, true, "sa"}, serverConfig());
        run.profile().powerUps["bonus_roll"] = 12;
        run.profile().chips = 4500;
        engine::Node* panel = run.open();
        ASSERT_NE(panel, nullptr);
        // Every text of the panel fits its box.
        std::vector<engine::Text*> texts;
        panel->collect(texts);
        for (engine::Text* t : texts) {
            // Hidden and empty texts are skipped; their boxes say nothing about what the player
            // sees.
            if (t->node().activeInHierarchy() && !t->text().empty()) {
                EXPECT_TRUE(t->fits()) << t->node().path() << ": " << t->text();
            }
        }
        expectOwnPictures(run);
        run.shot("shop_" + name + ".png");
        run.shop()->ShowTab("vip");
        run.frames(2);
        expectOwnPictures(run);
        run.shot("shop_" + name + "_vip.png");
        // Filing an offer does not refill an open list by itself here: ShowTab is called after it,
        // and the 1.1 seconds let the countdown tick before the picture is taken.
        fileOffer(run.profile(), "action1");
        run.shop()->ShowTab("bonus_rolls");
        run.seconds(1.1);
        run.shot("shop_" + name + "_promo1.png");
        fileOffer(run.profile(), "action3");
        // Promotion 1 wins over 3, so it has to be removed before the third one's list can show.
        run.profile().actions.remove("action1");
        run.shop()->ShowTab("bonus_rolls");
        run.seconds(1.1);
        run.shot("shop_" + name + "_promo3.png");
    }
}

}  // namespace
