/*
 * Moves paid orders from a saved queue into the target storage and keeps two views in step with
 * them. The target storage's id is the key to everything: it finds the queue in the current save
 * and the updates to listen to. The overrides report how much is queued and how much room is left,
 * and MoveResourcesFromInToOut then carries out the conversion. Storage changes come back through
 * the subscription made in OnEnable and redraw the piles.
 */
#include "production/resource_converting_factory.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/construction_resources.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/world_mechanics_settings.h"

namespace Game {

// A type missing from `counts` counts as 0, which hides its whole stack. With a count of 3 and
// five elements, 0 to 2 show and 3 and 4 hide; a count above the stack's size shows all of it.
void ResourceConvertingFactoryResourceView::SetCounts(const std::map<ResourceType, int>& counts) {
    for (const ElementStack& stack : _stacks) {
        auto found = counts.find(stack._resourceType);
        int count = found != counts.end() ? found->second : 0;
        for (std::size_t i = 0; i < stack._elements.size(); ++i) {
            // An empty slot is skipped but keeps its index, so the elements after it still appear
            // at their own count.
            if (stack._elements[i]) {
                stack._elements[i]->SetActive(static_cast<long long>(i) < count);
            }
        }
    }
}

void OutcomeResourceView::SetMaterial(ResourceType type) {
    if (type == _resourceType) {
        return;
    }
    // Stored before the checks below, so a type with no construction colour also becomes the shown
    // type while the machine keeps its previous material.
    _resourceType = type;
    const std::optional<ConstructionPieces> pieces = ResourceTypeToConstruction(type);
    if (!_renderer || !pieces || pieces->types.empty()) {
        return;
    }
    const GameSettings::ConstructionColorSet* set =
        GameSettings::Get().ConstructionSetting().GetConstructionColorSet(pieces->types.front(),
                                                                          pieces->color);
    if (set == nullptr) {
        return;
    }
    const Engine::Ref<Engine::Material> material = ColorSetMaterial(set->Material());
    // The list is changed as a whole: one slot is replaced in a local copy and the copy is set
    // back, which leaves the renderer's other slots as they were.
    std::vector<Engine::Ref<Engine::Material>> materials = _renderer->SharedMaterials();
    // The negative test must come before the cast, which would turn -1 into a huge index. With two
    // materials, only 0 and 1 pass.
    if (!material || _materialIndex < 0
        || static_cast<std::size_t>(_materialIndex) >= materials.size()) {
        return;
    }
    materials[static_cast<std::size_t>(_materialIndex)] = material;
    _renderer->SetSharedMaterials(std::move(materials));
}

int ResourceConvertingFactory::GetResourceCount() const {
    return _targetStorage ? _targetStorage->GetResourcesTotal() : 0;
}

// Looked up again on every call rather than kept, so the result follows the current save. Callers
// must handle null.
ResourceConvertingFactoryContainer* ResourceConvertingFactory::QueueContainer() const {
    auto save = CurrentSaveArea<TimersAndOffersArea>();
    std::string id = TargetStorageId();
    if (save == nullptr || id.empty()) {
        return nullptr;
    }
    return &save->GetResourceConvertingFactoryContainer(id);
}

// The last step draws the piles for units already in storage, without waiting for the first
// change.
void ResourceConvertingFactory::OnEnable() {
    BaseResourceProcessingFactory::OnEnable();
    auto save = CurrentSaveArea<ResourceStorageArea>();
    std::string id = TargetStorageId();
    if (save != nullptr && !id.empty()) {
        _targetUpdates = save->SubscribeResourceUpdates(
            id, this, &ResourceConvertingFactory::OnTargetResourceUpdated);
    }
    RefreshOutputView();
}

void ResourceConvertingFactory::OnDisable() {
    _targetUpdates.clear();
    BaseResourceProcessingFactory::OnDisable();
}

// Only the first source type selects the settings; further source types have no influence on them.
const ResourceConvertingFactory::ResourceMineSettings*
ResourceConvertingFactory::GetResourceMineSettings() const {
    if (_sourceResourceTypes.empty()) {
        return nullptr;
    }
    return GameSettings::Get().GetResourceConvertingSettings(_sourceResourceTypes.front());
}

void ResourceConvertingFactory::StartPesultBoarding() {
    ResourceConvertingFactoryContainer* queue = QueueContainer();
    _outcomeResourceView.SetMaterial(queue != nullptr ? queue->PeekNextResource()
                                                      : ResourceType::Money);
}

// An empty id stands for "no target", which QueueContainer and OnEnable both test for.
std::string ResourceConvertingFactory::TargetStorageId() const {
    return _targetStorage ? _targetStorage->Id() : std::string();
}

int ResourceConvertingFactory::GetResourceIterationsToConvert() const {
    ResourceConvertingFactoryContainer* queue = QueueContainer();
    return queue != nullptr ? queue->GetIterations() : 0;
}

bool ResourceConvertingFactory::HasResourcesToConvert() const {
    ResourceConvertingFactoryContainer* queue = QueueContainer();
    return queue != nullptr && queue->HasResources();
}

// One free unit allows one iteration, since the header passes this number on unchanged as the
// target's iteration limit.
int ResourceConvertingFactory::GetAvailablePlace() const {
    return _targetStorage ? _targetStorage->GetAvailablePlace(GetResourceType()) : 0;
}

// Both ends are checked before DropNext, because units taken off the queue with no storage to
// receive them would be lost. One call can yield several sets, each with its own type.
void ResourceConvertingFactory::MoveResourcesFromInToOut(int iterations) {
    ResourceConvertingFactoryContainer* queue = QueueContainer();
    if (queue == nullptr || !_targetStorage) {
        return;
    }
    for (const ResourceSet& set : queue->DropNext(iterations)) {
        // The result is ignored, so `iterations` must already fit the target's room.
        static_cast<void>(_targetStorage->AddResource(set.Type(), set.Count(), Placement));
    }
}

// The reported change is not used; the piles are redrawn from the full storage contents instead.
void ResourceConvertingFactory::OnTargetResourceUpdated(ResourceType, int, int,
                                                        const std::string&) {
    RefreshOutputView();
}

void ResourceConvertingFactory::RefreshOutputView() {
    if (!_outputResourceView || !_targetStorage) {
        return;
    }
    std::map<ResourceType, int> counts;
    for (const auto& [type, count] : _targetStorage->GetResources()) {
        counts[type] = count;
    }
    _outputResourceView->SetCounts(counts);
}

RUNTIME_RECORD_CONVERSIONS(ResourceConvertingFactory)
RUNTIME_RECORD_CONVERSIONS(ResourceConvertingFactoryResourceView)

void RegisterResourceConvertingFactoryComponentTypes() {
    using Engine::ComponentTypes;
    // Only the two behaviours are registered. OutcomeResourceView is a plain value inside the
    // factory, not a component.
    ComponentTypes::Register<ResourceConvertingFactory>();
    ComponentTypes::Register<ResourceConvertingFactoryResourceView>();
}

}  // namespace Game
