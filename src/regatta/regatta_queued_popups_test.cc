#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "regatta/regatta_action_popups.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_finish_screen.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_state_helper.h"
#include "resources/resource_type.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game::Regatta {
namespace {

using Loomwork::UI::UIScreenLayout;
using Runtime::Guid;

// A race whose manager has come up to its clans wait: its cache and season clock stand, no
// clan is there. The race's queued popups are quiet ones.
class RegattaQueuedPopupsTest : public Testing::MissionsTest {
protected:
    RegattaQueuedPopupsTest() {
        Engine::Tweens::Install();
        Restart();  // the save again, after the folders' reset
        Testing::InstallSettings(
            R"({"_regattaSettings": {"_isEnabled": true, "_unlockMissionId": ""}})");
        Loomwork::UI::Testing::AddQuietScreenScene<RegattaFinishScreen>(
            RegattaFinishScreen::SceneName);
        Loomwork::UI::Testing::AddQuietScreenScene<RegattaCompleteTaskScreen>(
            RegattaCompleteTaskScreen::SceneName);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        manager = Engine::SceneObject::Create("RegattaManager")->AddComponent<RegattaManager>();
        manager->Init();
        StepFrames(4);
    }

    ~RegattaQueuedPopupsTest() override { UIScreenLayout::SetScreenManager(nullptr); }

    Engine::ScopedTestFolders folders;
    Engine::Ref<RegattaManager> manager;
};

// The season change's end step presents a season the player raced in, once, when the player
// is on an island: its finish screen (no clan: no name, place -1) in the session's turn, the
// race points gone and that season's end marked as seen. A second end while it waits is not
// presented.
TEST_F(RegattaQueuedPopupsTest, TheEndStepPresentsARacedSeasonOnceOnAnIsland) {
    RegattaCache* cache = manager->Cache();
    RegattaStateHelper* helper = manager->StateHelper();
    ASSERT_NE(cache, nullptr);
    ASSERT_NE(helper, nullptr);
    const Guid ended = Guid::NewGuid();
    const Guid next = Guid::NewGuid();

    const struct {
        bool competed;
        Guid lastEnded;
    } refused[] = {{false, Guid()}, {true, next}, {true, ended}};

    cache->LastActiveSeasonID = next;
    for (const auto& each : refused) {
        cache->LastEndedSeasonID = each.lastEnded;
        helper->ExecuteRegattaEndSeasonLogic(each.competed, ended);
        EXPECT_FALSE(helper->IsEndPopupPending()) << each.competed;
    }

    cache->LastEndedSeasonID = Guid();
    CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage", ResourceType::RegattaPoint,
                                                        40, "test");
    helper->ExecuteRegattaEndSeasonLogic(true, ended);
    EXPECT_TRUE(helper->IsEndPopupPending());
    // One popup at a time: another end while it waits changes nothing.
    helper->ExecuteRegattaEndSeasonLogic(true, Guid::NewGuid());
    // Off the islands the popup waits.
    StepFrames(10, 0.1f);
    EXPECT_TRUE(helper->IsEndPopupPending());
    EXPECT_FALSE(RegattaStateHelper::CanOpenFinishScreen());
    const auto session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
    const auto location = Engine::SceneObject::Create("Level")->AddComponent<Location>();
    location->SetIsIsland(true);
    EXPECT_TRUE(RegattaStateHelper::CanOpenFinishScreen());
    StepFrames(10, 0.1f);

    EXPECT_FALSE(helper->IsEndPopupPending());
    const auto screen = UIScreenLayout::FindScreen<RegattaFinishScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Input().Rank, -1);
    EXPECT_FALSE(screen->Input().ClanName);
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(ResourceType::RegattaPoint),
        0);
    EXPECT_EQ(cache->LastEndedSeasonID, ended);

    // Presented: the same season's change, even after the next season's start, shows nothing.
    cache->LastActiveSeasonID = Guid::NewGuid();
    helper->ExecuteRegattaEndSeasonLogic(true, ended);
    EXPECT_FALSE(helper->IsEndPopupPending());
}

// The completed-task popup by the clan's status and the two switches; one waits at a time.
TEST_F(RegattaQueuedPopupsTest, TheCompletedTaskPopupFollowsTheStatusAndWaitsAlone) {
    const auto session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
    RegattaCache* cache = manager->Cache();
    ASSERT_NE(cache, nullptr);

    const struct {
        std::optional<bool> competing;  // no status without a value
        bool receiving;
        bool ignoreReceiving;
        bool checkCompeting;
        bool shown;
    } cases[] = {{std::nullopt, false, false, false, false},
                 {std::nullopt, false, true, true, true},
                 {true, true, false, false, false},
                 {true, false, false, false, true},
                 {false, false, false, true, false},
                 {false, true, true, false, true},
                 {true, true, true, true, true}};

    for (const auto& each : cases) {
        cache->Status.reset();
        if (each.competing) {
            RegattaStatus status;
            status.IsGroupCompeting = *each.competing;
            status.IsReceivingReward = each.receiving;
            cache->Status = Sunmeadow::Cache::CachedTimedValue<RegattaStatus>(status, 60);
        }
        manager->TryShowCompletedTaskScreen(each.ignoreReceiving, each.checkCompeting);
        StepFrames(2);
        const auto popup = UIScreenLayout::FindScreen<RegattaCompleteTaskScreen>();
        EXPECT_EQ(static_cast<bool>(popup), each.shown)
            << each.competing.value_or(false) << each.receiving << each.ignoreReceiving
            << each.checkCompeting;
        if (popup) {
            // While it is open another ask waits for nothing: no second popup.
            manager->TryShowCompletedTaskScreen(true, false);
            StepFrames(2);
            popup->OnForceExit();
            StepFrames(2);
            EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaCompleteTaskScreen>());
        }
    }
}

}  // namespace
}  // namespace Game::Regatta
