/*
 * Answers the session's questions about the loaded level and carries out its requests through
 * whatever instances exist at that moment: the level root, the missions catalogue and manager, the
 * gameplay camera, the joystick. The class holds no state, so a missing instance shows up as an
 * empty, zero or false answer, or as a request that does nothing. Both reward methods start from
 * one lookup of the hero's position. Both pass screens first trade the caller's season reference
 * for the save's shared pointer, and without that pointer they report the close straight away
 * instead of opening.
 */
#include "bootstrap/island_session_services.h"

#include <memory>
#include <string_view>
#include <utility>

#include "bootstrap/island_service_helpers.h"
#include "level/objects/resource.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/passes/season_pass_screen.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "production/resource_behaviour_type.h"
#include "save/current_save.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/joystick.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The save's own pointer to `season`, which the screen keeps while it is open; none when the
// save does not hold it.
template <class Season>
std::shared_ptr<Season>
HeldSeason(const Runtime::OrderedMap<std::string, std::shared_ptr<Season>>& seasons,
           const Season& season) {
    for (const auto& [passId, held] : seasons) {
        // Seasons are matched by address, not by pass id or contents: a separate season object
        // with the same progress is not found.
        if (held.get() == &season) {
            // The returned copy shares ownership, so the season stays alive for the screen even if
            // the save drops its entry meanwhile.
            return held;
        }
    }
    return nullptr;
}

// The island's ship receiver, which the mystery map leads to.
constexpr std::string_view kShipReceiverMask = "Ship";
constexpr float kShipFocusDelay = 0.3f;

// Where the hero stands; none without a level root or a hero.
std::optional<Engine::Vector3> HeroPosition() {
    const auto location = Location::Instance();
    if (!location || !location->PlayerCharacter()) {
        return std::nullopt;
    }
    // The position is a copy taken now; it does not follow the hero afterwards.
    return location->PlayerCharacter()->Transform().Position();
}

}  // namespace

std::optional<IslandResourceRequirements> IslandSessionServices::GetIslandResourceRequirements() {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return std::nullopt;
    }
    IslandResourceRequirements island;
    island.LevelName = set->LevelName();
    island.Mission = set->CalculateMissionResourceRequirements();
    // Products are split by case-sensitive substrings of their id. This group takes ids with
    // neither "Cell" nor "Monument", so an id such as "MonumentBase" lands in neither group.
    island.Products = set->CalculateProductResourceRequirements([](std::string_view id) {
        return id.find("Cell") == std::string_view::npos
               && id.find("Monument") == std::string_view::npos;
    });
    // Tests "Cell" alone: an id holding both words, say "MonumentCell", is counted here and not
    // above, so no id is counted twice.
    island.CellProducts = set->CalculateProductResourceRequirements(
        [](std::string_view id) { return id.find("Cell") != std::string_view::npos; });
    island.Gems = set->CalculateGemRequirements();
    return island;
}

GameSessionServices::LoadedLevel IslandSessionServices::GetLoadedLevel() const {
    const auto location = Location::Instance();
    if (!location) {
        return {};
    }
    // Designated initialisers must follow the order in which LoadedLevel declares its fields, so a
    // new flag has to be inserted at its declared place.
    return {.name = location->LevelName(),
            .isIsland = location->IsIsland(),
            .isArena = location->IsArena(),
            .isBattleZone = location->BattleZone(),
            .isHome = location->IsHome(),
            .isIntroScene = location->IntroScene(),
            .isBossZone = location->BossZone(),
            .isRaidHub = location->IsRaidHub()};
}

bool IslandSessionServices::IsQuestOwnerInPriority(const std::string& owner) const {
    return IsIslandQuestOwnerInPriority(owner);
}

bool IslandSessionServices::HasQuestMissionTrigger(const std::string& owner) const {
    // Only the existence of a trigger for this owner counts; its state is not asked.
    return QuestMissionTrigger::TryGetInstance(owner) != nullptr;
}

int IslandSessionServices::IncompleteMissionsCount() const {
    const auto manager = MissionsManager::Instance();
    // Zero stands both for no manager and for no open missions; callers cannot tell the two apart.
    return manager ? manager->IncompleteMissionsCount() : 0;
}

