/*
 * Plays a diving vehicle, its door, hull, indicator rings and stick through frames of fixed length
 * and compares heights, speeds, health and saved values with numbers worked out by hand. The
 * fixture builds the surroundings first: settings, a save, upgrade data and the factories.
 * Vehicle() then assembles a pier and a started vehicle, and Hull() adds a health controller on
 * top of that. Most scenarios set a position or a direction, step some frames and read the result,
 * so the frame counts are part of what is being checked.
 */
#include "level/diving/bathyscaphe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "level/diving/bathyscaphe_controls.h"
#include "level/diving/bathyscaphe_door.h"
#include "level/diving/bathyscaphe_health_controller.h"
#include "level/diving/bathyscaphe_pier.h"
#include "level/diving/bathyscaphe_player_character.h"
#include "level/diving/diving_component_types.h"
#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/hint_arrow_test_support.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/shader.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "player/player_test_support.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/lottery_and_medals_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

// Ten of these frames make a second. The step counts and expected distances below are worked out
// from this length, so changing it invalidates them.
constexpr float kDivingFrame = 0.1f;

// A pier with exits at the surface (level 0), 6 down (1) and 12 down (2), a vehicle beside it
// whose maximum depth is 2.2 x 5 = 11, and the factories of its indicators, canvas and
// underwater character.
class BathyscapheTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The order matters: settings and the save provider are installed before the first scene
    // object is created, so components can rely on both from the start.
    BathyscapheTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterDivingComponentTypes();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        data = Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
        templates = Engine::SceneObject::Create("Templates");
        // Children of an inactive object are inactive in the hierarchy, so the indicator and the
        // diver created under it stay out of the running scene and serve only as templates.
        templates->SetActive(false);
        auto indicators = Engine::SceneObject::Create("Indicators")
                              ->AddComponent<BathyscapheEnterIndicatorFactory>();
        auto indicator = Engine::SceneObject::Create("Indicator", templates->Transform());
        indicator->AddComponent<Engine::UI::RectTransform>();
        indicators->SetTemplate(indicator->AddComponent<BathyscapheBoardingIndicator>());
        auto characters = Engine::SceneObject::Create("Characters")
                              ->AddComponent<BathyscaphePlayerCharacterFactory>();
        characters->SetTemplate(Engine::SceneObject::Create("Diver", templates->Transform())
                                    ->AddComponent<BathyscaphePlayerCharacter>());
    }

    // The vehicle over the pier with `exits` at these heights, started.
    Engine::Ref<Bathyscaphe> Vehicle(const std::vector<float>& exits = {0, -6, -12}) {
        // Pier and vehicle are both built switched off and switched on only when wired, so neither
        // becomes active without its exit points or its pier.
        auto pierObject = Engine::SceneObject::Create("Pier");
        pierObject->SetActive(false);
        auto pier = pierObject->AddComponent<BathyscaphePier>();
        std::vector<Engine::Ref<BathyscaphePierPoint>> points;
        for (std::size_t level = 0; level < exits.size(); ++level) {
            auto point = Engine::SceneObject::Create("Exit", pierObject->Transform());
            point->Transform().SetPosition({0, exits[level], 0});
            points.push_back(point->AddComponent<BathyscaphePierPoint>());
            // The level is the index in `exits`, and an exit counts as under water only when its
            // height is below 0. The default heights 0, -6 and -12 give level 0 above water and
            // levels 1 and 2 under it.
            EXPECT_TRUE(Runtime::PopulateFromJsonText(
                R"({"_levelIndex": )" + std::to_string(level) + R"(, "_underWater": )"
                    + (exits[level] < 0 ? "true" : "false") + "}",
                Runtime::RecordRef(*points.back())));
        }
        pier->SetExitPoints(std::move(points));
        pierObject->SetActive(true);
        auto object = Engine::SceneObject::Create("Bathyscaphe");
        object->SetActive(false);
        auto vehicle = object->AddComponent<Bathyscaphe>();
        auto anchor = Engine::SceneObject::Create("Anchor", object->Transform());
        vehicle->SetPier(pier, anchor);
        // The upgrade value has to be in place before the vehicle is switched on and takes its
        // first frame.
        data->GetUpgradeValue("", UpgradeType::BathyscapheMaxDepth).SetValue(5);
        object->SetActive(true);
        // This frame lets the vehicle start, so callers receive one that is already running and
        // count their own frames from here.
        StepFrame(kDivingFrame);
        return vehicle;
    }

    static float Height(const Bathyscaphe& vehicle) { return vehicle.Transform().Position().y; }

    // The vehicle with a hull of `health` under the settings' defaults, parked at `height`
    // with the hero outside.
    Engine::Ref<BathyscapheHealthController> Hull(float health, float height) {
        // Set before the vehicle and the controller exist, so the hull's first frame already sees
        // this health.
        data->GetUpgradeValue("", UpgradeType::BathyscapheHealth).SetValue(health);
        // Fills the fixture's member, which lets a test move or destroy the vehicle after
        // receiving only the hull. The lower exit at -30 lies beneath every height the hull tests
        // use, the deepest being -25.
        vehicle = Vehicle({0, -30});
        auto hull = vehicle->SceneObject()->AddComponent<BathyscapheHealthController>();
        hull->SetBathyscaphe(vehicle);
        vehicle->SetHealthController(hull);
        vehicle->Transform().SetPosition({0, height, 0});
        // The hull's first frame runs at the requested height, so depth effects may already have
        // been applied when the caller gets it.
        StepFrame(kDivingFrame);
        return hull;
    }

    // A member initialiser runs before the constructor's body, so the recording services are
    // current before the fixture creates its first object. The pointer is kept for reading the
    // recorded deaths and shakes.
    std::shared_ptr<Testing::RecordingPlayerServices> player = [] {
        auto services = std::make_shared<Testing::RecordingPlayerServices>();
        PlayerServices::SetCurrent(services);
        return services;
    }();
    // Filled by Hull() and by the bag test. Several other tests declare a local of the same name,
    // which hides this one and leaves it empty.
    Engine::Ref<Bathyscaphe> vehicle;

    Engine::Ref<GameplayData> data;
    Engine::Ref<Engine::SceneObject> templates;
    Runtime::ConsoleCapture console;
};

