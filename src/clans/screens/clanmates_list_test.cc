/*
 * Checks the member list in two parts: the page filter as a plain function on hand-made users, and
 * the list component in a scene, where sorting, lookup and removal run on the same data one after
 * the other. Users are compared by id, so a failure prints names and not pointers.
 */
#include "clans/screens/clanmates_list.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/clan_user.h"
#include "clans/screens/clan_list_test_support.h"
#include "hud/hud_test_support.h"
#include "platform/engine/scoped_test_folders.h"

namespace Game::Clans {
namespace {

// The id also serves as the account's other names, so one short string identifies a user; state
// and level matter to the sort test alone.
std::shared_ptr<ClanUser> Clanmate(const std::string& id,
                                   GroupUserState state = GroupUserState::Member, int level = 1) {
    UserMetadata profile;
    profile.SetLevel(level);
    return std::make_shared<ClanUser>(state,
                                      std::make_shared<ClanUserData>(id, id, id, "", profile), 0);
}

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<ClanUser>>& users) {
    std::vector<std::string> ids;
    for (const auto& user : users) {
        // A user without an account becomes "none" here, so an unexpected one shows up in the
        // comparison and is not dereferenced.
        ids.push_back(user && user->UserData() ? user->UserData()->Id : "none");
    }
    return ids;
}

TEST(ClanmatesListTest, APageAddsOnlyTheMembersNotListedYet) {
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::vector<std::string> page;
        std::vector<std::string> added;
    };

    const Case cases[] = {
        {"a first page", {}, {"ada", "bo"}, {"ada", "bo"}},
        {"a page from the start repeats the listed", {"ada", "bo"}, {"ada", "bo", "cy"}, {"cy"}},
        {"nothing new", {"ada", "bo"}, {"bo", "ada"}, {}},
        {"a member twice on one page", {"ada"}, {"cy", "cy", "ada"}, {"cy"}},
    };
    for (const Case& each : cases) {
        std::vector<std::shared_ptr<ClanUser>> listed;
        for (const std::string& id : each.listed) {
            listed.push_back(Clanmate(id));
        }
        std::vector<std::shared_ptr<ClanUser>> page;
        for (const std::string& id : each.page) {
            page.push_back(Clanmate(id));
        }
        EXPECT_EQ(IdsOf(UnlistedClanmates(listed, page)), each.added) << each.name;
    }
    // A row without its account is no member to list.
    EXPECT_TRUE(UnlistedClanmates(
                    {}, {nullptr, std::make_shared<ClanUser>(GroupUserState::Member, nullptr, 0)})
                    .empty());
}

// A base class, so that the folders are created before the EnglishTextsTest base that follows it
// and removed after it.
struct ClanmatesListFolders {
    Engine::ScopedTestFolders folders;
};

class ClanmatesListSortTest : protected ClanmatesListFolders, public Testing::EnglishTextsTest {};

TEST_F(ClanmatesListSortTest, AfterAPageTheOwnerOfficersAndMembersGoHigherLevelsFirst) {
    const auto roots = MakeClanListScene(
        "Clanmates.json",
        R"({"objects": [{"id": 1, "name": "Clanmates", "components": [{"id": 2, "type": "Game.Clans.ClanmatesList",
            "fields": {"_viewportHeight": 300, "_rowHeight": 100}}]}]})");
    const Engine::Ref<ClanmatesList> list = roots[0]->GetComponent<ClanmatesList>();
    StepFrames(1);
    ASSERT_TRUE(list->SortAction);
    // The order mixes rank and level on purpose: the owner has level 1 and the officer level 2,
    // yet both must come before the member of level 9. Levels decide only between m9 and m3, which
    // share a rank.
    list->SetItems(
        {Clanmate("m3", GroupUserState::Member, 3), Clanmate("a2", GroupUserState::Admin, 2),
         Clanmate("m9", GroupUserState::Member, 9), Clanmate("o", GroupUserState::Superadmin, 1)});
    list->SortAction();
    EXPECT_EQ(IdsOf(list->Data()), (std::vector<std::string>{"o", "a2", "m9", "m3"}));
    EXPECT_EQ(list->FindMember("m9"), list->Data()[2]);
    EXPECT_TRUE(list->RemoveMember("a2"));
    // The second removal finds no such id and must report false without touching the rows left.
    EXPECT_FALSE(list->RemoveMember("a2"));
    EXPECT_EQ(IdsOf(list->Data()), (std::vector<std::string>{"o", "m9", "m3"}));
    EXPECT_EQ(list->FindMember("a2"), nullptr);
}

}  // namespace
}  // namespace Game::Clans
