/*
 * Carries the island services' feedback calls to the feedback library. Calls that need the
 * library's asset go through WithLibrary, either directly for a method with arguments or through
 * PlayRecord for a fixed record, and do nothing when the library is absent. Haptics and plain
 * clips use the library's static functions and so skip that check. Nothing is queued or kept here,
 * so a call made while the library is absent is lost, not played later.
 */
#include "bootstrap/island_feedbacks.h"

#include <string>

#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_animal_services.h"
#include "bootstrap/island_building_screens.h"
#include "bootstrap/island_buildings_services.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_player_services.h"
#include "bootstrap/island_production_services.h"
#include "bootstrap/island_session_level_services.h"
#include "bootstrap/island_travel_services.h"
#include "bootstrap/island_world_object_services.h"
#include "hud/effects/feedbacks_library.h"

namespace Game {

namespace {

using Feedback = FeedbacksLibrary::Feedback;
using Record = const Feedback& (FeedbacksLibrary::*)() const;

// Runs `play` on the library; nothing while its asset is missing.
template <class Play>
void WithLibrary(Play play) {
    // `play` runs before this returns, which is what lets callers capture their reference
    // parameters by reference. A library method that needs such an argument can therefore be
    // wrapped without copying it.
    if (const Engine::Ref<FeedbacksLibrary>& library = FeedbacksLibrary::Instance()) {
        play(*library);
    }
}

// A record through the sound manager, with its pulse.
void PlayRecord(Record record) {
    // The record is passed as a member pointer and read only once the library is known to exist,
    // so callers can name a record without holding a library.
    WithLibrary(
        [record](FeedbacksLibrary& library) { library.Play((library.*record)(), nullptr, true); });
}

}  // namespace

// Shares its record with the world offers' chests below, so a change to ChestOpened is heard in
// both places.
void IslandDropServices::PlayChestOpenedFeedback() {
    PlayRecord(&FeedbacksLibrary::ChestOpened);
}

void IslandMineMiniGameFeedbacks::PlayDrillUse() {
    WithLibrary([](FeedbacksLibrary& library) { library.PlayMineDrillUse(); });
}

void IslandMineMiniGameFeedbacks::StopDrillUse() {
    WithLibrary([](FeedbacksLibrary& library) { library.StopMineDrillUse(); });
}

void IslandMineMiniGameFeedbacks::PlayExplosion() {
    WithLibrary([](FeedbacksLibrary& library) { library.PlayMineExplosion(); });
}

void IslandMineMiniGameFeedbacks::PlayFieldMotion(float seconds) {
    WithLibrary([seconds](FeedbacksLibrary& library) { library.PlayFieldMotion(seconds); });
}

void IslandMineMiniGameFeedbacks::PlayEntranceOpen() {
    PlayRecord(&FeedbacksLibrary::EntranceOpen);
}

void IslandLotteryFeedbacks::PlaySoftImpact() {
    // A static call, so this pulse does not depend on the library's asset, unlike the two lottery
    // records that follow.
    FeedbacksLibrary::DoHaptic(Loomwork::HapticFeedbackType::SoftLightImpact);
}

void IslandLotteryFeedbacks::PlayFieldCellUnlocked() {
    PlayRecord(&FeedbacksLibrary::FieldCellUnlocked);
}

void IslandLotteryFeedbacks::PlayLineUnlocked() {
    PlayRecord(&FeedbacksLibrary::LotteryLineUnlocked);
}

void IslandOfferPickupServices::PlayChestSpawn() {
    PlayRecord(&FeedbacksLibrary::ChestSpawn);
}

void IslandOfferPickupServices::PlayChestOpened() {
    PlayRecord(&FeedbacksLibrary::ChestOpened);
}

void IslandBuildingScreens::PlayHaptic(Loomwork::HapticFeedbackType type) {
    FeedbacksLibrary::DoHaptic(type);
}

void IslandBuildingsServices::PlayMoneySpendFeedback() {
    // The same library call as PlayResourceSpendFeedback makes, with the type fixed to money.
    WithLibrary([](FeedbacksLibrary& library) { library.PlayResourceSpend(ResourceType::Money); });
}

void IslandBuildingsServices::PlayUpgradeCompletedFeedback() {
    PlayRecord(&FeedbacksLibrary::UpgradeCompleted);
}

void IslandBuildingsServices::PlayResourceSpendFeedback(ResourceType type) {
    WithLibrary([type](FeedbacksLibrary& library) { library.PlayResourceSpend(type); });
}

void IslandBuildingsServices::PlayButtonClickFeedback() {
    WithLibrary([](FeedbacksLibrary& library) { library.SimulateButtonClick(); });
}

// Has no default case, so a value outside these three plays nothing. A new kind needs its own case
// here before it is heard.
void IslandBuildingsServices::PlayItemFeedback(ItemFeedback kind) {
    switch (kind) {
    case ItemFeedback::Equip:
        PlayRecord(&FeedbacksLibrary::EquipItem);
        return;
    case ItemFeedback::Upgrade:
        PlayRecord(&FeedbacksLibrary::ItemUpgrade);
        return;
    case ItemFeedback::Downgrade:
        PlayRecord(&FeedbacksLibrary::ItemDowngrade);
        return;
    }
}

void IslandProductionServices::PlayBuildBuildingFeedback() {
    PlayRecord(&FeedbacksLibrary::BuildBuilding);
}

void IslandProductionServices::PlayResourceFeedback(ResourceType type) {
    // Every resource that reaches a receiver plays the generic record.
    (void)type;
    PlayRecord(&FeedbacksLibrary::BaseResourceFeedback);
}

void IslandProductionServices::PlayPutAnimalFeedback() {
    PlayRecord(&FeedbacksLibrary::PutAnimal);
}

void IslandProductionServices::PlayResourceFarmFeedback(ResourceType type,
                                                        ResourceCollector& collector) {
    // The collector is captured by reference and handed on as a pointer, so it is never null here.
    // How the record plays may depend on it, unlike the generic resource feedback above.
    WithLibrary([type, &collector](FeedbacksLibrary& library) {
        library.PlayResourceFarm(type, &collector);
    });
}

void IslandAnimalServices::PlayGetAnimalFeedback() {
    PlayRecord(&FeedbacksLibrary::GetAnimal);
}

void IslandAnimalServices::PlayHuntFeedback() {
    // Hunting has no record of its own: it plays the one that resources reaching a receiver play,
    // so changing that record alters both.
    PlayRecord(&FeedbacksLibrary::BaseResourceFeedback);
}

void IslandSessionLevelServices::PlayResourceCollect(ResourceType resourceType) {
    WithLibrary(
        [resourceType](FeedbacksLibrary& library) { library.PlayResourceCollect(resourceType); });
}

// Names are matched exactly, including case, and an unknown name is ignored without a message. A
// mission that needs another feedback has to have its name added here.
void IslandMissionServices::PlayFeedback(const std::string& name) {
    if (name == "octopusTentacleHit") {
        PlayRecord(&FeedbacksLibrary::OctopusTentacleHit);
    } else if (name == "octopusTentacleRise") {
        PlayRecord(&FeedbacksLibrary::OctopusTentacleRise);
    }
}

void IslandWorldObjectServices::PlayCantCollect() {
    PlayRecord(&FeedbacksLibrary::CantCollect);
}

void IslandWorldObjectServices::PlayResourceCollect(ResourceType type) {
    // Makes the same library call as the session level's collect feedback, so both sound alike for
    // a given resource.
    WithLibrary([type](FeedbacksLibrary& library) { library.PlayResourceCollect(type); });
}

void IslandWorldObjectServices::PlayInBoatFeedback() {
    PlayRecord(&FeedbacksLibrary::InBoat);
}

void IslandTravelServices::PlayEventUsePortal() {
    PlayRecord(&FeedbacksLibrary::EventUsePortal);
}

void IslandPlayerServices::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) {
    // Static like the haptic calls below, so a clip given by the caller does not need the
    // library's asset.
    FeedbacksLibrary::PlaySfx(clip, duck);
}

