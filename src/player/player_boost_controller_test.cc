#include "player/player_boost_controller.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/json_codec.h"
#include "player/player_test_support.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class RecordingOfferServices final : public OfferServices {
public:
    struct Icon {
        TimerIconType type;
        Engine::Ref<Engine::Sprite> icon;
        float seconds;
        RemainingTime remaining;
    };

    std::vector<Icon> icons;

    void CreateTimerIcon(TimerIconType type, const Engine::Ref<Engine::Sprite>& icon, float time,
                         RemainingTime remaining) override {
        icons.push_back({type, icon, time, std::move(remaining)});
    }
};

// Offer settings given per test, a save in memory, the two controllers in the scene.
class PlayerBoostControllerTest : public Testing::PlayerTest {
protected:
    PlayerBoostControllerTest() { Begin(); }

    ~PlayerBoostControllerTest() override { OfferServices::SetCurrent(nullptr); }

    void Begin() {
        provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        offers = std::make_shared<RecordingOfferServices>();
        OfferServices::SetCurrent(offers);
    }

    void Restart() {
        Testing::PlayerTest::Restart();
        Begin();
    }

    // The controllers, made after the settings: they choose their containers as they wake.
    void AddControllers(const std::string& offerSettings) {
        // The built-in settings lock boosts until a mission of the home island.
        ApplySettings(R"({"_offerSettings": {"_offersAfterMission": ""}})");
        ApplySettings(R"({"_offerSettings": )" + offerSettings + "}");
        auto object = Engine::SceneObject::Create("Offers");
        boosts = object->AddComponent<PlayerBoostController>();
        active = object->AddComponent<PlayerActiveBoostController>();
    }

    static void Run(float seconds) {
        for (float done = 0; done < seconds - 1e-3f; done += 0.5f) {
            StepFrame(0.5f);
        }
    }

    std::shared_ptr<GameSaveData> Save() const { return provider->Data(); }

    std::shared_ptr<Testing::RecordingProvider> provider;
    std::shared_ptr<RecordingOfferServices> offers;
    Engine::Ref<PlayerBoostController> boosts;
    Engine::Ref<PlayerActiveBoostController> active;
};

TEST_F(PlayerBoostControllerTest, AnOfferTakenRunsAsABoostThenItsCooldownOnFrameTime) {
    AddControllers(R"({"_offerTime": 30, "_boostTime": 60, "_boostCooldownTime": 120})");
    std::vector<std::string> log;
    boosts->OfferCreated.Add([&](const UpgradeType& type, float time) {
        log.push_back("boost " + Runtime::EnumName(type) + " " + std::to_string(int(time)));
    });
    boosts->OfferExpired.Add(
        [&](const UpgradeType& type) { log.push_back("expired " + Runtime::EnumName(type)); });
    boosts->CooldownCompleted.Add(
        [&](const UpgradeType& type) { log.push_back("cooled " + Runtime::EnumName(type)); });

    // An offer nobody takes goes in the tick after its OfferTime has run out.
    active->CreateOffer(UpgradeType::Axe);
    Run(30);
    EXPECT_TRUE(active->HasActive(UpgradeType::Axe));
    Run(0.5f);
    EXPECT_FALSE(active->HasActive());
    EXPECT_TRUE(boosts->CanCreate());

    active->CreateOffer(UpgradeType::Axe);
    active->ApplyOfferBonus(UpgradeType::Axe, true, 0);
    EXPECT_FALSE(active->HasActive());
    EXPECT_TRUE(boosts->HasActive(UpgradeType::Axe));
    EXPECT_FALSE(boosts->CanCreate());
    ASSERT_EQ(offers->icons.size(), 1u);
    EXPECT_EQ(offers->icons[0].type, TimerIconType::PlayerBoost);
    EXPECT_FLOAT_EQ(offers->icons[0].seconds, 60);
    Run(60);
    EXPECT_TRUE(boosts->HasActive(UpgradeType::Axe));
    Run(0.5f);
    EXPECT_FALSE(boosts->HasActive());
    // The cooldown started in that tick already lost its frame.
    EXPECT_FLOAT_EQ(boosts->GetActiveCooldown(UpgradeType::Axe), 119.5f);
    EXPECT_FALSE(boosts->CanCreate());
    Run(120);
    EXPECT_TRUE(boosts->CanCreate());
    // A custom time runs instead of BoostTime.
    active->ApplyOfferBonus(UpgradeType::Pickaxe, false, 10);
    EXPECT_FLOAT_EQ(boosts->GetOfferTime(UpgradeType::Pickaxe), 10);
    EXPECT_THAT(log, ElementsAre("boost Axe 60", "expired Axe", "cooled Axe", "boost Pickaxe 10"));
    EXPECT_EQ(offers->icons.size(), 1u);
}

