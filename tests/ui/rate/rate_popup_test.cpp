// The rate popup as an opener adds it: stars tapped by the player, Rate enabled by the first
// star, the rating reported once, "later" closing without a rating, the title's spacing by
// language and the template's texts fitting in every edition, device and language.

#include "ui/rate_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/localization.h"
#include "core/main.h"
#include "core/utils_format.h"
#include "engine/button.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "ui/popups.h"
#include "ui/popups/popups_fixture.h"

namespace {

using popups_test::PopupsRun;
using popups_test::RunOptions;
using ui::Popups;

constexpr const char* kRatePopup = "templates/ui/rate_popup.xml";

// A run with the rate popup open, its ratings and closes counted.
struct RateRun : PopupsRun {
    // Both lambdas capture this, so the run has to outlive the popup's callbacks and must not be
    // copied or moved while the popup is open.
    explicit RateRun(RunOptions options = {}, bool withCallback = true) : PopupsRun(options) {
        auto parameters = std::make_shared<ui::PopupParams>();
        // Without a callback the key is still there but holds an empty std::any. That differs from
        // leaving the key out, as the title and fitting tests below do.
        if (withCallback)
            (*parameters)["rateCallback"] = ui::RatePopupScript::OnRateDelegate(
                [this](int stars) { ratings.push_back(stars); });
        else
            (*parameters)["rateCallback"] = std::any();
        Popups::Add(templ(kRatePopup), parameters, [this] { ++closes; });
        popup = Popups::top();
        frames(1);
    }
    // Taps at the centre of the node's rectangle instead of calling the button or toggle, so the
    // tap takes the player's input path and a disabled button can be tried too.
    void tap(const std::string& path) {
        engine::Node& target = at(path, popup);
        run().tapAt(target.canvasRect().center());
    }
    // Stars are numbered from 1 in the template. A star without a Toggle reads as off.
    bool starOn(int n) {
        auto* toggle = at("Stars/Star " + std::to_string(n), popup).get<engine::Toggle>();
        return toggle != nullptr && toggle->isOn();
    }
    // Element 0 stands for Star 1, so a rating of 2 reads as {true, true, false, false, false}.
    std::vector<bool> stars() {
        std::vector<bool> on;
        for (int n = 1; n <= 5; ++n) on.push_back(starOn(n));
        return on;
    }
    bool rateEnabled() {
        auto* button = at("Rate Button", popup).get<engine::Button>();
        return button != nullptr && button->isInteractable();
    }
    std::string text(const char* path) {
        auto* t = at(path, popup).get<engine::Text>();
        return t ? t->text() : "<none>";
    }

