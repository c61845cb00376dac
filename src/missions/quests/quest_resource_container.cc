/*
 * Ties an object in the world to a storage in the save. The object holds only ids and the required
 * set; the delivered amounts are read from the save on demand, so hiding or losing the object
 * loses no resources. A delivery ends in one of two ways: Clear drops it, ReturnToPlayer hands it
 * back.
 */
#include "missions/quests/quest_resource_container.h"

#include <utility>
#include <vector>

#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings_fwd.h"

namespace Game {

namespace {

// Passed along as the placement of each amount handed back to the player.
constexpr const char* kReturnPlacement = "quest";

}  // namespace

// Sits at the trigger's own position and takes the trigger's owner as its storage id. The id and
// the required set are filled in before the receiver is attached, because the receiver is given
// both.
Engine::Ref<QuestResourceContainer>
QuestResourceContainer::Create(QuestMissionTrigger& trigger,
                               const SettingsRecords::QuestMissionDescriptor& quest) {
    auto object = Engine::SceneObject::Create("QuestResourceContainer", trigger.Transform());
    object->Transform().SetLocalPosition({0, 0, 0});
    auto container = object->AddComponent<QuestResourceContainer>();
    container->_storageId = trigger.Owner();
    container->_questId = quest.Id();
    container->_required = ResourceSet::Create(quest.ResourceType(), quest.ResourceCount());
    MissionServices::Current().AttachQuestResourceReceiver(*object, container->_storageId,
                                                           container->_required);
    return container;
}

// Counts the units of all types together and does not compare them with the required set. Without
// a save it is 0.
int QuestResourceContainer::Delivered() const {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    return save ? save->GetStorage(_storageId).ResourcesTotal() : 0;
}

// Switches only the object; the storage keeps what was delivered.
void QuestResourceContainer::SetShown(bool shown) {
    SceneObject()->SetActive(shown);
}

void QuestResourceContainer::Clear() {
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        save->ClearStorage(_storageId);
    }
}

// Copies the amounts, clears the storage, then pays out. Clearing first would leave nothing to
// read, and paying first would have the resources in both places for a moment. Counts of 5 and 0
// give one payment of 5; without a save nothing happens.
void QuestResourceContainer::ReturnToPlayer() {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    std::vector<std::pair<ResourceType, int>> delivered;
    for (const auto& [type, count] : save->GetStorage(_storageId).GetResources()) {
        if (count > 0) {
            delivered.emplace_back(type, count);
        }
    }
    save->ClearStorage(_storageId);
    for (const auto& [type, count] : delivered) {
        static_cast<void>(save->AddResourceForPlayer(type, count, kReturnPlacement, true));
    }
}

void RegisterQuestResourceContainerComponentTypes() {
    Engine::ComponentTypes::Register<QuestResourceContainer>();
}

}  // namespace Game
