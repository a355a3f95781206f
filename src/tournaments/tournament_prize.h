#pragma once
// TournamentPrizeScript: the prize screen of a tournament panel, shown when a finished
// tournament's result waits to be claimed. It shows the final place and score, the bonus rolls
// won (with the bonus of a token set the result completes), the token prize and the bar of the
// current token set, and the Get button, which the panel binds to its claim. Main thread only.

#include <string>

#include "engine/json.h"
#include "tournaments/tournament_sub_panel.h"

namespace engine {
class ContentRegistry;
}

namespace tournaments {

class TournamentPrizeScript : public TournamentSubPanel {
public:
    static constexpr int kTokensPerSet = 5;

    // The id under which the result came (a legacy id or a current one); set before UpdateResult.
    void setType(const std::string& type) { _type = type; }
    const std::string& type() const { return _type; }

    // Fills the screen from a "tournamentResult". The token bar counts the tokens stored now
    // for `type`, so a set that an earlier result completed is not counted again.
    void UpdateResult(const engine::Json& result);

    bool getEnabled() const;
    void setGetEnabled(bool enabled);

    // The bonus rolls of the set this result completes (0 when it completes none).
    int tokenBonusRolls() const { return _tokenBonusRolls; }

    static void registerContent(engine::ContentRegistry& registry);
    void awake() override;
    const char* typeName() const override { return "TournamentPrizeScript"; }

private:
    void Reskin();
    void UpdateTokens();

    std::string _type;
    int _tokenBonusRolls = 0;
};

}  // namespace tournaments
