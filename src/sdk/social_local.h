#pragma once
// The local stand-in for the social network's SDK. It signs the player in as one fixed local
// user after a plain sign-in sheet, keeps the sign-in in the run's preferences (so that a later
// run is still signed in, as a real SDK would be), knows a few friends whose pictures are the
// local game server's avatars (three of them play there, as "local-" and their server user id),
// and shows a plain invitation sheet for app requests. The sheets are drawn by the sheet
// presenter that the app sets (the UI comes after this library); without one every sheet answers
// as if the player had cancelled it.
//
// Graph paths answered: "/me" and "/me/friends" (any query). Anything else, or any path while
// signed out, answers {"error": {...}}. Needs a current run for the preferences.

#include <string>
#include <vector>

#include "sdk/social.h"

namespace sdk {

// One sheet to show: its texts; the presenter calls `answer` once with the player's choice.
struct SocialSheet {
    std::string kind;  // "login" or "invite"
    std::string title;
    std::string message;
};
using SocialSheetPresenter =
    std::function<void(const SocialSheet& sheet, std::function<void(bool accepted)> answer)>;

struct LocalSocialFriend {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string picture;  // address, or empty for none
};

class LocalSocialSdk : public SocialSdk {
public:
    static constexpr const char* kLoggedInKey = "localSocial.loggedIn";
    static constexpr const char* kUserIdKey = "localSocial.userId";

    // `serverBaseUrl` is where the friends' pictures live ("<base>/avatars/aN.png").
    explicit LocalSocialSdk(std::string serverBaseUrl, SocialSheetPresenter presenter = {});

    bool isInitialized() const override { return initialized_; }
    void init(std::function<void()> done) override;
    void activateApp() override { ++activations_; }
    bool isLoggedIn() const override;
    void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void logOut() override;
    void graphRequest(const std::string& path, const std::map<std::string, std::string>& fields,
                      std::function<void(const std::string& body)> done) override;
    void appRequest(const SocialAppRequest& request,
                    std::function<void(const SocialAppRequestResult&)> done) override;
    std::string graphHost() const override { return "https://graph.social.local"; }

    void setPresenter(SocialSheetPresenter presenter) { presenter_ = std::move(presenter); }
    // The friends the stand-in lists; a few by default.
    std::vector<LocalSocialFriend>& friends() { return friends_; }
    int activations() const { return activations_; }
    // The local user's id: made once per device and kept, so that two devices on one server
    // are two people.
    static std::string userId();

private:
    void present(const SocialSheet& sheet, std::function<void(bool)> answer) const;
    static void setLoggedIn(bool on);
    std::string meBody(const std::map<std::string, std::string>& fields) const;
    std::string friendsBody() const;

    SocialSheetPresenter presenter_;
    std::vector<LocalSocialFriend> friends_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace sdk
