#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager_services.h"
#include "hud/hud_test_support.h"
#include "hud/hud_widget_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "publisher/quill_kit_test_support.h"
#include "regatta/regatta_action_popups.h"
#include "regatta/regatta_component_types.h"
#include "regatta/regatta_finish_screen.h"
#include "regatta/regatta_info_screen.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_screen.h"
#include "regatta/regatta_screens.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {
namespace {

using Loomwork::UI::UIScreenLayout;

class MailServices final : public GameManagerServices {
public:
    void OpenMailScreenOnRaceLetter(RaceRewardLetter letter) override {
        ++mailOpened;
        letters.push_back(letter);
    }

    int mailOpened = 0;
    std::vector<RaceRewardLetter> letters;
};

// The race's shipped popups with English texts, the mail's opening recorded.
class RegattaPopupsTest : public Testing::EnglishTextsTest {
protected:
    RegattaPopupsTest()
        : EnglishTextsTest({{"regatta_end_message_key", "The race is over for {0}."},
                            {"regatta_end_button_key", "Got it"},
                            {"regatta_not_available_message_key", "Not now."}}) {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterHudWidgetComponentTypes();
        RegisterRegattaComponentTypes();
        Engine::Tweens::Install();
        GameManagerServices::SetCurrent(services);
        Testing::AddShippedScreenScene<RegattaFinishScreen>(RegattaFinishScreen::SceneName);
        Testing::AddShippedScreenScene<RegattaCantParticipateScreen>(
            RegattaCantParticipateScreen::SceneName);
        Loomwork::UI::Testing::AddQuietScreenScene<RegattaScreen>(RegattaScreen::SceneName);
        Testing::AddShippedScreenScene<RegattaCompleteTaskScreen>(
            RegattaCompleteTaskScreen::SceneName);
        Testing::AddShippedScreenScene<RegattaMilestoneRewardScreen>(
            RegattaMilestoneRewardScreen::SceneName);
        Testing::AddShippedScreenScene<RegattaInfoScreen>(RegattaInfoScreen::SceneName);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    ~RegattaPopupsTest() override {
        UIScreenLayout::SetScreenManager(nullptr);
        GameManagerServices::SetCurrent(nullptr);
    }

    template <class TScreen>
    Engine::Ref<TScreen> Open() {
        TScreen::Show(TScreen::SceneName);
        StepFrames(5, 0.1f);
        return UIScreenLayout::FindScreen<TScreen>();
    }

    Engine::Ref<RegattaFinishScreen> Open(RegattaFinishScreenInput input) {
        RegattaFinishScreen::Show(RegattaFinishScreen::SceneName, std::move(input));
        StepFrames(5, 0.1f);
        return UIScreenLayout::FindScreen<RegattaFinishScreen>();
    }

    std::shared_ptr<MailServices> services = std::make_shared<MailServices>();
};

// The action runs after the way out and the popup closes once: the milestone's opens the mail,
// go to tasks without a race screen only closes. Later, close and back close without it; the
// race's end closes at once, and nothing after it acts.
TEST_F(RegattaPopupsTest, TheActionRunsAfterTheWayOutAndThePopupClosesOnce) {
    auto milestone = Open<RegattaMilestoneRewardScreen>();
    ASSERT_TRUE(milestone);
    ASSERT_TRUE(milestone->IsInteractable());
    milestone->Leave(true);
    milestone->Leave(false);
    EXPECT_EQ(services->mailOpened, 0);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaMilestoneRewardScreen>());
    EXPECT_EQ(services->letters, std::vector<RaceRewardLetter>{RaceRewardLetter::Score});

    auto tasks = Open<RegattaCompleteTaskScreen>();
    ASSERT_TRUE(tasks);
    tasks->Leave(true);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaCompleteTaskScreen>());