TEST_F(BathyscapheTest, ReleasingTheStickSlowsDownAtTheAccelerationAndStopsMovingAtOnce) {
    auto vehicle = Vehicle();
    ASSERT_FLOAT_EQ(Height(*vehicle), 0);
    vehicle->Enter();
    vehicle->SetDirection(-1);
    // 0.5, 1.0, ... 5 per second: 2.75 down in the first second.
    StepFrames(10, kDivingFrame);
    // The sum of the ten speeds is 27.5, and at 0.1 s a frame that makes 2.75.
    EXPECT_NEAR(Height(*vehicle), -2.75f, 1e-4f);
    // The speed is reported without a sign: it reads 5 although the vehicle is going down.
    EXPECT_FLOAT_EQ(vehicle->CurrentSpeed(), 5);
    vehicle->SetDirection(0);
    // 4.5, 4.0, ... 0.5, then the frame that reaches 0 stands where it is.
    std::vector<float> speeds;
    std::vector<float> moves;
    // Eleven frames cover nine that still move, the tenth that brings the speed from 0.5 to 0, and
    // one more to show that it stays there.
    for (int frame = 0; frame < 11; ++frame) {
        const float before = Height(*vehicle);
        StepFrame(kDivingFrame);
        speeds.push_back(vehicle->CurrentSpeed());
        moves.push_back(Height(*vehicle) - before);
    }
    // Frame 0 has speed 4.5 and moves -0.45; frame 8 has speed 0.5 and moves -0.05. The moves stay
    // negative although the direction is already 0, so the vehicle coasts on the way it was going.
    for (std::size_t frame = 0; frame < 9; ++frame) {
        EXPECT_NEAR(speeds[frame], 4.5f - 0.5f * static_cast<float>(frame), 1e-4f);
        EXPECT_NEAR(moves[frame], -speeds[frame] * kDivingFrame, 1e-4f);
    }
    EXPECT_FLOAT_EQ(speeds[9], 0);
    EXPECT_FLOAT_EQ(moves[9], 0);
    EXPECT_FLOAT_EQ(moves[10], 0);
}

