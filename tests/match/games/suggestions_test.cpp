// Friend suggestions and taps on the strip's rows: who is suggested, who is left out for a while
// after an invitation or for refusing, and what a tap on each kind of row does.

#include <algorithm>
#include <set>

#include "field_fixture.h"

namespace field_test {
namespace {

using core::GameData;

// The callback writes to locals of this function by reference, so the answer has to arrive before
// GetFriendsSuggestions returns; the answered flag checks that. Collecting into a set drops order
// and repeats, which leaves callers free to compare ids alone.
std::set<int> suggestedIds(match::GameField& field) {
    std::set<int> ids;
    bool answered = false;
    field.GetFriendsSuggestions([&](std::vector<core::Friend> friends) {
        answered = true;
        EXPECT_LE(friends.size(), 3u);
        for (const auto& f : friends) ids.insert(f.id);
    });
    EXPECT_TRUE(answered);
    return ids;
}

// Builds a finished game against the given player, marked as won. The count of games met is what
// matters to the tests here, not who won.
std::shared_ptr<GameData> finished(int id, int playerId) {
    auto r = row(id, GameData::STATE_OVER, 0, false, playerId);
    r->result = GameData::RESULT_WIN;
    return r;
}
std::shared_ptr<GameData> invite(int id, int state, int playerId, bool ours) {
    auto r = row(id, state, 0, false, playerId);
    r->isOurInvitation = ours;
    return r;
}

// Each player id stands for one rule, and the rows are told apart by a running game id. Exactly
// three rivals qualify, which is also the most that suggestedIds accepts in one answer. A fourth
// qualifying rival would push one of the expected ids out of the result.
TEST(FriendSuggestions, RivalsMetOftenAreSuggestedUnlessTheyKeepRefusing) {
    FieldRun f;
    int id = 1;
    auto& list = f.field().gamesList;
    // The ours argument matters only for invitations: a finished game is built without it. By
    // default the invitation is the player's own, so only player 22 gets one from the rival.
    auto add = [&](int playerId, int state, bool ours = true) {
        list.push_back(state == GameData::STATE_OVER ? finished(id++, playerId)
                                                     : invite(id++, state, playerId, ours));
    };
    add(20, GameData::STATE_OVER);  // two games: suggested
    add(20, GameData::STATE_OVER);
    add(21, GameData::STATE_OVER);                                     // one game only
    for (int i = 0; i < 3; ++i) add(kPlayerId, GameData::STATE_OVER);  // the player himself
    add(22, GameData::STATE_OVER);  // a pending invitation from the rival
    add(22, GameData::STATE_INVITATION, false);
    // One finished game and one refusal are enough for player 23, while player 21 with a single
    // finished game and nothing else is left out.
    add(23, GameData::STATE_OVER);  // refused once: still suggested
    add(23, GameData::STATE_INVITATION_REJECTED);
    add(24, GameData::STATE_INVITATION_REJECTED);  // refused twice
    add(24, GameData::STATE_INVITATION_REJECTED);
    add(25, GameData::STATE_INVITATION_EXPIRED);  // let two expire: still suggested
    add(25, GameData::STATE_INVITATION_EXPIRED);
    for (int i = 0; i < 3; ++i) add(26, GameData::STATE_INVITATION_EXPIRED);  // let three expire
    // The counting comes after the last add, so that all the rows above are in the list when it
    // runs.
    f.field().CountGames();

    EXPECT_EQ(suggestedIds(f.field()), (std::set<int>{20, 23, 25}));
}

// Checks both sides of the one-day limit, 24 * 60 * 60 = 86400 seconds: player 30 was invited
// 86399 seconds ago and is left out, player 31 at exactly 86400 is offered again.
TEST(FriendSuggestions, AnInvitationKeepsAFriendOutForADay) {
    FieldRun f;
    auto& friends = f.social().friends;
    friends.push(friendJson(30, "s30"));
    friends.push(friendJson(31, "s31"));
    friends.push(friendJson(0, "", ""));             // known by nothing: never filtered
    friends.push(friendJson(0, "s33", "token-33"));  // invited by token
    friends.push(friendJson(0, "s34", "token-34"));  // invited by social id, long ago
    std::int64_t now = core::QX::Utils::nowSecs();
    // updateInviteTime makes or refreshes the entry, and the lookup then finds it so its time can
    // be moved back. The result is used without a null check, so at least one of the three values
    // must be usable: an entry with none is never found, which is why the empty one below is added
    // directly.
    auto invitedAgo = [&](int playerId, const std::string& socialId, const std::string& token,
                          std::int64_t ago) {
        match::GameField::updateInviteTime(playerId, socialId, token);
        match::GameField::findFriendInInviteTimeListByIds(playerId, socialId, token)
            ->lastInviteTimeSecs = now - ago;
    };
    invitedAgo(30, "", "", 86399);
    invitedAgo(31, "", "", 86400);
    match::GameField::updateInviteTime(0, "", "");  // an entry with nothing to match
    EXPECT_EQ(match::GameField::findFriendInInviteTimeListByIds(0, "", ""), nullptr);
    // The entry holds only the token while the friend has a social id as well, so one shared value
    // is enough for a match.
    invitedAgo(0, "", "token-33", 10);
    // 90000 seconds is past the limit of 86400, so this entry is found but no longer keeps the
    // friend out.
    invitedAgo(0, "s34", "", 90000);

    std::vector<core::Friend> got;
    f.field().GetFriendsSuggestions([&](std::vector<core::Friend> list) { got = list; });
    std::set<std::string> names;
    // Three of the friends have id 0, so the social id is joined to it to tell them apart.
    for (const auto& fr : got) names.insert(std::to_string(fr.id) + ":" + fr.socialId);
    // Four are left; three of them are answered.
    EXPECT_EQ(got.size(), 3u);
    std::set<std::string> allowed{"31:s31", "0:", "0:s34"};
    for (const auto& n : names) EXPECT_TRUE(allowed.count(n)) << n;
    EXPECT_EQ(names.count("30:s30"), 0u);
    EXPECT_EQ(names.count("0:s33"), 0u);
}

TEST(FriendSuggestions, AFriendMatchingBothRulesIsRemovedOnce) {
    FieldRun f;
    // The table is reached through a static call and is not owned by this test, so it is emptied
    // first to make player 41 its only rival.
    match::GameField::GamesCount().clear();
    core::RivalInfo pending(41, "Pending", "");
    pending.invites = 1;
    match::GameField::GamesCount().emplace("41", pending);
    match::GameField::updateInviteTime(41, "", "");

    // Player 41 has both a pending invitation and a fresh invite time. Number 42 stands right
    // behind the first 41, so removing twice at the same index would take 42 out by mistake; the
    // expected rest is 40 and 42.
    std::vector<core::Friend> friends(4);
    friends[0].id = 40;
    friends[1].id = 41;
    friends[2].id = 42;
    friends[3].id = 41;  // the same friend listed again
    // Clears what the set-up logged, so the checks below see only lines written by the removal.
    f.log().clear();
    match::GameField::removeFriendsByRecentInvites(friends);

    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].id, 40);
    EXPECT_EQ(friends[1].id, 42);
    EXPECT_TRUE(f.log().contains("removeFriendsByRecentInvites found 1 RemoveAt 41"));
    EXPECT_FALSE(f.log().contains("found 2"));
}

