/*
 * Tests the clan header on a small scene built from JSON text, with clans made in memory. The
 * fixture registers the component types, creates the manager that supplies the player's role, and
 * then loads the header. Each test passes clans to Init and reads the result back through the
 * header's getters and its stat views. Flag, icon and loading dots are left unassigned, so the
 * tests also run the header with those references empty.
 */
#include "clans/screens/clan_info_control.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "clans/screens/clan_stat_view.h"
#include "clans/screens/clans_screens_component_types.h"
#include "hud/hud_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_component_types.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace {

// Being the first base, it is constructed before the texts fixture and destroyed after it, so the
// test folders exist for that fixture's whole life.
struct ClanInfoControlFolders {
    Engine::ScopedTestFolders folders;
};

// A clan header with its name, four figures and the leave button, in English, over a clans
// manager that only holds my role.
class ClanInfoControlTest : protected ClanInfoControlFolders, public Testing::EnglishTextsTest {
protected:
    ClanInfoControlTest()
        : EnglishTextsTest({{"clan_opened_key", "Open"}, {"clan_closed_key", "Closed"}}) {
        // The types must be registered before the scene text is parsed and instantiated, because
        // the JSON names its components by type.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterClansScreensComponentTypes();
        manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
        // Builds one figure as two objects and takes four ids in a row. For id 20 the figure is
        // object 20 with its stat view 21, and its child is object 22 with the text 23, to which
        // the view's value field points.
        const auto stat = [](int id, const char* name) {
            const std::string n = std::to_string(id);
            return R"({"id": )" + n + R"(, "name": ")" + name
                   + R"(", "parent": 1, "components": [{"id": )" + std::to_string(id + 1)
                   + R"(, "type": "Game.Clans.ClanStatView", "fields": {"_valueText": )"
                   + std::to_string(id + 3) + "}}]}," + R"({"id": )" + std::to_string(id + 2)
                   + R"(, "name": ")" + name + R"(Value", "parent": )" + n
                   + R"(, "components": [{"id": )" + std::to_string(id + 3)
                   + R"(, "type": "Engine.UI.UIText"}]})";
        };
        // The header's fields refer to components by id: 21, 31, 41 and 51 are the stat views of
        // the figures built from 20, 30, 40 and 50.
        const auto roots =
            Engine::SceneFile::Parse("Header.json",
                                     R"({"objects": [
            {"id": 1, "name": "Header", "components": [{"id": 2, "type": "Game.Clans.ClanInfoControl",
                "fields": {"_clanName": 4, "_buttonsRoot": 6, "_leaveButton": 7, "_languageStat": 21,
                           "_requirementStat": 31, "_membersStat": 41, "_requestTypeStat": 51}}]},
            {"id": 3, "name": "Name", "parent": 1, "components": [{"id": 4, "type": "Engine.UI.UIText"}]},
            {"id": 5, "name": "Leave", "parent": 1, "components": [{"id": 6, "type": "Engine.UI.RectTransform"},
                {"id": 7, "type": "Loomwork.UI.LoomButton"}]},)"
                                         + stat(20, "Language") + "," + stat(30, "Level") + ","
                                         + stat(40, "Members") + "," + stat(50, "Openness") + "]}")
                ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // The header is the only object without a parent, so it is the first root.
        header = roots[0]->GetComponent<ClanInfoControl>();
    }

    // Gives a clan with a fixed name, language and maximum of 30, so that a count of 3 is expected
    // as "3 / 30". The level is set on the clan afterwards, as it is not filled in on the group
    // model here.
    static std::shared_ptr<Clan> ClanOf(int members, bool open, std::optional<int> level) {
        ::Nakama::GroupModel group;
        group.Name = "Reef Watch";
        group.LangTag = "en";
        group.Open = open;
        group.EdgeCount = members;
        group.MaxCount = 30;
        const auto clan = std::make_shared<Clan>(group);
        clan->SetRequiredLevel(level);
        return clan;
    }

    Engine::Ref<ClansManager> manager;
    Engine::Ref<ClanInfoControl> header;
};

TEST_F(ClanInfoControlTest, TheButtonDeletesForAnOwnerAloneAndLeavesOtherwise) {
    struct Case {
        const char* name;
        std::optional<GroupUserState> role;
        int members;
        bool deletes;
    };

    // The first case meets both conditions for deleting; each of the others breaks one of them, by
    // the count, by the role or by having no role.
    const Case cases[] = {
        {"the owner alone", GroupUserState::Superadmin, 1, true},
        {"the owner with a second member", GroupUserState::Superadmin, 2, false},
        {"an officer alone", GroupUserState::Admin, 1, false},
        {"no role yet", std::nullopt, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The role goes in before Init, which works out the icon once and is not told of later
        // role changes.
        manager->SetMyselfRole(c.role);
        const auto clan = ClanOf(c.members, true, std::nullopt);
        header->Init(clan);
        // The header has no icon image here, so the test reads the decision and not the sprite.
        EXPECT_EQ(header->ShowsDeleteIcon(), c.deletes);
        EXPECT_FALSE(header->IsLocked());
    }
    manager->SetMyselfRole(GroupUserState::Superadmin);
    const auto clan = ClanOf(1, true, std::nullopt);
    header->Init(clan);
    // Changing the count on the clan is not enough: the header recounts when UpdateMembersCount is
    // called.
    clan->SetEdgeCount(2);
    header->UpdateMembersCount(*clan);
    EXPECT_FALSE(header->ShowsDeleteIcon()) << "a second member counted turns it back to leave";
    EXPECT_EQ(header->MembersStat()->Value(), "2 / 30");
}

TEST_F(ClanInfoControlTest, TheFiguresShowTheClanAndTheLevelOnlyWhenOneIsAsked) {
    // A closed clan with a level covers one side of each choice; the open clan without a level
    // below covers the other.
    header->Init(ClanOf(3, false, 12));
    EXPECT_EQ(header->LanguageStat()->Value(), "EN");
    EXPECT_EQ(header->RequestTypeStat()->Value(), "Closed");
    EXPECT_EQ(header->MembersStat()->Value(), "3 / 30");
    EXPECT_TRUE(header->RequirementStat()->SceneObject()->ActiveSelf());
    EXPECT_EQ(header->RequirementStat()->Value(), "12");

    // Kept in a local variable, because the test changes this clan's level after Init.
    const auto open = ClanOf(3, true, std::nullopt);
    header->Init(open);
    EXPECT_EQ(header->RequestTypeStat()->Value(), "Open");
    EXPECT_FALSE(header->RequirementStat()->SceneObject()->ActiveSelf());
    // No call to the header follows, so the figure can appear only through the subscription made
    // in Init.
    open->SetRequiredLevel(20);
    EXPECT_TRUE(header->RequirementStat()->SceneObject()->ActiveSelf())
        << "the header follows the clan's level";
    EXPECT_EQ(header->RequirementStat()->Value(), "20");
}

TEST_F(ClanInfoControlTest, WithoutAClanTheHeaderLoadsAndItsButtonsAreLocked) {
    // A clan goes in first and unlocks the buttons, so the lock checked next must come from the
    // null Init and not from the header's starting state.
    header->Init(ClanOf(1, true, std::nullopt));
    header->Init(nullptr);
    EXPECT_TRUE(header->IsLocked());
    // Unlocking first makes the second check depend on Lock itself and not on the loading state.
    header->Unlock();
    header->Lock();
    EXPECT_TRUE(header->IsLocked());
}

}  // namespace
}  // namespace Game::Clans
