#pragma once

// What a race mission asks of the race around it: the player's account id as the race cache
// keeps it and the mission the player holds. The race manager answers; the base knows no account
// and no held mission.

#include <memory>
#include <optional>
#include <string>

namespace Game::Regatta {

class RegattaMission;

class RegattaContext {
public:
    virtual ~RegattaContext() = default;

    static RegattaContext& Current();
    static void SetCurrent(std::shared_ptr<RegattaContext> context);

    virtual std::optional<std::string> AccountId() { return std::nullopt; }

    virtual std::shared_ptr<RegattaMission> ActiveMission() { return nullptr; }
};

}  // namespace Game::Regatta
