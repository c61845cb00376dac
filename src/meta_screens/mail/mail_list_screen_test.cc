/*
 * Plays the shipped inbox and update notice scenes against letters made up here and checks which
 * rows, screens and letter states come out. The fixture's constructor sets up folders, settings, a
 * save and the two scenes; Start then runs the mail service on a fake provider kept in _provider,
 * so it must come before Deliver and Open. Scene frames and the service's clock move only when a
 * test steps them, which is why steps follow an opening, a press or a closing. The last test
 * starts the service with the game's own providers instead, and so leaves _provider unset.
 */
#include "meta_screens/mail/mail_list_screen.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/liveops/local_mail_composer.h"
#include "game/liveops/mail_service_helper.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/mail_test_support.h"
#include "meta_screens/mail/game_update_info_screen.h"
#include "meta_screens/mail/ui_mail_message.h"
#include "meta_screens/mail/unread_mail_notificator.h"
#include "meta_screens/mail_gift_item.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/clock.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::Mail::LetterPtr;

// Reads the whole scene file as text. A file that cannot be opened gives an empty string here, not
// an error.
std::string Shipped(const std::string& scene) {
    std::ifstream file(SourceTree::Assets() / "scenes" / (scene + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped inbox and update notice over a running inbox of a recorded provider.
// The inbox's fixture first: the scene layer's start-up reset comes after its folders, which are
// set again.
class MailScreensTest : public Loomwork::Mail::Testing::MailTest,
                        protected Engine::Testing::TweenTest {
protected:
    // The update letter is shown by default; a derived fixture can change that in its own
    // constructor, which runs after this one. The save provider is loaded before it is installed,
    // so code that asks for a save area finds one.
    MailScreensTest() {
        Engine::ApplicationPaths::SetPersistentDataPath(_folders.Persistent().string());
        Engine::ApplicationPaths::SetDataPath(_folders.Data().string());
        Runtime::Clock::UseManualTime();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterMetaScreensComponentTypes();
        RegisterMailScreensComponentTypes();
        UseSettings(true);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        AddScene(MailListScreen::SceneName, Shipped(MailListScreen::SceneName));
        AddScene(GameUpdateInfoScreen::SceneName, Shipped(GameUpdateInfoScreen::SceneName));
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // The screen manager is held statically and would outlive the test, so it is taken away before
    // the base fixtures are torn down.
    ~MailScreensTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    // Installs settings holding just this one value, for example {"_mail":
    // {"_showUpdateInfoMessage": true}}. A later call replaces what an earlier one installed.
    static void UseSettings(bool showUpdateInfo) {
        Testing::InstallSettings(std::string(R"({"_mail": {"_showUpdateInfoMessage": )")
                                 + (showUpdateInfo ? "true" : "false") + "}}");
    }

    // The text is parsed once, here. The callback shares the parsed file, which therefore lives as
    // long as the scene stays registered and serves each load of it.
    static void AddScene(const std::string& name, const std::string& text) {
        std::shared_ptr<const Engine::SceneFile> file = Engine::SceneFile::Parse(name, text);
        Engine::SceneManager::AddSceneToApplication(name, [file](Engine::Scene scene) {
            // Quiet: the test has no host to play the opening sound and haptic.
            for (const auto& root : file->Instantiate(scene, nullptr)) {
                // A root without a screen component is left as instantiated. For a screen, the
                // quiet parts lack this root's own canvas and group, so both are filled in before
                // the parts are set.
                if (const auto screen = root->GetComponent<Loomwork::UI::UIScreenBase>()) {
                    Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
                    parts.canvas = root->GetComponent<Engine::UI::Canvas>();
                    parts.rootCanvasGroup = root->GetComponent<Engine::UI::CanvasGroup>();
                    screen->SetParts(std::move(parts));
                }
            }
        });
    }

    // The day falls in January 2027, UTC. Day 0 leaves the arrival time unset, which makes a
    // letter without a date for the sorting cases.
    static LetterPtr Letter(const std::string& id, int day, const std::string& title = "T") {
        Loomwork::Mail::LetterContent content{id};
        content.title = title;
        if (day > 0) {
            content.receivedAt =
                Runtime::DateTime(2027, 1, day, 0, 0, 0, Runtime::DateTimeKind::Utc);
        }
        return std::make_shared<Loomwork::Mail::Letter<>>(content);
    }

    // Keeps the provider as well as handing it to the service, so that Deliver can change its
    // letters later.
    void Start(std::vector<LetterPtr> letters) {
        _provider = std::make_shared<Loomwork::Mail::Testing::FakeMailProvider>("recorded",
                                                                                std::move(letters));
        StartService({_provider});
    }

    // The provider's letters become these at a sync.
    void Deliver(std::vector<LetterPtr> letters) {
        // The new letters must be in place before the sync asks for them, and the clock has to
        // move before the result can be relied on.
        _provider->nextLetters = std::move(letters);
        Loomwork::Mail::MailService::Instance().SyncLetters();
        Advance(500);
    }

    std::shared_ptr<Loomwork::Mail::Testing::FakeMailProvider> _provider;

    // Frames of the scene and the inbox's clock together.
    static void Step(int frames) {
        // The frame gets 0.1 and the clock 100, the same span in seconds and milliseconds, so
        // motions and mail timing stay level. Step(3) moves both by 0.3 seconds.
        for (int frame = 0; frame < frames; ++frame) {
            StepFrame(0.1f);
            Advance(100);
        }
    }

    // Shows the letters the service holds at this moment, with the opening animation. The three
    // frames let the scene load; if no screen came up the result is empty, so callers check it
    // before use.
    Engine::Ref<MailListScreen> Open() {
        MailListParameters parameters;
        parameters.Mails = Loomwork::Mail::MailService::Instance().Letters();
        MailListScreen::Show(std::move(parameters));
        Step(3);
        return Loomwork::UI::UIScreenLayout::FindScreen<MailListScreen>();
    }

    // Keeps the order of the rows, so a comparison checks the sorting as well as the choice of
    // letters.
    static std::vector<std::string> RowIds(const MailListScreen& screen) {
        std::vector<std::string> ids;
        for (const auto& row : screen.Rows()) {
            ids.push_back(row->MailData()->Id());
        }
        return ids;
    }

    // The path starts below the screen's own object. An object that is missing, or whose parent is
    // hidden, counts as not active, so false alone does not prove the path right; the row test
    // expects each of its paths to be active in at least one case.
    static bool Active(const MailListScreen& screen, const std::string& name) {
        const Engine::Transform* found = screen.SceneObject()->Transform().Find(name);
        return found != nullptr && found->SceneObject()->ActiveInHierarchy();
    }
};

TEST_F(MailScreensTest, RowsComeUnclaimedFirstThenNewestAndScrollOnlyPastFour) {
    struct Case {
        std::vector<LetterPtr> letters;
        std::vector<std::string> claimed;
        std::vector<std::string> rows;
    };

    // In the second case b is the newest but claimed, so it goes last; c (day 2) comes before a
    // (day 1), and d, without a date, ends the unclaimed ones. Its four rows are the most that do
    // not scroll, and the third case's five are the fewest that do. In the last case the title of
    // a single space counts as no title, so that letter gets no row.
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{Letter("a", 1), Letter("b", 3), Letter("c", 2), Letter("d", 0)},
         {"b"},
         {"c", "a", "d", "b"}},
        {{Letter("f", 1), Letter("g", 2), Letter("h", 3), Letter("i", 4), Letter("j", 5)},
         {},
         {"j", "i", "h", "g", "f"}},
        {{Letter(LocalMailComposer::UpdateInfoMailId, 1), Letter("blank", 2, " ")},
         {},
         {LocalMailComposer::UpdateInfoMailId}},
    };
    Start({});
    for (const Case& each : cases) {
        Deliver(each.letters);
        // Claims come after the delivery and before the opening, because the rows are made and
        // sorted when the screen opens.
        for (const std::string& id : each.claimed) {
            Loomwork::Mail::MailService::Instance().ClaimLetter(id);
        }
        const auto screen = Open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(RowIds(*screen), each.rows);
        EXPECT_EQ(Active(*screen, "MailPopup/MailEmptyText"), each.rows.empty());
        const bool scrolls = each.rows.size() > 4;
        EXPECT_EQ(Active(*screen, "MailPopup/MailList/MailTopFader"), scrolls);
        EXPECT_EQ(Active(*screen, "MailPopup/MailList/MailBottomFader"), scrolls);
        // The closing has to finish before the next case, or Open could find this screen instead
        // of the new one.
        screen->Close();
        Step(5);
    }
}

// The same with the mail settings hiding the update letter.
class MailScreensHiddenUpdateTest : public MailScreensTest {
protected:
    // The base constructor has already installed settings that show the letter; these replace them
    // before a test opens the inbox.
    MailScreensHiddenUpdateTest() { UseSettings(false); }
};

// A second, ordinary letter shows that the list is still filled and that just the update letter is
// dropped.
TEST_F(MailScreensHiddenUpdateTest, TheUpdateLetterHasNoRowWhileTheSettingsHideIt) {
    Start({Letter(LocalMailComposer::UpdateInfoMailId, 1), Letter("news", 2)});
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(RowIds(*screen), std::vector<std::string>{"news"});
}

TEST_F(MailScreensTest, TheUpdateRowOpensTheNoticeAndTheLetterEndsReadAndClaimed) {
    Start({Letter(LocalMailComposer::UpdateInfoMailId, 1)});
    const auto screen = Open();
    ASSERT_EQ(screen->Rows().size(), 1u);
    // Raises the click directly, so neither a pointer nor the button's place on the screen
    // matters.
    screen->Rows()[0]->LoomButton()->OnClick.Raise();
    Step(3);
    EXPECT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<GameUpdateInfoScreen>());
    Loomwork::Mail::MailService& service = Loomwork::Mail::MailService::Instance();
    EXPECT_TRUE(service.IsLetterRead(LocalMailComposer::UpdateInfoMailId));
    EXPECT_TRUE(service.IsLetterClaimed(LocalMailComposer::UpdateInfoMailId));
    // The row made before the press must follow the letter's new state without the inbox being
    // opened again.
    EXPECT_FALSE(screen->Rows()[0]->IsActual());
}

// The notice closes on the press that reaches its step count, also when the count is 0.
TEST_F(MailScreensTest, TheNoticeClosesOnThePressThatReachesItsLastStep) {
    struct Case {
        int steps;
        int presses;
    };

    for (const Case& each : {Case{1, 1}, Case{2, 2}, Case{0, 1}}) {
        std::string text = Shipped(GameUpdateInfoScreen::SceneName);
        // The shipped scene must contain exactly this text. If it does not, find returns npos and
        // replace throws std::out_of_range, so a change to the authored count has to be made here
        // too.
        const std::string authored = "\"_maxStepCount\": 2";
        text.replace(text.find(authored), authored.size(),
                     "\"_maxStepCount\": " + std::to_string(each.steps));
        // A name for each count, such as Notice0, keeps the altered scene apart from the shipped
        // one that the fixture registered.
        const std::string scene = "Notice" + std::to_string(each.steps);
        AddScene(scene, text);
        // Turns true only when the notice hands back a result whose IsRead is false, so the checks
        // below cover that value as well as the closing.
        bool closed = false;
        GameUpdateInfoScreen::Show(
            scene, [&closed](const GameUpdateInfoResult& result) { closed = !result.IsRead; });
        Step(5);
        const auto notice = Loomwork::UI::UIScreenLayout::FindScreen<GameUpdateInfoScreen>();
        ASSERT_TRUE(notice);
        Engine::Ref<Loomwork::UI::LoomButton> next;
        // The button is looked up by its object's name among all loaded buttons, so renaming it in
        // the scene breaks this test.
        for (const auto& button : Engine::FindObjectsByType<Loomwork::UI::LoomButton>()) {
            if (button->SceneObject()->Name() == "UpdateInfoNextButton") {
                next = button;
            }
        }
        ASSERT_TRUE(next);
        for (int press = 1; press <= each.presses; ++press) {
            // Checked before each press: with two steps, the first press must leave the notice
            // open and the second must close it.
            EXPECT_FALSE(closed) << each.steps << " steps, press " << press;
            next->OnClick.Raise();
            Step(10);
        }
        EXPECT_TRUE(closed) << each.steps << " steps";
        // Further frames let the closed notice go, so the next case finds its own.
        Step(10);
    }
}

TEST_F(MailScreensTest, TheUpdateLetterIsComposedOncePerIdAndReplacesAnOlderOne) {
    Loomwork::Mail::MailServiceConfig config;
    MailServiceHelper::Configure(config);
    StartService(config.Providers());
    // Sets up the state an earlier update leaves behind: the save names the letter last composed,
    // and a letter of that id is in the inbox.
    CurrentSaveArea<LiveFeaturesArea>()->SetLastUpdateInfoMailId("older");
    MailServiceHelper::AddLocalLetter("older", "Old news", "");
    Advance(500);
    LocalMailComposer::ComposeUpdateInfoMail();
    // The second call must add nothing, since the id is then already the saved one. One letter in
    // the end means that the older one went and the new one came once.
    LocalMailComposer::ComposeUpdateInfoMail();
    Advance(500);
    const auto letters = Loomwork::Mail::MailService::Instance().Letters();
    ASSERT_EQ(letters->Count(), 1u);
    EXPECT_TRUE(letters->Contains(LocalMailComposer::UpdateInfoMailId));
    EXPECT_EQ(CurrentSaveArea<LiveFeaturesArea>()->LastUpdateInfoMailId(),
              LocalMailComposer::UpdateInfoMailId);
}

}  // namespace
}  // namespace Game
