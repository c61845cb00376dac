/*
 * Drives both bed controllers through fake purchases that count their undos, with the harvest
 * state coming either from live crops or from zeros written to the save. A bed is put together on
 * an inactive object and then activated, so OnEnable finds its crops and receivers in place. The
 * fixture owns the event bus and counts the waterings announced on it.
 */
#include "level/objects/grow_emitters.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/core/global_event_manager.h"
#include "level/objects/world_objects_test_support.h"
#include "production/resource_events.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

// A purchase the test pays or finds paid; it counts its undos. Its object stays inactive: only
// its state, its storage and its Full event are used.
class TestPurchase final : public LimitedResourceReceiverBase {
public:
    bool full = false;
    int undone = 0;

    bool IsFull() const override { return full; }

    // Clears `full` as well as counting, so IsFull answers false after an undo until the test pays
    // again.
    void UnPurchase() override {
        ++undone;
        full = false;
    }

    // The state changes before the event, so a handler of Full already sees a full receiver.
    void Pay() {
        full = true;
        Full.Raise();
    }
};

class GrowEmittersTest : public Testing::WorldEmitterTest {
protected:
    // The bus has to exist before a watering is paid, because RaiseCropsWatered raises nothing
    // while no bus is ready.
    GrowEmittersTest() {
        bus = Engine::SceneObject::Create("Bus")->AddComponent<Tarn::GlobalEventManager>();
        bus->AddListener<CropsWateredEvent>({this, &GrowEmittersTest::OnWatered});
    }

    // A purchase whose receiver's storage holds `held` of `type`.
    Engine::Ref<TestPurchase> NewPurchase(const std::string& id, bool full, ResourceType type,
                                          int held) {
        auto object = Engine::SceneObject::Create(id);
        object->SetActive(false);
        auto purchase = object->AddComponent<TestPurchase>();
        purchase->full = full;
        auto storage = NewStorage(id + "Storage", &object->Transform());
        // The controllers read deliveries through GetResourceStorage, so the storage must be
        // attached to the receiver. With `held` at 0 nothing is added, and the receiver counts as
        // holding none.
        purchase->SetResourceStorage(storage);
        if (held > 0) {
            (void)storage->AddResource(type, held, "test", true);
        }
        return purchase;
    }

    // Three crops of one part each; enabled ones stand, the others are only there for the save.
    std::vector<Engine::Ref<BaseResourceEmitter>> NewCrops(bool enable) {
        std::vector<Engine::Ref<BaseResourceEmitter>> crops;
        for (int i = 0; i < 3; ++i) {
            // The ids are crop0 to crop2 on each call, so health saved under them by one case is
            // found again by the next.
            crops.push_back(
                NewEmitter({.guid = "crop" + std::to_string(i)}, 1, ResourceType::Wood, enable));
        }
        return crops;
    }

    void HarvestedBeforeTheRestart(const std::vector<Engine::Ref<BaseResourceEmitter>>& crops) {
        for (const auto& crop : crops) {
            // Exactly 0 is the highest health that still counts as harvested.
            SaveArea<ResourceStorageArea>(save)->SetEmitterHealth(crop->StaticObjectId(), 0);
        }
    }

    static Engine::Ref<Engine::SceneObject> InactiveObject(const std::string& name) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }

    void OnWatered(const CropsWateredEvent&) { ++watered; }

    Engine::Ref<Tarn::GlobalEventManager> bus;
    int watered = 0;
};

