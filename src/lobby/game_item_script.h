#pragma once
// GameItemScript: one row of every games list (the match screen's strip, the tablet lobby list and
// the phone lobby list). It draws one GameData row: the rival's or the mode's name, a status line
// coloured by what the player has to do, the rival's picture or a mode picture, the rival's VIP
// frame, a tournament countdown, and a wobble of the status while the game's result is unread;
// a start-new suggestion shows its call to action instead.
//
// The item lives on the row's object and finds its widgets below it: "Avatar image" (or
// "Avatar/Avatar Image"), "Player name", "Game status", "Start new game" and "Vip Frame". It keeps
// its own copy of the row; the owning list hands it newer rows through updateFields. The rival's
// picture is asked of ImageManager once per avatar address and is shown only while the row still
// shows that address. The wobble is a tween owned by the item and ends with it. Main thread only.

#include <memory>
#include <string>

#include "core/game_data.h"
#include "engine/component.h"
#include "engine/tween_handle.h"
#include "lobby/game_item_look.h"

namespace engine {
class Attributes;
class Image;
class Node;
class Text;
class Texture;
}  // namespace engine

namespace lobby {

class GameItemScript : public engine::Component {
public:
    // The sprite names of the mode pictures (set by the template).
    struct Pictures {
        std::string tournamentAvatar = "trophy";
        std::string singleAvatar = "target";
        std::string randomOpponentAvatar = "avatar_default";
        std::string startTournamentAvatar = "trophy";
        std::string startStandardAvatar = "icon_plus_box";
        std::string startChipsAvatar = "chip";
        std::string startSingleAvatar = "target";
    };

    // The picture size asked of ImageManager.
    static constexpr int AVATAR_SIZE = 150;

    // Finds the widgets, sets the edition's colours and look, then draws `row`.
    void Init(bool isNewGameScreen, const core::GameData& row);
    // Redraws everything from `data`; nothing without a row.
    void updateGameData();
    // Copies a newer row of the same game into `data` and redraws.
    void updateFields(const core::GameData& row);
    // Refreshes a shown tournament row's countdown.
    void updateTournamentTimer();
    // Sets the status text; with needAlignStatus it follows the name text.
    void setGameStatusText(const std::string& text);
    // Starts the wobble of an unread result (unless it runs).
    void setAsUnread();
    // Stops the wobble and marks the row's result as seen.
    void setAsRead();
    // Shows or hides the item when `force` or when `v` differs from isVisible; a shown item is
    // put under `parent` when one is given.
    void setVisible(bool v, engine::Node* parent, bool force);
    // The lobby order of the two items' rows.
    static int Compare(const GameItemScript& a, const GameItemScript& b);

    // Reads the mode pictures from the template's attributes.
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    const char* typeName() const override { return "GameItemScript"; }

    std::shared_ptr<core::GameData> data;
    Pictures pictures;
    bool isAvatarLoaded = false;
    bool needAlignStatus = false;
    bool needDelete = false;
    bool isVisible = true;
    bool isNew = true;
    float y = 0;
    const GameItemColors& colors() const { return colors_; }
    bool wobbling() const { return wobble_.isActive(); }

private:
    void applyEditionLook();
    void applyLook(const GameItemLook& look);
    void chooseAvatar(ItemPicture picture);
    void showFixedPicture(const std::string& sprite);
    void requestRival(const std::string& url);
    void onRivalPicture(const std::string& url, const std::shared_ptr<engine::Texture>& picture);
    void updateVipFrame();

    bool _isNewGameScreen = false;
    std::string _lastAvatarUrl;
    std::string _requestedUrl;  // the rival's address asked for and not yet answered
    std::string _templateSprite;
    ItemPicture _shownPicture = ItemPicture::Keep;
    GameItemColors colors_ = GameItemColors::forEdition(core::ReskinVersion::Blue);
    engine::Handle<engine::Image> avatar_;
    engine::Handle<engine::Text> name_;
    engine::Handle<engine::Text> status_;
    engine::Handle<engine::Text> start_;
    engine::Sequence wobble_;
};

}  // namespace lobby
