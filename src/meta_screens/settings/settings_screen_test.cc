/*
 * Tests the settings screen and the social popup on their shipped scenes, pressing buttons by
 * raising their clicks and stepping frames by hand. The fixture registers the component types,
 * installs settings and a save and adds both scenes. A test then changes the settings or the save
 * before it opens a screen, because the screens read them while loading. The outcome is read from
 * the parts' active state, the clock, the clipboard, the opened addresses and the save area.
 */
#include "meta_screens/settings/settings_screen.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager_services.h"
#include "hud/time_scale_manager.h"
#include "meta_screens/settings/cloud_save_sign_in_button.h"
#include "meta_screens/settings/social_subscription_popup.h"
#include "meta_screens/settings/state_switch.h"
#include "platform/engine/application.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/clipboard.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "store/rewards/products.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

TEST(SettingsScreenUserIdTest, TheShortFormKeepsTenCharactersAfterThePrefix) {
    struct Case {
        std::string id;
        std::string shortForm;
        std::string longForm;
    };

    // The rows stand around the limit of ten. Exactly ten letters after the prefix come out whole
    // in both forms, thirteen lose "klm" in the short form only, and eleven without a prefix lose
    // just the "k".
    for (const Case& each : std::vector<Case>{{"", "", ""},
                                              {"T:_abc", "abc", "abc"},
                                              {"T:_abcdefghij", "abcdefghij", "abcdefghij"},
                                              {"T:_abcdefghijklm", "abcdefghij", "abcdefghijklm"},
                                              {"abcdefghijk", "abcdefghij", "abcdefghijk"},
                                              {"abc", "abc", "abc"}}) {
        // The id is added to the message, so a failure names its row.
        EXPECT_EQ(SettingsScreen::FormatUserId(each.id, true), each.shortForm) << each.id;
        EXPECT_EQ(SettingsScreen::FormatUserId(each.id, false), each.longForm) << each.id;
    }
}

// The shipped settings scene over a recorded save, with the clock's scales of its own.
class SettingsScreenTest : public ::testing::Test, protected Engine::Testing::TweenTest {
protected:
    // The settings and the save are in place before any test opens a screen, and the types are
    // registered before a scene can be instantiated. A test that needs other values installs them
    // over these.
    SettingsScreenTest() {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterSettingsScreenComponentTypes();
        // With an amount of 0 the links start without a visible reward, so tests about rewards
        // install their own.
        UseSocialRewards(R"({"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 0})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        // Loaded before it is installed, so that tests find a current save area to read and
        // change.
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        AddShippedScene();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // The screen manager and the time scale belong to the process, not to the fixture. A test that
    // ends while paused would otherwise hand a stopped clock to the next one.
    ~SettingsScreenTest() override {
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
        Engine::Time::SetTimeScale(1);
    }

