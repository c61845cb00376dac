/*
 * Drives offer pickups, their actions and the offer screen controller through the fixture's
 * recording services, and checks what runs, waits, drops or gets reported. A typical case creates
 * a pickup, collects it or lets its lifetime pass, answers the recorded screen callback, then
 * reads the controllers, the save or the service log. Counts, the forced type, settings and
 * running boosts outlive a table row, so the tool tables call Reset between rows. Where a chance
 * decides the result, the draws are scripted.
 */
#include "level/offers/offer_resource.h"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/objects/resource.h"
#include "level/offers/chest_offer_actions.h"
#include "level/offers/offer_screen_controller.h"
#include "level/offers/world_offers_test_support.h"
#include "level/workers/ai_collector_targets.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/random_test_support.h"
#include "player/player_boost_controller.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/timers_and_offers_area.h"
#include "save/travel_type.h"
#include "settings/random_source_test_support.h"

namespace Game {
namespace {

using Testing::WorldOffersTest;

class OfferResourceTest : public WorldOffersTest {
protected:
    // Ends what runs as a tick finds it, then the cooldowns that started.
    void ForgetRunningOffers() {
        // One round is not enough: removing a running boost starts its cooldown, which blocks
        // creation too. The second round's frame lets the controllers find the cooldowns, and its
        // removal clears them.
        for (int round = 0; round < 2; ++round) {
            StepFrame(0);
            boosts->RemoveAllOffers();
            forms->RemoveAllOffers();
        }
    }

    // Everything a case of the creation table may have changed, undone.
    void Reset() {
        // Pickups go first, because destroying one uncollected leaves its offer waiting. Dropping
        // the waiting offers before this would let new ones appear.
        for (const auto& offer : Engine::FindObjectsByType<OfferResource>()) {
            offer->Destroy();
        }
        for (UpgradeType type : {UpgradeType::Axe, UpgradeType::Pickaxe}) {
            activeBoosts->ApplyOfferBonus(type, false, 0);  // drops the waiting offer...
        }
        ForgetRunningOffers();  // ...and the boost that started
        OfferResource::SetForceCreateOffer(OfferResourceType::None);
        // Sets the open screen count back to zero, so a screen left unanswered by one case does
        // not block drops in the next.
        OfferScreenConroller::Instance().OnLevelLoaded();
        ApplySettings(Testing::kOfferSettings);
        offerServices->answer = nullptr;
    }