// The phases' events in order: an ending offer starts its cooldown before OfferExpired, by
// expiry or by Remove (also of an id that does not run); RemoveAllOffers keeps the cooldowns it
// starts; a taken offer starts running before the waiting one goes, and a waiting offer that
// times out starts no cooldown.
TEST_F(PlayerBoostControllerTest, EachPhaseEndsWithItsEventsInOrder) {
    AddControllers(R"({"_offerTime": 30, "_boostTime": 60, "_boostCooldownTime": 120})");
    std::vector<std::string> log;
    const auto name = [](const UpgradeType& type) {
        return Runtime::EnumName(type);
    };
    boosts->OfferCreated.Add(
        [&](const UpgradeType& type, float) { log.push_back("boost " + name(type)); });
    boosts->CooldownStarted.Add([&](const UpgradeType& type, float time) {
        log.push_back("cooldown " + name(type) + " " + std::to_string(int(time)));
    });
    boosts->OfferExpired.Add([&](const UpgradeType& type) {
        log.push_back("expired " + name(type)
                      + (boosts->HasActiveCooldown(type) ? " cooling" : " free"));
    });
    active->OfferCreated.Add(
        [&](const UpgradeType& type, float) { log.push_back("waits " + name(type)); });
    active->OfferExpired.Add([&](const UpgradeType& type) { log.push_back("gone " + name(type)); });
    // Each step's events alone.
    const auto take = [&](const std::function<void()>& play) {
        log.clear();
        play();
    };

    // expiry
    take([&] {
        boosts->Create(UpgradeType::Axe, false, 1);
        Run(1);
        StepFrame(0.5f);
    });
    EXPECT_THAT(log, ElementsAre("boost Axe", "cooldown Axe 120", "expired Axe cooling"));
    EXPECT_FLOAT_EQ(boosts->GetActiveCooldown(UpgradeType::Axe), 119.5f);

    // a remove of an id that does not run
    take([&] { boosts->Remove(UpgradeType::Shovel); });
    EXPECT_THAT(log, ElementsAre("cooldown Shovel 120", "expired Shovel cooling"));

    take([&] {
        boosts->RemoveAllOffers();
        boosts->Create(UpgradeType::Pickaxe, false);
        StepFrame(0.5f);
        boosts->RemoveAllOffers();
    });
    // The Axe's cooldown ran at the last tick and goes; the Pickaxe's new one stays.
    EXPECT_THAT(log,
                ElementsAre("boost Pickaxe", "cooldown Pickaxe 120", "expired Pickaxe cooling"));
    EXPECT_FALSE(boosts->HasActiveCooldown(UpgradeType::Axe));
    EXPECT_TRUE(boosts->HasActiveCooldown(UpgradeType::Pickaxe));

    // taking a waiting offer, and one that does not wait
    take([&] {
        active->CreateOffer(UpgradeType::Axe);
        active->ApplyOfferBonus(UpgradeType::Axe, false, 0);
        active->ApplyOfferBonus(UpgradeType::Shovel, false, 0);
    });
    EXPECT_THAT(log,
                ElementsAre("waits Axe", "boost Axe", "gone Axe", "boost Shovel", "gone Shovel"));

    // a waiting offer times out
    take([&] {
        active->CreateOffer(UpgradeType::HuntTool);
        Run(30.5f);
    });
    EXPECT_THAT(log, ElementsAre("waits HuntTool", "gone HuntTool"));
    EXPECT_FALSE(boosts->HasActiveCooldown(UpgradeType::HuntTool));

    // Without the level's boost controller a taken offer keeps waiting.
    active->CreateOffer(UpgradeType::Axe);
    Engine::Object::Destroy(boosts.Get());
    StepFrame(0);
    active->ApplyOfferBonus(UpgradeType::Axe, false, 0);
    EXPECT_TRUE(active->HasActive(UpgradeType::Axe));
}

