#pragma once

// A tool lying on the ground: a pickup keyed by the upgrade it unlocks. Taking it unlocks its
// own upgrade, then the additional ones in order, and stops its glow; on arrival the stars
// effect plays at the collector.

#include <tuple>
#include <vector>

#include "extensions/components/vfx.h"
#include "level/objects/base_resource.h"
#include "level/objects/pickup_factory.h"
#include "settings/upgrade_type.h"

namespace Game {

class ToolResource : public BaseResource<UpgradeType> {
public:
    static constexpr const char* kPlacement = "unlock_inventory_tool";

    // A pickup of `upgradeType` from the factory, kept until collected; none without a template.
    static Engine::Ref<ToolResource> Create(UpgradeType upgradeType,
                                            const Engine::Vector3& position);

    void SetAdditionalUpgrades(std::vector<UpgradeType> upgrades) {
        _additionalUpgrades = std::move(upgrades);
    }

    void SetGlow(Engine::Ref<Loomwork::Vfx> glow) { _vfxGlow = std::move(glow); }

    void Collect(ResourceCollector& collector) override;

    template <class Self = ToolResource>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseResource, Self>(),
                              std::tuple{Field("_vfxGlow", &Self::_vfxGlow),
                                         Field("_additionalUpgrades", &Self::_additionalUpgrades)});
    }

protected:
    void OnCollected(Engine::Transform& target) override;

private:
    Engine::Ref<Loomwork::Vfx> _vfxGlow;
    std::vector<UpgradeType> _additionalUpgrades;
};

class ToolResourceFactory final
    : public PickupFactory<ToolResourceFactory, ToolResource, UpgradeType> {};

RUNTIME_TYPE_NAME(ToolResource, "Game.ToolResource");
RUNTIME_TYPE_NAME(ToolResourceFactory, "Game.ToolResourceFactory");

// The conversions of these components' fields compile once, in tool_resource.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ToolResource);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ToolResourceFactory);

}  // namespace Game
