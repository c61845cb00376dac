/*
 * Opens the role and profile screens from their shipped scenes and drives them as a player would,
 * by clicking toggles and buttons found by object name. The fixture registers the component types
 * and installs both scenes before any test body runs. A test then calls Show, steps a few frames
 * so the screen comes up, looks it up through UIScreenLayout and checks its toggles, buttons, lock
 * and events. With no clans manager behind the screens, the member's role has to come through each
 * apply unchanged.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/clan_user.h"
#include "clans/clan_user_info.h"
#include "clans/clans_component_types.h"
#include "clans/screens/clan_user_info_screen.h"
#include "clans/screens/clans_screens_component_types.h"
#include "clans/screens/edit_clan_user_screen.h"
#include "clans/screens/shipped_clans_scene_test_support.h"
#include "hud/player_name_field.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/toggle.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/save_test_support.h"
#include "social/medals_component_types.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace {

// The test's folders reset the process as they are made, so they come before the screens' host.
struct ClanMemberScreensFolders {
    // Held in a base instead of a fixture member because bases are built in the order listed: this
    // one is made before ScreensTest and destroyed after it.
    Engine::ScopedTestFolders folders;
};

// The shipped role and profile screens of the clans' content, without a clans manager.
class ClanMemberScreensTest : protected ClanMemberScreensFolders,
                              public Loomwork::UI::Testing::ScreensTest {
protected:
    ClanMemberScreensTest() {
        // Settings and component types go in before the scenes below, whose objects are built from
        // those types.
        Testing::InstallSettings("{}");
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<PlayerNameField>();
        RegisterMedalsComponentTypes();
        RegisterClansComponentTypes();
        RegisterClansScreensComponentTypes();
        AddShippedClansScene<EditClanUserScreen>();
        AddShippedClansScene<ClanUserInfoScreen>();
        // The manager is set through a static call and so outlives a single fixture; the
        // destructor has to take it out again.
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // Runs ahead of the base destructors, so the manager is dropped while the screens' host and
    // the test folders still exist.
    ~ClanMemberScreensTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    // The member's row view, which reads localized role names, is left out: the screens do
    // without it.
    template <class TScreen>
    static void AddShippedClansScene() {
        InstallShippedClansScene<TScreen>({"Game.Clans.ClanUserView"}, {"_userView"});
    }

    // Finds by the scene object's name, not the component's. The first match wins when several
    // objects share the name, and an unknown name gives an empty reference that the caller must
    // check.
    template <class T>
    static Engine::Ref<T> Named(const std::string& name) {
        for (const Engine::Ref<T>& each : Engine::FindObjectsByType<T>()) {
            if (each->SceneObject()->Name() == name) {
                return each;
            }
        }
        return {};
    }

    // Clicks the component directly, without a pointer position or a hit test. The toggle is tried
    // first, so an object name shared by a toggle and a button reaches the toggle.
    static void Press(const std::string& name) {
        if (const auto toggle = Named<Engine::UI::Toggle>(name)) {
            toggle->OnPointerClick({});
        } else if (const auto button = Named<Engine::UI::Button>(name)) {
            button->OnPointerClick({});
        } else {
            // Records a failure but does not end the test, so the checks after a missing control
            // still run and may fail too.
            ADD_FAILURE() << "no " << name;
        }
        // Lets what the click set off take effect before the caller checks it.
        StepFrames(2);
    }

    // The same person each time with just the role varying; the profile test relies on Name()
    // giving "Tamsin".
    static std::shared_ptr<ClanUser> Member(GroupUserState role) {
        return std::make_shared<ClanUser>(
            role, std::make_shared<ClanUserData>("u7", "tamsin", "Tamsin", "", UserMetadata{}), 0);
    }
};

// Positions run owner 0, officer 1, member 2, both in the shown list and in the index of the
// toggle that is on. An officer looking at a member therefore gets {false, true, true} with index
// 2 on: the hidden owner toggle keeps its place and the other indices do not shift.
TEST_F(ClanMemberScreensTest, TheRoleTogglesShowUpToMyRoleAndChooseOneRole) {
    struct Case {
        const char* name;
        GroupUserState mine;
        GroupUserState member;
        std::vector<bool> shown;
        // The index of the first toggle on, or none when no toggle is on.
        std::optional<int> on;
    };

    const Case cases[] = {
        {"the owner on a member",
         GroupUserState::Superadmin,
         GroupUserState::Member,
         {true, true, true},
         2},
        {"an officer sees no owner toggle",
         GroupUserState::Admin,
         GroupUserState::Member,
         {false, true, true},
         2},
        {"the owner on an officer",
         GroupUserState::Superadmin,
         GroupUserState::Admin,
         {true, true, true},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditClanUserScreen::Show(EditClanUserInput{c.mine, Member(c.member)});
        StepFrames(3);
        const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<EditClanUserScreen>();
        // A failed assertion leaves the whole test, so the remaining cases do not run either.
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->TogglesShown(), c.shown);
        EXPECT_EQ(screen->FirstToggleOn(), c.on);
        Press("RoleOfficerToggle");
        EXPECT_EQ(screen->FirstToggleOn(), 1) << "one role at a time";
        // Clicks a toggle that is already on. A toggle free to switch off would leave no role
        // chosen, and the index would become none instead of staying 1. In the third case the
        // officer toggle starts on, so the first press tests this as well.
        Press("RoleOfficerToggle");
        EXPECT_EQ(screen->FirstToggleOn(), 1) << "the role chosen stays chosen";
        Press("RoleMemberToggle");
        EXPECT_EQ(screen->FirstToggleOn(), 2);
        // The screen has to be gone before the next case, or FindScreen could return this one with
        // the former roles.
        screen->Close();
        StepFrames(3);
    }
}

// The toggle that starts on is the member's present role, so pressing apply straight away asks for
// no change. The screen closes here although there is no clans manager, whereas a different role
// leaves it open in the next test.
TEST_F(ClanMemberScreensTest, ApplyingTheMembersOwnRoleClosesWithoutACall) {
    std::vector<bool> transferred;
    const std::shared_ptr<ClanUser> member = Member(GroupUserState::Member);
    EditClanUserScreen::Show(EditClanUserInput{GroupUserState::Superadmin, member},
                             [&transferred](const EditClanUserResult& result) {
                                 transferred.push_back(result.ClanOwnershipTransferred);
                             });
    StepFrames(3);
    Press("RoleApplyButton");
    StepFrames(3);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<EditClanUserScreen>());
    // One element means the callback ran exactly once, and its value says that ownership did not
    // move.
    EXPECT_EQ(transferred, std::vector<bool>{false});
    EXPECT_EQ(member->State(), GroupUserState::Member);
}

// Officer differs from the member's role, so applying it needs the clans manager. Without one the
// screen must neither close nor stay locked, and the member's role must not be changed ahead of an
// answer.
TEST_F(ClanMemberScreensTest, AnotherRoleWithoutTheClansManagerLeavesTheScreenOpenAndUsable) {
    const std::shared_ptr<ClanUser> member = Member(GroupUserState::Member);
    EditClanUserScreen::Show(EditClanUserInput{GroupUserState::Superadmin, member});
    StepFrames(3);
    Press("RoleOfficerToggle");
    Press("RoleApplyButton");
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<EditClanUserScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_EQ(member->State(), GroupUserState::Member);
}

TEST_F(ClanMemberScreensTest, ApplyingWithNoRoleChosenAsksNothingAndKeepsTheScreenUsable) {
    // A requester holds none of the roles, so no toggle starts on.
    const std::shared_ptr<ClanUser> member = Member(GroupUserState::JoinRequest);
    EditClanUserScreen::Show(EditClanUserInput{GroupUserState::Superadmin, member});
    StepFrames(3);
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<EditClanUserScreen>();
    ASSERT_TRUE(screen);
    // Guards the premise: if a toggle were on, the apply below would test a role change instead of
    // an empty choice.
    ASSERT_EQ(screen->FirstToggleOn(), std::nullopt);
    Press("RoleApplyButton");
    // Looked up afresh, because the reference taken earlier does not show whether the screen is
    // still open.
    ASSERT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<EditClanUserScreen>());
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_EQ(member->State(), GroupUserState::JoinRequest);
}

TEST_F(ClanMemberScreensTest, TheKickLocksTheRoleScreenAndRaisesTheMember) {
    const std::shared_ptr<ClanUser> member = Member(GroupUserState::Member);
    EditClanUserScreen::Show(EditClanUserInput{GroupUserState::Superadmin, member});
    StepFrames(3);
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<EditClanUserScreen>();
    ASSERT_TRUE(screen);
    std::vector<std::shared_ptr<ClanUser>> kicked;
    // Declared after the vector its lambda writes to, so it is destroyed first and no event can
    // reach a dead vector.
    Runtime::ScopedSubscription subscription = screen->KickButtonClicked.Subscribe(
        [&kicked](const std::shared_ptr<ClanUser>& user) { kicked.push_back(user); });
    Press("RoleKickButton");
    // Shared pointers compare by address, so this asks for the very member passed to Show, raised
    // once.
    EXPECT_EQ(kicked, std::vector<std::shared_ptr<ClanUser>>{member});
    EXPECT_TRUE(screen->IsLocked());
    // Plays the part of the event's subscriber: the screen locked itself on the click and stays so
    // until told otherwise.
    screen->SetLockedState(false);
    EXPECT_FALSE(screen->IsLocked());
}

// The mode picks which pair of buttons may appear and the admin flag decides whether it does. View
// only shows none even with the flag set, so the flag alone is not enough.
TEST_F(ClanMemberScreensTest, TheProfilesButtonsFollowTheModeAndTheAdminAccess) {
    struct Case {
        const char* name;
        ClanUserInfoMode mode;
        bool admin;
        std::vector<std::string> buttons;
    };

    const Case cases[] = {
        {"a clanmate I may act on", ClanUserInfoMode::Player, true, {"role", "kick"}},
        {"a requester I may answer", ClanUserInfoMode::Request, true, {"accept", "decline"}},
        {"a clanmate I may not act on", ClanUserInfoMode::Player, false, {}},
        {"view only", ClanUserInfoMode::ViewOnly, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The role is Member in each case, the requester's included, so differences in the buttons
        // come from the mode and the flag, not from the member's state.
        const std::shared_ptr<ClanUser> member = Member(GroupUserState::Member);
        ClanUserInfoScreen::Show(ClanUserInfoInput(member->UserData(), c.mode, c.admin, member));
        StepFrames(3);
        const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<ClanUserInfoScreen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->ShownButtons(), c.buttons);
        EXPECT_FALSE(screen->IsLocked());
        screen->Close();
        StepFrames(3);
    }
}

TEST_F(ClanMemberScreensTest, AProfileButtonLocksTheButtonsUntilTheClansScreenUnlocksThem) {
    const std::shared_ptr<ClanUser> member = Member(GroupUserState::JoinRequest);
    ClanUserInfoScreen::Show(
        ClanUserInfoInput(member->UserData(), ClanUserInfoMode::Request, true, member));
    StepFrames(3);
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<ClanUserInfoScreen>();
    ASSERT_TRUE(screen);
    std::vector<std::string> raised;
    // Keeps both subscriptions alive to the end of the test; a scoped one left as a temporary
    // would end at once.
    std::vector<Runtime::ScopedSubscription> subscriptions;
    subscriptions.push_back(screen->AcceptRequestButtonClicked.Subscribe(
        [&raised](const std::shared_ptr<ClanUser>& user) {
            raised.push_back("accept " + user->Name());
        }));
    subscriptions.push_back(screen->DeclineRequestButtonClicked.Subscribe(
        [&raised](const std::shared_ptr<ClanUser>& user) {
            raised.push_back("decline " + user->Name());
        }));
    Press("ProfileAcceptButton");
    EXPECT_EQ(raised, std::vector<std::string>{"accept Tamsin"});
    EXPECT_TRUE(screen->IsLocked());
    // Checks the button itself besides the screen's flag, since a lock that left the button
    // clickable could send a second answer.
    EXPECT_FALSE(Named<Engine::UI::Button>("ProfileAcceptButton")->IsInteractable());
    screen->SetLockedState(false);
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_TRUE(Named<Engine::UI::Button>("ProfileAcceptButton")->IsInteractable());
    Press("ProfileDeclineButton");
    // The second entry shows that the unlocked screen raises events again. The inner parentheses
    // keep the macro from splitting its arguments at the comma between the braces.
    EXPECT_EQ(raised, (std::vector<std::string>{"accept Tamsin", "decline Tamsin"}));
}

}  // namespace
}  // namespace Game::Clans
