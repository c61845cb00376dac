/*
 * Plays one quest of the settler from its offer to its reward, with RunnerQuestServices answering
 * at once where a player would use screens. These services are swapped in before the quest objects
 * exist, and both exits after the swap put the former ones back. The manager and the settler's
 * trigger live under one temporary root object. The trigger's ShowScreen() serves twice: first to
 * take a quest, later to collect the reward waiting there. The save is what decides whether the
 * quest counts as completed.
 */
#include "app/scripted_quests.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/runner_frame.h"
#include "missions/quests/quest_mission.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/quests/quest_missions_manager.h"
#include "missions/quests/quest_resource_container.h"
#include "missions/story/mission_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "settings/quest_settings.h"

namespace Game {

namespace {

// The next quest starts 2 s after a reward; a few seconds more are enough.
constexpr int kMaxFrames = 60 * 4;
constexpr const char* kPlacement = "scripted_session";
// Names the quest giver everywhere in the run: as the trigger's owner, in the priority check and
// as the key to its quests in the save.
constexpr const char* kSettler = "Level_Settler_01";

// The run's answers for quests: the settler is in the island's priority, the quest screen is
// accepted and each dialog read at once (its lines printed), and the quest's task card is kept
// so the hero can claim it.
class RunnerQuestServices final : public MissionServices {
public:
    bool IsQuestOwnerInPriority(const std::string& owner) override { return owner == kSettler; }

    // No screen is opened: `closed(true)` runs before this returns, so whatever the acceptance
    // sets off happens inside the caller's own call.
    void ShowQuestScreen(const GameSettings::QuestMissionDescriptor& quest,
                         const std::string& owner, std::function<void(bool)> closed) override {
        Runtime::Console::Log("Scripted quests: " + owner + " offers " + quest.Id()
                              + "; the hero accepts.");
        // Comes after the log line, so the offer is printed ahead of anything the acceptance
        // prints.
        closed(true);
    }

    void ShowDialog(std::vector<StartReverieMessage> lines, std::function<void()> closed) override {
        for (const StartReverieMessage& line : lines) {
            Runtime::Console::Log("Scripted quests: the settler says " + line.Text() + ".");
        }
        // Called once all lines are out, also when `lines` is empty; a caller waiting for the
        // dialog to close would otherwise never go on.
        closed();
    }

    // A later card replaces the one before. Holding it by shared pointer keeps it alive until the
    // run claims it.
    void AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool) override { card = data; }

    // Prints one line for each resource set and credits nothing itself.
    void ShowCreditedQuestReward(const Engine::Vector3&,
                                 const GameSettings::QuestReward& reward) override {
        for (const ResourceSet& set : reward.Resources()) {
            Runtime::Console::Log("Scripted quests: reward credited, " + std::to_string(set.Count())
                                  + " " + Runtime::EnumName(set.Type()) + ".");
        }
    }

    // Null until a task card is added, so it is checked before the claim.
    std::shared_ptr<TaskCardData> card;
};

// The player's resources lie in the save under the player storage's id and are read like those of
// any other storage.
int Held(GameSaveData& save, ResourceType type) {
    return save.GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
}

// What the quest asks for, gathered by the hero and, for a bring quest, handed to the settler.
void DoTheTask(GameSaveData& save, const QuestMission& quest, QuestMissionTrigger& settler) {
    const auto& record = quest.QuestDescriptor();
    const ResourceType type = record.ResourceType();
    const int count = record.ResourceCount();
    // Adds the full count whatever the quest's progress: at 3 of 10, the hero still gathers 10.
    static_cast<void>(save.AddResourceForPlayer(type, count, kPlacement, true));
    Runtime::Console::Log("Scripted quests: the hero gathers " + std::to_string(count) + " "
                          + Runtime::EnumName(type) + ".");
    // Only a quest with a container at the settler needs the second half; for the others,
    // gathering is the whole task.
    if (QuestResourceContainer* container = settler.Container()) {
        // The removal and the addition below make up one move. Gathering 10 and handing over 10
        // leaves the player with what they had before, and the container with 10 more.
        save.RemoveResourceFromPlayer(type, count, "container_move");
        static_cast<void>(save.AddResource(container->StorageId(), type, count, "container_move"));
        Runtime::Console::Log("Scripted quests: the hero brings them to the settler ("
                              + std::to_string(container->Delivered()) + " of "
                              + std::to_string(container->Required().Count()) + ").");
    }
}

}  // namespace

