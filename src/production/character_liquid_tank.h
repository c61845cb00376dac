#pragma once

// The liquid level on the hero's tank model: blend shape 0 of the level mesh shows total / limit
// x 100 of the player's liquid storage that changed last (0 for a storage without a limit).

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class CharacterLiquidTank : public Engine::Behaviour {
public:
    // The weight a storage holding `total` of `limit` shows.
    static float FillWeight(int total, int limit);

    void SetLiquidLevel(Engine::Ref<Engine::SkinnedMeshRenderer> level) {
        _liquidLevel = std::move(level);
    }

    template <class Self = CharacterLiquidTank>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_liquidLevel", &Self::_liquidLevel)};
    }

protected:
    // Listens from creation to destruction.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStorageChanged(ResourceType type, int count, int previous, const std::string& placement);

    Engine::Ref<Engine::SkinnedMeshRenderer> _liquidLevel;
    // The liquid storages listened to.
    std::vector<Runtime::ScopedSubscription> _storagesChanged;
};

RUNTIME_TYPE_NAME(CharacterLiquidTank, "Game.CharacterLiquidTank");

// The conversions of CharacterLiquidTank's fields compile once, in character_liquid_tank.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CharacterLiquidTank);

}  // namespace Game