TEST_F(BathyscapheTest, BelowTheMaximumDepthOnlyTheWayDownIsSlow) {
    struct Case {
        float direction;
        float perFrame;
    };

    // With a maximum depth of 11, a start at 15 is too deep. Going down settles at 0.25 a frame,
    // which is 2.5 a second, while going up keeps the full 5 a second.
    for (const Case& each : {Case{-1, -0.25f}, Case{1, 0.5f}}) {
        SCOPED_TRACE(each.direction);
        auto vehicle = Vehicle({0, -30});
        vehicle->Transform().SetPosition({0, -15, 0});
        vehicle->Enter();
        vehicle->SetDirection(each.direction);
        // Full speed takes ten frames from rest, so after twenty the speed has settled and the
        // next frame can be measured alone.
        StepFrames(20, kDivingFrame);
        const float before = Height(*vehicle);
        StepFrame(kDivingFrame);
        EXPECT_NEAR(Height(*vehicle) - before, each.perFrame, 1e-4f);
        Engine::Object::Destroy(vehicle->SceneObject().Get());
    }
}

TEST_F(BathyscapheTest, OneLeavingRingPerStopAndMovingArmsItAgain) {
    auto vehicle = Vehicle();
    vehicle->Enter();
    // Boarding at the pier shows no leaving ring until the stick has moved.
    StepFrames(3, kDivingFrame);
    EXPECT_FALSE(vehicle->ShownIndicator());
    // Even this slight tilt counts as having moved, and it leaves the vehicle close enough to the
    // surface exit for a ring to appear on release.
    vehicle->SetDirection(-0.01f);
    StepFrame(kDivingFrame);
    EXPECT_FALSE(vehicle->ShownIndicator());
    vehicle->SetDirection(0);
    StepFrame(kDivingFrame);
    const Engine::Ref<BathyscapheBoardingIndicator> first = vehicle->ShownIndicator();
    ASSERT_TRUE(first);
    // The flag tells the two kinds of ring apart: false is the ring for leaving, not the one for
    // boarding.
    EXPECT_FALSE(first->Enter());
    // A touch of the stick takes it away; letting go shows it again.
    vehicle->SetDirection(0.01f);
    StepFrame(kDivingFrame);
    EXPECT_FALSE(vehicle->ShownIndicator());
    vehicle->SetDirection(0);
    StepFrame(kDivingFrame);
    EXPECT_TRUE(vehicle->ShownIndicator());
}

TEST_F(BathyscapheTest, TheSaveKeepsTheDeepestExitAndAnExitUnderWaterLetsTheDiverOut) {
    auto vehicle = Vehicle();
    // The height is set before boarding, so leaving happens at the exit of that height. Exit()
    // takes effect over some frames, and the six steps give it 0.6 s to finish.
    const auto leaveAt = [&](float height) {
        vehicle->Transform().SetPosition({0, height, 0});
        vehicle->Enter();
        vehicle->Exit();
        StepFrames(6, kDivingFrame);
    };
    leaveAt(-12);
    EXPECT_TRUE(vehicle->UnderwaterCharacter());
    EXPECT_TRUE(vehicle->DoorOpened());
    EXPECT_EQ(CurrentSaveArea<LotteryAndMedalsArea>()->MaxBathyscapheDepthLevelIndex(), 2);
    // Boarding under water takes the diver in; it comes out again at the shallower exit.
    leaveAt(-6);
    // The exit at -6 has level 1, which is less than the stored 2, so the save must not go down.
    EXPECT_EQ(CurrentSaveArea<LotteryAndMedalsArea>()->MaxBathyscapheDepthLevelIndex(), 2);
    ASSERT_TRUE(vehicle->UnderwaterCharacter());
    EXPECT_FLOAT_EQ(vehicle->UnderwaterCharacter()->Transform().Position().y, -6);
    // Exactly one diver may exist after the second exit; a count of 2 would mean that the one from
    // -12 was left behind when the hero boarded.
    EXPECT_EQ(Engine::FindObjectsByType<BathyscaphePlayerCharacter>().size(), 1u);
    EXPECT_FALSE(vehicle->PlayerInside());
}

