#pragma once
// The profile card: a full-screen card of the signed-in player or of the rival of the current
// game, with the name, picture, VIP frame, level and experience, chips, the top menu's counters
// (the player's card only), the main and further game statistics and the player's transfer code.
//
// Show makes the card from its template in the popup layer and slides it in from the right while
// the screen it covers slides out to the left; the close button or the back key slide both back,
// call the caller's callback at once and destroy the card when the slide ends. The card asks the
// server nothing: the caller hands over every value, the statistics as the server's JSON node
// (anything missing in it reads as 0). It is not a queued popup: OnClose is never raised.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/json.h"
#include "engine/object.h"
#include "ui/ipopup.h"

namespace engine {
class Image;
class Node;
class Template;
class Texture;
}  // namespace engine

namespace ui {

class ProfileScreen : public engine::Component, public IPopup {
public:
    using ProfileCloseDelegate = std::function<void()>;

    // A name longer than this on a phone shows the first name alone.
    static constexpr std::size_t kPhoneNameLength = 16;
    static constexpr int kAvatarSize = 180;
    // The slide, in seconds, and what the rows lose on short phone screens.
    static constexpr float kPhoneSlideSecs = 0.5f;
    static constexpr float kTabletSlideSecs = 0.7f;
    static constexpr float kOptimizedRowsHeight = 186;
    // The blank between the level and the experience, as a fraction of the level's font size.
    static constexpr float kExpGap = 0.25f;
    // The room the phone's counters keep at the menu's right end, as on the match screen.
    static constexpr float kCounterMargin = 20;

    // Makes the card under "Canvas/Popups Layer" (named "Profile") and slides it over `toHide`.
    // Returns the card, or nullptr when the template makes nothing or there is no popup layer.
    static engine::Node* Show(const engine::Template& profileTemplate, engine::Node* toHide,
                              const std::string& firstName, const std::string& lastName,
                              const std::string& avatarUrl, int level, int exp, std::int64_t chips,
                              bool isPlayer, const engine::Json& stats,
                              const std::optional<std::string>& vipId,
                              ProfileCloseDelegate callback);

    // Rewrites the top menu's counters from the profile; they are aligned on the next frame.
    void UpdateTopCounters();
    // Opens the shop on the bonus-roll tab over the card.
    void OnShopClick();
    // Puts a downloaded picture into the avatar, whatever its address.
    void OnAvatarLoaded(const std::string& url, const std::shared_ptr<engine::Texture>& texture);

    void awake() override;
    void update(float dt) override;
    const char* typeName() const override { return "ProfileScreen"; }

private:
    // The path below the card of a path below the content root ("/Avatar And Name/..."), and
    // the object there, or nullptr.
    static std::string contentPath(const std::string& path);
    engine::Node* content(const std::string& path) const;
    void localize();
    void optimizeLayout();
    void reskin();
    void fill(const std::string& fullName, const std::string& avatarUrl, int level, int exp,
              std::int64_t chips, bool isPlayer, const engine::Json& stats,
              const std::optional<std::string>& vipId);
    void fillLevel(int level, int exp);
    void fillStats(const engine::Json& stats);
    void fillRedeemCode(bool isPlayer);
    void showVipFrame(const std::optional<std::string>& vipId);
    void alignTopCounters();

    engine::Handle<engine::Image> _avatar;
    engine::Handle<engine::Node> _redeemPanel;
    bool _needAlignCounter = false;
};

}  // namespace ui
