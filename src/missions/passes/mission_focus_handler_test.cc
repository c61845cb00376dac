/*
 * Drives both hint entry points and the helper's one-callback form against a fake world and a
 * gameplay camera, and judges them by the callbacks they raise. The fixture makes the fake the
 * current services, the tests fill in its places and cards, and Show turns each notice into a line
 * of `log`. StepFrames then moves time on, since a focus or an arrow ends only after some frames,
 * while a hint with nothing to show ends inside the call. Places come from two sources: the hint
 * targets of `services` and the `targets` of the fake.
 */
#include "missions/passes/mission_focus_handler.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/passes/daily_mission_services.h"
#include "missions/passes/daily_missions_helper.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "save/save_test_support.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;
using Type = DailyMission::MissionType;
using HintType = ResourcesHintScreenHintType;

// The world places and HUD cards the test sets, and the available-quests list held open.
class FakeDailyMissionServices final : public DailyMissionServices {
public:
    Engine::Transform* FindMissionTarget(Type type, const std::vector<ResourceType>&,
                                         AIAnimalType animal, AIEnemyType enemy) override {
        // Noted before the lookup, so `asked` also holds questions that find no place, in the
        // order they came.
        asked.push_back(Runtime::EnumName(type) + " " + Runtime::EnumName(animal) + " "
                        + Runtime::EnumName(enemy));
        const auto found = targets.find(type);
        // The scene object in `targets` keeps the transform alive; null stands for a world without
        // such a place.
        return found != targets.end() ? &found->second->Transform() : nullptr;
    }

    Engine::UI::RectTransform* MissionTaskCardRect() override {
        return taskCard ? taskCard->GetComponent<Engine::UI::RectTransform>().Get() : nullptr;
    }

    void QueueShowAvailableQuests(std::function<void()> done) override {
        // Kept instead of run: the list stays open until the test calls `questsShown` itself.
        questsShown = std::move(done);
    }

    std::map<Type, Engine::Ref<Engine::SceneObject>> targets;
    Engine::Ref<Engine::SceneObject> taskCard;
    std::function<void()> questsShown;
    std::vector<std::string> asked;
};

// The game camera follows a stand-in hero; a focus holds for 0.5 s.
class MissionFocusHandlerTest : public MissionsTest {
protected:
    // The camera gets three frames on the hero before a test asks for a focus, and the fake is
    // made current last; `world` already exists then, as member initializers run before this body.
    MissionFocusHandlerTest() {
        Engine::Tweens::Install();
        InstallSettings(R"({"_missionSettings": {"_tutorialCameraFocusTime": 0.5}})");
        camera = NewGameplayCamera();
        StepFrame(0.1f);
        hero = NewCameraTarget({0, 0, 0});
        camera->SetTarget(hero.Get());
        StepFrames(3, 0.1f);
        DailyMissionServices::SetCurrent(world);
    }

    // The current services outlive a test, so the fake is taken out again and the next test does
    // not meet it.
    ~MissionFocusHandlerTest() override { DailyMissionServices::SetCurrent(nullptr); }

    static Engine::Ref<Engine::SceneObject> Place(const std::string& name) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition({10, 0, 0});
        return object;
    }

    static Engine::Ref<Engine::SceneObject> Button(const std::string& name) {
        auto button = Engine::SceneObject::Create(name);
        button->AddComponent<Engine::UI::RectTransform>();
        return button;
    }

    // Clears the log first, so it holds the notices of this call alone. The `false` at the end
    // asks for no world arrow on a fall-back target.
    void Show(Type type, const std::vector<ResourceType>& resources = {},
              AIEnemyType enemy = AIEnemyType::Bat) {
        log.clear();
        MissionFocusHandler::TryShowHint(
            &resources, type, enemy,
            [this](bool camera) {
                log.push_back(std::string("start ") + (camera ? "true" : "false"));
            },
            [this](bool camera) {
                log.push_back(std::string("end ") + (camera ? "true" : "false"));
            },
            false);
    }

    std::shared_ptr<FakeDailyMissionServices> world = std::make_shared<FakeDailyMissionServices>();
    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<TestCameraTarget> hero;
    std::vector<std::string> log;
};

