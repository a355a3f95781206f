// The generic popups and alerts as the popup manager opens them: info, confirm, waiting, the
// loading overlay and the alerts of the topmost layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "core/main.h"
#include "engine/image.h"
#include "engine/json.h"
#include "engine/text.h"
#include "popups_fixture.h"
#include "ui/confirm_popup.h"
#include "ui/popups.h"
#include "ui/waiting_popup.h"

namespace {

using popups_test::PopupsRun;
using popups_test::RunOptions;
using ui::Popups;

// Opens popups through the manager's calls, presses buttons in the resulting nodes and checks what
// is shown, what has gone and which callbacks ran. Where a dialog is looked up depends on its
// kind: info popups lie in the popups layer, confirm and waiting dialogs directly under the
// canvas, alerts in the topmost layer. Handles are used for nodes that may be destroyed, since a
// handle turns false when its node is gone. The text helper returns a placeholder for a missing
// node or text component, so a wrong path fails a comparison instead of crashing.
std::string textAt(engine::Node* root, const char* path) {
    engine::Node* n = root ? root->find(path) : nullptr;
    auto* t = n ? n->get<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

TEST(InfoPopupTest, RewardLinesShowAloneCentredOrSideBySide) {
    struct Case {
        const char* scene;
        std::optional<std::string> chips, br;
        bool chipsShown, brShown;
        // A position is compared only when its line is shown, so the 115 in the first row goes
        // unchecked.
        float chipsX, brX;
    };
    // The template puts the chips line at 0 and the bonus-roll line at 115 (60 on tablets).
    const Case cases[] = {
        {core::Main::MOBILE_SCENE, "+100", std::nullopt, true, false, 0, 115},
        {core::Main::MOBILE_SCENE, std::nullopt, "+2", false, true, 0, 0},
        {core::Main::MOBILE_SCENE, "+100", "+2", true, true, -115, 115},
        {core::Main::TABLET_SCENE, "+100", "+2", true, true, -60, 60},
        {core::Main::MOBILE_SCENE, std::nullopt, std::nullopt, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.chips.value_or("none") + " " +
                     c.br.value_or("none"));
        // The scene is an option of the run, so each row needs a run of its own; this also keeps
        // the popup left open by one row away from the next.
        PopupsRun r(RunOptions{core::ReskinVersion::Blue, c.scene});
        Popups::showInfoPopup("Title", "Well done", c.chips, c.br);
        engine::Node* popup = Popups::top();
        // Ends the test here, as the lookups below need a real popup.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textAt(popup, "Ribbon/Text"), "Title");
        EXPECT_EQ(textAt(popup, "Message"), "Well done");
        engine::Node& chips = r.at("Chips", popup);
        engine::Node& br = r.at("BR", popup);
        EXPECT_EQ(chips.activeSelf(), c.chipsShown);
        EXPECT_EQ(br.activeSelf(), c.brShown);
        if (c.chipsShown) {
            // Alone, the chips line stays at the template's 0. With both lines it moves to the
            // mirror image of the other one: -115 against 115, or -60 against 60 on tablets.
            EXPECT_EQ(chips.rect().anchoredPosition().x, c.chipsX);
            EXPECT_EQ(textAt(popup, "Chips/Text"), *c.chips);
        }
        if (c.brShown) {
            // Alone, this line has to move from the template's 115 to 0; beside the chips it keeps
            // its place.
            EXPECT_EQ(br.rect().anchoredPosition().x, c.brX);
            EXPECT_EQ(textAt(popup, "BR/Text"), *c.br);
        }
    }
}

TEST(InfoPopupTest, ClosesThroughItsCloseButtonAndSkipsTheQueueWhenAsked) {
    PopupsRun r;
    int closed = 0;
    Popups::showInfoPopup("A", "first", std::nullopt, std::nullopt, [&] { ++closed; });
    // The last argument, true, shows the popup over the open one instead of queueing it, so two
    // are shown at once.
    Popups::showInfoPopup("B", "second", std::nullopt, std::nullopt, {}, true);
    EXPECT_EQ(Popups::shownCount(), 2u);
    EXPECT_EQ(textAt(Popups::top(), "Ribbon/Text"), "B");
    // Without that argument the third popup has to wait behind the open ones.
    Popups::showInfoPopup("C", "third", std::nullopt, std::nullopt);
    EXPECT_EQ(Popups::queuedCount(), 1u);
    // Popups::top() would give B; the oldest popup, A, is the layer's first child.
    engine::Node* first = r.at("Canvas/Popups Layer/Popup Rect").child(0);
    EXPECT_EQ(textAt(first, "Close Button/Text"), "OK");
    r.press("Close Button", first);
    // Closing takes a moment, so the counts are read only after it.
    r.seconds(0.4);
    EXPECT_EQ(closed, 1);
    // Only B is left. C has not moved up, because a popup is still open.
    EXPECT_EQ(Popups::shownCount(), 1u);
}

TEST(ConfirmPopupTest, AnAnswerRemovesItsOwnDialogBeforeTheCallback) {
    PopupsRun r;
    std::vector<std::string> answers;
    // The first callback reads this node when the answer arrives, so the canvas has to outlive the
    // dialogs.
    engine::Node& canvas = r.at("Canvas");
    Popups::ShowConfirmPopup("Delete?", [&](bool yes) {
        answers.push_back(std::string("first ") + (yes ? "yes" : "no") + " left " +
                          std::to_string(canvas.childCount()));
    });
    // The dialog just opened is the canvas's last child. Its handle is taken before the second one
    // opens and becomes last in turn.
    engine::Handle<engine::Node> first = canvas.child(canvas.childCount() - 1);
    Popups::ShowConfirmPopup("Really?", [&](bool yes) {
        answers.push_back(std::string("second ") + (yes ? "yes" : "no"));
    });
    engine::Handle<engine::Node> second = canvas.child(canvas.childCount() - 1);
    EXPECT_EQ(textAt(first.get(), "Text"), "Delete?");
    EXPECT_EQ(first->get<ui::ConfirmPopup>()->Message(), "Delete?");
    EXPECT_EQ(textAt(first.get(), "Yes Button/Text"), "YES");

    // Before the press the canvas has three children: the layers and two dialogs. Were the
    // callback run before the removal, it would record 3 instead of 2.
    r.press("Yes Button", first.get());
    // The layers, and the second dialog: the first is gone when its answer arrives.
    EXPECT_EQ(answers, (std::vector<std::string>{"first yes left 2"}));
    EXPECT_FALSE(first);
    // The answer to one dialog must not take the other with it, and the second press below needs
    // that node.
    ASSERT_TRUE(second);
    r.press("No Button", second.get());
    EXPECT_EQ(answers.back(), "second no");
    EXPECT_FALSE(second);
}

TEST(ConfirmPopupTest, ThroughAddItsInitSetsTheQuestionAndTheActions) {
    PopupsRun r;
    int yes = 0;
    // std::any gives back only the exact type that was stored, so the text is wrapped in
    // std::string and the lambda in ui::SimpleCallback; a bare literal would be stored as a char
    // pointer.
    auto p = std::make_shared<ui::PopupParams>();
    (*p)["text"] = std::string("Leave the game?");
    (*p)["YesCallback"] = ui::SimpleCallback([&] { ++yes; });
    (*p)["NoCallback"] = std::any();  // none: no action
    // Opened this way the dialog counts as a popup of the manager: top() finds it and shownCount()
    // drops to 0 once it has closed.
    Popups::Add(r.templ("templates/ui/confirm_popup.xml"), p);
    engine::Handle<engine::Node> popup = Popups::top();
    EXPECT_EQ(textAt(popup.get(), "Text"), "Leave the game?");
    r.press("Yes Button", popup.get());
    EXPECT_EQ(yes, 1);
    // Unlike a dialog from ShowConfirmPopup, which is gone right after the press, this one is
    // given time to close.
    r.seconds(0.4);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Popups::shownCount(), 0u);
}

TEST(WaitingPopupTest, CancelOnlyTellsTheOpenerWhoHidesIt) {
    PopupsRun r;
    int cancels = 0;
    Popups::ShowWaiting("Looking for a rival", [&] { ++cancels; });
    engine::Handle<engine::Node> popup = r.world().find("Canvas/Waiting Popup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(textAt(popup.get(), "Info Text"), "Looking for a rival");
    EXPECT_EQ(textAt(popup.get(), "Ribbon/Title"), "P L E A S E   W A I T");
    engine::Node& spinner = r.at("Loading Indicator", popup.get());
    r.seconds(0.75);
    // Half a turn in 0.75 seconds is 240 degrees a second, and the minus sign fixes the direction.
    // The tolerance of 5 degrees is worth about 0.02 seconds.
    EXPECT_NEAR(spinner.rect().rotation(), -180, 5);

    r.press("Close Button", popup.get());
    // Gives a delayed removal the chance to show before the dialog is checked to be still there.
    r.frames(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(popup);

    // A second dialog replaces the first; one hide removes what is shown.
    Popups::ShowWaiting(std::nullopt, [] {});
    EXPECT_FALSE(popup);
    // Both dialogs have the same name, so this lookup is meaningful only because the first one is
    // gone.
    engine::Handle<engine::Node> second = r.world().find("Canvas/Waiting Popup");
    EXPECT_EQ(textAt(second.get(), "Info Text"), "CONNECTING TO THE SERVER...");
    Popups::HideWaiting();
    EXPECT_FALSE(second);
    // Hiding with nothing shown must do no harm; there is no result to check beyond getting
    // through the call.
    Popups::HideWaiting();
}

TEST(AlertsTest, EachNetworkAlertLeavesByItsOwnRetry) {
    PopupsRun r;
    std::vector<int> retries;
    Popups::ShowNetworkAlert([&] { retries.push_back(1); });
    Popups::ShowNetworkAlert([&] { retries.push_back(2); });
    engine::Node& layer = r.at("Topmost Layer");
    // Network alerts pile up, where a second waiting dialog replaces the first.
    ASSERT_EQ(layer.childCount(), 2u);
    // Children lie in the order they were opened, so child 0 belongs to retry 1. Both handles are
    // taken now because the indices shift once an alert is removed.
    engine::Handle<engine::Node> first = layer.child(0);
    engine::Handle<engine::Node> second = layer.child(1);
    EXPECT_EQ(textAt(first.get(), "Panel/Retry Button/Text"), "Try Again");

    r.press("Panel/Retry Button", first.get());
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    r.press("Panel/Retry Button", second.get());
    EXPECT_FALSE(second);
    // Each retry ran once, and only for the alert whose button was pressed.
    EXPECT_EQ(retries, (std::vector<int>{1, 2}));
    // Alerts never hold back the queue.
    Popups::ShowNetworkAlert({});
    Popups::showInfoPopup("T", "M", std::nullopt, std::nullopt);
    // The open alert is neither counted as a popup nor able to make this one wait.
    EXPECT_EQ(Popups::shownCount(), 1u);
}

TEST(AlertsTest, TheSignInAlertAnswersOnceOrNotAtAllWhenDisabled) {
    struct Case {
        core::ReskinVersion edition;
        const char* panel;
        const char* hidden;
    };
    // The alert contains both panels and the edition decides which is active, so each row names
    // the one to show and the one to hide.
    for (const Case& c : {Case{core::ReskinVersion::Blue, "Panel", "Panel QM"},
                          Case{core::ReskinVersion::Quillmoor, "Panel QM", "Panel"}}) {
        PopupsRun r(RunOptions{c.edition});
        std::vector<std::string> answers;
        Popups::ShowFacebookAlert([&] { answers.push_back("yes"); },
                                  [&] { answers.push_back("no"); });
        engine::Handle<engine::Node> alert = r.world().find("Topmost Layer/Facebook Alert");
        ASSERT_TRUE(alert);
        EXPECT_TRUE(r.at(c.panel, alert.get()).activeSelf());
        EXPECT_FALSE(r.at(c.hidden, alert.get()).activeSelf());
        // The path starts with the panel, so the button pressed is the one in the visible panel.
        r.press(std::string(c.panel) + "/Yes Button", alert.get());
        EXPECT_FALSE(alert);
        // Exactly one entry: yes ran once and no did not run.
        EXPECT_EQ(answers, (std::vector<std::string>{"yes"}));
    }

    PopupsRun r;
    // The value is the string "true", not a JSON boolean. It has to be parsed before the alert is
    // asked for, and in a new run that has no alert open.
    auto document = engine::Json::parse(R"({"globals": {"noFb": "true"}})");
    ASSERT_TRUE(document);
    ASSERT_TRUE(core::Config::Instance()->Parse(*document, "shop"));
    int no = 0;
    Popups::ShowFacebookAlert([] { ADD_FAILURE() << "yes without an alert"; }, [&] { ++no; });
    // With the alert disabled, the no callback runs before the call returns, so a caller gets its
    // answer without a press or a frame.
    EXPECT_EQ(no, 1);
    EXPECT_EQ(r.at("Topmost Layer").childCount(), 0u);
}

TEST(AlertsTest, TheUpdateAlertStaysAfterUpdate) {
    PopupsRun r(RunOptions{core::ReskinVersion::Green});
    int updates = 0;
    Popups::ShowUpdateAlert([&] { ++updates; });
    engine::Handle<engine::Node> alert = r.world().find("Topmost Layer/Update Alert");
    ASSERT_TRUE(alert);
    // The alert's root image carries the edition's background colour, which is why this run is
    // started in Green.
    EXPECT_EQ(alert->get<engine::Image>()->color(), core::Config::BkgColorGreen);
    EXPECT_EQ(textAt(alert.get(), "Panel/Update Button/Text"), "UPDATE");
    r.press("Panel/Update Button", alert.get());
    // The second press works only if the first left the alert in place, and the count of 2 shows
    // that the callback is not used up.
    r.press("Panel/Update Button", alert.get());
    EXPECT_EQ(updates, 2);
    r.frames(1);
    EXPECT_TRUE(alert);
}

}  // namespace
