// The tour of every screen and popup, on every device, edition and language, and on the screen
// shapes at the edges of what the layout meets. Each case lists every problem it saw; with
// VANTOR_SHOTS set, a picture of every stop goes into <VANTOR_SHOTS>/tour/<case>/.

#include "support/tour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "support/client_steps.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

struct Case {
    bool tablet;
    app::EditionId edition;
    std::string locale;
    engine::Vec2 size{};  // pixels; zero: the device's usual size
    std::string shape;    // a name for a size of its own

    std::string name() const {
        std::string n = std::string(tablet ? "Tablet" : "Phone") + app::editionName(edition) + "_" +
                        locale.substr(0, locale.find('_'));
        if (!shape.empty()) n += "_" + shape;
        n[std::string(tablet ? "Tablet" : "Phone").size()] =
            static_cast<char>(std::toupper(n[std::string(tablet ? "Tablet" : "Phone").size()]));
        return n;
    }
};

std::vector<Case> cases() {
    std::vector<Case> all;
    const char* locales[] = {"en_US", "ru_RU", "de_DE", "fr_FR",
                             "es_ES", "pt_BR", "nl_NL", "zh_CN"};
    for (bool tablet : {false, true})
        for (app::EditionId e :
             {app::EditionId::Blue, app::EditionId::Green, app::EditionId::Quillmoor})
            for (const char* locale : locales) all.push_back({tablet, e, locale, {}, ""});
    // The shapes at the edges: a short phone, a tall one with a notch, 4:3 and 16:10 tablets.
    all.push_back({false, app::EditionId::Blue, "en_US", {1080, 1800}, "short"});
    all.push_back({false, app::EditionId::Blue, "de_DE", {1080, 2400}, "tall"});
    all.push_back({true, app::EditionId::Blue, "en_US", {2048, 1536}, "4x3"});
    all.push_back({true, app::EditionId::Quillmoor, "ru_RU", {1920, 1200}, "16x10"});
    return all;
}

class Tour : public ::testing::TestWithParam<Case> {};

TEST_P(Tour, EveryScreenShowsWholeTextsAndReachableButtons) {
    const Case& c = GetParam();
    HarnessOptions o;
    o.tablet = c.tablet;
    o.edition = c.edition;
    o.locale = c.locale;
    o.size = c.size;
    o.demoGames = true;  // a game on the board at once, without the tutorial's overlay
    Harness h(o);
    ASSERT_TRUE(testing_support::waitFor(h, 30, testing_support::startedUp));
    std::filesystem::path shots;
    if (const char* dir = std::getenv("VANTOR_SHOTS"); dir != nullptr && *dir != 0)
        shots = std::filesystem::path(dir) / "tour" / c.name();
    testing_support::Tour tour(h, shots);
    // VANTOR_TOUR_STOPS=shop,promo looks only at the stops whose names begin so, for a quicker
    // run while a screen is being mended; the others are still opened and closed.
    if (const char* only = std::getenv("VANTOR_TOUR_STOPS"); only != nullptr && *only != 0) {
        std::vector<std::string> prefixes;
        std::string list = only;
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t end = std::min(list.find(',', start), list.size());
            if (end > start) prefixes.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        tour.lookOnlyAt(prefixes);
    }
    const auto problems = tour.run(testing_support::tourStops(c.tablet));
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << all;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Tour, ::testing::ValuesIn(cases()),
                         [](const auto& param) { return param.param.name(); });

}  // namespace
