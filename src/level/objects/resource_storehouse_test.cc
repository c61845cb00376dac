/*
 * Runs the storehouse against a real storage, save area and capacity value, and checks the limit,
 * the counters and the placard; two further tests cover a beach's landing point and the upgrades
 * that a tool pickup unlocks. The storehouse tests get their object from the fixture, which builds
 * it inactive, lets a callback configure it and then activates it. OnEnable therefore sees the
 * finished setup, and whatever a test changes afterwards has to arrive through the subscriptions.
 */
#include "level/objects/resource_storehouse.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/upgrade_controller.h"
#include "level/objects/sand.h"
#include "level/objects/storage_update_types.h"
#include "level/objects/tool_resource.h"
#include "level/objects/world_objects_test_support.h"
#include "level/objects/world_resource_counter.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

using Testing::WorldObjectsTest;

class ResourceStorehouseTest : public WorldObjectsTest {
protected:
    // The gameplay data is created before any storehouse, because OnEnable looks up its instance
    // to find the capacity.
    ResourceStorehouseTest() {
        gameplay = Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
    }

    // A storehouse over the storage "Warehouse" with a placard and a counter template; enabled
    // once `setUp` ran.
    template <class SetUp>
    Engine::Ref<ResourceStorehouse> NewStorehouse(const SetUp& setUp) {
        auto object = Engine::SceneObject::Create("Storehouse");
        // Kept inactive until the parts are set: OnEnable dereferences the storage without a
        // check.
        object->SetActive(false);
        auto storage = NewStorage("Warehouse", &object->Transform());
        auto placard = Engine::SceneObject::Create("Placard", object->Transform());
        placard->AddComponent<Engine::UI::RectTransform>();
        placardText = placard->AddComponent<Engine::UI::UIText>();
        auto placeholder = placard->AddComponent<PlaceholderStorehouse>();
        placeholder->SetText(placardText);
        auto templates = Engine::SceneObject::Create("CounterTemplate");
        // The inactive parent keeps the template out of play while its own active flag stays set,
        // so a copy placed under Content is live at once.
        templates->SetActive(false);
        auto counterObject = Engine::SceneObject::Create("Counter", templates->Transform());
        counterObject->AddComponent<Engine::UI::RectTransform>();
        auto counter = counterObject->AddComponent<WorldResourceCounter>();
        auto content = Engine::SceneObject::Create("Content", object->Transform());
        auto storehouse = object->AddComponent<ResourceStorehouse>();
        storehouse->SetParts(storage, placeholder, counter, content);
        // Resources added in the callback reach the board by OnEnable's replay, not by an update
        // event.
        setUp(*storehouse, *storage);
        object->SetActive(true);
        return storehouse;
    }

    // The text sits on the same object as the placeholder, so this is the flag that ShowPlacard
    // sets.
    bool PlacardShown() const { return placardText->SceneObject()->ActiveSelf(); }

    Engine::Ref<GameplayData> gameplay;
    Engine::Ref<Engine::UI::UIText> placardText;
};

TEST_F(ResourceStorehouseTest, EachStorageUpgradeAddsItsBonusStatistic) {
    struct Case {
        UpgradeType upgrade;
        StatType expected;
    };

    // An upgrade without a statistic has to give None. The coal ore bonus belongs to the big
    // quarry's upgrade, while the coal ore capacity upgrade has none.
    const Case cases[] = {
        {UpgradeType::BigQuarryStorageCapacity, StatType::CoalOreStorageBonus},
        {UpgradeType::CoalOreStorageCapacity, StatType::None},
        {UpgradeType::BigTropicalLavaStorageCapacity, StatType::None},
        {UpgradeType::PlayerStorageCapacity, StatType::PlayerStorageBonus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.upgrade));
        EXPECT_EQ(StorageUpdateTypes::TryGetStatByUpgradeType(c.upgrade), c.expected);
    }
    // Without a type of its own the storehouse takes the level's common storage upgrade.
    NewLevel([](Location& level) {
        level.SetCommonStorage("LevelStorage", UpgradeType::BigQuarryStorageCapacity);
    });
    // The empty callback leaves the type at None, which sends OnEnable to the location, so the
    // level has to exist by now.
    auto storehouse = NewStorehouse([](ResourceStorehouse&, ResourceStorage&) {});
    EXPECT_EQ(storehouse->BonusStatType(), StatType::CoalOreStorageBonus);
}

