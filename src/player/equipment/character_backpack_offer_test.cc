/*
 * Drives a stand through purchases, blocked visits and an empty ads order, with the screen
 * answered by the test's services. The fixture builds a level, a hero and a stand, then steps
 * frames so that the stand's routine can run. Tests enter and leave the zone by direct calls and
 * read the outcome from the save, the recorded screens and the stand's state. Settings must be
 * installed before the stand is made, because its routine and the save work from them.
 */
#include "player/equipment/character_backpack_offer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "player/equipment/equipment_test_support.h"
#include "player/player_bag.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game {
namespace {

using Testing::EquipmentTest;

// The ads order puts up "sack" then "basket"; the first bonus adds nothing (the lowest step is
// at level 1), the second 10 places, later ones 25.
constexpr const char* kSettings = R"({"_backpackSettings": {
  "_defaultBackpack": "pouch", "_adsOrder": ["sack", "basket"], "_offerTime": 60,
  "_cooldownTime": 30,
  "_backpacks": [{"_id": "pouch"}, {"_id": "sack"}, {"_id": "basket"}],
  "_extendedCapacityLevels": [{"_level": 1, "_capacity": 10}, {"_level": 2, "_capacity": 25}]}})";

// The hero a level's start spawns.
class StandInHero final : public Engine::Behaviour {};

// The stand's routine waits until the level has spawned a player, so the level needs a service
// that supplies one.
class SpawnedHero final : public LocationSetupServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return Engine::SceneObject::Create("Hero")->AddComponent<StandInHero>();
    }
};

// The stand's trigger reactions, called as the zone calls them.
class TestStand final : public CharacterBackpackOffer {
public:
    // OnBeginInteraction is protected in the stand; this subclass opens it to the tests without
    // any physics contact.
    void Enter(PlayerCharacter& hero) { OnBeginInteraction(hero); }

    void Leave(PlayerCharacter& hero) { OnEndInteraction(hero); }
};

class CharacterBackpackOfferTest : public EquipmentTest {
protected:
    CharacterBackpackOfferTest() {
        Testing::InstallSettings(kSettings);
        auto offers = Engine::SceneObject::Create("Offers");
        offerController = offers->AddComponent<CharacterBackpackOfferController>();
        activeController = offers->AddComponent<CharacterBackpackActiveOfferController>();
        auto heroObject = Engine::SceneObject::Create("HeroCharacter");
        // The hero's object is off when the component is added. The stand's handlers do not use
        // the hero they are given, so an inactive one is enough.
        heroObject->SetActive(false);
        hero = heroObject->AddComponent<PlayerCharacter>();
        stand = NewStand();
    }

    // The current setup service is shared beyond this fixture, so it is cleared to keep
    // SpawnedHero out of later tests.
    ~CharacterBackpackOfferTest() override { LocationSetupServices::SetCurrent(nullptr); }

    // A stand on a level whose hero has spawned.
    Engine::Ref<TestStand> NewStand() {
        // Installed before the Location is added, so the level finds it when it comes to spawn its
        // hero.
        LocationSetupServices::SetCurrent(std::make_shared<SpawnedHero>());
        Engine::SceneObject::Create("Level")->AddComponent<Location>();
        auto object = Engine::SceneObject::Create("Stand");
        root = Engine::SceneObject::Create("Root", object->Transform());
        auto created = object->AddComponent<TestStand>();
        // No frame is stepped between adding the stand and giving it its parts, so the routine
        // finds both when it resumes.
        created->SetParts(object->AddComponent<CharacterBackpack>(), root);
        // Three frames make 0.15 seconds, enough for the spawn and the first showing; no cooldown
        // applies here because OnEnable starts the routine.
        StepFrames(3, 0.05f);
        return created;
    }

    void WalkOn() { stand->Enter(*hero); }

    void WalkOff() { stand->Leave(*hero); }

    Engine::Ref<CharacterBackpackOfferController> offerController;
    Engine::Ref<CharacterBackpackActiveOfferController> activeController;
    Engine::Ref<PlayerCharacter> hero;
    // Belongs to the stand made last, as each NewStand call replaces it.
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<TestStand> stand;
};