TEST(FriendSuggestions, TheInvitationTokenStaysOutOfTheLog) {
    FieldRun f;
    match::GameField::updateInviteTime(0, "", "secret-token-value");
    std::vector<core::Friend> friends(1);
    friends[0].token = "secret-token-value";
    friends[0].socialId = "s1";
    match::GameField::removeFriendsByRecentInvites(friends);
    // The friend must really be removed by the token; otherwise the search through the log would
    // pass without the matching ever having happened.
    EXPECT_TRUE(friends.empty());
    for (const auto& line : f.log().lines())
        EXPECT_EQ(line.find("secret-token-value"), std::string::npos) << line;
}

// --- Taps on the strip.

TEST(StripTaps, InvitingAPlayerStartsAGameAndLeavesHimOutOfTheSuggestions) {
    FieldRun f;
    f.social().friends.push(friendJson(30, "s30", "", "Mira"));
    core::Friend mira;
    mira.id = 30;
    mira.firstName = "Mira";
    // The suggestion carries the same id as the social friend above, so the friend could be
    // offered again if the invitation were not noted.
    auto suggestion = std::make_shared<GameData>(GameData::CreateInviteSuggest(mira, -1));
    f.field().gamesList = {row(1, GameData::STATE_RUNNING), suggestion};
    f.open(1);

    // The test keeps its own shared pointer to the row, so the reference passed here stays valid
    // even if the list drops the row during the call.
    f.field().OnGameSelect(*suggestion);
    f.settle();
    auto matches = f.server().of("matchGame");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].param("friendId"), "30");
    EXPECT_NE(match::GameField::findFriendInInviteTimeListByIds(30, "", ""), nullptr);
    // Searches by state and player instead of by pointer, which also catches a new suggestion row
    // made for the same friend.
    for (const auto& r : f.field().gamesList)
        EXPECT_FALSE(r->state == GameData::STATE_INVITE_SUGGESTION && r->playerId == 30);
    EXPECT_TRUE(f.server().of("loadGame").empty());
}

