/*
 * Computes the observable gameplay values and keeps them current. Initialize takes a container's
 * inputs from the settings and the current save and subscribes to their changes; the handlers lead
 * to SetValue, which stores the float and tells the subscribers. Boosted containers pass through
 * Recompute, which asks the virtual InitialValue and DecrementValue for the operands, so a derived
 * class changes the result by overriding those. The handlers capture the container itself, so
 * their subscriptions are kept as members and dropped before the objects they read.
 */
#include "world/value_containers.h"

#include <algorithm>
#include <utility>

#include "game/play/game_manager_services.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/upgrade_level_container.h"
#include "settings/game_settings.h"
#include "settings/level_boost_set.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "world/gameplay_data_services.h"

namespace Game {

namespace {

// Returns a copy, so a container owns its descriptor instead of pointing into the settings.
// Containers that store it see a changed descriptor only after another Initialize.
std::optional<UpgradeEconomyDescriptor> FindDescriptor(UpgradeType type, const std::string& id) {
    const UpgradeEconomyDescriptor* descriptor =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeEconomyDescriptor(type, id, true);
    if (descriptor == nullptr) {
        return std::nullopt;
    }
    return *descriptor;
}

// The saved level record of an owner's upgrade in the current save, which it keeps alive; null
// without a save.
std::shared_ptr<UpgradeLevelContainer> CurrentUpgradeLevel(const std::string& id,
                                                           UpgradeType type) {
    std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    if (save == nullptr) {
        return nullptr;
    }
    // The aliasing constructor of shared_ptr: the result points at the level record but shares
    // ownership of the whole save area, so the record stays valid as long as the pointer is held.
    return {save, &save->GetUpgradeLevelContainer(id, type)};
}

// The level index of the record; -1 (locked) without one.
std::int32_t LevelIndexOf(const std::shared_ptr<UpgradeLevelContainer>& level) {
    return level != nullptr ? level->LevelIndex() : -1;
}

// The descriptor's value at `level`; 0 without a descriptor.
float ValueAt(const std::optional<UpgradeEconomyDescriptor>& descriptor, int level) {
    return descriptor ? descriptor->GetValue(level) : 0;
}

}  // namespace

void BaseValueContainer::SetValue(float value) {
    // Stored before the event is raised, so a handler that calls Value() reads the new number.
    _value = value;
    _valueChanged.Raise(value);
}

Runtime::ScopedSubscription BaseValueContainer::SubscribeOnChanged(ChangedCallback callback) {
    // The copy is needed because the original is moved into the event on the next line and can't
    // be called after that. An empty callback is skipped below.
    ChangedCallback first = callback;
    Runtime::ScopedSubscription subscription = _valueChanged.Subscribe(std::move(callback));
    if (first) {
        first(_value);
    }
    return subscription;
}

void BaseBoostValueContainer::InitializeBoost(StatType boostType) {
    _boostType = boostType;
    // Dropped before the test for None, so a container switched to None no longer reacts to the
    // boosts of its former stat.
    _boostSubscription.Reset();
    if (boostType == StatType::None) {
        return;
    }
    _boostSubscription = GameplayDataServices::Current().SubscribeBoostRecalculationEvent(
        boostType, [this] { Recompute(); });
}

// With an initial value of 100, bonuses of 20, multipliers of 0.5 and a decrement of 10, the boost
// formula gives 1.5 x 120 - 10 = 170. The operands are read anew on each call, so handlers need
// not pass on what changed.
void BaseBoostValueContainer::Recompute() {
    SetValue(GameplayDataServices::Current().ApplyBoostStats(_boostType, InitialValue(),
                                                             DecrementValue()));
}

float BaseBoostAndUpgradeValueContainer::InitialValue() const {
    // Level indices start at 0 and the descriptor's levels at 1: index 0 reads level 1, and the
    // locked index -1 reads level 0. Without a descriptor the value is 0, so MinValue decides
    // unless it is negative.
    return std::max(MinValue(), ValueAt(_upgradeDescriptor, LevelIndex() + 1));
}

std::int32_t BaseBoostAndUpgradeValueContainer::LevelIndex() const {
    return LevelIndexOf(_level);
}

void BaseBoostAndUpgradeValueContainer::Release() {
    // The subscription goes first because it belongs to the record, and clearing the pointer may
    // free the record together with its save.
    _levelChanged.Reset();
    _level = nullptr;
    BaseBoostValueContainer::Release();
}

void BaseBoostAndUpgradeValueContainer::InitializeUpgrade(const std::string& id,
                                                          UpgradeType upgradeType,
                                                          StatType boostType) {
    _id = id;
    _upgradeType = upgradeType;
    InitializeBoost(boostType);
    // Must be in place before the level subscription below, whose handler reads it through
    // InitialValue.
    _upgradeDescriptor = FindDescriptor(upgradeType, id);
    _levelChanged.Reset();
    _level = CurrentUpgradeLevel(id, upgradeType);
    if (_level == nullptr) {
        // There is no record to report a level, so the value is computed once here, with level
        // index -1.
        Recompute();
        return;
    }
    // This path has no Recompute of its own: subscribing to the record delivers the first value as
    // well as the later ones.
    _levelChanged = _level->SubscribeLevelChanged([this](std::int32_t, bool) { Recompute(); });
}

void ProgressBoostAndUpgradeValueContainer::Release() {
    _xpUpdated.Reset();
    BaseBoostAndUpgradeValueContainer::Release();
}

void ProgressBoostAndUpgradeValueContainer::InitializeProgress(const std::string& id,
                                                               UpgradeType upgradeType,
                                                               StatType boostType) {
    _xpUpdated.Reset();
    // Without a save nothing is subscribed, and PlayerLevel() falls back to 1 when the value is
    // computed.
    if (auto save = CurrentSaveArea<ExperienceArea>()) {
        _xpUpdated = save->PlayerXPUpdated.Subscribe(
            [this](int, int previousLevel, int currentLevel, const auto&) {
                // The event also reports experience gained within a level. The increment depends
                // on the level alone, so such gains neither recompute the value nor notify
                // subscribers.
                if (previousLevel != currentLevel) {
                    Recompute();
                }
            });
    }
    InitializeUpgrade(id, upgradeType, boostType);
}

std::int32_t ProgressBoostAndUpgradeValueContainer::PlayerLevel() {
    // Looked up on each call rather than cached, so a recomputation uses the level the save holds
    // at that time.
    auto save = CurrentSaveArea<ExperienceArea>();
    return save != nullptr ? save->PlayerXPLevel() : 1;
}

void BoostValueContainer::Initialize() {
    InitializeBoost(_boostType);
    // Computed explicitly because a container with StatType::None has no subscription and still
    // needs its value.
    Recompute();
}

float HealthValueContainer::MinValue() const {
    // This floor applies to the upgrade part only, before the player-level increment and boosts
    // are added. If level 0 is worth 0 and level 1 is worth 100, a locked upgrade still starts
    // from 100.
    return ValueAt(FindDescriptor(UpgradeType::PlayerHealth, ""), 1);
}

float HealthValueContainer::ProgressValue() const {
    // Increments are counted from 0, so player level 1 asks for entry 0 and level 5 for entry 4.
    return GameSettings::Get().PlayerLevelBoostSet().GetHealthIncrement(PlayerLevel() - 1);
}

float AttackPowerValueContainer::ProgressValue() const {
    return GameSettings::Get().PlayerLevelBoostSet().GetDamageIncrement(PlayerLevel() - 1);
}

void UpgradeValueContainer::Initialize() {
    _upgradeDescriptor = FindDescriptor(_upgradeType, _id);
    _levelChanged.Reset();
    _level = CurrentUpgradeLevel(_id, _upgradeType);
    // Reads the descriptor and the record when it runs, so both members must be set before the
    // first call.
    auto apply = [this] {
        SetValue(ValueAt(_upgradeDescriptor, LevelIndexOf(_level) + 1));
    };
    if (_level == nullptr) {
        apply();
        return;
    }
    // The lambda is captured by value because the local one is gone when Initialize returns.
    _levelChanged = _level->SubscribeLevelChanged([apply](std::int32_t, bool) { apply(); });
}

void UpgradeValueContainer::Release() {
    _levelChanged.Reset();
    _level = nullptr;
}

void PremiumBoostValueContainer::Initialize() {
    const auto* descriptor =
        GameSettings::Get().GetFactoryEventPremiumBoostDescriptor(_resourceType);
    // Without a descriptor the threshold is the largest 32-bit integer and the bonus is 0, so
    // Apply yields 0 at any premium level.
    _activeFromLevel = descriptor != nullptr ? descriptor->ActiveFromLevel() : 2147483647;
    _bonusValue = descriptor != nullptr ? descriptor->BonusValue() : 0;
    OnControllerChanged(GameplayDataServices::Current().GameEventsController());
}

void PremiumBoostValueContainer::OnControllerChanged(IGameEventsController* controller) {
    ReleaseEvents();
    if (controller == nullptr) {
        // Until a controller arrives this is the sole subscription. No value is set here, so a
        // fresh container stays at 0.
        _controllerChanged =
            GameplayDataServices::Current().GameEventsControllerChanged().Subscribe(
                [this](IGameEventsController* changed) { OnControllerChanged(changed); });
        return;
    }
    _controller = controller;
    _premiumPurchased = controller->PremiumPurchased.Subscribe(
        [this] { Apply(_controller->GetActiveEventPremiumLevel()); });
    OnEventStarted(*controller);
    // Needed when no event is running, since OnEventStarted then returns before applying a value.
    // With a running event the same value is raised a second time.
    Apply(controller->GetActiveEventPremiumLevel());
}

void PremiumBoostValueContainer::OnEventStarted(IGameEventsController& controller) {
    _eventStarted.Reset();
    _premiumUpgraded.Reset();
    IPremiumGameEvent* event = controller.ActiveEvent();
    if (event == nullptr) {
        // Waits for an event to start, then enters this method again, which now finds the event
        // and follows its premium upgrades.
        _eventStarted = controller.EventStarted.Subscribe(
            [this](IGameEventsController& started, const std::string&) {
                OnEventStarted(started);
            });
        return;
    }
    _premiumUpgraded = event->PremiumUpgraded().Subscribe([this](int level) { Apply(level); });
    // The event may already have a premium level when it is found, and the subscription is for
    // later upgrades.
    Apply(controller.GetActiveEventPremiumLevel());
}

void PremiumBoostValueContainer::Apply(int premiumLevel) {
    // The threshold is inclusive: with a bonus of 5 active from level 2, level 1 gives 0 and level
    // 2 gives 5.
    SetValue(premiumLevel < _activeFromLevel ? 0.0f : static_cast<float>(_bonusValue));
}

void PremiumBoostValueContainer::ReleaseEvents() {
    _controllerChanged.Reset();
    _premiumUpgraded.Reset();
    _premiumPurchased.Reset();
    _eventStarted.Reset();
    // Cleared after the subscriptions, because the purchase handler dereferences it.
    _controller = nullptr;
}

}  // namespace Game
