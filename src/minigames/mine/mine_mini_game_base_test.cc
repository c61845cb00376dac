// The open mine's controller: its binding, the distance bar and chests, the first visit's
// tutorial, the pickaxes regenerated from the live stock, the republished events and the
// session's end.

#include "minigames/mine/mine_mini_game_base.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/session_screen_services.h"
#include "hud/blured_background_image.h"
#include "hud/hud_test_support.h"
#include "island_screens/base_not_enough_resources_screen.h"
#include "island_screens/island_screens_test_support.h"
#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_field_view.h"
#include "minigames/mine/mine_mini_game_screens.h"
#include "minigames/mine/mine_minigame_resource_indicator.h"
#include "platform/engine/camera.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/graphics.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_save_services.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The tool whose stock the regeneration tests set and read; in these settings its cap is 5 and a
// new one is due each 10 minutes.
constexpr ResourceType kBasePickaxe = ResourceType::MineMiniGameToolPickaxe;

// The loot screens asked for, whose loot shows when the test says so.
class RecordingMineScreens final : public MineMiniGameScreens {
public:
    // Keeps the whole request, its `LootShown` callback included, and does not call it. A test
    // that wants the next chest has to fire that callback itself, which is how the waiting between
    // chests becomes observable.
    void ShowChestLoot(MineChestLoot loot) override { shown.push_back(std::move(loot)); }

    std::vector<MineChestLoot> shown;
};

// Stands in for the ad service by ending each interstitial at once: `done` runs inside the call,
// so whatever waits for the ad to close goes on without extra frames, and the placements stay in
// the order they were asked for.
class RecordingInterstitials final : public SessionScreenServices {
public:
    void ShowInterstitial(const std::string& placement, Closed done) override {
        placements.push_back(placement);
        done();
    }

    std::vector<std::string> placements;
};

// A controller with its field and view over a save of its own, on the services' clock; the
// settings' mine "m" has distance rewards at 25 and 50 lines, a cap of 5 pickaxes and one every
// 10 minutes.
class MineBaseTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // The order matters: component types, settings, save provider and services are in place before
    // the scene objects are built, and the container is fetched from the save area only after the
    // provider exists. The mine itself is not opened here; each test calls `TryInitializeMiniGame`
    // with the mode and tutorial flag it needs.
    MineBaseTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterMineMiniGameComponentTypes();
        // The distances are steps, not absolute depths: the first reward is due at 25, the second
        // at 25 + 50 = 75, and after the last one its step of 50 repeats, giving 125. The tests'
        // expected texts "25/75" and "75/125" rest on this.
        Testing::InstallSettings(R"({"_mineMiniGameSettings": {
            "_defaultMinigameId": "m", "_pickaxeToolCountLimit": 5,
            "_pickaxeToolMineTimeInMinutes": 10, "_fieldTransitionTime": 0.1,
            "_cellHealthValues": [{"_type": "Ground", "_count": 1}],
            "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "m", "_fallbackChunk": "x",
                "_distanceRewards": [{"_distance": 25, "_reward": [{"_type": "Money", "_count": 5}]},
                                     {"_distance": 50, "_reward": [{"_type": "Money", "_count": 9}]}]}]}})");
        Testing::InstallSaveProvider(provider);
        GameSaveServices::SetCurrent(services);
        RegisterCurrentSaveQueries();
        auto root = Engine::SceneObject::Create("Mine");
        view = Engine::SceneObject::Create("View", root->Transform())
                   ->AddComponent<MineMiniGameFieldView>();
        field = Engine::SceneObject::Create("Field", root->Transform())
                    ->AddComponent<MineMiniGameField>();
        field->SetParts({}, {}, view);
        baseObject = Engine::SceneObject::Create("Base", root->Transform());
        // The object is inactive while the component is added, so that it becomes enabled with its
        // field and view already set. Adding it to an active object would run its enabling with
        // both references still empty.
        baseObject->SetActive(false);
        base = baseObject->AddComponent<MineMiniGameBase>();
        base->SetParts(field, view);
        baseObject->SetActive(true);
        // This is the container held by the current save, so lines removed through it are seen by
        // the controller bound to it, and the tests can drive the mine without digging.
        container = CurrentSaveArea<MineAndFreePaidOffersArea>()->GetMineMiniGameContainer();
        MineMiniGameScreens::SetCurrent(screens);
        SessionScreenServices::SetCurrent(ads);
    }

    // The three current services are process-wide, so they are reset here; otherwise the next test
    // would start with this fixture's recorders still installed.
    ~MineBaseTest() override {
        MineMiniGameScreens::SetCurrent(nullptr);
        SessionScreenServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // The loot's resources as "Money 5".
    static std::string Loot(const MineChestLoot& loot) {
        std::string text;
        for (const auto& [type, count] : loot.Resources) {
            text +=
                (text.empty() ? "" : ", ") + Runtime::EnumName(type) + " " + std::to_string(count);
        }
        return text;
    }

    // Reads the stock from the provider's save data for the player's storage, so it sees what was
    // really credited and not what a screen or counter shows.
    int Held(ResourceType type) {
        return AreaOf<ResourceStorageArea>(*provider->Data())
            .GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
    }

    // Goes through the storage area's own setter with a placement, the same storage an open mine
    // draws its live stock from.
    void SetHeld(ResourceType type, int count) {
        CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(type, count, "test");
    }

    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<Testing::RecordingServices> services =
        std::make_shared<Testing::RecordingServices>();
    Engine::Ref<MineMiniGameFieldView> view;
    Engine::Ref<MineMiniGameField> field;
    Engine::Ref<Engine::SceneObject> baseObject;
    Engine::Ref<MineMiniGameBase> base;
    std::shared_ptr<MineMiniGame::Container> container;
    std::shared_ptr<RecordingMineScreens> screens = std::make_shared<RecordingMineScreens>();
    std::shared_ptr<RecordingInterstitials> ads = std::make_shared<RecordingInterstitials>();
};