// The hero's tools and collector follow the boosts through one forwarder for the process: it
// hears every controller's boosts start and end and answers from the level's current controller,
// so a gone level's controller answers nothing and the next level's is followed.
TEST_F(PlayerBoostControllerTest, TheToolsForwarderFollowsTheLevelsCurrentController) {
    AddControllers(R"({"_boostTime": 60})");
    PlayerToolBoosts& forwarder = PlayerToolBoosts::Get();
    std::vector<std::string> log;
    const Runtime::EventSubscription created =
        forwarder.OfferCreated.Add([&](UpgradeType type, float time) {
            log.push_back("boost " + Runtime::EnumName(type) + " " + std::to_string(int(time)));
        });
    const Runtime::EventSubscription expired = forwarder.OfferExpired.Add(
        [&](UpgradeType type) { log.push_back("expired " + Runtime::EnumName(type)); });

    boosts->Create(UpgradeType::Axe, false);
    EXPECT_TRUE(forwarder.HasActive(UpgradeType::Axe));
    EXPECT_FALSE(forwarder.HasActive(UpgradeType::Pickaxe));
    Run(60.5f);
    EXPECT_FALSE(forwarder.HasActive(UpgradeType::Axe));

    // The level goes with its controller while a boost runs: nothing runs without one.
    boosts->Create(UpgradeType::Shovel, false, 10);
    Engine::Object::Destroy(boosts->SceneObject().Get());
    StepFrame(0);
    EXPECT_FALSE(forwarder.HasActive(UpgradeType::Shovel));
    // The next level's controller carries on the boost's timer and is followed.
    AddControllers(R"({"_boostTime": 60})");
    EXPECT_TRUE(forwarder.HasActive(UpgradeType::Shovel));
    Run(10.5f);
    EXPECT_FALSE(forwarder.HasActive(UpgradeType::Shovel));
    forwarder.OfferCreated.Remove(created);
    forwarder.OfferExpired.Remove(expired);
    EXPECT_THAT(log,
                ElementsAre("boost Axe 60", "expired Axe", "boost Shovel 10", "expired Shovel"));
}

TEST_F(PlayerBoostControllerTest, CreationWaitsForTheUnlockingMissionOnlyWhenTheHomeIslandListsIt) {
    struct Case {
        const char* name;
        const char* mission;
        bool completedBefore;
        bool locked;
    };

    const Case cases[] = {
        {"a mission of the home island, not done", "Level_Upgrade_Axe", false, true},
        {"a mission of the home island, done", "Level_Upgrade_Axe", true, false},
        {"a mission of no home island", "Elsewhere_Mission", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.completedBefore) {
            AreaOf<MissionsArea>(*Save()).SetMissionCompleted(c.mission);
        }
        AddControllers(std::string(R"({"_offersAfterMission": ")") + c.mission + R"("})");
        EXPECT_EQ(boosts->IsCreationLocked(), c.locked);
        // CanCreate asks the timers only; callers ask the lock themselves.
        EXPECT_TRUE(boosts->CanCreate());
        AreaOf<MissionsArea>(*Save()).SetMissionCompleted("Level_Harvest_Wood");
        EXPECT_EQ(boosts->IsCreationLocked(), c.locked);
        AreaOf<MissionsArea>(*Save()).SetMissionCompleted(c.mission);
        EXPECT_FALSE(boosts->IsCreationLocked());
    }
}

TEST_F(PlayerBoostControllerTest, TheLevelStartShowsTimerIconsOnlyWhenBoostsAreEnabled) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        Restart();
        AddControllers(std::string(R"({"_toolBoostEnabled": )") + (enabled ? "true" : "false")
                       + "}");
        auto sprite = Engine::Sprite::Create("AxeGold", Engine::Rect{});
        boosts->SetBoostIcons({{UpgradeType::Axe, sprite}});
        boosts->Create(UpgradeType::Axe, false);
        boosts->Create(UpgradeType::Shovel, false, 5);
        boosts->OnLevelLoaded();
        if (enabled) {
            ASSERT_EQ(offers->icons.size(), 2u);
            EXPECT_EQ(offers->icons[0].icon, sprite);
            EXPECT_FALSE(offers->icons[1].icon);
            // The icon spans the family's BoostTime and reads the custom time's seconds left.
            EXPECT_FLOAT_EQ(offers->icons[1].seconds, 60);
            EXPECT_FLOAT_EQ(offers->icons[1].remaining(), 5);
            Run(6);
            EXPECT_FLOAT_EQ(offers->icons[1].remaining(), 0);
        } else {
            EXPECT_TRUE(offers->icons.empty());
        }
    }
}