    // Both links reward with `reward`.
    static void UseSocialRewards(const std::string& reward) {
        // The reward is pasted in twice as it stands, so it must be a complete JSON object. The
        // text holds social settings only, which leaves cloud saves off until a test installs
        // them.
        Testing::InstallSettings(
            R"({"_socialSettings": {"_isSocialEnabled": true, "_facebookLink": "https://a.test/fb",
                "_discordLink": "https://a.test/chat", "_facebookRewards": )"
            + reward + R"(, "_discordRewards": )" + reward + "}}");
    }

    void AddShippedScene() {
        // The builder takes its own share of the scales instead of capturing the fixture, because
        // it is stored with the application's scenes and can outlive the test object.
        AddShippedScene(SettingsScreen::SceneName,
                        [scales = _timeScales](Engine::SceneObject& root, auto parts) {
                            // A root without the screen component is passed over, and its parts
                            // are dropped.
                            if (const auto screen = root.GetComponent<SettingsScreen>()) {
                                screen->SetParts(std::move(parts));
                                screen->SetTimeScaleManager(scales);
                            }
                        });
        AddShippedScene(SocialSubscriptionPopup::SceneName,
                        [](Engine::SceneObject& root, auto parts) {
                            if (const auto popup = root.GetComponent<SocialSubscriptionPopup>()) {
                                popup->SetParts(std::move(parts));
                            }
                        });
    }

    // The scene file `name` of the shipped assets, whose roots `setUp` gets with quiet parts.
    template <class SetUp>
    static void AddShippedScene(const char* name, SetUp setUp) {
        std::ifstream file(SourceTree::Assets() / "scenes" / (std::string(name) + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        std::shared_ptr<const Engine::SceneFile> scene = Engine::SceneFile::Parse(name, text.str());
        // Each load builds new roots from the one parsed file, so a screen closed and opened again
        // in a test starts from the shipped state.
        Engine::SceneManager::AddSceneToApplication(name, [scene, setUp](Engine::Scene loaded) {
            for (const auto& root : scene->Instantiate(loaded, nullptr)) {
                Loomwork::UI::UIScreenBase::Parts parts =
                    Loomwork::UI::Testing::QuietScreenParts(*root);
                setUp(*root, std::move(parts));
            }
        });
    }

    // A frame lasts 0.1 s, so Step(5) is half a second and Step(25) two and a half.
    static void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            StepFrame(0.1f);
        }
    }

    static Engine::Ref<SettingsScreen> Open(SettingsScreenMode mode) {
        SettingsScreen::Show(SettingsScreenInput{mode});
        // Half a second lets the opening tween finish, so the screen comes back ready for taps. If
        // none opened, the Ref is empty, which the tests assert before using it.
        Step(5);
        return Loomwork::UI::UIScreenLayout::FindScreen<SettingsScreen>();
    }

    static Engine::SceneObject* Part(const SettingsScreen& screen, const std::string& name) {
        // Names are paths below the panel: "SocialZone/FacebookButton" is looked up as
        // "SettingsPanel/SocialZone/FacebookButton". A missing part gives null, which Press
        // reports by name; tests that use the result directly need the part to exist in the scene.
        const Engine::Transform* found =
            screen.SceneObject()->Transform().Find("SettingsPanel/" + name);
        return found != nullptr ? found->SceneObject().Get() : nullptr;
    }

    static void Press(const SettingsScreen& screen, const std::string& name) {
        Engine::SceneObject* part = Part(screen, name);
        ASSERT_NE(part, nullptr) << name;
        // Runs the click's handlers directly and at once, so their effects can be checked without
        // stepping a frame.
        part->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    }

    // Initialized with the members, so it is already there when the constructor's body hands it to
    // the scene's builder.
    std::shared_ptr<TimeScaleManager> _timeScales = std::make_shared<TimeScaleManager>();
};

TEST_F(SettingsScreenTest, ThePauseStopsTheClockWhileOpenAndHidesTheConsent) {
    const auto screen = Open(SettingsScreenMode::Pause);
    ASSERT_TRUE(screen);
    // Interactive with the clock at 0 proves that the opening tween reached its end without the
    // game's time.
    EXPECT_TRUE(screen->IsInteractive());
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_FALSE(Part(*screen, "ConsentButton")->ActiveSelf());
    screen->Close();
    // The pause is lifted at the end of the closing tween, not by the call to Close, so both
    // checks below need these frames.
    Step(5);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<SettingsScreen>());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    // The settings face leaves the clock alone.
    const auto settings = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(settings);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// A pause dropped with its scene, without its closing, still lets the clock run again.
TEST_F(SettingsScreenTest, APauseDestroyedWithoutItsCloseLetsTheClockRunAgain) {
    const auto screen = Open(SettingsScreenMode::Pause);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // Close is never called here, so it is OnDestroy that has to take the pause off. The frame
    // after it lets the destruction happen.
    Engine::Object::Destroy(screen->SceneObject().Get());
    Step(1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// A reward of nothing is never given and its layout stays hidden, yet the press marks it
// received, and opens the link each time.
TEST_F(SettingsScreenTest, ALinkWithoutARewardStillOpensAndMarksItReceived) {
    const auto screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Part(*screen, "SocialZone/FacebookButton/FacebookReward")->ActiveSelf());
    // The list of opened addresses keeps growing, so the test counts from where it stands now.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    Press(*screen, "SocialZone/FacebookButton");
    // No loot waits after the first press, as there is nothing to give, so the second press is not
    // held back and the count rises by two.
    Press(*screen, "SocialZone/FacebookButton");
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), opened + 2);
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://a.test/fb");
    const auto save = CurrentSaveArea<CoreSaveArea>();
    EXPECT_TRUE(save->IsFacebookRewardReceived());
    // The two links keep separate marks: pressing Facebook's leaves Discord's untouched.
    EXPECT_FALSE(save->IsDiscordRewardReceived());
}

