// The promotion popups, the starter pack and the VIP offer on an off-screen run, opened as the
// popup manager opens them: the countdowns, the packs listed with their icons and markers, buying
// by taps with its grant, and the figures of the VIP offer.

#include "shop/promo_popups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../shop_run.h"
#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/platform.h"
#include "core/profile.h"
#include "core/utils_clock.h"
#include "core/utils_scene.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "shop/offer_popups.h"
#include "shop/offers.h"
#include "ui/ipopup.h"
#include "ui/popups.h"

namespace {

namespace U = core::QX::Utils;
using shop_testing::textAt;

// These paths are handed to run.open as they stand, and the last test also cuts its picture names
// out of them. It relies on the "templates/shop/" prefix and on an ending of four characters, so a
// template stored elsewhere needs a change there too.
constexpr const char* kPromo1 = "templates/shop/promo1_popup.xml";
constexpr const char* kPromo2 = "templates/shop/promo2_popup.xml";
constexpr const char* kPromo3 = "templates/shop/promo3_popup.xml";
constexpr const char* kStarter = "templates/shop/starter_pack_popup.xml";
constexpr const char* kVip = "templates/shop/vip_offer_popup.xml";

// Five promotion-1 packs for everybody or the pay group "g2", and what must stay out of the
// list: a pack for another group, a chips pack, a pack of the other promotion. The icon "die"
// has the pictures die_1 .. die_4.
constexpr const char* kItems = R"([
  {"id": "p1_a", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 20, "old_amount": 10,
   "price": "0.99", "icon": "die"},
  {"id": "p1_whales", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 99,
   "old_amount": 50, "price": "9.99", "icon": "die", "groups": ["whales"]},
  {"id": "p1_b", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 70, "old_amount": 35,
   "price": "2.99", "icon": "die", "groups": ["g1", "g2"]},
  {"id": "p1_chips", "good": "chips", "tab": "powerups_promo1", "amount": 10000,
   "old_amount": 5000, "price": "0.99", "icon": "die"},
  {"id": "p1_c", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 160, "old_amount": 80,
   "price": "5.99", "icon": "die"},
  {"id": "p1_d", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 360,
   "old_amount": 180, "price": "11.99", "icon": "die"},
  {"id": "p1_e", "good": "bonus_roll", "tab": "powerups_promo1", "amount": "lots",
   "old_amount": 250.5, "price": "29.99", "icon": "die"},
  {"id": "p3_a", "good": "bonus_roll", "tab": "powerups_promo3", "amount": 35, "price": "1.49",
   "old_price": "2.99", "icon": "die"},
  {"id": "action2_bonus_rolls_1", "good": "bonus_roll", "tab": "action2", "amount": 25,
   "price": "0.99", "old_price": "1.99"},
  {"id": "action2_chips", "good": "chips", "tab": "action2", "amount": 5000, "price": "0.99",
   "old_price": "1.99"},
  {"id": "vip_silver", "good": "subscription", "tab": "vip", "price": "4.99", "icon": "trophy",
   "name": "shop_vip_silver01", "purchases_bonus": 25, "daily_br": 3, "daily_ch": 500,
   "shop_avatar_frame": "circle"},
  {"id": "starter_pack", "good": "starter_pack", "tab": "starter", "price": "1.99",
   "bonus_rolls": 20, "chips": 5000}
])";

// The same list goes under both section names, so the tests see one set of packs whichever of the
// two sections is read. The text is spliced in without escaping and must be a complete JSON array;
// "[]" gives a shop with no items.
std::string config(const std::string& items = kItems) {
    return R"({"shop": {"items": )" + items + R"(}, "shop_gp_new": {"items": )" + items + "}}";
}

// A tablet draws on a landscape surface: 940 by 660 units at 1.5 pixels a unit.
testing_support::TestRunOptions surface(const char* scene) {
    // The pixel size has to agree with the canvas that PromoRun sets for the tablet: 1410 / 1.5 =
    // 940 and 990 / 1.5 = 660. The phone keeps the size that runOptions gives.
    testing_support::TestRunOptions o = shop_testing::runOptions();
    if (std::string(scene) == core::Main::TABLET_SCENE) o.size = {1410, 990};
    return o;
}

// The fixture of all tests here. A test usually files its offer records first, then opens a
// template, reads texts and pictures by node path, taps, and checks the profile and the log.
// Records come first because the popup writes its countdown on opening and later only at its next
// refresh.
class PromoRun : public shop_testing::ShopRun {
public:
    // The surface and the shop items go to the base class, while the canvas and the pay groups are
    // set once the run exists. The two groups differ on purpose: the log writes them as "g1 g2",
    // so a swapped pair would show up in the counted lines.
    explicit PromoRun(const char* scene = core::Main::MOBILE_SCENE,
                      core::ReskinVersion edition = core::ReskinVersion::Blue,
                      const std::string& items = kItems)
        : ShopRun(scene, edition, config(items), surface(scene)) {
        if (std::string(scene) == core::Main::TABLET_SCENE) world().setCanvas({940, 660}, 1.5f);
        profile().payGroup = "g1";
        profile().curPayGroup = "g2";
    }

