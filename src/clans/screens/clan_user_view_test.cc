/*
 * Checks a clanmate's row against a small scene parsed from JSON. The fixture installs default
 * settings and English role names, registers the component types, and then instantiates a row with
 * three texts. The tests call Init on that one row and read the texts back, covering role changes,
 * reuse for another member and the score's dependence on the build.
 */
#include "clans/screens/clan_user_view.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "clans/clan_user.h"
#include "clans/screens/clans_screens_component_types.h"
#include "hud/hud_test_support.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"

namespace Game::Clans {
namespace {

// Kept as the first base so that the folders exist before the texts fixture is built.
struct ClanUserViewFolders {
    Engine::ScopedTestFolders folders;
};

// A row with its name, role and score texts, over the settings' defaults and English role names.
class ClanUserViewTest : protected ClanUserViewFolders, public Testing::EnglishTextsTest {
protected:
    ClanUserViewTest()
        : EnglishTextsTest({{"clan_role_member_key", "Member"},
                            {"clan_role_admin_key", "Officer"},
                            {"clan_role_owner_key", "Owner"}}) {
        Testing::InstallSettings("{}");
        // Both sets of component types are registered before the scene that names them is
        // instantiated.
        Engine::UI::RegisterComponentTypes();
        RegisterClansScreensComponentTypes();
        // The row's fields point at component ids, not object ids: _name is 4, the text on object
        // 3, and likewise 6 and 8.
        const auto roots = Engine::SceneFile::Parse("Row.json", R"({"objects": [
            {"id": 1, "name": "Row", "components": [{"id": 2, "type": "Game.Clans.ClanUserView",
                "fields": {"_name": 4, "_role": 6, "_regattaScore": 8}}]},
            {"id": 3, "name": "Name", "parent": 1, "components": [{"id": 4, "type": "Engine.UI.UIText"}]},
            {"id": 5, "name": "Role", "parent": 1, "components": [{"id": 6, "type": "Engine.UI.UIText"}]},
            {"id": 7, "name": "Score", "parent": 1, "components": [{"id": 8, "type": "Engine.UI.UIText"}]}]})")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        row = roots[0]->GetComponent<ClanUserView>();
        const auto texts = roots[0]->GetComponentsInChildren<Engine::UI::UIText>();
        // The texts are taken by position and follow the children's order in the scene: Name,
        // Role, Score.
        name = texts[0];
        role = texts[1];
        score = texts[2];
    }

    // The name also makes the id, so Member("Wren", 0) has the id "id-Wren" and differs from
    // Kestrel.
    static std::shared_ptr<ClanUser> Member(const std::string& name, int score) {
        return std::make_shared<ClanUser>(
            GroupUserState::Member,
            std::make_shared<ClanUserData>("id-" + name, name, name, "", UserMetadata::Default()),
            score);
    }

    Engine::Ref<ClanUserView> row;
    Engine::Ref<Engine::UI::UIText> name;
    Engine::Ref<Engine::UI::UIText> role;
    Engine::Ref<Engine::UI::UIText> score;
};

TEST_F(ClanUserViewTest, TheRowFollowsItsMembersRoleUntilItShowsAnother) {
    const auto kestrel = Member("Kestrel", 0);
    row->Init(kestrel);
    EXPECT_EQ(name->Text(), "Kestrel");
    EXPECT_EQ(role->Text(), "Member");
    // No second Init is made here; the new role must arrive through the row's subscription alone.
    kestrel->SetState(GroupUserState::Admin);
    EXPECT_EQ(role->Text(), "Officer");
    row->Init(Member("Wren", 0));
    // Kestrel becomes an owner after the row has moved to Wren. Had the old subscription stayed,
    // the handler would only redraw Wren's role, so the text reads "Member".
    kestrel->SetState(GroupUserState::Superadmin);
    EXPECT_EQ(role->Text(), "Member") << "the earlier member is no longer followed";
}

TEST_F(ClanUserViewTest, TheRaceScoreShowsInDevelopmentBuildsOnly) {
    // Release comes first on purpose of the empty text: Init does not clear a hidden score, so
    // after a development pass "42" would still be there.
    for (const auto build :
         {Loomwork::BuildConfiguration::Release, Loomwork::BuildConfiguration::Development}) {
        GameSettings::Get().SetBuildConfiguration(build);
        row->Init(Member("Marlow", 42));
        const bool development = build == Loomwork::BuildConfiguration::Development;
        EXPECT_EQ(score->SceneObject()->ActiveSelf(), development);
        EXPECT_EQ(score->Text(), development ? "42" : "");
    }
}

}  // namespace
}  // namespace Game::Clans