TEST_F(BathyscapheTest, TheDivingBurstFiresOncePerDiveBelowItsDepth) {
    auto vehicle = Vehicle();
    auto burst = Engine::SceneObject::Create("Burst")->AddComponent<Engine::ParticleSystem>();
    vehicle->SetDivingEffects({burst});
    std::vector<int> plays;
    for (float height : {-1.0f, -4.0f, -5.0f, -2.5f, -3.5f, -2.0f, -4.0f}) {
        vehicle->Transform().SetPosition({0, height, 0});
        StepFrame(kDivingFrame);
        // The play count is a running total, so a repeated number in the list means that the frame
        // fired nothing.
        plays.push_back(burst->PlayCount());
    }
    // Once below 3 on the way down, not while it stays below (4 to 5), again after rising above
    // 3 (to 2.5) and diving to 3.5, and once more from 2 down to 4.
    EXPECT_EQ(plays, (std::vector<int>{0, 1, 1, 1, 2, 2, 3}));
}

TEST_F(BathyscapheTest, TheWaterClearsTheEffectsShowAndTheTintGrowsWithTheDepth) {
    auto vehicle = Vehicle();
    auto water = Engine::SceneObject::Create("Water")->AddComponent<Engine::MeshRenderer>();
    water->SetSharedMaterial(Engine::Material::Create("Water"));
    auto bubbles = Engine::SceneObject::Create("Bubbles")->AddComponent<Engine::ParticleSystem>();
    // As the vehicle's first frame at the surface has left them.
    bubbles->SceneObject()->SetActive(false);
    vehicle->SetWaterLooks(water, {bubbles});
    // The tint grows evenly from 0 at depth 2 to 1 at depth 10 and is held within that range: at
    // 4.5 it is 2.5 / 8 = 0.3125, and at 11 it stays 1.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_underwaterEffectDepth": 4, "_beginDepthForScreenEffect": 2,
            "_depthForScreenEffect": 10})",
        Runtime::RecordRef(*vehicle)));
    const int alpha = Engine::Shader::PropertyToID("_Alpha");

    struct Case {
        float depth;
        float water;
        bool effects;
        float tint;
    };

    // The transparent depth is the settings' 5; the effects change only across 4, so standing
    // at 4 keeps them as they were.
    for (const Case& each :
         {Case{0, 1, false, 0}, Case{4.5f, 0.5f, true, 0.3125f}, Case{4, 1, true, 0.25f},
          Case{3, 1, false, 0.125f}, Case{11, 0, true, 1}, Case{6, 0, true, 0.5f}}) {
        SCOPED_TRACE(each.depth);
        vehicle->Transform().SetPosition({0, -each.depth, 0});
        StepFrame(kDivingFrame);
        EXPECT_FLOAT_EQ(water->SharedMaterial()->GetFloat(alpha), each.water);
        EXPECT_EQ(bubbles->SceneObject()->ActiveSelf(), each.effects);
        EXPECT_FLOAT_EQ(vehicle->ScreenTint(), each.tint);
    }
    // A screen effect whose second depth is not below its first tints nothing.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_depthForScreenEffect": 2})",
                                              Runtime::RecordRef(*vehicle)));
    // With the former range of 2 to 10 this depth would give 6 / 8 = 0.75, so a tint of 0 can only
    // come from the changed second depth.
    vehicle->Transform().SetPosition({0, -8, 0});
    StepFrame(kDivingFrame);
    EXPECT_FLOAT_EQ(vehicle->ScreenTint(), 0);
}

