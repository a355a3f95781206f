#pragma once
// InfoSectionScript: the info strip of the match screen, shown in place of the dice whenever the
// player cannot roll. It says how the game ended (with stars or skulls and the rematch button),
// that it is the rival's move, that an invitation waits (with accept and decline) or was
// declined, or that a tournament game is over (with the way to the tournaments).
//
// It lives on "Info Section" and finds its parts below it: "Title" (with "Left Star", "Right
// Star", "Left Skull", "Right Skull"), "Invitation Text", "Invitation Name", "Accept",
// "Decline", "Rematch Button" (with "Text"), "Tournament/Text" and "Tournament/Button". The
// accept, decline and rematch buttons switch themselves off when pressed, so that one press
// sends one request; the match screen's controller sets what they do. Main thread only.

#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace core {
class Game;
}
namespace engine {
class Attributes;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace match {

class InfoSectionScript : public engine::Component {
public:
    using OnAcceptInvitationDelegate = std::function<void()>;
    using OnDeclineInvitationDelegate = std::function<void()>;
    using RematchDelegate = std::function<void()>;

    OnAcceptInvitationDelegate OnAcceptInvitation;
    OnDeclineInvitationDelegate OnDeclineInvitation;
    RematchDelegate OnRematch;

    // The result line of a finished game, its stars or skulls and the rematch button.
    void ShowGameResult(const core::Game& game);
    // The end of a tournament game and the way to the tournaments.
    void ShowTournament();
    // An invitation waiting for an answer (state 3) or one that came to nothing.
    void SetInvitation(int state, const std::string& name, bool isOurInvite);
    // false: the rival's-move line; true: the strip emptied but for its title.
    void setIsOurMove(bool isOurMove);
    // The result line of that result with its stars or skulls, without rematch or centring.
    void setResult(int result);
    void HideAll();
    // Places the result line (and the rematch button) in the middle of the strip.
    void CenterResultMessage(const core::Game& game);

    // <InfoSectionScript/>
    static void fromContent(engine::Node& node, engine::Attributes& attributes);

    void start() override;
    const char* typeName() const override { return "InfoSectionScript"; }

private:
    // Finds the parts, localises the buttons and hooks their presses, once: the strip may be
    // filled while still hidden, before its own steps have run.
    void prepare();
    // The title's text, colour, stars and skulls for a result.
    void showResultLine(int result);
    bool rematchCounts(const core::Game& game) const;
    float halfWidth() const;
    static bool phone();

    engine::Handle<engine::Text> _info, _invitationText, _inviterName, _tournamentText;
    engine::Handle<engine::Image> _leftStar, _rightStar, _leftSkull, _rightSkull;
    engine::Handle<engine::Node> _acceptButton, _declineButton, _rematchButton;
    engine::Handle<engine::Button> _tournamentButton;
    bool _prepared = false;
};

}  // namespace match
