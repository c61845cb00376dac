/*
 * Runs a mine on a timer kept in the save, so the live routine and the time away draw on the same
 * state. Start hooks the storage limit and the timer's interval and multiplier to settings or
 * saved levels; enabling the mine or resuming the application restarts the routine, which first
 * credits elapsed cycles and then counts down frame by frame. Each finished cycle adds units to
 * the storage and restarts the timer. Level handlers settle the timer under the old values before
 * writing new ones, and that order has to stay.
 */
#include "production/resource_mine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/time_span.h"
#include "production/base_processing_factory.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "ui/widgets/timer_formatter.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// Decides between the two setups in Start: these four types follow saved level tracks, the others
// a capacity value and a rate from the settings.
bool IsGem(ResourceType type) {
    return type == ResourceType::Sapphire || type == ResourceType::Emerald
           || type == ResourceType::Ruby || type == ResourceType::Crystal;
}

constexpr float kSecondsPerHour = 3600;

}  // namespace

void ResourceMineNPC::SetIsWorking(bool value) {
    if (value == _working) {
        return;
    }
    // Stored even without an animator, so the state stays right for the comparison above.
    _working = value;
    if (_animator) {
        _animator->SetTrigger(value ? "Working" : "Idle");
    }
}

void ResourceMine::SetParts(Parts parts) {
    _animation = std::move(parts.animation);
    _npc = std::move(parts.npc);
    _timer = std::move(parts.timer);
    _diagramTimer = std::move(parts.diagramTimer);
    _dedicatedId = std::move(parts.dedicatedId);
}

// Looked up anew on each call, and no caller here keeps the pointer across a frame, because the
// current save may go away in between. A non-null result also proves that Storage() is set, which
// MiningRoutine relies on.
ResourceMineContainer* ResourceMine::Container() const {
    auto save = CurrentSaveArea<ProductionArea>();
    if (save == nullptr || !Storage()) {
        return nullptr;
    }
    return &save->GetResourceMineContainer(Storage()->Id());
}

// A missing storage counts as full, so nothing is produced without one.
int ResourceMine::FreeRoom() const {
    return Storage() ? Storage()->GetAvailablePlace(_resourceType) : 0;
}

bool ResourceMine::IsWorking() const {
    return FreeRoom() >= 1 && SceneObject()->ActiveInHierarchy();
}

std::string ResourceMine::DedicatedId() const {
    return _dedicatedId ? _dedicatedId->Id() : std::string(UnknownDedicatedId);
}

bool ResourceMine::IsGemMine() const {
    return IsGem(_resourceType);
}

const GameSettings::SpecialMineSettings* ResourceMine::SpecialMineSettings() const {
    return IsGemMine() ? GameSettings::Get().GetSpecialMineSettings(_resourceType) : nullptr;
}

int ResourceMine::AddResources(int count, const std::string& placement) {
    return Storage() ? Storage()->AddResource(_resourceType, count, placement) : 0;
}

void ResourceMine::SetLimit(float value) {
    if (Storage()) {
        Storage()->SetResourceLimit(CapacityLimit(value));
    }
}

void ResourceMine::Start() {
    ResourceSender::Start();
    auto save = CurrentSaveArea<ProductionArea>();
    if (IsGemMine()) {
        // Without a save at this point the mine subscribes to nothing, and Start is the only place
        // that subscribes.
        if (save == nullptr) {
            return;
        }
        _capacityLevelSubscription = save->SpecialMineCapacity().SubscribeLevelChanged(
            _resourceType, [this](int level) { OnCapacityLevel(level); });
        _productionLevelSubscription = save->SpecialMineProduction().SubscribeLevelChanged(
            _resourceType, [this](int level) { OnProductionLevel(level); });
        _speedLevelSubscription = save->SpecialMineSpeed().SubscribeLevelChanged(
            _resourceType, [this](int level) { OnSpeedLevel(level); });
        return;
    }
    auto data = GameplayData::Instance();
    BaseValueContainer* capacity = nullptr;
    if (data) {
        // Water takes its capacity by dedicated id, so wells with different ids can have different
        // limits; the other types share one value per type.
        capacity = _resourceType == ResourceType::Water
                       ? &data->GetUpgradeValue(DedicatedId(), UpgradeType::WaterWellCapacity)
                       : data->GetCapacityValue(_resourceType);
    }
    // Also reached when there is no gameplay data. Returning here skips UpdateMiningParameters, so
    // the timer's interval and multiplier stay as they are.
    if (capacity == nullptr) {
        if (Storage()) {
            Storage()->SetResourceLimit(DefaultLimit);
        }
        return;
    }
    _capacitySubscription = capacity->SubscribeOnChanged([this](float value) { SetLimit(value); });
    UpdateMiningParameters();
}

