#pragma once

// What dig holes drop. Both controllers give the very first hole of a save the settings' first
// inventory item and nothing else (the flag is shared, whichever hole is dug first).
//
// - ResourceHoleDropController: later holes make one weighted drop of the hole tables.
// - FossilResourceHoleDropController: later holes give, in this order of precedence, the mine
//   mini-game's key blueprint while that game waits for it (every hole, until it is bought or
//   held), one of the starter fossils the player has not met yet, or a weighted pick of the
//   start table: no KtulhuCoin without the resource exchange (its rows weigh the gameplay bonus
//   more), no fossil without the museum, and a Money pick pays the hole amounts (every row with
//   AllSpawnAmounts, else one row drawn; one Money without rows).
//
// Dig holes call DropHoleContents, which asks the scene's fossil controller, else the plain one.

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_drop_controller.h"
#include "resources/resource_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// The contents of a dig hole at `position`, from the scene's hole controller (the fossil one
// when the scene has it); nothing when the scene has neither.
DroppedPickups DropHoleContents(const Engine::Vector3& position, const std::string& placement);

class ResourceHoleDropController final : public ResourceDropController<ResourceHoleDropController> {
public:
    DroppedPickups DropContents(const Engine::Vector3& position,
                                const std::string& placement) override;

protected:
    const std::vector<SettingsRecords::ResourceSpawnChance>& Chances() const override;
    const std::vector<SettingsRecords::ResourceSpawnAmount>& ResourceSpawnAmounts() const override;
};

RUNTIME_TYPE_NAME(ResourceHoleDropController, "Game.ResourceHoleDropController")

class FossilHoleSubscriptions;

class FossilResourceHoleDropController final
    : public Loomwork::Singleton<FossilResourceHoleDropController> {
public:
    // The product of the mine mini-game's key.
    static constexpr const char* kMineKeyBlueprint = "MineMiniGameUnlock";
    static constexpr const char* kMineKeyDescriptionKey = "mine_mini_game_key_founded_key";
    static constexpr const char* kMuseumProduct = "SettlementMuseumPurchase";

    FossilResourceHoleDropController();
    ~FossilResourceHoleDropController() override;

    DroppedPickups DropContents(const Engine::Vector3& position, const std::string& placement);

    // The starter fossils still to be given.
    const std::vector<ResourceType>& FirstFossils() const { return _firstFossils; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    DroppedPickups DropWeighted(const Engine::Vector3& position, const std::string& placement);
    void OnPlayerResourceUpdated(ResourceType type, int amount, int change,
                                 const std::string& placement);
    void OnBlueprintPurchased(const std::string& id);
    void StopWaitingForKey();

    std::vector<ResourceType> _firstFossils;
    std::unique_ptr<FossilHoleSubscriptions> _subscriptions;
    Runtime::ScopedSubscription _blueprintPurchased;
};

RUNTIME_TYPE_NAME(FossilResourceHoleDropController, "Game.FossilResourceHoleDropController")

// The first item of a fresh save, when it has not been given: marks it given and drops it.
// Nothing (and false) once given.
bool TryDropFirstInventoryItem(const Engine::Vector3& position, const std::string& placement,
                               DroppedPickups& dropped);

}  // namespace Game