    // The coins dropped by the chests: the pickups and their total.
    static std::pair<int, int> Coins() {
        int pickups = 0;
        int total = 0;
        for (const auto& resource : Engine::FindObjectsByType<Resource>()) {
            if (resource->Type() == ResourceType::Money) {
                ++pickups;
                total += resource->Amount();
            }
        }
        return {pickups, total};
    }
};

TEST_F(OfferResourceTest, ToolOffersAreDroppedOnlyWhenNothingOfTheirKindRunsOrWaits) {
    struct Case {
        const char* name;
        std::function<void(OfferResourceTest&)> setUp;
        std::deque<int> draws;
        bool expected;
    };

    // The first three rows pin the strict comparison at a chance of 10: a draw of 9 passes and a
    // draw of 10 does not. The blocked rows script a 1, which would pass, so a refusal can only
    // come from the block. The forced rows script nothing, as their answer is settled before a
    // draw.
    const Case cases[] = {
        {"a draw below the chance", [](OfferResourceTest&) {}, {9}, true},
        {"a draw at the chance", [](OfferResourceTest&) {}, {10}, false},
        {"the lowest draw", [](OfferResourceTest&) {}, {1}, true},
        {"a tool pickup is out",
         [](OfferResourceTest&) {
             // Stays in the world during the check; Reset destroys it and then drops the Axe offer
             // it leaves behind.
             OfferResource::CreateUpgradeOffer(OfferResourceType::Tool, UpgradeType::Axe, {},
                                               "test");
         },
         {1},
         false},
        {"an offer screen is open",
         [](OfferResourceTest&) {
             // Left unanswered on purpose, so the screen still counts as open when CanCreate is
             // asked.
             OfferScreenConroller::Instance().ShowToolOfferScreen(UpgradeType::Pickaxe);
         },
         {1},
         false},
        {"tool boosts are switched off",
         [](OfferResourceTest&) {
             ApplySettings(R"({"_offerSettings": {"_toolBoostEnabled": false}})");
         },
         {1},
         false},
        {"a boost runs",
         [](OfferResourceTest& t) { t.boosts->Create(UpgradeType::Axe, false); },
         {1},
         false},
        {"a cooldown runs",
         [](OfferResourceTest& t) {
             // Removing a boost that runs is what starts its cooldown.
             t.boosts->Create(UpgradeType::Axe, false);
             t.boosts->Remove(UpgradeType::Axe);
         },
         {1},
         false},
        {"an offer waits in the world",
         [](OfferResourceTest& t) { t.activeBoosts->CreateOffer(UpgradeType::Axe); },
         {1},
         false},
        {"forced, at chance 0",
         [](OfferResourceTest&) {
             // An empty chance list gives the type a chance of 0, which no draw can be below, so
             // only the force can let this row pass.
             ApplySettings(R"({"_offerSettings": {"_offerDropChances": []}})");
             OfferResource::SetForceCreateOffer(OfferResourceType::Tool);
         },
         {},
         true},
        {"forced while a boost runs",
         [](OfferResourceTest& t) {
             // The force overrides the draw and the creation lock, not a boost of the same family.
             OfferResource::SetForceCreateOffer(OfferResourceType::Tool);
             t.boosts->Create(UpgradeType::Axe, false);
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        c.setUp(*this);
        // Scripted after the setup, so the listed draws are there for the check alone.
        Testing::ScriptedRandom& random = ScriptDraws(OfferResourceType::Tool, c.draws);
        EXPECT_EQ(OfferResource::CanCreate(OfferResourceType::Tool), c.expected) << c.name;
        // Checks the bounds of the draws that were made; a row settled without a draw has nothing
        // to compare here.
        for (const auto& range : random.ranges) {
            EXPECT_EQ(range, (std::pair{1, 100})) << c.name;
        }
        Reset();
    }
    // Only tool and animal-form offers are ever dropped by chance, forced or not.
    for (OfferResourceType type :
         {OfferResourceType::Gold, OfferResourceType::Chest, OfferResourceType::HomeProductChest}) {
        OfferResource::SetForceCreateOffer(type);
        EXPECT_FALSE(OfferResource::CanCreate(type)) << Runtime::EnumName(type);
    }
}

TEST_F(OfferResourceTest, TwoPickupsOfOneTypeKeepItOutUntilBothAreGoneAndCreatingClearsTheForce) {
    // The count goes from 0 to 2 as both pickups are created, to 1 when the first is collected and
    // to 0 when the second is destroyed. The second is created without asking CanCreate, which
    // would have refused it.
    OfferResource::SetForceCreateOffer(OfferResourceType::Tool);
    const Engine::Ref<OfferResource> first =
        OfferResource::CreateUpgradeOffer(OfferResourceType::Tool, UpgradeType::Pickaxe, {}, "a");
    EXPECT_EQ(OfferResource::ForceCreateOffer(), OfferResourceType::None);
    const Engine::Ref<OfferResource> second =
        OfferResource::CreateUpgradeOffer(OfferResourceType::Tool, UpgradeType::Axe, {}, "b");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Action().As<ToolOfferResourceAction>()->Type(), UpgradeType::Pickaxe);
    EXPECT_EQ(first->Placement(), "a");

    // A draw of 1 would pass, so the refusal below comes from the remaining pickup and not from
    // chance.
    ScriptDraws(OfferResourceType::Tool, {1, 1});
    Collect(first);
    // A recorded callback shows that collecting the pickup opened its screen.
    EXPECT_FALSE(offerServices->answer == nullptr);
    offerServices->Answer(true);
    // The boost just taken and its cooldown would block the type too; with both ended, only the
    // second pickup keeps it out.
    ForgetRunningOffers();
    EXPECT_TRUE(OfferResource::IsInstanced(OfferResourceType::Tool));
    EXPECT_FALSE(OfferResource::CanCreate(OfferResourceType::Tool));
    // Destroyed uncollected, it leaves an Axe offer waiting, which has to go as well before a drop
    // is allowed again.
    second->Destroy();
    activeBoosts->ApplyOfferBonus(UpgradeType::Axe, false, 0);  // the waiting offer it left
    ForgetRunningOffers();
    EXPECT_FALSE(OfferResource::IsInstanced(OfferResourceType::Tool));
    EXPECT_TRUE(OfferResource::CanCreate(OfferResourceType::Tool));
}

TEST_F(OfferResourceTest, AToolOfferTakenRunsTheBoostDeclinedOrLostItWaitsInTheWorld) {
    struct Case {
        const char* name;
        bool collect;
        bool taken;
        bool boost;
        bool waiting;
    };

    // Declining and letting the pickup time out must end alike, with no boost and the offer
    // waiting; only a taken offer starts the boost.
    for (const Case& c :
         {Case{"taken", true, true, true, false}, Case{"declined", true, false, false, true},
          Case{"timed out", false, false, false, true}}) {
        const Engine::Ref<OfferResource> offer = OfferResource::CreateUpgradeOffer(
            OfferResourceType::Tool, UpgradeType::NewPickaxe, {}, "emitter_offer");
        if (c.collect) {
            Collect(offer);
            // The screen is told whole minutes: 5 here, for the boost of 300 seconds checked
            // below.
            ASSERT_EQ(offerServices->log.back(), "tool NewPickaxe 5") << c.name;
            EXPECT_EQ(OfferScreenConroller::Instance().ActiveOfferScreenCount(), 1);
            offerServices->Answer(c.taken);
        } else {
            StepFrames(32, 1);  // its lifetime of 30 s ran out
            // The pickup returns to its pool instead of being deleted, so its object can still be
            // read and is merely inactive.
            EXPECT_FALSE(offer->SceneObject()->ActiveSelf());
        }
        // Either answer closes the count again; in the timed out row no screen was ever opened.
        EXPECT_EQ(OfferScreenConroller::Instance().ActiveOfferScreenCount(), 0) << c.name;
        EXPECT_EQ(boosts->HasActive(UpgradeType::NewPickaxe), c.boost) << c.name;
        if (c.boost) {
            EXPECT_FLOAT_EQ(boosts->GetOfferTime(UpgradeType::NewPickaxe), 300) << c.name;
        }
        EXPECT_EQ(activeBoosts->HasActive(UpgradeType::NewPickaxe), c.waiting) << c.name;
        Reset();
    }
}

TEST_F(OfferResourceTest, AFormOfferIsFreeWhileTheFreeFormsLastAndAStandsDeclineLeavesNothing) {
    const Engine::Ref<OfferResource> offer =
        OfferResource::CreateAnimalFormOffer(PlayerAnimalFormType::Bear, {}, "mission");
    // The spawn sound plays while the pickup is being placed, before the drop is reported.
    EXPECT_EQ(offerServices->log, (std::vector<std::string>{"spawn", "drop Bear"}));
    Collect(offer);
    offerServices->Answer(true);
    // The form lasts 90 seconds but the screen is given whole minutes, hence the 1. The time
    // granted keeps the full 90, as checked below.
    EXPECT_EQ(offerServices->log, (std::vector<std::string>{"spawn", "drop Bear", "popup Bear",
                                                            "form Bear 1 free", "accepted Bear"}));
    EXPECT_EQ(SaveArea<TimersAndOffersArea>(save)->FreeAnimalFormsUsed(), 1);
    EXPECT_TRUE(forms->HasActive(PlayerAnimalFormType::Bear));
    EXPECT_FLOAT_EQ(forms->GetOfferTime(PlayerAnimalFormType::Bear), 90);
    StepFrame(0);  // the offers end as the last tick found them
    // A cooldown may remain after this, which does not matter: the screens below are opened
    // directly, without CanCreate.
    forms->RemoveAllOffers();

    offerServices->log.clear();
    // The true marks a stand: its popup is reported as static, and a declined form is not left
    // waiting. The free form was used up above, so the log entry lacks the free mark.
    OfferScreenConroller::Instance().ShowAnimalFormOfferScreen(PlayerAnimalFormType::Bear, 90,
                                                               true);
    offerServices->Answer(false);
    EXPECT_EQ(offerServices->log, (std::vector<std::string>{"popup Bear static", "form Bear 1"}));
    EXPECT_FALSE(activeForms->HasActive(PlayerAnimalFormType::Bear));

    // The same form offered as from a pickup; declined, it does stay waiting in the world.
    OfferScreenConroller::Instance().ShowAnimalFormOfferScreen(PlayerAnimalFormType::Bear, 90,
                                                               false);
    offerServices->Answer(false);
    EXPECT_TRUE(activeForms->HasActive(PlayerAnimalFormType::Bear));
    // Neither declined offer used up a free form.
    EXPECT_EQ(SaveArea<TimersAndOffersArea>(save)->FreeAnimalFormsUsed(), 1);
}

// Each taken free form counts against `_freeOfferCount`: with 2 the first two forms are free and
// the third asks for an ad; once `_adOffersAfterMission` is completed every form asks for one,
// however many free forms are left.
TEST_F(OfferResourceTest, TheFreeFormsRunOutByTheirCountAndTheAdMissionEndsThemAll) {
    ApplySettings(R"({"_playerAnimalFormSettings": {"_enabled": true, "_time": 90,
        "_offerTime": 60, "_cooldownTime": 30, "_chance": 50, "_freeOfferCount": 2,
        "_offersAfterMission": "", "_adOffersAfterMission": "Level_Build_Harbour"}})");
    // Takes one form and returns the second log entry, the opening of the screen, since the popup
    // report comes first. The running form is ended afterwards so that the next call starts
    // without it.
    const auto takeForm = [this] {
        offerServices->log.clear();
        OfferScreenConroller::Instance().ShowAnimalFormOfferScreen(PlayerAnimalFormType::Bear, 90,
                                                                   true);
        offerServices->Answer(true);
        ForgetRunningOffers();
        return offerServices->log.at(1);
    };
    EXPECT_EQ(takeForm(), "form Bear 1 free");
    EXPECT_EQ(takeForm(), "form Bear 1 free");
    EXPECT_EQ(takeForm(), "form Bear 1");
    // The third form was taken too, but it was not free and so is not counted.
    EXPECT_EQ(SaveArea<TimersAndOffersArea>(save)->FreeAnimalFormsUsed(), 2);

