/*
 * Turns a tap on a games-list row into a single hand-off or an invitation. The row's id is tested
 * first, then its state, then the player's id, so a row with an id opens its game whatever its
 * state says. Invitations are reported to the current hub, if there is one, by player id or by
 * social id and token.
 */
#include "lobby/list_row_tap.h"

#include <optional>
#include <string>

#include "core/game_data.h"
#include "core/localization.h"
#include "core/platform.h"
#include "core/platform_social.h"
#include "engine/log.h"
#include "ui/hub.h"
#include "ui/popups.h"

namespace lobby {

using core::GameData;

void OnListRowTap(const GameData& row, const NewGameDelegates& handoffs) {
    if (row.id > 0) {
        handoffs.loadGame(row.id);
        return;
    }
    if (row.state == GameData::STATE_START_NEW_SUGGESTION) {
        // Player id 0 stands for a random opponent.
        handoffs.matchGame(0);
        return;
    }
    if (row.state != GameData::STATE_INVITE_SUGGESTION || row.type != GameData::GAME_TYPE_STANDARD)
        return;
    if (row.playerId > 0) {
        // Copied first, because the row is a reference and matchGame runs the owner's code; the
        // row is not read after it.
        const int playerId = row.playerId;
        handoffs.matchGame(playerId);
        if (ui::Hub* hub = ui::Hub::current()) hub->invitationSent(playerId, {}, {});
        return;
    }
    InviteSuggestedFriend(row);
}

void InviteSuggestedFriend(const GameData& row) {
    core::SocialPlatform* social = core::Platform::Social();
    if (social == nullptr) {
        engine::logWarning("InviteSuggestedFriend: no social network to invite through");
        return;
    }
    social->InviteFriend(
        row.playerSocialId, row.playerToken,
        [socialId = row.playerSocialId, token = row.playerToken](const std::string& answer) {
            const bool sent = answer == "ok";
            if (!sent && answer != "error") return;
            // The same stem serves both texts: "ok" gives "info_invitationSent_title" and
            // "info_invitationSent_message".
            const std::string key = sent ? "info_invitationSent" : "info_invitationError";
            ui::Popups::showInfoPopup(core::Loc::str(key + "_title", true),
                                      core::Loc::str(key + "_message", true), std::nullopt,
                                      std::nullopt);
            if (!sent) return;
            if (ui::Hub* hub = ui::Hub::current()) hub->invitationSent(0, socialId, token);
        });
}

}  // namespace lobby