TEST(StripTaps, SocialInvitationAnswers) {
    struct Case {
        const char* answer;
        const char* popupText;  // empty: no popup
        bool noted;
    };
    // Only an answer of ok notes the invitation. An error tells the player but leaves the friend
    // available, and a cancelled one does neither.
    for (const Case& c :
         {Case{"ok", "INVITATION SENT", true}, Case{"error", "INVITATION FAILED", false},
          Case{"cancelled", "", false}}) {
        SCOPED_TRACE(c.answer);
        FieldRun f;
        f.social().inviteAnswer = c.answer;
        core::Friend fr;
        // No player id is set, so the invitation has to go out through the social network with the
        // social id and token, and no matchGame request may follow.
        fr.socialId = "s50";
        fr.token = "tok-50";
        fr.firstName = "Lena";
        auto suggestion = std::make_shared<GameData>(GameData::CreateInviteSuggest(fr, -2));
        f.field().gamesList = {suggestion};

        f.field().OnGameSelect(*suggestion);
        f.seconds(1);
        ASSERT_EQ(f.social().invited.size(), 1u);
        EXPECT_EQ(f.social().invited[0], std::make_pair(std::string("s50"), std::string("tok-50")));
        std::string shown = f.topPopupText();
        // The empty text needs its own branch, because searching for an empty string succeeds in
        // any text and would prove nothing.
        if (*c.popupText)
            EXPECT_NE(shown.find(c.popupText), std::string::npos) << shown;
        else
            EXPECT_EQ(ui::Popups::top(), nullptr);
        // All cases use the same ids, so the error case, which comes after ok, passes only if a
        // new FieldRun starts without the entry noted before.
        EXPECT_EQ(match::GameField::findFriendInInviteTimeListByIds(0, "s50", "tok-50") != nullptr,
                  c.noted);
        EXPECT_TRUE(f.server().of("matchGame").empty());
    }
}

TEST(StripTaps, RowsOfGamesAndStartNewSuggestions) {
    FieldRun f;
    auto openRow = row(1, GameData::STATE_RUNNING);
    auto other = row(2, GameData::STATE_RUNNING);
    auto startNew = std::make_shared<GameData>(GameData::CreateStartNewGame(-1, 0));
    f.field().gamesList = {openRow, other, startNew};
    f.open(1);

    f.field().OnGameSelect(*openRow);  // the open game's own row: nothing
    f.settle();
    // Looks at every request and not just loadGame, so neither opening game 1 nor the tap on its
    // own row may have sent anything.
    EXPECT_TRUE(f.server().sent.empty());

    f.field().OnGameSelect(*other);
    f.settle();
    auto loads = f.server().of("loadGame");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].param("gameId"), "2");

    // For the start-new row only the log line is checked, and it is read at once, with no
    // settling.
    f.field().OnGameSelect(*startNew);
    EXPECT_TRUE(f.log().contains("New Game Click: False"));
}

}  // namespace
}  // namespace field_test