// Records each loot screen asked for by its product's amount, and lets it close at once.
class RecordingLootScreens final : public GameManagerServices {
public:
    void ShowLootScreen(std::shared_ptr<IProduct> product, std::function<void()> closed) override {
        const auto* resource = dynamic_cast<const ResourceProduct*>(product.get());
        // A product that is not a resource is recorded as -1, which no expected amount matches.
        shown.push_back(resource != nullptr ? resource->Amount() : -1);
        // Called before returning, so whatever the screen does after the loot closes happens
        // within the same focus message.
        closed();
    }

    std::vector<int> shown;
};

// A link's reward is given as it is pressed and shown once the player is back from the browser;
// while it waits a press of its link does nothing, and with both waiting only Discord's shows.
TEST_F(SettingsScreenTest, AWaitingLootIgnoresItsLinkAndWithBothOnlyDiscordsShows) {
    // The amounts differ, 5 for Facebook and 7 for Discord, so the recorded number tells whose
    // loot was shown.
    Testing::InstallSettings(
        R"({"_socialSettings": {"_isSocialEnabled": true, "_facebookLink": "https://a.test/fb",
            "_discordLink": "https://a.test/chat",
            "_facebookRewards": {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5},
            "_discordRewards": {"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 7}}})");
    const auto loot = std::make_shared<RecordingLootScreens>();
    GameManagerServices::SetCurrent(loot);
    const auto screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    Press(*screen, "SocialZone/FacebookButton");
    // The loot of 5 already waits from the first press, so this one opens nothing and the count
    // stays at one. Discord's wait is its own, which is why its press below still makes it two.
    Press(*screen, "SocialZone/FacebookButton");
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), opened + 1);
    Press(*screen, "SocialZone/DiscordButton");
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), opened + 2);
    // Pressing shows no loot by itself; that takes the return of the focus.
    EXPECT_TRUE(loot->shown.empty());
    // The first return shows the 7 and the second shows nothing more, so the list ends as {7} and
    // the 5 never appears.
    for (int comeback = 0; comeback < 2; ++comeback) {
        Engine::ApplicationMessages::SendFocus(false);
        Engine::ApplicationMessages::SendFocus(true);
    }
    EXPECT_EQ(loot->shown, std::vector<int>{7});
    // Nothing waits now: the next press opens its link again.
    Press(*screen, "SocialZone/FacebookButton");
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), opened + 3);
    // The current services are shared by the process, so the recorder is taken out again for the
    // tests that follow.
    GameManagerServices::SetCurrent(nullptr);
}

// A reward whose product cannot be made (a chest the settings do not know) is marked received
// with no loot to show on the way back.
class SettingsScreenUnknownRewardTest : public SettingsScreenTest {
protected:
    // Runs after the base fixture's constructor and replaces its reward of 0 gold, still before
    // the test opens the screen.
    SettingsScreenUnknownRewardTest() {
        UseSocialRewards(R"({"_rewardType": "Chest", "_id": "no_such_chest", "_amount": 1})");
    }
};

TEST_F(SettingsScreenUnknownRewardTest, AnUnbuildableRewardIsMarkedReceivedAndNothingFollows) {
    const auto screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    // The layout goes by the amount, which is 1 here, and not by whether the chest can be made.
    EXPECT_TRUE(Part(*screen, "SocialZone/DiscordButton/DiscordReward")->ActiveSelf());
    Press(*screen, "SocialZone/DiscordButton");
    EXPECT_TRUE(CurrentSaveArea<CoreSaveArea>()->IsDiscordRewardReceived());
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://a.test/chat");
}

// The popup hides a received reward's layout, which the settings keep showing while its amount is
// above 0; its pages open with the popup's reward rules.
TEST_F(SettingsScreenTest, ThePopupHidesAReceivedRewardThatTheSettingsStillShow) {
    UseSocialRewards(R"({"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5})");
    // Only Facebook's reward is marked, so the two layouts below must differ: Facebook's hidden,
    // Discord's shown.
    CurrentSaveArea<CoreSaveArea>()->SetFacebookSocialRewardReceived();
    SocialSubscriptionPopup::Show(SocialSubscriptionPopupInput{true});
    Step(5);
    const auto popup = Loomwork::UI::UIScreenLayout::FindScreen<SocialSubscriptionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsInteractive());
    // Finds a part below the popup's own panel, as Part does for the settings. It does not test
    // for null, so the path must exist in the scene.
    const auto popupPart = [&popup](const std::string& name) {
        return popup->SceneObject()->Transform().Find("SocialPopupPanel/" + name)->SceneObject();
    };
    EXPECT_FALSE(popupPart("SocialPopupFacebookButton/SocialPopupFacebookReward")->ActiveSelf());
    EXPECT_TRUE(popupPart("SocialPopupDiscordButton/SocialPopupDiscordReward")->ActiveSelf());
    popupPart("SocialPopupDiscordButton")
        ->GetComponent<Loomwork::UI::LoomButton>()
        ->OnClick.Raise();
    EXPECT_TRUE(CurrentSaveArea<CoreSaveArea>()->IsDiscordRewardReceived());
    EXPECT_EQ(Engine::Application::OpenedUrls().back(), "https://a.test/chat");

    // Closing twice, by its button and the back button in one frame, closes it once.
    popupPart("SocialPopupCloseButton")->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    Loomwork::BackButtonPressedEventArgs back;
    popup->OnBackButtonPressed(back);
    // Lets the closing tween run out; until then the popup is still on its way.
    Step(5);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<SocialSubscriptionPopup>());

    const auto settings = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(Part(*settings, "SocialZone/FacebookButton/FacebookReward")->ActiveSelf());
}