    milestone = Open<RegattaMilestoneRewardScreen>();
    ASSERT_TRUE(milestone);
    Loomwork::BackButtonPressedEventArgs back;
    milestone->OnBackButtonPressed(back);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaMilestoneRewardScreen>());

    milestone = Open<RegattaMilestoneRewardScreen>();
    ASSERT_TRUE(milestone);
    RegattaManager::CloseAllRegattaScreens();
    milestone->Leave(true);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaMilestoneRewardScreen>());
    EXPECT_EQ(services->mailOpened, 1);
}

// The message names the clan (the empty text without one), whose markup shows as typed and
// whose braces are not formatted again; the converted section shows one copy of the entry per
// converted resource and their converted total (saturated), or hides.
TEST_F(RegattaPopupsTest, TheMessageNamesTheClanAndTheConvertedSectionSumsItsEntries) {
    constexpr int kMost = std::numeric_limits<int>::max();

    const struct {
        std::optional<std::string> clan;
        std::vector<ConvertedResourceInfo> converted;
        std::string message;
        std::size_t entries;
        std::string total;
    } cases[] = {
        {"Tide Runners", {}, "The race is over for Tide Runners.", 0, ""},
        {std::nullopt,
         {{ResourceType::Wood, 120, ResourceType::Gold, 3},
          {ResourceType::Stone, 40, ResourceType::Gold, 4}},
         "The race is over for .",
         2,
         "7"},
        {"<b>{0}</b>",
         {{ResourceType::Wood, 1, ResourceType::Gold, kMost},
          {ResourceType::Wood, 1, ResourceType::Gold, kMost}},
         "The race is over for <noparse><b>{0}</b></noparse>.",
         2,
         std::to_string(kMost)},
    };

    for (const auto& each : cases) {
        const auto screen = Open({4, each.clan, each.converted});
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Message()->Text(), each.message);
        EXPECT_EQ(screen->ButtonText()->Text(), "Got it");
        EXPECT_EQ(screen->IsConvertedSectionShown(), each.entries > 0);
        EXPECT_EQ(screen->ConvertedEntries().size(), each.entries);
        EXPECT_EQ(screen->ConvertedTotalText(), each.total);
        screen->Leave(false);
        StepFrames(5, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaFinishScreen>());
    }
    EXPECT_EQ(services->mailOpened, 0);
}

// Back does not close it; got it closes it once, after its exit, and opens the mail.
TEST_F(RegattaPopupsTest, GotItClosesOnceAndOpensTheMail) {
    const auto screen = Open({1, "Reef", {}});
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->IsInteractable());
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::Suppress);

    screen->Leave(true);
    screen->Leave(false);
    EXPECT_EQ(services->mailOpened, 0);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaFinishScreen>());
    EXPECT_EQ(services->letters, std::vector<RaceRewardLetter>{RaceRewardLetter::Place});
}

// The can't-participate popup says why by the cached status; back does nothing, its close closes
// the race screen under it too, the race's end only the popup.
TEST_F(RegattaPopupsTest, TheCantParticipatePopupSaysWhyAndItsCloseClosesTheRace) {
    const struct {
        std::optional<std::int32_t> running;  // no status without a value
        bool underWay;
        const char* key;
    } keys[] = {{std::nullopt, true, "regatta_not_available_message_key"},
                {2, true, "regatta_cant_join_message_key"},
                // The season has ended: the race waits for the next state.
                {2, false, "regatta_not_available_message_key"},
                {1, true, "regatta_not_available_message_key"},
                {5, true, "regatta_not_available_message_key"}};

    for (const auto& each : keys) {
        RegattaStatus status;
        status.RunningState = each.running.value_or(0);
        EXPECT_STREQ(RegattaCantParticipateScreen::DescriptionKey(each.running ? &status : nullptr,
                                                                  each.underWay),
                     each.key);
    }

    for (const bool forced : {false, true}) {
        // Without a race the race screen opens the popup over itself.
        ASSERT_TRUE(Open<RegattaScreen>());
        const auto popup = UIScreenLayout::FindScreen<RegattaCantParticipateScreen>();
        ASSERT_TRUE(popup);
        StepFrames(5, 0.1f);
        ASSERT_TRUE(popup->IsInteractable());
        EXPECT_EQ(popup->Description()->Text(), "Not now.");
        Loomwork::BackButtonPressedEventArgs back;
        popup->OnBackButtonPressed(back);
        EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
        forced ? popup->OnForceExit() : popup->Leave();
        popup->Leave();
        StepFrames(5, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaCantParticipateScreen>());
        EXPECT_EQ(static_cast<bool>(UIScreenLayout::FindScreen<RegattaScreen>()), forced);
        if (const auto race = UIScreenLayout::FindScreen<RegattaScreen>()) {
            race->Close();
            StepFrames(5, 0.1f);
        }
    }
}

