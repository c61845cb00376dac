/*
 * Runs the building handlers through the engine's activation callbacks and checks the save, the
 * scene and the calls recorded in zoneServices->shown. Objects that need wiring are built inactive
 * and switched on afterwards, so Awake and OnEnable find their parts in place. A reload is played
 * by starting the next run and building a second lighthouse, which must pick up the countdown from
 * the save.
 */
#include "level/zones/settlement_buildings.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/objects/resource.h"
#include "level/zones/zones_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/time_container.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The level's start creates the given hero.
class HeroServices final : public LocationSetupServices {
public:
    explicit HeroServices(Engine::Ref<Engine::Behaviour> hero) : _hero(std::move(hero)) {}

    // The requested character type is ignored: whichever is asked for, the level gets the hero the
    // test placed.
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return _hero;
    }

private:
    Engine::Ref<Engine::Behaviour> _hero;
};

// Stands in as the hero, of which the lab handler needs nothing but a transform position.
class PlainBehaviour final : public Engine::Behaviour {};

class SettlementBuildingsTest : public Testing::ZonesTest {
protected:
    // The setup services are global, so the hero set by the lab test is cleared here and cannot
    // reach a later test.
    ~SettlementBuildingsTest() override { LocationSetupServices::SetCurrent(nullptr); }

    // A lighthouse selling Wood, its receiver and (when asked) a timer view; enabled at once.
    Engine::Ref<SettlementLighthouseHandler> Lighthouse(bool withView) {
        AddPickupTemplates({ResourceType::Wood});
        auto object = Object("Lighthouse");
        // On an active object AddComponent would run Awake and OnEnable before SetParts, leaving
        // the view unattached and the payment unheard.
        object->SetActive(false);
        SettlementLighthouseHandler::Parts parts;
        parts.resourceType = ResourceType::Wood;
        parts.spawnResourceTransform = Object("Spot", object.Get());
        parts.spawnResourceTransform->Transform().SetPosition({4, 0, 0});
        // The fixture keeps the latest receiver, so after a reload ReceiverShown looks at the new
        // lighthouse's one.
        receiver = Object("Receiver", object.Get())->AddComponent<Testing::TestPurchaseReceiver>();
        parts.resourceReceiver = receiver;
        if (withView) {
            parts.timerView =
                Object("Countdown", object.Get())->AddComponent<Loomwork::Timer::TextTimerView>();
            view = parts.timerView->SceneObject();
        }
        auto lighthouse = object->AddComponent<SettlementLighthouseHandler>();
        lighthouse->SetParts(std::move(parts));
        object->SetActive(true);
        return lighthouse;
    }

    // The lighthouse's countdown is driven by tweens, which have to be installed before its
    // controller starts.
    SettlementBuildingsTest() { Engine::Tweens::Install(); }

    // The next run, whose frames tick the countdowns again.
    void NextIslandRun() {
        NextRun();
        Engine::Tweens::Install();
    }

    bool ReceiverShown() const { return receiver->SceneObject()->ActiveSelf(); }

    void GameTime(double seconds) {
        // The game clock jumps first; the two frames after it let the running countdown notice the
        // new time.
        services->now = services->now.AddSeconds(seconds);
        StepFrames(2, 0.5f);
    }

    Engine::Ref<Testing::TestPurchaseReceiver> receiver;
    Engine::Ref<Engine::SceneObject> view;
};