// With the social pages off the popup's buttons open nothing.
TEST_F(SettingsScreenTest, WithTheSocialPagesOffThePopupsButtonsAreNotWired) {
    // Installed before the popup opens, since the setting decides at loading whether the buttons
    // are wired.
    Testing::InstallSettings(
        R"({"_socialSettings": {"_isSocialEnabled": false, "_facebookLink": "https://a.test/fb"}})");
    SocialSubscriptionPopup::Show(SocialSubscriptionPopupInput{});
    Step(5);
    const auto popup = Loomwork::UI::UIScreenLayout::FindScreen<SocialSubscriptionPopup>();
    ASSERT_TRUE(popup);
    // An unchanged count and an unset mark together show that no handler ran, neither the one for
    // the link nor the one for the reward.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    popup->SceneObject()
        ->Transform()
        .Find("SocialPopupPanel/SocialPopupFacebookButton")
        ->SceneObject()
        ->GetComponent<Loomwork::UI::LoomButton>()
        ->OnClick.Raise();
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), opened);
    EXPECT_FALSE(CurrentSaveArea<CoreSaveArea>()->IsFacebookRewardReceived());
}

// Without a game server a sign-in fails: the text, the info button and the save stay as they
// were, and a press while the overlay is up starts nothing more. Signed in, a press turns the
// cloud save off at once.
TEST_F(SettingsScreenTest, TheCloudButtonsFailedSignInChangesNothingAndItsSignOutIsAtOnce) {
    Testing::InstallSettings(R"({"_cloudSaveSettings": {"_isEnabled": true}})");
    // Not const, because the screen is closed and opened again further down.
    auto screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Part(*screen, "CloudSaveButton")->ActiveSelf());
    const auto button = Part(*screen, "CloudSaveButton")->GetComponent<CloudSaveSignInButton>();
    const auto text = Part(*screen, "CloudSaveButton/CloudSaveButtonText")
                          ->GetComponent<Loomwork::Localization::LocalizedTextModule>();
    // Declared before the subscriptions that write to it, so it outlives them at the end of the
    // test.
    std::vector<bool> changes;
    const Runtime::ScopedSubscription changed =
        button->CloudSavesStatusChanged.Subscribe([&](bool on) { changes.push_back(on); });
    EXPECT_EQ(text->Key(), CloudSaveSignInButton::SignInKey);
    EXPECT_TRUE(Part(*screen, "CloudSaveButton/CloudSaveInfoButton")->ActiveSelf());

    Press(*screen, "CloudSaveButton");
    EXPECT_TRUE(button->IsRequesting()) << "the overlay stays up its minimum time";
    EXPECT_TRUE(Part(*screen, "CloudSaveButton/CloudSaveLoading")->ActiveSelf());
    // The second press comes while the first request is still running and has to be dropped.
    Press(*screen, "CloudSaveButton");
    // 2.5 s, long enough for the overlay's minimum time to pass.
    Step(25);
    EXPECT_FALSE(button->IsRequesting());
    EXPECT_FALSE(Part(*screen, "CloudSaveButton/CloudSaveLoading")->ActiveSelf());
    EXPECT_EQ(text->Key(), CloudSaveSignInButton::SignInKey);
    EXPECT_TRUE(Part(*screen, "CloudSaveButton/CloudSaveInfoButton")->ActiveSelf());
    EXPECT_FALSE(CurrentSaveArea<CoreSaveArea>()->IsCloudSaveActivated());
    // A failed sign-in raises no change, so listeners such as the settings screen are not told of
    // a state that never came.
    EXPECT_TRUE(changes.empty());

    // Written straight into the save, as the test has no server to sign in to. The open screen
    // does not notice, so it is closed and opened again to load the new state.
    CurrentSaveArea<CoreSaveArea>()->SetIsCloudSaveActivated(true);
    Press(*screen, "SettingsCloseButton");
    Step(10);
    screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    // The reopened scene has a new button object, so the earlier reference and its subscription do
    // not serve it. The new subscription adds to the same list, which is still empty.
    const auto signedIn = Part(*screen, "CloudSaveButton")->GetComponent<CloudSaveSignInButton>();
    const Runtime::ScopedSubscription signedOut =
        signedIn->CloudSavesStatusChanged.Subscribe([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(Part(*screen, "CloudSaveButton/CloudSaveInfoButton")->ActiveSelf());
    Press(*screen, "CloudSaveButton");
    // Checked without a step in between: one change to false, raised during the press itself.
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(CurrentSaveArea<CoreSaveArea>()->IsCloudSaveActivated());
    EXPECT_EQ(Part(*screen, "CloudSaveButton/CloudSaveButtonText")
                  ->GetComponent<Loomwork::Localization::LocalizedTextModule>()
                  ->Key(),
              CloudSaveSignInButton::SignInKey);
    // The overlay still keeps its minimum time before it lets the next press through.
    EXPECT_TRUE(signedIn->IsRequesting());
    Step(25);
    EXPECT_FALSE(signedIn->IsRequesting());
}

TEST_F(SettingsScreenTest, WithoutCloudSavesTheirButtonTheCopyButtonAndTheSeparatorHide) {
    // The fixture's settings have no cloud save section, so the screen takes the branch that hides
    // all three parts.
    const auto screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    for (const char* part : {"CloudSaveButton", "CopyIdButton", "SettingsSeparator"}) {
        EXPECT_FALSE(Part(*screen, part)->ActiveSelf()) << part;
    }
}

// Signed in to the cloud save before the game server's account has come, the copy button shows
// and copies the empty id over whatever the clipboard held.
TEST_F(SettingsScreenTest, WithoutAnAccountTheCopyButtonCopiesAnEmptyId) {
    Testing::InstallSettings(R"({"_cloudSaveSettings": {"_isEnabled": true}})");
    // Makes the copy button show, which depends on this mark in the save and not on an account
    // being there.
    CurrentSaveArea<CoreSaveArea>()->SetIsCloudSaveActivated(true);
    const auto screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Part(*screen, "CopyIdButton")->ActiveSelf());
    // Puts something there to be overwritten; with a clipboard empty from the start, the check
    // would pass without any copying.
    Engine::Clipboard::SetText("an older text");
    Press(*screen, "CopyIdButton");
    EXPECT_EQ(Engine::Clipboard::Text(), "");
}