bool PlayScriptedQuests() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    const auto save = GameSaveData::Instance();
    // Nothing has been swapped or created yet, so this exit has nothing to undo.
    if (!level.IsLoaded() || !save) {
        return false;
    }
    const auto services = std::make_shared<RunnerQuestServices>();
    // The island's own services are lent out for the quest and put back after it.
    const std::shared_ptr<MissionServices> island = MissionServices::SetCurrent(services);
    const std::string& opening = GameSettings::Get().GetQuestSettings().QuestStartAfterMission();
    if (!save->IsMissionCompleted(opening)) {
        // The run plays no story session: it records the story's mission that opens the quests.
        save->SetMissionCompleted(opening);
        Runtime::Console::Log("Scripted quests: the story's " + opening + " opens the quests.");
    }
    // The result is dropped: whether there is a quest to take is decided further down, from the
    // trigger's icon and the save.
    static_cast<void>(save->TryAssignQuestSequence(kSettler));

    auto root = Engine::SceneObject::Create("ScriptedQuests", level);
    // `manager` and `settler` are plain references to components on objects under `root`, so
    // neither may be used once `root` is destroyed.
    QuestMissionsManager& manager = *root->AddComponent<QuestMissionsManager>();
    manager.Initialize();
    auto npc = Engine::SceneObject::Create("Settler", root->Transform());
    // Off while the owner is set, so the trigger comes up already knowing whose quests it gives.
    npc->SetActive(false);
    QuestMissionTrigger& settler = *npc->AddComponent<QuestMissionTrigger>();
    settler.SetOwner(kSettler);
    npc->SetActive(true);
    // A quest left active by an earlier run skips the offer below, so it has to be loaded here for
    // CurrentQuest() to return it.
    manager.LoadMissionForCurrentLevel(false);

    bool played = false;
    if (!save->HasActiveQuest(kSettler)) {
        // Filled by GetQuest() but not read: only the answer whether a quest exists matters here.
        GameSettings::QuestMissionDescriptor next;
        if (settler.IconState() != QuestMissionIconState::AvailableQuest
            || !save->GetQuest(kSettler, next)) {
            Runtime::Console::Log("Scripted quests: the settler has no quest to offer now.");
            MissionServices::SetCurrent(island);
            Engine::Object::Destroy(root.Get());
            return true;
        }
        // The quest screen and the dialog answer at once, so no frames are run before
        // CurrentQuest() is asked for the accepted quest.
        settler.ShowScreen();
    }
    if (QuestMission* quest = manager.CurrentQuest()) {
        // A copy, since the claim may end the quest: `quest` is not touched after it, while the id
        // is still needed for the log and the final check.
        const std::string id = quest->Id();
        Runtime::Console::Log("Scripted quests: " + id + " runs ("
                              + std::to_string(quest->Condition()->CurrentValue()) + " of "
                              + std::to_string(quest->Condition()->TargetValue()) + ").");
        DoTheTask(*save, *quest, settler);
        // The card is claimed only when the condition has been met. The save is then asked
        // separately whether a reward waits at the settler.
        if (services->card && quest->Condition()->WasPerformed()) {
            services->card->GetRewardAction(nullptr);
        }
        if (save->HasQuestReward()) {
            Runtime::Console::Log("Scripted quests: " + id
                                  + " waits at the settler with its reward.");
            // Read before the reward is collected, so the line below can show both amounts, such
            // as 100 to 150.
            const int money = Held(*save, ResourceType::Money);
            settler.ShowScreen();
            Runtime::Console::Log("Scripted quests: " + id
                                  + " completed; the player's Money goes from "
                                  + std::to_string(money) + " to "
                                  + std::to_string(Held(*save, ResourceType::Money)) + ".");
            // Gives the next quest time to start. If none follows, the wait runs through its 240
            // frames; that is no failure, because `played` looks only at the quest just finished.
            Engine::FrameLoop::RunUntil([&] { return !save->CurrentQuest().empty(); }, kMaxFrames,
                                        kFrameSeconds);
            played = save->IsQuestCompleted(id);
        }
        if (!save->CurrentQuest().empty()) {
            Runtime::Console::Log("Scripted quests: the settler's next quest "
                                  + save->CurrentQuest() + " has started.");
        }
    }
    if (!played) {
        Runtime::Console::LogError("The settler's quest did not complete.");
    }
    // The manager shuts down while the run's services are still current; the former ones return
    // after that, and the objects go last.
    manager.Deinit();
    MissionServices::SetCurrent(island);
    Engine::Object::Destroy(root.Get());
    return played;
}

}  // namespace Game