    // An offer record ending `endIn` from now.
    void offer(const char* key, std::chrono::seconds endIn, bool endOnPurchase = false,
               std::optional<std::string> shopItemId = std::nullopt) {
        // The record is built anew and replaces an earlier one under the same key, which is how a
        // test moves the end of an offer under an open popup. Without an item id the field is left
        // out altogether instead of being written empty.
        engine::Json record = engine::Json::object();
        // The end is stored as date text reckoned from the local clock. A negative endIn gives an
        // offer that is already over: with -5 seconds the countdown reads 0:00:00 and isActive is
        // false.
        record.set("endTime", engine::Json(U::FormatServerDate(U::LocalNow() + endIn)));
        record.set("endOnPurchase", engine::Json(endOnPurchase));
        if (shopItemId) record.set("shopItemId", engine::Json(*shopItemId));
        profile().actions.set(key, record);
    }

    // Counts log lines that contain the text, not its occurrences, so a line adds at most one. A
    // short text matches widely: "click_inapp" alone finds the click of any item, which suits
    // checks that expect none.
    int count(const std::string& part) const {
        int n = 0;
        // The log is reached through a cast because this method is const; the lines are only read.
        for (const std::string& line : const_cast<PromoRun*>(this)->log().lines())
            n += line.find(part) != std::string::npos;
        return n;
    }
};

// A number of rolls with the word for them, as the tablet's cells and promotion 2 write it.
std::string rolls(int n) {
    // The word comes from the loaded language and is chosen by the number, so the expected text
    // follows the translations. If the text is missing, the result ends in "?", as in "20 ?".
    return std::to_string(n) + " " +
           core::Loc::strWithCase("shop_pieces_rolls", n, true).value_or("?");
}

// A missing node and a hidden one both give false, and a node below a hidden parent counts as
// hidden too. A true result therefore proves that the path exists, while a false one does not.
bool shown(engine::Node* root, const std::string& path) {
    engine::Node* n = root->find(path);
    return n != nullptr && n->activeInHierarchy();
}

std::string spriteAt(engine::Node* root, const std::string& path) {
    engine::Node* n = root->find(path);
    auto* image = n ? n->get<engine::Image>() : nullptr;
    return image ? image->sprite() : "<none>";
}

// A missing node or text gives a default-built colour instead of a failure here, so the comparison
// in the test has to report it.
engine::Color colorAt(engine::Node* root, const std::string& path) {
    engine::Node* n = root->find(path);
    engine::Text* t = n ? n->get<engine::Text>() : nullptr;
    return t ? t->color() : engine::Color{};
}

// The names come back in the order of the children, so comparing the whole vector checks which
// packs are listed and in what order. A popup without "Items" gives an empty vector.
std::vector<std::string> cellNames(engine::Node* popup) {
    std::vector<std::string> names;
    engine::Node* items = popup->find("Items");
    for (std::size_t i = 0; items != nullptr && i < items->childCount(); ++i)
        names.push_back(items->child(i)->name());
    return names;
}

// --- Countdowns

TEST(PromoCountdown, EveryOfferCountsDownByItsOwnRules) {
    using std::chrono::seconds;
    // One row is one state of the offers with the text expected from each popup. The three columns
    // differ at the edges: at exactly 86400 seconds only the list popups write 24:00:00, under an
    // hour only they keep the h:mm:ss form, and without a record only the starter pack gives an
    // empty text.
    struct Case {
        const char* what;
        std::optional<seconds> left;  // none: no record
        bool readable;
        const char* list;    // promotions 1 and 3
        const char* single;  // promotion 2
        const char* starter;
    };
    // Above a day the texts stop at 23:59:59 instead of counting days, so two days and one second
    // under a day look alike. Under an hour the same 59 minutes read "0:59:00" in the lists and
    // "59m 00s" in the other two.
    const Case cases[] = {
        {"two days", seconds(2 * 86400), true, "23:59:59", "23:59:59", "23:59:59"},
        {"a day", seconds(86400), true, "24:00:00", "23:59:59", "23:59:59"},
        {"under a day", seconds(86399), true, "23:59:59", "23:59:59", "23:59:59"},
        {"an hour", seconds(3600), true, "1:00:00", "1:00:00", "1:00:00"},
        {"59 minutes", seconds(59 * 60), true, "0:59:00", "59m 00s", "59m 00s"},
        {"ended", seconds(-5), true, "0:00:00", "0:00:00", "0:00:00"},
        {"no record", std::nullopt, true, "0:00:00", "0:00:00", ""},
        {"no readable end", seconds(100), false, "0:00:00", "0:00:00", "0:00:00"},
    };
    PromoRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting each row from an empty object keeps the records of the row before out of it.
        // The row "no record" depends on this, since it writes none itself.
        run.profile().actions = engine::Json::object();
        if (c.left)
            for (const char* key : {"action1", "action2", "action3", "starter_pack"})
                run.offer(key, *c.left);
        if (!c.readable)
            for (const char* key : {"action1", "action2", "action3", "starter_pack"}) {
                engine::Json record = run.profile().actions.get(key);
                record.set("endTime", engine::Json("next week"));
            }
        // The expected texts are exact to the second, so no frames are run between writing the
        // records and reading the countdowns.
        EXPECT_EQ(shop::Promo1PopupScript::GetTimeString(), c.list);
        EXPECT_EQ(shop::Promo3PopupScript::GetTimeString(), c.list);
        EXPECT_EQ(shop::Promo2PopupScript::GetTimeString(), c.single);
        EXPECT_EQ(shop::StarterPackPopup::GetTimeString(), c.starter);
        // An offer runs only with a record, a readable end and time left. The row "ended" has a
        // record but -5 seconds, and "no readable end" has 100 seconds but no date to compare
        // with; both must come out inactive.
        bool active = c.left && c.readable && *c.left > seconds(0);
        EXPECT_EQ(shop::Promo1PopupScript::isActive(), active);
        EXPECT_EQ(shop::Promo2PopupScript::isActive(), active);
        EXPECT_EQ(shop::Promo3PopupScript::isActive(), active);
    }
}

