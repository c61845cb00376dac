#pragma once

// The player's two XP totals and the counters behind several tutorial missions. The island XP
// sets the player's main level (the island curve of the settings); it can be locked until a
// product is bought, and XP earned meanwhile is parked and added on the first change after the
// purchase. The hero XP sets the hero level and opens the level-up screen. The tutorial counters
// count trips, caves, arenas and diamonds for the mission being taught; cave and arena
// completions also award dungeon XP. Nothing here saves by itself.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "save/manaded_random_container.h"
#include "settings/upgrade_type.h"

namespace Game {

class ExperienceArea {
public:
    // An XP change: the new total, the level before, the level after and the screen point the
    // XP came from (none for island XP).
    using XPUpdateAction = Runtime::Event<int, int, int, const std::optional<Engine::Vector2>&>;

    // After island XP changed while unlocked, and when the lock product changes (both levels
    // then the current one).
    XPUpdateAction XPUpdated;
    // After every SetPlayerXP.
    XPUpdateAction PlayerXPUpdated;
    // After SetPlayerXP changed the hero level (the new level).
    Runtime::Event<int> PlayerLevelUpdated;
    // After TutorialCompleteTripCounter changed.
    Runtime::Event<> TripWasMade;
    Runtime::Event<> CaveCompleted;
    Runtime::Event<> ArenaCompleted;

    ExperienceArea() = default;
    ExperienceArea(const ExperienceArea&) = delete;
    ExperienceArea& operator=(const ExperienceArea&) = delete;

    bool IsResourceTipTutorialWasShown() const { return _isResourceTipTutorialWasShown; }

    void SetIsResourceTipTutorialWasShown(bool value) { _isResourceTipTutorialWasShown = value; }

    bool IsUpgradeTipTutorialWasShown() const { return _isUpgradeTipTutorialWasShown; }

    void SetIsUpgradeTipTutorialWasShown(bool value) { _isUpgradeTipTutorialWasShown = value; }

    // The upgrade the upgrade tutorial points at (not stored).
    UpgradeType TutorialUpgradeType() const { return _tutorialUpgradeType; }

    void SetTutorialUpgradeType(UpgradeType value) { _tutorialUpgradeType = value; }

    std::int32_t TutorialCollectDiamondCounter() const { return _tutorialCollectDiamondCounter; }

    void SetTutorialCollectDiamondCounter(std::int32_t value) {
        _tutorialCollectDiamondCounter = value;
    }

    const std::string& CollectDiamondTutorial() const { return _collectDiamondTutorial; }

    // A mission id that is not blank and differs from the last one set restarts the counter;
    // the value becomes the current mission in every case.
    void SetCollectDiamondTutorial(const std::string& value);

    std::int32_t TutorialStartTripCount() const { return _tutorialStartTripCount; }

    void SetTutorialStartTripCount(std::int32_t value) { _tutorialStartTripCount = value; }

    std::int32_t TutorialCompleteTripCounter() const { return _tutorialCompleteTripCounter; }

    // Raises TripWasMade when the value changes.
    void SetTutorialCompleteTripCounter(std::int32_t value);

    const std::string& TutorialMakeTripID() const { return _tutorialMakeTripID; }

    // Clearing the mission (a blank value) restarts the trip counter unless the last id is the
    // current one; the value becomes the current mission in every case.
    void SetTutorialMakeTripID(const std::string& value);

    std::int32_t TutorialCompleteCavesCounter() const { return _tutorialCompleteCavesCounter; }

    void SetTutorialCompleteCavesCounter(std::int32_t value) {
        _tutorialCompleteCavesCounter = value;
    }

    const std::string& CompleteCavesTutorial() const { return _completeCavesTutorial; }

    // The rule of SetCollectDiamondTutorial with the caves counter.
    void SetCompleteCavesTutorial(const std::string& value);

    std::int32_t TutorialCompleteArenasCounter() const { return _tutorialCompleteArenasCounter; }

    void SetTutorialCompleteArenasCounter(std::int32_t value) {
        _tutorialCompleteArenasCounter = value;
    }

    const std::string& CompleteArenaTutorial() const { return _completeArenaTutorial; }

