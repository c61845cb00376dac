/*
 * Lets a placed construction be hit for its resource and uninstalls it once it is used up. Locked
 * decides whether a hit counts, DropContents turns a number of units into a pickup, and
 * OnCollected clears the save and reports the construction's id to the production services.
 * ForceDropDropContents takes a shortcut to the same DropContents, without any hits.
 */
#include "production/construction_resource_emitter.h"

#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "production/resource_pickups.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings_fwd.h"

namespace Game {

const SettingsRecords::ResourceEmitterSettings&
ConstructionResourceEmitter::ResourceEmitterSettings() const {
    // Built on the first call and shared by all pieces, so the returned reference stays valid. The
    // type is None here because the real one differs per piece and comes from EmittedResourceType.
    static const SettingsRecords::ResourceEmitterSettings settings =
        SettingsRecords::ResourceEmitterSettings::Create(ResourceType::None, 10, 45, true);
    return settings;
}

// A piece without a construction counts as not fixed, so the mode alone decides.
bool ConstructionResourceEmitter::Locked() const {
    return (_construction && _construction->IsFixed())
           || !ProductionServices::Current().IsDeconstructionMode();
}

// The health itself is left as it was. With no part health the count is 0, which avoids the
// division, but the effect and the drop are still requested.
void ConstructionResourceEmitter::ForceDropDropContents(const Engine::Vector3& position) {
    // Rounded to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
    const int count =
        PartHealth() > 0 ? static_cast<int>(std::nearbyint(Health() / PartHealth())) : 0;
    PlayVfx(DestroyVfx(), position);
    DropContents(position, count, Placement());
}

BaseResourceEmitter::Drops
ConstructionResourceEmitter::DropContents(const Engine::Vector3& position, int count,
                                          const std::string& placement) {
    Drops drops;
    // One pickup carries the whole count. If none is created the list stays empty, so it holds no
    // null entries.
    if (Engine::Ref<IResource> pickup = ResourcePickups::Current().CreateDrop(
            _type, position, count, _behaviourType, placement)) {
        drops.push_back(pickup);
    }
    return drops;
}

void ConstructionResourceEmitter::OnCollected() {
    // Without a current save area there is no kept health to remove, and the uninstall still goes
    // ahead.
    if (std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>()) {
        save->RemoveEmitterHealth(StaticObjectId());
    }
    if (_construction) {
        ProductionServices::Current().UninstallConstruction(_construction->ConstructionId());
    }
}

RUNTIME_RECORD_CONVERSIONS(ConstructionResourceEmitter)

void RegisterConstructionResourceEmitterComponentTypes() {
    Engine::ComponentTypes::Register<ConstructionResourceEmitter>();
}

}  // namespace Game