bool IslandSessionServices::DropResourceAtHero(ResourceType resourceType, int amount,
                                               const std::string& placement) {
    const std::optional<Engine::Vector3> hero = HeroPosition();
    // The order matters: the hero test short-circuits before the position is dereferenced. True
    // means that at least one pickup was created, not that the full amount was dropped.
    return hero
           && !Resource::CreateSet(resourceType, *hero, amount, ResourceBehaviourType::Default,
                                   placement)
                   .empty();
}

bool IslandSessionServices::CreateLevelUpRewards(const std::vector<ResourcePrice>& rewards) {
    const std::optional<Engine::Vector3> hero = HeroPosition();
    if (!hero) {
        return false;
    }
    // The results of the drops are ignored, so the method returns true for an empty list or for a
    // reward that produced no pickup. All rewards use the one position read above, even if the
    // hero moves.
    for (const ResourcePrice& reward : rewards) {
        (void)Resource::CreateSet(reward.Type(), *hero, reward.Amount(),
                                  ResourceBehaviourType::DontDestroy, "lever_up_reward");
    }
    return true;
}

void IslandSessionServices::FocusCameraFromPlayerTo(Engine::Transform& target) {
    if (const auto camera = GameplayCamera::Instance()) {
        camera->FocusFromPlayerTo(target.SceneObject());
    }
}

void IslandSessionServices::FocusCameraOnShip() {
    const auto camera = GameplayCamera::Instance();
    const auto set = IslandMissionsSet::Instance();
    // The receiver is a borrowed pointer, null when there is no catalogue or no receiver matches
    // the mask; it is used only within this call.
    IslandReceiver* ship = set ? set->GetResourceReceiverByMask(kShipReceiverMask) : nullptr;
    if (!camera || ship == nullptr) {
        return;
    }
    (void)camera->FocusTarget(
        ship->SceneObject(), kShipFocusDelay,
        GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(), nullptr, nullptr,
        nullptr, false);
}

void IslandSessionServices::SetGameplayCameraRendering(bool enabled) {
    const auto camera = GameplayCamera::Instance();
    // The gameplay camera can exist without an engine camera behind it, so both are checked before
    // switching.
    if (camera && camera->Camera()) {
        // No count of requests is kept: the latest value wins, so one call with true ends the
        // effect of several earlier calls with false.
        camera->Camera()->SetEnabled(enabled);
    }
}

void IslandSessionServices::EnableJoystick() {
    if (const auto joystick = Joystick::Instance()) {
        joystick->SetEnabled(true);
    }
}

void IslandSessionServices::ShowInterstitial(const std::string& placement, Closed done) {
    ShowIslandInterstitial(placement, std::move(done));
}

bool IslandSessionServices::IsSeasonPassScreenOpen() const {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<PassScreen>());
}

void IslandSessionServices::ShowSeasonPassScreen(const GameSettings::BattlePassSet& set,
                                                 BattlePassSeason& season, Closed closed) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    // No save area and a season foreign to the save both end up as a null pointer, so one check
    // below covers them.
    auto held = save ? HeldSeason(save->BattlePassSeasons(), season) : nullptr;
    if (!held) {
        // Runs before this method returns, so the caller must be ready for its callback while
        // still inside the call. `closed` is invoked without a check and has to be callable.
        closed();
        return;
    }
    // The screen receives the address of `set`, not a copy, so the settings must outlive it.
    // `closed` is moved only here, after the early exit that still needs it, and the screen's
    // result value is dropped.
    PassScreen::Show(
        "", PassScreen::Parameters{std::move(held), &set},
        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) { closed(); });
}

bool IslandSessionServices::IsFarmPassScreenOpen() const {
    return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<FarmPassScreen>());
}

void IslandSessionServices::ShowFarmPassScreen(const FarmPassSet& set, FarmPassSeason& season,
                                               const std::optional<std::string>& focusRewardId,
                                               Closed closed) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    auto held = save ? HeldSeason(save->FarmPassSeasons(), season) : nullptr;
    // Same early exit as for the season pass: the callback fires inside the call and no screen is
    // requested.
    if (!held) {
        closed();
        return;
    }
    // The missions manager is looked up once, at opening; installing another one later does not
    // change these parameters. `set` is again passed by address and must outlive the screen.
    FarmPassScreen::Show(
        "",
        FarmPassScreen::Parameters{std::move(held), &set, focusRewardId.value_or(""),
                                   PassMissionsManager::Instance()},
        [closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) { closed(); });
}

}  // namespace Game
