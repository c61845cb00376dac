/*
 * Answers the session's questions about the level and carries out its requests there, holding no
 * level state in the methods below. Each method fetches the scene object it needs, such as
 * Location, IslandMissionsSet or GameplayCamera, at the moment of the call and tests it before
 * use, so the session may call in any order and while no level is loaded. A missing object turns a
 * query into an empty, zero or false answer and an action into nothing. Rewards take their drop
 * point from IslandHeroPosition.
 */
#include "bootstrap/island_session_level_services.h"

#include <string_view>

#include "bootstrap/island_service_helpers.h"
#include "game/play/controller_loom_binding.h"
#include "level/objects/resource.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "production/resource_behaviour_type.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "ui/widgets/loom_button.h"
#include "world/joystick.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The island's ship receiver, which the mystery map leads to.
constexpr std::string_view kShipReceiverMask = "Ship";
constexpr float kShipFocusDelay = 0.3f;

}  // namespace

// Nullopt means that the level has no missions catalogue, which differs from a filled result whose
// lists happen to be empty.
std::optional<IslandResourceRequirements>
IslandSessionLevelServices::GetIslandResourceRequirements() {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return std::nullopt;
    }
    IslandResourceRequirements island;
    island.LevelName = set->LevelName();
    island.Mission = set->CalculateMissionResourceRequirements();
    // The two filters split the products by a case-sensitive search in the id. Level_Bridge_1
    // passes this one, an id with Cell in it passes only the next one, and an id with Monument but
    // no Cell passes neither and is left out of both lists. An id holding both words counts as a
    // cell. The filters must stay disjoint, or a product would be counted in both lists.
    island.Products = set->CalculateProductResourceRequirements([](std::string_view id) {
        return id.find("Cell") == std::string_view::npos
               && id.find("Monument") == std::string_view::npos;
    });
    island.CellProducts = set->CalculateProductResourceRequirements(
        [](std::string_view id) { return id.find("Cell") != std::string_view::npos; });
    island.Gems = set->CalculateGemRequirements();
    return island;
}

// Without a level root the answer is a default LoadedLevel.
SessionLevelServices::LoadedLevel IslandSessionLevelServices::GetLoadedLevel() const {
    const auto location = Location::Instance();
    if (!location) {
        return {};
    }
    return {.name = location->LevelName(),
            .isIsland = location->IsIsland(),
            .isArena = location->IsArena(),
            .isBattleZone = location->BattleZone(),
            .isHome = location->IsHome(),
            .isIntroScene = location->IntroScene(),
            .isBossZone = location->BossZone(),
            .isRaidHub = location->IsRaidHub()};
}

bool IslandSessionLevelServices::IsQuestOwnerInPriority(const std::string& owner) const {
    return IsIslandQuestOwnerInPriority(owner);
}

bool IslandSessionLevelServices::HasQuestMissionTrigger(const std::string& owner) const {
    return QuestMissionTrigger::TryGetInstance(owner) != nullptr;
}

int IslandSessionLevelServices::IncompleteMissionsCount() const {
    const auto manager = MissionsManager::Instance();
    return manager ? manager->IncompleteMissionsCount() : 0;
}

bool IslandSessionLevelServices::DropResourceAtHero(ResourceType resourceType, int amount,
                                                    const std::string& placement) {
    const std::optional<Engine::Vector3> hero = IslandHeroPosition();
    // The && keeps `hero` from being dereferenced when it is empty. An empty set of pickups means
    // that nothing was dropped, and the caller hears false.
    return hero
           && !Resource::CreateSet(resourceType, *hero, amount, ResourceBehaviourType::Default,
                                   placement)
                   .empty();
}

bool IslandSessionLevelServices::CreateLevelUpRewards(const std::vector<ResourcePrice>& rewards) {
    const std::optional<Engine::Vector3> hero = IslandHeroPosition();
    // Checked before the loop, so false means that not one reward was created and the caller still
    // has all of them to give.
    if (!hero) {
        return false;
    }
    // The result tells only that there was a hero: an empty list also gives true, and a set that
    // comes out empty does not change it. DontDestroy is what sets these pickups apart from the
    // Default ones of DropResourceAtHero, which vanish after a while.
    for (const ResourcePrice& reward : rewards) {
        (void)Resource::CreateSet(reward.Type(), *hero, reward.Amount(),
                                  ResourceBehaviourType::DontDestroy, "lever_up_reward");
    }
    return true;
}

void IslandSessionLevelServices::FocusCameraFromPlayerTo(Engine::Transform& target) {
    if (const auto camera = GameplayCamera::Instance()) {
        camera->FocusFromPlayerTo(target.SceneObject());
    }
}

void IslandSessionLevelServices::FocusCameraOnShip() {
    const auto camera = GameplayCamera::Instance();
    const auto set = IslandMissionsSet::Instance();
    // The mask is a part of the receiver's id, as Ship is of Level_Ship_1. Without a missions set
    // there is no ship either, so the check below covers both cases.
    IslandReceiver* ship = set ? set->GetResourceReceiverByMask(kShipReceiverMask) : nullptr;
    if (!camera || ship == nullptr) {
        return;
    }
    (void)camera->FocusTarget(
        ship->SceneObject(), kShipFocusDelay,
        GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(), nullptr, nullptr,
        nullptr, false);
}

void IslandSessionLevelServices::SetGameplayCameraRendering(bool enabled) {
    const auto camera = GameplayCamera::Instance();
    // The camera component is tested apart from the GameplayCamera that holds it. Only the
    // component is switched, so the GameplayCamera object itself stays active.
    if (camera && camera->Camera()) {
        camera->Camera()->SetEnabled(enabled);
    }
}

void IslandSessionLevelServices::SetGamepadBindingEnabled(
    const Engine::Ref<Loomwork::UI::LoomButton>& button, bool enabled) {
    // A missing button yields an empty reference of the same type, so the single check below
    // serves for no button and for a button without a binding.
    const auto binding =
        button ? button->SceneObject()
                     ->GetComponent<Loomwork::ControllerInput::ControllerLoomBinding>()
               : Engine::Ref<Loomwork::ControllerInput::ControllerLoomBinding>();
    if (!binding) {
        return;
    }
    if (enabled) {
        binding->Enable();
    } else {
        binding->Disable();
    }
}

void IslandSessionLevelServices::EnableJoystick() {
    if (const auto joystick = Joystick::Instance()) {
        joystick->SetEnabled(true);
    }
}

void IslandSessionLevelServices::RemoveQuestTaskCard() {
    if (const auto& cards = TaskCardsHandler::Instance()) {
        cards->RemoveTaskCardData(TaskCardType::Quest, "");
    }
}

float IslandSessionLevelServices::TryShowTaskCardTutorials(float delay, float step) {
    const auto& cards = TaskCardsHandler::Instance();
    // Without the panel the base class decides the delay that is returned, so the caller can go on
    // with its timing either way.
    return cards ? cards->TryShowTaskCardTutorials(delay, step)
                 : SessionLevelServices::TryShowTaskCardTutorials(delay, step);
}

}  // namespace Game