void ResourceMine::UpdateMiningParameters() {
    ResourceMineContainer* container = Container();
    if (container == nullptr) {
        return;
    }
    container->SetMultiplier(1);
    const auto* settings = GameSettings::Get().GetResourceMineSettings(_resourceType);
    // Missing settings give rate 0, whose division yields infinity; the check below turns that
    // into interval 0, which CanProduce rejects. With 30 per minute and a time multiplier of 1 the
    // interval is 60 / 30 = 2 seconds.
    double rate = settings != nullptr ? settings->ResourcesPerMinute() : 0;
    double interval = 60.0 / rate * ProduceTimeMultiplier(_resourceType);
    container->SetInterval(std::isfinite(interval) && rate > 0 ? static_cast<float>(interval) : 0);
    ValidatePerformance();
}

void ResourceMine::OnCapacityLevel(int level) {
    // Must run before the limit grows: a full mine restarts its timer here, while FreeRoom is
    // still 0. Afterwards the new room would hide that the mine was full, and the time spent full
    // could be credited.
    ValidateCapacity();
    const auto* settings = SpecialMineSettings();
    if (const auto* step = settings != nullptr ? settings->GetCapacitySettings(level) : nullptr) {
        SetLimit(step->Value());
    }
}

void ResourceMine::OnProductionLevel(int level) {
    // Credits the elapsed cycles with the old multiplier; after SetMultiplier they would be paid
    // at the new one.
    ValidatePerformance();
    const auto* settings = SpecialMineSettings();
    ResourceMineContainer* container = Container();
    if (const auto* step = settings != nullptr ? settings->GetProductionSettings(level) : nullptr;
        step != nullptr && container != nullptr) {
        container->SetMultiplier(step->Value());
    }
}

void ResourceMine::OnSpeedLevel(int level) {
    // Settles the elapsed time at the old interval first, as a shorter one would turn the same
    // time into more cycles.
    ValidatePerformance();
    const auto* settings = SpecialMineSettings();
    ResourceMineContainer* container = Container();
    if (const auto* step = settings != nullptr ? settings->GetSpeedSettings(level) : nullptr;
        step != nullptr && container != nullptr) {
        // Speed steps are in hours and the timer in seconds: a step of 0.5 with a time multiplier
        // of 1 gives 1800 seconds.
        container->SetInterval(step->Value() * kSecondsPerHour
                               * ProduceTimeMultiplier(_resourceType));
    }
}

// Applies the saved level without waiting for a level change. Does nothing for ordinary mines,
// whose special settings are null.
void ResourceMine::ForceUpdateCapacity() {
    auto save = CurrentSaveArea<ProductionArea>();
    const auto* settings = SpecialMineSettings();
    if (save == nullptr || settings == nullptr) {
        return;
    }
    int level = save->SpecialMineCapacity().GetLevelIndex(_resourceType);
    if (const auto* step = settings->GetCapacitySettings(level)) {
        SetLimit(step->Value());
    }
}

bool ResourceMine::CanProduce() {
    ResourceMineContainer* container = Container();
    if (container == nullptr) {
        return false;
    }
    float interval = container->Interval();
    float multiplier = container->Multiplier();
    bool valid =
        std::isfinite(interval) && interval > 0 && std::isfinite(multiplier) && multiplier > 0;
    // An interval of exactly 0 stays silent, since UpdateMiningParameters writes it when there is
    // no usable rate. An interval of -5, or an interval of 2 with multiplier 0, is logged, once
    // for this object because the routine asks every frame.
    if (!valid && !_configurationErrorLogged && container->Interval() != 0) {
        _configurationErrorLogged = true;
        Runtime::Console::LogError("Mine '" + SceneObject()->Name()
                                   + "' produces nothing: its interval and units per cycle must "
                                     "be positive numbers");
    }
    return valid;
}

void ResourceMine::ValidatePerformance() {
    // With offline mining disabled no elapsed time is credited, neither on restart nor before a
    // level change.
    if (_disableOfflineMining || !CanProduce() || !Storage()) {
        return;
    }
    Container()->ProcessMineResources(Storage()->Id(), _resourceType, Storage()->PlacementId());
}

void ResourceMine::ValidateCapacity() {
    ResourceMineContainer* container = Container();
    if (container != nullptr && FreeRoom() == 0) {
        container->UpdateLastIterationTime(0);
        UpdateTimer(0);
    }
}

void ResourceMine::UpdateTimer(double secondsLeft) {
    if (_timer) {
        float period = 0;
        _timer->SetText(Loomwork::Timer::TimerFormatter::ToTimerString(
            Runtime::TimeSpan::FromSeconds(std::max(0.0, secondsLeft)),
            Loomwork::Timer::TimerFormat::Short, period));
    }
}

void ResourceMine::SetProgressShown(bool shown) {
    if (_diagramTimer) {
        _diagramTimer->SceneObject()->SetActive(shown);
    }
}