TEST(PromoCountdown, AnOpenPopupFollowsTheRecordOnceASecond) {
    PromoRun run;
    run.offer("action1", std::chrono::seconds(90));
    run.offer("action2", std::chrono::seconds(90));
    engine::Node* list = run.open(kPromo1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(textAt(list, "Time Left"), "Ends in: 0:01:30");
    // The steps of 0.3 and 0.2 seconds lie on either side of one refresh: the text stands still
    // after the first and is one second lower after the second. Where that refresh falls depends
    // on the run time already spent when open returns.
    run.seconds(0.3);
    EXPECT_EQ(textAt(list, "Time Left"), "Ends in: 0:01:30") << "once a second";
    run.seconds(0.2);
    EXPECT_EQ(textAt(list, "Time Left"), "Ends in: 0:01:29");
    // This takes the clock past the end of the 90-second offer. The popup stays open and its text
    // stops at zero instead of turning negative.
    run.seconds(90);
    EXPECT_EQ(textAt(list, "Time Left"), "Ends in: 0:00:00") << "ended";
    EXPECT_FALSE(shop::Promo1PopupScript::isActive());
    run.offer("action1", std::chrono::seconds(7200));
    // Slightly more than a second is enough for one refresh to fall into the step, wherever the
    // popup stands in its current second.
    run.seconds(1.1);
    // Calling rfind with position 0 asks whether the text starts this way. The last digit is left
    // open because 7200 seconds less the 1.1 that passed may show as 1:59:58 or 1:59:59.
    EXPECT_EQ(textAt(list, "Time Left").rfind("Ends in: 1:59:5", 0), 0u)
        << "the new record, at the next refresh";
    // Removing the record must act like an ended offer at the next refresh: the popup reads the
    // profile again and does not keep the end it saw before.
    run.profile().actions.remove("action1");
    run.seconds(1.1);
    EXPECT_EQ(textAt(list, "Time Left"), "Ends in: 0:00:00") << "the record is gone";
}

// --- The list popups

TEST(PromoList, ListsThePlayersBonusRollPacksWithIconsAndMarkers) {
    for (const char* scene : {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE}) {
        SCOPED_TRACE(scene);
        bool phone = std::string(scene) == core::Main::MOBILE_SCENE;
        PromoRun run(scene);
        run.offer("action1", std::chrono::hours(5));
        engine::Node* popup = run.open(kPromo1);
        ASSERT_NE(popup, nullptr);
        // The cells are named after the item ids and keep the order of the configuration. Three
        // entries drop out for three different reasons: p1_whales by its group, p1_chips by its
        // good and p3_a by its tab.
        EXPECT_EQ(cellNames(popup),
                  (std::vector<std::string>{"p1_a", "p1_b", "p1_c", "p1_d", "p1_e"}));
        engine::Node* items = popup->find("Items");
        // The picture numbers run down from 4 to 1 and then start again, so the fifth cell shows
        // die_4 like the first. Five packs are the fewest that show this return.
        const char* icons[] = {"die_4", "die_3", "die_2", "die_1", "die_4"};
        const char* markers[] = {"BEST VALUE", nullptr, "MOST POPULAR", nullptr, "BEST VALUE"};
        for (int i = 0; i < 5; ++i) {
            // The cells were already compared with the five expected names, but that check does
            // not stop the test. A shorter list would therefore still reach this line.
            engine::Node* cell = items->child(static_cast<std::size_t>(i));
            SCOPED_TRACE(cell->name());
            EXPECT_EQ(spriteAt(cell, "Icon"), icons[i]);
            EXPECT_EQ(shown(cell, "Marker"), markers[i] != nullptr);
            EXPECT_EQ(shown(cell, "Marker Bkg"), markers[i] != nullptr);
            if (markers[i] != nullptr) {
                EXPECT_EQ(textAt(cell, "Marker"), markers[i]);
            }
        }
        engine::Node* first = items->child(0);
        EXPECT_EQ(textAt(first, "Title"), "BONUS\nROLLS");
        // The phone writes the bare number and the tablet adds the word, so the expected text is
        // "20" on one and the result of rolls(20) on the other.
        EXPECT_EQ(textAt(first, "Count"), phone ? "20" : rolls(20));
        EXPECT_EQ(textAt(first, "Prev Count"), phone ? "10" : rolls(10));
        EXPECT_EQ(textAt(first, "Button/Text"), "$0.99");
        engine::Node* odd = items->child(4);
        // The pack p1_e has the amount "lots" and the old amount 250.5. Neither is a whole number
        // and both are shown as 0; the second is not cut down to 250. The pack stays in the list
        // all the same.
        EXPECT_EQ(textAt(odd, "Count"), phone ? "0" : rolls(0)) << "not a whole number";
        EXPECT_EQ(textAt(odd, "Prev Count"), phone ? "0" : rolls(0));

        EXPECT_EQ(textAt(popup, "Title"), "SPECIAL OFFER");
        EXPECT_EQ(textAt(popup, "Description"), "MORE BONUS ROLLS FOR THE SAME PRICE!");
        EXPECT_EQ(textAt(popup, "Close Button/Text"), "OK");
        // The hint is shown here because this profile has not been freed from ads; the test of
        // promotion 3 frees it first and expects the hint to be hidden.
        EXPECT_TRUE(shown(popup, "No Ads Info"));
        EXPECT_EQ(run.count("show_inapp popup action1"), 1);
    }
}

TEST(PromoList, PromotionThreeShowsTheOldAndNewPriceAndItsButtonBuys) {
    PromoRun run;
    run.offer("action3", std::chrono::hours(5));
    // This has to happen before the popup opens, as the hint is checked without any purchase or
    // refresh in between.
    run.profile().disableAds();
    engine::Node* popup = run.open(kPromo3);
    ASSERT_EQ(cellNames(popup), std::vector<std::string>{"p3_a"});
    engine::Node* cell = popup->find("Items")->child(0);
    EXPECT_EQ(textAt(cell, "Count"), "35");
    EXPECT_EQ(textAt(cell, "Button/Old Price"), "$2.99");
    EXPECT_EQ(textAt(cell, "Button/New Price"), "$1.49");
    EXPECT_EQ(textAt(popup, "Title"), "SALE");
    EXPECT_FALSE(shown(popup, "No Ads Info")) << "already free from ads";
    EXPECT_EQ(run.count("show_inapp popup action3"), 1);

    // The balance is remembered and the check is made on the difference, so the test does not
    // depend on what the profile starts with.
    int before = run.profile().CountPowerUp("bonus_roll");
    // The tap goes to the button inside the cell, while the next test taps the cell itself. Both
    // ways have to lead to a purchase, and the count of one buy line shows that a single tap does
    // not buy twice.
    run.tap(*cell->find("Button"));
    EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), before + 35) << "the price button buys too";
    EXPECT_EQ(run.count("buy_inapp popup action3 p3_a g1 g2"), 1);
    // Closing takes some run time, so a second is let pass before the count of closed popups is
    // read. The goods and the log line are there without that wait.
    run.seconds(1);
    EXPECT_EQ(run.closed, 1);
}

