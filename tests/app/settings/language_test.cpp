// The language chosen in the settings popup is the client's language from the next start on:
// the popup says so, the texts of the running client stay as they are, and after a restart the
// match screen speaks the new language.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/localization.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "support/harness.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

std::string textOf(Harness& h, const std::string& path) {
    return h.get(path).value("text", std::string());
}

std::string currentLanguage() {
    core::Localization* loc = core::Localization::Instance();
    return loc == nullptr ? std::string() : loc->currentLang;
}

TEST(SettingsLanguage, AChosenLanguageAppliesAtTheNextStart) {
    const std::filesystem::path dir = testing_support::makeTempDir("vantor-language");
    HarnessOptions options;
    options.tablet = true;  // the phone reaches its settings from the lobby
    options.locale = "en_GB";
    options.dataDir = dir;
    const std::string newGame = "Menu Section/New Game Button/Text";
    std::string englishLabel;
    {
        Harness h(options);
        testing_support::finishTutorial(h);
        if (HasFatalFailure()) return;
        ASSERT_EQ(currentLanguage(), "en");
        englishLabel = textOf(h, newGame);
        ASSERT_FALSE(englishLabel.empty());

        ASSERT_EQ(h.tap("Settings Button"), "");
        h.wait(1.0);
        ASSERT_NE(ui::Popups::top(), nullptr);
        const std::string button = "Settings Panel/Language/Button";
        const std::string english = textOf(h, button + "/Text");
        // Round the languages to German.
        for (int i = 0; i < 8 && textOf(h, button + "/Text") != "Deutsch"; ++i) {
            ASSERT_EQ(h.tap(button), "");
            h.wait(0.3);
        }
        ASSERT_EQ(textOf(h, button + "/Text"), "Deutsch") << "from " << english;
        // Nothing of the running client changes its language.
        EXPECT_EQ(currentLanguage(), "en");
        EXPECT_EQ(textOf(h, newGame), englishLabel);
        engine::Node* close = ui::Popups::top()->find("Close Button");
        ASSERT_NE(close, nullptr);
        if (const char* shots = std::getenv("VANTOR_SHOTS"))
            h.shot(std::string(shots) + "/settings.png");
        ASSERT_EQ(h.tap(close->path()), "");
        h.wait(1.0);
        // The notice that the language comes with the next start.
        EXPECT_NE(ui::Popups::top(), nullptr);
    }
    Harness again(options);
    for (int i = 0; i < 100 && !(match::GameField::getInstance() != nullptr &&
                                 match::GameField::getInstance()->game != nullptr);
         ++i)
        again.wait(0.2);
    again.wait(1.0);
    EXPECT_EQ(currentLanguage(), "de");
    EXPECT_EQ(textOf(again, newGame), "NEUES SPIEL");
    std::filesystem::remove_all(dir);
}

}  // namespace