TEST_F(GrowEmittersTest, ABedHarvestedBeforeTheRestartIsResetOnItsFirstEnable) {
    struct Case {
        const char* name;
        int harvested;
        int undone;
    };

    // Two zeros leave the count at 2 of 3, so the callback does not run and the purchase stays.
    const Case cases[] = {{"all three crops at 0", 3, 1}, {"two of three at 0", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto crops = NewCrops(false);
        // Marks the first `harvested` crops alone; the rest have no zero written for them.
        HarvestedBeforeTheRestart({crops.begin(), crops.begin() + c.harvested});
        auto watering = NewPurchase("Watering", true, ResourceType::Water, 0);
        auto object = InactiveObject("Bed");
        object->AddComponent<GrowEmitter>()->SetBed(crops, watering);
        object->SetActive(true);
        EXPECT_EQ(watering->undone, c.undone);
        // The ids repeat between cases. Without this removal, crop2 would keep its 0 from the
        // first case, and the second would count three harvested crops instead of two.
        for (const auto& crop : crops) {
            SaveArea<ResourceStorageArea>(save)->RemoveEmitterHealth(crop->StaticObjectId());
        }
        DestroyActiveScene();
    }
}

TEST_F(GrowEmittersTest, HarvestingTheLastCropUndoesTheWateringAndEachWateringIsAnnounced) {
    auto hero = NewHero();
    auto crops = NewCrops(true);
    auto watering = NewPurchase("Watering", true, ResourceType::Water, 0);
    auto object = InactiveObject("Bed");
    object->AddComponent<GrowEmitter>()->SetBed(crops, watering);
    object->SetActive(true);

    // Two harvests bring the count to 2 of 3 and change nothing; the third completes the bed and
    // undoes the watering once.
    crops[0]->Collect(*hero);
    crops[1]->Collect(*hero);
    EXPECT_EQ(watering->undone, 0);
    crops[2]->Collect(*hero);
    EXPECT_EQ(watering->undone, 1);

    watering->Pay();
    EXPECT_EQ(watered, 1);
    // Disabling drops the subscription to Full, so the second payment reaches no handler and the
    // counter stays at 1.
    object->SetActive(false);
    watering->Pay();
    EXPECT_EQ(watered, 1) << "a disabled bed hears nothing";
}

TEST_F(GrowEmittersTest, AMultiPurchaseBedUndoesBothPurchasesWhenItsLastCropIsHarvested) {
    auto hero = NewHero();
    auto crops = NewCrops(true);
    auto watering = NewPurchase("Watering", true, ResourceType::Water, 5);
    auto planting = NewPurchase("Planting", true, ResourceType::TulipBulb, 2);
    auto object = InactiveObject("Bed");
    // One receiver plays two parts here: its Full event marks the watering, and its storage is
    // where delivered water is looked up.
    object->AddComponent<MultiUnlockableGrowEmitter>()->SetBed({.crops = crops,
                                                                .growByResource = watering,
                                                                .waterResourceReceiver = watering,
                                                                .plantByResource = planting});
    object->SetActive(true);

    for (const auto& crop : crops) {
        // Checked before each harvest, the third included, so an undo that came one crop too early
        // would fail here.
        EXPECT_EQ(watering->undone, 0);
        crop->Collect(*hero);
    }
    EXPECT_EQ(watering->undone, 1);
    // The 2 bulbs still in storage do not save the planting purchase: after the first enable, a
    // completed bed undoes both without looking at storages.
    EXPECT_EQ(planting->undone, 1);
    // The subscription to Full outlives the undo, so paying again is announced again.
    watering->Pay();
    EXPECT_EQ(watered, 1);
}

TEST_F(GrowEmittersTest, AMultiPurchaseBedFoundHarvestedIsResetByWhatItsReceiversHold) {
    struct Case {
        const char* name;
        bool watered;
        int water;
        bool planted;
        int bulbs;
        int wateringUndone;
        int plantingUndone;
    };

    // Each row lists the state and then the expected undos of watering and planting. In the first,
    // planting is paid and the watering is full, so the bed resets, but 2 bulbs keep the planting.
    // In the fourth, 3 water without planting blocks the reset; in the last, planting is paid but
    // the watering is not full, so nothing is undone.
    const Case cases[] = {
        {"paid for, seed left over", true, 5, true, 2, 1, 0},
        {"paid for, no seed left", true, 5, true, 0, 1, 1},
        {"nothing delivered", false, 0, false, 0, 1, 1},
        {"some water delivered", false, 3, false, 0, 0, 0},
        {"planted, not watered", false, 0, true, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto crops = NewCrops(false);
        HarvestedBeforeTheRestart(crops);
        // Storages of their own: the save keeps what earlier cases delivered.
        const std::string name = c.name;
        auto watering = NewPurchase(name + " watering", c.watered, ResourceType::Water, c.water);
        auto planting =
            NewPurchase(name + " planting", c.planted, ResourceType::TulipBulb, c.bulbs);
        auto object = InactiveObject("Bed");
        object->AddComponent<MultiUnlockableGrowEmitter>()->SetBed(
            {.crops = crops,
             .growByResource = watering,
             .waterResourceReceiver = watering,
             .plantByResource = planting});
        object->SetActive(true);
        EXPECT_EQ(watering->undone, c.wateringUndone);
        EXPECT_EQ(planting->undone, c.plantingUndone);

        // Enabled again, the bed undoes both purchases at once.
        object->SetActive(false);
        // Watch finds the three saved zeros again and completes the bed, now with _isInitialized
        // set. Storages no longer matter: the row with some water delivered goes from 0 undos to 1
        // on both purchases.
        object->SetActive(true);
        EXPECT_EQ(watering->undone, c.wateringUndone + 1);
        EXPECT_EQ(planting->undone, c.plantingUndone + 1);
        DestroyActiveScene();
    }
}

}  // namespace
}  // namespace Game