TEST(PromoList, ATapOnAPackGrantsItTellsThePlayerAndCloses) {
    PromoRun run;
    // The record says that it ends on purchase, yet it must still be there after buying. This sets
    // promotion 1 apart from promotion 2, where the same flag removes the record.
    run.offer("action1", std::chrono::hours(5), true);
    int before = run.profile().CountPowerUp("bonus_roll");
    engine::Node* popup = run.open(kPromo1);
    // The child with index 1 is p1_b with 70 rolls, since p1_whales, which stands between it and
    // p1_a in the configuration, is not listed.
    run.tap(*popup->find("Items")->child(1));
    EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), before + 70);
    EXPECT_TRUE(run.profile().freeFromAds());
    // This looks at the pack popup after the purchase but before the second in which it closes.
    // The node should not be used once that time has passed.
    EXPECT_FALSE(shown(popup, "No Ads Info"));
    EXPECT_EQ(run.count("click_inapp popup action1 p1_b"), 1);
    EXPECT_EQ(run.count("buy_inapp popup action1 p1_b g1 g2"), 1);
    EXPECT_TRUE(run.profile().actions.has("action1")) << "only promotion 2 ends on purchase";
    run.seconds(1);
    EXPECT_EQ(run.closed, 1);
    // With the pack popup closed, the top popup is the message about the purchase. The pointer is
    // checked first because the lines below search inside it.
    engine::Node* info = ui::Popups::top();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(textAt(info, "Ribbon/Text"), "PURCHASE COMPLETE");
    EXPECT_EQ(textAt(info, "Message"), "BONUS ROLLS ADDED TO YOUR ACCOUNT: 70");
}