TEST_F(MineBaseTest, TheBarShowsTheDepthAndTheDepthOfTheNextReward) {
    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, true, container);
    EXPECT_TRUE(base->IsInitialized());
    // The view's label and the progress text count differently: at the start the label already
    // reads 6 while the progress is still 0.
    EXPECT_EQ(view->DepthText(), "6 m");
    EXPECT_EQ(base->ProgressText(), "0/25");
    std::vector<std::string> depths;
    Runtime::ScopedSubscription heard = MineMiniGameBase::DepthChanged().Subscribe(
        [&depths](const std::string& mine, int previous, int depth) {
            depths.push_back(mine + " " + std::to_string(previous) + "->" + std::to_string(depth));
        });
    // Lines are removed straight on the container, so the depth rises by one per call, from 0 to
    // 12, and the bar has to follow within the call, with no frame stepped.
    for (int i = 0; i < 12; ++i) {
        container->RemoveLine();
    }
    EXPECT_EQ(base->ProgressText(), "12/25");
    EXPECT_EQ(depths.back(), "m 11->12") << "republished with the mine's id";
    // 12 + 13 = 25 meets the first target exactly, which covers the boundary where reaching and
    // not passing the distance earns the reward.
    for (int i = 0; i < 13; ++i) {
        container->RemoveLine();
    }
    // One short frame lets the chest's routine begin but stays far below `ChestPauseSeconds`, so
    // the text must still show the old target.
    StepFrame(0.05f);
    EXPECT_EQ(base->ProgressText(), "25/25") << "full while the reward's chest opens";
    // 40 frames of 0.1 s make 4 s, well over the one-second pause. The loot is not reported as
    // shown in this test, so the bar's return does not depend on that report.
    StepFrames(40, 0.1f);
    EXPECT_EQ(base->ProgressText(), "25/75") << "after the first reward, the second's 50 lines";
}

TEST_F(MineBaseTest, EachDistanceRewardOpensItsOwnChestOneAfterAnother) {
    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, true, container);
    // Both rewards reached in one pass: each chest keeps the reward it was reached with.
    for (int i = 0; i < 75; ++i) {
        container->RemoveLine();
    }
    StepFrames(40, 0.1f);
    ASSERT_EQ(screens->shown.size(), 1u) << "the second chest waits for the first one's loot";
    // This refers into `shown`, whose elements may move when the second loot is appended. It is
    // therefore not used after the next frames are stepped; the second loot is read by index.
    const MineChestLoot& first = screens->shown[0];
    EXPECT_EQ(Loot(first), "Money 5");
    EXPECT_EQ(first.Placement, MineMiniGameBase::DistanceRewardPlacement);
    EXPECT_EQ(first.TitleKey, "your_reward_key");
    EXPECT_EQ(first.ChestType, MineSpecialContentType::ProgressChest);
    // The exact list also proves that no interstitial has yet been asked for on behalf of the
    // waiting second chest.
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"ad_interstitial_mine_distant_chest"}));
    // Reports the first loot as shown, which releases the routine to open the second chest in the
    // following frames.
    first.LootShown();
    StepFrames(40, 0.1f);
    ASSERT_EQ(screens->shown.size(), 2u);
    EXPECT_EQ(Loot(screens->shown[1]), "Money 9");
    EXPECT_EQ(base->ProgressText(), "75/125")
        << "the bar follows the mine again: the loop's next 50";
}

