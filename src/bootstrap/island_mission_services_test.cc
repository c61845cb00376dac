#include "bootstrap/island_mission_services.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "level/objects/resource.h"
#include "level/objects/world_objects_test_support.h"
#include "level/offers/offer_resource.h"
#include "level/travel/event_island_gate.h"
#include "level/travel/visit_event_island_tutorial_trigger.h"
#include "missions/actions/message_and_offer_mission_actions.h"
#include "missions/quests/quest_cancel_screen.h"
#include "missions/quests/quest_info_screen.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/quests/quest_resource_container.h"
#include "missions/quests/quest_screen_scenes.h"
#include "missions/quests/quest_screen_view.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"

namespace Game {
namespace {

class IslandMissionServicesTest : public ::testing::Test {
protected:
    IslandMissionServicesTest() { Runtime::Clock::UseManualTime(); }

    // A mission's card; each claim of its reward counts.
    std::shared_ptr<TaskCardData> Card(bool autoReward) {
        auto card = std::make_shared<TaskCardData>();
        card->Type = TaskCardType::Mission;
        card->MissionId = "Level_Harvest_Wood";
        card->IsAutoGetReward = autoReward;
        card->GetRewardAction = [this](std::function<void()> done) {
            ++claims;
            done();
        };
        return card;
    }

    // The main thread's pumps over `seconds`.
    static void Wait(double seconds) {
        Runtime::Clock::Advance(static_cast<std::int64_t>(seconds * 1e9));
        Runtime::MainThreadContext::RunPending();
    }

