/*
 * Turns the blows on an emitter into pickups and keeps its golden state. Revived() decides whether
 * the next life is golden and stores that in the material set, which is both the look and the
 * flag. DropContents() and OnEmitterExhaustedByPlayer() read the flag later, so it has to stay
 * unchanged from one revival to the next. Event drops take a separate path, with their own type
 * and amount. Settings are looked up on first use and cached until the type changes.
 */
#include "production/resource_emitter.h"

#include <algorithm>

#include "extensions/core/global_event_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "production/resource_collector.h"
#include "production/resource_events.h"
#include "production/resource_pickups.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"

namespace Game {

void ResourceMaterialSet::Initialize(Engine::SceneObject& object) {
    // A second pass while the emitter is golden would record gold as the normal look, and
    // Restore() could not bring the real materials back.
    if (!_materialSet.empty()) {
        return;
    }
    const auto gold = Engine::Resources::Load<Engine::Material>(kGoldMaterial);
    for (const Engine::Ref<Engine::MeshRenderer>& renderer :
         object.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        Look look{renderer, renderer->SharedMaterials(), {}};
        // A renderer takes its materials as a whole list, so the gold list needs one entry per
        // slot: three slots get the same gold material three times.
        look.goldMaterials.assign(look.materials.size(), gold);
        _materialSet.push_back(std::move(look));
    }
}

// Initialize() has to come first. With nothing recorded, this call flips the flag but changes no
// renderer, and recording later does not apply the look.
void ResourceMaterialSet::SetGoldenSet(bool value) {
    if (value == _goldenSet) {
        return;
    }
    _goldenSet = value;
    for (const Look& look : _materialSet) {
        if (look.renderer) {
            look.renderer->SetSharedMaterials(value ? look.goldMaterials : look.materials);
        }
    }
}

// Returns a reference into the cache, which SetResourceType() empties, so callers must not hold it
// across a change of type. The fallback is cached too, which keeps the error to one log entry per
// lookup.
const GameSettings::ResourceEmitterSettings& ResourceEmitter::ResourceEmitterSettings() const {
    if (!_resourceEmitterSettings) {
        if (const auto* settings = GameSettings::Get().GetResourceEmitterSettings(_type)) {
            _resourceEmitterSettings = *settings;
        } else {
            Runtime::Console::LogError("No emitter settings of " + Runtime::EnumName(_type)
                                       + " for " + SceneObject()->Name());
            _resourceEmitterSettings = GameSettings::ResourceEmitterSettings::Create(_type);
        }
    }
    return *_resourceEmitterSettings;
}

bool ResourceEmitter::IsCollectorValid(ResourceType type, const std::string& collectorId) {
    if (type != _type) {
        return false;
    }
    const std::vector<std::string>& words = AllowCollectorMask();
    // The id must equal a whole word of the mask; an empty mask lets nobody in.
    return std::find(words.begin(), words.end(), collectorId) != words.end();
}

// Full health is the sign of an untouched emitter, so the count must be asked for before the blow
// is taken off. With a base count of 2 and a bonus of 3, the hero's first blow gives 5 and the
// later ones 2.
int ResourceEmitter::GetResourceCount(const ResourceCollector& collector) const {
    int count = BaseResourceEmitter::GetResourceCount(collector);
    if (Health() == InitialHealth() && collector.IsPlayer()) {
        if (GameplayData* values = GameplayData::Instance().Get()) {
            count += values->GetEmitterResourceCollectBonus(_type);
        }
    }
    return count;
}

void ResourceEmitter::Initialize() {
    // Recorded ahead of the base setup, so that a change of look made during it would already find
    // the renderers.
    _resourceMaterialSet.Initialize(*SceneObject());
    BaseResourceEmitter::Initialize();
}

BaseResourceEmitter::Drops ResourceEmitter::DropContents(const Engine::Vector3& position, int count,
                                                         const std::string& placement) {
    // Golden is added to a copy. Written into _behaviourType, it would outlast the golden life.
    ResourceBehaviourType flags = _behaviourType;
    if (IsGolden()) {
        flags = flags | ResourceBehaviourType::Golden;
    }
    ResourcePickups& pickups = ResourcePickups::Current();
    Drops drops;
    for (const Engine::Ref<IResource>& pickup :
         pickups.CreateSet(_type, position, count, flags, placement)) {
        if (pickup) {
            pickups.SetCollectMask(*pickup, AllowCollectorMask());
            drops.push_back(pickup);
        }
    }
    return drops;
}

// Returning no value means that there is no event drop, which differs from an empty set of drops.
// The usual count plays no part.
std::optional<BaseResourceEmitter::Drops>
ResourceEmitter::DropEventContents(const Engine::Vector3& position, int /*count*/,
                                   ResourceCollector* collector, const std::string& placement) {
    if (collector == nullptr || !collector->IsPlayer()) {
        return std::nullopt;
    }
    const std::vector<ResourceType> resources =
        ProductionServices::Current().GetEmitterEventResources(_type);
    if (resources.empty()) {
        return std::nullopt;
    }
    Drops drops;
    // The first entry gives the type and the length of the list the amount: three Stone entries
    // give 3 Stone. The flags are the emitter's own, without Golden, and the pickups get no
    // collect mask here.
    for (const Engine::Ref<IResource>& pickup : ResourcePickups::Current().CreateSet(
             resources.front(), position, static_cast<int>(resources.size()), _behaviourType,
             placement)) {
        drops.push_back(pickup);
    }
    return drops;
}

void ResourceEmitter::OnEmitterExhaustedByPlayer() {
    // The golden state lasts until the next Revived(), so it still describes the life that has
    // just ended.
    if (IsGolden() && Tarn::MonoSingleton<Tarn::GlobalEventManager>::IsReady()) {
        Tarn::MonoSingleton<Tarn::GlobalEventManager>::Instance()->RaiseEvent(
            GoldenEmitterExhaustedByPlayerEvent(_type));
    }
    ProductionServices::Current().OnResourceExhausted(_type);
}

// Without a collector that can receive offers the emitter returns to its normal look and no random
// value is drawn. With a chance of 0.25, a draw of 0.2 makes it golden and 0.3 does not; a chance
// of 1 also covers a draw of exactly 1.
void ResourceEmitter::Revived(ResourceCollector* collector) {
    SetGolden(collector != nullptr && collector->CanReceiveOffer()
              && Engine::Random::Value() <= collector->GoldenResourceChance());
}

void ResourceEmitter::PlayFeedbacks(ResourceCollector* collector) {
    if (collector != nullptr) {
        ProductionServices::Current().PlayResourceFarmFeedback(_type, *collector);
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceEmitter)

void RegisterResourceEmitterComponentTypes() {
    Engine::ComponentTypes::Register<ResourceEmitter>();
    // The golden look of emitters.
    if (!Engine::Resources::IsRegistered(ResourceMaterialSet::kGoldMaterial)) {
        Engine::Resources::Register(ResourceMaterialSet::kGoldMaterial, [] {
            return Engine::Material::Create(ResourceMaterialSet::kGoldMaterial).Shared();
        });
    }
}

}  // namespace Game
