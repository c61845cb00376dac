/*
 * Drives a real HUD card, built in code from scene objects, through the records it shows and
 * checks what the player would see: texts, sprites, colours and which looks are switched on. The
 * fixture hands the card its parts before it wakes. A test then makes a record, passes it to
 * Initialize and changes its state, either beforehand by writing the field or afterwards through
 * the record's SetState, which reaches the card as its listener. Redraws and the countdown run
 * with the frames, so tests step frames before reading such results. A derived fixture adds what
 * the tutorial pointer needs, and the colour set test runs without a card.
 */
#include "meta_screens/task_cards/task_card_base.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "hud/hud_test_support.h"
#include "meta_screens/task_cards/task_card.h"
#include "meta_screens/task_cards/task_card_intro.h"
#include "meta_screens/task_cards/task_card_settings.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/culture_info.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Testing {
namespace {

// Unix time in seconds. Expiry times are set relative to this clock, so the expected countdown
// texts don't depend on the machine's time.
constexpr std::int32_t kNow = 1'780'000'000;

// A HUD card with every part of the view base, under settings with one quest owner (the
// settler, whose reward message is "settler_reward_key" and whose task portrait is
// "Tasks/Settler"), at a fixed game clock.
class TaskCardBaseTest : public MissionsTest {
protected:
    TaskCardBaseTest() {
        Engine::Tweens::Install();
        // The two blocks are joined by the NPC type: a record's owner "Level_Settler" leads to
        // Settler_02, and Settler_02 leads to the task portrait. Changing one name without the
        // other breaks the portrait lookup.
        InstallSettings(R"({"_questSettings": {"_npcs": [{"_id": "Level_Settler",
                "_npcType": "Settler_02", "_questRewardMessageKey": "settler_reward_key"}]},
            "_settlementSettings": {"_npcDescriptions": [{"_type": "Settler_02",
                "_taskSprite": "Tasks/Settler"}]}})");
        TimeManager::SetUnixTimestamp(kNow);
        TimeManager::LoadSavedTime();
        const auto object = Engine::SceneObject::Create("Card");
        // The object stays inactive while it is put together, so the card wakes only at
        // SetActive(true) below, when both SetParts and SetBaseParts have run. Waking it earlier
        // would run Awake without its button and other references.
        object->SetActive(false);
        auto body = object->AddComponent<Engine::UI::RectTransform>();
        auto group = object->AddComponent<Engine::UI::CanvasGroup>();
        background = object->AddComponent<Engine::UI::Image>();
        auto button = object->AddComponent<Loomwork::UI::LoomButton>();
        icon = Child(object, "Icon")->AddComponent<Engine::UI::Image>();
        iconBack = Child(object, "IconBack")->AddComponent<Engine::UI::Image>();
        badge = Child(object, "Badge")->AddComponent<Engine::UI::Image>();
        description = Text(object, "Description");
        completion = Text(object, "Completion");
        const auto countdownObject = Child(object, "Countdown");
        countdown = countdownObject->AddComponent<Engine::UI::UIText>();
        openLook = Child(object, "OpenLook");
        rewardLook = Child(object, "RewardLook");
        questLook = Child(object, "QuestRewardLook");
        rewardView = Child(object, "RewardView");
        card = object->AddComponent<TaskCard>();
        card->SetParts(group, {}, body, button);
        TaskCardBase::Parts parts;
        parts.mainButton = button;
        parts.icon = icon;
        parts.upgradeBadge = badge;
        parts.background = background;
        parts.description = description;
        parts.completionMessage = completion;
        parts.iconBackgrounds = {iconBack};
        parts.countdown = countdown;
        parts.rewardView = rewardView->GetComponent<Engine::UI::RectTransform>();
        // The default looks: a record in state None switches on openLook, a performed one
        // rewardLook.
        parts.visuals = {{TaskCardStateType::None, {openLook}},
                         {TaskCardStateType::Performed, {rewardLook}}};
        // The quest has a look of its own for Performed only, so an open quest has to fall back to
        // the default open look. The side mission's entry is empty and therefore counts as having
        // no looks of its own.
        parts.visualsByType = {{TaskCardType::Quest, {{TaskCardStateType::Performed, {questLook}}}},
                               {TaskCardType::SideMission, {}}};
        card->SetBaseParts(std::move(parts));
        object->SetActive(true);
        // The argument is the frame's length in seconds. Zero runs one frame's work without
        // letting time pass.
        StepFrame(0);
    }

    // The name matters beyond debugging: the pointer tests compare the logged names with those
    // given here, such as "RewardView".
    static Engine::Ref<Engine::SceneObject> Child(const Engine::Ref<Engine::SceneObject>& parent,
                                                  const std::string& name) {
        const auto child = Engine::SceneObject::Create(name);
        child->AddComponent<Engine::UI::RectTransform>();
        child->Transform().SetParent(&parent->Transform(), false);
        return child;
    }

    // Puts the plain text and the module that localizes it on the same object. The countdown is
    // built without the module, since it shows a time and not a translated key.
    static Engine::Ref<Loomwork::Localization::LocalizedTextModule>
    Text(const Engine::Ref<Engine::SceneObject>& parent, const std::string& name) {
        const auto child = Child(parent, name);
        child->AddComponent<Engine::UI::UIText>();
        return child->AddComponent<Loomwork::Localization::LocalizedTextModule>();
    }

    // Gives missions the settler as owner too, so a test can show that the owner's portrait and
    // message are used for quests and not simply whenever an owner is set. The state is left at
    // its default.
    static std::shared_ptr<TaskCardData> Record(TaskCardType type, const std::string& id) {
        auto record = std::make_shared<TaskCardData>();
        record->Type = type;
        record->MissionId = id;
        record->Owner = "Level_Settler";
        record->TargetIcon = Engine::Sprite::Create("wood", {});
        // Types other than Quest get the Mission colours here, side missions included.
        record->ColorSet = type == TaskCardType::Quest ? TaskCardColorSetType::Quest
                                                       : TaskCardColorSetType::Mission;
        return record;
    }

    Engine::Ref<TaskCard> card;
    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> iconBack;
    Engine::Ref<Engine::UI::Image> badge;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> completion;
    Engine::Ref<Engine::UI::UIText> countdown;
    Engine::Ref<Engine::SceneObject> openLook;
    Engine::Ref<Engine::SceneObject> rewardLook;
    Engine::Ref<Engine::SceneObject> questLook;
    Engine::Ref<Engine::SceneObject> rewardView;
};

