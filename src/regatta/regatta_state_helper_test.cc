#include "regatta/regatta_state_helper.h"

#include <memory>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_finish_screen.h"
#include "regatta/regatta_manager.h"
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
// clan is there. The finish screen is a quiet one.
class RegattaStateHelperTest : public Testing::MissionsTest {
protected:
    RegattaStateHelperTest() {
        Engine::Tweens::Install();
        Restart();  // the save again, after the folders' reset
        Testing::InstallSettings(
            R"({"_regattaSettings": {"_isEnabled": true, "_unlockMissionId": ""}})");
        Loomwork::UI::Testing::AddQuietScreenScene<RegattaFinishScreen>(
            RegattaFinishScreen::SceneName);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        manager = Engine::SceneObject::Create("RegattaManager")->AddComponent<RegattaManager>();
        manager->Init();
        StepFrames(4);
    }

    ~RegattaStateHelperTest() override { UIScreenLayout::SetScreenManager(nullptr); }

    Engine::ScopedTestFolders folders;
    Engine::Ref<RegattaManager> manager;
};

// The season change's end step presents a season the player raced in, once, when the player
// is on an island: its finish screen (no clan: no name, place -1) in the session's turn, the
// race points gone and that season's end marked as seen. A second end while it waits is not
// presented.
TEST_F(RegattaStateHelperTest, TheEndStepPresentsARacedSeasonOnceOnAnIsland) {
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

}  // namespace
}  // namespace Game::Regatta