TEST(PromoList, AVipBonusIsGrantedWithThePackAndAnnouncedApart) {
    PromoRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Blue,
                 R"([{"id": "p1_vip", "good": "bonus_roll", "tab": "powerups_promo1",
                      "amount": 12, "old_amount": 6, "price": "0.99"}])");
    int before = run.profile().CountPowerUp("bonus_roll");
    engine::Node* popup = run.open(kPromo1);
    auto* script = popup->get<shop::Promo1PopupScript>();
    shop::BuyItemInfo info;
    // The two rolls are part of the pack's amount and not an extra on top of it. The balance grows
    // by 12, while the message splits this into 12 - 2 = 10 in its text and "+2" in the bonus
    // line. The chips line stays hidden because no chips bonus is set.
    info.brBonus = 2;
    // Grant is called directly so that the test can hand in a bonus of its own; a tap would go
    // through the buy step instead.
    script->Grant(core::Config::Instance()->getShopItem("p1_vip"), info, {});
    EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), before + 12);
    run.seconds(1);
    engine::Node* told = ui::Popups::top();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(textAt(told, "Message"), "BONUS ROLLS ADDED TO YOUR ACCOUNT: 10");
    EXPECT_TRUE(shown(told, "BR"));
    EXPECT_EQ(textAt(told, "BR/Text"), "+2");
    EXPECT_FALSE(shown(told, "Chips"));
}

// --- Promotion 2

TEST(Promo2, ShowsThePackWithTheOldPriceCentredAfterFor) {
    for (const char* scene : {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE}) {
        SCOPED_TRACE(scene);
        PromoRun run(scene);
        // No record is filed, so the popup falls back to action2_bonus_rolls_1 with its 25 rolls.
        // The timer then reads zero, but the pack is still shown with its prices and its button.
        engine::Node* popup = run.open(kPromo2);
        EXPECT_EQ(textAt(popup, "Ribbon/Text"), "H O T   D E A L");
        EXPECT_EQ(textAt(popup, "Items Name"), "BONUS ROLLS");
        EXPECT_EQ(textAt(popup, "Amount"), rolls(25)) << "the default pack without a record";
        EXPECT_EQ(textAt(popup, "For Text"), "FOR");
        EXPECT_EQ(textAt(popup, "Old Price"), "$1.99");
        EXPECT_EQ(textAt(popup, "New Price"), "$0.99");
        EXPECT_EQ(textAt(popup, "Buy Button/Text"), "BUY");
        EXPECT_EQ(textAt(popup, "Timer"), "0:00:00");
        auto* forText = popup->find("For Text")->get<engine::Text>();
        auto* oldPrice = popup->find("Old Price")->get<engine::Text>();
        float x0 = forText->node().rect().anchoredPosition().x;
        float x1 = oldPrice->node().rect().anchoredPosition().x;
        // The word and the old price are centred as one group with a gap of 10. With widths of 40
        // and 50 the group is 100 wide: the word starts at -50, the price at -50 + 10 + 40 = 0,
        // and it ends at 50, the mirror of the start. The widths come from the texts, so other
        // languages shift both.
        EXPECT_FLOAT_EQ(x1, x0 + 10 + forText->preferredWidth());
        EXPECT_FLOAT_EQ(x1 + oldPrice->preferredWidth(), -x0) << "centred";
        engine::Node* line = popup->find("Line");
        // The line reaches 5 units beyond the price on either side. With a price 50 wide starting
        // at 0 it begins at -5 and is 60 wide.
        EXPECT_FLOAT_EQ(line->rect().anchoredPosition().x, x1 - 5);
        EXPECT_FLOAT_EQ(line->rect().sizeDelta().x, oldPrice->preferredWidth() + 10);
        EXPECT_EQ(run.count("show_inapp popup action2"), 1);
    }
}

TEST(Promo2, BuyGrantsTheRollsAndEndsTheOfferWhenItEndsOnPurchase) {
    for (bool ends : {true, false}) {
        SCOPED_TRACE(ends ? "ends on purchase" : "runs on");
        PromoRun run;
        // The offer is the same in both rounds except for the flag, so the difference in the
        // record afterwards can only come from it. The rolls, the log line and the message must
        // not depend on it.
        run.offer("action2", std::chrono::seconds(59 * 60), ends, "action2_bonus_rolls_1");
        int before = run.profile().CountPowerUp("bonus_roll");
        engine::Node* popup = run.open(kPromo2);
        EXPECT_EQ(textAt(popup, "Timer"), "59m 00s");
        run.tap(*popup->find("Buy Button"));
        EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), before + 25);
        // The record is gone right after the tap when the flag is set, without waiting for the
        // popup to close.
        EXPECT_EQ(run.profile().actions.has("action2"), !ends);
        EXPECT_EQ(run.count("buy_inapp popup action2 action2_bonus_rolls_1 g1 g2"), 1);
        run.seconds(1);
        EXPECT_EQ(run.closed, 1);
        ASSERT_NE(ui::Popups::top(), nullptr);
        EXPECT_EQ(textAt(ui::Popups::top(), "Message"), "BONUS ROLLS ADDED TO YOUR ACCOUNT: 25");
    }
}

