#pragma once

// Applies upgrade levels. Every upgradable thing (the hero's tools and stats, a building's
// capacity, a worker's power or bag) is a level record of the save under an owner id: empty for
// the player's own upgrades, else the entity id of the building, house or worker that owns it.
// A bought level applies at once or, with delayed upgrades on and a waiting time, after a timer
// that the save keeps in "_delayedUpgrades"; the controller completes those timers every frame on
// the game clock, so upgrades that finished while the game was closed complete together in the
// first frame after Initialize. It owns no counts: levels and timers live in the save, waiting
// times, slots and XP in the settings. A scene singleton of the level scene; main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/time_container.h"
#include "settings/upgrade_type.h"
#include "settings/upgrade_type_groups.h"

namespace Game {

class UpgradeController : public Loomwork::Singleton<UpgradeController> {
public:
    static constexpr auto SkillUpgradesTypes = UpgradeTypeGroups::SkillUpgradesTypes;
    static constexpr auto WorkerUpgradesTypes = UpgradeTypeGroups::WorkerUpgradesTypes;
    static constexpr auto WorkerPowerTypes = UpgradeTypeGroups::WorkerPowerTypes;
    static constexpr auto WorkerBagCapacityTypes = UpgradeTypeGroups::WorkerBagCapacityTypes;

    // (type, owner id) after a level was applied.
    Runtime::Event<UpgradeType, const std::string&> UpgradeApplied;
    // A global upgrade type went from locked to level 1.
    Runtime::Event<UpgradeType> UpgradeUnlocked;

    // Binds to the current save and takes the delayed-upgrades switch from the settings. With the
    // switch off, the running upgrades the save still holds complete at once, so a paid upgrade
    // never stays frozen behind a switch that remote configuration turned off.
    void Initialize();

    // Between Initialize and Deinit: bound to a save, which every query below needs.
    [[nodiscard]] bool Initialized() const { return _bound; }

    // Detaches from the save and drops the listeners of UpgradeApplied and UpgradeUnlocked;
    // listeners of UpgradeStarted stay on the save.
    void Deinit();

    // Buys one level: true when it was applied at once; false when a waiting time started or an
    // upgrade of this owner and type already runs (then nothing changes).
    bool AddLevel(const std::string& ownerId, UpgradeType type);

    [[nodiscard]] bool IsUpgradeInProgress(const std::string& ownerId, UpgradeType type) const;

    // The save's running timer of the pair; null for None, while delayed upgrades are off, or
    // when none runs. The timer lives until the upgrade completes.
    [[nodiscard]] TimeContainer* TryGetUpgradeTimeContainer(const std::string& ownerId,
                                                            UpgradeType type) const;

    // The waiting seconds of the owner's next level.
    [[nodiscard]] float GetUpgradeTime(const std::string& ownerId, UpgradeType type) const;

    // A locked global type goes to level 1: UpgradeUnlocked, then UpgradeApplied; no XP and no
    // reports. Nothing for a type already unlocked.
    void UnlockUpgrade(UpgradeType type);

    // The settings' initial slots plus the bought ones; 2147483647 while slots are off.
    [[nodiscard]] int UpgradeSlotCount() const;
    [[nodiscard]] int AdditionalUpgradeSlotCount() const;
    void SetAdditionalUpgradeSlotCount(int value);
    // Fewer owners have a running upgrade than there are slots (an owner's upgrades share one).
    [[nodiscard]] bool HasFreeUpgradeSlot() const;
    [[nodiscard]] bool HasUpgradeSlotToUnlock() const;

    // Held on the save's event (type, owner id, the new timer): the handler ends with the
    // subscription, on the save it was added to.
    [[nodiscard]] Runtime::ScopedSubscription SubscribeUpgradeStarted(
        std::function<void(UpgradeType, const std::string&, const TimeContainer&)> listener);
    // Each change of the extra slots.
    [[nodiscard]] Runtime::ScopedSubscription
    SubscribeUpgradeSlotCountChanged(std::function<void()> listener);

    // Development: the global upgrade's level number (at least 0), and setting it (at least
    // level 1).
    [[nodiscard]] int DBG_GetUpgradeLevel(UpgradeType type) const;
    void DBG_SetUpgradeLevel(UpgradeType type, int level);

protected:
    // Completes the running upgrades whose elapsed time reached their interval.
    void Update() override;

private:
    // Timed upgrades on or off as the settings say; switched off, the running ones complete.
    void FollowDelayedUpgradesSetting();
    void AddLevelInternal(const std::string& ownerId, UpgradeType type);
    // Stops the running upgrade, applies its level and completes its farm-pass mission.
    void CompleteUpgrade(const std::string& ownerId, UpgradeType type);
    // Collects into _completed every running pair that `done` accepts, then completes them (the
    // walk collects first because completing removes entries from the map being walked).
    template <class Done>
    void CompleteRunning(const Done& done);

    bool _active = false;
    bool _bound = false;
    std::vector<std::pair<std::string, UpgradeType>> _completed;
    Runtime::ScopedSubscription _configReapplied;
};

// One listener of every upgrade started or applied and of every slot added, for views that
// refresh on any change; held by the view and dropped by Unsubscribe.
class UpgradeChangesListener {
public:
    UpgradeChangesListener() = default;
    UpgradeChangesListener(const UpgradeChangesListener&) = delete;
    UpgradeChangesListener& operator=(const UpgradeChangesListener&) = delete;

    // Replaces an earlier listener; nothing without a controller.
    void Subscribe(std::function<void()> changed);
    void Unsubscribe();

private:
    Runtime::ScopedSubscription _applied;
    Runtime::ScopedSubscription _started;
    Runtime::ScopedSubscription _slots;
};

RUNTIME_TYPE_NAME(UpgradeController, "Game.UpgradeController");

}  // namespace Game