    Runtime::ScopedProcessReset reset;
    IslandMissionServices services;
    int claims = 0;
};

// A performed card claims its reward once, after its delay and outside the change itself; more
// changes of the performed card claim nothing more.
TEST_F(IslandMissionServicesTest, APerformedCardClaimsItsRewardOnceAfterItsDelay) {
    const auto card = Card(true);
    services.AddTaskCardData(card, true);
    card->UpdateValue(5);
    card->SetState(0.4f, TaskCardStateType::Performed);
    EXPECT_EQ(claims, 0);
    Wait(0.3);
    EXPECT_EQ(claims, 0);
    card->UpdateValue(10);
    Wait(0.2);
    EXPECT_EQ(claims, 1);
    Wait(1);
    EXPECT_EQ(claims, 1);
}

// Cards that wait for the player's press and cards removed before their claim claim nothing; a
// card added performed claims at the next pump, once however often it is added.
TEST_F(IslandMissionServicesTest, OnlyAKeptAutomaticCardClaims) {
    const auto pressed = Card(false);
    const auto removed = Card(true);
    services.AddTaskCardData(pressed, true);
    services.AddTaskCardData(removed, true);
    pressed->SetState(0, TaskCardStateType::Performed);
    removed->SetState(0.4f, TaskCardStateType::Performed);
    services.RemoveTaskCardData(TaskCardType::Mission, "Level_Harvest_Wood");
    Wait(1);
    EXPECT_EQ(claims, 0);

    const auto done = Card(true);
    done->SetState(0, TaskCardStateType::Performed);
    services.AddTaskCardData(done, true);
    services.AddTaskCardData(done, true);
    Wait(0);
    EXPECT_EQ(claims, 1);
}

// The missions with the island's services: a mission action's forced offer reaches the world
// offers.
class IslandMissionOffersTest : public Testing::MissionsTest {
protected:
    IslandMissionOffersTest() {
        MissionServices::SetCurrent(std::make_shared<IslandMissionServices>());
    }
};

TEST_F(IslandMissionOffersTest, AForcedOfferTypeHoldsUntilAnOfferOfThatTypeIsMade) {
    auto action = Engine::SceneObject::Create("M")->AddComponent<ForceCreateOfferMissionAction>();
    action->SetType(OfferResourceType::Chest);
    action->Execute();
    EXPECT_EQ(OfferResource::ForceCreateOffer(), OfferResourceType::Chest);
    // An offer of another type leaves it; one of the type (even where the island has no offer
    // factory, so nothing appears) ends it.
    EXPECT_FALSE(OfferResource::Create(OfferResourceType::Gold, {}, "test"));
    EXPECT_EQ(OfferResource::ForceCreateOffer(), OfferResourceType::Chest);
    EXPECT_FALSE(OfferResource::Create(OfferResourceType::Chest, {}, "test"));
    EXPECT_EQ(OfferResource::ForceCreateOffer(), OfferResourceType::None);
}

// The event screen's hint asks the composition for the level's gate of its event: the first
// of that event's gates, also an inactive one; none for another event.
TEST_F(IslandMissionOffersTest, TheEventHintFindsTheFirstGateOfItsEvent) {
    const auto gate = [](const char* name, const char* eventId) {
        const auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<EventIslandGate>()->SetEventId(eventId);
        return object;
    };
    gate("CupGate", "summer_cup");
    gate("FairGate", "spring_fair");
    gate("SecondFairGate", "spring_fair");
    MissionServices& services = MissionServices::Current();
    Engine::Transform* found = services.EventIslandGateOf("spring_fair");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->SceneObject()->Name(), "FairGate");
    EXPECT_EQ(services.EventIslandGateOf("may_quarry"), nullptr);
}

// A mission's camera focus asks for the queued visit-island tutorial's point: none until a
// trigger queues it, then the trigger's target with its offset, none again once it ends.
TEST_F(IslandMissionOffersTest, TheVisitIslandTutorialsPointIsKnownWhileItIsQueued) {
    MissionServices& services = MissionServices::Current();
    EXPECT_EQ(services.VisitEventIslandTutorialTarget(), std::nullopt);
    const auto target = Engine::SceneObject::Create("WayToTheEventIsland");
    target->Transform().SetPosition({5, 0, 5});
    const auto object = Engine::SceneObject::Create("VisitTrigger");
    object->SetActive(false);
    object->AddComponent<VisitEventIslandTutorialTrigger>()->SetTarget(target, {0, 3, 0});
    object->SetActive(true);
    StepFrames(4, 0.05f);
    EXPECT_EQ(services.VisitEventIslandTutorialTarget(), (Engine::Vector3{5, 3, 5}));
    VisitEventIslandTutorialTrigger::ResetStatics();
    EXPECT_EQ(services.VisitEventIslandTutorialTarget(), std::nullopt);
}

// The quest giver "Level_NPC" with the island's services and the quest screens' scenes: its
// sequence asks for 3 wood, then (by itself) brings 4 stone.
class IslandQuestServicesTest : public Testing::MissionsTest {
protected:
    IslandQuestServicesTest() {
        Engine::Tweens::Install();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication(QuestScreenView::SceneName,
                                                    &BuildQuestScreenScene);
        Engine::SceneManager::AddSceneToApplication(QuestInfoScreen::SceneName,
                                                    &BuildQuestInfoScreenScene);
        Engine::SceneManager::AddSceneToApplication(QuestCancelScreen::SceneName,
                                                    &BuildQuestCancelScreenScene);
        Testing::InstallSettings(R"({"_questSettings": {"_questsEnabled": true,
            "_questStartAfterMission": "M0",
            "_quests": [
              {"_id": "q_wood", "_type": "CollectResources", "_resourceType": "Wood",
               "_resourceCount": 3, "_questTask": "npc_wood"},
              {"_id": "q_stone", "_type": "BringResources", "_resourceType": "Stone",
               "_resourceCount": 4, "_autostart": true, "_questTask": "npc_stone"}],
            "_questSequences": [{"_id": "g_npc", "_ownerType": "Adult",
               "_quests": ["q_wood", "q_stone"]}],
            "_questNpcs": ["Level_NPC"],
            "_npcs": [{"_id": "Level_NPC", "_npcType": "Settler_01", "_questOwnerType": "Adult"}]
        }})");
        SaveArea<MissionsArea>(save)->SetMissionCompleted("M0");
        static_cast<void>(SaveArea<QuestsArea>(save)->TryAssignQuestSequence("Level_NPC"));
        MissionServices::SetCurrent(island);
        auto object = Engine::SceneObject::Create("Npc");
        object->SetActive(false);
        giver = object->AddComponent<QuestMissionTrigger>();
        giver->SetOwner("Level_NPC");
        object->SetActive(true);
    }

    static Engine::Ref<QuestScreenView> QuestScreenShown() {
        return Loomwork::UI::UIScreenLayout::FindScreen<QuestScreenView>();
    }

    static bool Shown(const Engine::Ref<Engine::UI::Button>& button) {
        return button->SceneObject()->ActiveSelf();
    }

    const std::shared_ptr<IslandMissionServices> island = std::make_shared<IslandMissionServices>();
    Engine::Ref<QuestMissionTrigger> giver;
};

