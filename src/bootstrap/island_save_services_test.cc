/*
 * Checks the save's answers against a running test engine by putting the real objects in place and
 * comparing what the services report. Most cases first ask while the object is absent, then create
 * it and ask again, so both the fallback and the live value are covered. Level cases load small
 * scenes whose root carries a Location, and receiver cases build storages with adapters by hand.
 * Reachability, the current save services and the loaded scenes are shared state, so the order of
 * steps inside a test matters.
 */
#include "bootstrap/island_save_services.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_session_level_services.h"
#include "buildings/buildings_test_support.h"
#include "level/objects/world_objects_test_support.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "production/limited_resource_receiver.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/lottery_container.h"
#include "save/save_test_support.h"
#include "world/gameplay_data.h"
#include "world/location.h"

namespace Game {
namespace {

// Fixture for the cases that need settings, scenes or texts but no world objects.
class IslandSaveServicesTest : public Testing::BuildingsTest {
protected:
    // The settings name the raid hub's scene, which is why the RaidHub case below needs no flag on
    // its root.
    IslandSaveServicesTest() { Start(R"({"_levelSettings": {"_raidHub": "RaidHub"}})"); }

    // The level `name` loaded beside the test's scene, its root set up by `setUp`.
    void LoadLevel(const std::string& name, std::function<void(Location&)> setUp) {
        Engine::SceneManager::AddSceneToApplication(
            name, [name, setUp = std::move(setUp)](Engine::Scene scene) {
                auto root = Engine::SceneObject::Create(name, scene);
                // The root stays inactive until setUp has run, so activation meets a Location
                // whose flags are already set.
                root->SetActive(false);
                setUp(*root->AddComponent<Location>());
                root->SetActive(true);
            });
        (void)Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
        // The load is asynchronous and its handle is dropped, so frames are stepped to let it
        // finish. The test asserts that the Location is there before using it.
        for (int frame = 0; frame < 5; ++frame) {
            StepFrame();
        }
    }