// The card on the home island of a level-1 save, with the HUD's tutorial layer (its pointer
// only), logging where the pointer shows.
class TaskCardRewardPointerTest : public TaskCardBaseTest {
protected:
    TaskCardRewardPointerTest() {
        Engine::UI::RegisterComponentTypes();
        AreaOf<LocationArea>(*save).SetCurrentLocation("Level", TravelType::ForceTravel, "");
        Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
    }

    Testing::RecordedTutorialPointer tutorial;
    // Bound to the recorder's own list, so it shows new entries as they are logged. It must stay
    // declared after tutorial, because members are initialized in declaration order.
    std::vector<std::string>& pointers = tutorial.pointers;
};

TEST(TaskCardSettingsTest, TheBuiltInAssetHoldsOneColourSetOfEveryType) {
    const auto settings = Engine::Resources::Load<TaskCardSettings>(TaskCardSettings::AssetPath);
    ASSERT_TRUE(settings);
    for (const TaskCardColorSetType type :
         {TaskCardColorSetType::Mission, TaskCardColorSetType::Quest,
          TaskCardColorSetType::HubQuest, TaskCardColorSetType::SideMission,
          TaskCardColorSetType::RegattaMission}) {
        const TaskCardColorset* set = settings->GetColorSet(type);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->ColorSet, type);
        // If the two backgrounds were equal, a card whose reward is ready would keep the
        // background of an open one.
        EXPECT_NE(set->BackgroundColor, set->RewardBackgroundColor);
    }
    // Two sets of the same type: the first is green, the second keeps its defaults. Getting green
    // back shows that the first match wins, white is the default of a colour left unset, and a
    // type not in the list gives null instead of some fallback set.
    TaskCardColorset first{TaskCardColorSetType::Quest};
    first.ProgressBarColor = Engine::Color::Green();
    TaskCardSettings authored;
    authored.SetColorSets({first, {TaskCardColorSetType::Quest}});
    ASSERT_NE(authored.GetColorSet(TaskCardColorSetType::Quest), nullptr);
    EXPECT_EQ(authored.GetColorSet(TaskCardColorSetType::Quest)->ProgressBarColor,
              Engine::Color::Green());
    EXPECT_EQ(authored.GetColorSet(TaskCardColorSetType::Quest)->BackgroundColor,
              Engine::Color::White());
    EXPECT_EQ(authored.GetColorSet(TaskCardColorSetType::Mission), nullptr);
}

