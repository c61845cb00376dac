#pragma once

// The island action that ends a season for the player in its turn with the island's other
// actions: the finish screen with the clan's final place and name, the season's race points
// taken away (they do not carry over), and that season's end marked as seen: the season it
// presents, which for a season that ended while the game was closed is no longer the last
// active one. The session keeps
// one at a time; it completes at once, the finish screen staying open on its own.

#include <optional>
#include <string>

#include "game/play/game_session_action.h"
#include "platform/runtime/guid.h"

namespace Game::Regatta {

class RegattaEndAction final : public GameSessionAction {
public:
    static constexpr const char* CurrencyResetPlacement = "regatta_currency_reset";

    RegattaEndAction(std::optional<std::string> clanName, int rank, Runtime::Guid seasonId);
    void Execute() override;

private:
    std::optional<std::string> _clanName;
    int _rank;
    Runtime::Guid _seasonId;
};

}  // namespace Game::Regatta
