#pragma once

// The house as the home grows. `HomeLevelController` shows the building part of the home's
// level (the last part for a level past them): on enable without animation, and after its own
// `Upgrade` by shrinking the other parts one after another, playing its effect and growing the
// new part. `House` is the house as a target for characters: it hands out its points in turn,
// or its own position when it has none.

#include <cstddef>
#include <tuple>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "world/custom_vfx_type.h"

namespace Game {

class HomeLevelController final : public Engine::Behaviour {
public:
    static constexpr float kShrinkSeconds = 0.15f;
    static constexpr float kGrowSeconds = 0.5f;

    // One level up, stored in the save and shown with animation; nothing at the last part.
    void Upgrade();
    [[nodiscard]] bool CanBeUpgraded() const;
    // Back to the first part, stored in the save and shown at once.
    void ResetUpgrage();

    int UpgradeLevel() const { return _upgradeLevel; }

    const std::vector<Engine::Ref<Engine::SceneObject>>& Parts() const {
        return _upgradePartsObjects;
    }

    // Scene configuration: a part per home level, in level order, and the upgrade's effect.
    void SetParts(std::vector<Engine::Ref<Engine::SceneObject>> parts, CustomVfxType vfx) {
        _upgradePartsObjects = std::move(parts);
        _vfxOnUpgrade = vfx;
    }

    template <class Self = HomeLevelController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_upgradePartsObjects", &Self::_upgradePartsObjects),
                          Field("_vfxOnUpgrade", &Self::_vfxOnUpgrade)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowLevel(bool animated);
    void StoreLevel() const;

    std::vector<Engine::Ref<Engine::SceneObject>> _upgradePartsObjects;
    CustomVfxType _vfxOnUpgrade = CustomVfxType::None;
    int _upgradeLevel = 0;
};

class House final : public Loomwork::Singleton<House> {
public:
    // The next target point's position, then the one after it, round again after the last.
    [[nodiscard]] Engine::Vector3 GetTargetPoint(const Engine::Vector3& source);

    void SetTargetPoints(std::vector<Engine::Ref<Engine::SceneObject>> points) {
        _targetPoints = std::move(points);
        _targetPointIndex = 0;
    }

    template <class Self = House>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_targetPoints", &Self::_targetPoints)};
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _targetPoints;
    std::size_t _targetPointIndex = 0;
};

RUNTIME_TYPE_NAME(HomeLevelController, "Game.HomeLevelController");
RUNTIME_TYPE_NAME(House, "Game.House");

// The conversions of the fields compile once, in home_level_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeLevelController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeLevelController);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(House);
ENGINE_COMPONENT_TYPE_ELSEWHERE(House);

}  // namespace Game