    IslandSaveServices save;
    // Reads the same level root through a second interface, so the two sets of answers can be held
    // against each other.
    IslandSessionLevelServices session;
};

TEST_F(IslandSaveServicesTest, WithoutALevelRootNoLevelIsLoaded) {
    EXPECT_FALSE(save.IsLevelLoaded());
    EXPECT_FALSE(save.IsIslandLevelLoaded());
    EXPECT_FALSE(save.IsBattleZone());
    EXPECT_FALSE(save.IsIntroSceneLoaded());
    EXPECT_FALSE(save.IsLevelClosedToFreePaidOffers());
    EXPECT_EQ(save.CurrentLevelName(), "");
    EXPECT_EQ(session.GetLoadedLevel().name, "");
}

// Each case loads one scene, compares both services with its root and unloads it again. The island
// and offer answers are written out per case, while the battle zone and intro answers are compared
// with the root's own flags.
TEST_F(IslandSaveServicesTest, TheLevelRootTellsWhatKindOfLevelIsLoaded) {
    struct Case {
        const char* scene;
        std::function<void(Location&)> setUp;
        bool island;
        bool closedToOffers;
    };

    // Sets two flags at once, to show that being an island does not keep a battle zone open to
    // offers.
    const auto battleZone = [](Location& l) {
        l.SetIsIsland(true);
        l.SetBattleZone(true);
    };
    // Hub and RaidHub set no flags, so their closed state has to come from the scene name; the
    // other cases get theirs from the flags.
    const Case cases[] = {
        {"Island_2", [](Location& l) { l.SetIsIsland(true); }, true, false},
        {"Hub", [](Location&) {}, false, true},
        {"RaidHub", [](Location&) {}, false, true},
        {"Arena_1", [](Location& l) { l.SetIsArena(true); }, false, true},
        {"Island_5", battleZone, true, true},
        {"Intro_2", [](Location& l) { l.SetIntroScene(true); }, false, true},
        {"Boss_1", [](Location& l) { l.SetBossZone(true); }, false, true},
    };
    for (const Case& c : cases) {
        LoadLevel(c.scene, c.setUp);
        const auto location = Location::Instance();
        // The location is dereferenced below, so a failed load must end the test here; the scene
        // name tells which case it was.
        ASSERT_TRUE(location) << c.scene;
        EXPECT_TRUE(save.IsLevelLoaded());
        EXPECT_EQ(save.CurrentLevelName(), c.scene);
        EXPECT_EQ(save.IsIslandLevelLoaded(), c.island) << c.scene;
        EXPECT_EQ(save.IsBattleZone(), location->BattleZone()) << c.scene;
        EXPECT_EQ(save.IsIntroSceneLoaded(), location->IntroScene()) << c.scene;
        EXPECT_EQ(save.IsLevelClosedToFreePaidOffers(), c.closedToOffers) << c.scene;

        const SessionLevelServices::LoadedLevel level = session.GetLoadedLevel();
        EXPECT_EQ(level.name, c.scene);
        EXPECT_EQ(level.isIsland, c.island);
        EXPECT_EQ(level.isArena, location->IsArena());
        EXPECT_EQ(level.isBattleZone, location->BattleZone());
        EXPECT_EQ(level.isIntroScene, location->IntroScene());
        EXPECT_EQ(level.isBossZone, location->BossZone());
        EXPECT_EQ(level.isRaidHub, location->IsRaidHub());
        (void)Engine::SceneManager::UnloadScene(Engine::SceneManager::GetSceneByName(c.scene));
        // Gives the unload a frame to take effect, so that the next case does not find this
        // level's root.
        StepFrame();
    }
}

// The hero's power as the save reports it is the table of gameplay values', once there is one.
TEST_F(IslandSaveServicesTest, TheHerosPowerIsTheGameplayValuesTable) {
    EXPECT_FALSE(save.GameplayPower());
    EXPECT_FALSE(save.AbilityChargeBonus());

    // The temporary is gone after this statement, but the table it set up stays reachable through
    // GameplayData::Instance().
    IslandGameManagerServices().Initialize("GameplayData");
    const auto values = GameplayData::Instance();
    ASSERT_TRUE(values);
    const std::optional<GameplayPowerValues> power = save.GameplayPower();
    // Fatal on failure, because the optional is dereferenced in the lines that follow.
    ASSERT_TRUE(power);
    EXPECT_EQ(power->health, values->Health().Value());
    EXPECT_EQ(power->attackPower, values->AttackPower().Value());
    EXPECT_EQ(power->healthRestore, values->HealthRestore().Value());
    EXPECT_EQ(power->criticalChance, values->AttackCriticalChance().Value());
    EXPECT_EQ(power->playerBag, values->PlayerBag().Value());
    // An optional equals a plain value only when it holds one, so a nullopt fails here as well.
    EXPECT_EQ(save.AbilityChargeBonus(), values->AbilityChargeBonus().Value());
}

TEST_F(IslandSaveServicesTest, TextsAreThereOnlyOnceTheLocalizationIsReady) {
    // Asks for the same key before and after the texts start, so the difference can come only from
    // the localization's state.
    EXPECT_EQ(save.GetReadyLocalizedString("island_of_heroes_key"), std::nullopt);
    StartEnglishTexts({{"island_of_heroes_key", "Island of Heroes"}});
    EXPECT_EQ(save.GetReadyLocalizedString("island_of_heroes_key"), "Island of Heroes");
}

TEST_F(IslandSaveServicesTest, TheNetworkIsReachableOverAnyRoute) {
    using Engine::NetworkReachability;
    const std::pair<NetworkReachability, bool> cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& [reachability, reachable] : cases) {
        Engine::InternetReachability::Set(reachability);
        EXPECT_EQ(save.IsNetworkReachable(), reachable) << static_cast<int>(reachability);
    }
    // The reachability is set through a static call and outlasts the loop, so it is put back to a
    // reachable route. The checks above are non-fatal, so this line is reached even when one
    // fails.
    Engine::InternetReachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
}

// Fixture for the receiver lookup, which needs storages from the world objects' test support.
class IslandSaveReceiversTest : public Testing::WorldObjectsTest {
protected:
    // Keeps both ends of a pair: the missions set is given the adapter, and the lookup is expected
    // to return the receiver.
    struct Listed {
        Engine::Ref<LimitedResourceReceiver> receiver;
        Engine::Ref<IslandResourceReceiver> adapter;
    };

    // A receiver of a house on the storage `id` with the adapter the missions set lists.
    Listed Receiver(const std::string& id) {
        auto storage = NewStorage(id);
        // The object is inactive while it is wired, so both components become active with their
        // storage and receiver already set.
        storage->SceneObject()->SetActive(false);
        auto receiver = storage->SceneObject()->AddComponent<LimitedResourceReceiver>();
        // Every receiver gets the same product id, so a lookup can tell them apart only by the
        // storage id.
        receiver->SetProductId("Level_House_1");
        receiver->SetResourceStorage(storage);
        auto adapter = storage->SceneObject()->AddComponent<IslandResourceReceiver>();
        adapter->SetReceiver(receiver);
        storage->SceneObject()->SetActive(true);
        return {receiver, adapter};
    }