TEST_F(MineBaseTest, ARewardReachedAsTheMineClosesIsCreditedAllTheSame) {
    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, true, container);
    for (int i = 0; i < 25; ++i) {
        container->RemoveLine();
    }
    // Steps just far enough for the reward to be pending while its chest has not reached the loot
    // screen; closing the mine at this point is the case under test.
    StepFrame(0.05f);
    base->Unsubscribe();
    StepFrames(40, 0.1f);
    EXPECT_TRUE(screens->shown.empty()) << "no chest opens over a closed mine";
    // The stock starts without money, so exactly 5 means the reward was paid once: neither lost
    // with the chest nor paid twice.
    EXPECT_EQ(Held(ResourceType::Money), 5);
}

TEST_F(MineBaseTest, TheFirstProgressCompletesTheDefaultMinesTutorialOnce) {
    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, true, container);
    int finished = 0;
    Runtime::ScopedSubscription heard = base->OnTutorialFinished.Subscribe([&] { ++finished; });
    // Two lines separate the first progress from later progress: the first one completes the
    // tutorial, and the second must not raise the event again. The mine "m" is also the settings'
    // default mine, whose tutorial flag in the save is checked below.
    container->RemoveLine();
    container->RemoveLine();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(CurrentSaveArea<MineAndFreePaidOffersArea>()->IsMinigameTutorialAvailable());
}

TEST_F(MineBaseTest, ReopeningAfterTwoIntervalsGrantsTwoPickaxesFromTheLiveStock) {
    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, true, container);
    // The stock is changed after the mine is open, so the later grant must start from this 2 and
    // not from a count remembered at opening.
    SetHeld(kBasePickaxe, 2);
    StepFrame(0.05f);
    base->Unsubscribe();
    // 25 minutes at one pickaxe per 10 give two whole intervals with 5 minutes left over, so 2 + 2
    // = 4 stays below the cap of 5 and the result shows the interval count, not the cap.
    services->now = services->now.AddMinutes(25);
    // Switching the object off and on takes the controller through disabling and enabling, which
    // is what brings the regeneration back after `Unsubscribe` here.
    baseObject->SetActive(false);
    baseObject->SetActive(true);
    StepFrame(0.05f);
    EXPECT_EQ(Held(kBasePickaxe), 4) << "two whole intervals, counted from the stock held";
    // Six more intervals would bring 4 to 10, so this step checks the clamp. The frame is 0.25 s
    // long, enough for one 0.2 s tick of the countdown while the mine stays open.
    services->now = services->now.AddMinutes(60);
    StepFrame(MineMiniGameBase::TimerSeconds + 0.05f);
    EXPECT_EQ(Held(kBasePickaxe), 5) << "never past the cap";
}

TEST_F(MineBaseTest, TheGameBehindTheMineIsDrawnBlurredOnceAsItOpens) {
    // Fixes the screen size the picture is derived from: the expected 540 x 960 is half of 1080 x
    // 1920 on each side.
    Engine::Screen::SetSize(1080, 1920);
    const Engine::Ref<GameplayCamera> rig =
        GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene());
    const auto backgroundObject = Engine::SceneObject::Create("BlurredBackground");
    const auto image = backgroundObject->AddComponent<Engine::UI::RawImage>();
    const auto background = backgroundObject->AddComponent<BluredBackgroundImage>();
    background->SetOutputImage(image);
    base->SetBackground(background);
    // Takes away the blits recorded so far, so that the 5 counted below belong to the opening
    // alone.
    static_cast<void>(Engine::Graphics::TakeMaterialBlits());

    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, false, container);
    EXPECT_EQ(Testing::BlurredPicture(*background, *rig->Camera()),
              "540 x 960 from the camera, shown, 5 blits");

    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, false, container);
    EXPECT_TRUE(Engine::Graphics::TakeMaterialBlits().empty()) << "an open mine draws no more";
}

TEST_F(MineBaseTest, ASecondInitialisationChangesNothingAndTheEndLeavesNoHandler) {
    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, false, container);
    auto other = std::make_shared<MineMiniGame::Container>();
    // Mine id, mode and container all differ from the first call, so a repeated binding would show
    // in one of the checks below.
    base->TryInitializeMiniGame("other", MineMiniGameMode::Event, true, other);
    EXPECT_EQ(base->MinigameId(), "m");
    EXPECT_EQ(base->Container(), container);
    base->Unsubscribe();
    // The listener subscribes after the session's end to the static event, which outlives the
    // controller, so a handler left on the container would be heard here.
    int destroyed = 0;
    Runtime::ScopedSubscription heard = MineMiniGameBase::OnCellDestroy().Subscribe(
        [&](const MineCellDestroyData&) { ++destroyed; });
    MineMiniGame::Cell ground;
    ground.Type = MineCellType::Ground;
    // With a single health point left, the hit below is enough to break the cell, and the
    // container has something to report.
    ground.Health = 1;
    container->SetCell(0, 1, ground);
    container->ApplyDamage(kBasePickaxe, 0, 1, true);
    EXPECT_EQ(destroyed, 0) << "the ended controller no longer republishes the mine's cells";
}

