/*
 * Drives the shipped editor scene and single hand-built choice buttons frame by frame, then checks
 * the flag, the name and the save they leave behind. The first fixture loads the settings,
 * registers the components and adds the scene; its Open shows the editor and stores what it
 * returns on closing. The second fixture builds one button without the editor, which reaches
 * states the editor's list leaves out, such as a premium colour not yet unlocked. Animations
 * advance only through StepFrames, so each test must step far enough before it checks an outcome.
 */
#include "meta_screens/flags/havenloft_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/game/flag.h"
#include "hud/header/hud_header_component_types.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "island_screens/island_screens_test_support.h"
#include "meta_screens/flags/flags_component_types.h"
#include "meta_screens/flags/havenloft_button.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "social/flag_editing/havenloft_flag_part_button.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Part = HavenloftFlagPartType;
using ::testing::Optional;

// Four colours (Gray premium), an emblem behind a condition, a premium pattern.
constexpr const char* kSettings = R"({"_havenloftSettings": {
    "_havenloftColors": [{"_type": "Red"}, {"_type": "Gray", "_isPremium": true},
                         {"_type": "Blue"}, {"_type": "Yellow"}],
    "_havenloftEmblems": [{"_type": "Emblem_3"}, {"_type": "Emblem_5", "_visibilityConditions": [null]},
                          {"_type": "Emblem_1"}],
    "_havenloftPatterns": [{"_type": "Pattern2"}, {"_type": "Pattern3"}],
    "_havenloftBorders": [{"_type": "Outline2"}],
    "_premiumHavenloftColors": ["Gray"],
    "_premiumHavenloftPatterns": ["Pattern3"]}})";

// Holds the flag the editor opens over and the data it last returned. An empty result means that
// the editor has not closed since the latest Open.
class HavenloftScreenTest : public Testing::BuildingScreensTest {
protected:
    HavenloftScreenTest() {
        StartScreens(kSettings);
        // Component types are registered before the scene that is built from them is added.
        RegisterHudHeaderComponentTypes();
        RegisterFlagsComponentTypes();
        Testing::AddShippedScreenScene<HavenloftScreen>(HavenloftScreen::SceneName);
    }

    // The shipped editor over "Cove" and `flag`, after `seconds` of its opening.
    Engine::Ref<HavenloftScreen> Open(float seconds = 1) {
        // Cleared so that a test which opens the editor several times cannot mistake an earlier
        // result for the new one.
        result.reset();
        HavenloftScreen::Show(HavenloftScreen::SceneName, FlagNameData{"Cove", flag, false},
                              [this](const FlagNameData& closed) { result = closed; });
        StepFrames(1, 0);
        // The default of 1 second gives 20 frames of 0.05, enough to end the opening animation;
        // 0.1 gives 2 frames and stops in the middle of it.
        StepFrames(static_cast<int>(seconds / 0.05f), 0.05f);
        return UIScreenLayout::FindScreen<HavenloftScreen>();
    }

    // Gives an empty Ref when no choice has the part. Callers use the answer unchecked, so they
    // may ask only for parts the settings above offer. For Color it is Red, the first colour
    // listed.
    static Engine::Ref<HavenloftButton> FirstChoice(const HavenloftScreen& editor, Part part) {
        for (const auto& choice : editor.Choices()) {
            if (choice->Data().FlagPartType == part) {
                return choice;
            }
        }
        return {};
    }

    static void Back(HavenloftScreen& editor) {
        Loomwork::BackButtonPressedEventArgs args;
        // The handler is protected in HavenloftScreen, so the call goes through the public
        // interface, the way a back press arrives from outside.
        static_cast<Loomwork::IBackButtonHandler&>(editor).OnBackButtonPressed(args);
    }

    // The values differ from those the picks below write, so a pick that lands in the wrong field
    // shows up in the text.
    FlagDataContainer flag{"9 30 0 4 16 0"};
    std::optional<FlagNameData> result;
};