// Each opening of the info popup is counted in the race record (a hostile count stays at the
// most) and reported with the count; it takes taps once its parts have grown in. The shade, the
// close button and back go the same way out and close it once; only with the race there does
// its close mark it seen, so that the race screen no longer brings it.
TEST_F(RegattaPopupsTest, TheInfoPopupCountsItsOpeningsAndOnceClosedWithTheRaceIsSeen) {
    auto provider = std::make_shared<Testing::RecordingProvider>();
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    QuillKitInternal::Testing::StartQuillKit();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    ASSERT_TRUE(save);
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

    enum class Way {
        Shade,
        Close,
        Back
    };

    const struct {
        const char* name;
        std::int32_t countBefore;
        bool race;
        Way way;
        std::int32_t count;
        bool seen;
    } openings[] = {
        {"the first, without the race", 0, false, Way::Shade, 1, false},
        {"the next, with the race", 1, true, Way::Close, 2, true},
        {"back, a hostile count", kMost, true, Way::Back, kMost, true},
    };

    for (const auto& each : openings) {
        SCOPED_TRACE(each.name);
        SaveArea<CoreSaveArea>(save)->EditRegatta().SetUserSawInfoScreen(false);
        SaveArea<CoreSaveArea>(save)->EditRegatta().SetInfoPopupShownCount(each.countBefore);
        Engine::Ref<Engine::SceneObject> race;
        if (each.race) {
            race = Engine::SceneObject::Create("RegattaManager");
            race->AddComponent<RegattaManager>();
        }
        RegattaInfoScreen::Show(RegattaInfoScreen::SceneName);
        StepFrame(0.1f);
        const auto info = UIScreenLayout::FindScreen<RegattaInfoScreen>();
        ASSERT_TRUE(info);
        EXPECT_EQ(SaveArea<CoreSaveArea>(save)->Regatta().InfoPopupShownCount(), each.count);
        const auto events = QuillKitInternal::Testing::TrackedEvents("ui_regatta_show_info");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().param1, each.count);
        EXPECT_FALSE(info->IsInteractable()) << "before its parts have grown in";
        StepFrames(10, 0.1f);
        ASSERT_TRUE(info->IsInteractable());

        if (each.way == Way::Back) {
            Loomwork::BackButtonPressedEventArgs back;
            info->OnBackButtonPressed(back);
            info->OnBackButtonPressed(back);
        } else {
            const Engine::Transform* found = info->Transform().Find(
                each.way == Way::Shade ? "InfoShadeButton" : "Popup/InfoCloseButton");
            ASSERT_NE(found, nullptr);
            const auto button = found->SceneObject()->GetComponent<Loomwork::UI::LoomButton>();
            ASSERT_TRUE(button);
            button->OnClick.Raise();
            button->OnClick.Raise();
        }
        StepFrames(5, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<RegattaInfoScreen>());
        EXPECT_EQ(SaveArea<CoreSaveArea>(save)->Regatta().UserSawInfoScreen(), each.seen);
        EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("ui_regatta_show_info").size(),
                  events.size());
        if (race) {
            Engine::Object::Destroy(race.Get());
            StepFrame(0.1f);
        }
    }
}

}  // namespace
}  // namespace Game::Regatta