// Start and stop both bypass the library instance, so a pulse that was started can be stopped even
// if the asset is missing.
void IslandPlayerServices::StartContinuousHaptic(float amplitude, float frequency, float duration) {
    FeedbacksLibrary::StartContinuousHaptic(amplitude, frequency, duration);
}

void IslandPlayerServices::StopContinuousHaptic() {
    FeedbacksLibrary::StopContinuousHaptic();
}

void IslandPlayerServices::PlayToolUse(CharacterAction action) {
    WithLibrary([action](FeedbacksLibrary& library) { library.PlayToolUse(action); });
}

void IslandPlayerServices::PlayHealPlayerCharacter() {
    PlayRecord(&FeedbacksLibrary::HealPlayerCharacter);
}

void IslandPlayerServices::PlayTrapHit() {
    PlayRecord(&FeedbacksLibrary::TrapHit);
}

void IslandPlayerServices::PlayArrowHit(const Engine::Vector3& position) {
    WithLibrary([&position](FeedbacksLibrary& library) { library.PlayArrowHit(position); });
}

void IslandPlayerServices::PlayHitAttack() {
    WithLibrary([](FeedbacksLibrary& library) {
        // This accessor returns a pointer that may be null, so it does not fit the Record type,
        // whose accessors return references. The check turns a missing hit record into silence,
        // and the arguments match PlayRecord's.
        if (const Feedback* hit = library.HitAttack()) {
            library.Play(*hit, nullptr, true);
        }
    });
}

void IslandPlayerServices::PlayCreateProjectile(BulletType type, const Engine::Vector3& position) {
    WithLibrary([type, &position](FeedbacksLibrary& library) {
        library.PlayCreateProjectile(type, position);
    });
}

void IslandPlayerServices::PlayAbilityAttack(AbilityAttackType type,
                                             const Engine::Vector3& position) {
    WithLibrary([type, &position](FeedbacksLibrary& library) {
        library.PlayAbilityAttack(type, position);
    });
}

void IslandPlayerServices::PlayDeathSound() {
    // Picks the player's entry by DeathSound, whereas PlayDeathLoop plays a separate record;
    // neither call starts the other.
    WithLibrary([](FeedbacksLibrary& library) { library.PlayDeathSound(DeathSound::Player); });
}

void IslandPlayerServices::PlayDeathLoop() {
    PlayRecord(&FeedbacksLibrary::DeathLoop);
}

}  // namespace Game
