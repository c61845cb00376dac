/*
 * Drives the talk trigger through a loaded level: scenes parsed from JSON, a hero moved by its
 * transform, frames in which the zone notices it, and a save that outlives a restart. Begin
 * installs the settings and test services, loads the level and places the villager; Meet makes one
 * fresh entry; the tests then read the dialog keys, the save and the active flags. A test that
 * changes talkId or villagerScene must call NextRun, since the constructor has already run Begin
 * with the defaults.
 */
#include "missions/quests/npc_talk_trigger.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens.h"
#include "buildings/buildings_services.h"
#include "buildings/raid_hub_triggers.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Hero final : public PlayerCharacterTarget {};

// The level's start creates the hero away from the villager: a kinematic body with a sphere.
class HeroServices final : public LocationSetupServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        auto object = Engine::SceneObject::Create("Hero");
        // The zone at the origin has radius 1, so at 50 units the hero starts outside it and no
        // talk begins before Meet.
        object->Transform().SetPosition({50, 0, 0});
        object->AddComponent<Engine::SphereCollider>();
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero = object->AddComponent<Hero>();
        return hero;
    }

    Engine::Ref<Hero> hero;
};

class OpenScreens final : public BuildingScreens {
public:
    bool IsAnyScreenOpen() override { return open; }

    bool open = false;
};

class CreditedPickups final : public BuildingsServices {
public:
    void FlyCreditedPickupsToHero(ResourceType type, int count,
                                  const std::string& placement) override {
        flown.push_back(Runtime::EnumName(type) + " " + std::to_string(count) + " " + placement);
    }

    std::vector<std::string> flown;
};

// The villager's zone at the origin with its talk id, the gift it shows, 5 Wood it gives, and a
// sign shown only before the talk and a fence shown only after it.
constexpr const char* kVillager = R"({"objects": [
    {"id": 1, "name": "Villager", "components": [
        {"id": 2, "type": "Engine.SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
        {"id": 3, "type": "Game.NPCTalkTrigger", "fields": {"_talkId": "villager_talk",
            "_hideIfPerformed": [10], "_hideIfNotPerformed": [11]}},
        {"id": 4, "type": "Game.NPCTalkActivatorAction", "fields": {"_objectToActivate": 12}},
        {"id": 5, "type": "Game.NPCTalkDropResourcesAction",
         "fields": {"_resources": [{"_type": "Wood", "_count": 5}]}}]},
    {"id": 10, "name": "Sign", "parent": 1},
    {"id": 11, "name": "Fence", "parent": 1},
    {"id": 12, "name": "Gift", "parent": 1, "active": false}]})";

// A raid hub's healing shop keeper: the same talk, whose action shows the shop that stands only
// once the talk was held.
constexpr const char* kHealShopKeeper = R"({"objects": [
    {"id": 1, "name": "Keeper", "components": [
        {"id": 2, "type": "Engine.SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
        {"id": 3, "type": "Game.NPCTalkTrigger", "fields": {"_talkId": "villager_talk"}},
        {"id": 4, "type": "Game.NPCTalkActivatorAction", "fields": {"_objectToActivate": 10}}]},
    {"id": 10, "name": "HealShop", "parent": 1, "components": [
        {"id": 11, "type": "Game.RaidHealShopScreenTrigger", "fields": {"_talkTrigger": 3}}]}]})";

class NPCTalkTriggerTest : public MissionsTest {
protected:
    // The fixture's members are initialised before this body, so Begin already sees the default
    // talkId and villagerScene.
    NPCTalkTriggerTest() { Begin(); }

    ~NPCTalkTriggerTest() override {
        // Cleared before the base fixture is torn down, so these services do not stay current into
        // the next test.
        LocationSetupServices::SetCurrent(nullptr);
        BuildingScreens::SetCurrent(nullptr);
        BuildingsServices::SetCurrent(nullptr);
    }