// A tap on the giver opens the quest screen on its quest; "get" takes the quest (the start dialog
// read, the quest current), "no" and the touch blocker leave it untaken. On the running quest the
// screen offers "continue" alone, which leaves the quest running.
TEST_F(IslandQuestServicesTest, TheQuestScreenTakesTheQuestOnlyFromItsGetButton) {
    struct Case {
        const char* name;
        Engine::Ref<Engine::UI::Button> QuestScreenView::Views::*button;
        const char* current;
    };

    const Case cases[] = {
        {"no", &QuestScreenView::Views::noButton, ""},
        {"touch blocker", &QuestScreenView::Views::touchBlocker, ""},
        {"get", &QuestScreenView::Views::getButton, "q_wood"},
        {"continue on the running quest", &QuestScreenView::Views::continueButton, "q_wood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giver->ShowScreen();
        StepFrames(2, 0.1f);
        const auto screen = QuestScreenShown();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(island->IsQuestScreenOpen());
        const QuestScreenView::Views& views = screen->GetViews();
        const bool running = SaveArea<QuestsArea>(save)->HasActiveQuest("Level_NPC");
        EXPECT_EQ(Shown(views.continueButton), running);
        EXPECT_EQ(Shown(views.getButton), !running);
        EXPECT_EQ(Shown(views.noButton), !running);
        EXPECT_EQ(views.caption->Key(), "g_npc_quest_sequence_name_key");
        giver->ShowScreen();  // a second tap while it shows opens none
        (views.*c.button)->OnClick.Raise();
        StepFrames(2, 0.1f);
        EXPECT_FALSE(island->IsQuestScreenOpen());
        EXPECT_FALSE(QuestScreenShown());
        EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), c.current);
    }
}

// On the running quest of a generated sequence the quest screen offers "cancel", which opens the
// popup over it. The popup takes no tap while it pops in; its close button and a skipped ad keep
// the quest and the quest screen; a watched ad cancels the quest once the popup has gone, which
// closes the quest screen too.
TEST_F(IslandQuestServicesTest, TheCancelPopupCancelsTheRunningQuestOnlyWhenPaid) {
    giver->ShowScreen();
    StepFrames(2, 0.1f);
    ASSERT_TRUE(QuestScreenShown());
    QuestScreenShown()->GetViews().getButton->OnClick.Raise();
    StepFrames(2, 0.1f);
    ASSERT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), "q_wood");

    giver->ShowScreen();
    StepFrames(2, 0.1f);
    const auto screen = QuestScreenShown();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Shown(screen->GetViews().cancelButton));
    const auto popup = [] {
        return Loomwork::UI::UIScreenLayout::FindScreen<QuestCancelScreen>();
    };

    struct Case {
        const char* name;
        bool closeButton;
        bool watched;
    };

    const Case cases[] = {
        {"close button", true, false},
        {"skipped ad", false, false},
        {"watched ad", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->GetViews().cancelButton->OnClick.Raise();
        StepFrames(1, 0.05f);
        ASSERT_TRUE(popup());
        const QuestCancelScreen::Views& views = popup()->GetViews();
        views.closeButton->OnClick.Raise();  // while it pops in
        StepFrames(4, 0.1f);
        ASSERT_TRUE(popup());
        EXPECT_EQ(popup()->Owner(), screen->Shown());
        EXPECT_TRUE(views.canvasGroup->Interactable());
        if (c.closeButton) {
            views.closeButton->OnClick.Raise();
        } else {
            Testing::EndAd(*views.cancelQuestButton, c.watched);
        }
        StepFrames(1, 0.1f);
        EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), "q_wood");  // not before it has gone
        StepFrames(5, 0.1f);
        EXPECT_FALSE(popup());
        EXPECT_EQ(SaveArea<QuestsArea>(save)->CurrentQuest(), c.watched ? "" : "q_wood");
        EXPECT_EQ(island->IsQuestScreenOpen(), !c.watched);
    }
}