// The info pops up for 3 s: presses while it grows change nothing, one while it shows keeps it
// up 3 s more.
TEST_F(SettingsScreenTest, TheCloudButtonsInfoStaysUpThreeSecondsFromTheLastPressWhileShown) {
    Testing::InstallSettings(R"({"_cloudSaveSettings": {"_isEnabled": true}})");
    const auto screen = Open(SettingsScreenMode::Settings);
    ASSERT_TRUE(screen);
    // Points into the opened screen, so it holds only while that screen stays open.
    Engine::SceneObject* popup = Part(*screen, "CloudSaveButton/CloudSaveInfoPopup");
    EXPECT_FALSE(popup->ActiveSelf());
    // Three presses without a frame between them: the first starts the growing and the others fall
    // within it.
    for (int press = 0; press < 3; ++press) {
        Press(*screen, "CloudSaveButton/CloudSaveInfoButton");
    }
    EXPECT_TRUE(popup->ActiveSelf());
    Step(5);   // grown
    Step(20);  // 2 s of its 3
    Press(*screen, "CloudSaveButton/CloudSaveInfoButton");
    // By now 4 s have passed since the popup grew, counting the 2 s before the press. Without the
    // restart it would have gone after 3.
    Step(20);
    EXPECT_TRUE(popup->ActiveSelf()) << "the last press restarted the wait";
    // Brings the time since the last press to 3.5 s, just past its 3.
    Step(15);
    EXPECT_FALSE(popup->ActiveSelf());
}

}  // namespace
}  // namespace Game