TEST_F(HavenloftScreenTest, TheEditorOpensOnTheColourTabWithTheChoicesThePlayerHas) {
    const auto editor = Open();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->UnloadUnusedAssetsAfterClose());
    EXPECT_EQ(editor->FlagPartType(), Part::Color);
    EXPECT_EQ(editor->Preview()->FlagData(), flag);
    EXPECT_EQ(editor->NameField()->Text(), "Cove");
    EXPECT_FALSE(editor->NameField()->Interactable());
    std::vector<std::string> choices;
    for (const auto& choice : editor->Choices()) {
        // Pairs each part with the swatch it shows, so one list checks the order, the parts and
        // the colours together.
        choices.push_back(std::string(Runtime::EnumName(choice->Data().FlagPartType)) + " "
                          + std::string(Runtime::EnumName(choice->SwatchColor())));
    }
    // The premium colour is not offered, nor the emblem whose condition is not met; emblems and
    // patterns sit on the blue swatch.
    EXPECT_THAT(choices,
                ::testing::ElementsAre("Color Red", "Color Blue", "Color Yellow", "Emblem Blue",
                                       "Emblem Blue", "Pattern Blue", "Pattern Blue"));
}

// A pick changes the part of the selected tab only: the colour area serves three tabs.
TEST_F(HavenloftScreenTest, APickChangesOnlyThePartOfTheSelectedTab) {
    // The tab to select, the part whose first choice is pressed, and the flag text expected
    // afterwards.
    struct Case {
        Part tab;
        Part choice;
        std::string flag;
    };

    // The flag's text form: colour, emblem, pattern, pattern colour, emblem colour, border.
    const std::vector<Case> cases = {
        {Part::Color, Part::Color, "6 30 0 4 16 0"},
        {Part::EmblemColor, Part::Color, "9 30 0 4 6 0"},
        {Part::PatternColor, Part::Color, "9 30 0 6 16 0"},
        {Part::Emblem, Part::Emblem, "9 2 0 4 16 0"},
        {Part::Pattern, Part::Pattern, "9 30 1 4 16 0"},
        {Part::Border, Part::Color, "9 30 0 4 16 0"},
        {Part::Color, Part::Emblem, "9 30 0 4 16 0"},
    };
    // Red has the value 6. On the Color tab it replaces the leading 9, on the EmblemColor tab the
    // 16 and on the PatternColor tab the 4. In the last two cases the choice does not fit the tab,
    // and the flag must stay as it was.
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(Runtime::EnumName(each.tab)) + " tab, "
                     + std::string(Runtime::EnumName(each.choice)) + " choice");
        // Each case opens a new editor over the same starting flag, so picks do not add up from
        // case to case.
        const auto editor = Open();
        ASSERT_TRUE(editor);
        editor->TabButton(each.tab);
        FirstChoice(*editor, each.choice)->ButtonWasPressed();
        EXPECT_EQ(editor->Result().flagData.ToString(), each.flag);
        EXPECT_EQ(editor->Preview()->FlagData(), editor->Result().flagData);
        editor->Save();
        // Half a second of frames lets the closing animation end; the result arrives only after
        // it.
        StepFrames(10, 0.05f);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->wasChangesCancelled);
    }
}

TEST_F(HavenloftScreenTest, TheRandomFlagDrawsOnlyThePartsThePlayerHas) {
    const auto editor = Open();
    ASSERT_TRUE(editor);
    // The flag is random, so one draw proves little; 40 draws give a barred part many chances to
    // turn up.
    for (int k = 0; k < 40; ++k) {
        editor->RandomFlag();
        const FlagDataContainer& drawn = editor->Result().flagData;
        EXPECT_NE(drawn.FlagColorType(), HavenloftColorType::Gray);
        EXPECT_NE(drawn.FlagPatternType(), HavenloftPatternType::Pattern3);
        EXPECT_NE(drawn.FlagEmblemType(), HavenloftEmblemType::Emblem_5);
        EXPECT_EQ(editor->Preview()->FlagData(), drawn);
    }
}