TEST_F(PlayerBoostControllerTest, AControllerAuthoredWithoutIconsShowsNoTimerIcon) {
    AddControllers(R"({"_toolBoostEnabled": true, "_boostTime": 60})");
    ASSERT_TRUE(
        Runtime::PopulateFromJsonText(R"({"_useIcon": false})", Runtime::RecordRef(*boosts)));
    EXPECT_FALSE(boosts->UseIcon());
    boosts->Create(UpgradeType::Axe, true);
    active->ApplyOfferBonus(UpgradeType::Shovel, true, 0);
    boosts->OnLevelLoaded();
    EXPECT_TRUE(offers->icons.empty());
    EXPECT_TRUE(boosts->HasActive(UpgradeType::Shovel));

    boosts->SetUseIcon(true);
    boosts->OnLevelLoaded();
    EXPECT_EQ(offers->icons.size(), 2u);
}

TEST_F(PlayerBoostControllerTest, TheThreeSavedContainersSurviveASaveRoundTrip) {
    AddControllers(R"({"_saveActiveOfferTime": true, "_saveBoostActivityTime": true,
                       "_saveBoostCooldownTime": true, "_boostTime": 60})");
    boosts->Create(UpgradeType::Axe, false);
    boosts->Create(UpgradeType::Pickaxe, false, 0.5f);
    active->CreateOffer(UpgradeType::Shovel);
    Run(1);
    const std::shared_ptr<GameSaveData> read = Testing::Reread(*Save());
    EXPECT_FLOAT_EQ(AreaOf<TimersAndOffersArea>(*read)
                        .PlayerBoostOfferTimeContainer()
                        .GetActiveMap()
                        .find(UpgradeType::Axe)
                        ->second,
                    59);
    EXPECT_FALSE(
        AreaOf<TimersAndOffersArea>(*read).PlayerBoostOfferTimeContainer().GetActiveMap().contains(
            UpgradeType::Pickaxe));
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*read)
                    .PlayerBoostCooldownOfferTimeContainer()
                    .GetActiveMap()
                    .contains(UpgradeType::Pickaxe));
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*read)
                    .PlayerActiveBoostOfferTimeContainer()
                    .GetActiveMap()
                    .contains(UpgradeType::Shovel));

    // Without the switches the timers live for the run only and the save stays empty.
    Restart();
    AddControllers(R"({"_saveActiveOfferTime": false, "_saveBoostActivityTime": false,
                       "_saveBoostCooldownTime": false})");
    boosts->Create(UpgradeType::Axe, false, 0.5f);
    active->CreateOffer(UpgradeType::Shovel);
    Run(1);
    EXPECT_TRUE(boosts->HasActiveCooldown(UpgradeType::Axe));
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*Save())
                    .PlayerBoostCooldownOfferTimeContainer()
                    .GetActiveMap()
                    .empty());
    EXPECT_TRUE(AreaOf<TimersAndOffersArea>(*Save())
                    .PlayerActiveBoostOfferTimeContainer()
                    .GetActiveMap()
                    .empty());
}

}  // namespace
}  // namespace Game