TEST_F(TaskCardBaseTest, APerformedQuestShowsItsOwnersPortraitAndRewardMessage) {
    const auto quest = Record(TaskCardType::Quest, "q1");
    card->Initialize(quest, true);
    // The completion message already comes from the owner while the quest is open; the icon
    // changes to the portrait only once the quest is performed.
    EXPECT_EQ(completion->Key(), "settler_reward_key");
    EXPECT_EQ(icon->Sprite(), quest->TargetIcon);
    EXPECT_TRUE(openLook->ActiveSelf());  // the quest has no open look of its own
    const Engine::Color open = background->Color();

    // The record tells the card of the change, with a delay of 0. The frame that follows lets the
    // card redraw before anything is read.
    quest->SetState(0, TaskCardStateType::Performed);
    StepFrame(0);
    EXPECT_NE(icon->Sprite(), quest->TargetIcon);
    const auto* portrait = GameSettings::Get().GetNPCTaskSprite(AINPCType::Settler_02);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(icon->Sprite().Get(), portrait->Asset().get());
    const auto* frame = icon->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
    // The portrait's margins against its anchors: 7 inside at the left and right, 9 above the top
    // and 2 below the bottom. An ordinary icon is inset by 12 at the right and top, as checked
    // below.
    EXPECT_EQ(frame->OffsetMax(), Engine::Vector2(-7, 9));
    EXPECT_EQ(frame->OffsetMin(), Engine::Vector2(7, -2));
    EXPECT_TRUE(questLook->ActiveSelf());
    EXPECT_NE(background->Color(), open);

    // The same card takes a second record that is already performed when it arrives. Nothing of
    // the quest may remain: the message, icon, margins and look all have to go back to the
    // ordinary ones.
    const auto mission = Record(TaskCardType::Mission, "m1");
    mission->TaskCardState = TaskCardStateType::Performed;
    card->Initialize(mission, true);
    StepFrame(0);
    EXPECT_EQ(completion->Key(), "mission_completed_key");
    EXPECT_EQ(icon->Sprite(), mission->TargetIcon);
    EXPECT_EQ(frame->OffsetMax(), Engine::Vector2(-12, -12));
    EXPECT_TRUE(rewardLook->ActiveSelf());
    EXPECT_FALSE(openLook->ActiveSelf());
    EXPECT_FALSE(questLook->ActiveSelf());
}

TEST_F(TaskCardBaseTest, TheDescriptionFormatsItsTargetAndABadPatternShowsAsItIs) {
    const auto mission = Record(TaskCardType::Mission, "m1");
    mission->DescriptionKey = "harvest_wood_key";
    mission->DescriptionTargetValue = 1500;
    card->Initialize(mission, true);
    EXPECT_EQ(description->Key(), "harvest_wood_key");
    // Calls the formatter directly with made-up patterns, so no translation table is needed. The
    // number goes in without a group separator, 1500 and not 1,500.
    const auto& format = *description->Formatter();
    EXPECT_EQ(format(Runtime::CultureInfo::InvariantCulture(), "Chop {0} logs"), "Chop 1500 logs");
    EXPECT_EQ(format(Runtime::CultureInfo::InvariantCulture(), "Chop logs"), "Chop logs");
    // There is only one argument, so {1} has nothing to refer to. The formatter returns the
    // pattern unchanged instead of failing.
    EXPECT_EQ(format(Runtime::CultureInfo::InvariantCulture(), "Chop {1} logs"), "Chop {1} logs");
}

TEST_F(TaskCardBaseTest, TheCountdownEndsAtZeroAndStaysOnlyForARecordThatWaitsToBeRemoved) {
    const auto timed = Record(TaskCardType::SideMission, "s1");
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, hence "01:02:05".
    timed->ExpirationTime = TimeManager::UTCNow().AddSeconds(3725);
    card->Initialize(timed, true);
    StepFrame(0);
    EXPECT_EQ(card->CountdownText(), "01:02:05");

    // A record without an end time counts as already at zero: the text shows zeros right after
    // Initialize and is cleared as the frames run.
    const auto untimed = Record(TaskCardType::SideMission, "s2");
    card->Initialize(untimed, true);
    EXPECT_EQ(card->CountdownText(), "00:00:00");  // one frame
    StepFrames(2, 0);
    EXPECT_EQ(card->CountdownText(), "");

    untimed->ShouldWaitUntilRemoved = true;
    // Initializing again with the same record restarts the countdown, which now keeps its zeros
    // because the record waits to be removed.
    card->Initialize(untimed, true);
    StepFrames(2, 0);
    EXPECT_EQ(card->CountdownText(), "00:00:00");
}

TEST_F(TaskCardBaseTest, AnUpgradeMissionShowsItsBadgeAndAFailedTapRunsTheFailure) {
    const auto upgrade = Record(TaskCardType::Mission, "u1");
    upgrade->IsUpgradeMission = true;
    int failed = 0;
    // Ignores the callback it receives; only the number of calls matters.
    upgrade->FailedAction = [&](std::function<void()>) {
        ++failed;
    };
    card->Initialize(upgrade, true);
    EXPECT_TRUE(badge->SceneObject()->ActiveSelf());
    upgrade->SetState(0, TaskCardStateType::Failed);
    StepFrame(0);
    card->OnButtonPressed();
    EXPECT_EQ(failed, 1);
    // Once the card has let go of the record, a press no longer reaches the failure action, so the
    // count stays at 1.
    card->RemoveTaskCardData();
    card->OnButtonPressed();
    EXPECT_EQ(failed, 1);
}