TEST(Promo2, AChipsPackOrNoPackSellsNothing) {
    {
        // The two halves have their own blocks so that the first run is torn down before the
        // second starts; the configuration they fill is reached through one shared instance.
        PromoRun run;
        run.offer("action2", std::chrono::hours(3), true, "action2_chips");
        std::int64_t chips = run.profile().chips;
        engine::Node* popup = run.open(kPromo2);
        run.tap(*popup->find("Buy Button"));
        // The purchase still counts as one: the ads end and the popup closes. Only the goods and
        // the message are missing.
        EXPECT_EQ(run.profile().chips, chips) << "promotion 2 grants bonus rolls only";
        EXPECT_TRUE(run.profile().freeFromAds());
        run.seconds(1);
        EXPECT_EQ(run.closed, 1);
        EXPECT_EQ(ui::Popups::top(), nullptr) << "no message";
    }
    {
        PromoRun run;
        // An id that the shop does not have is not replaced by the default pack. That fallback is
        // for a missing record, while here the record names something that cannot be sold.
        run.offer("action2", std::chrono::hours(3), true, "gone_item");
        engine::Node* popup = run.open(kPromo2);
        EXPECT_FALSE(shown(popup, "Buy Button"));
        EXPECT_FALSE(shown(popup, "New Price"));
        // The button is hidden, so the handler is called directly. It has to return before the
        // click is reported, which the count of zero shows.
        popup->get<shop::Promo2PopupScript>()->OnBuyClick();
        EXPECT_EQ(run.count("click_inapp"), 0);
        run.tap(*popup->find("Close Button"));
        run.seconds(1);
        EXPECT_EQ(run.closed, 1) << "LATER still closes it";
    }
}

// --- The starter pack

TEST(StarterPack, ShowsTheBundleAndBuyingGrantsItAndEndsTheOffer) {
    PromoRun run;
    // Thirty hours are more than a day, which is why the timer below stands at 23:59:59.
    run.offer("starter_pack", std::chrono::hours(30), true);
    // Inside this test the name hides the helper function rolls, so the texts below are written
    // out in full.
    int rolls = run.profile().CountPowerUp("bonus_roll");
    std::int64_t chips = run.profile().chips;
    engine::Node* popup = run.open(kStarter);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(run.count("show_inapp popup action2"), 1);
    EXPECT_EQ(textAt(popup, "Ribbon/Text"), "H O T   D E A L");
    EXPECT_EQ(textAt(popup, "Timer"), "23:59:59");
    EXPECT_EQ(textAt(popup, "Br Text"), "BONUS ROLLS");
    EXPECT_EQ(textAt(popup, "Br Text/Amount"), "20");
    EXPECT_EQ(textAt(popup, "Ch Text"), "CHIPS");
    EXPECT_EQ(textAt(popup, "Ch Text/Amount"), "5000");
    EXPECT_EQ(textAt(popup, "Price"), "$1.99");
    EXPECT_EQ(textAt(popup, "Close Button/Text"), "LATER");

    run.tap(*popup->find("Buy Button"));
    EXPECT_EQ(run.profile().CountPowerUp("bonus_roll"), rolls + 20);
    EXPECT_EQ(run.profile().chips, chips + 5000);
    EXPECT_FALSE(run.profile().actions.has("starter_pack"));
    // The word appears twice because the offer and the item have the same id: the first is the
    // offer, the second the item.
    EXPECT_EQ(run.count("click_inapp popup starter_pack starter_pack"), 1);
    EXPECT_EQ(run.count("buy_inapp popup starter_pack starter_pack g1 g2"), 1);
    run.seconds(1);
    EXPECT_EQ(run.closed, 1);
    engine::Node* info = ui::Popups::top();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(textAt(info, "Message"), "ADDED TO YOUR ACCOUNT: BONUS ROLLS 20, CHIPS 5000");
    EXPECT_FALSE(shown(info, "Chips")) << "no bonus lines";
    // The message is closed before the template is opened again, so the second popup does not come
    // up over it.
    run.tap(*info->find("Close Button"));
    run.seconds(1);

    engine::Node* again = run.open(kStarter);
    // The purchase removed the record, and for the starter pack that means an empty timer rather
    // than 0:00:00, as in the table of countdowns.
    EXPECT_EQ(textAt(again, "Timer"), "") << "the record is gone";
}

TEST(StarterPack, WithoutTheItemThereIsNothingToBuy) {
    // An empty shop list takes the item away while the template still loads, so this checks the
    // popup's own handling of a missing item.
    PromoRun run(core::Main::TABLET_SCENE, core::ReskinVersion::Blue, "[]");
    engine::Node* popup = run.open(kStarter);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup, "Buy Button"));
    EXPECT_FALSE(shown(popup, "Price"));
    // As the button is hidden, the handler is called directly; without an item it must not report
    // a click.
    popup->get<shop::StarterPackPopup>()->OnBuyClick();
    EXPECT_EQ(run.count("click_inapp"), 0);
    run.tap(*popup->find("Close Button"));
    run.seconds(1);
    EXPECT_EQ(run.closed, 1);
}

// --- The VIP offer

