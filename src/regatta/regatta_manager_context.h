#pragma once

// The race manager's answers to the missions: the account id its cache keeps and the mission
// the player holds; none while no manager runs the race.

#include <memory>
#include <optional>
#include <string>

#include "regatta/regatta_context.h"

namespace Game::Regatta {

class RegattaManagerContext final : public RegattaContext {
public:
    std::optional<std::string> AccountId() override;
    std::shared_ptr<RegattaMission> ActiveMission() override;
};

}  // namespace Game::Regatta