    IslandSaveServices save;
};

// The save buys a receiver of the island through the receiver itself; only the missions set's
// receivers are the island's.
TEST_F(IslandSaveReceiversTest, TheIslandsReceiversAreTheMissionsSets) {
    const Listed house = Receiver("House");
    const Listed annex = Receiver("HouseAnnex");
    (void)Receiver("Unlisted");
    // The receivers already exist in the scene, yet nothing is found because there is no missions
    // set.
    EXPECT_EQ(save.GetIslandResourceReceiver("House"), nullptr);

    auto set = Engine::SceneObject::Create("MissionsSet")->AddComponent<IslandMissionsSet>();
    // One id begins with the other, so these lookups pass only with an exact comparison. The third
    // receiver is left out on purpose.
    set->SetReceivers({house.adapter, annex.adapter});
    EXPECT_EQ(save.GetIslandResourceReceiver("House"), house.receiver.Get());
    EXPECT_EQ(save.GetIslandResourceReceiver("HouseAnnex"), annex.receiver.Get());
    // This receiver is active and has a matching storage id; being absent from the set's list is
    // enough to hide it.
    EXPECT_EQ(save.GetIslandResourceReceiver("Unlisted"), nullptr);
}

// A failing save reaches the publisher SDK as "save_failed" once the SDK is started.
TEST_F(IslandSaveServicesTest, ASaveFailureIsReportedToThePublisherSdkOnceItIsStarted) {
    auto services = std::make_shared<IslandSaveServices>();
    // Makes this instance the one the failing save reports through. It is a separate shared object
    // because the fixture's own member is a plain value.
    GameSaveServices::SetCurrent(services);
    auto provider = std::make_shared<Testing::RecordingProvider>();
    // Makes the provider fail its saves, which is the failure both calls below run into.
    provider->fail = true;
    Testing::InstallSaveProvider(provider);
    Runtime::ConsoleCapture console;
    Sdk::QuillKitNative::Install();

    EXPECT_FALSE(services->IsPublisherSdkInitialized());
    // The failure comes back as false, and before the SDK has started it leaves no event behind.
    EXPECT_FALSE(SaveCurrentSafely(true));
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("save_failed").empty());

    QuillKitInternal::Testing::StartQuillKit();
    EXPECT_TRUE(services->IsPublisherSdkInitialized());
    // Repeats the same failure with the SDK started. Exactly one event is expected afterwards, so
    // the earlier failure must not be sent late.
    EXPECT_FALSE(SaveCurrentSafely(true));
    const auto reported = QuillKitInternal::Testing::TrackedEvents("save_failed");
    // Fatal on failure, because the first element is read next.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FALSE(reported[0].extra1.empty());
    EXPECT_NE(reported[0].extra2.find(reported[0].extra1), std::string::npos);  // the full text
}

TEST_F(IslandSaveServicesTest, ANewLotteryBoardIsDrawnFromItsPreset) {
    // Starts again with lottery settings in place of the constructor's. The preset's id, "spring",
    // is the one the board below is created with; its single main reward has the chance 0.5.
    Start(R"({"_lotterySettings": {"_lotteryRewardPresets": [{"_id": "spring",
        "_commonRewards": [{"_settings": {"_rewardType": "Gold", "_amount": 5}}],
        "_commonRewardRaritySets": [{"_rarity": "Common", "_count": 1}],
        "_mainRewards": [{"_settings": {"_rewardType": "Gold", "_amount": 50}}],
        "_mainRewardRaritySets": [{"_rarity": "Common", "_count": 1, "_chance": 0.5}]}]}})");
    // Has to exist before the draw, since the messages logged during it are counted at the end.
    Runtime::ConsoleCapture console;
    Lottery::Container board("spring");
    save.RenewLotteryField(board);
    // The only main reward marks a cell of every line with its chance.
    int marked = 0;
    for (const auto& column : board.GridRewardChances()) {
        // 0.5 has an exact float form, so counting by equality is reliable here; a chance such as
        // 0.1 would need the very same float on both sides.
        marked += static_cast<int>(std::ranges::count(column, 0.5F));
    }
    EXPECT_GE(marked, 1);
    // One reward of each pool, then the fallback for the rest.
    EXPECT_EQ(console.Messages().size(), 11u + 24u);
}

}  // namespace
}  // namespace Game