void ResourceMine::OnEnable() {
    ResourceSender::OnEnable();
    RestartMiningRoutine();
}

void ResourceMine::OnDisable() {
    StopRoutine(_miningRoutine);
    ResourceSender::OnDisable();
}

void ResourceMine::OnApplicationPause(bool paused) {
    ResourceSender::OnApplicationPause(paused);
    if (!paused && IsActiveAndEnabled()) {
        RestartMiningRoutine();
    }
}

// The old routine is stopped first, because two running side by side would both add resources to
// the same storage.
void ResourceMine::RestartMiningRoutine() {
    StopRoutine(_miningRoutine);
    _miningRoutine = StartRoutine(MiningRoutine());
}

Engine::Routine ResourceMine::MiningRoutine() {
    // Puts the crediting off to a later step, outside the OnEnable or resume call that started the
    // routine.
    co_yield nullptr;
    ValidatePerformance();
    ValidateCapacity();
    // A routine stopped in mid-cycle leaves the dial showing, so the new one hides it before
    // deciding whether to mine.
    SetProgressShown(false);
    while (true) {
        ResourceMineContainer* container = Container();
        // Idle branch, tried again each frame. The playing flag keeps the animator from being
        // switched every time, and holding the timer at 0 means that a cycle starts from the
        // beginning once there is room.
        if (container == nullptr || FreeRoom() < 1 || !CanProduce()) {
            if (_animation && _animationPlaying) {
                _animation->SetEnabled(false);
                _animationPlaying = false;
            }
            if (_npc) {
                _npc->SetIsWorking(false);
            }
            if (container != nullptr) {
                container->UpdateLastIterationTime(0);
            }
            co_yield nullptr;
            continue;
        }
        if (_animation && !_animationPlaying) {
            _animation->SetEnabled(true);
            _animationPlaying = true;
        }
        if (_npc) {
            _npc->SetIsWorking(true);
        }
        SetProgressShown(true);
        // The container is fetched again each frame; losing it ends the countdown, and the null
        // check below then skips the payout. The dial empties as time passes: interval 8 with
        // timer 2 leaves 6 seconds and a fill of 0.75.
        while ((container = Container()) != nullptr && container->Timer() < container->Interval()) {
            double left = container->Interval() - container->Timer();
            UpdateTimer(left);
            if (_diagramTimer) {
                _diagramTimer->SetFillAmount(static_cast<float>(left / container->Interval()));
            }
            co_yield nullptr;
        }
        SetProgressShown(false);
        if (container != nullptr) {
            // Fractions are cut, so a multiplier of 2.7 adds 2. The cap at the largest int comes
            // before the cast, which is undefined for values outside the int range. Units beyond
            // the free room are dropped, hence the ignored result.
            static_cast<void>(AddResources(static_cast<int>(std::min<double>(
                                               std::trunc(container->Multiplier()), 2147483647.0)),
                                           Storage()->PlacementId()));
            container->UpdateLastIterationTime(0);
        }
        // Gives up the frame after each payout; without it a very short interval could keep the
        // loop from yielding.
        co_yield nullptr;
    }
}

bool ResourceMine::RequiredUpgradeLocked() const {
    if (_requiredUpgrade == UpgradeType::None) {
        return false;
    }
    auto save = CurrentSaveArea<PurchasesArea>();
    // Without a save the upgrade counts as locked.
    return save == nullptr || !save->IsUpgradeUnlocked(_requiredUpgrade);
}

void ResourceMine::OnBeginInteraction(ResourceCollector& collector) {
    if (RequiredUpgradeLocked()) {
        ProductionServices::Current().ShowInfoBubble(*this, {}, _requiredUpgrade);
        // The base class never hears of this interaction, so a locked mine only shows the bubble.
        return;
    }
    ResourceSender::OnBeginInteraction(collector);
}

void ResourceMine::OnEndInteraction(ResourceCollector& collector) {
    ResourceSender::OnEndInteraction(collector);
    // Runs whether or not a bubble was shown.
    ProductionServices::Current().HideInfoBubble(*this);
}

// The callbacks capture this, so they must be gone before the mine is. They last from Start to
// OnDestroy, so a disabled mine still receives changes.
void ResourceMine::ReleaseSubscriptions() {
    _capacitySubscription.Reset();
    _capacityLevelSubscription.Reset();
    _productionLevelSubscription.Reset();
    _speedLevelSubscription.Reset();
}

void ResourceMine::OnDestroy() {
    ReleaseSubscriptions();
    ResourceSender::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ResourceMine)
RUNTIME_RECORD_CONVERSIONS(ResourceMineNPC)

void RegisterResourceMineComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceMine>();
    ComponentTypes::Register<ResourceMineNPC>();
}

}  // namespace Game