    // The level with its hero and the villager, as a run of the game starts it, with the
    // villager's talk in the mission settings.
    void Begin() {
        Engine::Physics::RegisterComponentTypes();
        // talkId goes into the settings alone; the scenes name villager_talk themselves, so
        // another value leaves the villager without lines.
        InstallMissionSettings(R"("_missionNPCTalks": [{"_talkId": ")" + talkId + R"(", "_talk": [
            {"_text": "villager_hello_key", "_npcType": "Settler_01"},
            {"_text": "villager_bye_key", "_orientation": "Right"}]}])");
        LocationSetupServices::SetCurrent(heroServices);
        BuildingScreens::SetCurrent(screens);
        BuildingsServices::SetCurrent(pickups);
        Engine::SceneManager::AddSceneToApplication("Level", [](Engine::Scene scene) {
            auto root = Engine::SceneObject::Create("Root", scene);
            // Inactive while the Location is added and marked, so the root first becomes active
            // with the island flag already set.
            root->SetActive(false);
            root->AddComponent<Location>()->SetIsIsland(true);
            root->SetActive(true);
        });
        static_cast<void>(Engine::SceneManager::LoadSceneAsync("Level"));
        StepFrames(3);
        Engine::ComponentTypes::Register<RaidHealShopScreenTrigger>();
        // Registered anew on every Begin, which lets a changed villagerScene take effect in the
        // next run.
        Engine::Prefab::Register("Villager",
                                 std::make_shared<const Engine::Prefab>(
                                     Engine::SceneFile::Parse("Villager", villagerScene)));
        villager =
            Engine::Prefab::Load("Villager")->Instantiate(&Location::Instance()->Transform());
        // Gives the villager's components a frame to start, so that the hide lists have been
        // applied before a test looks.
        StepFrame(0.02f);
    }

    // Restart keeps the save, so talks and storages carry over, while Begin reads talkId and
    // villagerScene again.
    void NextRun() {
        Restart();
        Begin();
    }

    // The hero walks into the villager's zone, after stepping out of it.
    void Meet() {
        // Each position gets a frame of its own. Without the step at 50, a hero already at the
        // origin would make no new entry, and a second Meet would test nothing.
        heroServices->hero->Transform().SetPosition({50, 0, 0});
        StepFrame(0.02f);
        heroServices->hero->Transform().SetPosition({0, 0, 0});
        StepFrame(0.02f);
    }

    // The villager's part `name` is active.
    bool Shown(const std::string& name) const {
        const Engine::Transform& parts = villager->Transform();
        for (int i = 0; i < parts.ChildCount(); ++i) {
            if (parts.GetChild(i).SceneObject()->Name() == name) {
                return parts.GetChild(i).SceneObject()->ActiveSelf();
            }
        }
        // A misspelt name fails the test instead of passing for a hidden part.
        ADD_FAILURE() << "no object " << name;
        return false;
    }

    int Wood() const {
        return SaveArea<ResourceStorageArea>(save)->GetResource(
            std::string(PlayerStorage::kPlayerStorageId), ResourceType::Wood);
    }

    bool Talked() const {
        // The id is the one written in the scenes, not talkId, which a test may set to something
        // else.
        return SaveArea<MissionsArea>(save)->IsMissionActionCompleted("villager_talk");
    }

    // The talk the settings hold lines for.
    std::string talkId = "villager_talk";
    std::string villagerScene = kVillager;
    std::shared_ptr<HeroServices> heroServices = std::make_shared<HeroServices>();
    std::shared_ptr<OpenScreens> screens = std::make_shared<OpenScreens>();
    std::shared_ptr<CreditedPickups> pickups = std::make_shared<CreditedPickups>();
    Engine::Ref<Engine::SceneObject> villager;
};

TEST_F(NPCTalkTriggerTest, TheTalkIsHeldOnceAndItsGiftIsCreditedWhenItCloses) {
    EXPECT_TRUE(Shown("Sign"));
    EXPECT_FALSE(Shown("Fence"));
    Meet();
    EXPECT_THAT(services->dialogKeys, ElementsAre("villager_hello_key", "villager_bye_key"));
    // Stepping out and in while the dialog is open opens no second one.
    Meet();
    EXPECT_EQ(services->dialogKeys.size(), 2u);
    EXPECT_FALSE(Talked());

    // Runs the callback that the trigger handed to ShowDialog, which completes the talk within
    // this call.
    services->closeDialog();
    EXPECT_TRUE(Talked());
    EXPECT_TRUE(Shown("Gift"));
    EXPECT_EQ(Wood(), 5);
    // The 5 Wood are in the storage already while no pickup has flown, so the credit does not
    // depend on them.
    EXPECT_THAT(pickups->flown, IsEmpty());
    StepFrames(10);  // past the drop's 1.5 s
    EXPECT_THAT(pickups->flown, ElementsAre("Wood 5 conversation"));
    // Only the fence is hidden by whether the talk was held at level start, not again later.
    EXPECT_TRUE(Shown("Sign"));

    Meet();
    EXPECT_EQ(services->dialogKeys.size(), 2u);
    NextRun();
    EXPECT_FALSE(Shown("Sign"));
    EXPECT_TRUE(Shown("Fence"));
    Meet();
    // The saved record refuses the talk, and Wood staying at 5 below shows that the gift is not
    // credited twice.
    EXPECT_THAT(services->dialogKeys, IsEmpty());
    EXPECT_EQ(Wood(), 5);
}

TEST_F(NPCTalkTriggerTest, AnOpenScreenPutsTheTalkOffUntilTheNextEntry) {
    screens->open = true;
    Meet();
    EXPECT_THAT(services->dialogKeys, IsEmpty());
    EXPECT_FALSE(Talked());
    screens->open = false;
    // Closing the screen starts nothing by itself; Meet steps out and in again, and that entry
    // opens the dialog with its two lines.
    Meet();
    EXPECT_EQ(services->dialogKeys.size(), 2u);
}

TEST_F(NPCTalkTriggerTest, ATalkWithoutLinesIsLoggedAndCompletedWithoutADialog) {
    // The settings now hold lines for other_talk, while the villager still asks for villager_talk
    // and gets none.
    talkId = "other_talk";
    NextRun();
    Runtime::ConsoleCapture console;
    Meet();
    EXPECT_THAT(console.Messages(), Contains("Has no messages for villager_talk mission dialog."));
    EXPECT_THAT(services->dialogKeys, IsEmpty());
    EXPECT_TRUE(Talked());
    EXPECT_TRUE(Shown("Gift"));
    EXPECT_EQ(Wood(), 5);
}

TEST_F(NPCTalkTriggerTest, TheHealingShopStandsOnceItsKeepersTalkWasHeld) {
    villagerScene = kHealShopKeeper;
    NextRun();
    // The scene leaves the shop active and no hide list names it, so the shop's own trigger,
    // linked by _talkTrigger, has to hide it.
    EXPECT_FALSE(Shown("HealShop"));
    Meet();
    services->closeDialog();
    EXPECT_TRUE(Shown("HealShop"));
    NextRun();
    // The talk is already recorded, so the activator does not run this time and the shop stands by
    // its own link to the talk.
    EXPECT_TRUE(Shown("HealShop"));
}

}  // namespace
}  // namespace Game::Testing