TEST_F(BathyscapheTest, TheDoorClosesOverASecondAsTheHeroBoardsAndOpensAsTheHeroLeaves) {
    auto vehicle = Vehicle();
    auto object = Engine::SceneObject::Create("Door", vehicle->Transform());
    object->SetActive(false);
    auto door = object->AddComponent<BathyscapheDoor>();
    // The closed pose's rotation is a quarter turn about y, as the sine and cosine of 45 degrees
    // are both 0.7071068. The opened pose names no rotation, and the end of the test expects none.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_openedPose": {"_position": {"x": 1, "y": 0, "z": 0}},
            "_closedPose": {"_position": {"x": 0, "y": 0, "z": 0},
                            "_rotation": {"x": 0, "y": 0.7071068, "z": 0, "w": 0.7071068}}})",
        Runtime::RecordRef(*door)));
    object->SetActive(true);
    EXPECT_EQ(object->Transform().LocalPosition(), (Engine::Vector3{1, 0, 0})) << "open at once";
    vehicle->Enter();
    // Each frame takes the door 0.1, 0.2 ... of the way that is left.
    StepFrame(kDivingFrame);
    EXPECT_NEAR(object->Transform().LocalPosition().x, 0.9f, 1e-5f);
    // The first frame leaves 1 x 0.9 = 0.9 and the second 0.9 x 0.8 = 0.72. The tenth takes the
    // whole remainder, so the door lands on its closed pose instead of only approaching it.
    StepFrame(kDivingFrame);
    EXPECT_NEAR(object->Transform().LocalPosition().x, 0.72f, 1e-5f);
    StepFrames(8, kDivingFrame);
    EXPECT_FALSE(door->Swinging());
    EXPECT_NEAR(object->Transform().LocalPosition().x, 0, 1e-5f);
    EXPECT_LT(Engine::Quaternion::Angle(object->Transform().LocalRotation(),
                                        Engine::Quaternion::Euler(0, 90, 0)),
              0.01f);
    // Leaving opens it again, once the cabin has reached its exit.
    vehicle->Exit();
    // Opening takes ten frames by itself; the other ten leave time for the cabin to reach the exit
    // first.
    StepFrames(20, kDivingFrame);
    EXPECT_NEAR(object->Transform().LocalPosition().x, 1, 1e-5f);
    EXPECT_LT(Engine::Quaternion::Angle(object->Transform().LocalRotation(),
                                        Engine::Quaternion::Identity()),
              0.01f);
}

TEST_F(BathyscapheTest, TheCameraEffectStandsBeforeItsCameraForFiveSeconds) {
    auto camera = Engine::SceneObject::Create("Camera");
    auto effect = Engine::SceneObject::Create("Effect", camera->Transform())
                      ->AddComponent<BathyscapheCameraEffect>();
    StepFrame(kDivingFrame);
    EXPECT_EQ(effect->Transform().LocalPosition(), (Engine::Vector3{0, -3.2f, 8.6f}));
    // The effect is checked at 4.9 s and again at 5.1 s. Staying a frame clear of 5 s on both
    // sides keeps rounding in the summed frame times from deciding the result.
    StepFrames(48, kDivingFrame);
    EXPECT_TRUE(effect);
    StepFrames(2, kDivingFrame);
    EXPECT_FALSE(effect);
}

TEST_F(BathyscapheTest, AVehicleWithoutExitsSwitchesItselfOff) {
    // An empty list gives a pier without exit points. The vehicle must report that with exactly
    // one error; entries of other types are not counted.
    auto vehicle = Vehicle({});
    EXPECT_FALSE(vehicle->Enabled());
    EXPECT_EQ(std::count_if(console.Entries().begin(), console.Entries().end(),
                            [](const Runtime::ConsoleEntry& entry) {
                                return entry.type == Runtime::LogType::Error;
                            }),
              1);
}