TEST_F(CharacterBackpackOfferTest, APurchaseTakesTheBackpackGivesTheBonusAndPutsUpTheNextOne) {
    ASSERT_TRUE(stand->BackpackActive());
    EXPECT_EQ(stand->BackpackID(), "sack");
    int bagUpdates = 0;
    PlayerBag::Updated().Add([&] { ++bagUpdates; });

    WalkOn();
    // No bonus has been counted yet, and count 0 lies below the lowest level, so the screen offers
    // 0 places.
    ASSERT_EQ(services->screens, std::vector<std::string>{"sack places 0"});
    services->AnswerScreen(PurchaseScreenResult::Purchased);
    EXPECT_TRUE(SaveArea<PetsAndBackpacksArea>(save)->IsBackpackOwned("sack"));
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->GetActivePlayerBackpack(), "sack");
    // The report names the backpack that was active before, which is the default "pouch", and then
    // the new one.
    EXPECT_EQ(services->reports,
              std::vector<std::string>{"backpack_was_changed pouch > sack auto"});
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->PlayerBackpackCapacityBonusAdsCount(), 1);
    EXPECT_EQ(bagUpdates, 1);
    // One frame lets the restarted routine pass its spawn check and hide the stand.
    StepFrame(0.05f);
    EXPECT_FALSE(stand->BackpackActive());  // back after the cooldown
    // 31 one-second frames outlast the 30 seconds of `_cooldownTime`.
    StepFrames(31, 1);
    EXPECT_TRUE(stand->BackpackActive());
    EXPECT_EQ(stand->BackpackID(), "basket");

    // A backpack already owned: the bonus and the order move on, the active one stays.
    SaveArea<PetsAndBackpacksArea>(save)->TryCollectBackpack("basket", false);
    WalkOff();
    WalkOn();
    // One bonus is counted now, which reaches level 1 and its 10 places.
    ASSERT_EQ(services->screens.back(), "basket places 10");
    services->AnswerScreen(PurchaseScreenResult::Purchased);
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->GetActivePlayerBackpack(), "sack");
    // Still the single report from the first purchase, since a backpack that was already owned is
    // not made active again.
    EXPECT_EQ(services->reports.size(), 1u);
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->PlayerBackpackCapacityBonusAdsCount(), 2);
    // The two purchases were made at counts 0 and 1, so the space earned is 0 + 10; the 25 of
    // level 2 would come with a third.
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->PlayerBackpackEarnSpace(), 10);
    // The order has wrapped round from "basket" to "sack", although "sack" is owned by now.
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->CurrentAdsOfferBackpack(),
              std::optional<std::string>("sack"));
}

TEST_F(CharacterBackpackOfferTest, NothingOpensWhileABackpackOfferOrItsCooldownRuns) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };

    const BackpackOfferId sack{"sack"};
    // The first two cases block through CanCreate being false, the last through the active offer
    // controller; together they cover both halves of HasActiveOffer.
    for (const Case& c : {Case{"running offer",
                               [&] {
                                   offerController->Create(sack, false);
                               }},
                          Case{"cooldown",
                               [&] {
                                   offerController->Create(sack, false, 1);
                                   // The frames add up to 1.5 seconds, and the check below
                                   // confirms that the cooldown has begun, so this case does not
                                   // merely repeat the running offer.
                                   StepFrames(3, 0.5f);
                                   // The cooldown's timer is the save's (the settings' default).
                                   EXPECT_TRUE(SaveArea<TimersAndOffersArea>(save)
                                                   ->BackpackCooldownOfferTimeContainer()
                                                   .GetActiveMap()
                                                   .contains(sack));
                               }},
                          Case{"waiting offer", [&] {
                                   activeController->CreateOffer(sack);
                               }}}) {
        // Clears what the previous case left in this controller, so that each case blocks for its
        // own reason.
        offerController->RemoveAllOffers();
        c.start();
        WalkOn();
        EXPECT_TRUE(services->screens.empty()) << c.name;
        WalkOff();
    }
    StepFrames(61, 1);  // the waiting offer expires
    WalkOn();
    // Exactly one screen shows both that the stand is free again and that none of the blocked
    // visits opened one.
    EXPECT_EQ(services->screens.size(), 1u);
    // A declined screen takes nothing.
    services->AnswerScreen(PurchaseScreenResult::None);
    EXPECT_FALSE(SaveArea<PetsAndBackpacksArea>(save)->IsBackpackOwned("sack"));
}

TEST_F(CharacterBackpackOfferTest, AnEmptyAdsOrderSwitchesTheStandOff) {
    Restart();
    // The settings lose their ads order before the new provider loads, so the save it creates has
    // no backpack to advertise.
    Testing::InstallSettings(R"({"_backpackSettings": {"_defaultBackpack": "pouch"}})");
    auto provider = std::make_shared<Testing::RecordingProvider>();
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    auto emptyOrder = NewStand();
    // The whole stand goes off here, not just its root, because the routine switches off its own
    // object when nothing is advertised.
    EXPECT_FALSE(emptyOrder->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
