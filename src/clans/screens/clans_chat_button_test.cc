/*
 * Runs the clans button on a session with substitute services and checks its unlock, fade, badge
 * and waiting alert. The fixture installs settings and services first, then creates the manager,
 * the session and an inactive button object. A test sets up its completed missions or account,
 * calls Start to activate the object, and then advances time by explicit frame steps.
 */
#include "clans/screens/clans_chat_button.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/client/account.h"
#include "backend/publisher/group_models.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "game/play/game_session.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/gameserver/api_account.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"
#include "settings/quill_kit_app.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {
namespace ClansChatButtonTests {

// The clans' answers the button reads: the missions completed and a signed-in account.
class ButtonClansServices final : public ClansServices {
public:
    // The answer follows the `completed` set at the moment of the call, so a test can unlock the
    // clans halfway by inserting an id.
    bool IsMissionCompleted(const std::string& missionId) override {
        return completed.contains(missionId);
    }

    std::shared_ptr<Loomwork::Nakama::IAccount> SignedInAccount() override { return account; }

    bool IsProfanityFilterReady() override { return true; }

    std::set<std::string> completed;
    std::shared_ptr<Loomwork::Nakama::IAccount> account;
};

// The alerts shown, as "key seconds".
class AlertServices final : public GameSaveServices {
public:
    void ShowAlert(const std::string& key, float seconds) override {
        // The seconds are cut to three characters: 0.8 prints as "0.800000" and is kept as "0.8".
        alerts.push_back(key + " " + std::to_string(seconds).substr(0, 3));
    }

    std::vector<std::string> alerts;
};

struct ClansChatButtonFolders {
    Engine::ScopedTestFolders folders;
};

// The HUD's clans button on a running island whose clans unlock with "Unlock", chat on, beside
// a clans manager that has not started.
class ClansChatButtonTest : public ::testing::Test,
                            protected ClansChatButtonFolders,
                            public Engine::Testing::SceneTest {
protected:
    // The two service objects used here are members with initializers, so they exist before this
    // body runs. Settings name "Unlock" as the unlock mission, and the tests complete it by that
    // name.
    ClansChatButtonTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings(R"({"_clansSettings": {"_isEnabled": true,
            "_isChatEnabled": true, "_unlockMissionId": "Unlock"}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        ClansServices::SetCurrent(clans);
        GameSaveServices::SetCurrent(saves);
        Engine::InternetReachability::Set(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
        session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
        session->RunLevel();
        root = Engine::SceneObject::Create("ClansHudButton");
        // Kept inactive while the parts are attached, so that the button has its references before
        // a test activates it; otherwise it could be enabled with no button to subscribe to.
        root->SetActive(false);
        group = root->AddComponent<Engine::UI::CanvasGroup>();
        pressable = Engine::SceneObject::Create("Button", root->Transform())
                        ->AddComponent<Loomwork::UI::LoomButton>();
        badge = Engine::SceneObject::Create("Badge", root->Transform());
        button = root->AddComponent<ClansChatButton>();
        button->SetParts(pressable, group, badge);
    }

    // The current services are shared beyond the fixture, so they are taken out here and do not
    // stay installed for the next test.
    ~ClansChatButtonTest() override {
        ClansServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // Activates the prepared object and steps one frame, which lets the button's start and first
    // update run before the test looks at it.
    void Start() {
        root->SetActive(true);
        StepFrame(0.02f);
    }

    std::shared_ptr<ButtonClansServices> clans = std::make_shared<ButtonClansServices>();
    std::shared_ptr<AlertServices> saves = std::make_shared<AlertServices>();
    Engine::Ref<ClansManager> manager;
    Engine::Ref<GameSession> session;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Loomwork::UI::LoomButton> pressable;
    Engine::Ref<Engine::SceneObject> badge;
    Engine::Ref<ClansChatButton> button;
};

TEST_F(ClansChatButtonTest, HiddenUntilTheUnlockThenFadingInOverAFifthOfASecond) {
    Start();
    EXPECT_FALSE(button->IsShown());
    // A configuration that leaves the unlock ahead changes nothing.
    QuillKitApp::RemoteConfigReapplied().Raise();
    StepFrame(0.1f);
    EXPECT_FALSE(button->IsShown());

    // Its group left clear, the fade shows.
    group->SetAlpha(0);
    clans->completed.insert("Unlock");
    QuillKitApp::RemoteConfigReapplied().Raise();
    // The event only marks the unlock; this frame's update is what shows the button.
    StepFrame(0.02f);
    EXPECT_TRUE(button->IsShown());
    StepFrame(0.03f);  // early on the way, before the ease overshoots
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    // Together with the 0.03 s before it, this exceeds the fade's 0.2 s, so the alpha must have
    // arrived at 1.
    StepFrame(0.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(ClansChatButtonTest, AnUnlockedButtonShowsAtOnceAndItsBadgeFollowsTheClan) {
    clans->completed.insert("Unlock");
    Start();
    EXPECT_TRUE(button->IsShown());
    // The clans were unlocked before the start, so no fade is asked for and the group keeps full
    // alpha.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(button->IsBadgeActive());
    ::Nakama::GroupModel model;
    model.Id = "g1";
    // Setting the clan raises the manager's change event, and the badge must follow without any
    // frame step; the same holds when the clan is set back to null.
    manager->SetClan(std::make_shared<Clan>(model));
    EXPECT_TRUE(button->IsBadgeActive());
    manager->SetClan(nullptr);
    EXPECT_FALSE(button->IsBadgeActive());
}

TEST_F(ClansChatButtonTest, APressWhileTheClansStartAsksThePlayerToWait) {
    clans->completed.insert("Unlock");
    clans->account = Loomwork::Nakama::Account::Create({}, ::Nakama::ApiAccount(), nullptr, {});
    Start();
    // The manager has been created but not initialized, so the click takes the alert branch with
    // its 0.8 s duration.
    pressable->OnClick.Raise();
    EXPECT_EQ(saves->alerts, std::vector<std::string>{"clans_waiting_initialization_key 0.8"});
}

}  // namespace ClansChatButtonTests
}  // namespace Game::Clans
