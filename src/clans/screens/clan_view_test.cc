/*
 * Instantiates one clan cell from a JSON scene, gives it clans and reads back what its labels,
 * level part and flag show. The fixture's constructor prepares everything in order: settings,
 * component types, then the scene that uses those types. The tests build a clan from a backend
 * group model, pass it to Init and compare the shown texts with the model's values.
 */
#include "clans/screens/clan_view.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/screens/clan_flag.h"
#include "clans/screens/clans_screens_component_types.h"
#include "hud/hud_test_support.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/save_test_support.h"

namespace Game::Clans {
namespace {

// As the first base class this is constructed before EnglishTextsTest and destroyed after it, so
// the test folders exist for the whole life of the texts fixture. As a member of the test class
// they would be created too late.
struct ClanViewFolders {
    Engine::ScopedTestFolders folders;
};

// A clan search cell with its flag, name, status, members and required level, in English.
class ClanViewTest : protected ClanViewFolders, public Testing::EnglishTextsTest {
protected:
    ClanViewTest()
        : EnglishTextsTest({{"clan_opened_key", "Open"}, {"clan_closed_key", "Closed"}}) {
        Game::Testing::InstallSettings("{}");
        Engine::UI::RegisterComponentTypes();
        RegisterClansScreensComponentTypes();
        // Field values are component ids, not object ids: `_flag` 14 is the ClanFlag on object 13,
        // and `_requiredLevelRoot` 10 is the transform of object 9, whose child carries the number
        // in component 12.
        const auto roots = Engine::SceneFile::Parse("Cell.json", R"({"objects": [
            {"id": 1, "name": "Cell", "components": [{"id": 2, "type": "Game.Clans.ClanView",
                "fields": {"_flag": 14, "_name": 4, "_status": 6, "_membersCount": 8,
                           "_requiredLevelRoot": 10, "_requiredLevel": 12}}]},
            {"id": 3, "name": "Name", "parent": 1, "components": [{"id": 4, "type": "Engine.UI.UIText"}]},
            {"id": 5, "name": "Status", "parent": 1, "components": [{"id": 6, "type": "Engine.UI.UIText"}]},
            {"id": 7, "name": "Members", "parent": 1, "components": [{"id": 8, "type": "Engine.UI.UIText"}]},
            {"id": 9, "name": "Level", "parent": 1, "components": [{"id": 10, "type": "Engine.UI.RectTransform"}]},
            {"id": 11, "name": "LevelValue", "parent": 9, "components": [{"id": 12, "type": "Engine.UI.UIText"}]},
            {"id": 13, "name": "Flag", "parent": 1, "components": [{"id": 14, "type": "Game.Clans.ClanFlag"}]}]})")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        cell = roots[0]->GetComponent<ClanView>();
        // The tests index these in scene order: 0 is the name, 1 the status, 2 the member count
        // and 3 the level value inside the Level object.
        texts = roots[0]->GetComponentsInChildren<Engine::UI::UIText>(true);
        level = roots[0]->Transform().Find("Level")->SceneObject();
        flag = roots[0]->GetComponentsInChildren<ClanFlag>(true).at(0);
    }

    Engine::Ref<ClanView> cell;
    std::vector<Engine::Ref<Engine::UI::UIText>> texts;
    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<ClanFlag> flag;
};

TEST_F(ClanViewTest, OnlyAClanThatAsksForALevelShowsItsLevel) {
    struct Case {
        bool open;
        std::optional<int> requiredLevel;
        const char* status;
    };

    for (const Case& c : {Case{true, std::nullopt, "Open"}, Case{false, 12, "Closed"}}) {
        ::Nakama::GroupModel group;
        group.Name = "Tide Runners";
        group.Open = c.open;
        group.EdgeCount = 3;
        group.MaxCount = 30;
        const auto clan = std::make_shared<Clan>(group);
        clan->SetRequiredLevel(c.requiredLevel);
        // Both cases go through the same cell, so the second also checks that Init replaces what
        // the first left: the level part is hidden for the open clan, then shown again with 12.
        cell->Init(clan);
        ASSERT_TRUE(flag->FlagData());
        EXPECT_EQ(flag->FlagData()->ToString(), FlagDataContainer("").ToString())
            << "a clan without a flag shows the default one";
        EXPECT_EQ(texts[0]->Text(), "Tide Runners");
        EXPECT_EQ(texts[1]->Text(), c.status);
        EXPECT_EQ(texts[2]->Text(), "3 / 30");
        EXPECT_EQ(level->ActiveSelf(), c.requiredLevel.has_value());
        if (c.requiredLevel) {
            EXPECT_EQ(texts[3]->Text(), "12");
        }
    }
}

TEST_F(ClanViewTest, TheCellShowsTheClansFlag) {
    ::Nakama::GroupModel group;
    group.Name = "Reef Watch";
    group.AvatarUrl = "6 1 0 6 16 2";
    cell->Init(std::make_shared<Clan>(group));
    ASSERT_TRUE(flag->FlagData());
    EXPECT_EQ(flag->FlagData()->ToString(), "6 1 0 6 16 2");
}

}  // namespace
}  // namespace Game::Clans