TEST_F(SettlementBuildingsTest, TheLighthouseSellsOneItemThenWaitsOutItsCountdownAcrossAReload) {
    Lighthouse(true);
    EXPECT_TRUE(ReceiverShown());
    EXPECT_FALSE(view->ActiveSelf());

    receiver->Pay();
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Wood),
              1);  // credited on payment
    // One payment resets the receiver exactly once.
    EXPECT_EQ(receiver->resets, 1);
    EXPECT_FALSE(ReceiverShown());
    EXPECT_TRUE(view->ActiveSelf());
    // The id is spelled out instead of taken from TimerSaveId, so a change of the saved key makes
    // this test fail.
    TimeContainer* timer =
        SaveArea<ProductionArea>(save)->GetTimeContainer("settlement_lighthouse");
    EXPECT_EQ(timer->Interval(), 300);  // the products' map purchase timeout
    auto pickups = Engine::FindObjectsByType<Resource>();
    ASSERT_EQ(pickups.size(), 1u);  // the visible part of what was credited
    EXPECT_TRUE(pickups[0]->AlreadyCredited());
    EXPECT_EQ(pickups[0]->Placement(), "settlement_lighthouse");

    // 100 of the 300 seconds pass before the reload, so the new lighthouse has to resume with
    // about 200 left.
    GameTime(100);
    NextIslandRun();
    Lighthouse(true);
    EXPECT_FALSE(ReceiverShown());
    EXPECT_TRUE(view->ActiveSelf());

    // 100 + 201 = 301 seconds, just past the interval of 300, so the receiver comes back.
    GameTime(201);
    EXPECT_TRUE(ReceiverShown());
    EXPECT_FALSE(view->ActiveSelf());
    // Still one: neither the reload nor the end of the countdown credits the item again.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Wood), 1);
}

TEST_F(SettlementBuildingsTest, ALighthouseWithoutATimerViewStillHoldsTheNextSaleBack) {
    Lighthouse(false);
    receiver->Pay();
    EXPECT_FALSE(ReceiverShown());
    // No game time is added here, so the countdown found in the save must still hide the new
    // receiver.
    NextIslandRun();
    Lighthouse(false);
    EXPECT_FALSE(ReceiverShown());
}

TEST_F(SettlementBuildingsTest, TheMuseumOpensOnlyWhenItsPurchaseCompletesDuringTheVisit) {
    for (bool boughtBefore : {true, false}) {
        SCOPED_TRACE(boughtBefore);
        // Both rounds share the recorder, so it is emptied before each.
        zoneServices->shown.clear();
        auto object = Object("Museum");
        object->SetActive(false);
        auto museumReceiver =
            Object("Receiver", object.Get())->AddComponent<Testing::TestPurchaseReceiver>();
        // This has to be set before activation, because the handler looks at IsFull only in Awake.
        museumReceiver->full = boughtBefore;
        object->AddComponent<SettlementMuseumPurchasingHandler>()->SetResourceReceiver(
            museumReceiver);
        object->SetActive(true);
        if (!boughtBefore) {
            museumReceiver->Pay();
        }
        EXPECT_EQ(zoneServices->shown.size(), boughtBefore ? 0u : 1u);
    }
}

TEST_F(SettlementBuildingsTest, TheLabDropsOnlyItsOwnBlueprintsAtTheHero) {
    Engine::SceneManager::AddSceneToApplication("Level", [](Engine::Scene scene) {
        auto hero = Engine::SceneObject::Create("Hero", scene);
        hero->Transform().SetPosition({7, 0, 0});
        // The services are set before Location is added, since the level's start asks them for the
        // hero.
        LocationSetupServices::SetCurrent(
            std::make_shared<HeroServices>(hero->AddComponent<PlainBehaviour>()));
        Engine::SceneObject::Create("Level", scene)->AddComponent<Location>();
    });
    (void)Engine::SceneManager::LoadSceneAsync("Level");
    // The load is asynchronous; the frames let the scene and its hero come up before any blueprint
    // is bought.
    StepFrames(3);

    // The lab reads this list in Awake, so it is filled before the component is added.
    zoneServices->unlockableBlueprints = {"bp_tower"};
    Object("Lab")->AddComponent<SettlementResearchLabHandler>();
    // bp_bridge is not in the lab's list and must leave no record; the 7 expected below is the
    // hero's x position.
    SaveArea<PurchasesArea>(save)->BlueprintPurchased.Raise("bp_bridge");
    SaveArea<PurchasesArea>(save)->BlueprintPurchased.Raise("bp_tower");
    EXPECT_THAT(zoneServices->shown, ElementsAre("blueprint bp_tower at 7"));
}

TEST_F(SettlementBuildingsTest, AMonumentLinkQueuesTheFocusOnItsMonument) {
    auto link = Object("Link")->AddComponent<MonumentLink>();
    link->SetLinkedTransform(Object("Statue"));
    link->TryShowMonument();
    EXPECT_THAT(zoneServices->shown, ElementsAre("focus Statue"));
}

}  // namespace
}  // namespace Game