TEST_F(BathyscapheTest, ABagFullOfSeveralKindsPointsBackToTheCabin) {
    RegisterHintArrowComponentTypes();
    Testing::AddHintArrowFactory();
    // Without a scheduler the session runs each action at once.
    (void)Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
    vehicle = Vehicle();
    auto storages = CurrentSaveArea<ResourceStorageArea>();
    const std::string bag(ResourceStorage::BathyscaphePlayerStorage);
    storages->SetResourcesLimit(bag, 5);
    // Only arrows active in the hierarchy count, so one that exists but is hidden does not.
    const auto arrows = [] {
        int shown = 0;
        for (const Engine::Ref<HintArrow>& arrow : Engine::FindObjectsByType<HintArrow>()) {
            shown += arrow->SceneObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    (void)storages->AddResource(bag, ResourceType::Pearl, 3, "test", true);
    (void)storages->AddResource(bag, ResourceType::ShellCoral, 1, "test", true);
    // Three pearls and one coral make 4 of 5, so the bag still has room.
    EXPECT_EQ(arrows(), 0);
    // The fifth unit fills the bag although neither kind reaches the limit alone; without a
    // camera the focus ends at once and the arrow stands over the cabin.
    (void)storages->AddResource(bag, ResourceType::ShellCoral, 1, "test", true);
    EXPECT_EQ(arrows(), 1);
}

TEST_F(BathyscapheTest, EveryFifthBagRiseRollsForAnAttackAndRisesDuringOneDoNotCount) {
    // Installed before the hull exists, so the rolls come from the script. It holds two values,
    // one for each group of five rises that is expected to roll.
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The first roll fails, the second starts an attack.
    random->Floats({0.9f, 0.1f});
    auto hull = Hull(10, -6);
    auto storages = CurrentSaveArea<ResourceStorageArea>();
    const std::string bag(ResourceStorage::BathyscaphePlayerStorage);
    // The 17 pearls added below stay far under this limit, so each addition really raises the bag.
    storages->SetResourcesLimit(bag, 100);
    const auto rises = [&](int count) {
        for (int each = 0; each < count; ++each) {
            (void)storages->AddResource(bag, ResourceType::Pearl, 1, "test", true);
        }
    };
    rises(4);
    EXPECT_EQ(hull->DangerLevel(), 4);
    rises(1);
    // The fifth rise resets the level whether or not its roll succeeds; here 0.9 fails and no
    // attack begins.
    EXPECT_EQ(hull->DangerLevel(), 0);
    EXPECT_FALSE(hull->AttackStarted());
    rises(5);
    EXPECT_TRUE(hull->AttackStarted());
    // Seven rises would otherwise complete another group of five and leave a level of 2. Staying
    // at 0 shows that none of them was counted.
    rises(7);
    EXPECT_EQ(hull->DangerLevel(), 0);
    EXPECT_TRUE(hull->AttackStarted());
}

TEST_F(BathyscapheTest, AnAttackOnAHullOfTwoBreaksItTwoSecondsLaterAndTheLevelRestartsOnce) {
    auto hull = Hull(2, -6);
    auto storages = CurrentSaveArea<ResourceStorageArea>();
    // Both the vehicle's storage and the hero's bag get pearls, so the zero totals at the end show
    // that each was emptied.
    for (std::string_view storage :
         {ResourceStorage::BathyscapheStorage, ResourceStorage::BathyscaphePlayerStorage}) {
        storages->SetResourcesLimit(std::string(storage), 100);
        (void)storages->AddResource(std::string(storage), ResourceType::Pearl, 3, "test", true);
    }
    std::vector<float> factors;
    auto heard = hull->HealthChanged.Subscribe([&](float factor) { factors.push_back(factor); });
    hull->StartAttack();
    // An attack takes one unit of health per full second: nothing after nine frames, one on the
    // tenth and the second on the twentieth.
    StepFrames(9, kDivingFrame);
    EXPECT_FLOAT_EQ(hull->Health(), 2);
    StepFrame(kDivingFrame);
    EXPECT_FLOAT_EQ(hull->Health(), 1);
    StepFrames(10, kDivingFrame);
    EXPECT_FLOAT_EQ(hull->Health(), 0);
    EXPECT_TRUE(hull->Destroying());
    // The event carries the fraction left, not the health itself: 1 of 2, then 0 of 2.
    EXPECT_EQ(factors, (std::vector<float>{0.5f, 0}));
    EXPECT_TRUE(player->deathLog.empty());
    // Breaking does not restart the level at once. Three seconds later there must be a single
    // restart in the log, although the hull stayed at 0 throughout.
    StepFrames(30, kDivingFrame);
    EXPECT_EQ(player->deathLog, std::vector<std::string>{"restart default"});
    EXPECT_EQ(storages->GetResourcesTotal(std::string(ResourceStorage::BathyscapheStorage)), 0);
    EXPECT_EQ(storages->GetResourcesTotal(std::string(ResourceStorage::BathyscaphePlayerStorage)),
              0);
    EXPECT_TRUE(CurrentSaveArea<HomeArea>()->NeedCharacterRiseUp());
}

TEST_F(BathyscapheTest, BelowTheMaximumDepthTheHullIsCappedByHowDeepAndOnlyDockingRepairsIt) {
    struct Case {
        float height;
        bool shaking;
        float health;
    };

    // The maximum depth is 11: damage shows past 12, caps past 14 and takes all at 22.
    for (const Case& each :
         {Case{-11.5f, false, 10}, Case{-13, true, 10}, Case{-18, true, 5}, Case{-25, true, 0}}) {
        SCOPED_TRACE(each.height);
        // Cleared before Hull(), because the frame stepped in there can already shake the camera
        // and belongs to the count of 3.
        player->shakes.clear();
        auto hull = Hull(10, each.height);
        StepFrames(20, kDivingFrame);
        EXPECT_EQ(hull->DepthDamage(), each.shaking);
        EXPECT_EQ(player->shakes.size(), each.shaking ? 3u : 0u);
        EXPECT_FLOAT_EQ(hull->Health(), each.health);
        Engine::Object::Destroy(vehicle->SceneObject().Get());
        // Gives the destroyed vehicle a frame to go before the next case builds another.
        StepFrame(kDivingFrame);
    }
    auto hull = Hull(10, -18);
    vehicle->Transform().SetPosition({0, -6, 0});
    // At 6 the depth no longer does damage, yet the health stays at the 5 left by the frame at 18:
    // rising alone repairs nothing.
    StepFrames(5, kDivingFrame);
    EXPECT_FALSE(hull->DepthDamage());
    EXPECT_FLOAT_EQ(hull->Health(), 5);
    // Height 0 is the surface exit, and a single frame there brings the health back to 10.
    vehicle->Transform().SetPosition({0, 0, 0});
    StepFrame(kDivingFrame);
    EXPECT_FLOAT_EQ(hull->Health(), 10);
}

TEST_F(BathyscapheTest, AHullWithoutHealthNeverBreaks) {
    // A depth of 25 together with an attack would break a hull that has health. With a maximum of
    // 0 the factor reads 1 instead of being a division by zero.
    auto hull = Hull(0, -25);
    hull->StartAttack();
    StepFrames(40, kDivingFrame);
    EXPECT_FALSE(hull->Destroying());
    EXPECT_FLOAT_EQ(hull->HealthFactor(), 1);
    EXPECT_TRUE(player->deathLog.empty());
}

TEST_F(BathyscapheTest, TheBoardingRingCompletesOnceOnTheFrameItIsFull) {
    auto anchor = Engine::SceneObject::Create("Anchor");
    int completed = 0;
    auto ring = BathyscapheBoardingIndicator::Create(true, *anchor, 3, [&] { ++completed; });
    ASSERT_TRUE(ring);
    StepFrames(29, kDivingFrame);
    EXPECT_EQ(completed, 0);
    // Goes past the three seconds to frame 34, so a ring that reported completion on every full
    // frame would be counted more than once.
    StepFrames(5, kDivingFrame);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(ring->SceneObject()->ActiveSelf());
    // Hidden before it is full, a ring never completes.
    auto hidden = BathyscapheBoardingIndicator::Create(false, *anchor, 3, [&] { ++completed; });
    StepFrames(10, kDivingFrame);
    // Hidden after 1 of its 3 seconds. The 40 frames that follow outlast the remaining time, and
    // the shared counter must keep the 1 from the first ring.
    hidden->HideAndDestroy();
    StepFrames(40, kDivingFrame);
    EXPECT_EQ(completed, 1);
}

TEST_F(BathyscapheTest, TheStickTellsItsTiltClampedAndZeroOnReleaseOrSwitchOff) {
    auto object = Engine::SceneObject::Create("Stick");
    object->SetActive(false);
    auto area = object->AddComponent<Engine::UI::RectTransform>();
    area->SetSizeDelta({200, 400});
    auto handle = Engine::SceneObject::Create("Handle", object->Transform())
                      ->AddComponent<Engine::UI::RectTransform>();
    handle->SetSizeDelta({100, 100});
    auto stick = object->AddComponent<BathyscapheJoystick>();
    stick->SetArea(area, handle);
    object->SetActive(true);
    std::vector<float> heard;
    // Subscribing after the stick is switched on keeps whatever that raises out of the list.
    auto subscription =
        stick->DirectionUpdated.Subscribe([&](float each) { heard.push_back(each); });
    // The handle can travel (400 - 100) / 2 = 150 either way, so 5000 is clamped to 1 and -75
    // gives -0.5. Switching off in the middle of a drag must report 0, or a listener would keep
    // the last tilt.
    stick->OnDrag({{}, {0, 5000}, {}});
    stick->OnPointerUp({});
    stick->OnDrag({{}, {0, -75}, {}});
    object->SetActive(false);
    EXPECT_EQ(heard, (std::vector<float>{1, 0, -0.5f, 0}));
}

}  // namespace
}  // namespace Game
