/*
 * Turns a purchase into a level, at once or through a timer kept in the save. AddLevel either
 * starts a timer there or goes straight to AddLevelInternal, which writes the level, grants XP,
 * reports and raises the events; Update and a switched-off setting reach the same function through
 * CompleteRunning and CompleteUpgrade. Timers need Initialize first, since _active is false until
 * then. Levels and timers are looked up in the current save on each use, so there is no copy to
 * fall out of step.
 */
#include "buildings/upgrade_controller.h"

#include <algorithm>
#include <climits>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/game_save_services.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/quill_kit_app.h"
#include "settings/upgrade_settings.h"

namespace Game {

namespace {

// Looked up anew on each call and never stored, so the work goes to the save that is current now.
// Without one it throws.
PurchasesArea& PurchasesSave() {
    std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    if (!save) {
        throw Runtime::InvalidOperationException("The upgrade controller was used without a save.");
    }
    return *save;
}

template <std::size_t N>
bool Contains(const std::array<UpgradeType, N>& types, UpgradeType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

void UpgradeController::Initialize() {
    (void)PurchasesSave();
    // Set before the switch is followed, because with timed upgrades off that step already
    // completes stored ones and raises events. Listeners added after Initialize miss those.
    _bound = true;
    FollowDelayedUpgradesSetting();
    // The publisher's configuration may come after the level has started; timed upgrades follow
    // it from then on.
    _configReapplied = QuillKitApp::RemoteConfigReapplied().Subscribe([this] {
        if (_bound) {
            FollowDelayedUpgradesSetting();
        }
    });
}

void UpgradeController::FollowDelayedUpgradesSetting() {
    // _active changes before the completions, so a listener that buys again from UpgradeApplied
    // gets its level at once instead of starting a timer behind the switch.
    _active = GameSettings::Get().GetUpgradeSettings().DelayedUpgradesEnabled();
    if (!_active) {
        CompleteRunning([](const TimeContainer&) { return true; });
    }
}

// Running timers stay in the save. With _active false, IsUpgradeInProgress and
// TryGetUpgradeTimeContainer answer without touching a save, and Update returns at its first test.
void UpgradeController::Deinit() {
    _configReapplied.Reset();
    _bound = false;
    _active = false;
    _completed.clear();
    UpgradeApplied.Clear();
    UpgradeUnlocked.Clear();
}

// Free slots are not looked at here, so a caller that wants the limit kept asks HasFreeUpgradeSlot
// itself. A waiting time of zero or less applies the level at once even with timed upgrades on.
bool UpgradeController::AddLevel(const std::string& ownerId, UpgradeType type) {
    if (_active) {
        PurchasesArea& save = PurchasesSave();
        if (save.IsUpgradeInProgress(ownerId, type)) {
            return false;
        }
        const float time = GetUpgradeTime(ownerId, type);
        if (time > 0) {
            save.StartUpgrade(ownerId, type, time);
            return false;
        }
    }
    AddLevelInternal(ownerId, type);
    return true;
}

bool UpgradeController::IsUpgradeInProgress(const std::string& ownerId, UpgradeType type) const {
    return _active && PurchasesSave().IsUpgradeInProgress(ownerId, type);
}

TimeContainer* UpgradeController::TryGetUpgradeTimeContainer(const std::string& ownerId,
                                                             UpgradeType type) const {
    if (type == UpgradeType::None || !_active) {
        return nullptr;
    }
    return PurchasesSave().TryGetUpgradeTimeContainer(ownerId, type);
}

float UpgradeController::GetUpgradeTime(const std::string& ownerId, UpgradeType type) const {
    // LevelIndex is -1 while locked and 0 at level 1, so this is the index of the next level: 0
    // for a locked type, 1 for one at level 1.
    const int level = PurchasesSave().GetUpgradeLevelContainer(ownerId, type).LevelIndex() + 1;
    return GameSettings::Get().GetUpgradeSettings().GetUpgradeTime(type, ownerId, level);
}

void UpgradeController::UnlockUpgrade(UpgradeType type) {
    UpgradeLevelContainer& level = PurchasesSave().GetUpgradeLevelContainer("", type);
    if (level.LevelIndex() >= 0) {
        return;
    }
    level.SetLevelIndex(0);
    UpgradeUnlocked.Raise(type);
    UpgradeApplied.Raise(type, "");
}

int UpgradeController::UpgradeSlotCount() const {
    const int initial = GameSettings::Get().GetUpgradeSettings().InitialUpgradeSlotCount();
    // INT_MAX means no limit and is returned before the bought slots are read; otherwise 1 initial
    // and 1 bought give 2.
    return initial == INT_MAX ? INT_MAX : Runtime::SafePlus(initial, AdditionalUpgradeSlotCount());
}

int UpgradeController::AdditionalUpgradeSlotCount() const {
    return PurchasesSave().AdditionalUpgradeSlotCount();
}

void UpgradeController::SetAdditionalUpgradeSlotCount(int value) {
    PurchasesSave().SetAdditionalUpgradeSlotCount(value);
}

bool UpgradeController::HasFreeUpgradeSlot() const {
    const auto& running = PurchasesSave().DelayedUpgrades();
    // Owners are counted, not upgrades, and an owner with an empty map does not count. Farm1 with
    // two upgrades and Farm2 with one fill 2 slots; the player's own upgrades, under the empty id,
    // take one as well.
    const auto owners = std::count_if(running.begin(), running.end(),
                                      [](const auto& owner) { return !owner.second.empty(); });
    return owners < UpgradeSlotCount();
}

bool UpgradeController::HasUpgradeSlotToUnlock() const {
    return UpgradeSlotCount() < GameSettings::Get().GetUpgradeSettings().MaxUpgradeSlotCount();
}

Runtime::ScopedSubscription UpgradeController::SubscribeUpgradeStarted(
    std::function<void(UpgradeType, const std::string&, const TimeContainer&)> listener) {
    return PurchasesSave().UpgradeStarted.Subscribe(std::move(listener));
}

int UpgradeController::DBG_GetUpgradeLevel(UpgradeType type) const {
    return std::max(0, PurchasesSave().GetUpgradeLevelContainer("", type).LevelIndex() + 1);
}

void UpgradeController::DBG_SetUpgradeLevel(UpgradeType type, int level) {
    UpgradeLevelContainer& record = PurchasesSave().GetUpgradeLevelContainer("", type);
    const int previous = record.LevelIndex();
    // Level 5 is stored as index 4, while 0 and below end at index 0, so this cannot lock a type
    // again.
    record.SetLevelIndex(std::max(0, level - 1));
    if (previous < 0) {
        UpgradeUnlocked.Raise(type);
    }
    UpgradeApplied.Raise(type, "");
}

void UpgradeController::Update() {
    if (!_active || !_bound || PurchasesSave().DelayedUpgrades().empty()) {
        return;
    }
    CompleteRunning([](const TimeContainer& timer) { return timer.Timer() >= timer.Interval(); });
}

template <class Done>
void UpgradeController::CompleteRunning(const Done& done) {
    // `done` sees all running timers before the first completes, so an upgrade that a listener
    // starts meanwhile waits for a later pass. The pairs hold copies of the owner ids, which stay
    // readable after the save drops its entries.
    _completed.clear();
    for (const auto& [ownerId, upgrades] : PurchasesSave().DelayedUpgrades()) {
        for (const auto& [type, timer] : upgrades) {
            if (done(timer)) {
                _completed.emplace_back(ownerId, type);
            }
        }
    }
    for (const auto& [ownerId, type] : _completed) {
        CompleteUpgrade(ownerId, type);
    }
    _completed.clear();
}

void UpgradeController::CompleteUpgrade(const std::string& ownerId, UpgradeType type) {
    // Stopped first, so that listeners of UpgradeApplied find no timer running and AddLevel does
    // not refuse the pair's next level.
    PurchasesSave().StopUpgrade(ownerId, type);
    AddLevelInternal(ownerId, type);
    BuildingsServices::Current().ForceCompletePassMission(type);
}

void UpgradeController::AddLevelInternal(const std::string& ownerId, UpgradeType type) {
    PurchasesArea& save = PurchasesSave();
    const std::shared_ptr<ExperienceArea> experience = CurrentSaveArea<ExperienceArea>();
    UpgradeLevelContainer& record = save.GetUpgradeLevelContainer(ownerId, type);
    const int index = record.LevelIndex();
    record.SetLevelIndex(index + 1);
    // The record now holds index + 1, and the level number is one more than that: Axe going from
    // index 0 to 1 reports level 2 and earns the XP for 2.
    const int level = index + 2;
    BuildingsServices& services = BuildingsServices::Current();
    // Upgrades with an owner skip the XP, the game event and the skill or construction report;
    // they still raise UpgradeApplied and, for worker types, are tracked below.
    if (ownerId.empty()) {
        if (index == -1) {
            UpgradeUnlocked.Raise(type);
        }
        GameSaveServices::Current().LogGameEvent(GameEventType::Upgrade, Runtime::EnumName(type),
                                                 "");
        const int xp = GameSettings::Get().GetXPForToolLevel(level);
        if (type == experience->TutorialUpgradeType()) {
            experience->SetTutorialXP(Runtime::SafePlus(experience->TutorialXP(), xp));
        } else {
            experience->SetXP(Runtime::SafePlus(experience->XP(), xp));
        }
        if (Contains(SkillUpgradesTypes, type)) {
            services.SkillUpgrade(type, level);
        } else {
            services.ConstructionUpgrade(type, level);
        }
    }
    UpgradeApplied.Raise(type, ownerId);
    if (Contains(WorkerUpgradesTypes, type)) {
        services.TrackWorkerUpgrade(ownerId, type, level);
    }
}

Runtime::ScopedSubscription
UpgradeController::SubscribeUpgradeSlotCountChanged(std::function<void()> listener) {
    return PurchasesSave().UpgradeSlotCountChanged.Subscribe(std::move(listener));
}

void UpgradeChangesListener::Subscribe(std::function<void()> changed) {
    // Dropped before the lookup, so the old callback ends even when there is no controller now.
    // Nothing is retried later: a view that came too early must call again.
    Unsubscribe();
    const Engine::Ref<UpgradeController>& controller = UpgradeController::Instance();
    if (!controller) {
        return;
    }
    _applied = controller->UpgradeApplied.Subscribe(
        [changed](UpgradeType, const std::string&) { changed(); });
    _started = controller->SubscribeUpgradeStarted(
        [changed](UpgradeType, const std::string&, const TimeContainer&) { changed(); });
    _slots = controller->SubscribeUpgradeSlotCountChanged(std::move(changed));
}

void UpgradeChangesListener::Unsubscribe() {
    _applied.Reset();
    _started.Reset();
    _slots.Reset();
}

void RegisterUpgradeControllerComponentTypes() {
    Engine::ComponentTypes::Register<UpgradeController>();
}

}  // namespace Game