    // The rule of SetCollectDiamondTutorial with the arenas counter.
    void SetCompleteArenaTutorial(const std::string& value);

    // Set by the mission flow while a cave or an arena mission runs; not stored.
    bool CaveMissionActive() const { return _caveMissionActive; }

    void SetCaveMissionActive(bool value) { _caveMissionActive = value; }

    bool ArenaMissionActive() const { return _arenaMissionActive; }

    void SetArenaMissionActive(bool value) { _arenaMissionActive = value; }

    // The current complete-caves mission counts the cave, the total grows, CaveCompleted.
    void IncrementCompletedCaveCount();
    void IncrementCompletedArenaCount();

    // One dungeon XP award for the caves completed since the last award, whatever their
    // number: to the island XP while a cave mission runs, else to the tutorial XP.
    void TryAddCaveCompleteXP();
    void TryAddArenaCompleteXP();

    // The first time each is set, the skip-time tutorial's step is reported.
    bool IsSkipTimeTutorialStarted() const { return _skipTimeTutorialStarted; }

    void SetSkipTimeTutorialStarted();

    bool IsSkipTimeTutorialCompleted() const { return _skipTimeTutorialCompleted; }

    void SetSkipTimeTutorialCompleted();

    bool IsSkipTimeScreenShown() const { return _skipTimeScreenShown; }

    void SetSkipTimeScreenShown() { _skipTimeScreenShown = true; }

    // The product whose purchase ("<id>Purchase") unlocks island XP; none or empty: no lock.
    const std::optional<std::string>& LockXPProduct() const { return _lockXPProduct; }

    // Raises XPUpdated with the current XP and level when the value changes.
    void SetLockXPProduct(std::optional<std::string> value);

    bool XPLocked() const;

    std::int32_t XP() const { return _xp; }

    // While locked the change is parked; otherwise the parked XP joins the new total, XPUpdated
    // is raised, and a new level asks for a cloud upload and a profile sync.
    void SetXP(std::int32_t value);

    // The island level of the XP.
    std::int32_t XPLevel() const;

    // XP parked while the lock holds.
    std::int32_t LockedXP() const { return _lockedXP; }

    // Dungeon XP earned outside cave and arena missions.
    std::int32_t TutorialXP() const { return _tutorialXp; }

    void SetTutorialXP(std::int32_t value) { _tutorialXp = value; }

    // For the data migrations, which move the totals onto newer curves: stored without the
    // lock, the events and the level-up screen.
    void MigrateXP(std::int32_t value) { _xp = value; }

    void MigratePlayerXP(std::int32_t value) { _playerXp = value; }

    std::int32_t PlayerXP() const { return _playerXp; }

    // SetPlayerXP(PlayerXP + value).
    void AddPlayerXP(std::int32_t value,
                     const std::optional<Engine::Vector2>& sourcePosition = std::nullopt);

    // Raises PlayerXPUpdated; a new hero level asks for a cloud upload, raises
    // PlayerLevelUpdated and shows the level-up screen.
    void SetPlayerXP(std::int32_t value,
                     const std::optional<Engine::Vector2>& sourcePosition = std::nullopt);

    // The hero level of the hero XP.
    std::int32_t PlayerXPLevel() const;

    // The level index enemies take outside special raids: one below the hero level.
    std::int32_t EnemyLevelIndex() const { return PlayerXPLevel() - 1; }

    // The next sphere kind of the arena settings' rebirth or drop table, drawn with the saved
    // counters of that table, which move on; None, with a warning, for an empty table.
    ResourceType GetNextSphereReborn();
    ResourceType GetNextSphereDrop();

    // The draws left until the first rebirth entry of the kind is guaranteed (its period minus
    // its counter); 0 when the table has no entry of the kind.
    std::int32_t GetSphereRebornCounter(ResourceType type) const;

