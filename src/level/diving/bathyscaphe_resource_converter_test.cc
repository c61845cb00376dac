#include "level/diving/bathyscaphe_resource_converter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "production/production_test_support.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

constexpr float kConverterFrame = 0.05f;

// The underwater character's bag (room for 100) beside a converter that pays 2 Money a Pearl,
// paid to the player's storage of money.
class ConverterTest : public Testing::ProductionTest {
protected:
    explicit ConverterTest(const std::string& priceResource = "Money") {
        Testing::InstallSettings(R"({"_underwaterSettings": {"_resourceConverterSettings": {
            "_priceResource": ")" + priceResource
                                 + R"(", "_prices": [{"Type": "Pearl", "Value": 2}]}}})");
        diver = NewCollector("BathyscaphePlayerStorage", bag);
        diver->SceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        diver->Transform().SetPosition({20, 0, 0});
        storages = CurrentSaveArea<ResourceStorageArea>();
        storages->SetResourcesLimit(bag, 100);
        (void)storages->AddResource(bag, ResourceType::Pearl, 25, "test", true);
        auto object = Engine::SceneObject::Create("Converter");
        object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        converter = object->AddComponent<BathyscapheResourceConverter>();
        converter->SetAllowCollectorMask("BathyscaphePlayerStorage");
        StepFrame(kConverterFrame);
    }

    int Pearls() { return storages->GetResource(bag, ResourceType::Pearl); }

    int Money() { return storages->GetResource(player, ResourceType::Money); }

    // The pearls left after each frame while the diver stands on the converter.
    std::vector<int> Frames(int count) {
        std::vector<int> left;
        for (int frame = 0; frame < count; ++frame) {
            StepFrame(kConverterFrame);
            if (left.empty() || left.back() != Pearls()) {
                left.push_back(Pearls());
            }
        }
        return left;
    }

    const std::string bag = "BathyscaphePlayerStorage";
    const std::string player = "PlayerStorage";
    Engine::Ref<ResourceCollector> diver;
    Engine::Ref<BathyscapheResourceConverter> converter;
    std::shared_ptr<ResourceStorageArea> storages;
};

TEST_F(ConverterTest, TwentyFiveUnitsSellAsTenSingleStepsAStepOfTenAndTheLastFive) {
    diver->Transform().SetPosition({0, 0, 0});
    const std::vector<int> left = Frames(60);
    EXPECT_EQ(left, (std::vector<int>{25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 5, 0}));
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(storages->GetResource(bag, ResourceType::Money), 0) << "the bag keeps its room";
    EXPECT_FALSE(converter->Converting(*diver, ResourceType::Pearl));
}

TEST_F(ConverterTest, AFullBagSellsItselfEmpty) {
    // A bag of 10 holding 10 pearls: every pearl sells, as the price takes none of its room.
    storages->SetResourcesLimit(bag, 10);
    storages->RemoveResource(bag, ResourceType::Pearl, 15, "test");
    diver->Transform().SetPosition({0, 0, 0});
    (void)Frames(60);
    EXPECT_EQ(Pearls(), 0);
    EXPECT_EQ(Money(), 20);
}

// The same converter paying in wood, which the player's storage holds within its limit.
class WoodPriceConverterTest : public ConverterTest {
protected:
    WoodPriceConverterTest() : ConverterTest("Wood") {}
};

TEST_F(WoodPriceConverterTest, ThePlayersStorageWithoutRoomForThePriceKeepsTheBagsPearls) {
    // Room for 3 wood: a step sells what the room before it pays for (3 / 2, then 1 / 2 is
    // none), so one pearl goes and the rest stay in the bag.
    storages->SetResourcesLimit(player, storages->GetResourcesTotal(player) + 3);
    diver->Transform().SetPosition({0, 0, 0});
    (void)Frames(60);
    EXPECT_EQ(Pearls(), 24);
    EXPECT_EQ(storages->GetResource(player, ResourceType::Wood), 2);
    EXPECT_FALSE(converter->Converting(*diver, ResourceType::Pearl));
}

TEST_F(ConverterTest, WalkingOnPausesTheSaleAndLeavingEndsIt) {
    diver->Transform().SetPosition({0, 0, 0});
    (void)Frames(8);
    const int standing = Pearls();
    EXPECT_LT(standing, 25);
    // Walking across the converter: not standing, nothing sold.
    for (int frame = 0; frame < 10; ++frame) {
        diver->Transform().SetPosition({0.05f * static_cast<float>(frame % 2), 0, 0});
        StepFrame(kConverterFrame);
    }
    EXPECT_EQ(Pearls(), standing);
    diver->Transform().SetPosition({20, 0, 0});
    (void)Frames(20);
    EXPECT_EQ(Pearls(), standing);
    EXPECT_FALSE(converter->Converting(*diver, ResourceType::Pearl));
}

}  // namespace
}  // namespace Game
