// The classic panel and screen in the three editions and three languages, signed out, with
// friends and without: every text on screen fits its box and has its glyphs. With VANTOR_SHOTS
// set, each state is also written out as a picture to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_fixture.h"

namespace classic_test {
namespace {

engine::Json longFriends() {
    engine::Json list = engine::Json::array();
    list.push(friendJson(41, "Maximilian", "Oberhauser", 57, 123456789, 0));
    list.push(friendJson(42, "Святослава", "Преображенская", 3, 900, 1));
    list.push(friendJson(0, "Zoe", "Adams", 0, 0, 2, "fb-zoe", "tok-zoe"));
    return list;
}

const char* editionName(ReskinVersion e) {
    return e == ReskinVersion::Blue ? "blue" : e == ReskinVersion::Green ? "green" : "qm";
}

TEST(ClassicLooks, EveryTextFitsInEveryEditionAndLanguage) {
    for (bool tablet : {false, true})
        for (ReskinVersion edition :
             {ReskinVersion::Blue, ReskinVersion::Green, ReskinVersion::Quillmoor})
            for (const char* locale : {"en", "de", "ru"})
                for (int state = 0; state < 3; ++state) {
                    const std::string name = std::string(tablet ? "tablet" : "phone") + "_" +
                                             editionName(edition) + "_" + locale + "_" +
                                             (state == 0   ? "sign_in"
                                              : state == 1 ? "friends"
                                                           : "no_friends");
                    SCOPED_TRACE(name);
                    ClassicRun r({.tablet = tablet, .edition = edition, .locale = locale});
                    r.social().loggedIn = state != 0;
                    if (state == 1) r.social().friends = longFriends();
                    if (tablet)
                        r.showScreen();
                    else
                        r.makePanel();
                    r.frames(2);
                    EXPECT_EQ(r.unfitTexts(), std::vector<std::string>{});
                    r.shotIfAsked(name + ".png");
                }
}

}  // namespace
}  // namespace classic_test
