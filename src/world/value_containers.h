#pragma once

// The observable gameplay values of GameplayData. Each container holds one float, recomputes it
// when one of its inputs changes and tells its subscribers:
// - BoostValueContainer: (1 + boost multipliers) x (initial + boost bonuses) - decrement over
//   the player's equipment and monuments boosts of one stat;
// - UpgradeValueContainer: the upgrade economy value at the saved level of an owner's upgrade;
// - BoostAndUpgradeValueContainer: the boost formula over that upgrade value;
// - HealthValueContainer and AttackPowerValueContainer: the same plus the player level's
//   increment, recomputed when the player level changes; health never below its level-1 value;
// - PremiumBoostValueContainer: a live event's premium bonus once its pass reaches a level.
//
// Initialize() removes a container's handlers before adding them again, so initialising twice
// leaves one subscription each and recomputes the value. Release() removes them all; the table
// calls it when it is destroyed, so no save, settings or event object calls a dead table. A
// container keeps the upgrade level record it reads alive, with its save, until it lets go of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/event.h"
#include "resources/equipment_types.h"
#include "resources/resource_type.h"
#include "settings/upgrade_settings.h"
#include "settings/upgrade_type.h"

namespace Game {

class ExperienceArea;
class PurchasesArea;
class UpgradeLevelContainer;
class GameplayDataServices;
class IGameEventsController;
class IPremiumGameEvent;

class BaseValueContainer {
public:
    using ChangedCallback = std::function<void(float)>;

    BaseValueContainer(const BaseValueContainer&) = delete;
    BaseValueContainer& operator=(const BaseValueContainer&) = delete;
    virtual ~BaseValueContainer() = default;

    virtual void Initialize() = 0;

    // Removes every handler the container added on save, settings and event objects.
    virtual void Release() {}

    float Value() const { return _value; }

    // Stores the value and raises ValueChanged, also when it did not change.
    void SetValue(float value);

    // Raises ValueChanged with the current value.
    void ForceUpdate() { _valueChanged.Raise(_value); }

    // Adds the callback, which the returned subscription holds, and calls it once at once with
    // the current value.
    Runtime::ScopedSubscription SubscribeOnChanged(ChangedCallback callback);

protected:
    BaseValueContainer() = default;

private:
    float _value = 0;
    Runtime::Event<float> _valueChanged;
};

class BaseBoostValueContainer : public BaseValueContainer {
public:
    ~BaseBoostValueContainer() override = default;

    virtual float InitialValue() const = 0;

    virtual float DecrementValue() const { return 0; }

    void Release() override { _boostSubscription.Reset(); }

protected:
    // Stores the stat and (re)subscribes the recomputation to the save's recalculation of its
    // boosts; StatType::None subscribes nothing.
    void InitializeBoost(StatType boostType);

    // Value = the boost formula over InitialValue and DecrementValue.
    void Recompute();

private:
    StatType _boostType = StatType::None;
    Runtime::ScopedSubscription _boostSubscription;
};

class BaseBoostAndUpgradeValueContainer : public BaseBoostValueContainer {
public:
    // max(MinValue, the descriptor's value at level index + 1).
    float InitialValue() const override;

    virtual float MinValue() const { return 0; }

    void Release() override;

protected:
    // Stores the owner and type, subscribes to the stat's boosts, takes the descriptor (with
    // remote overrides) and subscribes to the level record, which computes the value.
    void InitializeUpgrade(const std::string& id, UpgradeType upgradeType, StatType boostType);

    // The saved level index; -1 (locked) without a save.
    std::int32_t LevelIndex() const;

private:
    std::string _id;
    UpgradeType _upgradeType = UpgradeType::None;
    std::optional<UpgradeEconomyDescriptor> _upgradeDescriptor;
    std::shared_ptr<UpgradeLevelContainer> _level;
    Runtime::ScopedSubscription _levelChanged;
};

// Adds a player-level increment; recomputes when the player level changes.
class ProgressBoostAndUpgradeValueContainer : public BaseBoostAndUpgradeValueContainer {
public:
    float InitialValue() const override {
        return BaseBoostAndUpgradeValueContainer::InitialValue() + ProgressValue();
    }

    virtual float ProgressValue() const = 0;

    void Release() override;

protected:
    void InitializeProgress(const std::string& id, UpgradeType upgradeType, StatType boostType);

    // The player level of the current save; 1 without one.
    static std::int32_t PlayerLevel();

private:
    Runtime::ScopedSubscription _xpUpdated;
};

class BoostValueContainer final : public BaseBoostValueContainer {
public:
    BoostValueContainer(StatType boostType, float initialValue, float decrementValue)
        : _initialValue(initialValue)
        , _boostType(boostType)
        , _decrementValue(decrementValue) {}

    void Initialize() override;

    float InitialValue() const override { return _initialValue; }

    float DecrementValue() const override { return _decrementValue; }

private:
    float _initialValue;
    StatType _boostType;
    float _decrementValue;
};

class BoostAndUpgradeValueContainer final : public BaseBoostAndUpgradeValueContainer {
public:
    BoostAndUpgradeValueContainer(std::string id, UpgradeType upgradeType, StatType statType)
        : _id(std::move(id))
        , _upgradeType(upgradeType)
        , _statType(statType) {}

    void Initialize() override { InitializeUpgrade(_id, _upgradeType, _statType); }

private:
    std::string _id;
    UpgradeType _upgradeType;
    StatType _statType;
};

class HealthValueContainer final : public ProgressBoostAndUpgradeValueContainer {
public:
    void Initialize() override {
        InitializeProgress("", UpgradeType::PlayerHealth, StatType::HealthBonus);
    }

    // The player-health upgrade's value at level 1.
    float MinValue() const override;

    float ProgressValue() const override;
};

class AttackPowerValueContainer final : public ProgressBoostAndUpgradeValueContainer {
public:
    void Initialize() override {
        InitializeProgress("", UpgradeType::PlayerAttackPower, StatType::AttackPowerBonus);
    }

    float ProgressValue() const override;
};

// An upgrade's value without boosts.
class UpgradeValueContainer final : public BaseValueContainer {
public:
    UpgradeValueContainer(std::string id, UpgradeType upgradeType)
        : _id(std::move(id))
        , _upgradeType(upgradeType) {}

    void Initialize() override;

    void Release() override;

private:
    std::string _id;
    UpgradeType _upgradeType;
    std::optional<UpgradeEconomyDescriptor> _upgradeDescriptor;
    std::shared_ptr<UpgradeLevelContainer> _level;
    Runtime::ScopedSubscription _levelChanged;
};

// A factory's live-event bonus for premium players: the descriptor's bonus once the running
// event's premium level reaches its active-from level, else 0; 0 without a descriptor. It
// follows the game manager's controller as it changes, and the event that starts while none
// runs; the controller and its events must outlive the container's subscription.
class PremiumBoostValueContainer final : public BaseValueContainer {
public:
    explicit PremiumBoostValueContainer(ResourceType resourceType) : _resourceType(resourceType) {}

    void Initialize() override;

    void Release() override { ReleaseEvents(); }

private:
    void OnControllerChanged(IGameEventsController* controller);
    void OnEventStarted(IGameEventsController& controller);
    void Apply(int premiumLevel);
    void ReleaseEvents();

    ResourceType _resourceType;
    std::int32_t _activeFromLevel = 2147483647;
    std::int32_t _bonusValue = 0;

    Runtime::ScopedSubscription _controllerChanged;
    IGameEventsController* _controller = nullptr;
    Runtime::ScopedSubscription _premiumPurchased;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _premiumUpgraded;
};

}  // namespace Game