TEST(VipOffer, ShowsAMonthOfBonusesAndShopLeadsToTheShop) {
    for (const char* scene : {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE}) {
        SCOPED_TRACE(scene);
        bool phone = std::string(scene) == core::Main::MOBILE_SCENE;
        PromoRun run(scene);
        int shopOpened = 0;
        ui::PopupParams params;
        params["item"] = core::Config::Instance()->getShopItem("vip_silver");
        // The lambda is turned into a CloseCallback before it is stored, so the parameter holds
        // that type and not the unnamed type of the lambda.
        params["onShopButton"] = ui::Popups::CloseCallback([&] { ++shopOpened; });
        engine::Node* popup = run.open(kVip, params);
        ASSERT_NE(popup, nullptr);
        // The figures are the daily ones times 30: 3 rolls a day make 90, and 500 chips a day make
        // 15000. The 25 percent come from purchases_bonus and are not multiplied.
        EXPECT_EQ(textAt(popup, "Br Icon/Bonus 2 Text/Bonus 2 Amount"), "90");
        EXPECT_EQ(textAt(popup, "Bonus 3"), "15000");
        EXPECT_EQ(textAt(popup, "Bonus 3/Right"), "CHIPS");
        EXPECT_EQ(textAt(popup, "Bonus 5"), "+25% ON EVERY PURCHASE");
        EXPECT_EQ(textAt(popup, "Shop Button/Text"), "SHOP");
        EXPECT_EQ(spriteAt(popup, "Logo Bkg/Logo"), "trophy");
        // The frame "circle" exists, "circle_mobile" does not: phones keep the template's.
        EXPECT_EQ(spriteAt(popup, "Avatar Frame"), phone ? "ring" : "circle");
        run.tap(*popup->find("Shop Button"));
        // The callback has run by the end of the tap; the popup itself needs the following second
        // to close.
        EXPECT_EQ(shopOpened, 1);
        run.seconds(1);
        EXPECT_EQ(run.closed, 1);
    }
}

TEST(VipOffer, WithoutItemOrCallbackItOnlyCloses) {
    PromoRun run;
    // Without parameters there is neither an item to take figures from nor a callback to run. The
    // bonus line is hidden, the title stays, and the shop button must still close the popup.
    engine::Node* popup = run.open(kVip);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup, "Bonus 3"));
    EXPECT_EQ(textAt(popup, "Title"), "BECOME A VIP");
    run.tap(*popup->find("Shop Button"));
    run.seconds(1);
    EXPECT_EQ(run.closed, 1);
}

// --- Editions

TEST(PromoEditions, GreenRecoloursAndQuillmoorSwapsItsLook) {
    {
        PromoRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Green);
        // No offer is filed in these runs: the list and its looks do not depend on a running
        // promotion, only the countdown does.
        engine::Node* popup = run.open(kPromo1);
        EXPECT_EQ(colorAt(popup, "Title"), core::Config::PopupTitleColor);
        EXPECT_EQ(colorAt(popup, "Time Left"), core::Config::PromoTimerColor);
        EXPECT_EQ(colorAt(popup, "No Ads Info"), core::Config::PromoTimerColor);
        EXPECT_EQ(colorAt(popup, "Description"), core::Config::LevelupPopupTextColor);
        EXPECT_EQ(colorAt(popup, "Close Button/Text"), core::Config::CommonTextColor);
        // The first cell is used because it has a marker, so the marker's colour can be checked in
        // the same place.
        engine::Node* cell = popup->find("Items")->child(0);
        EXPECT_EQ(colorAt(cell, "Title"), core::Config::LightYellowColor);
        EXPECT_EQ(colorAt(cell, "Count"), core::Config::YellowColor);
        EXPECT_EQ(colorAt(cell, "Prev Count"), core::Config::BrightGreenColor);
        EXPECT_EQ(colorAt(cell, "Marker"), core::Config::YellowColor);
        EXPECT_EQ(textAt(cell, "Title"), "BONUS\nROLLS");
    }
    {
        PromoRun run(core::Main::TABLET_SCENE, core::ReskinVersion::Quillmoor);
        engine::Node* popup = run.open(kPromo1);
        EXPECT_FALSE(shown(popup, "Rays"));
        EXPECT_FALSE(shown(popup, "Blue Background"));
        EXPECT_TRUE(shown(popup, "QM Background"));
        EXPECT_TRUE(shown(popup, "Close Button/QM Image"));
        engine::Node* cell = popup->find("Items")->child(0);
        EXPECT_EQ(textAt(cell, "Title"), "bonus rolls") << "one line, no capitals";
        // The item's icon is "die", but this edition looks for pictures of its own. As there are
        // none for it, the general pack picture takes their place instead of the blue edition's
        // die_4.
        EXPECT_EQ(spriteAt(cell, "Icon"), "qm_br_pack") << "no qm_die pictures";
        EXPECT_EQ(popup->find("Close Button/Text")->get<engine::Text>()->fontSize(), 30 + 5);
    }
    {
        PromoRun run(core::Main::MOBILE_SCENE, core::ReskinVersion::Quillmoor);
        engine::Node* popup = run.open(kPromo2);
        EXPECT_FALSE(shown(popup, "Image"));
        EXPECT_TRUE(shown(popup, "QM Image"));
        EXPECT_TRUE(shown(popup, "Ribbon/QM Ribbon"));
        EXPECT_TRUE(shown(popup, "Close Button/Text/Line"));
        EXPECT_EQ(colorAt(popup, "Close Button/Text"), core::Config::RedColor);
        EXPECT_EQ(popup->find("Ribbon/Text")->get<engine::Text>()->fontSize(), 44 + 15);
    }
}