TEST_F(TaskCardRewardPointerTest, TheFirstRewardIsPointedAtAtOnceAndLaterOnesFiveSecondsOn) {
    const auto first = Record(TaskCardType::Mission, "m1");
    first->TaskCardState = TaskCardStateType::Performed;
    card->Initialize(first, true);
    card->ShowCardTutorial();
    StepFrame(0);
    EXPECT_EQ(pointers, std::vector<std::string>{"RewardView"});
    card->GetReward();  // hides every pointer
    EXPECT_EQ(pointers.back(), "hidden");

    pointers.clear();
    const auto second = Record(TaskCardType::Mission, "m2");
    second->TaskCardState = TaskCardStateType::Performed;
    card->Initialize(second, true);
    card->ShowCardTutorial();
    // 19 frames of 0.25 s make 4.75 s, just short of the five-second wait. The two frames after
    // them bring it to 5.25 s.
    StepFrames(19, 0.25f);
    EXPECT_TRUE(pointers.empty());
    StepFrames(2, 0.25f);
    EXPECT_EQ(pointers, std::vector<std::string>{"RewardView"});

    // An open task gets no pointer; a performed one past the tutorial levels neither.
    card->HideCard(0);
    // Cleared after the card is hidden, so that whatever the hiding logs doesn't count against the
    // checks below.
    pointers.clear();
    card->Initialize(Record(TaskCardType::Mission, "m3"), true);
    card->ShowCardTutorial();
    // 24 frames make 6 s, longer than the wait, so an empty log means no pointer and not merely a
    // late one.
    StepFrames(24, 0.25f);
    EXPECT_TRUE(pointers.empty());
    // An index equal to the maximum, not above it, is already past the tutorial levels.
    AreaOf<CoreSaveArea>(*save).SetLevelIndex(
        GameSettings::Get().MissionSettingsInternal().MaxTaskCardTutorialLevel());
    const auto late = Record(TaskCardType::Mission, "m4");
    late->TaskCardState = TaskCardStateType::Performed;
    card->Initialize(late, true);
    card->ShowCardTutorial();
    StepFrames(24, 0.25f);
    EXPECT_TRUE(pointers.empty());
}

// The intro's card: set up hidden with its target, its tip runs the intro's step, and it is
// pointed at once per run, only once its task is performed.
TEST_F(TaskCardRewardPointerTest, TheIntroCardCountsToItsTargetAndIsPointedAtOnceWhenPerformed) {
    const auto object = Child(card->SceneObject(), "IntroCard");
    object->SetActive(false);
    const auto group = object->AddComponent<Engine::UI::CanvasGroup>();
    const auto tip = object->AddComponent<Loomwork::UI::LoomButton>();
    const auto introIcon = Child(object, "Icon")->AddComponent<Engine::UI::Image>();
    const auto text = Text(object, "Description");
    const auto intro = object->AddComponent<TaskCardIntro>();
    intro->SetParts({group, tip, introIcon, text, {}});
    object->SetActive(true);
    EXPECT_FALSE(intro->IsInitialized());

    int tips = 0;
    const auto sprite = Engine::Sprite::Create("boat", {});
    intro->Initialize(
        TaskCardIntroData::Create(true, sprite, "intro_boat_key", 3, [&] { ++tips; }));
    EXPECT_TRUE(intro->IsInitialized());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(object->Transform().LocalScale(), Engine::Vector3::Zero());
    EXPECT_EQ(introIcon->Sprite(), sprite);
    EXPECT_EQ((*text->Formatter())(Runtime::CultureInfo::InvariantCulture(), "Sail {0} times"),
              "Sail 3 times");
    EXPECT_EQ((std::pair{intro->CurrentValue(), intro->TargetValue()}), (std::pair{0, 3}));
    intro->UpdateValue(2);
    EXPECT_EQ(intro->CurrentValue(), 2);
    // Raises the button's own click event, which checks that the card subscribed to it. The tip
    // runs even though the card is still hidden.
    tip->OnClick.Raise();
    EXPECT_EQ(tips, 1);

    // This early call must not use up the single showing, or the call after SetIsPerformed would
    // log nothing.
    intro->ShowCardTutorial();  // not performed yet
    EXPECT_TRUE(pointers.empty());
    intro->SetIsPerformed(true);
    intro->ShowCardTutorial();
    intro->ShowCardTutorial();  // once per run
    EXPECT_EQ(pointers, (std::vector<std::string>{"IntroCard"}));
}

}  // namespace
}  // namespace Game::Testing
