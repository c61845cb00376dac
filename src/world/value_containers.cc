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

std::optional<UpgradeEconomyDescriptor> FindDescriptor(UpgradeType type, const std::string& id) {
    const UpgradeEconomyDescriptor* descriptor =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeEconomyDescriptor(type, id, true);
    if (descriptor == nullptr) {
        return std::nullopt;
    }
    return *descriptor;
}

// The descriptor's value at `level`; 0 without a descriptor.
float ValueAt(const std::optional<UpgradeEconomyDescriptor>& descriptor, int level) {
    return descriptor ? descriptor->GetValue(level) : 0;
}

}  // namespace

void BaseValueContainer::SetValue(float value) {
    _value = value;
    _valueChanged.Raise(value);
}

Runtime::EventSubscription BaseValueContainer::SubscribeOnChanged(ChangedCallback callback) {
    ChangedCallback first = callback;
    Runtime::EventSubscription subscription = _valueChanged.Add(std::move(callback));
    if (first) {
        first(_value);
    }
    return subscription;
}

void UpgradeLevelSubscription::Subscribe(const std::string& id, UpgradeType type,
                                         std::function<void()> onLevel) {
    Release();
    _save = CurrentSaveArea<PurchasesArea>();
    if (_save == nullptr) {
        onLevel();
        return;
    }
    _record = &_save->GetUpgradeLevelContainer(id, type);
    _subscription = _record->SubscribeLevelChanged(
        [onLevel = std::move(onLevel)](std::int32_t, bool) { onLevel(); });
}

void UpgradeLevelSubscription::Release() {
    if (_record != nullptr) {
        _record->UnsubscribeLevelChanged(_subscription);
    }
    _record = nullptr;
    _subscription = {};
    _save = nullptr;
}

std::int32_t UpgradeLevelSubscription::LevelIndex() const {
    return _record != nullptr ? _record->LevelIndex() : -1;
}

void BaseBoostValueContainer::InitializeBoost(StatType boostType) {
    _boostType = boostType;
    ReleaseBoost();
    if (boostType == StatType::None) {
        return;
    }
    _boostServices = GameplayDataServices::Shared();
    _subscribedStat = boostType;
    _boostSubscription =
        _boostServices->SubscribeBoostRecalculationEvent(boostType, [this] { Recompute(); });
}

void BaseBoostValueContainer::Recompute() {
    SetValue(GameplayDataServices::Current().ApplyBoostStats(_boostType, InitialValue(),
                                                             DecrementValue()));
}

void BaseBoostValueContainer::ReleaseBoost() {
    if (_boostServices != nullptr) {
        _boostServices->UnsubscribeBoostRecalculationEvent(_subscribedStat, _boostSubscription);
    }
    _boostServices = nullptr;
    _boostSubscription = {};
    _subscribedStat = StatType::None;
}

float BaseBoostAndUpgradeValueContainer::InitialValue() const {
    return std::max(MinValue(), ValueAt(_upgradeDescriptor, LevelIndex() + 1));
}

void BaseBoostAndUpgradeValueContainer::Release() {
    _level.Release();
    BaseBoostValueContainer::Release();
}

void BaseBoostAndUpgradeValueContainer::InitializeUpgrade(const std::string& id,
                                                          UpgradeType upgradeType,
                                                          StatType boostType) {
    _id = id;
    _upgradeType = upgradeType;
    InitializeBoost(boostType);
    _upgradeDescriptor = FindDescriptor(upgradeType, id);
    _level.Subscribe(id, upgradeType, [this] { Recompute(); });
}

void ProgressBoostAndUpgradeValueContainer::Release() {
    ReleaseXp();
    BaseBoostAndUpgradeValueContainer::Release();
}

void ProgressBoostAndUpgradeValueContainer::InitializeProgress(const std::string& id,
                                                               UpgradeType upgradeType,
                                                               StatType boostType) {
    ReleaseXp();
    _save = CurrentSaveArea<ExperienceArea>();
    if (_save != nullptr) {
        _xpSubscription = _save->PlayerXPUpdated.Add(
            [this](int, int previousLevel, int currentLevel, const auto&) {
                if (previousLevel != currentLevel) {
                    Recompute();
                }
            });
    }
    InitializeUpgrade(id, upgradeType, boostType);
}