TEST_F(MineBaseTest, ThePickaxeCounterShowsTheStockAgainstTheMinesCapWhateverTheStorageLimit) {
    struct Case {
        ResourceType type;
        const char* shown;
    };

    SetHeld(kBasePickaxe, 3);
    SetHeld(ResourceType::MinePickaxeEvent, 2);
    SetHeld(ResourceType::Money, 7);
    // The storage limit of 40 differs from the mine's cap of 5, so the text after the slash tells
    // which of the two the counter used.
    CurrentSaveArea<ResourceStorageArea>()->SetResourcesLimit(
        std::string(PlayerStorage::kPlayerStorageId), 40);
    for (const Case& each : {Case{kBasePickaxe, "3/5"}, Case{ResourceType::MinePickaxeEvent, "2/5"},
                             Case{ResourceType::Money, "7/40"}}) {
        SCOPED_TRACE(Runtime::EnumName(each.type));
        auto object = Engine::SceneObject::Create("Counter");
        // Kept inactive until type and resource are set, so the indicator is enabled with its
        // final configuration.
        object->SetActive(false);
        auto id = object->AddComponent<EntityId>();
        auto counter = object->AddComponent<MineMinigameResourceIndicator>();
        counter->SetParts({}, object->AddComponent<Engine::UI::UIText>());
        counter->SetType(ResourceIndicatorType::Comparable);
        counter->SetResourceType(each.type);
        object->SetActive(true);
        EXPECT_EQ(counter->Counter()->Text(), "") << "nothing before its storage is named";
        id->SetId(std::string(PlayerStorage::kPlayerStorageId));
        counter->Initialize(id);
        EXPECT_EQ(counter->Counter()->Text(), each.shown);
        // Changes the limit under a live counter: Money must go from "7/40" to "7/60" without
        // being initialised again, while both pickaxes keep "/5".
        CurrentSaveArea<ResourceStorageArea>()->SetResourcesLimit(
            std::string(PlayerStorage::kPlayerStorageId), 60);
        if (each.type == ResourceType::Money) {
            EXPECT_EQ(counter->Counter()->Text(), "7/60") << "other resources follow the storage";
        } else {
            EXPECT_EQ(counter->Counter()->Text(), each.shown) << "the cap is the mine's";
        }
        // Puts the limit back so the next case starts from 40 as the first did.
        CurrentSaveArea<ResourceStorageArea>()->SetResourcesLimit(
            std::string(PlayerStorage::kPlayerStorageId), 40);
    }
}

// A tool the player lacks opens the not-enough screen once however often it is asked for, on
// that tool with the mine's texts.
TEST_F(MineBaseTest, ALackingToolOpensOneNotEnoughScreenOnThatTool) {
    // Replaces the fixture's settings before the mine opens. This mine lists no offers, which is
    // why the screen is expected to have no exchange rows.
    Testing::InstallSettings(R"({"_mineMiniGameSettings": {"_defaultMinigameId": "m",
        "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "m", "_fallbackChunk": "x"}]}})");
    Testing::RegisterIslandScreenSceneTypes();
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    Testing::AddShippedScreenScene<BaseNotEnoughResourcesScreen>("BaseNotEnoughResourcesScreen");
    base->TryInitializeMiniGame("m", MineMiniGameMode::Normal, false, container);
    field->OnNotEnoughSelectedTool.Raise(ResourceType::MineMiniGameToolDynamite);
    StepFrame(0.01f);
    // A different tool is asked for while the first screen is still opening. If the second request
    // replaced or reused the screen, its tool would read Drill and not Dynamite.
    field->OnNotEnoughSelectedTool.Raise(ResourceType::MineMiniGameToolDrill);
    StepFrames(10, 0.05f);
    const auto screens = Engine::FindObjectsByType<BaseNotEnoughResourcesScreen>();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens.front()->Tool(), ResourceType::MineMiniGameToolDynamite);
    EXPECT_TRUE(screens.front()->ExchangeRows().empty());
}

}  // namespace
}  // namespace Game