    // Borrowed from Popups. The tests stop reading through it once they have waited for the popup
    // to close.
    engine::Node* popup = nullptr;
    // One entry per callback call, so a rating reported twice shows up as a second element.
    std::vector<int> ratings;
    int closes = 0;
};

TEST(RatePopupTest, TappedStarsDecideTheRatingReportedOnce) {
    RateRun r;
    ASSERT_NE(r.popup, nullptr);
    EXPECT_EQ(r.stars(), std::vector<bool>(5, false));
    EXPECT_FALSE(r.rateEnabled());

    // Rate does nothing before a star has been tapped.
    r.tap("Rate Button");
    // Half a second is also what the tests below allow for closing, so a close started by the
    // disabled button would show in the count of popups.
    r.seconds(0.5);
    EXPECT_TRUE(r.ratings.empty());
    EXPECT_EQ(Popups::shownCount(), 1u);

    // A tap on star n turns on 1 to n and turns off the rest: 4 lights four stars, and the
    // following tap on 2 puts out stars 3 and 4.
    r.tap("Stars/Star 4");
    EXPECT_EQ(r.stars(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(r.rateEnabled());
    r.tap("Stars/Star 2");
    EXPECT_EQ(r.stars(), (std::vector<bool>{true, true, false, false, false}));
    // Tapping the highest star that is on keeps it on.
    r.tap("Stars/Star 2");
    EXPECT_EQ(r.stars(), (std::vector<bool>{true, true, false, false, false}));
    r.tap("Stars/Star 5");
    r.tap("Stars/Star 1");
    EXPECT_EQ(r.stars(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(r.rateEnabled());

    // The last star tapped decides. After 4, 2, 2, 5, 1 and 2 the callback gets the single value
    // 2.
    r.tap("Stars/Star 2");
    r.tap("Rate Button");
    EXPECT_EQ(r.ratings, std::vector<int>{2});
    // The stars are cleared in the same step as the report, so this is read before the wait, while
    // the popup's nodes can still be reached.
    EXPECT_EQ(r.stars(), std::vector<bool>(5, false));
    r.seconds(0.5);
    EXPECT_EQ(Popups::shownCount(), 0u);
    EXPECT_EQ(r.closes, 1);
    // Checked again after the close, because closing must not report a second time.
    EXPECT_EQ(r.ratings, std::vector<int>{2});
}

TEST(RatePopupTest, LaterAndTheBackKeyCloseWithoutARating) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "later");
        RateRun r;
        r.seconds(1.2);  // the back key's quiet second at the start of the run
        // A star is chosen first, so the empty list of ratings below shows that closing drops a
        // choice already made.
        r.tap("Stars/Star 3");
        if (byBackKey) {
            // The back key arrives as an injected input event and needs a frame to be handled,
            // hence the frames(1) after it.
            r.run().backend().inject({engine::InputEvent::Type::Back, {}, {}, {}, {}});
            r.frames(1);
        } else {
            EXPECT_EQ(r.text("Close Button/Text"), core::Loc::str("later", true));
            r.tap("Close Button");
        }
        r.seconds(0.5);
        EXPECT_EQ(Popups::shownCount(), 0u);
        EXPECT_TRUE(r.ratings.empty());
        EXPECT_EQ(r.closes, 1);
    }
}

// Nothing records the rating here, so the test checks that the popup still closes, and closes
// once, when there is no delegate to call.
TEST(RatePopupTest, ANoneCallbackStillRatesAndCloses) {
    RateRun r(RunOptions{}, false);
    r.tap("Stars/Star 5");
    r.tap("Rate Button");
    r.seconds(0.5);
    EXPECT_EQ(Popups::shownCount(), 0u);
    EXPECT_EQ(r.closes, 1);
}

TEST(RatePopupTest, TheTitleIsSpacedOutExceptInFrench) {
    struct Case {
        const char* language;
        bool spaced;
    };
    for (const Case& c : {Case{"en", true}, Case{"fr", false}, Case{"de", true}}) {
        SCOPED_TRACE(c.language);
        PopupsRun base;
        auto* loc = core::Localization::Instance();
        // The language is in place before Add, since the texts are compared straight after it
        // without running a frame.
        loc->load(c.language);
        loc->currentLang = c.language;
        Popups::Add(base.templ(kRatePopup), std::make_shared<ui::PopupParams>());
        engine::Node* popup = Popups::top();
        ASSERT_NE(popup, nullptr);
        std::string title = core::Loc::str("ratePopup_title", true);
        auto* shown = base.at("Ribbon/Text", popup).get<engine::Text>();
        ASSERT_NE(shown, nullptr);
        // The expected title goes through the same ThinOut call, so this checks which languages
        // get the spacing, not what the spacing looks like.
        EXPECT_EQ(shown->text(), c.spaced ? core::QX::Utils::ThinOut(title, " ") : title);
        EXPECT_EQ(base.at("Message", popup).get<engine::Text>()->text(),
                  core::Loc::str("ratePopup_message", true));
        EXPECT_EQ(base.at("Rate Button/Text", popup).get<engine::Text>()->text(),
                  core::Loc::str("ratePopup_okButton", true));
    }
}

// Three editions, two scenes and five languages make 30 combinations, each with a fresh run.
TEST(RatePopupTest, EveryTextFitsInEachEditionDeviceAndLanguage) {
    const core::ReskinVersion editions[] = {core::ReskinVersion::Blue, core::ReskinVersion::Green,
                                            core::ReskinVersion::Quillmoor};
    const char* scenes[] = {core::Main::MOBILE_SCENE, core::Main::TABLET_SCENE};
    const char* languages[] = {"en", "fr", "de", "chsm", "ru"};
    for (core::ReskinVersion edition : editions)
        for (const char* scene : scenes)
            for (const char* language : languages) {
                SCOPED_TRACE(std::string(scene) + " " + language + " edition " +
                             std::to_string(static_cast<int>(edition)));
                PopupsRun r(RunOptions{edition, scene});
                auto* loc = core::Localization::Instance();
                loc->load(language);
                loc->currentLang = language;
                Popups::Add(r.templ(kRatePopup), std::make_shared<ui::PopupParams>());
                engine::Node* popup = Popups::top();
                ASSERT_NE(popup, nullptr);
                // The popup gets time to finish opening before its texts are measured.
                r.seconds(0.6);
                std::vector<engine::Text*> texts;
                popup->collect(texts);
                // The count keeps the loop below from passing on an empty list. The tests above
                // read four texts by path: the ribbon, the message and the two button labels.
                EXPECT_EQ(texts.size(), 4u);
                for (engine::Text* t : texts) {
                    EXPECT_FALSE(t->text().empty()) << t->node().path();
                    EXPECT_TRUE(t->fits()) << t->node().path() << ": " << t->text();
                }
            }
}

}  // namespace