// The touch blocker and the back button cancel; the save hears that the editor was shown, and a
// second close changes nothing. During the opening the back press is swallowed.
TEST_F(HavenloftScreenTest, TheTouchBlockerAndTheBackButtonCancel) {
    int shown = 0;
    // Subscribed before the first opening and kept to the end, so the count covers both editors.
    const auto subscription =
        CurrentSaveArea<IslandsArea>()->HavenloftScreenWasShown.Subscribe([&] { ++shown; });
    auto editor = Open();
    ASSERT_TRUE(editor);
    editor->RandomFlag();
    editor->Cancel();
    // Comes while the closing animation of the cancel still runs. BeginClosing refuses the second
    // close, so the result stays cancelled and the event is raised once.
    editor->Save();
    StepFrames(10, 0.05f);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->wasChangesCancelled);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<HavenloftScreen>());

    // Two frames in, the opening animation is still running and the canvas group does not yet take
    // input.
    editor = Open(0.1f);
    ASSERT_TRUE(editor);
    Back(*editor);
    StepFrames(10, 0.05f);
    EXPECT_FALSE(result) << "a back press during the opening closed the editor";
    // The frames stepped above also finished the opening, so the same editor now accepts the back
    // press.
    editor = UIScreenLayout::FindScreen<HavenloftScreen>();
    ASSERT_TRUE(editor);
    Back(*editor);
    StepFrames(10, 0.05f);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->wasChangesCancelled);
    // One for each editor that closed; the swallowed press added none.
    EXPECT_EQ(shown, 2);
}

TEST_F(HavenloftScreenTest, ATypedNameIsKeptTrimmedWithoutControlCharactersAndCut) {
    // An empty kept means that the typed text gives no name and the one before stays.
    struct Case {
        std::string typed;
        std::optional<std::string> kept;
    };

    // A removed character leaves no gap, so "Break\tand" becomes "Breakand". The long name is cut
    // after 24 characters, in the middle of "longer". The byte \xff cannot occur in UTF-8, and it
    // makes the whole name refused rather than being dropped from it.
    const std::vector<Case> cases = {
        {"  Sunny Cove  ", "Sunny Cove"},
        {"Line\nBreak\tand\x7f bell\a", "LineBreakand bell"},
        {"An island name much longer than the label", "An island name much long"},
        {"   ", std::nullopt},
        {"\n\r\t", std::nullopt},
        {"Bad \xff byte", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.typed);
        EXPECT_EQ(HavenloftScreen::CleanIslandName(each.typed), each.kept);
    }
    const auto editor = Open();
    ASSERT_TRUE(editor);
    editor->StartNameEditing();
    EXPECT_TRUE(editor->NameField()->Interactable());
    // Erasing the tab and the line break leaves " NewHaven ", which is then trimmed to "NewHaven".
    editor->NameField()->EndEdit(" \tNew\nHaven ");
    EXPECT_EQ(editor->Result().islandName, "NewHaven");
    EXPECT_EQ(editor->NameField()->Text(), "NewHaven");
    // The field is locked by a routine that waits one frame, so the check needs this step.
    StepFrames(1, 0.05f);
    EXPECT_FALSE(editor->NameField()->Interactable());
    // A blank name keeps the one before.
    editor->StartNameEditing();
    editor->NameField()->EndEdit("   ");
    EXPECT_EQ(editor->Result().islandName, "NewHaven");
    editor->Save();
    StepFrames(10, 0.05f);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->islandName, "NewHaven");
}

