#pragma once

// The zone services of the island game, for what the game has: the settlement's workers from the
// scene's worker factory and the resource each kind collects, the island objects set's count of
// available emitters, the blueprints the settlement's purchases unlock and their pickups from the
// level's pickups, the hero's pets (the rider on the hero, the pet offer controller's running
// offers), the swimming tool's bubble over the hero's collector (the production services' info
// bubble), camera focuses queued as island actions with the tutorial focus time, and farm animals
// from the level's animal factory, and the worker kind of the story's current mission. While the
// island has its missions set, its special mines, worker quarries and water collectors are found
// in the loaded scenes. The live events' spawn-point conditions come from the game manager's
// controller, whose event starts and completions the services raise.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/zones/island_zone_services.h"

namespace Game {

class IslandGameZoneServices : public IslandZoneServices {
public:
    std::shared_ptr<ISettlementWorker>
    CreateResourceCollector(AIResourceCollectorType kind, const Engine::Vector3& position,
                            const Engine::Quaternion& rotation, Engine::SceneObject* parent,
                            const std::string& entityId, const std::string& houseId) override;

    // The special mines of the loaded scenes, in scene order; none without the missions set.
    std::vector<std::shared_ptr<ISpecialResourceMine>> SpecialResourceMines() override;

    ResourceType CollectedResourceType(AIResourceCollectorType kind) override;

    // A worker quarry of the loaded scenes for the resource is unlocked; false without the
    // missions set.
    bool IsQuarryUnlocked(ResourceType type) override;

    // 0 without the island objects set.
    int AvailableEmitterCount(ResourceType type) override;

    // The blueprints of the unlockable-by-resource purchases below `root` that name one.
    std::vector<std::string> UnlockableBlueprintsUnder(const Engine::SceneObject& root) override;

    void CreateBlueprintResource(const std::string& id, const Engine::Vector3& position) override;

    // Through the building screens, which know the museum by name.
    void ShowMuseumScreen() override;

    CharacterPetSpawnPointId GetCurrentPet(PlayerCharacter& hero) override;
    void SelectPet(PlayerCharacter& hero, CharacterPetSpawnPointId pet) override;
    bool HasPetOfferController() override;
    // The pet offer controller runs an offer of the pet; false without the controller.
    bool IsPetActive(CharacterPetSpawnPointId pet) override;

    // Nothing for a hero without a collector.
    void ShowSwimmingToolHint(PlayerCharacter& hero, bool shown) override;

    // The bag storage ids of the active water collectors in the loaded scenes; none without the
    // missions set.
    std::vector<std::string> WaterCollectorStorageIds() override;

    // The HUD's water-worker icon; none without its factory.
    void CreateWaterWorkerTimerIcon(double fullSeconds, double secondsLeft) override;

    void QueueCameraFocus(const Engine::Ref<Engine::SceneObject>& target) override;

    // The kind an assign-worker condition of the missions manager's current mission asks for.
    std::optional<AIResourceCollectorType> CurrentMissionWorkerKind() override;

    // A farm animal from the level's animal factory (no catch cooldown); `returnedToFactory`
    // runs once, at its first return to the pool. False without a factory or a farm animal of
    // the kind.
    bool CreateFarmAnimal(AIAnimalType type, const Engine::Vector3& position,
                          const Engine::Quaternion& rotation,
                          std::function<void()> returnedToFactory) override;

    // The live event's spawn points (island_game_events_controller.cc).
    std::string ActiveGameEventId() override;
    std::optional<GameEventSpawnCondition> GetSpawnPointCondition(int tier) override;
    std::vector<ResourceType> GetSpawnPointEventResources(int tier) override;
};

}  // namespace Game