std::int32_t ProgressBoostAndUpgradeValueContainer::PlayerLevel() {
    auto save = CurrentSaveArea<ExperienceArea>();
    return save != nullptr ? save->PlayerXPLevel() : 1;
}

void ProgressBoostAndUpgradeValueContainer::ReleaseXp() {
    if (_save != nullptr) {
        _save->PlayerXPUpdated.Remove(_xpSubscription);
    }
    _save = nullptr;
    _xpSubscription = {};
}

void BoostValueContainer::Initialize() {
    InitializeBoost(_boostType);
    Recompute();
}

float HealthValueContainer::MinValue() const {
    return ValueAt(FindDescriptor(UpgradeType::PlayerHealth, ""), 1);
}

float HealthValueContainer::ProgressValue() const {
    return GameSettings::Get().PlayerLevelBoostSet().GetHealthIncrement(PlayerLevel() - 1);
}

float AttackPowerValueContainer::ProgressValue() const {
    return GameSettings::Get().PlayerLevelBoostSet().GetDamageIncrement(PlayerLevel() - 1);
}

void UpgradeValueContainer::Initialize() {
    _upgradeDescriptor = FindDescriptor(_upgradeType, _id);
    _level.Subscribe(_id, _upgradeType,
                     [this] { SetValue(ValueAt(_upgradeDescriptor, _level.LevelIndex() + 1)); });
}

void PremiumBoostValueContainer::Initialize() {
    const auto* descriptor =
        GameSettings::Get().GetFactoryEventPremiumBoostDescriptor(_resourceType);
    _activeFromLevel = descriptor != nullptr ? descriptor->ActiveFromLevel() : 2147483647;
    _bonusValue = descriptor != nullptr ? descriptor->BonusValue() : 0;
    OnControllerChanged(GameplayDataServices::Current().GameEventsController());
}

void PremiumBoostValueContainer::OnControllerChanged(IGameEventsController* controller) {
    ReleaseEvents();
    if (controller == nullptr) {
        _services = GameplayDataServices::Shared();
        _controllerChanged = _services->GameEventsControllerChanged().Add(
            [this](IGameEventsController* changed) { OnControllerChanged(changed); });
        return;
    }
    _controller = controller;
    _premiumPurchased = controller->PremiumPurchased.Add(
        [this] { Apply(_controller->GetActiveEventPremiumLevel()); });
    OnEventStarted(*controller);
    Apply(controller->GetActiveEventPremiumLevel());
}

void PremiumBoostValueContainer::OnEventStarted(IGameEventsController& controller) {
    controller.EventStarted.Remove(_eventStarted);
    _eventStarted = {};
    if (_event != nullptr) {
        _event->PremiumUpgraded().Remove(_premiumUpgraded);
        _event = nullptr;
    }
    IPremiumGameEvent* event = controller.ActiveEvent();
    if (event == nullptr) {
        _eventStarted =
            controller.EventStarted.Add([this](IGameEventsController& started, const std::string&) {
                OnEventStarted(started);
            });
        return;
    }
    _event = event;
    _premiumUpgraded = event->PremiumUpgraded().Add([this](int level) { Apply(level); });
    Apply(controller.GetActiveEventPremiumLevel());
}

void PremiumBoostValueContainer::Apply(int premiumLevel) {
    SetValue(premiumLevel < _activeFromLevel ? 0.0f : static_cast<float>(_bonusValue));
}

void PremiumBoostValueContainer::ReleaseEvents() {
    if (_services != nullptr) {
        _services->GameEventsControllerChanged().Remove(_controllerChanged);
    }
    _services = nullptr;
    _controllerChanged = {};
    if (_event != nullptr) {
        _event->PremiumUpgraded().Remove(_premiumUpgraded);
    }
    if (_controller != nullptr) {
        _controller->PremiumPurchased.Remove(_premiumPurchased);
        _controller->EventStarted.Remove(_eventStarted);
    }
    _event = nullptr;
    _controller = nullptr;
    _premiumPurchased = {};
    _eventStarted = {};
    _premiumUpgraded = {};
}

}  // namespace Game
