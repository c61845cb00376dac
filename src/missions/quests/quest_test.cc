/*
 * Tests the quest flow end to end against a real save, with the dialogs, cards and quest screen
 * replaced by recorded services. The fixture installs settings, save state and a
 * QuestMissionsManager; a test then adds a giver or sets the current quest directly, changes
 * resources or kills, and reads the outcome from the save. Callbacks left in `services` stand for
 * the player's answers, so a test has to run them for the flow to go on. The last tests use
 * QuestScreen on its own, without its view.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/conditions/bring_resources_mission_condition.h"
#include "missions/quests/quest_cancel_screen.h"
#include "missions/quests/quest_mission.h"
#include "missions/quests/quest_mission_icon.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/quests/quest_missions_manager.h"
#include "missions/quests/quest_resource_container.h"
#include "missions/quests/quest_screen.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

// One NPC "Level_NPC" of the first island owns the sequence "level_npc": collect 3 wood for 10
// money, then (by itself) kill an enemy, autocompleted, then (by itself) bring 4 stone for a
// blueprint. The NPC is in the level's priority; quests open once "M0" is completed.
class QuestTest : public MissionsTest {
protected:
    // Settings and save are ready before the manager is initialized, so it starts with "M0"
    // completed, the sequence assigned and the NPC in priority, but no quest accepted yet.
    QuestTest() {
        Install();
        SaveArea<MissionsArea>(save)->SetMissionCompleted("M0");
        static_cast<void>(SaveArea<QuestsArea>(save)->TryAssignQuestSequence("Level_NPC"));
        services->ownersInPriority["Level_NPC"] = true;
        manager = Engine::SceneObject::Create("Quests")->AddComponent<QuestMissionsManager>();
        manager->Initialize();
    }

    void Install() {
        // "q_buy" is defined but belongs to no sequence, and its type gets no template below; only
        // the test of a missing quest template uses it. "q_wood" alone has message counts, so it
        // is the quest whose dialogs are checked.
        InstallSettings(R"({"_questSettings": {"_questsEnabled": true,
            "_questStartAfterMission": "M0",
            "_quests": [
              {"_id": "q_wood", "_type": "CollectResources", "_resourceType": "Wood",
               "_resourceCount": 3, "_questTask": "npc_wood", "_startMessageCount": 2,
               "_completeMessageCount": 1,
               "_reward": {"_resources": [{"_type": "Money", "_count": 10}]}},
              {"_id": "q_kill", "_type": "KillEnemies", "_resourceCount": 1, "_autostart": true,
               "_autocomplete": true, "_questTask": "npc_kill",
               "_reward": {"_resources": [{"_type": "Money", "_count": 5}]}},
              {"_id": "q_stone", "_type": "BringResources", "_resourceType": "Stone",
               "_resourceCount": 4, "_autostart": true, "_questTask": "npc_stone",
               "_reward": {"_blueprint": "Bp_Mill"}},
              {"_id": "q_buy", "_type": "Purchase", "_questTask": "npc_buy"}],
            "_questSequences": [{"_id": "level_npc", "_ownerType": "Adult",
               "_quests": ["q_wood", "q_kill", "q_stone"]}],
            "_questNpcs": ["Level_NPC"],
            "_npcs": [{"_id": "Level_NPC", "_npcType": "Settler_01", "_questOwnerType": "Adult"}]
        }})");
        const std::map<std::string, std::string> conditions = {
            {"CollectResources", "Game.CollectResourceMissionCondition"},
            {"BringResources", "Game.BringResourcesMissionCondition"},
            {"KillEnemies", "Game.KillEnemiesMissionCondition"}};
        // The template's name is the quest's `_type`, which is how a quest finds its mission and
        // condition. Each template holds a QuestMission beside exactly one condition.
        for (const auto& [type, condition] : conditions) {
            RegisterTemplateText("Quests", type,
                                 R"({"objects": [{"id": 1, "name": "Template", "components": [
                                     {"id": 2, "type": "Game.QuestMission", "fields": {}},
                                     {"id": 3, "type": ")"
                                     + condition + R"(", "fields": {}}]}]})");
        }
    }

    Engine::Ref<QuestMissionTrigger> AddGiver() {
        auto object = Engine::SceneObject::Create("Npc");
        // The object stays inactive until the owner is set, so the trigger becomes active already
        // knowing which NPC it stands for.
        object->SetActive(false);
        auto trigger = object->AddComponent<QuestMissionTrigger>();
        trigger->SetOwner("Level_NPC");
        object->SetActive(true);
        return trigger;
    }

    // The icon tapped, the quest screen accepted and the start dialog read.
    void AcceptOffer(QuestMissionTrigger& trigger) {
        trigger.ShowScreen();
        // A failed ASSERT here leaves only this helper, not the calling test, which then runs on
        // and may report further failures.
        ASSERT_TRUE(services->closeQuestScreen);
        // Exchanging with null empties the slot before the callback runs. A new callback stored
        // during the call is kept, and a later check cannot pass on an old one.
        std::exchange(services->closeQuestScreen, nullptr)(true);
        ASSERT_TRUE(services->closeDialog);
        std::exchange(services->closeDialog, nullptr)();
    }

    // Claims the newest card as the player would. The card must already exist, so the quest's
    // target has to be reached first.
    void ClaimCard() {
        ASSERT_FALSE(services->cards.empty());
        services->cards.back()->GetRewardAction(nullptr);
    }

    // Its CurrentQuest is the live mission object, while QuestsArea holds the saved id; the tests
    // check both, since one can be empty without the other.
    Engine::Ref<QuestMissionsManager> manager;
};

TEST_F(QuestTest, AQuestRunsFromTheOfferToTheCreditedRewardAndTheNextQuest) {
    auto giver = AddGiver();
    EXPECT_EQ(giver->IconState(), QuestMissionIconState::AvailableQuest);

    AcceptOffer(*giver);
    // The keys are built from `_questTask` and an index counted from 0, so a `_startMessageCount`
    // of 2 gives messages 0 and 1.
    EXPECT_THAT(services->dialogKeys,
                ElementsAre("npc_wood_start_message_0_key", "npc_wood_start_message_1_key"));
    EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), "q_wood");
    EXPECT_EQ(giver->IconState(), QuestMissionIconState::Waiting);
    ASSERT_NE(manager->CurrentQuest(), nullptr);
    EXPECT_EQ(manager->CurrentQuest()->Id(), "q_wood");

    // Two of the three wood are not enough: the saved state counts 2 and the quest goes on. The
    // one added next makes 3 and brings the card.
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood,
                                                                                2, "harvest"));
    EXPECT_EQ(SaveArea<QuestsArea>(save)->QuestState(), 2);
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Wood,
                                                                                1, "harvest"));
    // Claiming the card only marks the reward as waiting. The quest is not completed until the
    // player goes back to the giver.
    ClaimCard();
    EXPECT_TRUE(SaveArea<QuestsArea>(save)->HasQuestReward());
    EXPECT_EQ(giver->IconState(), QuestMissionIconState::Reward);

    // The balance is read just before the reward is handed over, so the check below measures the
    // 10 money alone, whatever the player had at the start.
    const int money = SaveArea<ResourceStorageArea>(save)->GetResource(
        std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money);
    // With a reward waiting, the same tap opens the completion dialog instead of the offer.
    // Completion and credit are checked once that dialog is closed.
    giver->ShowScreen();
    EXPECT_EQ(services->dialogKeys.back(), "npc_wood_complete_message_0_key");
    std::exchange(services->closeDialog, nullptr)();
    EXPECT_TRUE(SaveArea<QuestsArea>(save)->IsQuestCompleted("q_wood"));
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(
                  std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money),
              money + 10);
    EXPECT_EQ(SaveArea<QuestsArea>(save)->QuestState(), 0);

    // 19 frames of 0.1 s make 1.9 s, still short of the 2 s delay. Two more make 2.1 s, which
    // clears the limit even if the summed floats fall slightly short of 2.
    StepFrames(19, 0.1f);
    EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), "");
    StepFrames(2, 0.1f);
    EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(),
              "q_kill");  // it starts by itself, 2 s after the reward
}

// With an icon factory in the scene the giver's icon floats over it in the giver's state; a tap
// on it is the giver's tap, and the giver lets the icon go when it goes.
TEST_F(QuestTest, TheGiversIconFollowsItsStateAndATapOpensTheQuestScreen) {
    Engine::UI::RegisterComponentTypes();
    RegisterQuestMissionIconComponentTypes();
    // The template sits under an inactive root, so it is not live in the scene itself; the giver's
    // icon comes from the factory that is handed this template.
    auto templates = Engine::SceneObject::Create("Templates");
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("QuestMissionIcon", templates->Transform());
    object->AddComponent<Engine::UI::RectTransform>();
    auto icon = object->AddComponent<QuestMissionIcon>();
    icon->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(),
                   object->AddComponent<Engine::UI::Button>());
    // The factory is in place before AddGiver activates the giver, so the giver can have its icon
    // as soon as the helper returns.
    Engine::SceneObject::Create("QuestIcons")
        ->AddComponent<QuestMissionIconFactory>()
        ->SetTemplate(icon);

    auto giver = AddGiver();
    const Engine::Ref<QuestMissionIcon> shown = giver->Icon();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->CurrentState(), QuestMissionIconState::AvailableQuest);
    // The tutorial flag is still off while the icon merely shows; the tap below is what sets it.
    EXPECT_FALSE(SaveArea<QuestsArea>(save)->QuestButtonTutorialShown());

    shown->ClickButton()->OnClick.Raise();
    ASSERT_TRUE(services->closeQuestScreen) << "the tap opens the quest screen";
    EXPECT_TRUE(SaveArea<QuestsArea>(save)->QuestButtonTutorialShown());
    std::exchange(services->closeQuestScreen, nullptr)(true);
    std::exchange(services->closeDialog, nullptr)();
    // Accepting the quest keeps the same icon object and changes only its state, so a reference
    // taken before the tap stays good.
    ASSERT_EQ(giver->Icon(), shown);
    EXPECT_EQ(shown->CurrentState(), QuestMissionIconState::Waiting);

    giver->SceneObject()->SetActive(false);
    EXPECT_FALSE(giver->Icon()) << "the giver lets its icon go";
}

TEST_F(QuestTest, AnAutocompleteQuestCompletesOnItsClaimWithoutAReward) {
    auto giver = AddGiver();
    // With "q_wood" completed, "q_kill" is next in the sequence. Setting it current directly skips
    // both the offer and the delay before an automatic start.
    SaveArea<QuestsArea>(save)->SetQuestCompleted("q_wood");
    SaveArea<QuestsArea>(save)->SetCurrentQuest(
        *GameSettings::Get().GetQuestSettings().GetQuests({"q_kill"}).begin());
    // The settings list 5 money for "q_kill", yet the balance must not change: an autocompleted
    // quest ends on its claim and leaves no reward waiting.
    const int money = SaveArea<ResourceStorageArea>(save)->GetResource(
        std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money);
    // One kill is enough, as the quest's `_resourceCount` is 1.
    SaveArea<MissionsArea>(save)->AddEnemyKilled(AIEnemyType::Wolf, AIEnemyClass::Soldier);
    ClaimCard();
    EXPECT_TRUE(SaveArea<QuestsArea>(save)->IsQuestCompleted("q_kill"));
    EXPECT_FALSE(SaveArea<QuestsArea>(save)->HasQuestReward());
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(
                  std::string(PlayerStorage::kPlayerStorageId), ResourceType::Money),
              money);
    EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(),
              "q_stone");  // the next one starts by itself at once
}

// The NPC collects the delivery in its own storage; the quest counts the whole of it. Completing
// keeps the delivery as the price, cancelling gives it back.
TEST_F(QuestTest, ABringQuestsDeliveryIsKeptUntilCompletionAndReturnedOnCancel) {
    auto giver = AddGiver();
    // Both earlier quests are marked completed so that "q_stone", the third, is the one whose turn
    // it is.
    SaveArea<QuestsArea>(save)->SetQuestCompleted("q_wood");
    SaveArea<QuestsArea>(save)->SetQuestCompleted("q_kill");
    const auto stone = GameSettings::Get().GetQuestSettings().GetQuests({"q_stone"}).front();
    SaveArea<QuestsArea>(save)->SetCurrentQuest(stone);
    // The container exists only while the bring quest runs: it is there once the quest is current
    // and null again after a cancel or a completion.
    QuestResourceContainer* container = giver->Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->StorageId(), "Level_NPC");
    EXPECT_EQ(container->SceneObject()->Transform().Parent(), &giver->Transform());
    const std::string player(PlayerStorage::kPlayerStorageId);
    static_cast<void>(
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Stone, 10, "mine"));

    // A delivery is two bookings, out of the player's storage and into the NPC's. After this one
    // the player holds 7 of the 10 stone and the NPC 3.
    SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(ResourceType::Stone, 3,
                                                                  "container_move");
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "Level_NPC", ResourceType::Stone, 3, "container_move"));
    EXPECT_EQ(manager->CurrentQuest()->Condition()->CurrentValue(), 3);
    // Cancelling short of the target moves the 3 delivered stone back, so the player has 7 + 3 =
    // 10 again and the NPC's storage is empty.
    SaveArea<QuestsArea>(save)->CancelCurrentQuest();
    EXPECT_EQ(giver->Container(), nullptr);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(player, ResourceType::Stone), 10);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Level_NPC", ResourceType::Stone),
              0);

    // The second run starts from the restored 10. Delivering 4 meets the target, and completion
    // uses them up: the player keeps 6 and the NPC's storage goes to 0.
    SaveArea<QuestsArea>(save)->SetCurrentQuest(stone);
    SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(ResourceType::Stone, 4,
                                                                  "container_move");
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "Level_NPC", ResourceType::Stone, 4, "container_move"));
    ClaimCard();
    // "q_stone" has no `_completeMessageCount`, so this visit completes it without a dialog to
    // close.
    giver->ShowScreen();
    EXPECT_TRUE(SaveArea<QuestsArea>(save)->IsQuestCompleted("q_stone"));
    EXPECT_EQ(giver->Container(), nullptr);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(player, ResourceType::Stone), 6);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Level_NPC", ResourceType::Stone),
              0);
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductBlueprintPurchased("Bp_Mill"));
}

// The bring condition reads its giver: the container's request is its target and resource, the
// giver is where the camera looks; without a giver it stays still.
TEST_F(QuestTest, ABringConditionTakesItsRequestAndFocusFromTheGiver) {
    SaveArea<QuestsArea>(save)->SetQuestCompleted("q_wood");
    SaveArea<QuestsArea>(save)->SetQuestCompleted("q_kill");
    const auto stone = GameSettings::Get().GetQuestSettings().GetQuests({"q_stone"}).front();
    {
        SCOPED_TRACE("no giver");
        SaveArea<QuestsArea>(save)->SetCurrentQuest(stone);
        ASSERT_NE(manager->CurrentQuest(), nullptr);
        MissionCondition& condition = *manager->CurrentQuest()->Condition();
        // The stone does reach the NPC's storage, but the condition knows its storage only through
        // a giver, so it still counts 0.
        static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
            "Level_NPC", ResourceType::Stone, 2, "container_move"));
        EXPECT_EQ(condition.CurrentValue(), 0);
        Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
        // The fallback comes back unchanged, which keeps the camera where it was.
        EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
        // Storage and quest are both cleared before the second half; 2 stone left behind would
        // turn the 3 expected at the end into 5.
        SaveArea<ResourceStorageArea>(save)->RemoveResource("Level_NPC", ResourceType::Stone, 2,
                                                            "container_move");
        SaveArea<QuestsArea>(save)->CancelCurrentQuest();
    }
    // The giver is added before the quest becomes current, so the new condition can find it and
    // take the request of 4 stone from its container.
    auto giver = AddGiver();
    SaveArea<QuestsArea>(save)->SetCurrentQuest(stone);
    ASSERT_NE(manager->CurrentQuest(), nullptr);
    auto* condition =
        dynamic_cast<BringResourcesMissionCondition*>(manager->CurrentQuest()->Condition());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->TargetValue(), 4);
    EXPECT_EQ(condition->ResourceType(), ResourceType::Stone);
    // The fallback passed is null, so a non-null answer can come only from the giver.
    EXPECT_EQ(condition->GetCameraFocus(nullptr), &giver->Transform());
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "Level_NPC", ResourceType::Stone, 3, "container_move"));
    EXPECT_EQ(condition->CurrentValue(), 3);
}

TEST_F(QuestTest, AQuestTypeWithoutAQuestTemplateIsLoggedAndCancelled) {
    // This template has a condition but no QuestMission, so nothing can run the quest. The manager
    // cancels it, which clears the saved current quest rather than leaving the player stuck on it.
    RegisterTemplateText("Quests", "Purchase",
                         R"({"objects": [{"id": 1, "name": "Template", "components": [
                             {"id": 2, "type": "Game.PurchaseMissionCondition", "fields": {}}]}]})");
    const auto buy = GameSettings::Get().GetQuestSettings().GetQuests({"q_buy"}).front();
    SaveArea<QuestsArea>(save)->SetCurrentQuest(buy);
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
    EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), "");
    EXPECT_FALSE(SaveArea<QuestsArea>(save)->IsQuestStarted("q_buy"));
}

TEST_F(QuestTest, TheStageRoadGivesEachQuestItsStagesAndRewards) {
    // The three quests make five stages: "q_wood" has 0 and 1, the autocompleted "q_kill" only 2,
    // and "q_stone" 3 and 4. A quest with a reward to collect has a second stage for it.
    const auto quests =
        GameSettings::Get().GetQuestSettings().GetQuests({"q_wood", "q_kill", "q_stone"});

    // `current`, `ownerRuns` and `reward` go to BuildRoad in this order; `index` is the stage
    // expected from them.
    struct Case {
        const char* name;
        std::string current;
        bool ownerRuns;
        bool reward;
        int index;
    };

    // For "q_stone" the two quests before it take 2 + 1 = 3 stages, so it stands at 3 and moves to
    // 4 once its reward waits. Another owner's quest leaves the road at its start, 0, while an
    // unknown current quest of this owner puts it past the end, at 5.
    const Case cases[] = {
        {"third current, its reward waiting", "q_stone", true, true, 4},
        {"third current", "q_stone", true, false, 3},
        {"first current", "q_wood", true, false, 0},
        {"another owner's quest", "q_other", false, false, 0},
        {"current quest not in the sequence", "q_other", true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuestScreen::Road road =
            QuestScreen::BuildRoad(quests, c.current, c.ownerRuns, c.reward);
        EXPECT_EQ(road.StageCount, 5);
        EXPECT_EQ(road.StageIndex, c.index);
        // Stages run from 0 to 4, so an index of 5 points at none of them and the marker is
        // hidden.
        EXPECT_EQ(road.ShowsCurrentMarker(), c.index < 5);
        std::vector<int> rewardStages;
        for (const auto& [stage, reward] : road.Rewards) {
            rewardStages.push_back(stage);
        }
        // ElementsAre also checks the order, so the rewards have to come in ascending stage order.
        EXPECT_THAT(rewardStages, ElementsAre(1, 2, 4));  // each quest's last stage
    }
}

// The cancel popup answers only through its static event; the quest screen under it cancels the
// quest it shows, once the popup reports a paid cancel for that very screen.
TEST_F(QuestTest, ACancelReachesTheQuestScreenThroughThePopupsEvent) {
    const auto wood = GameSettings::Get().GetQuestSettings().GetQuests({"q_wood"}).front();
    SaveArea<QuestsArea>(save)->SetCurrentQuest(wood);
    // Recording each call, not just the last value, shows both what the screen reported and that
    // it reported once.
    std::vector<bool> closes;
    QuestScreen screen(wood, "Level_NPC", [&](bool accepted) { closes.push_back(accepted); });
    EXPECT_TRUE(screen.ShowsContinueButton());
    EXPECT_FALSE(screen.ShowsCancelButton());  // an ordinary sequence

    QuestScreen other(wood, "Level_NPC", nullptr);
    // Both answers are false, meaning no paid cancel, so no screen closes and "q_wood" stays
    // current.
    QuestCancelScreen::OnCloseResult().Raise(&other, false);
    QuestCancelScreen::OnCloseResult().Raise(&screen, false);
    EXPECT_TRUE(closes.empty());
    EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), "q_wood");

    QuestCancelScreen::OnCloseResult().Raise(&screen, true);
    // The popup's answer is true but the screen closes with false, because its own result says
    // whether the quest was taken.
    EXPECT_THAT(closes, ElementsAre(false));
    EXPECT_THAT(services->CallsStartingWith("TrackCancelQuest"),
                ElementsAre("TrackCancelQuest q_wood"));
    EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), "");
    QuestCancelScreen::OnCloseResult().Raise(&screen, true);  // closed: heard no more
    EXPECT_EQ(closes.size(), 1U);
}

TEST_F(QuestTest, AQuestScreenWithoutAValidQuestClosesAtOnce) {
    // The callback runs before the QuestScreen constructor returns, so the vector it writes to has
    // to be declared first.
    std::vector<bool> closes;
    QuestScreen screen(QuestScreen::Descriptor{}, "Level_NPC",
                       [&](bool accepted) { closes.push_back(accepted); });
    EXPECT_THAT(closes, ElementsAre(false));
    EXPECT_TRUE(screen.IsClosed());
}

}  // namespace
}  // namespace Game::Testing