TEST_F(ResourceStorehouseTest, TheCapacitySetsTheLimitAndCountersFollowTheStorage) {
    auto storehouse = NewStorehouse([](ResourceStorehouse& house, ResourceStorage& storage) {
        house.SetCommonStorageUpgradeType(UpgradeType::PlayerStorageCapacity);
        storage.SetResourceLimit(1000);
        (void)storage.AddResource(ResourceType::Wood, 4);
    });
    auto& capacity = gameplay->GetSrorageUpgradeValue(UpgradeType::PlayerStorageCapacity,
                                                      StatType::PlayerStorageBonus);
    // Set after activation, so the value can only arrive through the capacity subscription; 150.7
    // is cut to 150.
    capacity.SetValue(150.7f);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourcesLimit("Warehouse"), 150);
    // The count reads 0 although 4 wood are stored, because the placard is not the counter in this
    // mode.
    EXPECT_EQ(placardText->Text(), "0 / 150");

    ASSERT_EQ(storehouse->Counters().size(), 1u);
    const auto wood = storehouse->Counters().at(ResourceType::Wood);
    EXPECT_EQ(wood->Count(), 4);
    EXPECT_FALSE(PlacardShown());
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("Warehouse", ResourceType::Stone, 3,
                                                           "drop");
    EXPECT_EQ(storehouse->Counters().at(ResourceType::Stone)->Count(), 3);

    // Wood falls to 0 and its counter hides, but the 3 stone still show, so the placard stays
    // hidden until stone is used up as well.
    SaveArea<ResourceStorageArea>(save)->RemoveResource("Warehouse", ResourceType::Wood, 4, "use");
    EXPECT_FALSE(wood->SceneObject()->ActiveSelf());
    EXPECT_FALSE(PlacardShown());
    SaveArea<ResourceStorageArea>(save)->RemoveResource("Warehouse", ResourceType::Stone, 3, "use");
    EXPECT_TRUE(PlacardShown());

    // Disabled, it lets go of the capacity and the storage.
    storehouse->SceneObject()->SetActive(false);
    // Neither this value nor the stone added next may reach the disabled board: the limit stays at
    // 150 and the stone counter at 0.
    capacity.SetValue(90);
    (void)SaveArea<ResourceStorageArea>(save)->AddResource("Warehouse", ResourceType::Stone, 3,
                                                           "drop");
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourcesLimit("Warehouse"), 150);
    EXPECT_EQ(storehouse->Counters().at(ResourceType::Stone)->Count(), 0);
}

TEST_F(ResourceStorehouseTest, ThePlacardCanServeAsTheCounter) {
    auto storehouse = NewStorehouse([](ResourceStorehouse& house, ResourceStorage& storage) {
        house.SetCommonStorageUpgradeType(UpgradeType::PlayerStorageCapacity);
        house.SetShouldUsePlaceholderAsCounter(true);
        storage.SetResourceLimit(1000);
        (void)storage.AddResource(ResourceType::Wood, 12);
    });
    gameplay
        ->GetSrorageUpgradeValue(UpgradeType::PlayerStorageCapacity, StatType::PlayerStorageBonus)
        .SetValue(40);
    // In this mode a capacity change writes the stored total beside the new limit, 12 and 40.
    EXPECT_EQ(placardText->Text(), "12 / 40");
    EXPECT_TRUE(PlacardShown());
    // The handler returns before it touches the map, so not even an empty entry appears.
    EXPECT_TRUE(storehouse->Counters().empty());
}

TEST_F(ResourceStorehouseTest, ABoatLandsOnTheBeachPointNearestToIt) {
    auto beach = Engine::SceneObject::Create("Beach");
    beach->Transform().SetPosition({0, 0, 10});
    auto box = beach->AddComponent<Engine::BoxCollider>();
    box->SetSize({20, 1, 4});
    auto sand = beach->AddComponent<Sand>();
    sand->SetCollider(box);
    // The box reaches from z = 8 to 12 (10 plus or minus half of 4) and from x = -10 to 10. The
    // point (3, 0, 0) already lies within the x range, so only z moves, to the near edge at 8.
    EXPECT_EQ(sand->GetExit({3, 0, 0}), (Engine::Vector3{3, 0, 8}));
    int disabled = 0;
    sand->Disabled().Add([&](ITriggerTarget&) { ++disabled; });
    beach->SetActive(false);
    EXPECT_EQ(disabled, 1);
}

TEST_F(ResourceStorehouseTest, AToolPickupUnlocksItsUpgradeThenTheAdditionalOnes) {
    auto upgrades = Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
    upgrades->Initialize();
    auto tools = Engine::SceneObject::Create("Tools")->AddComponent<ToolResourceFactory>();
    auto templates = Engine::SceneObject::Create("Templates");
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("Shovel", templates->Transform());
    // A kinematic body is not moved by gravity, so the pickup stays where it was created.
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto shovel = object->AddComponent<ToolResource>();
    shovel->SetType(UpgradeType::Shovel);
    shovel->SetAdditionalUpgrades({UpgradeType::NewPickaxe, UpgradeType::XmasPickaxe});
    tools->SetTemplates({shovel});
    auto collector = NewCollector("Player", "PlayerStorage");
    std::vector<UpgradeType> unlocked;
    // Listening starts before the pickup exists, so the list holds each unlock in order: the
    // tool's own type first, then the additional ones as they were given.
    upgrades->UpgradeUnlocked.Add([&](UpgradeType type) { unlocked.push_back(type); });

    auto tool = ToolResource::Create(UpgradeType::Shovel, {0.5f, 0, 0});
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->Placement(), "unlock_inventory_tool");
    StepFrames(2, 0.1f);
    EXPECT_TRUE(tool->WasCollected());
    EXPECT_EQ(unlocked, (std::vector<UpgradeType>{UpgradeType::Shovel, UpgradeType::NewPickaxe,
                                                  UpgradeType::XmasPickaxe}));
    StepFrames(3, 0.1f);
    ASSERT_FALSE(services->vfx.empty());
    // The effect is looked for only after three more frames, and only the last one played is
    // compared.
    EXPECT_EQ(services->vfx.back().type, CustomVfxType::FxStars);
    // The factory was given a template for the shovel alone, so asking for an axe yields null.
    EXPECT_FALSE(ToolResource::Create(UpgradeType::Axe, {}));
}

}  // namespace
}  // namespace Game