    template <class Self = ExperienceArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("IsResourceTipTutorialWasShown", &Self::_isResourceTipTutorialWasShown),
            Field("TutorialCollectDiamondCounter", &Self::_tutorialCollectDiamondCounter),
            Field("_lastCollectDiamondTutorial", &Self::_lastCollectDiamondTutorial),
            Field("_collectDiamondTutorial", &Self::_collectDiamondTutorial),
            Field("TutorialStartTripCount", &Self::_tutorialStartTripCount),
            Field("_tutorialCompleteTripCounter", &Self::_tutorialCompleteTripCounter),
            Field("_lastTutorialMakeTripID", &Self::_lastTutorialMakeTripID),
            Field("_tutorialMakeTripID", &Self::_tutorialMakeTripID),
            Field("TutorialCompleteCavesCounter", &Self::_tutorialCompleteCavesCounter),
            Field("_lastCompleteCavesTutorial", &Self::_lastCompleteCavesTutorial),
            Field("_completeCavesTutorial", &Self::_completeCavesTutorial),
            Field("_completedCaveCount", &Self::_completedCaveCount),
            Field("_previousCompletedCaveCount", &Self::_previousCompletedCaveCount),
            Field("TutorialCompleteArenasCounter", &Self::_tutorialCompleteArenasCounter),
            Field("_lastCompleteArenaTutorial", &Self::_lastCompleteArenaTutorial),
            Field("_completeArenaTutorial", &Self::_completeArenaTutorial),
            Field("_completedArenaCount", &Self::_completedArenaCount),
            Field("_previousCompletedArenaCount", &Self::_previousCompletedArenaCount),
            Field("_skipTimeTutorialStarted", &Self::_skipTimeTutorialStarted),
            Field("_skipTimeTutorialCompleted", &Self::_skipTimeTutorialCompleted),
            Field("_skipTimeScreenShown", &Self::_skipTimeScreenShown),
            Field("IsUpgradeTipTutorialWasShown", &Self::_isUpgradeTipTutorialWasShown),
            Field("_lockXPProduct", &Self::_lockXPProduct),
            Field("_xp", &Self::_xp),
            Field("_lockedXP", &Self::_lockedXP),
            Field("_tutorialXp", &Self::_tutorialXp),
            Field("_playerXp", &Self::_playerXp),
            Field("_sphereRebornContainer", &Self::_sphereRebornContainer),
            Field("_sphereDropContainer", &Self::_sphereDropContainer),
        };
    }

private:
    // A dungeon XP award when `completed` moved on since `previous`.
    void TryAddDungeonXP(std::int32_t completed, std::int32_t& previous, bool missionActive);

    bool _isResourceTipTutorialWasShown = false;
    std::int32_t _tutorialCollectDiamondCounter = 0;
    std::string _lastCollectDiamondTutorial;
    std::string _collectDiamondTutorial;
    std::int32_t _tutorialStartTripCount = 0;
    std::int32_t _tutorialCompleteTripCounter = 0;
    std::string _lastTutorialMakeTripID;
    std::string _tutorialMakeTripID;
    std::int32_t _tutorialCompleteCavesCounter = 0;
    std::string _lastCompleteCavesTutorial;
    std::string _completeCavesTutorial;
    std::int32_t _completedCaveCount = 0;
    std::int32_t _previousCompletedCaveCount = 0;
    bool _caveMissionActive = false;
    std::int32_t _tutorialCompleteArenasCounter = 0;
    std::string _lastCompleteArenaTutorial;
    std::string _completeArenaTutorial;
    std::int32_t _completedArenaCount = 0;
    std::int32_t _previousCompletedArenaCount = 0;
    bool _arenaMissionActive = false;
    bool _skipTimeTutorialStarted = false;
    bool _skipTimeTutorialCompleted = false;
    bool _skipTimeScreenShown = false;
    bool _isUpgradeTipTutorialWasShown = false;
    UpgradeType _tutorialUpgradeType = UpgradeType::PlayerPower;
    std::optional<std::string> _lockXPProduct;
    std::int32_t _xp = 0;
    std::int32_t _lockedXP = 0;
    std::int32_t _tutorialXp = 0;
    std::int32_t _playerXp = 0;
    ManadedRandomContainer _sphereRebornContainer;
    ManadedRandomContainer _sphereDropContainer;
};

// Compiled in experience_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(ExperienceArea);

}  // namespace Game