// A choice of its own, with the reward button and the lock.
class HavenloftButtonTest : public HavenloftScreenTest {
protected:
    Engine::Ref<HavenloftButton> Choice(const HavenloftButtonData& data) {
        auto object = Engine::SceneObject::Create("Choice");
        // The object stays inactive until SetParts has run, because the button subscribes to its
        // pick button in Awake. The background and the icon are left unset, which UpdateView
        // allows for.
        object->SetActive(false);
        auto pick = object->AddComponent<Loomwork::UI::LoomButton>();
        auto rewardObject = Engine::SceneObject::Create("Reward", object->Transform());
        auto rewardGroup = rewardObject->AddComponent<Engine::UI::CanvasGroup>();
        module = rewardObject->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*module);
        auto lock = Engine::SceneObject::Create("Lock", object->Transform())
                        ->AddComponent<Engine::UI::Image>();
        auto button = object->AddComponent<HavenloftButton>();
        button->SetParts(pick, module, rewardGroup, lock);
        object->SetActive(true);
        button->Initialize(data);
        picked.reset();
        // Takes the place of the subscription to the choice built before, so picked follows the
        // newest button.
        selection = button->FlagPartWasSelected.Subscribe(
            [this](const HavenloftButtonData& chosen) { picked = chosen; });
        return button;
    }

    // The reward module of the newest choice; tests raise its event to stand for a finished ad or
    // ticket.
    Engine::Ref<TicketRewardedVideoButtonModule> module;
    std::optional<HavenloftButtonData> picked;
    Runtime::ScopedSubscription selection;
};

// A premium colour waits for its reward; the reward unlocks it in the save at once and picks it
// once the reward button has gone; a failed ad changes nothing.
TEST_F(HavenloftButtonTest, APremiumColourIsUnlockedByItsRewardAndPicked) {
    const HavenloftButtonData gray{.FlagPartType = Part::Color,
                                   .ColorType = HavenloftColorType::Gray};
    const auto button = Choice(gray);
    EXPECT_TRUE(button->IsRewardButtonShown());
    EXPECT_EQ(module->AdsPlacement(), HavenloftButton::AdsPlacement);
    EXPECT_EQ(module->TicketPlacement(), HavenloftButton::TicketPlacement);
    // The arguments are usedTicket and success, so this is an ad that failed.
    module->TicketAdUseCompleted.Raise(false, false);
    StepFrames(10, 0.05f);
    EXPECT_FALSE(picked);
    EXPECT_TRUE(button->IsRewardButtonShown());
    const auto islands = CurrentSaveArea<IslandsArea>();
    EXPECT_FALSE(islands->IsPremiumColorUnlocked(HavenloftColorType::Gray,
                                                 HavenloftSettingsDataType::Island));
    module->TicketAdUseCompleted.Raise(false, true);
    // Checked with no frame stepped in between: the unlock is written before the hide animation
    // starts, while the pick waits for its end.
    EXPECT_TRUE(islands->IsPremiumColorUnlocked(HavenloftColorType::Gray,
                                                HavenloftSettingsDataType::Island));
    EXPECT_FALSE(picked) << "picked before the reward button went";
    // Ten frames make 0.5 seconds, longer than the default hide time of 0.3.
    StepFrames(10, 0.05f);
    EXPECT_THAT(picked, Optional(gray));
    EXPECT_FALSE(button->IsRewardButtonShown());
    // Once unlocked, a new button of the colour is a plain choice.
    EXPECT_FALSE(Choice(gray)->IsRewardButtonShown());
}

TEST_F(HavenloftButtonTest, ALockedConditionalEmblemPicksNothing) {
    const auto locked =
        Choice({.FlagPartType = Part::Emblem, .EmblemType = HavenloftEmblemType::Emblem_5});
    EXPECT_TRUE(locked->IsLockShown());
    // Calls the click handler directly, so it is the handler's own lock check that has to stop the
    // pick.
    locked->ButtonWasPressed();
    EXPECT_FALSE(picked);
    CurrentSaveArea<IslandsArea>()->SetConditionalEmblemUnlocked(HavenloftEmblemType::Emblem_5,
                                                                 HavenloftSettingsDataType::Island);
    // A new button is built because the lock icon is set during Initialize and does not follow the
    // save afterwards.
    const auto unlocked =
        Choice({.FlagPartType = Part::Emblem, .EmblemType = HavenloftEmblemType::Emblem_5});
    EXPECT_FALSE(unlocked->IsLockShown());
    unlocked->ButtonWasPressed();
    EXPECT_TRUE(picked);
}

}  // namespace
}  // namespace Game
