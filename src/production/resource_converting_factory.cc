#include "production/resource_converting_factory.h"

#include "save/game_save_data.h"
#include "settings/game_settings.h"

namespace Game {

void ResourceConvertingFactoryResourceView::SetCounts(const std::map<ResourceType, int>& counts) {
    for (const ElementStack& stack : _stacks) {
        auto found = counts.find(stack._resourceType);
        int count = found != counts.end() ? found->second : 0;
        for (std::size_t i = 0; i < stack._elements.size(); ++i) {
            if (stack._elements[i]) {
                stack._elements[i]->SetActive(static_cast<long long>(i) < count);
            }
        }
    }
}

void OutcomeResourceView::SetMaterial(ResourceType type) {
    // The machine's colour per type comes from the construction colour sets, which are not
    // part of the game yet; the type shown is what the view keeps.
    _resourceType = type;
}

int ResourceConvertingFactory::GetResourceCount() const {
    return _targetStorage ? _targetStorage->GetResourcesTotal() : 0;
}

ResourceConvertingFactoryContainer* ResourceConvertingFactory::QueueContainer() const {
    auto save = GameSaveData::Instance();
    std::string id = TargetStorageId();
    if (save == nullptr || id.empty()) {
        return nullptr;
    }
    return &save->GetResourceConvertingFactoryContainer(id);
}

void ResourceConvertingFactory::OnEnable() {
    BaseResourceProcessingFactory::OnEnable();
    auto save = GameSaveData::Instance();
    std::string id = TargetStorageId();
    if (save != nullptr && !id.empty()) {
        _targetUpdates.Subscribe(save, id, this,
                                 &ResourceConvertingFactory::OnTargetResourceUpdated);
    }
    RefreshOutputView();
}

void ResourceConvertingFactory::OnDisable() {
    _targetUpdates.Unsubscribe();
    BaseResourceProcessingFactory::OnDisable();
}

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

int ResourceConvertingFactory::GetAvailablePlace() const {
    return _targetStorage ? _targetStorage->GetAvailablePlace(GetResourceType()) : 0;
}

void ResourceConvertingFactory::MoveResourcesFromInToOut(int iterations) {
    ResourceConvertingFactoryContainer* queue = QueueContainer();
    if (queue == nullptr || !_targetStorage) {
        return;
    }
    for (const ResourceSet& set : queue->DropNext(iterations)) {
        static_cast<void>(_targetStorage->AddResource(set.Type(), set.Count(), Placement));
    }
}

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

}  // namespace Game
