#pragma once

// What the emitters' tests share: a pickup maker that records every drop and hands out test
// pickups, gameplay values with chosen boosts, and the fixture that builds emitters whose parts
// stand one unit above each other (a part drops at its own height, so a drop tells which part
// broke) and moves the device clock.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "production/production_test_support.h"
#include "production/resource_emitter.h"
#include "production/resource_pickups.h"
#include "world/gameplay_data_services.h"

namespace Game {
class ResourceCollector;
}  // namespace Game

namespace Game::Testing {

// Every set asked for, with test pickups that carry the flags and the collect mask.
class RecordingPickups final : public ResourcePickups {
public:
    struct Drop {
        ResourceType type;
        int amount;
        ResourceBehaviourType flags;
        std::string placement;
        // The part that dropped it: the drop's height.
        int part;
    };

    RecordingPickups();
    ~RecordingPickups() override;

    std::vector<Drop> drops;
    std::vector<Engine::Ref<TestPickup>> pickups;

    std::vector<Engine::Ref<IResource>> CreateSet(ResourceType type,
                                                  const Engine::Vector3& position, int amount,
                                                  ResourceBehaviourType behaviourType,
                                                  const std::string& placement) override;
    Engine::Ref<IResource> CreateDrop(ResourceType type, const Engine::Vector3& position,
                                      int amount, ResourceBehaviourType behaviourType,
                                      const std::string& placement) override;
    void SetCollectMask(IResource& pickup, std::vector<std::string> ids) override;
    void SetPlacement(IBaseResource& pickup, const std::string& placement) override;

    // Equipment, hearts and blueprints: what was asked for, as "equipment <id> <placement>",
    // "health" and "blueprint <id>".
    std::vector<std::string> others;

    Engine::Ref<IBaseResource> CreateEquipment(const std::string& itemId,
                                               const Engine::Vector3& position,
                                               const std::string& placement,
                                               ResourceBehaviourType behaviourType) override;
    Engine::Ref<IBaseResource> CreateHealth(const Engine::Vector3& position) override;
    Engine::Ref<IBaseResource> CreateBlueprint(const std::string& productId, BlueprintLook look,
                                               const Engine::Vector3& position) override;

    // A distributed set is recorded whole when it starts, and ends at once.
    Engine::Routine CreateDistributedSet(ResourceType type, Engine::Vector3 position, int amount,
                                         ResourceBehaviourType behaviourType, std::string placement,
                                         float period, int maxAmountToSpawn) override;

    // The parts that dropped, in order.
    std::vector<int> Parts() const;

private:
    // A pickup that stands for an equipment item, a heart or a blueprint, kept out of `pickups`.
    static Engine::Ref<TestPickup> OtherPickup(ResourceBehaviourType flags,
                                               const std::string& placement);

    Engine::Ref<TestPickup> NewPickup(ResourceType type, int amount, ResourceBehaviourType flags,
                                      const std::string& placement);
};

// Boosts of the gameplay values by stat: value + bonus.
class BoostServices final : public GameplayDataServices {
public:
    BoostServices();
    ~BoostServices() override;

    std::map<StatType, float> bonus;

    float ApplyBoostStats(StatType stat, float value, float decrement) override;
};

class EmitterTest : public ProductionTest {
protected:
    EmitterTest();
    ~EmitterTest() override;

    // Emitter settings of our own: wood and stone revive in 60 s, cotton in 100 s, plus the
    // members given in `more` (JSON members of the emitter parameters, each followed by ",").
    static void InstallEmitterSettings(const std::string& more = "");

    // The gameplay values with `bonus` added to the stats.
    void InstallGameplayValues(std::map<StatType, float> bonus);

    // An emitter of `T` whose `parts` parts stand at heights 0, 1, ...; enabled by `enable`.
    template <class T = ResourceEmitter>
    Engine::Ref<T> NewEmitter(BaseResourceEmitter::Setup setup, int parts = 4,
                              ResourceType type = ResourceType::Wood, bool enable = true) {
        auto object = Engine::SceneObject::Create("Tree");
        object->SetActive(false);
        auto emitter = object->AddComponent<T>();
        for (int i = 0; i < parts; ++i) {
            auto part =
                Engine::SceneObject::Create("Part" + std::to_string(i), object->Transform());
            part->Transform().SetLocalPosition({0, static_cast<float>(i), 0});
            BaseResourceEmitter::Part piece;
            piece.SetObject(part);
            piece.SetUsePartSpawnPosition(true);
            setup.parts.push_back(piece);
        }
        if (setup.guid.empty()) {
            setup.guid = "tree";
        }
        emitter->Configure(std::move(setup));
        if constexpr (std::is_base_of_v<ResourceEmitter, T>) {
            emitter->SetResourceType(type);
        }
        object->SetActive(enable);
        return emitter;
    }

    // The hero's collector with an axe and a pickaxe of power `power` (damage 25 each).
    Engine::Ref<ResourceCollector> NewHero(int power = 1);

    // Moves the device clock and steps frames of `step` seconds over the same time.
    void Advance(float seconds, float step = 0.1f);

    // Moves only the device clock (time that passed while the game was closed).
    void AdvanceClock(float seconds);

    float SavedTimeLeft(const BaseResourceEmitter& emitter);

    std::shared_ptr<RecordingPickups> pickups = std::make_shared<RecordingPickups>();
};

}  // namespace Game::Testing
