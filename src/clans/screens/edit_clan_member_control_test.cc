/*
 * Checks the member popup on a small scene built from text: which buttons show, what they raise,
 * and when the popup counts as closed against when its object is switched off. Time moves only
 * through StepFrames, so the checks made without it see the state right after a call.
 */
#include "clans/screens/edit_clan_member_control.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/clan_user.h"
#include "clans/screens/clans_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game::Clans {
namespace {

// Listed as the first base so that the folders exist before the WidgetTest base is set up and
// until after it is torn down.
struct EditClanMemberControlFolders {
    Engine::ScopedTestFolders folders;
};

// A member popup with its name and four buttons, under a host for the buttons' sounds.
class EditClanMemberControlTest : protected EditClanMemberControlFolders,
                                  public Loomwork::UI::Testing::WidgetTest {
protected:
    EditClanMemberControlTest() {
        RunHost();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterClansScreensComponentTypes();
        // Builds one button object whose component id is the object id plus one: button(10,
        // "Close") carries component 11, the number "_closeButton" refers to. New ids therefore
        // have to leave a gap of at least two.
        const auto button = [](int id, const char* name) {
            return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name
                   + R"(", "parent": 1, "components": [{"id": )" + std::to_string(id + 1)
                   + R"(, "type": "Loomwork.UI.LoomButton"}]})";
        };
        const auto roots =
            Engine::SceneFile::Parse("Popup.json",
                                     R"({"objects": [
            {"id": 1, "name": "Popup", "components": [{"id": 2, "type": "Engine.UI.CanvasGroup"},
                {"id": 3, "type": "Game.Clans.EditClanMemberControl", "fields": {"_canvasGroup": 2,
                 "_name": 5, "_closeButton": 11, "_previewButton": 21, "_editButton": 31,
                 "_kickButton": 41}}]},
            {"id": 4, "name": "Name", "parent": 1, "components": [{"id": 5, "type": "Engine.UI.UIText"}]},)"
                                         + button(10, "Close") + "," + button(20, "Preview") + ","
                                         + button(30, "Edit") + "," + button(40, "Kick") + "]}")
                ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        popup = roots[0]->GetComponent<EditClanMemberControl>();
        // The popup starts switched off, so Open itself has to activate it.
        roots[0]->SetActive(false);
    }

    Engine::Ref<EditClanMemberControl> popup;
    std::shared_ptr<ClanUser> member = std::make_shared<ClanUser>(
        GroupUserState::Member,
        std::make_shared<ClanUserData>("u7", "tamsin", "Tamsin", "", UserMetadata{}), 0);
};

TEST_F(EditClanMemberControlTest, TheEditAndKickShowOnlyWhenIMayActOnTheMember) {
    // The round with false comes second on the same popup, so it also shows that Open hides
    // buttons an earlier Open had shown.
    for (const bool canManipulate : {true, false}) {
        SCOPED_TRACE(canManipulate);
        popup->Open(member, canManipulate, 120);
        EXPECT_EQ(popup->ShownMember(), member);
        EXPECT_EQ(popup->ShowsEditButton(), canManipulate);
        EXPECT_EQ(popup->ShowsKickButton(), canManipulate);
        EXPECT_FLOAT_EQ(popup->SceneObject()->Transform().Position().y, 120);
        popup->Close();
        // 2 frames of 0.2 make 0.4 seconds, past the 0.3 of kScaleSeconds, so the shrink has ended
        // and its completion has switched the object off.
        StepFrames(2, 0.2f);
        EXPECT_FALSE(popup->SceneObject()->ActiveSelf());
    }
}

TEST_F(EditClanMemberControlTest, AButtonRaisesItsEventWithTheMemberOnceAndClosesThePopup) {
    std::vector<std::string> raised;
    // Holds the subscriptions for the whole test; dropped earlier, they would unsubscribe and
    // nothing would be recorded.
    std::vector<Runtime::ScopedSubscription> subscriptions;
    for (auto [event, name] : {std::pair{&popup->PreviewButtonClicked, "preview"},
                               std::pair{&popup->EditButtonClicked, "edit"},
                               std::pair{&popup->KickButtonClicked, "kick"}}) {
        subscriptions.push_back(
            event->Subscribe([&raised, name](const std::shared_ptr<ClanUser>& user) {
                raised.push_back(std::string(name) + " " + user->Name());
            }));
    }
    for (const char* button : {"Preview", "Edit", "Kick"}) {
        SCOPED_TRACE(button);
        popup->Open(member, true, 0);
        // Lets the opening tweens finish, so the clicks meet a fully shown popup.
        StepFrames(2, 0.2f);
        ClickButton(button);
        // The second click lands while the popup is still shrinking and its buttons are still
        // subscribed, so it is the closing mark that has to stop it.
        ClickButton(button);
        EXPECT_FALSE(popup->ShownMember()) << "closing at once";
        StepFrames(2, 0.2f);
        EXPECT_FALSE(popup->SceneObject()->ActiveSelf()) << "gone once it shrank";
    }
    // Six clicks leave three entries, one per button, each with the member's name even though the
    // popup was closing by the second click.
    EXPECT_EQ(raised, (std::vector<std::string>{"preview Tamsin", "edit Tamsin", "kick Tamsin"}));
}

}  // namespace
}  // namespace Game::Clans