TEST_F(MissionFocusHandlerTest, EachTypeEndsInACameraFocusAnArrowOrNothing) {
    services->hintTargets[HintType::Factory] = Place("Sawmill");
    services->hintTargets[HintType::Market] = Place("Market");
    world->targets[Type::KillEnemy] = Place("Orc");
    world->targets[Type::BuyFarmAnimals] = Place("SheepFarm");
    services->fastTravelButton = Button("FastTravelButton");

    struct Case {
        Type type;
        const char* shown;  // "camera", "arrow" or "nothing"
    };

    // UpgradeFactory, SellResources and CollectCoins are not in the fake's `targets`, and the
    // `asked` check at the end shows they never reach it: their focus comes from the hint targets
    // set above.
    const Case cases[] = {
        {Type::UpgradeFactory, "camera"},
        {Type::SellResources, "camera"},
        {Type::CollectCoins, "camera"},
        {Type::KillEnemy, "camera"},
        {Type::BuyFarmAnimals, "camera"},
        // No place to spend at, and no fall-back for spending.
        {Type::SpendResources, "nothing"},
        {Type::UseFastTravelMapTeleport, "arrow"},
        // No live event's button.
        {Type::PlayEventLottery, "nothing"},
        {Type::CollectResourcesT1, "nothing"},
        {Type::UpgradeAxe, "nothing"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(Runtime::EnumName(row.type));
        Show(row.type, {ResourceType::Sheep});
        const std::string shown = row.shown;
        // With nothing to show, both notices come inside the call, so no frame is stepped.
        if (shown == "nothing") {
            EXPECT_THAT(log, ElementsAre("start false", "end false"));
            continue;
        }
        const std::string flag = shown == "camera" ? "true" : "false";
        EXPECT_THAT(log, ElementsAre("start " + flag));
        EXPECT_EQ(camera->FocusActionActive(), shown == "camera");
        // 1.9 s in, neither the 2 s arrow nor the focus is over; the focus as a whole thus lasts
        // longer than its 0.5 s hold.
        StepFrames(19, 0.1f);
        EXPECT_THAT(log, ElementsAre("start " + flag));
        // 4.0 s in all, past the end of either, so the next row starts with nothing running.
        StepFrames(21, 0.1f);
        EXPECT_THAT(log, ElementsAre("start " + flag, "end " + flag));
    }
    // The farm house is asked for by the animal of the first resource, the enemy by its kind.
    EXPECT_THAT(world->asked, ElementsAre("KillEnemy Sheep Bat", "BuyFarmAnimals Sheep Bat"));
}

// One call raises two pairs: the arrow's, whose end waits for its 2 s, and that of the no-action
// path, which is over at once. Hence three lines before a frame and the fourth after 2.1 s.
TEST_F(MissionFocusHandlerTest, ACompleteMissionsHintNotifiesTwiceAsItIsBuilt) {
    world->taskCard = Button("TaskCard");
    Show(Type::CompleteMissions);
    EXPECT_THAT(log, ElementsAre("start false", "start false", "end false"));
    StepFrames(21, 0.1f);
    EXPECT_THAT(log, ElementsAre("start false", "start false", "end false", "end false"));
}

TEST_F(MissionFocusHandlerTest, AQuestHintWithoutAQuestShowsTheAvailableQuests) {
    Show(Type::CompleteQuests);
    EXPECT_THAT(log, ElementsAre("start true"));
    ASSERT_TRUE(world->questsShown);
    world->questsShown();
    EXPECT_THAT(log, ElementsAre("start true", "end true"));
}

// The record's hint and the one-callback form of the live-event challenges: no start notice,
// the callback wherever the end notice comes, the record's own enemy; only a consume mission
// tells them apart.
TEST_F(MissionFocusHandlerTest, TheRecordHintsCallBackAtTheEndOfWhatTheyShow) {
    world->targets[Type::KillEnemy] = Place("Orc");
    // The place is there for both forms, so the differing consume rows below come from the form
    // alone.
    world->targets[Type::ConsumeResources] = Place("Berries");
    world->taskCard = Button("TaskCard");

    struct Case {
        const char* json;
        bool helper;  // the one-callback form
        bool focus;   // a camera focus runs
        int atOnce;   // callbacks before any frame
        int atEnd;    // callbacks once the focus or the arrow ended
    };

    // `atEnd` is the running total, not what the frames add: the CompleteMissions rows go from 1
    // to 2, while MineDigDepth stays at 1.
    const Case cases[] = {
        {R"({"_type": "KillEnemy", "_enemy": "Orc"})", false, true, 0, 1},
        {R"({"_type": "KillEnemy", "_enemy": "Orc"})", true, true, 0, 1},
        {R"({"_type": "ConsumeResources", "_resources": ["Fruit"]})", false, true, 0, 1},
        {R"({"_type": "ConsumeResources", "_resources": ["Fruit"]})", true, false, 1, 1},
        // The task card's arrow, and the no-action end at once as well.
        {R"({"_type": "CompleteMissions"})", false, false, 1, 2},
        {R"({"_type": "CompleteMissions"})", true, false, 1, 2},
        {R"({"_type": "MineDigDepth"})", true, false, 1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.json) + (row.helper ? " (one-callback form)" : ""));
        DailyMission mission;
        ASSERT_TRUE(Runtime::PopulateFromJsonText(row.json, mission));
        world->asked.clear();
        int calls = 0;
        const std::function<void()> callback = [&calls] {
            ++calls;
        };
        if (row.helper) {
            DailyMissionsHelper::TryShowHint(mission, &mission.Resources(), callback);
        } else {
            MissionFocusHandler::TryShowHint(mission, &mission.Resources(), callback);
        }
        EXPECT_EQ(calls, row.atOnce);
        EXPECT_EQ(camera->FocusActionActive(), row.focus);
        StepFrames(40, 0.1f);
        EXPECT_EQ(calls, row.atEnd);
        // The record lists no resources, and the animal asked for is then Chicken; Orc is the
        // record's own `_enemy`.
        if (mission.Type() == Type::KillEnemy) {
            EXPECT_THAT(world->asked, ElementsAre("KillEnemy Chicken Orc"));
        }
    }
}

}  // namespace
}  // namespace Game::Testing