// The shop of the shipped configuration, as far as these popups read it.
constexpr const char* kShippedItems = R"([
  {"id": "promo1_bonus_rolls_1", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 20,
   "price": "0.99", "icon": "shop_br_1", "old_amount": 10},
  {"id": "promo1_bonus_rolls_2", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 70,
   "price": "2.99", "icon": "shop_br_2", "old_amount": 35},
  {"id": "promo1_bonus_rolls_3", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 160,
   "price": "5.99", "icon": "shop_br_3", "old_amount": 80},
  {"id": "promo1_bonus_rolls_4", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 360,
   "price": "11.99", "icon": "shop_br_4", "old_amount": 180},
  {"id": "promo1_bonus_rolls_5", "good": "bonus_roll", "tab": "powerups_promo1", "amount": 1000,
   "price": "29.99", "icon": "shop_br_5", "old_amount": 500},
  {"id": "promo3_bonus_rolls_1", "good": "bonus_roll", "tab": "powerups_promo3", "amount": 35,
   "price": "1.49", "icon": "shop_br_2", "old_price": "2.99"},
  {"id": "promo3_bonus_rolls_2", "good": "bonus_roll", "tab": "powerups_promo3", "amount": 180,
   "price": "5.99", "icon": "shop_br_4", "old_price": "11.99"},
  {"id": "promo3_bonus_rolls_3", "good": "bonus_roll", "tab": "powerups_promo3", "amount": 500,
   "price": "14.99", "icon": "shop_br_5", "old_price": "29.99"},
  {"id": "action2_bonus_rolls_1", "good": "bonus_roll", "tab": "action2", "amount": 25,
   "price": "0.99", "old_price": "1.99"},
  {"id": "vip_silver", "good": "subscription", "tab": "vip", "price": "4.99",
   "icon": "vip_silver_logo", "name": "shop_vip_silver01", "purchases_bonus": 25, "daily_br": 3,
   "daily_ch": 1000, "shop_avatar_frame": "vip_silver_frame"},
  {"id": "starter_pack", "good": "starter_pack", "tab": "starter", "price": "1.99",
   "bonus_rolls": 50, "chips": 25000}
])";

// Every popup opens on both devices in the three editions; with $VANTOR_SHOTS set each is
// photographed, also in German and Russian, for looking at.
TEST(PromoShots, EveryPopupOpensOnEveryDeviceAndEdition) {
    // The name goes into the picture's file name, so it has to differ between looks of the same
    // edition, as "blue" and "blue_de" do; otherwise one picture would take the other's name.
    struct Look {
        core::ReskinVersion edition;
        const char* name;
        const char* language;
    };
    const Look looks[] = {{core::ReskinVersion::Blue, "blue", "en"},
                          {core::ReskinVersion::Green, "green", "en"},
                          {core::ReskinVersion::Quillmoor, "quillmoor", "en"},
                          {core::ReskinVersion::Blue, "blue_de", "de"},
                          {core::ReskinVersion::Quillmoor, "quillmoor_ru", "ru"}};
    const char* popups[] = {kPromo1, kPromo2, kPromo3, kStarter, kVip};
    // The long languages only matter to the eye.
    bool photographed = std::getenv("VANTOR_SHOTS") != nullptr;
    for (const char* scene : {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE})
        for (const Look& look : looks) {
            if (!photographed && std::string(look.language) != "en") continue;
            std::string device =
                std::string(scene) == core::Main::MOBILE_SCENE ? "phone" : "tablet";
            PromoRun run(scene, look.edition, kShippedItems);
            // The language is switched before the first popup opens, so that the popups pick up
            // their texts in it.
            core::Localization::Instance()->currentLang = look.language;
            core::Localization::Instance()->load(look.language);
            // All four records get the same 5:42:17, so the timers show hours, minutes and seconds
            // with distinct digits. They do not end on purchase, and nothing is bought here.
            for (const char* key : {"action1", "action2", "action3", "starter_pack"})
                run.offer(key, std::chrono::seconds(5 * 3600 + 42 * 60 + 17), false,
                          std::string("action2_bonus_rolls_1"));
            for (const char* templ : popups) {
                SCOPED_TRACE(device + " " + look.name + " " + templ);
                // The same parameters go to each template, which keeps the loop free of cases; the
                // VIP popup takes its figures from the item.
                ui::PopupParams params;
                params["item"] = core::Config::Instance()->getShopItem("vip_silver");
                engine::Node* popup = run.open(templ, params);
                ASSERT_NE(popup, nullptr);
                EXPECT_TRUE(popup->activeInHierarchy());
                // The path is cut down to the bare name: "templates/shop/promo1_popup.xml" becomes
                // "promo1_popup.xml", then loses its last four characters, and the phone in blue
                // gives "phone_blue_promo1_popup.png".
                std::string file = std::string(templ).substr(std::string("templates/shop/").size());
                run.shot(device + "_" + look.name + "_" + file.substr(0, file.size() - 4) + ".png");
                // The popup is removed directly instead of being closed, and two frames are run
                // afterwards so that the next template does not open beside it.
                U::DestroyObject(popup);
                run.frames(2);
            }
        }
}

}  // namespace