    // With the count back at 0 both free forms would be available again, so the missing free mark
    // below can only come from the completed mission.
    SaveArea<TimersAndOffersArea>(save)->SetFreeAnimalFormsUsed(0);
    SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Build_Harbour");
    EXPECT_EQ(takeForm(), "form Bear 1");
    EXPECT_EQ(SaveArea<TimersAndOffersArea>(save)->FreeAnimalFormsUsed(), 0);
}

TEST_F(OfferResourceTest, TheOpenScreenCountReturnsToZeroAfterAFailedOpeningAndALevelChange) {
    OfferScreenConroller& screens = OfferScreenConroller::Instance();
    // The service now reports that no screen opened and will never call back, so the controller
    // has to undo its count itself.
    offerServices->screensOpen = false;
    screens.ShowToolOfferScreen(UpgradeType::Axe);
    EXPECT_EQ(screens.ActiveOfferScreenCount(), 0);

    offerServices->screensOpen = true;
    screens.ShowAnimalFormOfferScreen(PlayerAnimalFormType::Bear, 90, false);
    // Keeps the first screen's callback aside, because opening the second one records a new
    // callback in its place.
    auto lost = std::exchange(offerServices->answer, nullptr);
    screens.ShowToolOfferScreen(UpgradeType::Axe);
    EXPECT_EQ(screens.ActiveOfferScreenCount(), 2);
    screens.OnLevelLoaded();
    EXPECT_EQ(screens.ActiveOfferScreenCount(), 0);
    EXPECT_FALSE(screens.HasActiveOfferScreen());  // the lost screens no longer block drops

    // A screen of the old level answering late changes nothing of the new one.
    screens.ShowToolOfferScreen(UpgradeType::Pickaxe);
    // The count must stay at 1, for the Pickaxe screen alone, and the late yes must not grant the
    // Bear form.
    lost(true);
    EXPECT_EQ(screens.ActiveOfferScreenCount(), 1);
    EXPECT_FALSE(forms->HasActive(PlayerAnimalFormType::Bear));
    offerServices->Answer(false);
    EXPECT_EQ(screens.ActiveOfferScreenCount(), 0);
    // Emptied first, so that any hide request passed on to the service would show up.
    offerServices->log.clear();
    screens.HideAnimalFormOfferScreen();  // none is open
    EXPECT_TRUE(offerServices->log.empty());
}

TEST_F(OfferResourceTest, CoinChestsDropTheirRowSpreadInPickupsOfTwoOrSingleCoins) {
    // The coins are ordinary Money resources, so a template for them is needed before a chest can
    // drop any.
    AddTemplate(ResourceType::Money, Testing::TestMotion::None);

    struct Case {
        const char* rows;
        bool useFactor;
        int pickups;
        int total;
    };

    // 100 coins fall as 50 pickups of two. With the factor of 3 applied they become 300 coins in
    // 150 pickups, still of two. A small row of 4 falls as 4 single coins.
    const Case cases[] = {
        {R"([{"_step": 0, "_xFactor": 3, "_set": {"_type": "Money", "_count": 100}}])", false, 50,
         100},
        {R"([{"_step": 0, "_xFactor": 3, "_set": {"_type": "Money", "_count": 100}}])", true, 150,
         300},
        {R"([{"_step": 0, "_xFactor": 1, "_set": {"_type": "Money", "_count": 4}}])", false, 4, 4},
    };
    for (const Case& c : cases) {
        ApplySettings(std::string(R"({"_offerSettings": {"_chestResourceSets": )") + c.rows + "}}");
        const Engine::Ref<OfferResource> chest =
            OfferResource::Create(OfferResourceType::Chest, {}, "product_unlock_spawn_chest");
        auto action = chest->Action().As<ChestOfferResourceAction>();
        action->UseFactor = c.useFactor;
        // Drops the spawn entry logged at creation, so the comparison below covers collecting
        // only.
        offerServices->log.clear();
        Collect(chest);
        // The largest row needs 150 pickups, so at one drop a frame 200 frames leave 50 to spare.
        StepFrames(200, 0.01f);  // a drop at most every frame
        EXPECT_EQ(Coins(), (std::pair{c.pickups, c.total})) << c.rows << c.useFactor;
        // The report names mission_chest, not the placement the chest was created with.
        EXPECT_EQ(offerServices->log, (std::vector<std::string>{"opened", "chest mission_chest"}));
        ASSERT_FALSE(services->vfx.empty());
        EXPECT_EQ(services->vfx.back().type, CustomVfxType::FxStars);
        // The action goes back to the pool with its chest, so the flag is cleared before that
        // chest can be handed out again.
        action->UseFactor = false;
        // Removes the coins, so that the next row counts only its own.
        for (const auto& resource : Engine::FindObjectsByType<Resource>()) {
            resource->Destroy();
        }
    }
}

TEST_F(OfferResourceTest, AResourceChestGivesTheRichestHarvestOfTheLevelsWorkerSources) {
    // With no source on the level the choice falls back to Wood.
    EXPECT_EQ(ChestOfferResourceAction::ChooseResourceType(), ResourceType::Wood);
    const auto source = [](ResourceType type) {
        auto emitter = NewEmitter(Runtime::EnumName(type), {});
        emitter->resourceType = type;
        auto object = Engine::SceneObject::Create("Source");
        object->AddComponent<AIResourceSource>()->SetResourceEmitter(emitter);
        return emitter;
    };
    // Created out of order: Fruit comes last, but Fish stands later in ResourceTypes and must win,
    // so the choice cannot depend on creation order.
    source(ResourceType::Stone);
    const Engine::Ref<Testing::TestEmitter> fish = source(ResourceType::Fish);
    source(ResourceType::Fruit);
    EXPECT_EQ(ChestOfferResourceAction::ChooseResourceType(), ResourceType::Fish);
    // Only the emitter's object is destroyed; the source component pointing at it stays. A source
    // without its emitter must no longer count, which leaves Fruit ahead of Stone.
    Engine::Object::Destroy(fish->SceneObject().Get());
    StepFrame(0);
    EXPECT_EQ(ChestOfferResourceAction::ChooseResourceType(), ResourceType::Fruit);

    AddTemplate(ResourceType::Fruit, Testing::TestMotion::None);
    const Engine::Ref<OfferResource> chest =
        OfferResource::Create(OfferResourceType::Chest, {}, "test");
    // Switches the chest from coins to the harvest resource chosen above.
    chest->Action().As<ChestOfferResourceAction>()->SetCoinsOffer(false);
    Collect(chest);
    StepFrames(20, 0.1f);
    int pickups = 0;
    int total = 0;
    for (const auto& resource : Engine::FindObjectsByType<Resource>()) {
        EXPECT_EQ(resource->Type(), ResourceType::Fruit);
        EXPECT_EQ(resource->Placement(), "chest_offer");
        ++pickups;
        total += resource->Amount();
    }
    // The ten units arrive as five pickups of two.
    EXPECT_EQ(std::pair(pickups, total), std::pair(5, 10));
    // Restored because the pooled action would otherwise keep giving resources in place of coins.
    chest->Action().As<ChestOfferResourceAction>()->SetCoinsOffer(true);
}

TEST_F(OfferResourceTest, ResourceChestPresetsDropByTheirChance) {
    AddTemplate(ResourceType::Stone, Testing::TestMotion::None);
    AddTemplate(ResourceType::Wood, Testing::TestMotion::None);
    // Of the three presets only Stone may drop: Wood has a chance of 0, and None names no resource
    // although its chance is 1.
    ApplySettings(R"({"_zoneSetting": {"_resourceChestSpawnPresets": [
      {"_chance": 1, "_type": "Stone", "_minValue": 3, "_maxValue": 3},
      {"_chance": 0, "_type": "Wood", "_minValue": 1, "_maxValue": 1},
      {"_chance": 1, "_type": "None", "_minValue": 1, "_maxValue": 1}]}})");
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The chance-1 preset's draw, its point in the disc, its amount; the chance-0 preset's draw.
    random->Floats({0.99f, 0, 0}).Ints({3}).Floats({0.5f});
    // The action sits on a plain object and is called directly, so no pickup or factory takes
    // part.
    auto object = Engine::SceneObject::Create("ResourceChest");
    object->Transform().SetPosition({10, 0, 0});
    auto chest = object->AddComponent<ResourceChestResourceAction>();
    int opened = 0;
    chest->Opened.Add([&opened] { ++opened; });
    chest->OnCollected();
    // The drops come from a routine, which needs frames to run.
    StepFrames(5, 0.1f);
    EXPECT_EQ(opened, 1);
    // Nothing is left over, and the None preset had no draw scripted for it.
    EXPECT_EQ(random->Remaining(), 0u);
    std::vector<std::string> drops;
    for (const auto& resource : Engine::FindObjectsByType<Resource>()) {
        drops.push_back(Runtime::EnumName(resource->Type()) + " "
                        + std::to_string(resource->Amount()) + " " + resource->Placement());
    }
    // A set of 3 lies as three single units.
    EXPECT_EQ(drops, (std::vector<std::string>(3, "Stone 1 resource_chest")));
}

