/*
 * Turns a storage's fill into the height of a level object. Storage notices run through
 * UpdateLevel to ShowLevel, which is where the height is written; the pour-out routine writes
 * through it too, once a frame. The two tank kinds differ in the object they scale and in when
 * they call Follow and StopFollowing. Both call UpdateLevel right after Follow, because Follow
 * itself does not set the height.
 */
#include "mechanics/construction/liquid_tank.h"

#include <algorithm>

#include "mechanics/construction/construction_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

// Not clamped: 5 held of a limit of 20 gives 0.25, and 15 of 10 gives 1.5, which ShowLevel cuts to
// 1. A missing storage counts as a limit of 0, so it reads as empty and nothing is divided by
// zero.
float LiquidTankBase::Level() const {
    const Engine::Ref<ResourceStorage>& storage = GetResourceStorage();
    const int limit = storage ? storage->GetResourceLimit() : 0;
    return limit == 0
               ? 0.0f
               : static_cast<float>(storage->GetResourcesTotal()) / static_cast<float>(limit);
}

float LiquidTankBase::ShownLevel() const {
    const Engine::Transform* level = LevelObject();
    return level ? level->LocalScale().y : 0.0f;
}

void LiquidTankBase::ShowLevel(float level) {
    if (Engine::Transform* object = LevelObject()) {
        object->SetLocalScale({1, std::clamp(level, 0.0f, 1.0f), 1});
    }
}

void LiquidTankBase::UpdateLevel() {
    ShowLevel(Level());
}

void LiquidTankBase::Follow(bool limitToo) {
    // Old subscriptions go first, so a repeated call does not double the notices and an early
    // return leaves the tank following nothing.
    StopFollowing();
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!save || !GetResourceStorage()) {
        return;
    }
    // The id is read once here: a storage set later is not followed until Follow runs again.
    const std::string id = GetResourceStorage()->Id();
    _subscriptions = save->SubscribeResourceUpdates(id, this, &LiquidTankBase::OnResourceUpdated);
    if (limitToo) {
        for (Runtime::ScopedSubscription& each :
             save->SubscribeResourceLimitUpdates(id, this, &LiquidTankBase::OnLimitUpdated)) {
            _subscriptions.push_back(std::move(each));
        }
    }
}

void LiquidTankBase::StopFollowing() {
    _subscriptions.clear();
}

void LiquidTankBase::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    UpdateLevel();
}

void LiquidTankBase::OnLimitUpdated(int) {
    UpdateLevel();
}

void LiquidTankBase::OnBeginInteraction(PlayerLiquidStorages& liquidStorages) {
    for (const Engine::Ref<ResourceStorage>& storage : liquidStorages.ResourceStorages()) {
        if (storage) {
            BeginInteraction(*storage);
        }
    }
}

void LiquidTankBase::OnEndInteraction(PlayerLiquidStorages& liquidStorages) {
    const Engine::Ref<ResourceStorage>& own = GetResourceStorage();
    // Strictly more than the limit: 10 of 10 stays, 11 of 10 pours out. A pour-out still running
    // is stopped first, so that two routines do not lower the same level.
    if (own && own->GetResourcesTotal() > own->GetResourceLimit()) {
        StopRoutine(_pourOutRoutine);
        _pourOutRoutine = StartRoutine(PourOut());
    }
    for (const Engine::Ref<ResourceStorage>& storage : liquidStorages.ResourceStorages()) {
        if (storage) {
            EndInteraction(*storage);
        }
    }
}

Engine::Routine LiquidTankBase::PourOut() {
    if (const Engine::Ref<ResourceStorage>& own = GetResourceStorage()) {
        own->ClearStorage();
    }
    float level = ShownLevel();
    while (level > 0) {
        // A step below 0 is clamped by ShowLevel: 0.1 less a frame of 0.25 shows as 0, and the
        // loop ends when the routine resumes.
        level -= Engine::Time::DeltaTime();
        ShowLevel(level);
        co_yield nullptr;
    }
    _pourOutRoutine = {};
}

Engine::Transform* LiquidTank::LevelObject() const {
    return _liquidVisual ? &_liquidVisual->Transform() : nullptr;
}

void LiquidTank::Start() {
    Follow(true);
    UpdateLevel();
}

void LiquidTank::OnDestroy() {
    StopFollowing();
    LiquidTankBase::OnDestroy();
}

Engine::Transform* PlumbingWaterTank::LevelObject() const {
    return _water ? &_water->Transform() : nullptr;
}

void PlumbingWaterTank::OnEnable() {
    LiquidTankBase::OnEnable();
    // Changes made while disabled sent no notice here, so the level is drawn afresh once following
    // resumes.
    Follow(false);
    UpdateLevel();
}

void PlumbingWaterTank::OnDisable() {
    StopFollowing();
    LiquidTankBase::OnDisable();
}

RUNTIME_RECORD_CONVERSIONS(LiquidTank)
RUNTIME_RECORD_CONVERSIONS(PlumbingWaterTank)

void RegisterLiquidTankComponentTypes() {
    Engine::ComponentTypes::Register<LiquidTank>();
    Engine::ComponentTypes::Register<PlumbingWaterTank>();
}

}  // namespace Game
