/*
 * Walks the hero to the villager with a given talk, waits briefly for the talk to complete, and
 * walks the hero back. Completions are counted from the save's event, which tells a talk held now
 * from one held in an earlier run. Both pass, because the result rests on the walks and on the
 * villager's IsTalked, not on the count.
 */
#include "app/scripted_npc_talk.h"

#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "missions/quests/npc_talk_trigger.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "player/player_character.h"
#include "save/game_save_data.h"
#include "world/location.h"
#include "world/player_triggers.h"

namespace Game {

namespace {

// The zone reports the hero within a few physics steps of its arrival.
constexpr int kMeetFrames = 30;
constexpr const char* kLog = "NPC talk: ";
// Compared with the trigger's TalkId and with the id of each completed action, so all three have
// to match exactly.
constexpr const char* kTalkId = "Level_Villager_Talk";

Engine::Ref<NPCTalkTrigger> FindVillager() {
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location) {
        return {};
    }
    // Only triggers below the location's object are searched; one placed elsewhere in the scene is
    // not found.
    for (const Engine::Ref<NPCTalkTrigger>& trigger :
         location->SceneObject()->GetComponentsInChildren<NPCTalkTrigger>()) {
        if (trigger->TalkId() == kTalkId) {
            return trigger;
        }
    }
    return {};
}

}  // namespace

bool PlayScriptedNpcTalk() {
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
    if (!save || !hero || !ScriptedHeroReady(*hero)) {
        Runtime::Console::LogError("The NPC talk found no save or no hero.");
        return false;
    }
    const Engine::Ref<NPCTalkTrigger> villager = FindVillager();
    if (!villager) {
        Runtime::Console::LogError(std::string("The island has no villager with the talk ")
                                   + kTalkId + ".");
        return false;
    }
    // Read before the walk, since the visit itself can change the answer.
    const bool heldBefore = villager->IsTalked();
    Runtime::Console::Log(std::string(kLog) + "the hero walks up to "
                          + villager->SceneObject()->Name() + "; " + kTalkId
                          + (heldBefore ? " was held in an earlier run." : " was not held yet."));
    int completions = 0;
    // Added before the walk, as the talk may complete while the hero is still arriving. Other
    // actions' ids add 0.
    const Runtime::EventSubscription completed = save->MissionActionCompleted.Add(
        [&completions](const std::string& id) { completions += id == kTalkId ? 1 : 0; });

    if (!hero->SceneObject()->GetComponent<PlayerCharacterTarget>()) {
        Runtime::Console::LogError("The island's hero is not seen by the hero zones.");
        return false;
    }
    const Engine::Vector3 start = hero->Transform().Position();
    const bool met = WalkScriptedHero(*hero, villager->Transform().Position());
    // Ends at the first completion, at once if it came during the walk. A talk that does not play
    // again uses up all 30 frames, which is no failure.
    Engine::FrameLoop::RunUntil([&] { return completions > 0; }, kMeetFrames, kFrameSeconds);
    save->MissionActionCompleted.Remove(completed);
    // The hero is sent back even when it did not reach the villager; both walks are judged
    // together afterwards.
    const bool back = WalkScriptedHero(*hero, start);
    if (!met || !back) {
        Runtime::Console::LogError("The hero did not reach the villager and come back.");
        return false;
    }
    if (!villager->IsTalked()) {
        Runtime::Console::LogError(std::string("The talk ") + kTalkId + " was not recorded.");
        return false;
    }
    Runtime::Console::Log(std::string(kLog) + kTalkId
                          + (completions > 0 ? " completed now." : " did not play again.")
                          + " The hero walks back.");
    return true;
}

}  // namespace Game
