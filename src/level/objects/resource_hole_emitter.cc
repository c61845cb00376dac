/*
 * Turns each broken part of a dig hole into an interstitial request, a higher saved hole count,
 * feedbacks and a drop from the services, then tells the listeners of one event shared by all
 * holes. The developer's Drop calls the same DropContents directly, while the treasure statistic
 * sits in the separate hook for a hole used up by the hero.
 */
#include "level/objects/resource_hole_emitter.h"

#include <memory>

#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Held by pointer so that the reset can replace the event, which cannot be assigned.
std::unique_ptr<Runtime::Event<const ResourceHoleEmitter&, const BaseResourceEmitter::Drops&>>&
DugEvent() {
    // Made on the first call, so a subscriber running during static initialization still finds it.
    static auto event = std::make_unique<
        Runtime::Event<const ResourceHoleEmitter&, const BaseResourceEmitter::Drops&>>();
    return event;
}

// The old event goes with its subscriptions, so a reference obtained from Dug() must not be kept
// across a reset.
RUNTIME_PROCESS_RESET(Game, [] {
    DugEvent() = std::make_unique<
        Runtime::Event<const ResourceHoleEmitter&, const BaseResourceEmitter::Drops&>>();
});

}  // namespace

Runtime::Event<const ResourceHoleEmitter&, const BaseResourceEmitter::Drops&>&
ResourceHoleEmitter::Dug() {
    return *DugEvent();
}

const GameSettings::ResourceEmitterSettings& ResourceHoleEmitter::ResourceEmitterSettings() const {
    // Kept from then on: a respawn time changed later in the settings does not reach a hole that
    // has already asked.
    if (!_resourceEmitterSettings) {
        _resourceEmitterSettings = GameSettings::ResourceEmitterSettings::Create(
            ResourceType::None, GameSettings::Get().HoleRespawnTime(), 180, true);
    }
    return *_resourceEmitterSettings;
}

void ResourceHoleEmitter::Drop() {
    for (int i = 0; i < kTestDropCount; ++i) {
        (void)DropContents(Transform().Position(), 1, kDefaultPlacement);
    }
}

BaseResourceEmitter::Drops ResourceHoleEmitter::DropContents(const Engine::Vector3& position,
                                                             int /*count*/,
                                                             const std::string& placement) {
    WorldObjectServices& services = WorldObjectServices::Current();
    services.ShowInterstitial(kInterstitialPlacement);
    // Without a missions save the hole is not counted, but the drop still goes on. SafePlus holds
    // the count at the integer limit instead of overflowing.
    if (std::shared_ptr<MissionsArea> save = CurrentSaveArea<MissionsArea>()) {
        save->SetCollectedHoleCount(Runtime::SafePlus(save->CollectedHoleCount(), 1));
    }
    PlayFeedbacks(nullptr);
    Drops drops = services.DropHoleContents(position, placement);
    // Raised once the contents exist, so listeners see the same drops that the caller gets back.
    Dug().Raise(*this, drops);
    return drops;
}

void ResourceHoleEmitter::OnEmitterExhaustedByPlayer() {
    BaseResourceEmitter::OnEmitterExhaustedByPlayer();
    // Counts one per hole used up, whereas the saved hole count rises with every part.
    WorldObjectServices::Current().OnStatisticUpdated(kTreasureDugStatistic, 1);
}

RUNTIME_RECORD_CONVERSIONS(ResourceHoleEmitter)

void RegisterResourceHoleEmitterComponentTypes() {
    Engine::ComponentTypes::Register<ResourceHoleEmitter>();
}

}  // namespace Game
