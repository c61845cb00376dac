/*
 * Turns finished caves and arenas, XP changes and sphere draws into stored counters, events and
 * service calls. A dungeon takes two steps: an Increment call counts the run and raises its event,
 * then a TryAdd call compares that count with the last paid one and sends an award to SetXP or to
 * the tutorial XP. SetXP asks XPLocked, which consults the purchases of the same save, before it
 * touches the total. Levels are not stored but derived from the totals through GameSettings, so
 * the XP setters read the level before and after writing.
 */
#include "save/experience_area.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/purchases_area.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "settings/xp_settings.h"

namespace Game {

RUNTIME_RECORD_PART(ExperienceArea)

namespace {

// A tutorial mission that is set: a new id restarts its counter and becomes the last one; the
// value, blank or not, becomes the current mission.
void SetTutorialMission(const std::string& value, std::string& current, std::string& last,
                        std::int32_t& counter) {
    if (!Runtime::IsNullOrWhiteSpace(value)) {
        // Compared before last is overwritten below. A blank value leaves last alone, so Caves_1,
        // blank, Caves_1 goes on counting where it stopped.
        if (value != last) {
            counter = 0;
        }
        last = value;
    }
    current = value;
}

// The sphere kind of the table entry the container draws.
ResourceType DrawSphere(ManadedRandomContainer& container,
                        const std::vector<GameSettings::SphereChanceData>& table,
                        std::string_view tableName) {
    // With no entry to index, the container is not asked and its counters stay as they are.
    if (table.empty()) {
        Runtime::Console::LogWarning("_arenaSettings." + std::string(tableName)
                                     + " is empty; no sphere is drawn.");
        return ResourceType::None;
    }
    // The copy keeps the table's order, so the position GetNext picks in entries also finds the
    // sphere kind in table.
    const std::vector<ManadedRandomContainer::Data> entries(table.begin(), table.end());
    return table[static_cast<std::size_t>(container.GetNext(entries))].resourceType;
}

}  // namespace

ResourceType ExperienceArea::GetNextSphereReborn() {
    return DrawSphere(_sphereRebornContainer, GameSettings::Get().GetSphereRebornData(),
                      "_sphereRebornData");
}

ResourceType ExperienceArea::GetNextSphereDrop() {
    return DrawSphere(_sphereDropContainer, GameSettings::Get().GetSphereDropData(),
                      "_sphereDropData");
}

std::int32_t ExperienceArea::GetSphereRebornCounter(ResourceType type) const {
    const auto& table = GameSettings::Get().GetSphereRebornData();
    auto entry = std::find_if(table.begin(), table.end(),
                              [type](const auto& sphere) { return sphere.resourceType == type; });
    if (entry == table.end()) {
        return 0;
    }
    // Counters are kept by table position, so this index must follow the order DrawSphere hands to
    // the container. With period 3 and a counter of 2 the result is 1.
    const auto index = static_cast<std::int32_t>(entry - table.begin());
    return entry->period - _sphereRebornContainer.GetCounter(index);
}

void ExperienceArea::SetCollectDiamondTutorial(const std::string& value) {
    SetTutorialMission(value, _collectDiamondTutorial, _lastCollectDiamondTutorial,
                       _tutorialCollectDiamondCounter);
}

void ExperienceArea::SetCompleteCavesTutorial(const std::string& value) {
    SetTutorialMission(value, _completeCavesTutorial, _lastCompleteCavesTutorial,
                       _tutorialCompleteCavesCounter);
}

void ExperienceArea::SetCompleteArenaTutorial(const std::string& value) {
    SetTutorialMission(value, _completeArenaTutorial, _lastCompleteArenaTutorial,
                       _tutorialCompleteArenasCounter);
}

void ExperienceArea::SetTutorialCompleteTripCounter(std::int32_t value) {
    if (value == _tutorialCompleteTripCounter) {
        return;
    }
    _tutorialCompleteTripCounter = value;
    TripWasMade.Raise();
}

void ExperienceArea::SetTutorialMakeTripID(const std::string& value) {
    // Runs before the assignment below because it compares the last id with the mission being
    // left. Clearing Trip_1 finds a blank last id, so the count restarts and both ids end up
    // blank; a second clear finds them equal and keeps the count. The counter is written directly,
    // so TripWasMade stays silent.
    if (Runtime::IsNullOrWhiteSpace(value) && _lastTutorialMakeTripID != _tutorialMakeTripID) {
        _tutorialCompleteTripCounter = 0;
        _lastTutorialMakeTripID = value;
    }
    _tutorialMakeTripID = value;
}

void ExperienceArea::IncrementCompletedCaveCount() {
    if (!Runtime::IsNullOrWhiteSpace(_completeCavesTutorial)) {
        _tutorialCompleteCavesCounter = Runtime::SafePlus(_tutorialCompleteCavesCounter, 1);
    }
    _completedCaveCount = Runtime::SafePlus(_completedCaveCount, 1);
    // Raised after both counters moved, so a listener reads the new values. No XP is given here;
    // that waits for TryAddCaveCompleteXP.
    CaveCompleted.Raise();
}

void ExperienceArea::IncrementCompletedArenaCount() {
    if (!Runtime::IsNullOrWhiteSpace(_completeArenaTutorial)) {
        _tutorialCompleteArenasCounter = Runtime::SafePlus(_tutorialCompleteArenasCounter, 1);
    }
    _completedArenaCount = Runtime::SafePlus(_completedArenaCount, 1);
    ArenaCompleted.Raise();
}

void ExperienceArea::TryAddCaveCompleteXP() {
    // The mission flag is read now, not when the cave was finished, so it must still be set when
    // the award is asked for.
    TryAddDungeonXP(_completedCaveCount, _previousCompletedCaveCount, _caveMissionActive);
}

void ExperienceArea::TryAddArenaCompleteXP() {
    TryAddDungeonXP(_completedArenaCount, _previousCompletedArenaCount, _arenaMissionActive);
}

void ExperienceArea::TryAddDungeonXP(std::int32_t completed, std::int32_t& previous,
                                     bool missionActive) {
    if (previous == completed) {
        return;
    }
    int award = GameSettings::Get().DungeonXP();
    if (missionActive) {
        // SetXP takes a new total rather than a gain; under a lock it subtracts _xp again and so
        // parks the award.
        SetXP(Runtime::SafePlus(_xp, award));
    } else {
        _tutorialXp = Runtime::SafePlus(_tutorialXp, award);
    }
    // Writes through the reference into the caller's field and marks the runs as paid; without it
    // the next call would award them again.
    previous = completed;
}

void ExperienceArea::SetSkipTimeTutorialStarted() {
    if (!_skipTimeTutorialStarted) {
        // The flag is part of the saved fields, so the step is reported once per save, not once
        // per session.
        _skipTimeTutorialStarted = true;
        GameSaveServices::Current().TrackTutorialStep("skip_time", 1, "start");
    }
}

void ExperienceArea::SetSkipTimeTutorialCompleted() {
    if (!_skipTimeTutorialCompleted) {
        _skipTimeTutorialCompleted = true;
        GameSaveServices::Current().TrackTutorialStep("skip_time", 2, "complete");
    }
}

void ExperienceArea::SetLockXPProduct(std::optional<std::string> value) {
    // None and an empty string both mean no lock but compare as different, so going from one to
    // the other still raises the event.
    if (value == _lockXPProduct) {
        return;
    }
    _lockXPProduct = std::move(value);
    std::int32_t level = XPLevel();
    XPUpdated.Raise(_xp, level, level, std::nullopt);
}

bool ExperienceArea::XPLocked() const {
    // The lock is worked out on each call, so a purchase releases it without a call to this class.
    // Parked XP stays parked until the next SetXP.
    return _lockXPProduct && !_lockXPProduct->empty()
           && !AreaOf<PurchasesArea>(OwningSave(*this))
                   .IsProductPurchased(*_lockXPProduct + "Purchase");
}

void ExperienceArea::SetXP(std::int32_t value) {
    if (XPLocked()) {
        // Parks the difference and leaves _xp alone: at 100 XP, SetXP(150) adds 50, and a second
        // SetXP(150) would add 50 more.
        _lockedXP = Runtime::SafePlus(_lockedXP, Runtime::SafeMinus(value, _xp));
        return;
    }
    std::int32_t before = XPLevel();
    // Parked XP joins once and is then zeroed: with 50 parked, SetXP(110) stores 160.
    _xp = Runtime::SafePlus(value, _lockedXP);
    _lockedXP = 0;
    std::int32_t after = XPLevel();
    XPUpdated.Raise(_xp, before, after, std::nullopt);
    if (before != after) {
        GameSaveServices& services = GameSaveServices::Current();
        services.UploadGameSave(CloudSaveTriggers::IncreaseIslandLevel, 0);
        services.SyncUserMetadata();
    }
}

std::int32_t ExperienceArea::XPLevel() const {
    return GameSettings::Get().GetIslandLevelForXP(_xp);
}

void ExperienceArea::AddPlayerXP(std::int32_t value,
                                 const std::optional<Engine::Vector2>& sourcePosition) {
    SetPlayerXP(Runtime::SafePlus(_playerXp, value), sourcePosition);
}

void ExperienceArea::SetPlayerXP(std::int32_t value,
                                 const std::optional<Engine::Vector2>& sourcePosition) {
    // Read before _playerXp changes, since the level is derived from it. Unlike island XP, hero XP
    // has no lock.
    std::int32_t before = PlayerXPLevel();
    _playerXp = value;
    std::int32_t after = PlayerXPLevel();
    PlayerXPUpdated.Raise(_playerXp, before, after, sourcePosition);
    if (before != after) {
        GameSaveServices& services = GameSaveServices::Current();
        // The upload request and PlayerLevelUpdated also follow a fall in level. A jump over
        // several levels passes here once, with the final level.
        services.UploadGameSave(CloudSaveTriggers::IncreaseUserLevel, 0);
        PlayerLevelUpdated.Raise(after);
        // Only a rise is celebrated: a fall (a lower value from elsewhere) shows nothing.
        if (after > before) {
            services.ShowLevelUpScreen();
        }
    }
}

std::int32_t ExperienceArea::PlayerXPLevel() const {
    return GameSettings::Get().GetPlayerLevelForXP(_playerXp);
}

}  // namespace Game