TEST_F(OfferResourceTest, AHomeProductChestGrantsAProductNotOwnedAndStillReportsWhenNoneIsLeft) {
    // The only product on offer costs 10, within the limit of 100, so the first chest grants it
    // and the second finds none left.
    ApplySettings(R"({"_homeSettings": {"_maxPriceForHomePartsForDropInHomeAndShop": 100,
      "_homePartEconomyDescriptors": [{"_id": "sofa", "_price": 10}]}})");
    // Makes Level the current island, the name under which the gift flag is read at the end.
    SaveArea<LocationArea>(save)->SetLastIslandLocation("Level", TravelType::ForceTravel);
    // The second round expects no product, written as an empty string, but the same report and
    // stars.
    for (const char* expected : {"home product sofa", ""}) {
        offerServices->log.clear();
        services->vfx.clear();
        Collect(
            OfferResource::Create(OfferResourceType::HomeProductChest, {}, "home_product_chest"));
        // Built from the back by inserting at the front: the chest report, then the product if
        // there is one, then the spawn, which is logged first because the log is emptied before
        // the chest is created.
        std::vector<std::string> log{"chest home_product__chest"};
        if (*expected != 0) {
            log.insert(log.begin(), expected);
        }
        log.insert(log.begin(), "spawn");
        EXPECT_EQ(offerServices->log, log) << expected;
        ASSERT_EQ(services->vfx.size(), 1u);
        EXPECT_EQ(services->vfx.front().type, CustomVfxType::FxStars);
    }
    // The grant is saved as a purchase, which is why the second chest had nothing to give.
    EXPECT_TRUE(SaveArea<HomeArea>(save)->WasHomeProductPurchased("sofa"));
    EXPECT_TRUE(SaveArea<IslandsArea>(save)->GetIslandCaveGiftWasDroppedValue("Level"));
}

}  // namespace
}  // namespace Game
