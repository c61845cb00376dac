#pragma once

// A special mine as a settlement house sees it, for the island's zone services: its id, lock,
// resource and worker kind are the mine's, it is active while its object is, and the house that
// runs it is written into the worker control handlers on the mine, so that the player can choose
// the house's worker from the mine.

#include <memory>
#include <string>

#include "level/zones/island_zone_services.h"
#include "platform/engine/ref.h"
#include "production/special_resource_mine.h"

namespace Game {

class SettlementSpecialMine final : public ISpecialResourceMine {
public:
    explicit SettlementSpecialMine(Engine::Ref<SpecialResourceMine> mine)
        : _mine(std::move(mine)) {}

    const Engine::Ref<SpecialResourceMine>& Mine() const { return _mine; }

    std::string Id() const override;
    bool IsUnlocked() const override;
    bool IsActive() const override;
    ResourceType MinedResourceType() const override;
    AIResourceCollectorType CollectorType() const override;
    void SetHouse(SettlementWorkersHandler* house) override;

private:
    Engine::Ref<SpecialResourceMine> _mine;
};

}  // namespace Game