// The info popup's search button shows only with a quest and asks to point at it; closing asks
// for nothing. The panel fades in over 0.2 s of real time, deaf until it stands, and the answer
// comes 0.3 s after the tap, once the panel has faded out.
TEST_F(IslandQuestServicesTest, TheQuestInfoPopupAsksForFocusOnlyFromItsSearch) {
    GameSettings::QuestMissionDescriptor quest;
    ASSERT_TRUE(SaveArea<QuestsArea>(save)->GetQuest("Level_NPC", quest));

    struct Case {
        const char* name;
        bool withQuest;
        Engine::Ref<Engine::UI::Button> QuestInfoScreen::Views::*button;
        bool focus;
    };

    const Case cases[] = {
        {"search", true, &QuestInfoScreen::Views::searchButton, true},
        {"close", true, &QuestInfoScreen::Views::closeButton, false},
        {"touch blocker without a quest", false, &QuestInfoScreen::Views::touchBlocker, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> answers;
        island->ShowQuestInfoScreen("quest_info_screen_caption_2",
                                    "quest_info_screen_description_2",
                                    c.withQuest ? std::optional(quest) : std::nullopt,
                                    [&](bool focusOnQuest) { answers.push_back(focusOnQuest); });
        StepFrames(1, 0.1f);
        const auto popup = Loomwork::UI::UIScreenLayout::FindScreen<QuestInfoScreen>();
        ASSERT_TRUE(popup);
        const QuestInfoScreen::Views& views = popup->GetViews();
        EXPECT_EQ(views.title->Key(), "quest_info_screen_caption_2");
        EXPECT_EQ(Shown(views.searchButton), c.withQuest);
        EXPECT_FALSE(views.canvasGroup->Interactable());
        (views.*c.button)->OnClick.Raise();  // while it fades in
        StepFrames(2, 0.1f);
        EXPECT_TRUE(answers.empty());
        EXPECT_FLOAT_EQ(views.canvasGroup->Alpha(), 1);
        EXPECT_TRUE(views.canvasGroup->Interactable());
        (views.*c.button)->OnClick.Raise();
        (views.*c.button)->OnClick.Raise();  // a second tap while it fades out
        StepFrames(2, 0.1f);
        EXPECT_TRUE(answers.empty());
        EXPECT_LT(views.canvasGroup->Alpha(), 0.01f);
        StepFrames(2, 0.1f);
        EXPECT_EQ(answers, std::vector<bool>{c.focus});
    }
}

// A bring quest's container under the giver is a receiver zone: the hero walking in hands over
// the stone it asks for, no more, into the giver's storage.
TEST_F(IslandQuestServicesTest, TheHeroHandsABringQuestsResourcesToItsContainer) {
    GameSettings::QuestMissionDescriptor stone;
    for (const auto& quest : GameSettings::Get().GetQuestSettings().Quests()) {
        if (quest.Id() == "q_stone") {
            stone = quest;
        }
    }
    ASSERT_TRUE(stone.IsValid());
    auto container = QuestResourceContainer::Create(*giver, stone);

    auto hero = Engine::SceneObject::Create("Hero");
    hero->SetActive(false);
    hero->Transform().SetPosition({0, 0, 0});
    hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    auto id = hero->AddComponent<EntityId>();
    id->SetId(std::string(PlayerStorage::kPlayerStorageId));
    auto storage = hero->AddComponent<ResourceStorage>();
    storage->SetEntityId(id);
    auto collector = hero->AddComponent<ResourceCollector>();
    collector->SetId("Player");
    collector->SetResourceStorage(storage);
    hero->SetActive(true);
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Stone,
                                                                                6, "test", true));

    StepFrames(40, 0.1f);
    EXPECT_EQ(container->Delivered(), 4);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(
                  std::string(PlayerStorage::kPlayerStorageId), ResourceType::Stone),
              2);
}

// A quest's reward is credited in the save first: the pickups the island drops at the giver only
// show it, so walking over them credits nothing twice.
class IslandQuestRewardTest : public Testing::WorldObjectsTest {};

TEST_F(IslandQuestRewardTest, ACreditedRewardDropsPickupsThatAddNothing) {
    Testing::InstallSettings(R"({"_questSettings": {"_quests": [{"_id": "q", "_reward":
        {"_resources": [{"_type": "Money", "_count": 12}, {"_type": "Wood", "_count": 3}]}}]}})");
    AddTemplate(ResourceType::Money, Testing::TestMotion::None);
    AddTemplate(ResourceType::Wood, Testing::TestMotion::None);
    StartLevelWithHero({0, 0, 0});
    const GameSettings::QuestReward& reward =
        GameSettings::Get().GetQuestSettings().Quests().front().Reward();

    IslandMissionServices island;
    island.ShowCreditedQuestReward({4, 0, 4}, reward);
    StepFrames(30, 0.1f);
    std::map<ResourceType, int> dropped;
    for (const auto& pickup : Engine::FindObjectsByType<Resource>()) {
        if (pickup->SceneObject()->ActiveInHierarchy()) {
            EXPECT_TRUE(pickup->AlreadyCredited());
            dropped[pickup->Type()] += pickup->Amount();
        }
    }
    EXPECT_EQ(dropped,
              (std::map<ResourceType, int>{{ResourceType::Money, 12}, {ResourceType::Wood, 3}}));
}

}  // namespace
}  // namespace Game
